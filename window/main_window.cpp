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

    build_controls();
    bind_controls();
    hand_out_copy_reading();
    Form_Load();
    connect_handlers();
    install_paste_reading(*this);
}

void Main_Window::build_controls() {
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

void Main_Window::bind_controls() {
    const auto bind = [this]<typename Control>(const Binding<Control>& binding) {
        this->*binding.member = qobject_cast<Control*>(by_name_.value(QLatin1String(binding.name)));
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
#undef BINDING
    // Bars, columns and swatches by the pattern of their names; each column's group holds
    // its swatches from the top down, with their colour indices as ids.
    const auto named = [this](const std::string& name) {
        return by_name_.value(QString::fromStdString(name));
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

void Main_Window::hand_out_copy_reading() {
    copy_all_ = make_copy_reading(*this, [this] {
        return QString::fromStdString(reading_line(reading(), toolkit::decimal_separator()));
    });
    for (Output_Box* box : findChildren<Output_Box*>()) {
        box->add_menu_actions({copy_all_});
    }
}

void Main_Window::connect_handlers() {
    for (int band = 1; band <= 5; ++band) {
        connect(column[static_cast<std::size_t>(band - 1)]->group(), &QButtonGroup::idClicked, this,
                [this, band](int index) { Swatch_Click(band, static_cast<Colour_Index>(index)); });
    }
    // A click selects the option first, then its handler runs; an option that is already
    // selected stays as it is.
    const std::pair<QRadioButton*, void (Main_Window::*)()> options[] = {
        {L3_En, &Main_Window::L3_En_Click}, {L4_En, &Main_Window::L4_En_Click},
        {L5_En, &Main_Window::L5_En_Click}, {Op_R, &Main_Window::Op_R_Click},
        {Op_C, &Main_Window::Op_C_Click},   {Op_G, &Main_Window::Op_G_Click},
    };
    for (const auto& choice : options) { // no structured bindings: Clang 14 cannot capture them
        QRadioButton* const option = choice.first;
        const auto handler = choice.second;
        connect(option, &QRadioButton::toggled, this, [this, option, handler](bool selected) {
            if (selected) {
                handle_choice(option, this, [this, handler] { (this->*handler)(); });
            }
        });
    }
    connect(Exit_Btn, &QPushButton::clicked, this, &Main_Window::Exit_Btn_Click);
}

void Main_Window::Form_Load() {
    // The colour tables are constant data, complete before anything runs. The window was
    // made with the white swatches checked.
    for (Colour_Index& selection : Band_Sel) {
        selection = white;
    }
    Tabl();
    Op_R->setFocus();
}

Elem_Kind Main_Window::selected_kind() const {
    return toolkit::value(Op_R)   ? Elem_Kind::resistance
           : toolkit::value(Op_G) ? Elem_Kind::inductance
                                  : Elem_Kind::capacitance;
}

int Main_Window::selected_band_count() const {
    // The five-band option itself is never read.
    return toolkit::value(L3_En) ? 3 : toolkit::value(L4_En) ? 4 : 5;
}

void Main_Window::show_selected_state() {
    const Window_State& state = window_state(selected_kind(), selected_band_count());
    for (const auto& [control, group] : state_dependent_) {
        toolkit::show(control, state.shows(group));
    }
}

Reading Main_Window::reading() const {
    return {selected_kind(), selected_band_count(), Band_Sel};
}

void Main_Window::Tabl() {
    const Reading now = reading();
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
}
