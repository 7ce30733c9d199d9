#include "archive/archive_problem.h"

namespace velmora::archive {

ArchiveError::ArchiveError(ArchiveProblem problem)
    : std::runtime_error(problem == ArchiveProblem::Damaged ? "damaged archive"
                                                            : "archive without PGN"),
      problem_(problem) {}

GamesProblem problemOf(ArchiveProblem problem) {
    return problem == ArchiveProblem::NoPgn ? GamesProblem::ArchiveWithoutPgn
                                            : GamesProblem::DamagedArchive;
}

} // namespace velmora::archive
