// Starting the program and drawing its window reads only the program's own
// pictures and Fusion's frame, all PNG: no image format plugin (nor the
// libraries behind them, libjpeg among them) is loaded. Reading a picture by
// name would load them all, which costs a good part of a start-up. Nor does the
// drawing start Qt's worker threads for filling large areas.

#include <QDir>
#include <QFile>
#include <QTest>

#include "mainUnit.h"
#include "velmora_application.h"

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // First: the worker threads, once started, stay for a while, so an earlier
    // drawing that started them would hide them from this count.
    void windowIsDrawnOnItsOwnThread();
    void windowIsDrawnWithoutImageFormatPlugins();
};

void StartUpTest::windowIsDrawnOnItsOwnThread() {
    // A process's threads are listed there on Linux only.
    const QDir threads(QStringLiteral("/proc/self/task"));
    if (!threads.exists())
        QSKIP("this system does not list a process's threads in /proc/self/task");

    const qsizetype before = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.grab().isNull());
    QCOMPARE(threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before);
}

void StartUpTest::windowIsDrawnWithoutImageFormatPlugins() {
    // The libraries a process has loaded are listed there on Linux only.
    QFile mappings(QStringLiteral("/proc/self/maps"));
    if (!mappings.open(QIODevice::ReadOnly))
        QSKIP("this system does not list a process's libraries in /proc/self/maps");

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The first drawing, then the larger window icon sizes handed over after it.
    const QImage drawn = form.grab().toImage();
    QVERIFY(!drawn.isNull());
    QCoreApplication::processEvents();

    const QByteArray loaded = mappings.readAll();
    QVERIFY2(!loaded.contains("/imageformats/"), loaded.constData());
}

int main(int argc, char* argv[]) {
    velmora::VelmoraApplication application(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_up_test.moc"
