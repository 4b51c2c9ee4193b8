// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "main_window.h"

#include "choice_group.h"
#include "colour_column.h"
#include "control_factory.h"
#include "copy_reading.h"
#include "decode_bands.h"
#include "exact_reading.h"
#include "focus_ring.h"
#include "form_layout.h"
#include "output_box.h"
#include "paste_reading.h"
#include "reading_hints.h"
#include "reading_texts.h"
#include "swatch.h"
#include "toolkit.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>

Main_Window::Main_Window(QWidget* parent) : QWidget(parent) {
    setObjectName("Main_Window");
    setWindowTitle(QStringLiteral("Vorna...!"));
    // Fixed single border: minimise and close, no maximise, no resizing. On Windows Qt gives
    // a window of fixed size a sizing border all the same (WS_THICKFRAME: resize cursors on
    // its edges) unless asked for the fixed dialog frame; elsewhere that hint does nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const QRect client = twips_to_pixels(0, 0, client_width_twips, client_height_twips);
    setFixedSize(client.size());

    bind_controls(build_controls());
    hand_out_reading_actions();
    Form_Load();
    connect_handlers();
}

QWidget* Main_Window::control(const QString& name) const {
    return findChild<QWidget*>(name);
}

QHash<QString, QWidget*> Main_Window::build_controls() {
    QHash<QString, QWidget*> by_name_;
    style_window(this);
    ring_ = new Focus_Ring(this);
    // The rows run in reading order, and a child made later is drawn over the ones before it.
    std::vector<std::pair<int, QWidget*>> tab_stops;
    for (const Control_Row& row : window_controls()) {
        QWidget* container =
            row.container.empty() ? this : by_name_.value(QString::fromStdString(row.container));
        QWidget* widget = make_control(row, container);
        by_name_.insert(widget->objectName(), widget);
        if (row.shown != Shown_With::always) {
            state_dependent_.emplace_back(widget, row.shown);
        }
        if (row.tab > 0) {
            tab_stops.emplace_back(row.tab, widget);
            ring_->watch(widget);
        }
    }
    // Controls that share a place (the swatches) keep the order they were made in.
    std::stable_sort(tab_stops.begin(), tab_stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tab_stops.size(); ++i) {
        setTabOrder(tab_stops[i - 1].second, tab_stops[i].second);
    }
    return by_name_;
}

namespace {

template <typename Control> struct Binding {
    const char* name;
    Control* Main_Window::*member;
};

template <typename Control>
Binding<Control> make_binding(const char* name, Control* Main_Window::*member) {
    return {name, member};
}

} // namespace

// Each of these members is named as the control it holds, so its name is taken from the
// member itself: the control table is the one place a name is written out.
#define BINDING(member) make_binding(#member, &Main_Window::member)

void Main_Window::bind_controls(const QHash<QString, QWidget*>& by_name) {
    const auto bind = [this, &by_name]<typename Control>(const Binding<Control>& binding) {
        this->*binding.member = qobject_cast<Control*>(by_name.value(QLatin1String(binding.name)));
        Q_ASSERT(this->*binding.member);
    };
    const Binding<QRadioButton> options[] = {
        BINDING(Op_R), BINDING(Op_C), BINDING(Op_G), BINDING(L3_En), BINDING(L4_En), BINDING(L5_En),
    };
    const Binding<Output_Box> boxes[] = {
        BINDING(Result), BINDING(Ed_Izm),  BINDING(Result2),
        BINDING(R_Full), BINDING(Result3), BINDING(Result4),
    };
    for (const auto& binding : options) {
        bind(binding);
    }
    for (const auto& binding : boxes) {
        bind(binding);
    }
    bind(BINDING(Exit_Btn));
    bind(BINDING(Shape3));
#undef BINDING
    // Bars, columns and swatches by the pattern of their names; each column's group holds
    // its swatches from the top down, with their colour indices as ids.
    const auto named = [&by_name](const std::string& name) {
        return by_name.value(QString::fromStdString(name));
    };
    for (int band = 1; band <= 5; ++band) {
        const auto b = static_cast<std::size_t>(band - 1);
        Line[b] = qobject_cast<QLabel*>(named(band_bar_name(band)));
        column[b] = qobject_cast<Colour_Column*>(named(column_name(band)));
        for (int index : column_indices(band)) {
            auto* s = qobject_cast<Swatch*>(named(swatch_name(band, index)));
            swatch[b][static_cast<std::size_t>(index)] = s;
            column[b]->add(s, static_cast<Colour_Index>(index));
        }
    }
}

void Main_Window::hand_out_reading_actions() {
    copy_all_ = make_copy_reading(*this, [this] {
        return QString::fromStdString(reading_line(reading(), toolkit::decimal_separator()));
    });
    reading_input_ = {this,
                      [this] { return reading(); },
                      [this](const std::vector<Choice>& choices) { choose(choices); },
                      [this](QObject* receiver, std::function<void()> slot) {
                          return connect(this, &Main_Window::reading_changed, receiver,
                                         std::move(slot));
                      },
                      R_Full,
                      Shape3};
    const QList<QAction*> paste_and_find = install_paste_reading(reading_input_);
    for (Output_Box* box : {Result, Ed_Izm, Result2, R_Full, Result3, Result4}) {
        box->add_menu_actions({copy_all_});
        box->add_menu_actions(paste_and_find);
    }
}

void Main_Window::connect_handlers() {
    for (int band = 1; band <= 5; ++band) {
        connect(column[static_cast<std::size_t>(band - 1)]->group(), &QButtonGroup::idClicked, this,
                [this, band](int index) { Swatch_Click(band, static_cast<Colour_Index>(index)); });
    }
    // A click selects the option first, then its group tells of it; an option that is
    // already selected stays as it is. The ids are the kinds and the band counts.
    auto* kinds = qobject_cast<QButtonGroup*>(Op_R->group());
    auto* counts = qobject_cast<QButtonGroup*>(L3_En->group());
    for (const Elem_Kind kind :
         {Elem_Kind::resistance, Elem_Kind::capacitance, Elem_Kind::inductance}) {
        kinds->setId(kind_option(kind), static_cast<int>(kind));
    }
    for (const int count : {3, 4, 5}) {
        counts->setId(band_count_option(count), count);
    }
    connect(kinds, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            choose(Kind_Choice{static_cast<Elem_Kind>(id)});
        }
    });
    connect(counts, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            choose(Band_Count_Choice{id});
        }
    });
    connect(Exit_Btn, &QPushButton::clicked, this, &Main_Window::Exit_Btn_Click);
}

void Main_Window::Form_Load() {
    // The colour tables are constant data, complete before anything runs. The window was
    // made with the white swatches checked.
    for (Colour_Index& selection : reading_.Band_Sel) {
        selection = white;
    }
    Tabl();
    Op_R->setFocus();
}

QRadioButton* Main_Window::kind_option(Elem_Kind kind) const {
    return kind == Elem_Kind::resistance ? Op_R : kind == Elem_Kind::capacitance ? Op_C : Op_G;
}

QRadioButton* Main_Window::band_count_option(int Band_Count) const {
    const int count = shown_band_count(Elem_Kind::resistance, Band_Count);
    return count == 3 ? L3_En : count == 4 ? L4_En : L5_En;
}

QAbstractButton* Main_Window::button_of(const Choice& choice) const {
    if (const auto* kind = std::get_if<Kind_Choice>(&choice)) {
        return kind_option(kind->kind);
    }
    if (const auto* count = std::get_if<Band_Count_Choice>(&choice)) {
        return band_count_option(count->Band_Count);
    }
    const auto& colour = std::get<Colour_Choice>(choice);
    return column_has(colour.band, colour.index) ? swatch_at(colour.band, colour.index) : nullptr;
}

bool Main_Window::shown_in(const QWidget* control, const Window_State& state) const {
    for (const QWidget* at = control; at && at != this; at = at->parentWidget()) {
        for (const auto& [dependent, group] : state_dependent_) {
            if (dependent == at && !state.shows(group)) {
                return false;
            }
        }
    }
    return true;
}

void Main_Window::choose(std::span<const Choice> choices) {
    if (rendering_ || choices.empty()) {
        return;
    }
    // Should a choice hide the control with the focus, the focus goes to the button of the
    // first choice that hides it, as if each were clicked in turn (handle_choice).
    const QWidget* focused = window()->focusWidget();
    focused = focused && isAncestorOf(focused) ? focused : nullptr;
    QAbstractButton* chosen = nullptr;
    Reading next = reading_;
    for (const Choice& choice : choices) {
        const Window_State& before = window_state(next.kind, next.Band_Count);
        next = ::choose(next, choice);
        const Window_State& after = window_state(next.kind, next.Band_Count);
        if (!chosen && focused && &after != &before && !shown_in(focused, after)) {
            chosen = button_of(choice);
        }
    }
    reading_ = next;
    chosen = chosen ? chosen : button_of(choices.front());
    if (chosen) {
        handle_choice(chosen, this, [this] { Tabl(); });
    } else {
        Tabl();
    }
}

void Main_Window::Tabl() {
    const QScopedValueRollback<bool> rendering(rendering_, true);
    const Reading now = reading_;
    // The options first: a check moves the focus of its group along before a hide could.
    toolkit::select(kind_option(now.kind));
    toolkit::select(band_count_option(now.Band_Count));
    const Window_State& state = window_state(now.kind, now.Band_Count);
    if (&state != shown_state_) {
        for (const auto& [control, group] : state_dependent_) {
            toolkit::show(control, state.shows(group));
        }
        shown_state_ = &state;
    }
    // A bar copies its swatch as it is shown; a band keeps its colour while it is hidden.
    for (int band = 1; band <= 5; ++band) {
        const Colour_Index index = now.band(band);
        Swatch* chosen = column_has(band, index) ? swatch_at(band, index) : nullptr;
        if (!chosen || (index == shown_.band(band) && chosen->isChecked())) {
            continue;
        }
        toolkit::set_back_colour(bar(band), toolkit::back_colour(chosen));
        // Checked already when clicked; not when a paste or the inductor's gold chose it.
        chosen->setChecked(true);
        bar(band)->setAccessibleName(QString::fromStdString(band_bar_accessible_name(band, index)));
    }
    shown_ = now;

    const std::string separator = toolkit::decimal_separator();
    const Decoded out = Decode_Bands(now, separator);
    toolkit::set_text(Result, out.Result);
    toolkit::set_text(Result2, out.Result2);
    toolkit::set_text(Result3, out.Result3);
    if (out.Result4) {
        toolkit::set_text(Result4, *out.Result4);
    }
    toolkit::set_text(Ed_Izm, out.Ed_Izm);
    toolkit::set_text(R_Full, out.R_Full);
    show_reading_hints(R_Full, Result, now, separator);
    // A reading without a value ("?") has no line to copy.
    copy_all_->setEnabled(exact_reading(now).has_value());
    Q_EMIT reading_changed();
}
