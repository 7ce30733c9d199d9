// Reading fontconfig's configuration ahead of Qt, on a thread of its own, pays
// only if it happens and if Qt's font database then lists its fonts from that
// very configuration instead of reading one of its own.

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include "font_configuration.h"

namespace {

bool started = false;
FcConfig* readAhead = nullptr;

} // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

private slots:
    void qtListsFontsFromTheConfigurationReadAhead();
};

void FontConfigurationTest::qtListsFontsFromTheConfigurationReadAhead() {
    QVERIFY(started);
    QVERIFY(readAhead != nullptr);
    QVERIFY(!QFontDatabase::families().isEmpty());
    QCOMPARE(FcConfigGetCurrent(), readAhead);
}

int main(int argc, char* argv[]) {
    // As the program does: the reading starts before the application connects
    // to the window system and is waited for before the first font is asked for.
    started = velmora::startReadingFontConfiguration();
    QApplication application(argc, argv);
    velmora::waitForFontConfiguration();
    readAhead = FcConfigGetCurrent();
    FontConfigurationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_configuration_test.moc"
