#pragma once
// Reads a shown main window as the user sees it and compares it with the model: band bars
// against band selections, visibility against the table of reachable states, selected
// options against the kind and count, and output texts against the decoder.

#include "window_model.h"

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

namespace reliability {

class Window_Probe {
public:
    explicit Window_Probe(Main_Window& window);

    // One line per difference; empty when the window agrees with the model.
    std::vector<std::string> differences(const Model_State& model) const;

    // Every control of the window that has a name, found once.
    const std::vector<QWidget*>& controls() const { return controls_; }

private:
    Main_Window& window_;
    std::vector<QWidget*> controls_;
    std::vector<Visibility_Group> groups_; // of each control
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

// Where a click on the named control takes effect for certain: the middle of a label or a
// box, the middle of an option button's indicator.
QPoint centre_of(Main_Window& window, const QString& control);

// Press and release of the left button at the point, delivered through the window system
// layer so that Qt decides which control gets them, as it does for a real pointer.
void click(Main_Window& window, QPoint at);

} // namespace reliability
