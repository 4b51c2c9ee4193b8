// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A line over the top of the window to type a reading in ("4,7 кОм ± 5 %", "4K7J", "47n"):
// while typing it says what the reading will set ("жёлтый, фиолетовый, красный, золотой")
// or why it cannot, anew after every choice made meanwhile; Enter takes it as a paste does
// and closes the line, Esc anywhere in the window closes it. It is not modal: the rest of
// the window stays usable, and the focus goes back where it was in the window.

#include "reading_input.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class QLineEdit;

class Value_Entry : public QFrame {
    Q_OBJECT
public:
    explicit Value_Entry(const Reading_Input& input);

    // Shows the line with its text selected and gives it the focus.
    void open();
    // Hides the line; the focus, if the line had it, goes back to where it was last in the
    // window.
    void close_entry();

private:
    void show_preview();
    void take();

    Reading_Input input_;
    QWidget& window_;
    QLineEdit* text_;
    QLabel* preview_;
    // The control that had the focus last in the window outside the line.
    QPointer<QWidget> focus_before_;
};
