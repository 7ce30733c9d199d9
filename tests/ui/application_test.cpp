// Tests of what surrounds the window: the application title, the message boxes,
// the error box for escaped exceptions, the program icon and the decimal separator.
// They run in the program's own application object; the executable is named
// "Message_Boxes.test", so its boxes are captioned "Message_boxes".

#include <QEventLoop>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <stdexcept>

#include "application_title.h"
#include "decimal_separator.h"
#include "error_box.h"
#include "mainUnit.h"
#include "message_box.h"
#include "modal_box_closer.h"
#include "velmora_application.h"
#include "window_icon.h"

namespace {

const QString expectedTitle = QStringLiteral("Message_boxes");

enum class Escape { StandardException, EmptyStandardException, Integer };

class EmptyMessageError : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

// An object whose handling of any event ends in an exception of the chosen kind.
class ThrowingReceiver : public QObject {
public:
    explicit ThrowingReceiver(Escape escape) : escape_(escape) {}

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        switch (escape_) {
        case Escape::StandardException:
            throw std::runtime_error("Disk full");
        case Escape::EmptyStandardException:
            throw EmptyMessageError();
        case Escape::Integer:
            throw 42;
        }
        return false;
    }

private:
    Escape escape_;
};

QList<QSize> sortedSizes(QList<QSize> sizes) {
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

} // namespace

Q_DECLARE_METATYPE(Escape)

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleComesFromExecutableName_data();
    void titleComesFromExecutableName();
    void errorTextEndsWithFullStop_data();
    void errorTextEndsWithFullStop();
    void decimalSeparatorFromLocale_data();
    void decimalSeparatorFromLocale();

    void messageBoxHasNoIconAndOneButton_data();
    void messageBoxHasNoIconAndOneButton();
    void escapedExceptionIsShownAndLoopGoesOn_data();
    void escapedExceptionIsShownAndLoopGoesOn();
    void windowShowsProgramIcon_data();
    void windowShowsProgramIcon();
};

void ApplicationTest::titleComesFromExecutableName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain name") << "/usr/bin/velmora"
                                << "velmora";
    QTest::newRow("capitals and extension") << "VELMORA.bin"
                                            << "Velmora";
    QTest::newRow("cut at the first dot") << "/opt/VelMora.Release.exe"
                                          << "Velmora";
    QTest::newRow("Windows program") << "C:/Program Files/Velmora/velmora.exe"
                                     << "velmora";
    QTest::newRow("dot in a directory only") << "/home/me/v1.2/ELO"
                                             << "Elo";
    QTest::newRow("first letter kept small") << "./eLO"
                                             << "elo";
    QTest::newRow("single letter") << "/bin/X"
                                   << "X";
    QTest::newRow("name begins with a dot") << "/tmp/.Hidden"
                                            << "";
    QTest::newRow("empty path") << ""
                                << "";
    QTest::newRow("letters outside ASCII")
        << QString::fromUtf8("/bin/ÉLAN.x") << QString::fromUtf8("Élan");
    QTest::newRow("first character outside the BMP")
        << QString::fromUtf8("\U0001D538BC") << QString::fromUtf8("\U0001D538bc");
}

void ApplicationTest::titleComesFromExecutableName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(velmora::applicationTitleFromPath(path), title);
}

void ApplicationTest::errorTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letter") << "Out of memory"
                            << "Out of memory.";
    QTest::newRow("digit") << "Error 7"
                           << "Error 7.";
    QTest::newRow("slash sorts after the dot") << "Path /"
                                               << "Path /.";
    QTest::newRow("full stop") << "Failed."
                               << "Failed.";
    QTest::newRow("exclamation mark") << "Failed!"
                                      << "Failed!";
    QTest::newRow("hyphen sorts before the dot") << "Half-"
                                                 << "Half-";
    QTest::newRow("closing bracket") << "Failed (twice)"
                                     << "Failed (twice)";
    QTest::newRow("blank") << "Failed "
                           << "Failed ";
    QTest::newRow("letter outside ASCII")
        << QString::fromUtf8("Échec à") << QString::fromUtf8("Échec à.");
}

void ApplicationTest::errorTextEndsWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(velmora::errorBoxText(message), text);
}

void ApplicationTest::decimalSeparatorFromLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("C") << QLocale::c() << '.';
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("Arabic, not ASCII") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void ApplicationTest::decimalSeparatorFromLocale() {
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(velmora::decimalSeparatorOf(locale), separator);
}

void ApplicationTest::messageBoxHasNoIconAndOneButton_data() {
    QTest::addColumn<Qt::Key>("closingKey");
    QTest::newRow("closed with Enter") << Qt::Key_Return;
    QTest::newRow("closed with Escape") << Qt::Key_Escape;
}

void ApplicationTest::messageBoxHasNoIconAndOneButton() {
    QFETCH(Qt::Key, closingKey);
    QWidget owner;
    owner.setGeometry(10, 10, 100, 80); // away from the screen's centre
    owner.show();

    const ModalBoxCloser closer(closingKey);
    velmora::showMessage(&owner, QStringLiteral("Please enter valid values!"));

    const SeenBox& box = closer.box();
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
    QCOMPARE(box.title, expectedTitle);
    QCOMPARE(box.text, QStringLiteral("Please enter valid values!"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
    QVERIFY(box.centredOnScreen);
}

void ApplicationTest::escapedExceptionIsShownAndLoopGoesOn_data() {
    QTest::addColumn<Escape>("escape");
    QTest::addColumn<QString>("text");
    QTest::newRow("std::exception") << Escape::StandardException << "Disk full.";
    QTest::newRow("std::exception without message") << Escape::EmptyStandardException << "";
    QTest::newRow("not a std::exception") << Escape::Integer << "";
}

void ApplicationTest::escapedExceptionIsShownAndLoopGoesOn() {
    QFETCH(Escape, escape);
    QFETCH(QString, text);
    ThrowingReceiver receiver(escape);
    QObject laterEvent;
    bool loopWentOn = false;

    const ModalBoxCloser closer(Qt::Key_Return);
    QEventLoop loop;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // Queued behind the throwing event: runs only if the loop survives it.
    QMetaObject::invokeMethod(
        &laterEvent,
        [&] {
            loopWentOn = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    loop.exec();

    QVERIFY(loopWentOn);
    const SeenBox& box = closer.box();
    QVERIFY(box.seen);
    QVERIFY(box.closedByKey);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, expectedTitle);
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
}

void ApplicationTest::windowShowsProgramIcon_data() {
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QList<QSize>>("sizes");
    // Before the first drawing, the title bar's sizes only: the window system
    // gets every size of the icon before it can show the window.
    QTest::newRow("before the first window is drawn")
        << false << QList<QSize>{QSize(16, 16), QSize(32, 32)};
    // Then up to 128 x 128; the 256 x 256 picture comes from the installed theme.
    QTest::newRow("once a window has been drawn")
        << true
        << QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                        QSize(128, 128)};
}

void ApplicationTest::windowShowsProgramIcon() {
    QFETCH(bool, drawn);
    QFETCH(QList<QSize>, sizes);
    // The smallest picture is the 16-colour one.
    const QImage smallest(QStringLiteral(":/pictures/velmora-16.png"));
    QCOMPARE(smallest.size(), QSize(16, 16));
    QVERIFY(smallest.colorCount() > 0 && smallest.colorCount() <= 16);

    // As at start: whatever earlier tests drew, the icon is handed over anew.
    velmora::showProgramIconOnWindows();
    TForm1 form;
    if (drawn) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(sortedSizes(form.windowIcon().availableSizes()), sizes);
    }
    const QIcon icon = form.windowIcon();
    QCOMPARE(sortedSizes(icon.availableSizes()), sizes);
    // Each size is a picture of its own, not another size scaled.
    for (const QSize size : sizes) {
        const QImage shown = icon.pixmap(size, 1.0).toImage();
        const QImage own(QStringLiteral(":/pictures/velmora-%1.png").arg(size.width()));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

int main(int argc, char* argv[]) {
    velmora::VelmoraApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
