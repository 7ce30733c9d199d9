#include "archive/file_input.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#define close _close
#else
#include <unistd.h>
#endif

namespace velmora::archive {

// The path in the system's own form: UTF-16 on Windows, the name's bytes
// elsewhere, so that every name the system can hold opens.
FileInput::FileInput(const std::filesystem::path& path) {
#ifdef _WIN32
    descriptor_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    struct _stat64 status {};
    const bool known = descriptor_ >= 0 && ::_fstat64(descriptor_, &status) == 0;
#else
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const bool known = descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0;
#endif
    // Some systems open a folder for reading; it never gives games.
    if (!known || (status.st_mode & S_IFMT) == S_IFDIR) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        throw UnreadableFile();
    }
    if ((status.st_mode & S_IFMT) == S_IFREG)
        size_ = std::uint64_t(status.st_size);
}

FileInput::~FileInput() {
    ::close(descriptor_);
}

std::size_t FileInput::read(char* into, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        const int length =
            ::_read(descriptor_, into, unsigned(std::min<std::size_t>(size, 1u << 30)));
#else
        const ssize_t length = ::read(descriptor_, into, size);
#endif
        if (length >= 0)
            return std::size_t(length);
        if (errno != EINTR)
            throw UnreadableFile();
    }
}

} // namespace velmora::archive
