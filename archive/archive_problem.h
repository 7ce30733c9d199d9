#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::archive {

// Why a compressed file or an archive gives no games to read.
enum class ArchiveProblem {
    Damaged, // cut short, corrupt, or in a form that cannot be decompressed
    NoPgn,   // a zip archive without a file named *.pgn
};

class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(ArchiveProblem problem);
    ArchiveProblem problem() const { return problem_; }

private:
    ArchiveProblem problem_;
};

// The message for a compressed file or an archive that gives no games.
std::string problemMessage(ArchiveProblem problem, std::string_view fileName);

} // namespace velmora::archive
