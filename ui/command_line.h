#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace velmora {

// The program's command line, read as the platform's programs read theirs:
//   velmora [-h | --help] [-v | --version] [[--] FILE]
// FILE is a games file to read once the window is shown; after "--" every
// argument is a file, so a file named like an option can be opened too. Qt's
// own options (-platform, -style) are taken out by the application object
// before the program sees its arguments.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // What the command line asks for.
    enum class Request {
        // The window, and the games file if one is named.
        Window,
        // The help on the command line; the program then ends, successfully.
        Help,
        // The program's name and version; it then ends, successfully.
        Version,
        // What is wrong with the command line, and where to find help; the
        // program then ends with the status of bad usage.
        BadUsage,
    };

    // The arguments as QCoreApplication::arguments() gives them: the program
    // first.
    explicit CommandLine(const QStringList& arguments);

    Request request() const { return request_; }
    // The games file the command line names; empty when it names none.
    const QString& gamesFile() const { return gamesFile_; }
    // What the program says instead of showing its window: the help, the
    // version, or the message on bad usage; empty for the window.
    const QString& answer() const { return answer_; }
    // The status the program ends with after the answer: 0, or 2 for bad
    // usage, as command-line programs end on Linux and on Windows.
    int exitStatus() const { return request_ == Request::BadUsage ? 2 : 0; }

private:
    Request request_ = Request::Window;
    QString gamesFile_;
    QString answer_;
};

} // namespace velmora
