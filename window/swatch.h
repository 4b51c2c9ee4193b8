// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// One colour of a band: a square of the colour with a sunken rim, checkable like an option
// button. Its column groups it with the band's other colours (colour_column.h).

#include "colour_code.h"

#include <QAbstractButton>

class Swatch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Swatch(QWidget* column);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
