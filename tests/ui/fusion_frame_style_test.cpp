// The group box frame drawn without image format plugins is Fusion's own, pixel
// for pixel, with and without a title or a check box, on a light and a dark
// palette.

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

#include "fusion_frame_style.h"

class FusionFrameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameIsFusionsOwn_data();
    void frameIsFusionsOwn();
    void otherStylesKeepTheirOwn();
};

void FusionFrameStyleTest::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void FusionFrameStyleTest::frameIsFusionsOwn_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QColor>("window");
    QTest::newRow("bare") << QString() << false << QColor(240, 240, 240);
    QTest::newRow("bare, dark") << QString() << false << QColor(53, 53, 53);
    QTest::newRow("titled") << QStringLiteral("Results") << false << QColor(240, 240, 240);
    QTest::newRow("check box") << QString() << true << QColor(240, 240, 240);
}

void FusionFrameStyleTest::frameIsFusionsOwn() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QColor, window);
    QGroupBox box(title);
    box.setCheckable(checkable);
    box.setPalette(QPalette(window));
    box.resize(241, 229);
    const QImage fusions = box.grab().toImage();

    velmora::drawFrameWithoutImagePlugins(box);
    QVERIFY(box.style() != QApplication::style());
    QCOMPARE(box.grab().toImage(), fusions);
}

void FusionFrameStyleTest::otherStylesKeepTheirOwn() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QGroupBox box;
    velmora::drawFrameWithoutImagePlugins(box);
    QCOMPARE(box.style(), QApplication::style());
}

QTEST_MAIN(FusionFrameStyleTest)
#include "fusion_frame_style_test.moc"
