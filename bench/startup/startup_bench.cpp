// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Start-up time, memory and instructions of window programs, side by side on one X server.
//
// Each run spawns a program and watches the root window: the X MapNotify of a top-level
// window carrying the program's process id is the moment its window appears, and the first
// moment every pixel of that window has been drawn (X DAMAGE) is its first full frame. Half a
// second later the resident set size is read from /proc, and the program is ended. All
// programs run by turns, each round in an order shifted by one (A B C, B C A, C A B, ...), so
// that drift on the machine falls on all of them alike.
//
// With --callgrind, each program instead runs under valgrind's callgrind (--runs times) and
// is ended at its first full frame: the instructions it executed from exec to that frame.
//
// Usage: startup_bench [--runs N] [--settle-ms M] [--verbose] [--callgrind DIR]
//                      PROGRAM BASELINE...
// Prints tab-separated lines: metric, then the median of each program in the order given,
// then the number of runs each.

#include "window_watch.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double map_ms;
    double frame_ms;
    long rss_kib;
};

struct Options {
    int runs = 30;
    int settle_ms = 500;
    bool verbose = false;
    std::string callgrind_dir; // empty: time the programs
    std::vector<std::string> programs;
};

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

// Starts argv[0] with its warnings sent to /dev/null: they would only clutter the table.
pid_t spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (err) {
        fail("cannot start " + args[0] + ": " + std::strerror(err));
    }
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Sample timed_run(Window_Watch& watch, const std::string& program, int settle_ms) {
    watch.reset();
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn({program});
    const Window_Times times = watch.wait(pid, program, std::chrono::seconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
    const long rss = resident_kib(pid);
    end(pid);
    return {ms_between(start, times.mapped), ms_between(start, times.first_frame), rss};
}

// Total instructions in a callgrind profile: its "summary:" line.
long long instructions_in(const std::string& profile) {
    std::ifstream in(profile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("summary:", 0) == 0) {
            return std::atoll(line.c_str() + 8);
        }
    }
    fail("no summary in the callgrind profile " + profile);
}

long long counted_run(Window_Watch& watch, const std::string& program, const std::string& dir,
                      std::size_t index) {
    const std::string profile = dir + "/callgrind." + std::to_string(index) + ".out";
    watch.reset();
    const pid_t pid =
        spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, program});
    watch.wait(pid, program, std::chrono::seconds(300));
    // Callgrind writes its profile when the process ends, also by a signal.
    end(pid);
    return instructions_in(profile);
}

template <typename T> double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            options.settle_ms = std::atoi(argv[++i]);
        } else if (arg == "--callgrind" && i + 1 < argc) {
            options.callgrind_dir = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            options.programs.push_back(arg);
        }
    }
    if (options.programs.size() < 2 || options.runs < 1 || options.settle_ms < 0) {
        fail("usage: startup_bench [--runs N] [--settle-ms M] [--verbose] [--callgrind DIR] "
             "PROGRAM BASELINE...");
    }
    return options;
}

void print_row(const char* metric, const std::vector<double>& values, int runs) {
    std::printf("%s", metric);
    for (const double value : values) {
        std::printf("\t%.3f", value);
    }
    std::printf("\t%d\n", runs);
}

void count_instructions(Window_Watch& watch, const Options& options) {
    const std::size_t count = options.programs.size();
    std::vector<std::vector<long long>> counts(count);
    for (int round = 0; round < options.runs; ++round) {
        for (std::size_t p = 0; p < count; ++p) {
            counts[p].push_back(counted_run(watch, options.programs[p], options.callgrind_dir, p));
            if (options.verbose) {
                std::fprintf(stderr, "%-40s %2d  %lld instructions\n", options.programs[p].c_str(),
                             round, counts[p].back());
            }
        }
    }
    std::vector<double> medians;
    for (const auto& runs : counts) {
        medians.push_back(median(runs));
    }
    print_row("instructions", medians, options.runs);
}

void time_runs(Window_Watch& watch, const Options& options) {
    const std::size_t count = options.programs.size();
    // One unrecorded run each, so that none pays alone for a cold page cache.
    for (const std::string& program : options.programs) {
        timed_run(watch, program, options.settle_ms);
    }
    std::vector<std::vector<Sample>> samples(count);
    for (int round = 0; round < options.runs; ++round) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t p = (static_cast<std::size_t>(round) + turn) % count;
            const Sample s = timed_run(watch, options.programs[p], options.settle_ms);
            samples[p].push_back(s);
            if (options.verbose) {
                std::fprintf(stderr, "%-40s %2d  map %7.2f ms  frame %7.2f ms  %7ld KiB\n",
                             options.programs[p].c_str(), round, s.map_ms, s.frame_ms, s.rss_kib);
            }
        }
    }
    const auto column = [&](auto field) {
        std::vector<double> medians;
        for (const std::vector<Sample>& runs : samples) {
            std::vector<double> values;
            for (const Sample& s : runs) {
                values.push_back(double(s.*field));
            }
            medians.push_back(median(values));
        }
        return medians;
    };
    print_row("map_ms", column(&Sample::map_ms), options.runs);
    print_row("frame_ms", column(&Sample::frame_ms), options.runs);
    print_row("rss_kib", column(&Sample::rss_kib), options.runs);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    Window_Watch watch;
    if (options.callgrind_dir.empty()) {
        time_runs(watch, options);
    } else {
        count_instructions(watch, options);
    }
    return 0;
}
