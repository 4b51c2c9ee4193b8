// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The line to type a reading in (Ctrl+F) as a user meets it: the longest line the window
// copies fits it whole; what it says it will set names the band count whenever that
// changes; Esc closes it wherever the focus is, and what it says follows a click made
// meanwhile; a reading it takes that hides the control with the focus leaves the focus on
// the option chosen, as a click there would; a screen reader finds a group with its field;
// the notice of a reading not taken stays under its box when the window moves. Beside it,
// what the keyboard does with the Tab stop of a colour column whose squares come and go,
// and Shift+F10 on an output box.

#include "keyboard_driving.h"
#include "locale_texts.h"
#include "reading_texts.h"
#include "toolkit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using keys::press;

QLineEdit* open_line(Window_Driver& ui) {
    auto* line = ui.window().findChild<QLineEdit*>(QStringLiteral("Value_Text"));
    return line && line->isVisible() ? line : nullptr;
}

QString preview(Window_Driver& ui) {
    const auto* label = ui.window().findChild<QLabel*>(QStringLiteral("Value_Preview"));
    return label ? label->text() : QString();
}

// Typed as a keyboard types it, one character at a time (Qt Test types ASCII only).
void type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press_event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press_event);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Ctrl+F, the text typed over whatever the line held.
QLineEdit* type_reading(Window_Driver& ui, const char* text) {
    press(ui, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* line = open_line(ui);
    if (line) {
        line->clear();
        type(line, locale_texts::in_locale(QString::fromUtf8(text)));
    }
    return line;
}

class Typed_Line : public ::testing::Test {
protected:
    void SetUp() override {
        keys::activate(ui);
        // Made before the line: the line, made on first use, is no control of the form.
        probe = std::make_unique<Window_Probe>(ui.window());
    }

    void click(const QString& name) {
        ui.click(name);
        state = model::after(state, name);
    }

    void expect_window_agrees(const std::string& step) {
        for (const std::string& difference : probe->differences(state)) {
            ADD_FAILURE() << difference << " after " << step;
        }
    }

    Window_Driver ui;
    model::State state;
    std::unique_ptr<Window_Probe> probe;
};

// ---- What the line holds and says ------------------------------------------------------

// The longest line Ctrl+C copies, over every selection of every kind and band count.
QString longest_copied_line() {
    std::string longest;
    const auto consider = [&](const Reading& r) {
        const std::string line = reading_line(r, toolkit::decimal_separator());
        if (QString::fromStdString(line).size() > QString::fromStdString(longest).size()) {
            longest = line;
        }
    };
    const std::pair<Elem_Kind, int> layouts[] = {
        {Elem_Kind::resistance, 3},  {Elem_Kind::resistance, 4},  {Elem_Kind::resistance, 5},
        {Elem_Kind::capacitance, 3}, {Elem_Kind::capacitance, 4}, {Elem_Kind::capacitance, 5},
        {Elem_Kind::inductance, 3},  {Elem_Kind::inductance, 4},
    };
    for (const auto& [kind, bands] : layouts) {
        Reading r{kind, bands, {0, 0, 0, 0, 0}};
        int combinations = 1;
        for (int b = 0; b < bands; ++b) {
            combinations *= colour_count;
        }
        for (int n = 0; n < combinations; ++n) {
            int rest = n;
            for (int b = 0; b < bands; ++b) {
                r.Band_Sel[static_cast<std::size_t>(b)] = static_cast<Colour_Index>(rest % 12);
                rest /= 12;
            }
            consider(r);
        }
    }
    return QString::fromStdString(longest);
}

TEST_F(Typed_Line, TheLongestCopiedLineFitsTheLineWholeAndUnscrolled) {
    const QString longest = longest_copied_line();
    // Worked out by hand: white, white, white times 10^9 is the largest value, gray gives
    // the two tolerances.
    ASSERT_GE(longest.size(),
              locale_texts::in_locale(QStringLiteral("99000 МОм ± 30 % или ± 0,1 %")).size());
    press(ui, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* line = open_line(ui);
    ASSERT_NE(line, nullptr);
    type(line, longest);
    EXPECT_EQ(line->text(), longest) << "the line cut what it was given";
    // Unscrolled: from its first character to its last the cursor moves the whole width of
    // the text, which it could not if the line had to scroll to show the end.
    const auto cursor = [line] {
        line->repaint(); // where QLineEdit works out how far it scrolls
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    line->home(false);
    const int start = cursor().center().x();
    line->end(false);
    const int end = cursor().center().x();
    EXPECT_GE(end - start, line->fontMetrics().horizontalAdvance(longest) - 1)
        << longest.toStdString() << " does not fit the line of width " << line->width();
    EXPECT_LE(cursor().right(), line->width());
}

TEST_F(Typed_Line, WhatItWillSetNamesTheKindAndBandCountWheneverEitherChanges) {
    click("L4_En");
    // From four-band resistance, every band white; worked out from the colour code by hand.
    const struct {
        const char* typed;
        const char* preview;
    } cases[] = {
        // The band count alone changes: a third significant digit needs five bands, whose
        // fifth keeps its white.
        {"4,75 кОм", "Сопротивление, 5 полос: жёлтый, фиолетовый, зелёный, коричневый, белый"},
        // The kind alone changes: a capacitor keeps the four bands, band 4 as it was.
        {"47n", "Емкость, 4 полосы: жёлтый, фиолетовый, оранжевый, белый"},
        // Neither.
        {"4K7J", "жёлтый, фиолетовый, красный, золотой"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(type_reading(ui, c.typed), nullptr) << c.typed;
        EXPECT_EQ(preview(ui), QString::fromUtf8(c.preview)) << c.typed;
        QTest::keyClick(open_line(ui), Qt::Key_Escape);
    }
}

TEST_F(Typed_Line, AScreenReaderFindsAGroupHoldingTheFieldThatDescribesTheChoice) {
    QLineEdit* line = type_reading(ui, "4K7J");
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Номинал для подбора");
    EXPECT_EQ(field->text(QAccessible::Description),
              "жёлтый, фиолетовый, чёрный, коричневый, золотой");
    QAccessibleInterface* group = field->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "Подобрать по номиналу");
    EXPECT_FALSE(group->state().invisible);
}

// ---- Esc, and a click while the line is open ----------------------------------------------

TEST_F(Typed_Line, EscClosesTheLineWhereverTheFocusIsAndLeavesTheFocusThere) {
    click("Op_C");
    // Each place reached with Tab from the open line, as a keyboard user goes.
    for (const char* place : {"Op_C", "L5_En", "Column2", "R_Full", "Result4", "Exit_Btn"}) {
        press(ui, Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(open_line(ui), nullptr) << place;
        keys::tab_to(ui, QString::fromLatin1(place));
        const QString focus = keys::focused();
        press(ui, Qt::Key_Escape);
        EXPECT_EQ(open_line(ui), nullptr) << "Esc on " << place;
        EXPECT_EQ(keys::focused(), focus) << "Esc on " << place;
        EXPECT_TRUE(ui.window().isVisible()) << "Esc on " << place << " is not Exit";
        expect_window_agrees(std::string("Esc on ") + place);
    }
    // Closed, Esc does nothing.
    press(ui, Qt::Key_Escape);
    EXPECT_EQ(keys::focused(), "Exit_Btn");
    EXPECT_TRUE(ui.window().isVisible());
}

TEST_F(Typed_Line, WhatItWillSetFollowsAClickMadeWhileItIsOpen) {
    click("L4_En");
    QLineEdit* line = type_reading(ui, "4K7J");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(preview(ui), "жёлтый, фиолетовый, красный, золотой");
    // A click on "5" takes the focus from the line, which stays open; with five bands 4K7 is
    // 470 times 10, and the fifth band is the tolerance.
    click("L5_En");
    ASSERT_EQ(keys::focused(), "L5_En");
    ASSERT_NE(open_line(ui), nullptr);
    const char* five_bands = "жёлтый, фиолетовый, чёрный, коричневый, золотой";
    EXPECT_EQ(preview(ui), five_bands);
    EXPECT_EQ(line->accessibleDescription(), five_bands);
    // And a click on another kind: 4K7 is ohms whatever is shown.
    click("Op_C");
    EXPECT_EQ(preview(ui),
              "Сопротивление, 5 полос: жёлтый, фиолетовый, чёрный, коричневый, золотой");
}

// ---- Where the focus goes ---------------------------------------------------------------

TEST_F(Typed_Line, AReadingThatHidesTheFocusedControlLeavesTheFocusOnTheOptionChosen) {
    // The focus reached with the keyboard, then Ctrl+F, the reading, Enter. Where it must be
    // after: where it was while that is still shown, else the option whose choice hid it, as
    // a click on that option would leave it (worked out from the README's rules).
    const struct {
        const char* kind; // clicked first
        const char* place;
        const char* typed;
        const char* focus_after;
    } cases[] = {
        // Three bands hide column 5: the five-band capacitor offers no gold multiplier.
        {"Op_C", "Column5", "4,7 пФ", "L3_En"},
        // A resistor hides the voltage box.
        {"Op_C", "Result4", "4,7 кОм", "Op_R"},
        // An inductor hides the option "5": its choice selects "4", which takes the focus.
        {"Op_R", "L5_En", "100 мкГн", "L4_En"},
        // A reading that hides nothing: the focus goes back where it was.
        // Band 2 turns violet: the focus follows its column's check, as it does for a paste.
        {"Op_R", "Column2", "4K7J", "L2_7"},
        {"Op_R", "R_Full", "47 Ом ± 20 %", "R_Full"},
    };
    for (const auto& c : cases) {
        Window_Driver fresh;
        keys::activate(fresh);
        fresh.click(QString::fromLatin1(c.kind));
        keys::tab_to(fresh, QString::fromLatin1(c.place));
        ASSERT_NE(type_reading(fresh, c.typed), nullptr) << c.typed;
        QTest::keyClick(open_line(fresh), Qt::Key_Return);
        ASSERT_EQ(open_line(fresh), nullptr) << c.typed << " was not taken";
        EXPECT_EQ(keys::focused(), c.focus_after) << c.typed << " from " << c.place;
        // The keyboard moved the focus last: the ring shows where it is.
        EXPECT_EQ(keys::ring(fresh), c.focus_after) << c.typed << " from " << c.place;
    }
}

// ---- The notice of a reading not taken ----------------------------------------------------

// The notice is a window of its own, placed on the screen: when the window it belongs to is
// moved, it goes along, just under the full-value box.
TEST_F(Typed_Line, TheNoticeStaysUnderTheFullValueBoxWhenTheWindowMoves) {
    QLineEdit* line = type_reading(ui, "4,75 nF");
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_Return);
    const auto* notice = ui.window().findChild<QLabel*>(QStringLiteral("Reading_Notice"));
    ASSERT_TRUE(notice && notice->isVisible());
    const QWidget* full = ui.control(QStringLiteral("R_Full"));
    QWidget* top = ui.window().window();
    for (const QPoint by : {QPoint(40, 30), QPoint(-25, 60)}) {
        const QPoint under_before = full->mapToGlobal(QPoint(0, full->height() + 2));
        top->move(top->pos() + by);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return full->mapToGlobal(QPoint(0, full->height() + 2)) == under_before + by; }));
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->pos(), under_before + by);
    }
}

// ---- A colour column's Tab stop while its squares come and go ---------------------------

void act(QWidget* control, const QString& action) {
    QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(action);
}

// Gold chosen in column 3 with four bands; five bands hide it, so Tab enters the column at
// its top square, white, without choosing it. A screen reader then chooses the band count
// and the focus stays on white while gold comes back or goes again: white stays the
// column's one stop, so Tab goes on to the next column and Shift+Tab to the one before.
TEST_F(Typed_Line, AFocusedSquareNotChosenStaysTheStopWhileItsColumnShowsOrHidesSquares) {
    for (const char* name : {"L4_En", "L3_10", "L5_En"}) {
        click(name);
    }
    keys::tab_to(ui, QStringLiteral("Column3"));
    ASSERT_EQ(keys::focused(), "L3_9");
    const struct {
        const char* option; // pressed by a screen reader
        bool gold_shown;
    } steps[] = {{"L4_En", true}, {"L5_En", false}, {"L3_En", true}};
    for (const auto& step : steps) {
        act(ui.control(QString::fromLatin1(step.option)),
            QAccessibleActionInterface::pressAction());
        state = model::after(state, QString::fromLatin1(step.option));
        ASSERT_EQ(ui.shown("L3_10"), step.gold_shown) << step.option;
        ASSERT_EQ(keys::focused(), "L3_9") << step.option;
        press(ui, Qt::Key_Tab);
        // The next stop: column 4, or with three bands the first output box.
        EXPECT_EQ(keys::stop(), step.option == std::string("L3_En") ? "Result" : "Column4")
            << "Tab after " << step.option;
        press(ui, Qt::Key_Backtab, Qt::ShiftModifier);
        // Back in column 3: at gold where it shows, else at white again.
        EXPECT_EQ(keys::focused(), step.gold_shown ? "L3_10" : "L3_9") << step.option;
        // Focused again without a choice, as a screen reader's focus action does.
        act(ui.control(QStringLiteral("L3_9")), QAccessibleActionInterface::setFocusAction());
        ASSERT_EQ(keys::focused(), "L3_9");
        press(ui, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(keys::stop(), "Column2") << "Shift+Tab after " << step.option;
        press(ui, Qt::Key_Tab);
        act(ui.control(QStringLiteral("L3_9")), QAccessibleActionInterface::setFocusAction());
        expect_window_agrees(step.option);
    }
}

// ---- Shift+F10 --------------------------------------------------------------------------

TEST_F(Typed_Line, ShiftF10OpensAnOutputBoxsMenuWhereTheMenuKeyWould) {
    for (const char* name : {"Result", "R_Full", "Result3"}) {
        QWidget* box = ui.control(QString::fromLatin1(name));
        box->setFocus(Qt::TabFocusReason);
        press(ui, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name;
        bool copy_all = false;
        for (const QAction* action : menu->actions()) {
            copy_all = copy_all || action->text().startsWith(QStringLiteral("Копировать всё"));
        }
        EXPECT_TRUE(copy_all) << name;
        // Where Qt opens it for the Menu key: at the box's text cursor.
        const QPoint cursor =
            box->mapToGlobal(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        EXPECT_EQ(menu->pos(), cursor) << name;
        menu->close();
        QCoreApplication::processEvents();
        keys::activate(ui);
    }
    // F10 alone and Shift with another key open nothing.
    ui.control(QStringLiteral("R_Full"))->setFocus(Qt::TabFocusReason);
    press(ui, Qt::Key_F10);
    press(ui, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
