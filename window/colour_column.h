// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The swatches of one band, as a radio group: one exclusive button group whose ids are the
// colour indices. The keys inside it are a radio group's: Up and Down move to the next shown
// swatch and pick it, Home and End go to the ends, Left and Right go to the neighbouring
// shown column, entered as Tab enters it; a digit key picks that digit's colour and goes on
// to the next column. The column itself paints nothing and takes no focus or click; screen
// readers see it as a grouping named by its band.

#include "choice_group.h"
#include "colour_code.h"

#include <QWidget>

class Swatch;

class Colour_Column : public QWidget {
    Q_OBJECT
public:
    explicit Colour_Column(QWidget* form);

    Choice_Group* group() const { return group_; }
    // Adds the next swatch down the column.
    void add(Swatch* swatch, Colour_Index index);
    Swatch* swatch(Colour_Index index) const;

protected:
    // Every key a swatch does not use itself comes here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<Swatch*> shown_swatches() const;
    void go_to_neighbour(int step);
    void pick_digit(int digit);

    Choice_Group* group_;
};
