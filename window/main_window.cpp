#include "main_window.h"

#include "accessibility.h"
#include "click_label.h"
#include "control_factory.h"
#include "decode_bands.h"
#include "form_layout.h"
#include "keyboard_use.h"
#include "toolkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

Main_Window::Main_Window(QWidget* parent) : QWidget(parent) {
    setObjectName("Main_Window");
    setWindowTitle("Vorna...!");
    // Fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    const QRect client = twips_to_pixels(0, 0, client_width_twips, client_height_twips);
    setFixedSize(client.size());

    build_controls();
    find_controls();
    Form_Load();
    connect_handlers();
    install_keyboard_use(*this);
}

void Main_Window::build_controls() {
    install_window_accessibility();
    style_window(this);
    for (const Control_Row& row : window_controls()) {
        QWidget* container =
            row.container.empty() ? this : by_name_.value(QString::fromStdString(row.container));
        QWidget* widget = make_control(row, container);
        by_name_.insert(widget->objectName(), widget);
    }
    // Later siblings paint over earlier ones: raise from the back to the front.
    const auto& order = stacking_front_to_back();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (QWidget* widget = by_name_.value(QString::fromStdString(*it))) {
            widget->raise();
        }
    }
    QWidget* previous = nullptr;
    for (const std::string& name : tab_order()) {
        QWidget* widget = by_name_.value(QString::fromStdString(name));
        if (previous) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void Main_Window::find_controls() {
    const auto get = [this]<typename T>(T*& out, const char* name) {
        out = qobject_cast<T*>(by_name_.value(QString::fromLatin1(name)));
        Q_ASSERT(out);
    };
    get(Op_R, "Op_R");
    get(Op_C, "Op_C");
    get(Op_G, "Op_G");
    get(L3_En, "L3_En");
    get(L4_En, "L4_En");
    get(L5_En, "L5_En");
    get(Result, "Result");
    get(Ed_Izm, "Ed_Izm");
    get(Result2, "Result2");
    get(R_Full, "R_Full");
    get(Result3, "Result3");
    get(Result4, "Result4");
    get(Result4_Txt, "Result4_Txt");
    get(Lab_4, "Lab_4");
    get(Lab_5, "Lab_5");
    get(Exit_Btn, "Exit_Btn");
    for (int band = 1; band <= 5; ++band) {
        const auto b = static_cast<std::size_t>(band - 1);
        Line[b] =
            qobject_cast<QLabel*>(by_name_.value(QString::fromStdString(band_bar_name(band))));
        for (int index = 0; index < colour_count; ++index) {
            swatch[b][static_cast<std::size_t>(index)] = qobject_cast<Click_Label*>(
                by_name_.value(QString::fromStdString(swatch_name(band, index))));
        }
        Line[b]->setAccessibleName(QString::fromStdString(band_bar_accessible_name(band, white)));
    }
}

void Main_Window::connect_handlers() {
    for (int band = 1; band <= 5; ++band) {
        for (int index = 0; index < colour_count; ++index) {
            if (Click_Label* s =
                    swatch[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(index)]) {
                const auto i = static_cast<Colour_Index>(index);
                connect(s, &Click_Label::clicked, this, [this, band, i] { Swatch_Click(band, i); });
            }
        }
    }
    // A click selects the option first, then its handler runs; an option that is already
    // selected stays as it is.
    const std::pair<QRadioButton*, void (Main_Window::*)()> options[] = {
        {L3_En, &Main_Window::L3_En_Click}, {L4_En, &Main_Window::L4_En_Click},
        {L5_En, &Main_Window::L5_En_Click}, {Op_R, &Main_Window::Op_R_Click},
        {Op_C, &Main_Window::Op_C_Click},   {Op_G, &Main_Window::Op_G_Click},
    };
    for (const auto& [option, handler] : options) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) {
                (this->*handler)();
            }
        });
    }
    connect(Exit_Btn, &QPushButton::clicked, this, &Main_Window::Exit_Btn_Click);
}

void Main_Window::Form_Load() {
    // The colour tables are constant data, complete before anything runs.
    for (Colour_Index& selection : Band_Sel) {
        selection = white;
    }
    Tabl();
    Op_R->setFocus();
}

void Main_Window::Tabl() {
    const Elem_Kind kind = toolkit::value(Op_R)   ? Elem_Kind::resistance
                           : toolkit::value(Op_G) ? Elem_Kind::inductance
                                                  : Elem_Kind::capacitance;
    const int count = toolkit::value(L3_En) ? 3 : toolkit::value(L4_En) ? 4 : 5;
    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();

    const Decoded out = Decode_Bands(
        kind, count, Band_Sel,
        std::string_view(separator.constData(), static_cast<std::size_t>(separator.size())));
    toolkit::set_text(Result, out.Result);
    toolkit::set_text(Result2, out.Result2);
    toolkit::set_text(Result3, out.Result3);
    if (out.Result4) {
        toolkit::set_text(Result4, *out.Result4);
    }
    toolkit::set_text(Ed_Izm, out.Ed_Izm);
    toolkit::set_text(R_Full, out.R_Full);
}

void Main_Window::Exit_Btn_Click() {
    toolkit::unload(this);
}
