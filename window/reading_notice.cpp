// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "reading_notice.h"

#include "fixed_palette.h"
#include "fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int notice_ms = 5000;

} // namespace

// Screen readers present Qt's own tooltips (role tool tip) only when asked to; this one is
// a notification, which they announce as it appears.
Reading_Notice::Reading_Notice(QWidget* window)
    : QLabel(window, Qt::ToolTip), hide_timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Reading_Notice"));
    setPalette(light_desktop_palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setFont(font_for(Font_Role::window));
    hide_timer_->setSingleShot(true);
    connect(hide_timer_, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

bool Reading_Notice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate) {
        hide();
    } else if (event->type() == QEvent::Move && isVisible() && box_ && watched == box_->window()) {
        // A window of its own, the notice does not move with the one it belongs to.
        place_under_box();
    }
    return QLabel::eventFilter(watched, event);
}

void Reading_Notice::place_under_box() {
    move(box_->mapToGlobal(QPoint(0, box_->height() + 2)));
}

void Reading_Notice::show_under(QWidget* box, const QString& reason) {
    // Shown anew, so that the same reason twice is announced twice.
    hide();
    setText(reason);
    setAccessibleName(reason);
    // Within the window's width, on two lines where it needs them.
    const QWidget* form = parentWidget();
    setWordWrap(true);
    setMaximumWidth(form->width() - box->mapTo(form, QPoint(0, 0)).x() - 4);
    adjustSize();
    box_ = box;
    // The top-level window is the one that moves; it may hold the form or be the form.
    box->window()->installEventFilter(this);
    place_under_box();
    show();
    raise();
    // Qt tells screen readers of no tooltip window that appears (QWidget's show leaves
    // Qt::ToolTip out); this one is to be heard.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    hide_timer_->start(notice_ms);
}

namespace {

class Notice_Accessible : public QAccessibleWidget {
public:
    explicit Notice_Accessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* reading_notice_accessible(QWidget* notice) {
    return new Notice_Accessible(notice);
}
