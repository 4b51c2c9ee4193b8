// The window as assistive technology sees it, in-process: what each object is, the colour
// columns as groups of choosable swatches, read-only output boxes, and hidden controls
// whose accessible actions do nothing.

#include "keyboard_driving.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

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
        s.checked[option] = ui.selected(option);
    }
    s.selections = ui.window().band_selections();
    s.focus = keys::focused();
    return s;
}

struct State_Route {
    const char* name;
    QStringList clicks;
};

const State_Route states[] = {
    {"ResistanceFive", {}},
    {"ResistanceFour", {"L4_En"}},
    {"ResistanceThree", {"L3_En"}},
    {"CapacitanceFive", {"Op_C"}},
    {"CapacitanceFour", {"Op_C", "L4_En"}},
    {"CapacitanceThree", {"Op_C", "L3_En"}},
    {"InductanceFour", {"L5_En", "Op_G"}},
    {"InductanceThree", {"Op_G", "L3_En"}},
};

void PrintTo(const State_Route& route, std::ostream* os) {
    *os << route.name;
}

class Hidden_Controls : public ::testing::TestWithParam<State_Route> {};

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

INSTANTIATE_TEST_SUITE_P(States, Hidden_Controls, ::testing::ValuesIn(states),
                         [](const ::testing::TestParamInfo<State_Route>& param_info) {
                             return std::string(param_info.param.name);
                         });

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

TEST(Accessibility, TheWindowIsAFrameWithItsCaptionAndTheOptionFramesAreGroupings) {
    Window_Driver ui;
    QAccessibleInterface* window = accessible(&ui.window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Vorna...!");
    for (const char* frame : {"Frame1", "Frame2"}) {
        EXPECT_EQ(accessible(ui.control(frame))->role(), QAccessible::Grouping) << frame;
    }
    EXPECT_EQ(accessible(ui.control("Frame2"))->text(QAccessible::Name), "Элемент");
    EXPECT_EQ(accessible(ui.control("Frame1"))->text(QAccessible::Name), "Кол-во полос");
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
    // From the keyboard, the swatch under the cursor is the focused one.
    keys::column(ui, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(accessible(ui.control("L1_9"))->state().focused);
    EXPECT_EQ(accessible(keys::column(ui, 1))->focusChild()->object(), ui.control("L1_9"));
    keys::press(ui, Qt::Key_Down);
    EXPECT_TRUE(accessible(ui.control("L1_8"))->state().focused);
    EXPECT_FALSE(accessible(ui.control("L1_9"))->state().focused);
    keys::press(ui, Qt::Key_Tab);
    EXPECT_FALSE(accessible(ui.control("L1_8"))->state().focused) << "the column lost the focus";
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

} // namespace
