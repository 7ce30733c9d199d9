#include "command_line_answer.h"

#include <QCoreApplication>

#include "translations.h"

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

bool asksForHelpOrVersion(const CommandLine& commandLine) {
    return commandLine.request() == CommandLine::Request::Help ||
           commandLine.request() == CommandLine::Request::Version;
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
    if (!asksForHelpOrVersion(CommandLine(arguments)))
        return std::nullopt;
    // The help names the program as QCoreApplication gives it.
    const QCoreApplication application(argc, argv);
    installTranslations();
    return answerCommandLine(CommandLine(QCoreApplication::arguments()));
}

} // namespace velmora
