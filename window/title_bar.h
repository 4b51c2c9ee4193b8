// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The title bar the program draws for its window where the desktop draws none: the icon,
// the title, a minimise and a close button, no maximise button, and the window menu.

#include <QStyle>
#include <QWidget>

class QMenu;
class QToolButton;

class Title_Bar : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 30;

    // window: the top-level window the bar belongs to and acts on.
    explicit Title_Bar(QWidget* window);

    // The window menu under the icon: Свернуть, Переместить, Закрыть.
    void show_window_menu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* add_button(const char* object_name, const QString& name,
                            QStyle::StandardPixmap picture);
    void minimise();
    // The next left press anywhere on the window starts moving it: Wayland moves a window
    // only from a pointer press the compositor has seen.
    void move_at_next_press();

    QWidget* window_;
    QMenu* menu_;
    QToolButton* minimise_;
    QToolButton* close_;
    bool moving_armed_ = false;
};
