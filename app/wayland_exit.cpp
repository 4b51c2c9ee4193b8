#include "wayland_exit.h"

#include <QGuiApplication>
#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void end_at_once_on_wayland(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
#if defined(__SANITIZE_ADDRESS__)
    // The leak check a sanitizer build makes at exit, which _exit skips: everything still
    // in use is reachable now, so what it finds is leaked.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    _exit(status);
}
