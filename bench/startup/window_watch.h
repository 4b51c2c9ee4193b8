// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Watches an X server for the top-level window of one process: when it is mapped, and when
// its first full frame has been drawn into it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <string>
#include <sys/types.h>

struct Window_Times {
    std::chrono::steady_clock::time_point mapped;
    std::chrono::steady_clock::time_point first_frame;
};

class Window_Watch {
public:
    // Opens DISPLAY; ends the benchmark with a message when it cannot, or when the server
    // has no DAMAGE extension.
    Window_Watch();
    ~Window_Watch();
    Window_Watch(const Window_Watch&) = delete;
    Window_Watch& operator=(const Window_Watch&) = delete;

    // Forgets every event so far; call before starting the next program.
    void reset();

    // Waits until the top-level window carrying pid's _NET_WM_PID is mapped and every pixel of
    // it has been drawn at least once. Ends the benchmark when the process ends first or the
    // timeout passes.
    Window_Times wait(pid_t pid, const std::string& program, std::chrono::seconds timeout);

private:
    void handle(const XEvent& event, pid_t pid);
    bool is_window_of(Window window, pid_t pid);

    Display* display_ = nullptr;
    Atom net_wm_pid_ = None;
    int damage_event_ = 0;
    unsigned long damage_ = 0;

    // The program's window, once mapped, and the part of it drawn since.
    Window window_ = None;
    XRectangle bounds_{};
    Region drawn_ = nullptr;
    Window_Times times_{};
    bool mapped_ = false;
    bool framed_ = false;
};

// Ends the benchmark with a message on stderr.
[[noreturn]] void fail(const std::string& why);
