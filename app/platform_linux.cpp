// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QBackingStore>
#include <QByteArray>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#if __has_include(<QDBusConnection>)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// ---- Who draws the title bars -----------------------------------------------------------

namespace {

// libwayland-client is opened when it is needed, not linked: on X the program would load
// it for nothing, and every symbol the dynamic linker binds at start-up would be looked up
// in it too (about 1 % of the instructions to the first frame). On Wayland Qt's plugin has
// loaded it already, so opening it costs next to nothing. Only the calls below are used;
// the protocol's inline helpers would bind to the library at link time.
class Wayland_Client {
public:
    Wayland_Client() : library_(dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL)) {
        if (!library_) {
            return;
        }
        connect = symbol<decltype(connect)>("wl_display_connect");
        disconnect = symbol<decltype(disconnect)>("wl_display_disconnect");
        roundtrip = symbol<decltype(roundtrip)>("wl_display_roundtrip");
        marshal_flags = symbol<decltype(marshal_flags)>("wl_proxy_marshal_flags");
        add_listener = symbol<decltype(add_listener)>("wl_proxy_add_listener");
        destroy = symbol<decltype(destroy)>("wl_proxy_destroy");
        get_version = symbol<decltype(get_version)>("wl_proxy_get_version");
        registry_interface = symbol<const wl_interface*>("wl_registry_interface");
    }
    ~Wayland_Client() {
        if (library_) {
            dlclose(library_);
        }
    }
    Wayland_Client(const Wayland_Client&) = delete;
    Wayland_Client& operator=(const Wayland_Client&) = delete;

    bool usable() const {
        return connect && disconnect && roundtrip && marshal_flags && add_listener && destroy &&
               get_version && registry_interface;
    }

    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_proxy_marshal_flags) marshal_flags = nullptr;
    decltype(&wl_proxy_add_listener) add_listener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    decltype(&wl_proxy_get_version) get_version = nullptr;
    const wl_interface* registry_interface = nullptr;

private:
    template <typename T> T symbol(const char* name) const {
        return reinterpret_cast<T>(dlsym(library_, name));
    }

    void* library_;
};

void on_global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void on_global_remove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener listener{on_global, on_global_remove};

} // namespace

bool compositor_draws_title_bars() {
    const Wayland_Client client;
    if (!client.usable()) {
        return false;
    }
    // A connection of its own, found the way Qt finds the compositor (WAYLAND_DISPLAY): one
    // round trip lists the globals, and the connection is closed again.
    wl_display* display = client.connect(nullptr);
    if (!display) {
        return false;
    }
    auto* display_proxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry =
        client.marshal_flags(display_proxy, WL_DISPLAY_GET_REGISTRY, client.registry_interface,
                             client.get_version(display_proxy), 0, nullptr);
    bool offered = false;
    if (registry) {
        // A listener is a table of functions, as the protocol's own helper passes it.
        client.add_listener(
            registry,
            reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
            &offered);
        if (client.roundtrip(display) < 0) {
            offered = false;
        }
        client.destroy(registry);
    }
    client.disconnect(display);
    return offered;
}

bool title_bar_is_ours() {
    return on_wayland() && !compositor_draws_title_bars();
}

// ---- The desktop ------------------------------------------------------------------------

bool desktop_always_present() {
    return false;
}

// ---- Complaints written to stderr -------------------------------------------------------

namespace held_stderr {

namespace {
// A memory file stands in for stderr while it is held.
int held = -1;
int saved = -1;
} // namespace

void hold() {
    std::fflush(stderr);
    held = memfd_create("colour-bands-stderr", MFD_CLOEXEC);
    saved = held >= 0 ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (held >= 0) {
            close(held);
        }
        if (saved >= 0) {
            close(saved);
        }
        held = saved = -1;
    }
}

QByteArray release() {
    QByteArray written;
    if (held < 0) {
        return written;
    }
    std::fflush(stderr);
    const off_t size = lseek(held, 0, SEEK_END);
    if (size > 0 && lseek(held, 0, SEEK_SET) == 0) {
        written.resize(static_cast<qsizetype>(size));
        const ssize_t got = read(held, written.data(), static_cast<std::size_t>(size));
        written.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    }
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(held);
    held = saved = -1;
    return written;
}

} // namespace held_stderr

// ---- Whether the display can be painted on ----------------------------------------------

QString paint_problem() {
    // A window that is created but never shown, painted through the same kind of backing
    // store as the real window: if this one pixel cannot be painted, nothing can.
    QWindow probe;
    probe.setSurfaceType(QSurface::RasterSurface);
    probe.resize(1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize(QSize(1, 1));
    store.beginPaint(QRegion(0, 0, 1, 1));
    const QPaintDevice* device = store.paintDevice();
    const bool paintable = device && device->paintEngine();
    store.endPaint();
    if (paintable) {
        return {};
    }
    const QScreen* screen = probe.screen();
    const int depth = screen ? screen->depth() : 0;
    return QStringLiteral("Qt cannot paint on this display's %1-bit screen (it needs a "
                          "true-colour screen of 15 bits or more)")
        .arg(depth);
}

// ---- The end ----------------------------------------------------------------------------

namespace {

// A screen reader's Press of Exit or Закрыть ends the event loop before Qt's D-Bus thread
// has sent the reply; the reader would hear of an error. One round trip on the same
// connection, queued after that reply, returns once the reply has gone out. The
// connection is the one Qt's accessibility bridge opens, under the name "a11y"; there is
// none while no screen reader has asked for the window.
void send_the_last_accessibility_replies() {
#if __has_include(<QDBusConnection>)
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (bus.isConnected()) {
        constexpr int timeout_ms = 1000;
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                QStringLiteral("/org/freedesktop/DBus"),
                                                QStringLiteral("org.freedesktop.DBus.Peer"),
                                                QStringLiteral("Ping")),
                 QDBus::Block, timeout_ms);
    }
#endif
}

} // namespace

void end_at_once_on_wayland(int status) {
    if (!on_wayland()) {
        return;
    }
    send_the_last_accessibility_replies();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check a sanitizer build makes at exit, which _exit skips: everything still
    // in use is reachable now, so what it finds is leaked.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    _exit(status);
}

// ---- What the rest of the program is told -----------------------------------------------

bool on_wayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QMap<QString, QStringList> system_layout_faces() {
    return {};
}

// ---- Telling a user why the program could not start -------------------------------------

// The line on stderr is what a Linux user sees.

void show_start_failure(const char*, const QString&) {}

void catch_qt_failure_box(void (*)()) {}

void stop_catching_qt_failure_box() {}

// ---- The window's size ---------------------------------------------------------------

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Watches the window's _NET_WM_STATE and asks the window manager, as the EWMH has a client
// ask, to remove every state that resizes the window as soon as it shows there.
class Resizing_State_Refuser : public QAbstractNativeEventFilter {
public:
    Resizing_State_Refuser(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
        : connection_(connection), root_(root), window_(window),
          net_wm_state_(atom(connection, "_NET_WM_STATE")),
          resizing_{atom(connection, "_NET_WM_STATE_FULLSCREEN"),
                    atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                    atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")} {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
            if (notify->window == window_ && notify->atom == net_wm_state_) {
                refuse_resizing_states();
            }
        }
        return false; // Qt sees every event as before
    }

    void refuse_resizing_states() {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window_, net_wm_state_, XCB_ATOM_ATOM, 0, 64);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32) {
            return;
        }
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        bool sent = false;
        for (int i = 0; i < count; ++i) {
            for (const xcb_atom_t resizing : resizing_) {
                if (states[i] == resizing && resizing != XCB_ATOM_NONE) {
                    ask_to_remove(resizing);
                    sent = true;
                }
            }
        }
        if (sent) {
            xcb_flush(connection_);
        }
    }

private:
    void ask_to_remove(xcb_atom_t state) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window_;
        request.type = net_wm_state_;
        request.data.data32[0] = 0; // _NET_WM_STATE_REMOVE
        request.data.data32[1] = state;
        request.data.data32[3] = 1; // from a normal application
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_window_t window_;
    xcb_atom_t net_wm_state_;
    std::array<xcb_atom_t, 3> resizing_;
};

} // namespace

void keep_out_of_resizing_states_on_x(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The root of the window's own screen, to which the EWMH sends state requests.
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    if (!tree) {
        return;
    }
    const xcb_window_t root = tree->root;
    // Qt's own event mask on the window already holds XCB_EVENT_MASK_PROPERTY_CHANGE.
    auto* refuser = new Resizing_State_Refuser(connection, root, id);
    qGuiApp->installNativeEventFilter(refuser);
    QObject::connect(window, &QObject::destroyed, qGuiApp, [refuser] {
        qGuiApp->removeNativeEventFilter(refuser);
        delete refuser;
    });
    refuser->refuse_resizing_states();
}
