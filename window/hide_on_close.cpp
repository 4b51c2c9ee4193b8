// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "hide_on_close.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace {

class Hide_On_Close : public QObject {
public:
    Hide_On_Close(QWidget* widget, std::function<void()> after)
        : QObject(widget), widget_(widget), after_(std::move(after)) {
        // The widget is also the parent, so the filter is deleted with it.
        widget->installEventFilter(this);
    }

    // The close event refused: Qt then leaves the native window alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || event->type() != QEvent::Close) {
            return false;
        }
        event->ignore();
        widget_->hide();
        if (after_) {
            after_();
        }
        // Ends the event here: the widget's own closeEvent never runs.
        return true;
    }

private:
    QWidget* widget_;
    std::function<void()> after_;
};

// Set once at start-up, by the program entry, which knows the platform.
bool hiding = false;

} // namespace

void set_hiding_instead_of_closing(bool hide) {
    hiding = hide;
}

bool hiding_instead_of_closing() {
    return hiding;
}

void hide_instead_of_closing(QWidget* widget, std::function<void()> after) {
    if (hiding_instead_of_closing()) {
        new Hide_On_Close(widget, std::move(after));
    }
}
