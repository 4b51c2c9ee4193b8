// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window used from the keyboard alone: Tab and Shift+Tab round every stop of each
// reachable state, arrow keys inside the option groups, the colour columns as radio groups
// (the arrows move and pick), and the focus ring that shows only when the keyboard moved
// the focus.

#include "contrast.h"
#include "keyboard_driving.h"
#include "state_routes.h"
#include "top_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;
using keys::press;

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { keys::activate(ui); }

    void click_all(const QStringList& names) {
        for (const QString& name : names) {
            ASSERT_TRUE(ui.shown(name)) << name.toStdString();
            ui.click(name);
        }
    }

    // Presses the key and applies the click it should be equal to to the model.
    void press_like(Qt::Key key, const model::Click& click, const std::string& step) {
        press(ui, key);
        state_ = model::after(state_, click);
        keys::expect_window_is(ui, state_, step);
    }

    Window_Driver ui;
    model::State state_;
};

// The stops of a state, in order, as a person sees them: the element kind, the band count,
// one column per band, the output boxes shown and Exit.
QStringList expected_stops(Elem_Kind kind, int bands) {
    QStringList stops{keys::kind_option(kind), QStringLiteral("L%1_En").arg(bands)};
    for (int band = 1; band <= bands; ++band) {
        stops << QStringLiteral("Column%1").arg(band);
    }
    stops << u"Result"_s << u"Ed_Izm"_s << u"Result2"_s << u"R_Full"_s << u"Result3"_s;
    if (kind == C) {
        stops << u"Result4"_s;
    }
    return stops << u"Exit_Btn"_s;
}

class Tab_Round : public Keyboard, public ::testing::WithParamInterface<model::Route> {};

TEST_P(Tab_Round, TabAndShiftTabVisitEveryShownStopOnceInOrder) {
    click_all(GetParam().clicks);
    const model::State reached = model::reached(GetParam());
    // The mouse leaves the focus on the last option clicked; start from the kind option.
    ui.click(keys::kind_option(reached.kind));
    const QStringList stops = expected_stops(reached.kind, reached.bands);
    ASSERT_EQ(keys::focused(), stops.first());

    QStringList forwards;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        press(ui, Qt::Key_Tab);
        forwards << keys::stop();
        EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << keys::focused().toStdString();
    }
    QStringList expected_forwards = stops.mid(1);
    expected_forwards << stops.first();
    EXPECT_EQ(forwards, expected_forwards);

    QStringList backwards;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        press(ui, Qt::Key_Tab, Qt::ShiftModifier);
        backwards << keys::stop();
    }
    QStringList expected_backwards;
    for (qsizetype i = stops.size() - 1; i >= 0; --i) {
        expected_backwards << stops[i];
    }
    EXPECT_EQ(backwards, expected_backwards);
    // Going round selects nothing.
    keys::expect_window_is(ui, reached, "going round");
}

INSTANTIATE_TEST_SUITE_P(States, Tab_Round, ::testing::ValuesIn(model::routes), model::route_name);

TEST_F(Keyboard, ShiftTabRightAfterTabLeavesTheBandCountGroup) {
    ASSERT_EQ(keys::focused(), u"Op_R"_s);
    press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"L5_En"_s);
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::focused(), u"Op_R"_s);
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::focused(), u"Exit_Btn"_s);
    press(ui, Qt::Key_Backtab);
    press(ui, Qt::Key_Tab);
    press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"Op_R"_s);
}

// The program shows the window inside a top-level window of its own, on every platform, with
// the program's title bar above it where the desktop draws none: the keys work the same there.
void keyboard_in_the_top_window(bool own_title_bar) {
    auto* window = new Main_Window;
    const QPointer<QWidget> frame = show_in_top_window(window, own_title_bar);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    window->Swatch_Click(1, 4);
    window->control(u"Op_R"_s)->setFocus(Qt::OtherFocusReason);
    bool exit_pressed = false;
    QObject::connect(qobject_cast<QPushButton*>(window->control(u"Exit_Btn"_s)),
                     &QPushButton::clicked, [&exit_pressed] { exit_pressed = true; });

    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    key(Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"L5_En"_s);
    key(Qt::Key_Tab);
    EXPECT_EQ(keys::stop(), u"Column1"_s);
    const auto* ring = window->findChild<Focus_Ring*>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible() && ring->widget());
    // Entered at band 1's colour, yellow, as in a top-level window.
    ASSERT_TRUE(ring->widget());
    EXPECT_EQ(ring->widget()->objectName(), u"L1_4"_s);
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(keys::focused(), u"Op_R"_s);
    key(Qt::Key_Backtab);
    EXPECT_EQ(keys::focused(), u"Exit_Btn"_s);
    key(Qt::Key_Return);
    EXPECT_TRUE(exit_pressed);
    // Exit unloads the form, which closes the top-level window and takes the form with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull()) << "Exit left the top-level window open";
    delete frame.data();
}

TEST(Keyboard_In_A_Frame, TabReachesTheColumnsTheRingShowsAndReturnPressesExit) {
    for (const bool own_title_bar : {false, true}) {
        SCOPED_TRACE(own_title_bar ? "under the program's own title bar" : "under the desktop's");
        keyboard_in_the_top_window(own_title_bar);
    }
}

TEST_F(Keyboard, ArrowKeysInTheOptionGroupsChooseAsAClickDoes) {
    using model::band_count;
    using model::element_kind;
    keys::expect_window_is(ui, state_, "start");
    // The element kinds, round the group both ways.
    press_like(Qt::Key_Down, element_kind(C), "Down from resistance");
    EXPECT_TRUE(ui.shown("Result4")) << "the capacitance handler ran";
    press_like(Qt::Key_Down, element_kind(L), "Down from capacitance");
    press_like(Qt::Key_Right, element_kind(R), "Right from inductance, round to the first");
    press_like(Qt::Key_Up, element_kind(L), "Up from resistance, round to the last");
    EXPECT_EQ(keys::focused(), u"Op_G"_s);
    // Inductance hides "5": the band-count group goes round 3 and 4 only.
    press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"L4_En"_s);
    press_like(Qt::Key_Right, band_count(3), "Right from 4 with 5 hidden");
    press_like(Qt::Key_Left, band_count(4), "Left from 3 with 5 hidden");
    press(ui, Qt::Key_Backtab);
    press_like(Qt::Key_Left, element_kind(C), "Left from inductance");
    press(ui, Qt::Key_Tab);
    press_like(Qt::Key_Right, band_count(5), "Right from 4");
    press_like(Qt::Key_Down, band_count(3), "Down from 5, round to 3");
    EXPECT_EQ(keys::focused(), u"L3_En"_s);
}

// The swatches of a column from top to bottom as drawn: white at the top down to black,
// then gold and silver (none in columns 1 and 2).
constexpr std::array<Colour_Index, 12> drawn_order{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11};

TEST_F(Keyboard, TheArrowsPickEverySwatchOfEveryColumnAsAClickDoes) {
    // Down from the top of a column to its bottom, one swatch a key; Home and End to the
    // ends; Space picks the swatch again.
    const auto walk_column = [&](int band, int shown_rows) {
        const std::string column = "column " + std::to_string(band);
        ASSERT_EQ(keys::stop(), QStringLiteral("Column%1").arg(band));
        ASSERT_EQ(keys::focused(), QStringLiteral("L%1_9").arg(band)) << "entered at white";
        for (int row = 1; row < shown_rows; ++row) {
            const int index = drawn_order[static_cast<std::size_t>(row)];
            press_like(Qt::Key_Down, model::swatch(band, index),
                       "Down to " + std::to_string(index) + " in " + column);
            EXPECT_EQ(keys::ring(ui), QStringLiteral("L%1_%2").arg(band).arg(index));
        }
        const int bottom = drawn_order[static_cast<std::size_t>(shown_rows - 1)];
        press(ui, Qt::Key_Down);
        keys::expect_window_is(ui, state_, "Down at the bottom of " + column);
        press_like(Qt::Key_Home, model::swatch(band, white), "Home in " + column);
        press(ui, Qt::Key_Up);
        keys::expect_window_is(ui, state_, "Up at the top of " + column);
        press_like(Qt::Key_End, model::swatch(band, bottom), "End in " + column);
        press_like(Qt::Key_Space, model::swatch(band, bottom), "Space in " + column);
        press_like(Qt::Key_Home, model::swatch(band, white), "Home again in " + column);
    };
    keys::tab_to(ui, u"Column1"_s);
    // Five bands: column 3 shows no gold or silver.
    const int shown_rows[] = {10, 10, 10, 12, 12};
    for (int band = 1; band <= 5; ++band) {
        if (band > 1) {
            press(ui, Qt::Key_Right);
        }
        walk_column(band, shown_rows[band - 1]);
    }
    // Four bands bring them into column 3.
    click_all({u"L4_En"_s});
    state_ = model::after(state_, model::band_count(4));
    keys::tab_to(ui, u"Column3"_s);
    walk_column(3, 12);
}

TEST_F(Keyboard, AColumnIsEnteredAtItsBandsColourAndStopsAtItsEnds) {
    click_all({u"L2_7"_s});
    state_ = model::after(state_, model::swatch(2, 7));
    // A click gives the swatch the focus, as it gives an option, but shows no ring.
    EXPECT_EQ(keys::focused(), u"L2_7"_s);
    EXPECT_EQ(keys::ring(ui), u""_s);
    keys::tab_to(ui, u"Column3"_s);
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::ring(ui), u"L2_7"_s);
    keys::expect_window_is(ui, state_, "Tab into column 2: nothing picked");
    press_like(Qt::Key_End, model::swatch(2, 0), "End");
    press(ui, Qt::Key_Down);
    EXPECT_EQ(keys::ring(ui), u"L2_0"_s) << "no way round past the bottom";
    press_like(Qt::Key_Home, model::swatch(2, white), "Home");
    press(ui, Qt::Key_Up);
    EXPECT_EQ(keys::ring(ui), u"L2_9"_s) << "no way round past the top";
    press_like(Qt::Key_Down, model::swatch(2, 8), "Down");
    // Going to another column picks nothing.
    press(ui, Qt::Key_Left);
    EXPECT_EQ(keys::ring(ui), u"L1_9"_s);
    press(ui, Qt::Key_Right);
    EXPECT_EQ(keys::ring(ui), u"L2_8"_s) << "entered at the band's colour again";
    keys::expect_window_is(ui, state_, "Left and Right");
}

TEST_F(Keyboard, ABandColourThatIsHiddenEntersTheColumnAtItsTopWithoutPickingIt) {
    click_all({u"L4_En"_s, u"L3_10"_s, u"L5_En"_s});
    state_ = model::after(state_, model::band_count(4));
    state_ = model::after(state_, model::swatch(3, 10));
    state_ = model::after(state_, model::band_count(5));
    keys::tab_to(ui, u"Column2"_s);
    press(ui, Qt::Key_Right);
    EXPECT_EQ(keys::stop(), u"Column3"_s);
    EXPECT_EQ(keys::ring(ui), u"L3_9"_s);
    keys::expect_window_is(ui, state_, "column 3 entered at white; band 3 stays gold");
    press(ui, Qt::Key_Tab);
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::ring(ui), u"L3_9"_s) << "Shift+Tab enters it the same way";
    keys::expect_window_is(ui, state_, "column 3 entered backwards");
    press_like(Qt::Key_Space, model::swatch(3, white), "Space picks white");
    keys::tab_to(ui, u"Column3"_s);
    press(ui, Qt::Key_Right);
    press(ui, Qt::Key_Left);
    press_like(Qt::Key_End, model::swatch(3, 0), "gold and silver are not offered with five bands");
}

TEST_F(Keyboard, InductanceColumnFourOffersOnlyGoldAndSilver) {
    click_all({u"Op_G"_s});
    state_ = model::after(state_, model::element_kind(L));
    keys::tab_to(ui, u"Column3"_s);
    press(ui, Qt::Key_Right);
    ASSERT_EQ(keys::stop(), u"Column4"_s);
    EXPECT_EQ(keys::ring(ui), u"L4_10"_s);
    press(ui, Qt::Key_Home);
    EXPECT_EQ(keys::ring(ui), u"L4_10"_s);
    press_like(Qt::Key_Down, model::swatch(4, expected::silver), "silver picked");
    press(ui, Qt::Key_Right);
    EXPECT_EQ(keys::stop(), u"Column4"_s) << "there is no shown column 5";
    press_like(Qt::Key_Up, model::swatch(4, expected::gold), "gold picked");
    press(ui, Qt::Key_Up);
    keys::expect_window_is(ui, state_, "Up at gold");
}

TEST_F(Keyboard, ThreeBandsLeaveThreeColumnsToGoBetween) {
    click_all({u"L3_En"_s});
    keys::tab_to(ui, u"Column1"_s);
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Left, "Column1"},  {Qt::Key_Right, "Column2"}, {Qt::Key_Right, "Column3"},
        {Qt::Key_Right, "Column3"}, {Qt::Key_Left, "Column2"},
    };
    for (const auto& [key, column] : steps) {
        press(ui, key);
        EXPECT_EQ(keys::stop(), QString::fromLatin1(column));
    }
    EXPECT_FALSE(keys::column(ui, 4)->isVisible());
    EXPECT_FALSE(keys::column(ui, 5)->isVisible());
}

TEST_F(Keyboard, TheFocusRingStandsOutAgainstTheWindowAndShowsOnlyForTheKeyboard) {
    const QImage untouched = ui.picture();
    EXPECT_EQ(keys::ring(ui), u""_s) << "focus given at start is not shown as keyboard focus";
    press(ui, Qt::Key_Tab);
    press(ui, Qt::Key_Tab);
    ASSERT_EQ(keys::ring(ui), u"L1_9"_s);
    const QImage ringed = ui.picture();
    const QRect swatch = ui.geometry_in_window("L1_9");
    const QRgb background = untouched.pixel(swatch.left() - 2, swatch.center().y());
    const QRgb outer = ringed.pixel(swatch.left() - 2, swatch.center().y());
    const QRgb inner = ringed.pixel(swatch.left() - 1, swatch.center().y());
    EXPECT_GE(contrast(outer, background), 3.0)
        << hex(outer).toStdString() << " on " << hex(background).toStdString();
    EXPECT_GE(contrast(inner, ui.background("L1_9")), 3.0) << hex(inner).toStdString();
    // Around an option as well.
    press(ui, Qt::Key_Backtab);
    ASSERT_EQ(keys::ring(ui), u"L5_En"_s);
    const QRect option = ui.geometry_in_window("L5_En");
    const QRgb around = ui.picture().pixel(option.center().x(), option.top() - 2);
    EXPECT_GE(contrast(around, untouched.pixel(option.center().x(), option.top() - 2)), 3.0);
    // A mouse click hides it, and the window looks exactly as before the keyboard was used.
    ui.click("Op_R");
    EXPECT_EQ(keys::ring(ui), u""_s);
    EXPECT_TRUE(ui.picture() == untouched);
}

// A click where no control takes the focus (a colour name, a column header, the body) hides
// the ring as well, and leaves the focus where the keyboard put it.
TEST_F(Keyboard, AClickBesideTheControlsHidesTheRingAndKeepsTheFocus) {
    for (const char* beside : {"Label2", "Label18", "Shape1"}) {
        keys::tab_to(ui, u"Column3"_s);
        press(ui, Qt::Key_Backtab);
        ASSERT_EQ(keys::ring(ui), u"L2_9"_s) << beside;
        ui.click(beside);
        EXPECT_EQ(keys::ring(ui), u""_s) << beside;
        EXPECT_EQ(keys::focused(), u"L2_9"_s) << beside;
    }
}

// The keyboard moved the focus, so the ring shows, however the focus came to the group before
// the arrow: given at start, or by a click, with no Tab first.
TEST(Keyboard_Ring, ShowsWhenAKeyMovesTheFocusInAGroupReachedByAClickOrFocusedAtStart) {
    struct Case {
        const char* clicked; // nothing: the focus as given at start
        Qt::Key key;
        const char* ringed;
    };
    const Case cases[] = {
        {nullptr, Qt::Key_Down, "Op_C"},   {nullptr, Qt::Key_Up, "Op_G"},
        {nullptr, Qt::Key_Right, "Op_C"},  {nullptr, Qt::Key_Left, "Op_G"},
        {"Op_C", Qt::Key_Down, "Op_G"},    {"Op_G", Qt::Key_Right, "Op_R"},
        {"L3_En", Qt::Key_Right, "L4_En"}, {"L3_En", Qt::Key_Up, "L5_En"},
        {"L4_En", Qt::Key_Down, "L5_En"},  {"L5_En", Qt::Key_Left, "L4_En"},
        {"L2_5", Qt::Key_Down, "L2_4"},    {"L2_5", Qt::Key_Up, "L2_6"},
        {"L2_5", Qt::Key_Home, "L2_9"},    {"L2_5", Qt::Key_End, "L2_0"},
        {"L2_5", Qt::Key_Right, "L3_9"},   {"L2_5", Qt::Key_Left, "L1_9"},
        {"L2_5", Qt::Key_7, "L3_9"},       {"L5_3", Qt::Key_Up, "L5_4"},
    };
    for (const Case& c : cases) {
        const std::string step = std::string(c.clicked ? c.clicked : "the focus at start") +
                                 ", then " + QKeySequence(c.key).toString().toStdString();
        Window_Driver ui;
        keys::activate(ui);
        if (c.clicked) {
            ui.click(c.clicked);
        }
        ASSERT_EQ(keys::ring(ui), u""_s) << step << ": no ring before the key";
        press(ui, c.key);
        EXPECT_EQ(keys::focused(), QString::fromLatin1(c.ringed)) << step;
        EXPECT_EQ(keys::ring(ui), QString::fromLatin1(c.ringed)) << step;
    }
}

// A press on the program's own title bar is a mouse press on the window as well: the ring
// goes, and the focus stays where the keyboard put it.
TEST(Keyboard_In_A_Frame, APressOnTheOwnTitleBarHidesTheRingAndKeepsTheFocus) {
    auto* form = new Main_Window;
    const QPointer<QWidget> frame = show_in_top_window(form, true);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const auto* ring = form->findChild<Focus_Ring*>();
    ASSERT_TRUE(ring && ring->isVisible() && ring->widget());
    const auto* bar = frame->findChild<QWidget*>(u"Title_Bar"_s);
    ASSERT_NE(bar, nullptr);
    // On the title, away from the icon and the buttons.
    const QPoint on_the_title =
        bar->mapTo(frame.data(), QPoint(bar->width() / 2, bar->height() / 2));
    QTest::mousePress(frame->windowHandle(), Qt::LeftButton, {}, on_the_title);
    QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, {}, on_the_title);
    EXPECT_FALSE(ring->isVisible() && ring->widget());
    EXPECT_EQ(keys::focused(), u"L5_En"_s);
    delete frame.data();
}

} // namespace
