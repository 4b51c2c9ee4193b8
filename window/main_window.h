#pragma once
// The program's only window: its controls, the band selections, start-up, the decoding of
// the current state into the output boxes, and the click handlers.

#include "colour_code.h"
#include "reading.h"
#include "window_states.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class Colour_Column;
class Focus_Ring;
class Output_Box;
class Swatch;

class Main_Window : public QWidget {
    Q_OBJECT
public:
    explicit Main_Window(QWidget* parent = nullptr);

    // The selection of each band, bands 1 to 5.
    const std::array<Colour_Index, 5>& band_selections() const { return Band_Sel; }

    // Any control by its name; nullptr when there is none.
    QWidget* control(const QString& name) const { return by_name_.value(name); }

    // What every text of the window about the component is made from: the chosen kind and
    // band count and the five selections.
    Reading reading() const;

    // Load event: runs once, after the controls exist and before the window is shown.
    void Form_Load();
    // Recomputes every output box, both hints and what «Копировать всё» copies from the
    // reading.
    void Tabl();

    // The one routine behind every swatch L<band>_<index>.
    void Swatch_Click(int band, Colour_Index index);

    void L3_En_Click();
    void L4_En_Click();
    void L5_En_Click();

    void Op_R_Click();
    void Op_C_Click();
    void Op_G_Click();

    void Exit_Btn_Click();

    // A mouse press anywhere on the window, its title bar included, hides the focus ring.
    void hide_focus_ring();

signals:
    // Tabl has shown the reading anew: every choice, however it was made, ends here.
    void reading_changed();

protected:
    // A press on the frame round the window (the title bar its holder draws) is a press on
    // the window too.
    bool event(QEvent* event) override;
    // Tab and Shift+Tab are Qt's; this only keeps a choice that hides the focused control from
    // sending the focus on to the next stop.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Mouse events that reach the window itself, beside every control.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build_controls();
    void bind_controls();
    void connect_handlers();
    // Makes «Копировать всё» and hands it to the output boxes.
    void hand_out_copy_reading();

    QLabel* bar(int band) const { return Line[static_cast<std::size_t>(band - 1)]; }
    Swatch* swatch_at(int band, int index) const {
        return swatch[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(index)];
    }

    // The element kind and band count are the selected options of their groups.
    Elem_Kind selected_kind() const;
    int selected_band_count() const;
    // Shows and hides the controls as the state table gives them for the selected options.
    void show_selected_state();

    // Hands a mouse event that missed its control by Qt's rounding to that control.
    bool deliver_exactly(QMouseEvent* event);

    QHash<QString, QWidget*> by_name_;
    // Every control whose visibility depends on the state, with its group.
    std::vector<std::pair<QWidget*, Shown_With>> state_dependent_;

    std::array<Colour_Index, 5> Band_Sel{};

    // Controls the handlers touch, bound by name from one table as the window is built.
    QRadioButton *Op_R = nullptr, *Op_C = nullptr, *Op_G = nullptr;
    QRadioButton *L3_En = nullptr, *L4_En = nullptr, *L5_En = nullptr;
    Output_Box *Result = nullptr, *Ed_Izm = nullptr, *Result2 = nullptr, *R_Full = nullptr,
               *Result3 = nullptr, *Result4 = nullptr;
    QPushButton* Exit_Btn = nullptr;
    // «Копировать всё»: the window's, handed to every output box's menu.
    QAction* copy_all_ = nullptr;
    std::array<QLabel*, 5> Line{};
    std::array<Colour_Column*, 5> column{};
    // swatch[band - 1][index]; columns 1 and 2 have no gold or silver.
    std::array<std::array<Swatch*, colour_count>, 5> swatch{};

    Focus_Ring* ring_ = nullptr;
    // The control a mouse press was handed to, which gets the rest of that click.
    QPointer<QWidget> mouse_target_;
};
