// Start-up time and memory of two window programs, side by side on one X server.
//
// Each run spawns a program and waits on the root window for the X MapNotify of a top-level
// window that carries the program's process id: that is the moment its window appears, and
// this program only shows its window after every output is filled. Half a second later the
// resident set size is read from /proc, and the program is ended. The two programs run
// alternately (A B, then B A) so that drift on the machine falls on both alike.
//
// Usage: startup_bench [--runs N] [--settle-ms M] [--verbose] PROGRAM BASELINE
// Prints tab-separated lines: metric, median of PROGRAM, median of BASELINE, runs each.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto map_timeout = std::chrono::seconds(20);

struct Sample {
    double map_ms;
    long rss_kib;
};

struct Options {
    int runs = 20;
    int settle_ms = 500;
    bool verbose = false;
    std::string program;
    std::string baseline;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    std::exit(1);
}

std::optional<long> window_pid(Display* display, Window window, Atom net_wm_pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL,
                                          &type, &format, &count, &after, &data);
    std::optional<long> pid;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count == 1) {
        // Format-32 properties come back as an array of long.
        pid = *reinterpret_cast<long*>(data);
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    fail("no VmRSS for process " + std::to_string(pid));
}

void drain(Display* display) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

class Runner {
public:
    explicit Runner(int settle_ms) : settle_(settle_ms) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            fail("cannot open the X display (DISPLAY is not set or the server is not up)");
        }
        net_wm_pid_ = XInternAtom(display_, "_NET_WM_PID", False);
        // Without a window manager a top-level window is a child of the root, so mapping
        // it is reported to whoever watches the root's substructure.
        XSelectInput(display_, XDefaultRootWindow(display_), SubstructureNotifyMask);
        drain(display_);
    }
    ~Runner() { XCloseDisplay(display_); }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Sample run(const std::string& program) {
        drain(display_);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        // The programs' own warnings would only clutter the table.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const Clock::time_point start = Clock::now();
        const int err = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (err) {
            fail("cannot start " + program + ": " + std::strerror(err));
        }
        const Clock::time_point mapped = wait_for_map(pid, program, start);
        std::this_thread::sleep_for(settle_);
        const long rss = resident_kib(pid);
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        drain(display_);
        return {std::chrono::duration<double, std::milli>(mapped - start).count(), rss};
    }

private:
    Clock::time_point wait_for_map(pid_t pid, const std::string& program, Clock::time_point start) {
        const int fd = XConnectionNumber(display_);
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != MapNotify || event.xmap.override_redirect) {
                    continue;
                }
                const Clock::time_point now = Clock::now();
                if (window_pid(display_, event.xmap.window, net_wm_pid_) == pid) {
                    return now;
                }
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                fail(program + " ended before its window was mapped");
            }
            if (Clock::now() - start > map_timeout) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                fail(program + " mapped no window within 20 s");
            }
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 50);
        }
    }

    Display* display_ = nullptr;
    Atom net_wm_pid_ = None;
    std::chrono::milliseconds settle_;
};

template <typename T> double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

Options parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            options.settle_ms = std::atoi(argv[++i]);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.size() != 2 || options.runs < 1 || options.settle_ms < 0) {
        fail("usage: startup_bench [--runs N] [--settle-ms M] [--verbose] PROGRAM BASELINE");
    }
    options.program = programs[0];
    options.baseline = programs[1];
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    Runner runner(options.settle_ms);

    // One unrecorded run each, so that neither pays alone for a cold page cache.
    runner.run(options.program);
    runner.run(options.baseline);

    std::vector<Sample> program;
    std::vector<Sample> baseline;
    for (int i = 0; i < options.runs; ++i) {
        const bool program_first = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_program = (turn == 0) == program_first;
            const Sample s = runner.run(is_program ? options.program : options.baseline);
            (is_program ? program : baseline).push_back(s);
            if (options.verbose) {
                std::fprintf(stderr, "%-8s %2d  %7.2f ms  %7ld KiB\n",
                             is_program ? "program" : "baseline", i, s.map_ms, s.rss_kib);
            }
        }
    }

    const auto column = [](const std::vector<Sample>& samples, auto field) {
        std::vector<double> values;
        for (const Sample& s : samples) {
            values.push_back(double(s.*field));
        }
        return median(values);
    };
    std::printf("startup_ms\t%.3f\t%.3f\t%d\n", column(program, &Sample::map_ms),
                column(baseline, &Sample::map_ms), options.runs);
    std::printf("rss_kib\t%.0f\t%.0f\t%d\n", column(program, &Sample::rss_kib),
                column(baseline, &Sample::rss_kib), options.runs);
    return 0;
}
