// The window on a Wayland compositor: it appears, a press fills the results area,
// rejected input opens the message box over the window (Wayland lets the
// compositor, not the program, place it), and the window closes and the
// application leaves the compositor cleanly. Run by under_weston.sh on Qt's Wayland platform.

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mainUnit.h"
#include "modal_box_closer.h"
#include "velmora_application.h"

class WaylandSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void windowWorksAndClosesCleanly();
};

void WaylandSmokeTest::windowWorksAndClosesCleanly() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    auto* form = new TForm1;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    auto* games = form->findChild<QLineEdit*>(QStringLiteral("edtGames"));
    auto* button = form->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* results = form->findChild<QPlainTextEdit*>(QStringLiteral("memoInfo"));
    QVERIFY(games != nullptr && button != nullptr && results != nullptr);

    games->setText(QStringLiteral("abc"));
    {
        const ModalBoxCloser closer(Qt::Key_Return);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(closer.box().seen);
        QVERIFY(closer.box().closedByKey);
        QCOMPARE(closer.box().transientParent, form->windowHandle());
    }

    games->setText(QStringLiteral("20"));
    form->findChild<QLineEdit*>(QStringLiteral("edtWon"))->setText(QStringLiteral("12"));
    form->findChild<QLineEdit*>(QStringLiteral("edtDraw"))->setText(QStringLiteral("4"));
    form->findChild<QLineEdit*>(QStringLiteral("edtOpponent"))->setText(QStringLiteral("1800"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(results->toPlainText().split(u'\n').size(), 3);

    // Closed as its close button closes it; the application then leaves the
    // compositor when the test ends.
    const QPointer<TForm1> closing(form);
    QVERIFY(form->close());
    QTRY_VERIFY(closing.isNull());
}

int main(int argc, char* argv[]) {
    velmora::VelmoraApplication application(argc, argv);
    WaylandSmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_smoke_test.moc"
