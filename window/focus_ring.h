// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The window's keyboard focus indicator: a two-pixel ring just outside the focused control,
// yellow outside and black inside, so it stands out against the dark window, the grey
// boxes and every swatch colour alike. It shows only while the keyboard moved the focus
// last (the focus came by Tab, Shift+Tab or an arrow key), never after a click. It takes no
// input and screen readers do not see it (Qt leaves focus frames out of the tree); they are
// told about the focus itself.

#include <QFocusFrame>

class Focus_Ring : public QFocusFrame {
    Q_OBJECT
public:
    explicit Focus_Ring(QWidget* form);

    // The ring goes round the control whenever the keyboard gives it the focus, and goes away
    // at any mouse press on it.
    void watch(QWidget* control);
    // A mouse press that gave no control the focus (on a label, on the title bar) hides the
    // ring too, until the keyboard moves the focus again.
    void hide_after_mouse_press();

    static constexpr QRgb outer = 0xFFFF00;
    static constexpr QRgb inner = 0x000000;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A focus frame filters the events of the control it surrounds and drops that filter
    // when it moves on, so the controls' focus changes are watched by an object of their own.
    class Focus_Watch : public QObject {
    public:
        explicit Focus_Watch(Focus_Ring* ring) : QObject(ring), ring_(ring) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        Focus_Ring* ring_;
    };

    void focus_in(QWidget* control, Qt::FocusReason reason);

    Focus_Watch* watch_;
    bool by_keyboard_ = false;
};
