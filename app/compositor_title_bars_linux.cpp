#include "compositor_title_bars.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <wayland-client.h>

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
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !compositor_draws_title_bars();
}
