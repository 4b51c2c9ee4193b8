// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The program's only window: its controls, the reading they show, start-up, the one way in
// for every choice, the showing of the reading, and the click handlers.

#include "choice.h"
#include "colour_code.h"
#include "reading.h"
#include "reading_input.h"
#include "window_states.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <span>
#include <utility>
#include <vector>

class QAbstractButton;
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
    const std::array<Colour_Index, 5>& band_selections() const { return reading_.Band_Sel; }

    // A control by its name, as the control table writes it; nullptr when there is none. For
    // the tests: the window itself holds its controls as members and finds none by name.
    QWidget* control(const QString& name) const;

    // What every text of the window about the component is made from: the chosen kind and
    // band count and the five selections.
    Reading reading() const { return reading_; }

    // Load event: runs once, after the controls exist and before the window is shown.
    void Form_Load();
    // Shows the reading: the options, the controls of its state, the bars and checked
    // swatches, every output box, both hints and whether «Копировать всё» has a line to copy.
    // The one place the window changes what it shows; each control changes at most once.
    void Tabl();

    // The one way in: every click, key, screen reader's action, paste and typed value is
    // choices handed here. Each obeys the rules of a choice (choice.h); the reading they lead
    // to is shown once, by Tabl.
    void choose(std::span<const Choice> choices);
    void choose(const Choice& choice) { choose(std::span<const Choice>(&choice, 1)); }

    // The handlers, named after their controls, each the choice its control makes. The one
    // routine behind every swatch L<band>_<index>:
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

Q_SIGNALS:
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
    // Makes every control of the table; returns them by name, for binding.
    QHash<QString, QWidget*> build_controls();
    void bind_controls(const QHash<QString, QWidget*>& by_name);
    void connect_handlers();
    // Makes «Копировать всё», «Вставить» and «Подобрать по номиналу…» and hands them to the
    // output boxes.
    void hand_out_reading_actions();

    QLabel* bar(int band) const { return Line[static_cast<std::size_t>(band - 1)]; }
    Swatch* swatch_at(int band, int index) const {
        return swatch[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(index)];
    }

    QRadioButton* kind_option(Elem_Kind kind) const;
    QRadioButton* band_count_option(int Band_Count) const;
    // The button a click makes the choice with.
    QAbstractButton* button_of(const Choice& choice) const;
    // Whether the control is shown in the state: it and every container it lies in.
    bool shown_in(const QWidget* control, const Window_State& state) const;

    // Hands a mouse event that missed its control by Qt's rounding to that control.
    bool deliver_exactly(QMouseEvent* event);

    // Every control whose visibility depends on the state, with its group.
    std::vector<std::pair<QWidget*, Shown_With>> state_dependent_;

    // The reading chosen, and the one the controls show: the start state as they are made.
    Reading reading_;
    Reading shown_;
    const Window_State* shown_state_ = &start_state;
    // While Tabl runs: the options and swatches it checks tell of choices made already.
    bool rendering_ = false;
    // What the paste and the typed line are handed.
    Reading_Input reading_input_;

    // Controls the window uses, bound by name from one table as the window is built.
    QRadioButton *Op_R = nullptr, *Op_C = nullptr, *Op_G = nullptr;
    QRadioButton *L3_En = nullptr, *L4_En = nullptr, *L5_En = nullptr;
    Output_Box *Result = nullptr, *Ed_Izm = nullptr, *Result2 = nullptr, *R_Full = nullptr,
               *Result3 = nullptr, *Result4 = nullptr;
    QPushButton* Exit_Btn = nullptr;
    // «Копировать всё»: the window's, handed to every output box's menu.
    QAction* copy_all_ = nullptr;
    QWidget* Shape3 = nullptr; // the outline of the picture
    std::array<QLabel*, 5> Line{};
    std::array<Colour_Column*, 5> column{};
    // swatch[band - 1][index]; columns 1 and 2 have no gold or silver.
    std::array<std::array<Swatch*, colour_count>, 5> swatch{};

    Focus_Ring* ring_ = nullptr;
    // The control a mouse press was handed to, which gets the rest of that click.
    QPointer<QWidget> mouse_target_;
};
