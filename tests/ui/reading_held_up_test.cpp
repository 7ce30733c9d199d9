// A reading held up in the system, here in opening a named pipe that nobody
// writes to, does not hold up the closing of the window: the reading is left
// running, and its thread outlives nothing it writes to.

#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "mainUnit.h"
#include "readings_left_running.h"

class ReadingHeldUpTest : public QObject {
    Q_OBJECT

private slots:
    void windowClosesWhileOpeningIsHeldUp();
};

void ReadingHeldUpTest::windowClosesWhileOpeningIsHeldUp() {
#ifndef Q_OS_UNIX
    QSKIP("opening a file blocks until a writer comes only for a Unix named pipe: Windows' "
          "pipes are not files in a folder");
#else
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("games.pgn")));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

    auto form = std::make_unique<TForm1>();
    form->show();
    form->openGamesFile(QFile::decodeName(pipe));
    // Still opening after a second: the progress shows.
    QTRY_VERIFY_WITH_TIMEOUT(form->findChild<QProgressDialog*>() != nullptr, 10'000);
    QVERIFY(!velmora::readingsStillRunning());

    // Returns at once, though the reading's thread is still held up.
    form.reset();
    QVERIFY(velmora::readingsStillRunning());

    // A writer comes at last: the reading, cancelled, opens the pipe and ends,
    // writing to its own object, which is still there (AddressSanitizer would
    // tell otherwise); then it is deleted. The writer writes nothing: the
    // reading may have closed the pipe by then.
    const int descriptor = ::open(pipe.constData(), O_WRONLY);
    QVERIFY(descriptor >= 0);
    ::close(descriptor);
    QTRY_VERIFY_WITH_TIMEOUT(!velmora::readingsStillRunning(), 60'000);
#endif
}

QTEST_MAIN(ReadingHeldUpTest)
#include "reading_held_up_test.moc"
