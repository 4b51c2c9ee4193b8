// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "shown_texts.h"

#include "band_reference.h"
#include "colour_reference.h"
#include "decode_bands.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Where a caption is drawn inside its control.
QRect caption_room(const QWidget* widget) {
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton style_option;
        style_option.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style_option,
                                               option);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton style_option;
        style_option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &style_option,
                                               button);
    }
    return qobject_cast<const QLabel*>(widget)->contentsRect();
}

std::pair<int, int> ink_columns(const QImage& picture) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 140) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QString caption_of(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

namespace {

using Sel = std::array<std::int16_t, 5>;

// Every output depends only on the bands of its own role.
using Layout = reference::Band_Layout;

// The colours a band can hold in the window: no gold or silver on bands 1 and 2 (their
// columns have none), only gold or silver on band 4 of an inductor; band 3 can keep gold or
// silver into five-band resistance.
std::vector<std::int16_t> reachable_colours(const Layout& layout, int band) {
    std::vector<std::int16_t> colours;
    const int first = layout.kind == Elem_Kind::inductance && band == 4 ? reference::gold : 0;
    const int last = band <= 2 ? 9 : 11;
    for (int c = first; c <= last; ++c) {
        colours.push_back(static_cast<std::int16_t>(c));
    }
    return colours;
}

// Calls visit for every selection of the bands whose role is in `roles`, the others white.
void for_each_selection(const Layout& layout, std::string_view roles,
                        const std::function<void(const Sel&)>& visit) {
    const std::function<void(int, Sel)> recurse = [&](int band, Sel sel) {
        if (band > 5) {
            visit(sel);
            return;
        }
        if (roles.find(layout.roles[static_cast<std::size_t>(band - 1)]) ==
            std::string_view::npos) {
            recurse(band + 1, sel);
            return;
        }
        for (std::int16_t colour : reachable_colours(layout, band)) {
            sel[static_cast<std::size_t>(band - 1)] = colour;
            recurse(band + 1, sel);
        }
    };
    recurse(1, Sel{9, 9, 9, 9, 9});
}

} // namespace

std::map<std::string, std::set<std::string>> all_output_texts(std::string_view separator) {
    std::map<std::string, std::set<std::string>> texts;
    const auto collect = [&](const Decoded& out) {
        texts["Result"].insert(out.Result);
        texts["Ed_Izm"].insert(out.Ed_Izm);
        texts["Result2"].insert(out.Result2);
        texts["R_Full"].insert(out.R_Full);
        texts["Result3"].insert(out.Result3);
        if (out.Result4) {
            texts["Result4"].insert(*out.Result4);
        }
    };
    for (const Layout& layout : reference::band_layouts) {
        const auto decode = [&](const Sel& sel) {
            collect(Decode_Bands({layout.kind, layout.bands, sel}, separator));
        };
        for_each_selection(layout, "DM", decode);
        for_each_selection(layout, "TV", decode);
    }
    return texts;
}
