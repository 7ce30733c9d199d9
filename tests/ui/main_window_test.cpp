// Widget tests of the main window: its start-up state, its layout, one press of
// the button and the keyboard, run on the offscreen platform.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <memory>

#include "application_title.h"
#include "mainUnit.h"
#include "modal_box_closer.h"

namespace {

const QStringList initialLines = {
    QStringLiteral("Tip: Enter 0 if you don't know your opponents "),
    QStringLiteral("rating"),
    QString(),
    QString(),
    QString(),
    QStringLiteral("Velmora version 0.1"),
    QStringLiteral("Published by the Velmora project."),
};

const QStringList typicalPressLines = {
    QStringLiteral("You've won 70% of your games."),
    QStringLiteral("Your rating is between 1946 and 1953 elo."),
    QStringLiteral("You're a strong club player!"),
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithEmptyFieldsFocusAndInitialLines();
    void frameFontAndColours();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void captionsFitAndAnnounceTheirFields_data();
    void captionsFitAndAnnounceTheirFields();
    void buttonShowsKingOnTransparentBackground();

    void typicalPressByMouse();
    void pressWithEmptyFieldsWritesZeros();
    void rejectedInputShowsMessageBox_data();
    void rejectedInputShowsMessageBox();
    void longResultLinesWrapWithoutScrollBars();

    void tabVisitsControlsInOrder();
    void tabSelectsWholeFieldText();
    void enterOrEscapeInFieldDoesNotPress_data();
    void enterOrEscapeInFieldDoesNotPress();
    void spaceOrEnterOnButtonPresses_data();
    void spaceOrEnterOnButtonPresses();
    void resultsCanBeSelectedAndCopiedButNotEdited();

    void resizeKeepsEdgesAndPlaces_data();
    void resizeKeepsEdgesAndPlaces();

private:
    template <typename Widget> Widget* control(const char* name) const {
        auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("the window has no %s", name);
        return widget;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPlainTextEdit* memo() const { return control<QPlainTextEdit>("memoInfo"); }
    QPushButton* button() const { return control<QPushButton>("BitBtn1"); }
    QStringList resultLines() const { return memo()->toPlainText().split(u'\n'); }
    void fillFields(const QString& games, const QString& won, const QString& draws,
                    const QString& opponent);

    std::unique_ptr<TForm1> form_;
};

void MainWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup() {
    form_.reset();
}

void MainWindowTest::fillFields(const QString& games, const QString& won, const QString& draws,
                                const QString& opponent) {
    field("edtGames")->setText(games);
    field("edtWon")->setText(won);
    field("edtDraw")->setText(draws);
    field("edtOpponent")->setText(opponent);
}

void MainWindowTest::startsWithEmptyFieldsFocusAndInitialLines() {
    for (const char* name : {"edtGames", "edtWon", "edtDraw", "edtOpponent"})
        QVERIFY2(field(name)->text().isEmpty(), name);
    QCOMPARE(QApplication::focusWidget(), field("edtGames"));
    QCOMPARE(resultLines(), initialLines);
    // All seven lines are in sight at the window's first size.
    QCOMPARE(memo()->verticalScrollBar()->maximum(), 0);
}

void MainWindowTest::frameFontAndColours() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(form_->size(), QSize(241, 274));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->minimumSize(), QSize(0, 0));
    QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    const QPoint screenCentre = form_->screen()->availableGeometry().center();
    QVERIFY((form_->frameGeometry().center() - screenCentre).manhattanLength() <= 2);

    const QFontInfo font(form_->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 11);
    QCOMPARE(QFontInfo(memo()->font()).family(), QStringLiteral("Liberation Sans"));

    const QPalette& palette = form_->palette();
    QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
    QCOMPARE(memo()->palette().color(QPalette::Base), palette.color(QPalette::Button));
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "Form1" << QRect(0, 0, 241, 229);
    QTest::newRow("edtGames") << "edtGames"
                              << "GroupBox1" << QRect(112, 16, 113, 21);
    QTest::newRow("edtWon") << "edtWon"
                            << "GroupBox1" << QRect(112, 40, 113, 21);
    QTest::newRow("edtDraw") << "edtDraw"
                             << "GroupBox1" << QRect(112, 64, 113, 21);
    QTest::newRow("edtOpponent") << "edtOpponent"
                                 << "GroupBox1" << QRect(112, 88, 113, 21);
    QTest::newRow("memoInfo") << "memoInfo"
                              << "GroupBox1" << QRect(2, 121, 237, 106);
    QTest::newRow("Panel1") << "Panel1"
                            << "Form1" << QRect(0, 229, 241, 45);
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Panel1" << QRect(48, 8, 145, 33);
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
}

void MainWindowTest::captionsFitAndAnnounceTheirFields_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("Label1") << "Label1"
                            << "Games Played:" << QPoint(16, 20) << "edtGames";
    QTest::newRow("Label2") << "Label2"
                            << "Games Won:" << QPoint(16, 44) << "edtWon";
    QTest::newRow("Label3") << "Label3"
                            << "Draws:" << QPoint(16, 68) << "edtDraw";
    QTest::newRow("Label4") << "Label4"
                            << "Opponents Rating:" << QPoint(16, 92) << "edtOpponent";
}

void MainWindowTest::captionsFitAndAnnounceTheirFields() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QString, fieldName);
    const auto* captionLabel = form_->findChild<QLabel*>(label);
    const auto* fieldEdit = form_->findChild<QLineEdit*>(fieldName);
    QVERIFY(captionLabel != nullptr && fieldEdit != nullptr);
    QCOMPARE(captionLabel->text(), caption);
    QCOMPARE(captionLabel->pos(), position);
    QCOMPARE(captionLabel->buddy(), fieldEdit);
    // The whole caption is drawn, and it ends before its field begins.
    QVERIFY(captionLabel->width() >= captionLabel->fontMetrics().horizontalAdvance(caption));
    QVERIFY(captionLabel->geometry().right() < fieldEdit->x());
    QVERIFY(captionLabel->geometry().bottom() <= fieldEdit->geometry().bottom());
}

void MainWindowTest::buttonShowsKingOnTransparentBackground() {
    QCOMPARE(button()->text(), QStringLiteral("Calculate My Rating"));
    QCOMPARE(button()->iconSize(), QSize(20, 20));
    QVERIFY(button()->sizeHint().width() <= button()->width());
    const QImage picture = button()->icon().pixmap(QSize(20, 20)).toImage();
    QCOMPARE(picture.size(), QSize(20, 20));
    QCOMPARE(picture.pixelColor(0, 19).alpha(), 0); // the pink background
    QCOMPARE(picture.pixelColor(19, 0).alpha(), 0);
    const QColor body = picture.pixelColor(10, 10); // the king
    QCOMPARE(body.alpha(), 255);
    QCOMPARE(body.red(), body.green());
    QCOMPARE(body.green(), body.blue());
}

void MainWindowTest::typicalPressByMouse() {
    QTest::keyClicks(field("edtGames"), QStringLiteral("20"));
    QTest::keyClick(field("edtGames"), Qt::Key_Tab);
    QTest::keyClicks(field("edtWon"), QStringLiteral("12"));
    QTest::keyClick(field("edtWon"), Qt::Key_Tab);
    QTest::keyClicks(field("edtDraw"), QStringLiteral("4"));
    QTest::keyClick(field("edtDraw"), Qt::Key_Tab);
    QTest::keyClicks(field("edtOpponent"), QStringLiteral("1800"));

    QTest::mouseClick(button(), Qt::LeftButton);

    QCOMPARE(resultLines(), typicalPressLines);
    QCOMPARE(field("edtGames")->text(), QStringLiteral("20"));
    QCOMPARE(field("edtOpponent")->text(), QStringLiteral("1800"));
}

void MainWindowTest::pressWithEmptyFieldsWritesZeros() {
    field("edtDraw")->setText(QStringLiteral("3"));
    QTest::mouseClick(button(), Qt::LeftButton);

    QCOMPARE(field("edtGames")->text(), QStringLiteral("0"));
    QCOMPARE(field("edtWon")->text(), QStringLiteral("0"));
    QCOMPARE(field("edtDraw")->text(), QStringLiteral("3"));
    QCOMPARE(field("edtOpponent")->text(), QStringLiteral("0"));
    QCOMPARE(resultLines(), QStringList{QStringLiteral("You need to play at least one game!")});
}

void MainWindowTest::rejectedInputShowsMessageBox_data() {
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<Qt::Key>("closingKey");
    QTest::newRow("letters, closed with Enter") << "abc"
                                                << "1800" << Qt::Key_Return;
    QTest::newRow("no games, closed with Escape") << "0.0"
                                                  << "1800" << Qt::Key_Escape;
    QTest::newRow("not ASCII") << "2\u00b2"
                               << "1800" << Qt::Key_Escape;
    QTest::newRow("rating with a trailing blank") << "20"
                                                  << "1800 " << Qt::Key_Return;
}

void MainWindowTest::rejectedInputShowsMessageBox() {
    QFETCH(QString, games);
    QFETCH(QString, opponent);
    QFETCH(Qt::Key, closingKey);
    fillFields(games, QStringLiteral("1"), QStringLiteral("0"), opponent);

    const ModalBoxCloser closer(closingKey);
    QTest::mouseClick(button(), Qt::LeftButton);

    const SeenBox& box = closer.box();
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
    QCOMPARE(box.text, QStringLiteral("Please enter valid values!"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, velmora::applicationTitle());
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
    QVERIFY(box.centredOnScreen);
    QCOMPARE(memo()->toPlainText(), QString());
    QCOMPARE(field("edtGames")->text(), games);

    // The window goes on working after the box.
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    QTest::mouseClick(button(), Qt::LeftButton);
    QCOMPARE(resultLines(), typicalPressLines);
}

void MainWindowTest::longResultLinesWrapWithoutScrollBars() {
    fillFields(QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("2000"));
    QTest::mouseClick(button(), Qt::LeftButton);

    const QString longLine = QStringLiteral(
        "Maybe you should choose an opponent that's more evenly matched to yourself...");
    QCOMPARE(resultLines().constLast(), longLine);
    const QTextBlock lastBlock = memo()->document()->lastBlock();
    QVERIFY(lastBlock.layout()->lineCount() > 1);
    QVERIFY(!memo()->verticalScrollBar()->isVisible());
    QVERIFY(!memo()->horizontalScrollBar()->isVisible());
    QCOMPARE(memo()->horizontalScrollBar()->maximum(), 0);
}

void MainWindowTest::tabVisitsControlsInOrder() {
    const QStringList expected = {"edtWon",   "edtDraw", "edtOpponent",
                                  "memoInfo", "BitBtn1", "edtGames"};
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button());
}

void MainWindowTest::tabSelectsWholeFieldText() {
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    QTest::keyClick(field("edtGames"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("edtWon"));
    QCOMPARE(field("edtWon")->selectedText(), QStringLiteral("12"));

    QTest::keyClick(field("edtWon"), Qt::Key_Backtab);
    QCOMPARE(field("edtGames")->selectedText(), QStringLiteral("20"));
    // Typing then replaces what was there.
    QTest::keyClicks(field("edtGames"), QStringLiteral("7"));
    QCOMPARE(field("edtGames")->text(), QStringLiteral("7"));
}

void MainWindowTest::enterOrEscapeInFieldDoesNotPress_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
}

void MainWindowTest::enterOrEscapeInFieldDoesNotPress() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    field("edtGames")->setText(QStringLiteral("20"));

    for (const char* name : {"edtGames", "edtWon", "edtDraw", "edtOpponent"}) {
        field(name)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field(name), key, modifiers);
    }

    QCOMPARE(resultLines(), initialLines);
    QCOMPARE(field("edtWon")->text(), QString());
}

void MainWindowTest::spaceOrEnterOnButtonPresses_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void MainWindowTest::spaceOrEnterOnButtonPresses() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    fillFields(QStringLiteral("20"), QStringLiteral("12"), QStringLiteral("4"),
               QStringLiteral("1800"));
    button()->setFocus(Qt::TabFocusReason);

    QTest::keyClick(button(), key, modifiers);

    QCOMPARE(resultLines(), typicalPressLines);
}

void MainWindowTest::resultsCanBeSelectedAndCopiedButNotEdited() {
    QPlainTextEdit* results = memo();
    QVERIFY(results->isReadOnly());
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), results);
    QTest::keyClicks(results, QStringLiteral("x"));
    QTest::keyClick(results, Qt::Key_Delete);
    QTest::keyClick(results, Qt::Key_Backspace);
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(resultLines(), initialLines);

    // A double click selects a word; the keyboard selects a line, or everything,
    // and copies it.
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(results->textCursor().hasSelection());
    QTest::keyClick(results, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(results, Qt::Key_Down);
    QTest::keyClick(results, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(results->textCursor().selectedText(), QStringLiteral("rating"));
    QTest::keyClick(results, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), initialLines.join(u'\n'));
}

void MainWindowTest::resizeKeepsEdgesAndPlaces_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(500, 420);
    QTest::newRow("wider and lower") << QSize(400, 200);
    QTest::newRow("narrower and taller") << QSize(150, 350);
    QTest::newRow("very small") << QSize(60, 40);
    QTest::newRow("back to the first size") << QSize(241, 274);
}

void MainWindowTest::resizeKeepsEdgesAndPlaces() {
    QFETCH(QSize, size);
    form_->resize(size);
    QTRY_COMPARE(form_->size(), size);
    const int width = size.width();
    const int height = size.height();

    QCOMPARE(control<QWidget>("Panel1")->geometry(), QRect(0, height - 45, width, 45));
    QCOMPARE(control<QGroupBox>("GroupBox1")->geometry(),
             QRect(0, 0, width, std::max(0, height - 45)));
    const int groupBoxHeight = std::max(0, height - 45);
    QCOMPARE(memo()->geometry(), QRect(2, groupBoxHeight - 2 - 106, std::max(0, width - 4), 106));

    QCOMPARE(field("edtGames")->geometry(), QRect(112, 16, 113, 21));
    QCOMPARE(field("edtOpponent")->geometry(), QRect(112, 88, 113, 21));
    QCOMPARE(control<QLabel>("Label4")->pos(), QPoint(16, 92));
    QCOMPARE(button()->geometry(), QRect(48, 8, 145, 33));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
