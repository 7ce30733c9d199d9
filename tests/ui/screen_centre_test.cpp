// Centring a window on its screen, at the size it keeps: while a window manager
// takes a window it may report a passing size that the window's own limits rule
// out (a message box of fixed size, briefly the size it had before Qt sized it).
// Centred with that size, it stood half the difference off the middle.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "screen_centre.h"

class ScreenCentreTest : public QObject {
    Q_OBJECT

private slots:
    void centresAtTheSizeTheWindowKeeps_data();
    void centresAtTheSizeTheWindowKeeps();
};

void ScreenCentreTest::centresAtTheSizeTheWindowKeeps_data() {
    QTest::addColumn<QSize>("reported");
    QTest::newRow("the size it keeps") << QSize(214, 71);
    QTest::newRow("smaller, as before it was sized") << QSize(100, 30);
    QTest::newRow("larger") << QSize(400, 300);
}

void ScreenCentreTest::centresAtTheSizeTheWindowKeeps() {
    QFETCH(QSize, reported);
    QWidget window;
    window.setFixedSize(214, 71);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.windowHandle()->resize(reported);
    QTRY_COMPARE(window.size(), reported);

    velmora::centreOnScreen(window);

    QCOMPARE(window.size(), QSize(214, 71));
    QCOMPARE(window.geometry().center(), window.screen()->availableGeometry().center());
}

QTEST_MAIN(ScreenCentreTest)
#include "screen_centre_test.moc"
