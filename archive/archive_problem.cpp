#include "archive/archive_problem.h"

namespace velmora::archive {

ArchiveError::ArchiveError(ArchiveProblem problem)
    : std::runtime_error(problem == ArchiveProblem::Damaged ? "damaged archive"
                                                            : "archive without PGN"),
      problem_(problem) {}

std::string problemMessage(ArchiveProblem problem, std::string_view fileName) {
    const std::string file(fileName);
    switch (problem) {
    case ArchiveProblem::Damaged:
        return file + " is a damaged archive.";
    case ArchiveProblem::NoPgn:
        return file + " holds no PGN file.";
    }
    return file + " is a damaged archive.";
}

} // namespace velmora::archive
