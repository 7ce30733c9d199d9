// The program on Windows speaks the user's display language: started as the
// program starts (VelmoraApplication), with the user's locale German or
// Arabic (under Wine: LANG), on the windows platform, from a folder laid out
// as the downloads are (qt.conf and Qt's catalogs in translations\ beside it).
// The window shows its texts in that language, Qt's own buttons too, and the
// Arabic window is mirrored on the screen.
// The language expected is given as VELMORA_EXPECTED_LANGUAGE ("de", "ar").

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "font_configuration.h"
#include "mainUnit.h"
#include "translations.h"
#include "velmora_application.h"

namespace {

// What each language shows: the button, the first and last result lines' start
// for 20 games, 12 won, 4 drawn against 1800, and Qt's "Cancel" of the
// progress dialog.
struct Expected {
    QString button;
    QString scoreLineStart;
    QString lastLine;
    QString qtCancel;
    Qt::LayoutDirection direction;
};

Expected expectedFor(const QString& language) {
    if (language == u"de")
        return {QStringLiteral("Meine Elo-Zahl berechnen"),
                QStringLiteral("Ihre Punkteausbeute beträgt "),
                QStringLiteral("Sie sind ein starker Vereinsspieler!"), QStringLiteral("Abbrechen"),
                Qt::LeftToRight};
    if (language == u"ar")
        return {QStringLiteral("احسب تصنيفي"), QStringLiteral("حصلت على "),
                QStringLiteral("أنت لاعب أندية قوي!"), QStringLiteral("ألغِ"), Qt::RightToLeft};
    qFatal("no expected texts for the language \"%s\"", qPrintable(language));
}

} // namespace

class SystemLanguageWindowsTest : public QObject {
    Q_OBJECT

public:
    explicit SystemLanguageWindowsTest(QString language)
        : language_(std::move(language)), expected_(expectedFor(language_)) {}

private slots:
    void systemLanguageIsTheUsers();
    void windowSpeaksIt();
    void qtButtonsSpeakIt();
    void windowIsMirroredForRightToLeft();

private:
    std::unique_ptr<TForm1> shownWindow();

    QString language_;
    Expected expected_;
};

void SystemLanguageWindowsTest::systemLanguageIsTheUsers() {
    const QStringList languages = QLocale::system().uiLanguages();
    QVERIFY2(!languages.isEmpty() && languages.first().startsWith(language_ + u'-'),
             qPrintable(languages.join(u' ')));
    // The catalog chosen at start, and the numbers' locale with it.
    QVERIFY(velmora::speaksTranslation());
    QCOMPARE(velmora::shownLocale().language(), QLocale(language_).language());
}

std::unique_ptr<TForm1> SystemLanguageWindowsTest::shownWindow() {
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was not shown");
    return form;
}

void SystemLanguageWindowsTest::windowSpeaksIt() {
    const std::unique_ptr<TForm1> form = shownWindow();
    auto* button = form->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(button->text(), expected_.button);
    const char* names[] = {"edtGames", "edtWon", "edtDraw", "edtOpponent"};
    const char* texts[] = {"20", "12", "4", "1800"};
    for (int i = 0; i < 4; ++i) {
        auto* field = form->findChild<QLineEdit*>(QString::fromLatin1(names[i]));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QString::fromLatin1(texts[i]));
    }
    QTest::mouseClick(button, Qt::LeftButton);
    const QStringList lines =
        form->findChild<QPlainTextEdit*>(QStringLiteral("memoInfo"))->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.first().startsWith(expected_.scoreLineStart) && lines.first().contains(u"70"),
             qPrintable(lines.first()));
    QCOMPARE(lines.last(), expected_.lastLine);
}

// Qt's catalog of the language, found through qt.conf beside the program.
void SystemLanguageWindowsTest::qtButtonsSpeakIt() {
    QProgressDialog dialog;
    const QPushButton* cancel = dialog.findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), expected_.qtCancel);
}

// Each caption on its side of its field, as the screen shows them.
void SystemLanguageWindowsTest::windowIsMirroredForRightToLeft() {
    QCOMPARE(QGuiApplication::layoutDirection(), expected_.direction);
    const std::unique_ptr<TForm1> form = shownWindow();
    QCOMPARE(form->layoutDirection(), expected_.direction);
    const auto* group = form->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    const QList<QLabel*> labels = group->findChildren<QLabel*>();
    QVERIFY(labels.size() >= 4);
    for (const QLabel* label : labels) {
        const QWidget* field = label->buddy();
        QVERIFY(field != nullptr);
        const QRect caption(label->mapToGlobal(QPoint(0, 0)), label->size());
        const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
        if (expected_.direction == Qt::RightToLeft)
            QVERIFY2(caption.left() > box.right(), qPrintable(label->text()));
        else
            QVERIFY2(caption.right() < box.left(), qPrintable(label->text()));
        QCOMPARE(label->layoutDirection(), expected_.direction);
    }
    const auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("memoInfo"));
    QCOMPARE(memo->layoutDirection(), expected_.direction);
}

int main(int argc, char* argv[]) {
    const QString language = qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE");
    velmora::startReadingFontConfiguration();
    velmora::VelmoraApplication application(argc, argv);
    SystemLanguageWindowsTest test(language);
    return QTest::qExec(&test, argc, argv);
}

#include "system_language_windows_test.moc"
