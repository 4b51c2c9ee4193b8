#include "startup_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace startup_guard {

namespace {

constexpr const char* program = "colour-bands";

QtMessageHandler previous_handler = nullptr;
QString first_warning;

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void on_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        // Held back: when start-up fails the first warning usually names the cause.
        if (first_warning.isEmpty()) {
            first_warning = message;
        }
        return;
    }
    const QString cause = first_warning.isEmpty() ? message.section('\n', 0, 0) : first_warning;
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open a window (DISPLAY=%s): %s\n", program,
                 display ? display : "", cause.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

bool display_configured() {
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        return true;
    }
    std::fprintf(stderr,
                 "%s: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start it from a "
                 "graphical session\n",
                 program);
    return false;
}

void begin() {
    first_warning.clear();
    previous_handler = qInstallMessageHandler(on_message);
}

void end() {
    qInstallMessageHandler(previous_handler);
}

} // namespace startup_guard
