// The window's side of the rules the page applies too, each decided once and
// held in a table of cases that both front ends are tested against
// (tests/languages): the language chosen from the system's list, the decimal
// separator, the digits the fields read, and the chooser's count for the eye
// and for screen readers. (A paste's first line: main_window_test; one
// player, or ask: opening_games_test.)

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QListView>
#include <QLocale>
#include <QTest>

#include "decimal_separator.h"
#include "language_choice.h"
#include "native_digits.h"
#include "pgn/collection.h"
#include "player_count_delegate.h"
#include "player_list_model.h"
#include "rule_cases.h"
#include "translations.h"

class SharedRulesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void everyLanguageOfTheTableIsSpoken();
    void regionsOwnCatalogAmongTwoOfItsLanguage_data();
    void regionsOwnCatalogAmongTwoOfItsLanguage();
    void languageChosenFromTheList_data();
    void languageChosenFromTheList();
    void decimalSeparatorOfTheLanguageShown_data();
    void decimalSeparatorOfTheLanguageShown();
    void fieldsReadPersianAndArabicIndicDigits_data();
    void fieldsReadPersianAndArabicIndicDigits();
    void chooserCountForTheEyeAndTheEar_data();
    void chooserCountForTheEyeAndTheEar();
};

void SharedRulesTest::cleanup() {
    velmora::installTranslations(QLocale(QStringLiteral("en_US")));
}

// The table names only languages of the catalogs the build puts into the
// window, English among them.
void SharedRulesTest::everyLanguageOfTheTableIsSpoken() {
    const QStringList spoken = velmora::spokenLanguages();
    QVERIFY(spoken.contains(u"en"));
    // Each has its catalog where the program loads it.
    for (const QString& language : spoken)
        QVERIFY2(
            QFile::exists(QStringLiteral(":/i18n/velmora_") + language + QStringLiteral(".qm")),
            qPrintable(language));
    for (const QJsonValue& entry : ruleCases(QStringLiteral("language_choice.json")))
        QVERIFY2(spoken.contains(entry[QStringLiteral("language")].toString()),
                 caseName(entry).constData());
}

// Where two catalogs share a language, a tag of the region of one takes it,
// and a tag of another region the first of them.
void SharedRulesTest::regionsOwnCatalogAmongTwoOfItsLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language");
    QTest::newRow("Portugal's") << QStringList{"pt-PT"} << "pt_PT";
    QTest::newRow("Brazil's") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("another region's") << QStringList{"pt-AO"} << "pt_BR";
    QTest::newRow("none named") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Portugal's spelled out") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_PT";
}

void SharedRulesTest::regionsOwnCatalogAmongTwoOfItsLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    const QStringList spoken = {"de", "en", "pt_BR", "pt_PT"};
    QCOMPARE(velmora::chosenLanguage(languages, spoken), language);
}

void SharedRulesTest::languageChosenFromTheList_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language");
    for (const QJsonValue& entry : ruleCases(QStringLiteral("language_choice.json")))
        QTest::newRow(caseName(entry).constData()) << stringsOf(entry[QStringLiteral("languages")])
                                                   << entry[QStringLiteral("language")].toString();
}

void SharedRulesTest::languageChosenFromTheList() {
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    QCOMPARE(velmora::chosenLanguage(languages, velmora::spokenLanguages()), language);
}

void SharedRulesTest::decimalSeparatorOfTheLanguageShown_data() {
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("separator");
    for (const QJsonValue& entry : ruleCases(QStringLiteral("decimal_separator.json")))
        QTest::newRow(caseName(entry).constData()) << entry[QStringLiteral("regional")].toString()
                                                   << entry[QStringLiteral("shown")].toString()
                                                   << entry[QStringLiteral("separator")].toString();
}

void SharedRulesTest::decimalSeparatorOfTheLanguageShown() {
    QFETCH(QString, regional);
    QFETCH(QString, shown);
    QFETCH(QString, separator);
    const QLocale regionalLocale(regional);
    // A name Qt does not know would make the case the C locale's.
    QCOMPARE(regionalLocale == QLocale::c(), regional == u"C");
    const char read = velmora::decimalSeparatorOf(velmora::numbersLocale(regionalLocale, shown));
    QCOMPARE(QString(QChar::fromLatin1(read)), separator);
}

void SharedRulesTest::fieldsReadPersianAndArabicIndicDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("ascii");
    for (const QJsonValue& entry : ruleCases(QStringLiteral("native_digits.json")))
        QTest::newRow(caseName(entry).constData()) << entry[QStringLiteral("text")].toString()
                                                   << entry[QStringLiteral("separator")].toString()
                                                   << entry[QStringLiteral("ascii")].toString();
}

void SharedRulesTest::fieldsReadPersianAndArabicIndicDigits() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, ascii);
    QCOMPARE(separator.size(), 1);
    QCOMPARE(velmora::withAsciiDigits(text, separator.front().toLatin1()), ascii);
}

void SharedRulesTest::chooserCountForTheEyeAndTheEar_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("player");
    QTest::addColumn<quint64>("games");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("accessible");
    for (const QJsonValue& entry : ruleCases(QStringLiteral("chooser_count.json"))) {
        const QString language = entry[QStringLiteral("language")].toString();
        // JSON's numbers are doubles, exact up to 2^53: far beyond any count here.
        const auto games = quint64(entry[QStringLiteral("games")].toDouble());
        QTest::addRow("%s, %llu", qPrintable(language), static_cast<unsigned long long>(games))
            << language << entry[QStringLiteral("player")].toString() << games
            << entry[QStringLiteral("visible")].toString()
            << entry[QStringLiteral("accessible")].toString();
    }
}

// The chooser's list as the chooser shows it (its model and delegate), read as
// the delegate draws it and as a screen reader is told it.
void SharedRulesTest::chooserCountForTheEyeAndTheEar() {
    QFETCH(QString, language);
    QFETCH(QString, player);
    QFETCH(quint64, games);
    QFETCH(QString, visible);
    QFETCH(QString, accessible);
    QCOMPARE(velmora::installTranslations(QLocale(language)),
             language == u"en" ? QString() : language);

    velmora::pgn::Collection collection;
    velmora::pgn::PlayerTally tally;
    tally.name = player.toStdString();
    tally.games = games;
    tally.played = games;
    collection.players.push_back(tally);
    velmora::PlayerListModel model(collection);
    QListView list;
    list.setModel(&model);
    list.setItemDelegate(new velmora::PlayerCountDelegate(&list));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QModelIndex row = model.index(0);
    QCOMPARE(row.data(Qt::DisplayRole).toString(), player);
    QCOMPARE(row.data(velmora::PlayerListModel::CountTextRole).toString(), visible);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(view != nullptr);
    QAccessibleInterface* item = view->child(0);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(QAccessible::Name), accessible);
}

QTEST_MAIN(SharedRulesTest)

#include "shared_rules_test.moc"
