// From a click on "Calculate My Rating" to the lines standing in the results
// area of the real window, on the offscreen platform. A benchmark, not a test:
// run it by hand (see README in this folder); ctest does not.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "mainUnit.h"

class PressToResult : public QObject {
    Q_OBJECT

private slots:
    void click_data();
    void click();
};

void PressToResult::click_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("typical press")
        << QStringList{"20", "12", "4", "1800"} << QStringLiteral("You've won 70% of your games.");
    QTest::newRow("fishy values")
        << QStringList{"10", "8", "4", "0"}
        << QStringLiteral("Please make sure about the values entered, I smell something fishy!");
    QTest::newRow("no games") << QStringList{"0", "", "", ""}
                              << QStringLiteral("You need to play at least one game!");
}

void PressToResult::click() {
    QFETCH(QStringList, fields);
    QFETCH(QString, firstLine);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const char* const names[] = {"edtGames", "edtWon", "edtDraw", "edtOpponent"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(names[i]));
        QVERIFY(edit != nullptr);
        edit->setText(fields[i]);
    }
    auto* button = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("memoInfo"));
    QVERIFY(button != nullptr && memo != nullptr);

    QBENCHMARK {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(memo->document()->firstBlock().text(), firstLine);
}

QTEST_MAIN(PressToResult)
#include "press_to_result_bench.moc"
