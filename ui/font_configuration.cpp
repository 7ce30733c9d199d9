#include "font_configuration.h"

#include <system_error>
#include <thread>

#ifdef VELMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace velmora {

namespace {

// Joined at the latest when the program ends.
struct Reading {
    std::thread thread;
    ~Reading() { wait(); }
    void wait() {
        if (thread.joinable())
            thread.join();
    }
};

Reading& reading() {
    static Reading instance;
    return instance;
}

} // namespace

bool startReadingFontConfiguration() {
#ifdef VELMORA_HAVE_FONTCONFIG
    Reading& current = reading();
    if (current.thread.joinable())
        return true;
    try {
        // fontconfig reads its configuration once and keeps it for every later
        // caller, whichever thread; Qt's first font lookup then finds it read.
        current.thread = std::thread([] { FcInit(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
#else
    return false;
#endif
}

void waitForFontConfiguration() {
    reading().wait();
}

} // namespace velmora
