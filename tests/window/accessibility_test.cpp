// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window as assistive technology sees it, in-process: what each object is, the colour
// columns as groups of choosable swatches, read-only output boxes, and hidden controls
// whose accessible actions do nothing.

#include "keyboard_driving.h"
#include "state_routes.h"

#include <QAccessible>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr auto C = Elem_Kind::capacitance;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Everything an action could change.
struct Snapshot {
    std::map<QString, bool> shown;
    std::map<QString, bool> checked;
    std::map<QString, QString> texts;
    std::array<Colour_Index, 5> selections{};
    QString focus;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Window_Driver& ui) {
    Snapshot s;
    for (QWidget* widget : ui.window().findChildren<QWidget*>()) {
        s.shown[widget->objectName()] = widget->isVisibleTo(&ui.window());
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            s.texts[box->objectName()] = box->text();
        }
    }
    for (const char* option : {"Op_R", "Op_C", "Op_G", "L3_En", "L4_En", "L5_En"}) {
        s.checked[QString::fromLatin1(option)] = ui.selected(option);
    }
    s.selections = ui.window().band_selections();
    s.focus = keys::focused();
    return s;
}

class Hidden_Controls : public ::testing::TestWithParam<model::Route> {};

TEST_P(Hidden_Controls, NoAccessibleActionOfAHiddenControlChangesAnything) {
    Window_Driver ui;
    keys::activate(ui);
    for (const QString& name : GetParam().clicks) {
        ui.click(name);
    }
    const Snapshot before = snapshot(ui);
    int hidden = 0, actions = 0;
    for (QWidget* widget : ui.window().findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&ui.window()) || widget->objectName().isEmpty()) {
            continue;
        }
        ++hidden;
        QAccessibleInterface* iface = accessible(widget);
        ASSERT_NE(iface, nullptr) << widget->objectName().toStdString();
        EXPECT_TRUE(iface->state().invisible) << widget->objectName().toStdString();
        if (QAccessibleActionInterface* action = iface->actionInterface()) {
            for (const QString& name : action->actionNames()) {
                action->doAction(name);
                ++actions;
                EXPECT_EQ(snapshot(ui), before)
                    << name.toStdString() << " on hidden " << widget->objectName().toStdString();
            }
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(actions, 0);
}

INSTANTIATE_TEST_SUITE_P(States, Hidden_Controls, ::testing::ValuesIn(model::routes),
                         model::route_name);

TEST(Accessibility, TheOptionsOfTheWindowActLikeClicksWhenShown) {
    Window_Driver ui;
    QAccessibleActionInterface* capacitance = accessible(ui.control("Op_C"))->actionInterface();
    ASSERT_NE(capacitance, nullptr);
    capacitance->doAction(QAccessibleActionInterface::toggleAction());
    model::State state = model::after({}, model::element_kind(C));
    keys::expect_window_is(ui, state, "Емкость toggled");
    accessible(ui.control("L4_10"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    keys::expect_window_is(ui, model::after(state, model::swatch(4, 10)), "L4_10 pressed");
}

// The frame around the form, the program's top-level window, is checked on a real desktop.
TEST(Accessibility, TheFormIsAPaneWithItsCaptionAndTheOptionFramesAreGroupings) {
    Window_Driver ui;
    QAccessibleInterface* window = accessible(&ui.window());
    EXPECT_EQ(window->role(), QAccessible::Pane);
    EXPECT_EQ(window->text(QAccessible::Name), u"Vorna...!"_s);
    for (const char* frame : {"Frame1", "Frame2"}) {
        EXPECT_EQ(accessible(ui.control(frame))->role(), QAccessible::Grouping) << frame;
    }
    EXPECT_EQ(accessible(ui.control(u"Frame2"_s))->text(QAccessible::Name), u"Элемент"_s);
    EXPECT_EQ(accessible(ui.control(u"Frame1"_s))->text(QAccessible::Name), u"Кол-во полос"_s);
    // Every child knows its parent, and the parent its child, down the whole tree.
    std::function<void(QAccessibleInterface*)> check = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
            EXPECT_EQ(node->indexOfChild(child), i);
            check(child);
        }
    };
    check(window);
}

TEST(Accessibility, EachColumnIsAGroupNamedByItsBandHoldingItsSwatchesWithTheColourChecked) {
    Window_Driver ui;
    QAccessibleInterface* window = accessible(&ui.window());
    for (int band = 1; band <= 5; ++band) {
        QAccessibleInterface* column = accessible(keys::column(ui, band));
        EXPECT_EQ(column->role(), QAccessible::Grouping);
        EXPECT_EQ(column->text(QAccessible::Name), QStringLiteral("Полоса %1").arg(band));
        EXPECT_EQ(column->parent(), window);
        EXPECT_EQ(column->childCount(), expected::swatches_in_column(band));
        for (int i = 0; i < column->childCount(); ++i) {
            QAccessibleInterface* swatch = column->child(i);
            const QString name = swatch->object()->objectName();
            EXPECT_EQ(swatch->role(), QAccessible::RadioButton) << name.toStdString();
            EXPECT_TRUE(swatch->state().checkable);
            EXPECT_EQ(swatch->state().checked, name == QStringLiteral("L%1_9").arg(band))
                << name.toStdString() << ": every band starts white";
        }
    }
    // A swatch is reached only through its column.
    for (int i = 0; i < window->childCount(); ++i) {
        EXPECT_NE(window->child(i)->role(), QAccessible::RadioButton)
            << window->child(i)->object()->objectName().toStdString();
    }
}

// What is said when a colour is picked is checked on the accessibility bus itself (the
// desktop tests); here the states the bridge reads.
TEST(Accessibility, PickingAColourMovesTheCheckAndTheCursorIsTheFocusedSwatch) {
    Window_Driver ui;
    keys::activate(ui);
    ui.click("L2_4");
    EXPECT_TRUE(accessible(ui.control("L2_4"))->state().checked);
    EXPECT_FALSE(accessible(ui.control("L2_9"))->state().checked);
    // Choosing inductance sets band 4 to gold.
    ui.click("Op_G");
    EXPECT_TRUE(accessible(ui.control("L4_10"))->state().checked);
    EXPECT_FALSE(accessible(ui.control("L4_9"))->state().checked);
    // From the keyboard, the focused swatch is the column's focused child.
    keys::tab_to(ui, u"Column1"_s);
    EXPECT_TRUE(accessible(ui.control("L1_9"))->state().focused);
    EXPECT_EQ(accessible(keys::column(ui, 1))->focusChild()->object(), ui.control("L1_9"));
    keys::press(ui, Qt::Key_Down);
    EXPECT_TRUE(accessible(ui.control("L1_8"))->state().focused);
    EXPECT_FALSE(accessible(ui.control("L1_9"))->state().focused);
    EXPECT_TRUE(accessible(ui.control("L1_8"))->state().checked) << "Down picks";
    keys::press(ui, Qt::Key_Tab);
    EXPECT_FALSE(accessible(ui.control("L1_8"))->state().focused) << "the column lost the focus";
}

// A screen reader reads the window's children in the order they are listed: the kind, the
// band count, the five columns, then the outputs from the nominal to the voltage, then Exit.
TEST(Accessibility, TheWindowsChildrenAreListedInReadingOrder) {
    Window_Driver ui;
    QAccessibleInterface* window = accessible(&ui.window());
    const QStringList reading_order{u"Frame2"_s,  u"Frame1"_s,  u"Column1"_s, u"Column2"_s,
                                    u"Column3"_s, u"Column4"_s, u"Column5"_s, u"Result"_s,
                                    u"Ed_Izm"_s,  u"Result2"_s, u"R_Full"_s,  u"Result3"_s,
                                    u"Result4"_s, u"Exit_Btn"_s};
    QStringList listed;
    for (int i = 0; i < window->childCount(); ++i) {
        const QString name = window->child(i)->object()->objectName();
        if (reading_order.contains(name)) {
            listed << name;
        }
    }
    EXPECT_EQ(listed, reading_order);
    // Each box's caption comes just before it.
    const auto place = [&](const char* name) {
        return window->indexOfChild(accessible(ui.control(name)));
    };
    for (const auto& [caption, box] : {std::pair{"Label14", "Result"},
                                       {"Label15", "Result2"},
                                       {"Label22", "R_Full"},
                                       {"Label16", "Result3"},
                                       {"Result4_Txt", "Result4"}}) {
        EXPECT_LT(place(caption), place(box)) << caption;
        EXPECT_GT(place(caption), place("Column5")) << caption;
    }
    // Down a column, its swatches from the top.
    QAccessibleInterface* column = accessible(keys::column(ui, 4));
    QStringList down;
    for (int i = 0; i < column->childCount(); ++i) {
        down << column->child(i)->object()->objectName();
    }
    EXPECT_EQ(down,
              QStringList({u"L4_9"_s, u"L4_8"_s, u"L4_7"_s, u"L4_6"_s, u"L4_5"_s, u"L4_4"_s,
                           u"L4_3"_s, u"L4_2"_s, u"L4_1"_s, u"L4_0"_s, u"L4_10"_s, u"L4_11"_s}));
}

// When a screen reader checks an option or a swatch, the focus inside that group goes with
// the check, as it does for a click; a group without the focus keeps its hands off it.
TEST(Accessibility, TheFocusFollowsAScreenReadersChoiceInsideTheFocusedGroup) {
    Window_Driver ui;
    keys::activate(ui);
    const auto toggle = [](QWidget* widget) {
        accessible(widget)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const auto press = [](QWidget* widget) {
        accessible(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    keys::tab_to(ui, u"L5_En"_s);
    toggle(ui.control("L3_En"));
    EXPECT_TRUE(ui.selected("L3_En"));
    EXPECT_EQ(keys::focused(), u"L3_En"_s);
    keys::press(ui, Qt::Key_Right);
    EXPECT_EQ(keys::focused(), u"L4_En"_s) << "the arrows go on from the new choice";
    EXPECT_TRUE(ui.selected("L4_En"));
    // Inductance selects four bands in code: with "5" focused, the focus goes to "4".
    keys::press(ui, Qt::Key_Right);
    ASSERT_EQ(keys::focused(), u"L5_En"_s);
    toggle(ui.control("Op_G"));
    EXPECT_EQ(keys::focused(), u"L4_En"_s);
    EXPECT_TRUE(ui.selected("Op_G"));
    // A swatch pressed in the focused column takes the focus; in another column it does not.
    keys::tab_to(ui, u"Column2"_s);
    press(ui.control("L2_3"));
    EXPECT_EQ(keys::focused(), u"L2_3"_s);
    press(ui.control("L1_5"));
    EXPECT_EQ(keys::focused(), u"L2_3"_s);
    EXPECT_EQ(ui.window().band_selections()[0], 5);
    keys::press(ui, Qt::Key_Down);
    EXPECT_EQ(ui.window().band_selections()[1], 2);
}

TEST(Accessibility, OutputBoxesAreReadOnlyTextWithNoWayToEditThem) {
    Window_Driver ui;
    ui.click("Op_C");
    for (const char* name : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        QAccessibleInterface* box = accessible(ui.control(name));
        EXPECT_EQ(box->editableTextInterface(), nullptr) << name;
        EXPECT_TRUE(box->state().readOnly) << name;
        EXPECT_FALSE(box->state().editable) << name;
        QAccessibleTextInterface* text = box->textInterface();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text(0, text->characterCount()), ui.text(name)) << name;
        EXPECT_EQ(box->text(QAccessible::Value), ui.text(name)) << name;
    }
    // Selecting, which a reader may do, leaves the text as it is.
    QAccessibleTextInterface* full = accessible(ui.control("R_Full"))->textInterface();
    const QString shown = ui.text("R_Full");
    full->setSelection(0, 0, 3);
    EXPECT_EQ(full->selectionCount(), 1);
    EXPECT_EQ(ui.text("R_Full"), shown);
}

// What a screen reader is told of every option and swatch after each change, by a click or
// made in code (inductance sets four bands and band 4 gold): each one's checked state. (The
// announcement of each change goes out on the accessibility bus, which the desktop tests
// watch; Qt's offscreen platform has no bridge to send it.)
class Checked_States : public ::testing::TestWithParam<model::Route> {};

TEST_P(Checked_States, EveryOptionAndSwatchTellsItsCheckedStateAfterEachChange) {
    Window_Driver ui;
    model::State state;
    // The route, then a colour in each of the first three columns, one of them twice.
    QStringList clicks = GetParam().clicks;
    clicks << u"L1_4"_s << u"L2_7"_s << u"L3_2"_s << u"L3_2"_s;
    for (const QString& name : clicks) {
        ui.click(name);
        state = model::after(state, name);
        for (const keys::Choice_Group& group : keys::choice_groups(state)) {
            for (const QString& button : group.buttons) {
                const QAccessible::State told = accessible(ui.control(button))->state();
                EXPECT_TRUE(told.checkable) << button.toStdString();
                EXPECT_EQ(told.checked, button == group.checked)
                    << button.toStdString() << " after a click on " << name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, Checked_States, ::testing::ValuesIn(model::routes),
                         model::route_name);

} // namespace
