#include "command_line_answer.h"

#include <QCoreApplication>

#include "translations.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

#include "application_title.h"
#endif

namespace velmora {

namespace {

#ifdef Q_OS_WIN
// Whether what the program writes would reach no one: a Windows program with a
// window is not attached to the console it is started from, and has standard
// handles only when whoever starts it hands it some (a pipe, a file).
bool outputReachesNoOne() {
    if (GetConsoleWindow() != nullptr)
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESTDHANDLES) == 0;
}

// The system's own box, which needs no application object with a window.
void showInMessageBox(const QString& text, bool badUsage) {
    const QString title = applicationTitle();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_SETFOREGROUND | (badUsage ? MB_ICONERROR : MB_ICONINFORMATION));
}
#endif

// Whether an argument may be one of the options that Qt's application
// objects take out of the command line: all of them are words after one dash
// (-platform, -style, -display), which Qt also takes after two. The program's
// own short options are single letters, and its long ones are none of these.
bool mayBeQtsOption(const QString& argument) {
    static const QStringList qtsWords = {
        // The application objects' own.
        QStringLiteral("platformpluginpath"), QStringLiteral("platform"),
        QStringLiteral("platformtheme"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"), QStringLiteral("qwindowtitle"), QStringLiteral("title"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("plugin"),
        QStringLiteral("reverse"), QStringLiteral("session"), QStringLiteral("testability"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("widgetcount"),
        QStringLiteral("qdevel"), QStringLiteral("qdebug"), QStringLiteral("qmljsdebugger"),
        // The X11 platform's.
        QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("visual")};
    if (argument.startsWith(QLatin1String("--"))) {
        const QString word = argument.mid(2);
        return qtsWords.contains(word) || word.startsWith(QLatin1String("qmljsdebugger="));
    }
    return argument.startsWith(u'-') && argument.size() > 2;
}

// Whether the command line can be answered before the window's application
// object exists: the help and the version always; a bad one only where it
// gives nothing that application object might take out as Qt's, since what
// is bad is then known only after it has (and it needs a display to exist).
bool answeredWithoutDisplay(const CommandLine& commandLine, const QStringList& arguments) {
    switch (commandLine.request()) {
    case CommandLine::Request::Help:
    case CommandLine::Request::Version:
        return true;
    case CommandLine::Request::BadUsage:
        return std::none_of(arguments.begin() + 1, arguments.end(), mayBeQtsOption);
    case CommandLine::Request::Window:
        break;
    }
    return false;
}

} // namespace

int answerCommandLine(const CommandLine& commandLine) {
    const bool badUsage = commandLine.request() == CommandLine::Request::BadUsage;
#ifdef Q_OS_WIN
    if (outputReachesNoOne()) {
        showInMessageBox(commandLine.answer().trimmed(), badUsage);
        return commandLine.exitStatus();
    }
#endif
    std::FILE* const stream = badUsage ? stderr : stdout;
    std::fputs(commandLine.answer().toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return commandLine.exitStatus();
}

std::optional<int> answerWithoutDisplay(int& argc, char** argv) {
    // A first look, without an application object: a start with a file to
    // open loses no time to a second one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!answeredWithoutDisplay(CommandLine(arguments), arguments))
        return std::nullopt;
    // The answer names the program as QCoreApplication gives it.
    const QCoreApplication application(argc, argv);
    installTranslations();
    return answerCommandLine(CommandLine(QCoreApplication::arguments()));
}

} // namespace velmora
