// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// A Qt plugin for the exit tests, loaded into the built program by Qt itself
// (QT_QPA_GENERIC_PLUGINS=KEY with this folder's build on QT_PLUGIN_PATH).
//
// closeafterfirstframe: it closes the top-level window as soon as the window has shown its
// first frame, as its close button or the compositor's close does, at the earliest moment
// either can. holdbackeventthreads: it leaves the closing to the test. Both hold back the
// threads in which Qt's Wayland plugin reads the compositor's messages: on
// the main thread's processor, in the idle scheduling class, they run only while the main
// thread waits, as on a loaded machine where they wait for a processor. Taking Qt 6.4's
// Wayland platform down raced with them: one of them could leave for good while a read the
// main thread had prepared was still counted, and the other then waited for it for ever,
// and the main thread for that one. That showed in about one start in a few hundred on a
// loaded machine; with the threads held back, in about one in five.

#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sched.h>
#include <string>

namespace {

// Returns how many of Qt's Wayland event threads it held back.
int hold_back_wayland_event_threads() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    int held = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) {
        return held;
    }
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        // The kernel keeps the first 15 characters of "WaylandEventThread".
        if (name.rfind("WaylandEventThr", 0) != 0) {
            continue;
        }
        const pid_t thread = std::stoi(entry->d_name);
        const sched_param idle{};
        if (sched_setaffinity(thread, sizeof one, &one) == 0 &&
            sched_setscheduler(thread, SCHED_IDLE, &idle) == 0) {
            ++held;
        }
    }
    closedir(tasks);
    return held;
}

class Close_After_First_Frame : public QObject {
public:
    // The plugin is made once the platform is up, its threads started; a thread names
    // itself once it runs, so they are looked for again when the window is shown.
    explicit Close_After_First_Frame(bool close)
        : close_(close), held_(hold_back_wayland_event_threads()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isTopLevel() &&
            window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            if (held_ < 2 && hold_back_wayland_event_threads() == 0) {
                std::fputs("close_after_first_frame: no Wayland event thread to hold back\n",
                           stderr);
            }
            if (!close_) {
                return false;
            }
            // The window paints its first frame while the exposure is handled; it is closed
            // right after, found again then, as Qt may have made its native window anew.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                for (QWindow* shown : QGuiApplication::topLevelWindows()) {
                    if (shown->isExposed()) {
                        shown->close();
                    }
                }
            });
        }
        return false;
    }

private:
    bool close_;
    int held_;
};

} // namespace

class Close_After_First_Frame_Plugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_after_first_frame.json")
public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("closeafterfirstframe"), Qt::CaseInsensitive) == 0) {
            return new Close_After_First_Frame(true);
        }
        if (key.compare(QLatin1String("holdbackeventthreads"), Qt::CaseInsensitive) == 0) {
            return new Close_After_First_Frame(false);
        }
        return nullptr;
    }
};

#include "close_after_first_frame.moc"
