// The group box frame drawn without image format plugins is Fusion's own, pixel
// for pixel, with and without a title or a check box, on a light and a dark
// palette, in the window system's pixel formats, at 2x and 1.5x, and too small
// to have an inside.

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

#include "fusion_frame_style.h"

namespace {

QImage drawn(QGroupBox& box, QImage::Format format, qreal scale) {
    QImage image(box.size() * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    box.render(&image);
    return image;
}

} // namespace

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
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");
    const QColor light(240, 240, 240);
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    // The results box's own size: an inside taller than the raster engine's
    // threshold for sharing a fill among threads.
    const QSize results(241, 229);
    QTest::newRow("bare") << QString() << false << light << premultiplied << 1.0 << results;
    QTest::newRow("bare, dark") << QString() << false << QColor(53, 53, 53) << premultiplied << 1.0
                                << results;
    QTest::newRow("bare, 32-bit RGB")
        << QString() << false << light << QImage::Format_RGB32 << 1.0 << results;
    QTest::newRow("titled") << QStringLiteral("Results") << false << light << premultiplied << 1.0
                            << results;
    QTest::newRow("check box") << QString() << true << light << premultiplied << 1.0 << results;
    QTest::newRow("2x") << QString() << false << light << premultiplied << 2.0 << results;
    QTest::newRow("1.5x") << QString() << false << light << premultiplied << 1.5 << results;
    QTest::newRow("no inside") << QString() << false << light << premultiplied << 1.0
                               << QSize(12, 14);
}

void FusionFrameStyleTest::frameIsFusionsOwn() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QColor, window);
    QFETCH(QImage::Format, format);
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    QGroupBox box(title);
    box.setCheckable(checkable);
    box.setPalette(QPalette(window));
    box.resize(size);
    const QImage fusions = drawn(box, format, scale);

    velmora::drawFrameWithoutImagePlugins(box);
    QVERIFY(box.style() != QApplication::style());
    QCOMPARE(drawn(box, format, scale), fusions);
}

void FusionFrameStyleTest::otherStylesKeepTheirOwn() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QGroupBox box;
    velmora::drawFrameWithoutImagePlugins(box);
    QCOMPARE(box.style(), QApplication::style());
}

QTEST_MAIN(FusionFrameStyleTest)
#include "fusion_frame_style_test.moc"
