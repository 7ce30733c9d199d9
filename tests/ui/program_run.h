#pragma once

// Runs a program to its end as a script does, its output and error output
// taken into pipes, and gives back what it wrote, with lines ended by \n, and
// its exit code. Qt for
// Windows is built here without QProcess (the program starts none), so on
// Windows the system's own CreateProcess does it.

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <QProcess>
#endif

struct ProgramRun {
    int exitCode = -1;
    QString output;
    QString errorOutput;
};

namespace program_run_detail {

#ifdef Q_OS_WIN
inline QString quoted(const QString& argument) {
    // The arguments here hold no quotes nor backslashes before them.
    return argument.contains(u' ') || argument.isEmpty() ? u'"' + argument + u'"' : argument;
}

inline QString readAll(HANDLE pipe) {
    QByteArray bytes;
    char buffer[4096];
    DWORD length = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &length, nullptr) && length > 0)
        bytes.append(buffer, qsizetype(length));
    // Written as text: the C library ended each line with CR LF.
    return QString::fromLocal8Bit(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
#endif

} // namespace program_run_detail

// Nothing when the program could not be started, or did not end within
// `timeoutMilliseconds` (it is then killed): a guard against a hang only.
inline std::optional<ProgramRun> runProgram(const QString& program, const QStringList& arguments,
                                            int timeoutMilliseconds) {
#ifdef Q_OS_WIN
    using program_run_detail::quoted;
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof inherited;
    inherited.bInheritHandle = TRUE;
    HANDLE outputRead = nullptr, outputWrite = nullptr, errorRead = nullptr, errorWrite = nullptr;
    if (!CreatePipe(&outputRead, &outputWrite, &inherited, 1 << 16) ||
        !CreatePipe(&errorRead, &errorWrite, &inherited, 1 << 16))
        return std::nullopt;
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outputWrite;
    startup.hStdError = errorWrite;
    QString commandLine = quoted(QDir::toNativeSeparators(program));
    for (const QString& argument : arguments)
        commandLine += u' ' + quoted(argument);
    std::wstring writableCommandLine = commandLine.toStdWString();
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, writableCommandLine.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &process);
    CloseHandle(outputWrite);
    CloseHandle(errorWrite);
    std::optional<ProgramRun> run;
    if (started) {
        // What the programs here write fits in the pipes, so they end
        // without anyone reading meanwhile.
        if (WaitForSingleObject(process.hProcess, DWORD(timeoutMilliseconds)) == WAIT_OBJECT_0) {
            DWORD exitCode = 0;
            GetExitCodeProcess(process.hProcess, &exitCode);
            run = ProgramRun{int(exitCode), program_run_detail::readAll(outputRead),
                             program_run_detail::readAll(errorRead)};
        } else {
            TerminateProcess(process.hProcess, 1);
        }
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(outputRead);
    CloseHandle(errorRead);
    return run;
#else
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return ProgramRun{-1, {}, QString::fromLocal8Bit(process.readAllStandardError())};
    return ProgramRun{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                      QString::fromLocal8Bit(process.readAllStandardError())};
#endif
}
