// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A drawn rectangle: a border one pixel wide and an optional fill. It takes no input, so
// clicks fall through to whatever lies beneath it.

#include <QColor>
#include <QWidget>
#include <optional>

class Shape_Box : public QWidget {
    Q_OBJECT
public:
    Shape_Box(QWidget* parent, QColor border, std::optional<QColor> fill);

    QColor border_colour() const { return border_; }
    std::optional<QColor> fill_colour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    std::optional<QColor> fill_;
};
