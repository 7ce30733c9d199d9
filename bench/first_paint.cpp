// Starts a program and reports how long it took from exec until its first
// window was mapped and the program had drawn into it, as seen by the X server.
// Then it closes that window the way a window manager's close button does and
// waits for the program to end, so that whatever measures the program's whole
// life (peak memory, say) sees a normal exit.
//
// Usage: first_paint PROGRAM [ARGUMENTS...]
// Prints the milliseconds on standard output; exits with the program's status,
// or with 3, printing nothing, when a window was already on the screen before
// the watch on it began, so that its first drawing may have gone unseen: then
// the start is to be measured again.
//
// "Drawn into" is the first DAMAGE report on one of the program's top-level
// windows after we started watching it: the server tells us when the contents
// of the window change, which only the program's own drawing does (no window
// manager or compositor runs here). Creating a damage object reports the whole
// window at once, so each is created and cleared while the server is grabbed,
// and only reports the server makes after that count.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto giveUpAfter = std::chrono::seconds(60);

// The program runs in a process group of its own, so that giving up on it ends
// it together with whatever it started (a wrapper such as /usr/bin/time starts
// the program measured).
pid_t start(char* argv[]) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// The next event, or false once the deadline has passed.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct Watch {
    // The serial from which the server's reports are about drawing and no
    // longer about the watch itself.
    unsigned long firstDrawingSerial;
    // The window was mapped already, and may have been drawn into unseen.
    bool late;
};

// Starts watching a window for drawing.
Watch watch(Display* display, Window window) {
    XGrabServer(display);
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XDamageSubtract(display, damage, None, None);
    const unsigned long firstDrawingSerial = NextRequest(display);
    XWindowAttributes attributes{};
    const bool late = XGetWindowAttributes(display, window, &attributes) != 0 &&
                      attributes.map_state != IsUnmapped;
    XUngrabServer(display);
    XFlush(display);
    return {firstDrawingSerial, late};
}

int exitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: needs an X display with the DAMAGE extension\n", argv[0]);
        return 2;
    }
    // Top-level windows are children of the root: their mapping is reported here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t pid = start(argv + 1);
    const auto deadline = started + giveUpAfter;

    // The program's top-level windows, each with the serial from which its
    // damage reports mean drawing. Watching starts when a window is created,
    // before the program can have been asked to draw into it.
    std::map<Window, unsigned long> watched;
    XEvent event;
    while (nextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const Watch watching = watch(display, event.xcreatewindow.window);
            if (watching.late) {
                // This machine kept us from looking in time; this start does not count.
                askToClose(display, event.xcreatewindow.window);
                exitStatus(pid);
                XCloseDisplay(display);
                return 3;
            }
            watched[event.xcreatewindow.window] = watching.firstDrawingSerial;
            continue;
        }
        if (event.type != damageEvent + XDamageNotify) {
            continue;
        }
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = watched.find(damage.drawable);
        if (found == watched.end() || damage.serial < found->second) {
            continue;
        }
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
        std::printf("%.1f\n", elapsed.count());
        std::fflush(stdout);
        askToClose(display, damage.drawable);
        const int status = exitStatus(pid);
        XCloseDisplay(display);
        return status;
    }
    std::fprintf(stderr, "%s: %s drew no window within %lld s\n", argv[0], argv[1],
                 static_cast<long long>(giveUpAfter.count()));
    kill(-pid, SIGKILL);
    exitStatus(pid);
    return 1;
}
