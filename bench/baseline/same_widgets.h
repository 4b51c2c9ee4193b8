// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The cheapest Qt window that paints the program's pixels, built from the same control table
// by one loop: labels, line edits, radio buttons, frames and a button with the same places,
// stacking, texts, colours and fonts (each set before its text), the swatches and bars as
// plain painted widgets, and nothing else: no handlers, no groups, no decoding, no fitting
// of texts. The floor that the program's start-up and clicks are read against.

#include <QHash>
#include <QWidget>
#include <functional>

class Same_Widgets_Window : public QWidget {
public:
    Same_Widgets_Window();

    QWidget* control(const QString& name) const { return by_name_.value(name); }

    // Called with the swatch's name on a press and release of the left button inside it.
    void on_swatch_click(std::function<void(QWidget* swatch)> handler);

private:
    QHash<QString, QWidget*> by_name_;
    std::function<void(QWidget*)> swatch_handler_;
};
