// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// An option button of the window: the whole rectangle takes the click, not only the round
// mark and the caption, and the arrow keys move the choice round its group the way a click
// would. Its keyboard focus is shown by the window's focus ring, not by the style.

#include "choice_group.h"

#include <QFrame>
#include <QRadioButton>

class Option_Button : public QRadioButton {
    Q_OBJECT
public:
    explicit Option_Button(QWidget* frame);

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The frame around one group of option buttons, which holds them in one exclusive button
// group in the order they are added; screen readers see it as a grouping.
class Option_Group : public QFrame {
    Q_OBJECT
public:
    explicit Option_Group(QWidget* form);

    Choice_Group* group() const { return group_; }

private:
    Choice_Group* group_;
};
