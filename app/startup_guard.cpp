// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "startup_guard.h"

#include "platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace startup_guard {

namespace {

constexpr const char* program = "colour-bands";

QtMessageHandler previous_handler = nullptr;
QList<std::pair<QtMsgType, QString>> held_messages;

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The platform plugins Qt named while it tried to start, as in
// Could not load the Qt platform plugin "wayland" in "" even though it was found.
QStringList platforms_tried() {
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    QStringList found;
    for (const auto& [type, message] : held_messages) {
        for (const QRegularExpressionMatch& match : named.globalMatch(message)) {
            found << match.captured(1);
        }
    }
    if (found.isEmpty() && qGuiApp) {
        found << QGuiApplication::platformName();
    }
    return found;
}

// The display Qt failed to reach, as the variables that name it: WAYLAND_DISPLAY for its
// Wayland plugin, DISPLAY for X, both when it tried both. Only those that are set are
// given with their values ("DISPLAY=" would read as a display named by nothing); when none
// is, the line says so, and a platform that is neither names QT_QPA_PLATFORM.
QString display_named(const QStringList& platforms) {
    QStringList tried;
    if (!platforms.filter(QStringLiteral("wayland")).isEmpty()) {
        tried << QStringLiteral("WAYLAND_DISPLAY");
    }
    if (!platforms.filter(QStringLiteral("xcb")).isEmpty()) {
        tried << QStringLiteral("DISPLAY");
    }
    if (tried.isEmpty()) {
        tried << QStringLiteral("QT_QPA_PLATFORM");
    }
    QStringList named;
    for (const QString& name : tried) {
        const QByteArray value = qgetenv(name.toLatin1().constData());
        if (!value.isEmpty()) {
            named << name + u'=' + QString::fromLocal8Bit(value);
        }
    }
    return named.isEmpty() ? tried.join(QStringLiteral(" and ")) + QStringLiteral(" not set")
                           : named.join(QStringLiteral(", "));
}

// The first complaint usually names the cause; Qt's fatal message only says that no
// platform plugin could start, and stands in when nothing else was said.
QString first_cause(const QString& fatal_message) {
    QStringList causes;
    for (const QByteArray& line : held_stderr::release().split('\n')) {
        if (!line.trimmed().isEmpty()) {
            causes << QString::fromLocal8Bit(line.trimmed());
            break;
        }
    }
    if (!held_messages.isEmpty()) {
        causes << held_messages.front().second;
    }
    if (causes.isEmpty()) {
        causes << fatal_message.section(u'\n', 0, 0);
    }
    return causes.join(QStringLiteral("; "));
}

void on_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages.append({type, message});
        return;
    }
    fail(first_cause(message));
}

// Qt's box on Windows comes just before its fatal message, with that message's text.
void on_qt_failure_box() {
    fail(first_cause(QStringLiteral("no Qt platform plugin could be initialized")));
}

} // namespace

bool display_configured() {
    if (desktop_always_present()) {
        return true;
    }
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        return true;
    }
    std::fprintf(stderr,
                 "%s: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start it from a "
                 "graphical session\n",
                 program);
    return false;
}

bool scale_factor_usable() {
    const char* name = "QT_SCALE_FACTOR";
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) {
        return true; // unset or empty: Qt scales by 1
    }
    // Read as Qt reads it: a C-locale number, blanks round it allowed.
    bool is_number = false;
    const double factor = value.toDouble(&is_number);
    if (is_number && std::isfinite(factor) && factor > 0) {
        return true;
    }
    std::fprintf(stderr,
                 "%s: cannot open a window: %s=%s is not a scale factor; give a positive "
                 "number such as 1.5, or unset it\n",
                 program, name, value.constData());
    return false;
}

void begin() {
    held_messages.clear();
    previous_handler = qInstallMessageHandler(on_message);
    held_stderr::hold();
    catch_qt_failure_box(on_qt_failure_box);
}

void fail(const QString& problem) {
    held_stderr::release();
    // Where a desktop is always there, no variable names the display.
    const QString line = desktop_always_present()
                             ? QStringLiteral("cannot open a window: %1").arg(problem)
                             : QStringLiteral("cannot open a window (%1): %2")
                                   .arg(display_named(platforms_tried()), problem);
    std::fprintf(stderr, "%s: %s\n", program, line.toLocal8Bit().constData());
    std::fflush(stderr);
    show_start_failure(program, line);
    std::_Exit(1);
}

void end() {
    stop_catching_qt_failure_box();
    // Start-up went well: pass on what was held back, in order.
    const QByteArray written = held_stderr::release();
    if (!written.isEmpty()) {
        std::fwrite(written.constData(), 1, static_cast<std::size_t>(written.size()), stderr);
    }
    qInstallMessageHandler(previous_handler);
    for (const auto& [type, message] : held_messages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    held_messages.clear();
}

} // namespace startup_guard
