#include "reading_texts_shown.h"

#include "translations.h"

namespace velmora {

QString ReadingTexts::counted(const char* source, std::uint64_t count) {
    return translatedCount("velmora::ReadingTexts", source, count);
}

QStringList ReadingTexts::summary(const pgn::PlayerTally& player, const QString& fileName) {
    QStringList lines;
    lines << counted(QT_TR_N_NOOP("%n games of %1 read from %2."), player.played)
                 .arg(isolated(QString::fromStdString(player.name)), isolated(fileName));
    if (player.leftOut() == 0)
        return lines;
    QStringList why;
    if (player.unfinished != 0)
        why << counted(QT_TR_N_NOOP("%n unfinished"), player.unfinished);
    if (player.notPlayedOut != 0)
        why << counted(QT_TR_N_NOOP("%n not played out"), player.notPlayedOut);
    if (player.otherVariant != 0)
        why << counted(QT_TR_N_NOOP("%n of other variants"), player.otherVariant);
    lines << counted(QT_TR_N_NOOP("%n left out: %1."), player.leftOut())
                 .arg(why.join(tr(", ", "between the reasons games were left out")));
    return lines;
}

QString ReadingTexts::problem(pgn::ReadProblem problem, const QString& fileName) {
    const QString file = isolated(fileName);
    switch (problem) {
    case pgn::ReadProblem::Empty:
        return tr("%1 is empty.").arg(file);
    case pgn::ReadProblem::NotPgn:
        return tr("%1 holds no chess games in PGN.").arg(file);
    case pgn::ReadProblem::NoFinishedGame:
        return tr("%1 holds no finished game.").arg(file);
    case pgn::ReadProblem::TooLarge:
        return tr("%1 holds more games than can be counted.").arg(file);
    }
    return unreadable(fileName);
}

QString ReadingTexts::unreadable(const QString& fileName) {
    return tr("%1 cannot be read.").arg(isolated(fileName));
}

QString ReadingTexts::archiveProblem(archive::ArchiveProblem problem, const QString& fileName) {
    const QString file = isolated(fileName);
    if (problem == archive::ArchiveProblem::NoPgn)
        return tr("%1 holds no PGN file.").arg(file);
    return tr("%1 is a damaged archive.").arg(file);
}

} // namespace velmora
