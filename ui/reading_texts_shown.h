#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "archive/archive_problem.h"
#include "pgn/collection.h"

namespace velmora {

// What the window says about a file of games, in its own language. The games
// reader's core writes the same texts in English from the standard library
// alone (pgn/collection.h); the window makes its own from the tally's numbers,
// with each language's plural forms, and in English they are the core's, byte
// for byte. Names and file names are isolated for the bidirectional algorithm
// in a translation (translations.h).
class ReadingTexts {
    Q_DECLARE_TR_FUNCTIONS(velmora::ReadingTexts)

public:
    // The one or two lines that say what was read (pgn::readingSummary).
    static QStringList summary(const pgn::PlayerTally& player, const QString& fileName);
    // The message for a file that gives nothing to count (pgn::problemMessage,
    // pgn::unreadableMessage, archive::problemMessage).
    static QString problem(pgn::ReadProblem problem, const QString& fileName);
    static QString unreadable(const QString& fileName);
    static QString archiveProblem(archive::ArchiveProblem problem, const QString& fileName);

private:
    static QString counted(const char* source, std::uint64_t count);
};

} // namespace velmora
