// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "window_watch.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sys/wait.h>

using Clock = std::chrono::steady_clock;

void fail(const std::string& why) {
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    std::exit(1);
}

namespace {

// Empty when the property is absent or has another shape: XGetWindowProperty still returns Success
// then, so type, format and count are checked too.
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

} // namespace

Window_Watch::Window_Watch() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        fail("cannot open the X display (DISPLAY is not set or the server is not up)");
    }
    int damage_error = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &damage_error)) {
        fail("the X server has no DAMAGE extension");
    }
    net_wm_pid_ = XInternAtom(display_, "_NET_WM_PID", False);
    const Window root = XDefaultRootWindow(display_);
    // Without a window manager a top-level window is a child of the root, so mapping it is
    // reported to whoever watches the root's substructure; drawing into it damages the root,
    // which is reported rectangle by rectangle as it happens.
    XSelectInput(display_, root, SubstructureNotifyMask);
    damage_ = XDamageCreate(display_, root, XDamageReportRawRectangles);
    // Must exist before reset(), which destroys the current region and creates a new one.
    drawn_ = XCreateRegion();
    reset();
}

Window_Watch::~Window_Watch() {
    XDestroyRegion(drawn_);
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

void Window_Watch::reset() {
    // The round trip brings in events the server has already generated, so the loop below can
    // discard them too.
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
    }
    window_ = None;
    mapped_ = false;
    framed_ = false;
    XDestroyRegion(drawn_);
    drawn_ = XCreateRegion();
}

bool Window_Watch::is_window_of(Window window, pid_t pid) {
    // An empty optional equals no pid, so a window without the property never matches.
    return window_pid(display_, window, net_wm_pid_) == pid;
}

void Window_Watch::handle(const XEvent& event, pid_t pid) {
    // Taken on entry, so the requests and region work below don't add to the measured time.
    const Clock::time_point now = Clock::now();
    if (event.type == MapNotify && !mapped_ && !event.xmap.override_redirect &&
        is_window_of(event.xmap.window, pid)) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, event.xmap.window, &attributes)) {
            fail("the mapped window went away");
        }
        window_ = event.xmap.window;
        // Root coordinates, like the damage rectangles. Recorded once, so a later move or resize
        // is not followed.
        bounds_ = {static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                   static_cast<unsigned short>(attributes.width),
                   static_cast<unsigned short>(attributes.height)};
        times_.mapped = now;
        mapped_ = true;
        return;
    }
    if (event.type != damage_event_ + XDamageNotify || !mapped_ || framed_) {
        return;
    }
    // Events come in the order the server made them, so every rectangle after the map
    // that falls on the window was drawn by the program (nothing else runs on the server).
    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
    XRectangle area = damage.area;
    Region piece = XCreateRegion();
    XUnionRectWithRegion(&area, piece, piece);
    Region window_area = XCreateRegion();
    XRectangle bounds = bounds_;
    XUnionRectWithRegion(&bounds, window_area, window_area);
    XIntersectRegion(piece, window_area, piece);
    // A union counts overlaps once: for a 200x100 window, rows 0-59 and then rows 50-99 at full
    // width complete the frame at the second rectangle.
    XUnionRegion(drawn_, piece, drawn_);
    XDestroyRegion(piece);
    XDestroyRegion(window_area);
    if (XRectInRegion(drawn_, bounds_.x, bounds_.y, bounds_.width, bounds_.height) == RectangleIn) {
        times_.first_frame = now;
        framed_ = true;
    }
}

Window_Times Window_Watch::wait(pid_t pid, const std::string& program,
                                std::chrono::seconds timeout) {
    const Clock::time_point start = Clock::now();
    const int fd = XConnectionNumber(display_);
    while (!framed_) {
        // Queued events go first, so a frame already reported counts even if the process has since
        // ended.
        while (!framed_ && XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event, pid);
        }
        if (framed_) {
            break;
        }
        int status = 0;
        // With WNOHANG this returns 0 while the process runs, so the loop goes on.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fail(program + (mapped_ ? " ended before its first frame was drawn"
                                    : " ended before its window was mapped"));
        }
        if (Clock::now() - start > timeout) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            fail(program + (mapped_ ? " drew no full frame" : " mapped no window") + " within " +
                 std::to_string(timeout.count()) + " s");
        }
        pollfd ready{fd, POLLIN, 0};
        // Sleeps until the server sends something, but at most 50 ms, so that an ended process or
        // the timeout is noticed without events.
        poll(&ready, 1, 50);
    }
    return times_;
}
