// A keystroke in the window's player chooser, answered: the key typed into
// the filter, the list narrowed and drawn again, for a collection read from
// the file that VELMORA_CHOOSER_COLLECTION names (bench/pgn_players.sh makes
// one of a million players). A benchmark, not a test: ctest does not run it.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <vector>

#include "pgn/collection.h"
#include "player_chooser.h"

namespace {

velmora::pgn::Collection readCollection(const QByteArray& path) {
    std::ifstream file(path.constData(), std::ios::binary);
    std::vector<char> buffer(1 << 20);
    velmora::pgn::CollectionReader reader;
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        reader.read({buffer.data(), static_cast<std::size_t>(file.gcount())});
    }
    return reader.finish();
}

} // namespace

class ChooserKeystroke : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keystroke_data();
    void keystroke();

private:
    velmora::pgn::Collection collection_;
};

void ChooserKeystroke::initTestCase() {
    const QByteArray path = qgetenv("VELMORA_CHOOSER_COLLECTION");
    if (path.isEmpty())
        QSKIP("VELMORA_CHOOSER_COLLECTION names no games file");
    collection_ = readCollection(path);
    qInfo("%zu players", collection_.players.size());
}

void ChooserKeystroke::keystroke_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<char>("key");
    // The first letter, when every player is listed and most stay; a second
    // one; and a key that leaves nobody.
    QTest::newRow("first letter") << QString() << 'a';
    QTest::newRow("second letter") << QStringLiteral("b") << 'e';
    QTest::newRow("nobody left") << QStringLiteral("z") << 'z';
}

void ChooserKeystroke::keystroke() {
    QFETCH(QString, before);
    QFETCH(char, key);
    velmora::PlayerChooser chooser(collection_, nullptr);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto* filter = chooser.findChild<QLineEdit*>();
    auto* list = chooser.findChild<QListView*>();
    QVERIFY(filter != nullptr && list != nullptr);

    // Only the keystroke is timed, from the text before it: the median of
    // eleven.
    std::vector<qint64> nanoseconds;
    for (int run = 0; run < 11; ++run) {
        filter->setText(before);
        list->viewport()->repaint();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(filter, key);
        // Drawn again with the narrowed list, as the next frame shows it.
        list->viewport()->repaint();
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    const std::string typed = (before + QLatin1Char(key)).toStdString();
    QCOMPARE(std::size_t(list->model()->rowCount()),
             velmora::pgn::playersMatching(collection_, typed).size());
    std::sort(nanoseconds.begin(), nanoseconds.end());
    QTest::setBenchmarkResult(double(nanoseconds[nanoseconds.size() / 2]) / 1e6,
                              QTest::WalltimeMilliseconds);
}

QTEST_MAIN(ChooserKeystroke)
#include "chooser_keystroke_bench.moc"
