// Every text the window can show fits its control, across and down: the captions as built,
// and every output text of every reachable state with each decimal separator a locale may
// give, measured in the font the control uses once the text is set.

#include "decode_bands.h"
#include "output_box.h"
#include "toolkit.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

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

QString caption_of(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

TEST(Text_Fit, EveryCaptionFitsItsControl) {
    Window_Driver ui;
    int captions = 0;
    for (QWidget* widget : ui.window().findChildren<QWidget*>()) {
        const bool captioned =
            qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        const QString caption = caption_of(widget);
        if (!captioned || caption.isEmpty()) {
            continue;
        }
        ++captions;
        const QFontMetrics metrics(widget->font());
        const QRect room = caption_room(widget);
        const std::string name = widget->objectName().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(caption), room.width())
            << name << " \"" << caption.toStdString() << "\"";
        EXPECT_LE(metrics.height(), room.height()) << name;
    }
    // 6 options, the button, 14 captioned labels and 12 legend labels.
    EXPECT_EQ(captions, 33);
}

using Sel = std::array<std::int16_t, 5>;

// What each band does in each layout: D digit, M multiplier, T tolerance, V voltage,
// - nothing. Every output depends only on the bands of its own role.
struct Layout {
    Elem_Kind kind;
    int bands;
    const char* roles;
};

const Layout layouts[] = {
    {Elem_Kind::resistance, 3, "DDM--"},  {Elem_Kind::resistance, 4, "DDMT-"},
    {Elem_Kind::resistance, 5, "DDDMT"},  {Elem_Kind::capacitance, 3, "DDM--"},
    {Elem_Kind::capacitance, 4, "DDMT-"}, {Elem_Kind::capacitance, 5, "DDMTV"},
    {Elem_Kind::inductance, 3, "DDM--"},  {Elem_Kind::inductance, 4, "DDMT-"},
};

// The colours a band can hold in the window: no gold or silver on bands 1 and 2 (their
// columns have none), only gold or silver on band 4 of an inductor; band 3 can keep gold or
// silver into five-band resistance.
std::vector<std::int16_t> reachable_colours(const Layout& layout, int band) {
    std::vector<std::int16_t> colours;
    const int first = layout.kind == Elem_Kind::inductance && band == 4 ? 10 : 0;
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
        if (roles.find(layout.roles[band - 1]) == std::string_view::npos) {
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

// Every distinct text of each output box over all reachable states.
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
    for (const Layout& layout : layouts) {
        const auto decode = [&](const Sel& sel) {
            collect(Decode_Bands(layout.kind, layout.bands, sel, separator));
        };
        for_each_selection(layout, "DM", decode);
        for_each_selection(layout, "TV", decode);
    }
    return texts;
}

// Columns of the box's picture that carry text: pixels clearly darker than the grey.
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

// The text as painted lies wholly inside the box, placed as the box aligns it.
void expect_painted_inside(Output_Box* box, const std::string& text) {
    toolkit::set_text(box, text);
    const QImage picture = box->grab().toImage();
    const auto [first, last] = ink_columns(picture);
    ASSERT_GE(first, 0) << "no text painted for \"" << text << "\"";
    const int left_gap = first;
    const int right_gap = box->width() - 1 - last;
    const std::string what = box->objectName().toStdString() + " \"" + text + "\"";
    EXPECT_GE(left_gap, 1) << what;
    EXPECT_GE(right_gap, 1) << what;
    // A space at either end is part of the text and is placed too, without ink.
    const QFontMetrics metrics(box->font());
    const QString qtext = QString::fromStdString(text);
    const int blank = metrics.horizontalAdvance(qtext) - metrics.horizontalAdvance(qtext.trimmed());
    if (box->alignment() & Qt::AlignHCenter) {
        EXPECT_LE(std::abs(left_gap - right_gap), 3 + blank) << what << " should be centred";
    } else if (box->alignment() & Qt::AlignRight) {
        EXPECT_LE(right_gap, 4 + blank) << what << " should be right-aligned";
    }
}

struct Separator {
    const char* name;
    const char* text;
};

void PrintTo(const Separator& separator, std::ostream* os) {
    *os << separator.name;
}

class Output_Fit : public ::testing::TestWithParam<Separator> {};

TEST_P(Output_Fit, EveryOutputTextFitsItsBox) {
    const std::map<std::string, std::set<std::string>> texts = all_output_texts(GetParam().text);
    ASSERT_EQ(texts.size(), 6u);
    Window_Driver ui;
    for (const auto& [name, box_texts] : texts) {
        auto* box = ui.get<Output_Box>(QString::fromStdString(name));
        ASSERT_NE(box, nullptr) << name;
        QStyleOptionFrame frame_option;
        frame_option.initFrom(box);
        const int inner_height =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &frame_option, box).height();
        // The texts that come closest to filling the box, to look at as painted.
        std::multimap<double, std::string> fullest;
        for (const std::string& text : box_texts) {
            toolkit::set_text(box, text);
            const QString shown = box->text();
            ASSERT_EQ(shown, QString::fromStdString(text));
            const QFontMetrics metrics(box->font());
            const int width = metrics.horizontalAdvance(shown);
            EXPECT_LE(width, box->text_room())
                << name << " \"" << text << "\" in " << box->font().toString().toStdString();
            EXPECT_LE(metrics.height(), inner_height) << name << " \"" << text << "\"";
            fullest.emplace(double(width) / box->text_room(), text);
            if (fullest.size() > 3) {
                fullest.erase(fullest.begin());
            }
        }
        for (const auto& [fill, text] : fullest) {
            expect_painted_inside(box, text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, Output_Fit,
                         ::testing::Values(Separator{"Comma", ","}, Separator{"Point", "."},
                                           Separator{"ArabicSeparator", "\u066B"}),
                         [](const ::testing::TestParamInfo<Separator>& param_info) {
                             return std::string(param_info.param.name);
                         });

} // namespace
