// Tests of the program's command line: what each command line asks for, read
// without a window; the real program answering --help, --version and bad usage
// on its own and ending, without its window; and a file named like an option
// opened after "--".

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "command_line.h"
#include "mainUnit.h"
#include "program_run.h"
#include "velmora_version.h"

using Request = velmora::CommandLine::Request;

Q_DECLARE_METATYPE(velmora::CommandLine::Request)

namespace {

const QString program = QStringLiteral("velmora");
const QString versionLine = QStringLiteral("Velmora " VELMORA_VERSION "\n");

// Two games, both Ivanova's: two played, one won, one drawn, against 1900 and 1700.
constexpr char ivanovasGames[] = R"([White "Ivanova, Mira"]
[Black "Okafor, Ben"]
[BlackElo "1900"]
[Result "1-0"]

1. e4 e5 1-0

[White "Sato, Ren"]
[Black "Ivanova, Mira"]
[WhiteElo "1700"]
[Result "1/2-1/2"]

1. d4 d5 1/2-1/2
)";

// Leaves a variable out of the environment, and so of the programs started,
// while it lives.
class VariableLeftOut {
public:
    explicit VariableLeftOut(const char* name)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {
        qunsetenv(name_);
    }
    ~VariableLeftOut() {
        if (wasSet_)
            qputenv(name_, value_);
    }
    VariableLeftOut(const VariableLeftOut&) = delete;
    VariableLeftOut& operator=(const VariableLeftOut&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray value_;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineAsks_data();
    void commandLineAsks();
    void programAnswersWithoutItsWindow_data();
    void programAnswersWithoutItsWindow();
    void fileNamedLikeAnOptionIsOpenedAfterDoubleDash();
};

void CommandLineTest::commandLineAsks_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("gamesFile");
    QTest::addColumn<int>("exitStatus");
    // A part of the answer (empty: no answer, as for the window).
    QTest::addColumn<QString>("answered");

    // The help names the program as it was started, here the test.
    const QString usage = QStringLiteral(" [options] [[--] FILE]\n");
    QTest::newRow("nothing: the window")
        << QStringList{} << Request::Window << QString() << 0 << QString();
    QTest::newRow("one file") << QStringList{"Partien Müller.pgn"} << Request::Window
                              << "Partien Müller.pgn" << 0 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Request::Help << QString() << 0 << usage;
    QTest::newRow("-h, with a file")
        << QStringList{"-h", "games.pgn"} << Request::Help << QString() << 0 << usage;
    QTest::newRow("--version") << QStringList{"--version"} << Request::Version << QString() << 0
                               << versionLine;
    QTest::newRow("-v") << QStringList{"-v"} << Request::Version << QString() << 0 << versionLine;
    QTest::newRow("-- --help: a file of that name")
        << QStringList{"--", "--help"} << Request::Window << "--help" << 0 << QString();
    QTest::newRow("a file, then -- and nothing")
        << QStringList{"games.pgn", "--"} << Request::Window << "games.pgn" << 0 << QString();
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "games.pgn"} << Request::BadUsage << QString() << 2
        << "velmora: Unknown option 'frobnicate'.\nTry 'velmora --help' for more information.\n";
    QTest::newRow("unknown option before --help")
        << QStringList{"-x", "--help"} << Request::BadUsage << QString() << 2
        << "Unknown option 'x'.";
    QTest::newRow("a value given to --version")
        << QStringList{"--version=2"} << Request::BadUsage << QString() << 2
        << "Unexpected value after '--version'.";
    QTest::newRow("two files") << QStringList{"a.pgn", "b.pgn"} << Request::BadUsage << QString()
                               << 2 << "Only one games file can be opened at a time.";
}

void CommandLineTest::commandLineAsks() {
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(QString, gamesFile);
    QFETCH(int, exitStatus);
    QFETCH(QString, answered);

    const velmora::CommandLine commandLine(QStringList{program} + arguments);
    QCOMPARE(commandLine.request(), request);
    QCOMPARE(commandLine.gamesFile(), gamesFile);
    QCOMPARE(commandLine.exitStatus(), exitStatus);
    if (answered.isEmpty())
        QCOMPARE(commandLine.answer(), QString());
    else
        QVERIFY2(commandLine.answer().contains(answered), qPrintable(commandLine.answer()));
}

void CommandLineTest::programAnswersWithoutItsWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errorOutput");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << "-v, --version" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << versionLine << QString();
    // Qt's own options are taken out by the application object first.
    QTest::newRow("-platform, then -h")
        << QStringList{"-platform", "offscreen", "-h"} << 0 << "-v, --version" << QString();
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--frobnicate"} << 2
                                    << QString() << "Unknown option 'frobnicate'.";
    QTest::newRow("two files") << QStringList{"-platform", "offscreen", "a.pgn", "b.pgn"} << 2
                               << QString() << "Only one games file";
    // Without Qt's options the bad usage needs no display either.
    QTest::newRow("unknown option, no display")
        << QStringList{"--frobnicate"} << 2 << QString() << "Unknown option 'frobnicate'.";
    QTest::newRow("two files, no display")
        << QStringList{"a.pgn", "b.pgn"} << 2 << QString() << "Only one games file";
    QTest::newRow("--platform, then -h")
        << QStringList{"--platform", "offscreen", "-h"} << 0 << "-v, --version" << QString();
}

void CommandLineTest::programAnswersWithoutItsWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);
    // In a cross build the test runs under qemu-user, which does not emulate
    // the clone that QProcess starts a program with (CLONE_VFORK with a pidfd:
    // "Invalid argument"). The native build runs these rows; the cross build
    // starts the program through the emulator from CTest instead
    // (velmora_speaks_first_language_of_*).
    if (qEnvironmentVariableIsSet("CROSSCOMPILING_EMULATOR"))
        QSKIP("a test under qemu-user cannot start a program through QProcess");

    // No platform named, unless the row names one, and on Linux no display to
    // connect to: the help and the version need none. (Wine, which runs the
    // Windows tests, needs its display for any Windows program.)
    const VariableLeftOut platform("QT_QPA_PLATFORM");
#ifndef Q_OS_WIN
    const VariableLeftOut display("DISPLAY");
    const VariableLeftOut waylandDisplay("WAYLAND_DISPLAY");
    // Nor a language of the user's: the program answers in English.
    const VariableLeftOut language("LANGUAGE");
    const VariableLeftOut allCategories("LC_ALL");
    const VariableLeftOut messages("LC_MESSAGES");
    const VariableLeftOut lang("LANG");
#endif
    // The program ends on its own: it has opened no window. The time allowed
    // only guards against a hang.
    const std::optional<ProgramRun> run =
        runProgram(QStringLiteral(VELMORA_PROGRAM), arguments, 120'000);
    QVERIFY2(run.has_value(), "the program did not start, or kept running");
    QCOMPARE(run->exitCode, exitStatus);
    if (output.isEmpty())
        QCOMPARE(run->output, QString());
    else
        QVERIFY2(run->output.contains(output), qPrintable(run->output));
    if (!errorOutput.isEmpty())
        QVERIFY2(run->errorOutput.contains(errorOutput), qPrintable(run->errorOutput));
}

void CommandLineTest::fileNamedLikeAnOptionIsOpenedAfterDoubleDash() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("--help")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(ivanovasGames) == qint64(sizeof ivanovasGames - 1));
    file.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    TForm1 form;
    form.show();
    form.openGamesFileNamedIn(
        velmora::CommandLine({program, QStringLiteral("--"), QStringLiteral("--help")}));
    const auto field = [&form](const char* name) {
        return form.findChild<QLineEdit*>(name)->text();
    };
    QTRY_COMPARE(field("edtGames"), QStringLiteral("2"));
    QCOMPARE(field("edtWon"), QStringLiteral("1"));
    QCOMPARE(field("edtDraw"), QStringLiteral("1"));
    QCOMPARE(field("edtOpponent"), QStringLiteral("1800"));
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
