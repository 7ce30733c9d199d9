#include "archive/libarchive_functions.h"

#include "archive/file_input.h"

#ifdef VELMORA_LOAD_LIBARCHIVE_WHEN_USED
#include <dlfcn.h>
#endif

namespace velmora::archive {

namespace {

#ifdef VELMORA_LOAD_LIBARCHIVE_WHEN_USED

// The library's soname, as the Debian package that the program depends on
// installs it.
constexpr const char* libraryName = "libarchive.so.13";

// Every function found in the library, or none.
LibArchiveFunctions load() {
    void* const library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return {};
    LibArchiveFunctions functions;
    bool complete = true;
#define VELMORA_LIBARCHIVE_LOOK_UP(name)                                                           \
    functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name));                 \
    complete = complete && functions.name != nullptr;
    VELMORA_LIBARCHIVE_FUNCTIONS(VELMORA_LIBARCHIVE_LOOK_UP)
#undef VELMORA_LIBARCHIVE_LOOK_UP
    if (!complete) {
        ::dlclose(library);
        return {};
    }
    // The library stays loaded for the program's life.
    return functions;
}

#else

LibArchiveFunctions load() {
    LibArchiveFunctions functions;
#define VELMORA_LIBARCHIVE_LINKED(name) functions.name = &::name;
    VELMORA_LIBARCHIVE_FUNCTIONS(VELMORA_LIBARCHIVE_LINKED)
#undef VELMORA_LIBARCHIVE_LINKED
    return functions;
}

#endif

} // namespace

const LibArchiveFunctions& libArchive() {
    // Loaded once, by whichever reading thread comes first.
    static const LibArchiveFunctions functions = load();
    if (functions.archive_read_new == nullptr)
        throw UnreadableFile();
    return functions;
}

} // namespace velmora::archive
