#include "compositor_title_bars.h"

#include <QGuiApplication>
#include <cstring>
#include <wayland-client.h>

namespace {

void on_global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void on_global_remove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener listener{on_global, on_global_remove};

} // namespace

bool compositor_draws_title_bars() {
    // A connection of its own, the same way Qt finds the compositor (WAYLAND_DISPLAY): one
    // round trip lists the globals, and the connection is closed before Qt opens its own
    // window on it.
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return false;
    }
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    if (wl_display_roundtrip(display) < 0) {
        offered = false;
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

bool title_bar_is_ours() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !compositor_draws_title_bars();
}
