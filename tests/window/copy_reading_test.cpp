// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Ctrl+C copies the whole reading as one line while no text is selected, a selection as
// before; «Копировать всё» in a box's context menu copies the whole reading always. A
// reading without a value copies nothing.

#include "keyboard_driving.h"
#include "locale_texts.h"
#include "output_box.h"
#include "top_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using locale_texts::in_locale;

constexpr char untouched[] = "(untouched)";

class Copy_Reading : public ::testing::Test {
protected:
    void SetUp() override {
        keys::activate(ui);
        QApplication::clipboard()->setText(QLatin1String(untouched));
    }

    QString copied_by_ctrl_c() {
        QApplication::clipboard()->setText(QLatin1String(untouched));
        keys::press(ui, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    void focus_box(const char* name) {
        ui.control(name)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(keys::focused(), QString::fromLatin1(name));
    }

    Window_Driver ui;
};

struct Line_Case {
    const char* what;
    QStringList clicks;
    const char* line; // with a decimal comma
};

// clang-format off
const Line_Case line_cases[] = {
    {"start", {}, "999000 МОм +80 % −20 %"},
    {"4,7 kΩ ± 5 %", {u"L4_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_2"_s, u"L4_10"_s}, "4,7 кОм ± 5 %"},
    {"three bands", {u"L3_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_2"_s}, "4,7 кОм ± 20 %"},
    {"gray", {u"L4_En"_s, u"L4_8"_s}, "99000 МОм ± 30 % или ± 0,1 %"},
    {"no tolerance", {u"L4_En"_s, u"L4_3"_s}, "99000 МОм"},
    {"capacitance, five bands, voltage band", {u"Op_C"_s, u"L1_4"_s, u"L2_7"_s, u"L3_3"_s, u"L4_10"_s, u"L5_1"_s},
     "47 нФ ± 5 %, 10v"},
    {"capacitance, four bands", {u"Op_C"_s, u"L4_En"_s, u"L1_2"_s, u"L2_2"_s, u"L3_11"_s, u"L4_5"_s},
     "0,22 пФ ± 0,5 %, 50v"},
    {"capacitance, black voltage band", {u"Op_C"_s, u"L5_0"_s}, "99000 мкФ +80 % −20 %"},
    {"inductance: the voltage box is hidden", {u"Op_C"_s, u"Op_G"_s, u"L1_1"_s, u"L2_0"_s, u"L3_0"_s},
     "10 мкГн ± 5 %"},
};
// clang-format on

TEST_F(Copy_Reading, CtrlCWithNothingSelectedCopiesTheWholeReadingFromAnywhere) {
    for (const Line_Case& c : line_cases) {
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        const QString line = in_locale(QString::fromUtf8(c.line));
        // The mouse leaves the focus on the last option it clicked, or where it was.
        EXPECT_EQ(copied_by_ctrl_c(), line)
            << c.what << ", focus on " << keys::focused().toStdString();
        focus_box("R_Full");
        EXPECT_EQ(copied_by_ctrl_c(), line) << c.what << " in the full-value box";
        focus_box("Result3");
        EXPECT_EQ(copied_by_ctrl_c(), line) << c.what << " in the tolerance box";
        // Back to the start for the next case.
        ui.click("Op_R");
        ui.click("L5_En");
        for (int band = 1; band <= 5; ++band) {
            ui.click_swatch(band, 9);
        }
    }
}

TEST_F(Copy_Reading, CtrlCInAColumnAndOnExitCopiesTheWholeReading) {
    const QString line = in_locale(QStringLiteral("999000 МОм +80 % −20 %"));
    keys::press(ui, Qt::Key_Tab);
    keys::press(ui, Qt::Key_Tab);
    ASSERT_EQ(keys::stop(), u"Column1"_s);
    EXPECT_EQ(copied_by_ctrl_c(), line);
    ui.control("Exit_Btn")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(copied_by_ctrl_c(), line);
    EXPECT_TRUE(ui.window().isVisible()) << "Ctrl+C is not Exit";
}

TEST_F(Copy_Reading, CtrlCWithASelectionCopiesTheSelectionAsBefore) {
    ui.click("L4_En");
    focus_box("R_Full");
    auto* full = ui.get<QLineEdit>("R_Full");
    full->setSelection(0, 5);
    ASSERT_EQ(full->selectedText(), u"99000"_s);
    EXPECT_EQ(copied_by_ctrl_c(), u"99000"_s);
    auto* tolerance = ui.get<QLineEdit>("Result3");
    focus_box("Result3");
    tolerance->selectAll();
    EXPECT_EQ(copied_by_ctrl_c(), tolerance->text());
    // With the selection gone, the whole reading again.
    tolerance->deselect();
    EXPECT_EQ(copied_by_ctrl_c(), in_locale(QStringLiteral("99000 МОм +80 % −20 %")));
}

// Opens the box's context menu as the keyboard's menu key does and returns it.
QMenu* open_context_menu(QWidget* box) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* copy_all_in(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Копировать всё")) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(Copy_Reading, EveryBoxsContextMenuCopiesTheWholeReadingWithOrWithoutASelection) {
    ui.click("Op_C");
    const QString line = in_locale(QStringLiteral("99000 мкФ +80 % −20 %, 90v"));
    for (const char* name : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        auto* box = ui.get<QLineEdit>(name);
        for (bool with_selection : {false, true}) {
            if (with_selection) {
                box->selectAll();
            } else {
                box->deselect();
            }
            QMenu* menu = open_context_menu(box);
            ASSERT_NE(menu, nullptr) << name;
            EXPECT_GT(menu->actions().size(), 2) << "Qt's own entries stay";
            QAction* copy_all = copy_all_in(menu);
            ASSERT_NE(copy_all, nullptr) << name;
            EXPECT_TRUE(copy_all->isEnabled());
            QApplication::clipboard()->setText(QLatin1String(untouched));
            copy_all->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), line) << name;
            menu->close();
            QCoreApplication::processEvents();
        }
    }
}

// Gold or silver in a digit place: the full value is "?", and nothing pretends to be a
// reading. The clipboard keeps what it had, whichever way the copy is asked for, until a
// choice gives the reading a value again.
TEST_F(Copy_Reading, AReadingWithoutAValueLeavesTheClipboardAsItWas) {
    struct Case {
        const char* what;
        QStringList clicks;
        QStringList back; // clicks that give the reading a value again
        const char* line; // then, with a decimal comma
    };
    const Case cases[] = {
        {"gold in the third digit",
         {u"L4_En"_s, u"L3_10"_s, u"L5_En"_s},
         {u"L4_En"_s},
         "9,9 Ом +80 % −20 %"},
        {"silver, by the kind",
         {u"L4_En"_s, u"L3_11"_s, u"Op_C"_s, u"L5_En"_s, u"Op_R"_s},
         {u"Op_C"_s},
         "0,99 пФ +80 % −20 %, 90v"},
    };
    for (const Case& c : cases) {
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        ASSERT_EQ(ui.text(u"R_Full"_s), u"?"_s) << c.what;
        const auto ctrl_c = [this] { return copied_by_ctrl_c(); };
        EXPECT_EQ(ctrl_c(), QLatin1String(untouched))
            << c.what << ", focus on " << keys::focused().toStdString();
        for (const char* name : {"R_Full", "Result", "Result3"}) {
            ui.control(name)->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(ctrl_c(), QLatin1String(untouched)) << c.what << " in " << name;
            QMenu* menu = open_context_menu(ui.control(name));
            ASSERT_NE(menu, nullptr);
            QAction* copy_all = copy_all_in(menu);
            ASSERT_NE(copy_all, nullptr) << name;
            EXPECT_FALSE(copy_all->isEnabled()) << c.what << " in " << name;
            QApplication::clipboard()->setText(QLatin1String(untouched));
            copy_all->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(untouched))
                << c.what << " in " << name;
            menu->close();
            QCoreApplication::processEvents();
            // The window is active again, as after a menu closed on a desktop.
            keys::activate(ui);
        }
        // What a box shows can still be selected and copied as it stands.
        auto* full = ui.get<QLineEdit>("R_Full");
        full->setFocus(Qt::MouseFocusReason);
        full->selectAll();
        EXPECT_EQ(ctrl_c(), u"?"_s) << c.what;
        full->deselect();

        for (const QString& name : c.back) {
            ui.click(name);
        }
        const QString line = in_locale(QString::fromUtf8(c.line));
        EXPECT_EQ(ctrl_c(), line) << c.what << ", a value again";
        QMenu* menu = open_context_menu(ui.control("Result3"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(copy_all_in(menu)->isEnabled()) << c.what << ", a value again";
        menu->close();
        QCoreApplication::processEvents();
        keys::activate(ui);
        // Back to the start for the next case.
        ui.click("Op_R");
        ui.click("L5_En");
        for (int band = 1; band <= 5; ++band) {
            ui.click_swatch(band, 9);
        }
    }
}

// An output box alone in an active window, showing a value.
class Output_Box_Menu : public ::testing::Test {
protected:
    void SetUp() override {
        box->resize(200, 20);
        box->show_text(QStringLiteral("4,7 кОм"));
        holder.show();
        holder.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
    }

    QWidget holder;
    Output_Box* box = new Output_Box(&holder);
};

// The box knows nothing of the window: its menu is Qt's own and, after a separator, the
// actions it was handed, in their order; Ctrl+C with nothing selected goes to a shortcut of
// the window it sits in, and with a selection copies that.
TEST_F(Output_Box_Menu, ShowsQtsOwnEntriesThenTheActionsItWasHanded) {

    const auto entries = [this] {
        QMenu* menu = open_context_menu(box);
        QStringList texts;
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        if (menu) {
            menu->close();
            QCoreApplication::processEvents();
        }
        return texts;
    };
    const QStringList qt_own = entries();
    ASSERT_FALSE(qt_own.isEmpty());
    EXPECT_NE(qt_own.last(), u"|"_s) << "no separator without actions";

    auto* first = new QAction(QStringLiteral("Первое"), &holder);
    auto* second = new QAction(QStringLiteral("Второе"), &holder);
    box->add_menu_actions({first});
    box->add_menu_actions({second});
    EXPECT_EQ(entries(), (qt_own + QStringList{u"|"_s, u"Первое"_s, u"Второе"_s}));
    delete first;
    EXPECT_EQ(entries(), (qt_own + QStringList{u"|"_s, u"Второе"_s}));

    holder.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&holder));
    int shortcut_fired = 0;
    auto* shortcut = new QShortcut(QKeySequence::Copy, &holder);
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcut_fired; });
    box->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(QLatin1String(untouched));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(shortcut_fired, 1);
    box->setSelection(0, 3);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(shortcut_fired, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), u"4,7"_s);
}

// Qt's own entries are those of the moment the menu opens (Копировать only with a
// selection) and act, however often it opens, whether the menu is made anew each time or
// kept and filled again, as on Wayland.
TEST_F(Output_Box_Menu, QtsOwnEntriesFollowTheSelectionAtEachOpening) {
    const QString copy_keys = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);

    qsizetype entries = -1;
    for (int opening = 0; opening < 4; ++opening) {
        const bool selected = opening % 2 == 1;
        if (selected) {
            box->setSelection(0, 3);
        } else {
            box->deselect();
        }
        QMenu* menu = open_context_menu(box);
        ASSERT_NE(menu, nullptr) << opening;
        if (entries >= 0) {
            EXPECT_EQ(menu->actions().size(), entries) << "opening " << opening;
        }
        entries = menu->actions().size();
        QAction* copy = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(copy_keys)) {
                copy = action;
            }
        }
        ASSERT_NE(copy, nullptr) << "Qt's copy entry, opening " << opening;
        EXPECT_EQ(copy->isEnabled(), selected) << "opening " << opening;
        if (selected) {
            QApplication::clipboard()->setText(QLatin1String(untouched));
            copy->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), u"4,7"_s) << "opening " << opening;
        }
        menu->close();
        QCoreApplication::processEvents();
    }
}

// The program shows the form inside a top-level window of its own, under its title bar where
// the desktop draws none.
TEST(Copy_Reading_In_A_Frame, CtrlCCopiesTheWholeReadingThereToo) {
    for (const bool own_title_bar : {false, true}) {
        SCOPED_TRACE(own_title_bar ? "under the program's own title bar" : "under the desktop's");
        auto* window = new Main_Window;
        const QPointer<QWidget> frame = show_in_top_window(window, own_title_bar);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        for (const char* focus : {"Op_R", "R_Full"}) {
            window->control(QString::fromLatin1(focus))->setFocus(Qt::OtherFocusReason);
            QApplication::clipboard()->setText(QLatin1String(untouched));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(),
                      in_locale(QStringLiteral("999000 МОм +80 % −20 %")))
                << focus;
        }
        delete frame.data();
    }
}

} // namespace
