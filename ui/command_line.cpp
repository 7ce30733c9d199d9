#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "velmora_version.h"

namespace velmora {

CommandLine::CommandLine(const QStringList& arguments) {
    // The usual start, from a menu, names nothing: the window comes without
    // the parser's first use (a tenth of a millisecond) before it.
    if (arguments.size() <= 1)
        return;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Estimates your chess rating from your games, typed in or read from a PGN file."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        tr("FILE"),
        tr("A file of games (PGN) to read. Put -- before a file whose name starts with a "
           "dash."),
        tr("[[--] FILE]"));

    // The program's name as it was started, as the help's first line shows it.
    const QString program = arguments.value(0);
    const QString tryHelp = tr("Try '%1 --help' for more information.").arg(program);
    if (!parser.parse(arguments)) {
        request_ = Request::BadUsage;
        answer_ = tr("%1: %2").arg(program, parser.errorText()) + u'\n' + tryHelp + u'\n';
        return;
    }
    if (parser.isSet(help)) {
        request_ = Request::Help;
        answer_ = parser.helpText();
        return;
    }
    if (parser.isSet(version)) {
        request_ = Request::Version;
        answer_ = tr("Velmora %1").arg(QStringLiteral(VELMORA_VERSION)) + u'\n';
        return;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        request_ = Request::BadUsage;
        answer_ = tr("%1: Only one games file can be opened at a time.").arg(program) + u'\n' +
                  tryHelp + u'\n';
        return;
    }
    gamesFile_ = files.value(0);
}

} // namespace velmora
