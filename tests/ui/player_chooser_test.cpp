// Tests of the dialog that asks whose games a collection holds: its list, the
// keyboard alone, and the mouse.

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <memory>

#include "player_chooser.h"
#include "player_list_model.h"

namespace {

// Four players, none in every game: Ivanova plays four games, Müller three,
// Okafor two, Sato one.
constexpr std::string_view fourPlayers = R"([White "Ivanova, Mira"]
[Black "Müller, Jürgen"]
[Result "1-0"]

1. e4 e5 1-0

[White "Müller, Jürgen"]
[Black "Ivanova, Mira"]
[Result "1/2-1/2"]

1. d4 d5 1/2-1/2

[White "Ivanova, Mira"]
[Black "Okafor, Ben"]
[Result "0-1"]

1. c4 e5 0-1

[White "Sato, Ren"]
[Black "Ivanova, Mira"]
[Result "0-1"]

1. f4 e5 0-1

[White "Okafor, Ben"]
[Black "Müller, Jürgen"]
[Result "1-0"]

1. Nf3 d5 1-0
)";

} // namespace

class PlayerChooserTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsPlayersMostGamesFirstWithTheirCounts();
    void keyboardAloneTakesOneOrNone_data();
    void keyboardAloneTakesOneOrNone();
    void doubleClickTakesThePlayer();

private:
    QLineEdit* filter() const { return chooser_->findChild<QLineEdit*>(); }
    QListView* list() const { return chooser_->findChild<QListView*>(); }
    QString chosenName() const;

    velmora::pgn::Collection collection_;
    std::unique_ptr<velmora::PlayerChooser> chooser_;
};

void PlayerChooserTest::init() {
    collection_ = velmora::pgn::readCollection(fourPlayers);
    QVERIFY(!collection_.playerInEveryGame);
    chooser_ = std::make_unique<velmora::PlayerChooser>(collection_, nullptr);
    chooser_->show();
    QVERIFY(QTest::qWaitForWindowActive(chooser_.get()));
}

void PlayerChooserTest::cleanup() {
    chooser_.reset();
}

QString PlayerChooserTest::chosenName() const {
    const std::optional<std::size_t> chosen = chooser_->chosen();
    return chosen ? QString::fromStdString(collection_.players.at(*chosen).name) : QString();
}

void PlayerChooserTest::listsPlayersMostGamesFirstWithTheirCounts() {
    const QAbstractItemModel* model = list()->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << index.data().toString() + u' ' +
                    index.data(velmora::PlayerListModel::GamesRole).toString();
    }
    QCOMPARE(rows,
             QStringList({QStringLiteral("Ivanova, Mira 4"), QStringLiteral("Müller, Jürgen 3"),
                          QStringLiteral("Okafor, Ben 2"), QStringLiteral("Sato, Ren 1")}));
    // Ready for typing, with the first player marked for Enter.
    QCOMPARE(QApplication::focusWidget(), filter());
    QCOMPARE(list()->currentIndex().row(), 0);
    QVERIFY(list()->selectionModel()->isSelected(list()->currentIndex()));
}

void PlayerChooserTest::keyboardAloneTakesOneOrNone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("accepted");
    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination keypadEnter(Qt::KeypadModifier, Qt::Key_Enter);
    const QKeyCombination escape(Qt::Key_Escape);
    const QKeyCombination up(Qt::Key_Up);
    const QKeyCombination down(Qt::Key_Down);
    const QKeyCombination pageDown(Qt::Key_PageDown);
    const QKeyCombination backspace(Qt::Key_Backspace);

    QTest::newRow("Enter takes the most games") << "" << QList{enter} << "Ivanova, Mira" << true;
    QTest::newRow("keypad Enter") << "" << QList{keypadEnter} << "Ivanova, Mira" << true;
    QTest::newRow("Down, Down, Up")
        << "" << QList{down, down, up, enter} << "Müller, Jürgen" << true;
    QTest::newRow("Down stops at the last")
        << "" << QList{down, down, down, down, down, enter} << "Sato, Ren" << true;
    QTest::newRow("Page Down") << "" << QList{pageDown, enter} << "Sato, Ren" << true;
    QTest::newRow("typing narrows") << "oka" << QList{enter} << "Okafor, Ben" << true;
    QTest::newRow("typing ignores case and collapses blanks")
        << "MÜLLER,   j" << QList{enter} << "Müller, Jürgen" << true;
    QTest::newRow("narrowed, then Down") << "a" << QList{down, enter} << "Okafor, Ben" << true;
    QTest::newRow("widened again")
        << "sato" << QList{backspace, backspace, backspace, backspace, down, enter}
        << "Müller, Jürgen" << true;
    QTest::newRow("Escape takes none") << "" << QList{down, escape} << "" << false;
    QTest::newRow("Enter on an empty list takes none")
        << "nobody" << QList{enter, escape} << "" << false;
}

void PlayerChooserTest::keyboardAloneTakesOneOrNone() {
    QFETCH(QString, typed);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, chosen);
    QFETCH(bool, accepted);

    QTest::keyClicks(QApplication::focusWidget(), typed);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Every key but the last leaves the dialog open, the focus in the filter.
        QVERIFY(chooser_->isVisible());
        QCOMPARE(QApplication::focusWidget(), filter());
        QTest::keyClick(QApplication::focusWidget(), keys[i].key(), keys[i].keyboardModifiers());
    }

    QVERIFY(!chooser_->isVisible());
    QCOMPARE(chooser_->result() == QDialog::Accepted, accepted);
    QCOMPARE(chosenName(), chosen);
}

void PlayerChooserTest::doubleClickTakesThePlayer() {
    const QModelIndex third = list()->model()->index(2, 0);
    const QPoint centre = list()->visualRect(third).center();
    // A double click as the system reports it: a click, then a second press.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centre);

    QCOMPARE(chooser_->result(), int(QDialog::Accepted));
    QCOMPARE(chosenName(), QStringLiteral("Okafor, Ben"));
}

QTEST_MAIN(PlayerChooserTest)
#include "player_chooser_test.moc"
