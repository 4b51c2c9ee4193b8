// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window as it first appears: painted colours, places and sizes, captions, what is
// hidden, the window's own frame, keyboard focus and which control lies in front.
// Every pixel position below is worked out by hand from the layout in twips (15 to a pixel).

#include "expected_ui.h"
#include "layout_reference.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class First_Picture : public ::testing::Test {
protected:
    Window_Driver ui;
};

struct Painted {
    const char* what;
    QPoint at; // in the window's client area
    QRgb colour;
};

using namespace reference::window_colour;
constexpr QRgb white = expected::index_colour[reference::white];

// clang-format off
const Painted painted[] = {
    // Bars 17 x 65 px at x 224, 256, 288, 320, 351 (5265 twips); Line3 one pixel lower.
    {"centre of Line1", {232, 72}, white},
    {"centre of Line2", {264, 72}, white},
    {"centre of Line3", {296, 73}, white},
    {"centre of Line4", {328, 72}, white},
    {"centre of Line5", {359, 72}, white},
    // Body 216..392 x 48..96, seen between and beside the bars.
    {"body between bars 1 and 2", {248, 72}, body_fill},
    {"body between bars 2 and 3", {280, 60}, body_fill},
    {"body between bars 3 and 4", {312, 90}, body_fill},
    {"body between bars 4 and 5", {344, 72}, body_fill},
    {"top border of the body", {248, 48}, body_border},
    {"left border of the body", {216, 72}, body_border},
    // Leads 200..224 and 376..416, y 67..75; the body covers their inner ends.
    {"left lead", {207, 71}, lead},
    {"inner end of the left lead, under the body", {220, 71}, body_fill},
    {"right lead", {405, 71}, lead},
    {"inner end of the right lead, under the body", {384, 71}, body_fill},
    // Outline 192..432 x 8..400, one pixel wide, drawn over the legend's right edge.
    {"left side of the outline", {192, 250}, outline},
    {"top of the outline", {300, 8}, outline},
    {"right side of the outline over a legend label", {432, 120}, outline},
    {"inside the outline, below the body", {312, 100}, background},
    // Window background left and right of the frames, and where hidden controls stand.
    {"between the left area and the outline", {188, 250}, background},
    {"place of the hidden Result4", {60, 318}, background},
    {"place of the hidden L3_10", {295, 360}, background},
    {"row 10 of column 1, which has no swatch", {232, 360}, background},
    {"row 11 of column 2, which has no swatch", {264, 384}, background},
    // Output boxes, just inside their top-left corner.
    {"Result", {18, 183}, box_grey},
    {"Ed_Izm", {58, 183}, box_grey},
    {"Result2", {98, 184}, box_grey},
    {"R_Full", {18, 223}, box_grey},
    {"Result3", {17, 271}, box_grey},
};
// clang-format on

TEST_F(First_Picture, PaintsBarsBodyLeadsOutlineAndBoxesInTheirColours) {
    const QImage picture = ui.picture();
    ASSERT_EQ(picture.size(), QSize(441, 407));
    for (const Painted& p : painted) {
        EXPECT_EQ(hex(picture.pixel(p.at)), hex(p.colour))
            << p.what << " at " << p.at.x() << "," << p.at.y();
    }
}

TEST_F(First_Picture, PaintsEverySwatchInTheColourOfItsIndex) {
    const QImage picture = ui.picture();
    for (int band = 1; band <= 5; ++band) {
        for (int index = 0; index < expected::swatches_in_column(band); ++index) {
            if (band == 3 && index >= expected::gold) {
                continue; // hidden at start
            }
            // 17 px squares, columns 32 px apart from x 224, rows 24 px apart from y 112.
            const int row = reference::colours[static_cast<std::size_t>(index)].grid_row;
            QPoint centre(224 + 32 * (band - 1) + 8, 112 + 24 * row + 8);
            if (band == 1 && index == 2) {
                centre.ry() += 1; // L1_2 stands at 4215 twips, not 4200
            }
            if (band == 2 && index == 7) {
                centre.rx() += 2; // L2_7 stands at 3870 twips, not 3840
            }
            EXPECT_EQ(hex(picture.pixel(centre)),
                      hex(expected::index_colour[static_cast<std::size_t>(index)]))
                << "L" << band << "_" << index;
        }
    }
}

// Every control where the design puts it: each edge at its twips divided by 15, rounded.
TEST_F(First_Picture, PlacesControlsAtTheirTwipsDividedByFifteen) {
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    for (const reference::Placed& p : reference::placed_controls()) {
        const QString name =
            QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size()));
        if (name == u"Main_Window"_s) {
            continue;
        }
        const QWidget* widget = ui.control(name);
        ASSERT_NE(widget, nullptr);
        const QWidget* parent = widget->parentWidget();
        // Swatches lie in the colour columns of their bands.
        if (parent->inherits("Colour_Column")) {
            parent = parent->parentWidget();
        }
        const QString container =
            QString::fromUtf8(p.container.data(), static_cast<qsizetype>(p.container.size()));
        EXPECT_EQ(parent->objectName(), container.isEmpty() ? u"Main_Window"_s : container)
            << name.toStdString();
        const QRect pixels(px(p.left), px(p.top), px(p.left + p.width) - px(p.left),
                           px(p.top + p.height) - px(p.top));
        EXPECT_EQ(QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size()), pixels)
            << name.toStdString();
    }
}

TEST_F(First_Picture, WindowIsFixedAt441By407WithoutMaximiseButton) {
    Main_Window& window = ui.window();
    EXPECT_EQ(window.objectName(), u"Main_Window"_s);
    EXPECT_EQ(window.windowTitle(), u"Vorna...!"_s);
    EXPECT_EQ(window.size(), QSize(441, 407));
    EXPECT_EQ(window.minimumSize(), QSize(441, 407));
    EXPECT_EQ(window.maximumSize(), QSize(441, 407));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    window.resize(600, 500);
    EXPECT_EQ(window.size(), QSize(441, 407));
}

TEST_F(First_Picture, HidesTheVoltageFieldAndGoldAndSilverOfColumn3) {
    for (const char* name : {"L3_10", "L3_11", "Result4", "Result4_Txt"}) {
        EXPECT_FALSE(ui.shown(name)) << name;
    }
    EXPECT_EQ(ui.text(u"Result4"_s), u""_s);
    EXPECT_EQ(ui.text(u"Result4_Txt"_s), u"Напряж."_s);
    // Everything else is shown as in five-band resistance.
    for (const auto& [name, shown] : expected::visibility(expected::reachable_states[0])) {
        EXPECT_EQ(ui.shown(name), shown) << name.toStdString();
    }
}

TEST_F(First_Picture, ColumnsOneAndTwoHaveNoGoldOrSilverSwatch) {
    for (const char* name : {"L1_10", "L1_11", "L2_10", "L2_11"}) {
        EXPECT_EQ(ui.window().control(QString::fromLatin1(name)), nullptr) << name;
    }
    // 10 + 10 + 12 + 12 + 12 swatches, every one a checkable button without a caption.
    const QStringList names = expected::all_swatches();
    EXPECT_EQ(names.size(), 56);
    for (const QString& name : names) {
        const auto* swatch = ui.get<QAbstractButton>(name);
        ASSERT_NE(swatch, nullptr) << name.toStdString();
        EXPECT_TRUE(swatch->isCheckable()) << name.toStdString();
        EXPECT_EQ(swatch->text(), u""_s) << name.toStdString();
    }
}

struct Caption {
    const char* name;
    const char* text;
};

// clang-format off
const Caption captions[] = {
    {"Label23", "Элемент"},  {"Op_R", "Сопротивление"}, {"Op_C", "Емкость"},
    {"Op_G", "Индуктивность"}, {"Label1", "Кол-во полос"},
    {"L3_En", "3"}, {"L4_En", "4"}, {"L5_En", "5"},
    {"Label14", "Номинал"}, {"Label15", "Множитель"}, {"Label17", "x"}, {"Label22", "то есть"},
    {"Label16", "Допуск + -"}, {"Result4_Txt", "Напряж."}, {"Exit_Btn", "Exit"},
    {"Label18", "1"}, {"Label19", "2"}, {"Label20", "3"}, {"Lab_4", "4"}, {"Lab_5", "5"},
    {"Label21", "№ полос"},
    {"Label2", "Белый"}, {"Label3", "Серый"}, {"Label4", "Фиолет."}, {"Label5", "Голубой"},
    {"Label6", "Зеленый"}, {"Label7", "Желтый"}, {"Label8", "Оранжев."}, {"Label9", "Красный"},
    {"Label10", "Коричнев."}, {"Label11", "Черный"}, {"Label12", "Золотой"},
    {"Label13", "Серебр."},
};
// clang-format on

TEST_F(First_Picture, CaptionsAreTheProgramsRussianTexts) {
    for (const Caption& c : captions) {
        const QWidget* widget = ui.control(c.name);
        ASSERT_NE(widget, nullptr);
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        }
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST_F(First_Picture, StartsWithResistanceAndFiveBandsSelectedAndBarsWhite) {
    for (const char* name : {"Op_R", "L5_En"}) {
        EXPECT_TRUE(ui.selected(name)) << name;
    }
    for (const char* name : {"Op_C", "Op_G", "L3_En", "L4_En"}) {
        EXPECT_FALSE(ui.selected(name)) << name;
    }
    const std::array<Colour_Index, 5> all_white{9, 9, 9, 9, 9};
    EXPECT_EQ(ui.window().band_selections(), all_white);
    for (int band = 1; band <= 5; ++band) {
        EXPECT_EQ(hex(ui.bar_colour(band)), hex(white)) << "Line" << band;
    }
}

// The controls that can take the focus, in the order of the window's focus chain.
QStringList focus_chain(QWidget* from) {
    QStringList names;
    QWidget* widget = from;
    do {
        if (widget->focusPolicy() != Qt::NoFocus) {
            names << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != from && names.size() < 100);
    return names;
}

// A focused swatch stands for its colour column, one Tab stop.
QString stop_of(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->inherits("Colour_Column") ? parent->objectName()
                                                       : widget->objectName();
}

TEST_F(First_Picture, FocusStartsOnResistanceAndTabFollowsTheLayoutOrder) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    QWidget* op_r = ui.control("Op_R");
    EXPECT_EQ(QApplication::focusWidget(), op_r);
    // The swatches come after the band count, column by column from the top down, in the
    // order a person works in.
    QStringList expected_order{u"Op_R"_s, u"Op_C"_s, u"Op_G"_s, u"L3_En"_s, u"L4_En"_s, u"L5_En"_s};
    const int top_down[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11};
    for (int band = 1; band <= 5; ++band) {
        for (int index : top_down) {
            if (band > 2 || index < 10) {
                expected_order << QStringLiteral("L%1_%2").arg(band).arg(index);
            }
        }
    }
    expected_order << u"Result"_s << u"Ed_Izm"_s << u"Result2"_s << u"R_Full"_s << u"Result3"_s
                   << u"Result4"_s << u"Exit_Btn"_s;
    EXPECT_EQ(focus_chain(op_r), expected_order);
    // Labels, frames, shapes and the columns themselves never take the focus.
    for (const char* name :
         {"Label14", "Frame1", "Frame2", "Shape1", "Line1", "Label2", "Column1"}) {
        EXPECT_EQ(ui.control(name)->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(First_Picture, TabVisitsEachOptionGroupOnceAndSkipsTheHiddenVoltageBox) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    // Each exclusive group is one Tab stop, entered at its selected option: from the kind
    // options straight to "5".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ui.control("L5_En"));
    QStringList visited;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << stop_of(QApplication::focusWidget());
    }
    const QStringList expected_visits{u"Column1"_s, u"Column2"_s, u"Column3"_s,  u"Column4"_s,
                                      u"Column5"_s, u"Result"_s,  u"Ed_Izm"_s,   u"Result2"_s,
                                      u"R_Full"_s,  u"Result3"_s, u"Exit_Btn"_s, u"Op_R"_s};
    EXPECT_EQ(visited, expected_visits);
}

TEST_F(First_Picture, TabAndBacktabEnterAnOptionGroupAtItsSelectedOption) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    ui.click("L3_En");
    ui.click("Op_C");
    ui.control("Op_R")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.control("L3_En"));
    ui.control("L1_9")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ui.control("L3_En"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ui.control("Op_C"));
    // Entering a group by Tab selects nothing by itself.
    EXPECT_TRUE(ui.selected("Op_C"));
    EXPECT_TRUE(ui.selected("L3_En"));
}

// Index among the window's children: a later child is painted over an earlier one.
// A swatch is drawn with its colour column.
int stacking_place(const Window_Driver& ui, const char* name) {
    const QWidget* widget = ui.control(name);
    while (widget->parentWidget()->inherits("Colour_Column")) {
        widget = widget->parentWidget();
    }
    return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

struct Overlap {
    const char* front;
    const char* back;
};

const Overlap overlaps[] = {
    {"Line1", "Shape1"},     {"Line3", "Shape1"},        {"Line5", "Shape1"},
    {"Shape1", "Shape2(0)"}, {"Shape1", "Shape2(1)"},    {"Shape3", "Label2"},
    {"Shape3", "L5_11"},     {"Shape3", "L1_0"},         {"Frame1", "Frame2"},
    {"Result", "Label14"},   {"Result2", "Label15"},     {"R_Full", "Label22"},
    {"Result3", "Label16"},  {"Result4", "Result4_Txt"},
};

TEST_F(First_Picture, BarsLieOverTheBodyAndBoxesOverTheirCaptions) {
    for (const Overlap& o : overlaps) {
        EXPECT_GT(stacking_place(ui, o.front), stacking_place(ui, o.back))
            << o.front << " should be in front of " << o.back;
    }
    const QRect line3 = ui.geometry_in_window("Line3");
    EXPECT_EQ(ui.window().childAt(line3.center()), ui.control("Line3"));
}

TEST_F(First_Picture, ClickOnASwatchReachesItThroughTheOutlineAboveIt) {
    // The outline Shape3 covers the whole grid and lies in front of it.
    ASSERT_TRUE(ui.geometry_in_window("Shape3").contains(ui.click_point("L3_5")));
    ui.click_swatch(3, 5);
    EXPECT_EQ(ui.window().band_selections()[2], 5);
    EXPECT_EQ(hex(ui.bar_colour(3)), hex(expected::index_colour[5]));
    ui.click_swatch(5, 11);
    EXPECT_EQ(ui.window().band_selections()[4], 11);
    EXPECT_EQ(hex(ui.bar_colour(5)), hex(expected::index_colour[expected::silver]));
}

} // namespace
