// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Reads a shown main window as the user sees it and compares it with the model, fast enough
// to run after every one of a million clicks: band bars against band selections, visibility
// against the table of reachable states, selected options against the kind and count, and
// output texts against the decoder applied to the model's state; on request the painted
// bars too. Also aims random clicks.

#include "click_model.h"

#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Main_Window;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

class Window_Probe {
public:
    explicit Window_Probe(Main_Window& window);

    // One line per difference; empty when the window agrees with the model.
    std::vector<std::string> differences(const model::State& state) const;

    // The same for the picture: every shown bar painted in the colour of its band's
    // selection. Grabs the window, so slower than the rest.
    std::vector<std::string> painted_differences(const model::State& state) const;

    // Every control of the window that has a name, found once.
    const std::vector<QWidget*>& controls() const { return controls_; }

private:
    Main_Window& window_;
    std::vector<QWidget*> controls_;
    // Of each reachable state, in the order of expected::reachable_states: whether each
    // control is shown.
    std::vector<std::vector<bool>> shown_in_state_;
    std::array<QLabel*, 5> bars_{};
    // Op_R, Op_C, Op_G, L3_En, L4_En, L5_En
    std::array<QRadioButton*, 6> options_{};
    // Result, Ed_Izm, Result2, R_Full, Result3, Result4
    std::array<QLineEdit*, 6> boxes_{};
};

// A left click aimed at a point of the window, and the control that will take it.
struct Aimed_Click {
    QPoint at; // in window coordinates
    QString receiver;
};

// A random point of the control where a click takes effect (anywhere on a label or a box,
// on the indicator of an option button), and the control that is really under it there.
// Nothing when that point would land on an option button outside its indicator, where a
// click may or may not count, or on the Exit button, which would end the run.
std::optional<Aimed_Click> aim(Main_Window& window, QWidget* control, std::mt19937& random);
