// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "title_bar.h"

#include "hide_on_close.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int icon_size = 16;
constexpr int button_size = 22;
constexpr int margin = 6;

} // namespace

Title_Bar::Title_Bar(QWidget* window) : QWidget(window), window_(window) {
    setObjectName("Title_Bar");
    setAccessibleName(window->windowTitle());
    // In the order they stand on the bar, which is the order screen readers list them in.
    minimise_ =
        add_button("Title_Minimise", QStringLiteral("Свернуть"), QStyle::SP_TitleBarMinButton);
    close_ = add_button("Title_Close", QStringLiteral("Закрыть"), QStyle::SP_TitleBarCloseButton);
    connect(minimise_, &QToolButton::clicked, this, &Title_Bar::minimise);
    connect(close_, &QToolButton::clicked, window_, &QWidget::close);

    menu_ = new QMenu(this);
    menu_->setObjectName("Window_Menu");
    menu_->addAction(QStringLiteral("Свернуть"), this, &Title_Bar::minimise);
    menu_->addAction(QStringLiteral("Переместить"), this, &Title_Bar::move_at_next_press);
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Закрыть"), window_, &QWidget::close);
    // The menu closes itself as an item is chosen, just before the item acts: its native
    // window kept, Закрыть cannot free it under its last frame (see hide_on_close.h).
    hide_instead_of_closing(menu_);
    // Alt+Space opens the window menu, as on the desktops that draw their own.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), window_);
    connect(shortcut, &QShortcut::activated, this, &Title_Bar::show_window_menu);
    // Activation changes reach the top-level window, not the bar.
    window_->installEventFilter(this);
}

QToolButton* Title_Bar::add_button(const char* object_name, const QString& name,
                                   QStyle::StandardPixmap picture) {
    auto* button = new QToolButton(this);
    button->setObjectName(object_name);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setIcon(style()->standardIcon(picture));
    button->setAutoRaise(true);
    // The keyboard stays with the window's own controls; Alt+Space reaches the same actions.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void Title_Bar::resizeEvent(QResizeEvent*) {
    const int top = (height - button_size) / 2;
    close_->setGeometry(width() - margin - button_size, top, button_size, button_size);
    minimise_->setGeometry(close_->x() - margin / 2 - button_size, top, button_size, button_size);
}

void Title_Bar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int icon_top = (height - icon_size) / 2;
    QGuiApplication::windowIcon().paint(&painter, margin, icon_top, icon_size, icon_size);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // The window's text colour while it is active; dimmed, as the desktops dim theirs, while
    // another window is.
    painter.setPen(palette().color(window_->isActiveWindow() ? QPalette::WindowText
                                                             : QPalette::PlaceholderText));
    // Centred over the whole bar, between the icon and the buttons.
    const int sides = margin + icon_size + margin;
    const int buttons = width() - minimise_->x() + margin;
    const int room = width() - 2 * std::max(sides, buttons);
    const QRect title((width() - room) / 2, 0, room, height);
    painter.drawText(
        title, Qt::AlignCenter,
        painter.fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, room));
}

void Title_Bar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        menu_->popup(event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton && window_->windowHandle()) {
        // A press on the bar outside the buttons moves the window, as on any title bar.
        window_->windowHandle()->startSystemMove();
    }
}

void Title_Bar::show_window_menu() {
    menu_->popup(mapToGlobal(QPoint(margin, height)));
}

void Title_Bar::minimise() {
    window_->showMinimized();
}

void Title_Bar::move_at_next_press() {
    moving_armed_ = true;
    window_->setCursor(Qt::SizeAllCursor);
    qApp->installEventFilter(this);
}

bool Title_Bar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::ActivationChange) {
        update();
    }
    if (!moving_armed_) {
        return QWidget::eventFilter(watched, event);
    }
    // Escape is the move's first: a shortcut that wants it too (the typed line's) waits.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!press && !escape) {
        return QWidget::eventFilter(watched, event);
    }
    moving_armed_ = false;
    qApp->removeEventFilter(this);
    window_->unsetCursor();
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        window_->windowHandle()) {
        window_->windowHandle()->startSystemMove();
    }
    return true;
}
