#include "wayland_exit.h"

#include <QGuiApplication>
#include <cstdio>
#include <unistd.h>

#if __has_include(<QDBusConnection>)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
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
