// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The program's top-level window with its own title bar, as the program builds it on a
// Wayland compositor that draws no title bars: the window menu from the mouse and the keys,
// what each of its items does, a press on the bar hiding the focus ring, the title's colour
// and the picture while another window is active, and what screen readers are told.

#include "contrast.h"
#include "focus_ring.h"
#include "main_window.h"
#include "top_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The middle of the icon at the bar's left end, as a user sees it.
const QPoint on_the_icon(6 + 8, 15);

class Own_Title_Bar : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = new Main_Window;
        holder_ = show_in_top_window(form_, true);
        holder_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(holder_));
        bar_ = holder_->findChild<QWidget*>(u"Title_Bar"_s);
        ASSERT_NE(bar_, nullptr);
    }

    void TearDown() override {
        if (QMenu* menu = open_menu()) {
            menu->close();
        }
        delete holder_.data();
    }

    static QMenu* open_menu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible() ? menu : nullptr;
    }

    static QStringList entries(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        return texts;
    }

    // Shows `other` and makes it the active window, leaving the holder inactive.
    void activate_another(QWidget& other) const {
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(holder_->isActiveWindow());
    }

    // The bar's pixels as they stand in the window's backing store, that is as last painted
    // there, not painted afresh for the picture.
    QImage painted_bar() const {
        const QImage whole = holder_->screen()->grabWindow(holder_->winId()).toImage();
        const qreal ratio = whole.devicePixelRatio();
        return whole.copy(QRect(bar_->geometry().topLeft() * ratio, bar_->size() * ratio));
    }

    QPointer<Main_Window> form_;
    QPointer<QWidget> holder_;
    QWidget* bar_ = nullptr;
};

const QStringList window_menu = {QStringLiteral("Свернуть"), QStringLiteral("Переместить"),
                                 QStringLiteral("Закрыть")};

TEST_F(Own_Title_Bar, AltSpaceARightClickOnTheBarAndOneOnTheIconOpenTheWindowMenu) {
    struct Opening {
        const char* how;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"Alt+Space",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier); }},
        {"right-click on the bar",
         [this] { QTest::mouseClick(bar_, Qt::RightButton, {}, QPoint(bar_->width() / 2, 15)); }},
        {"right-click on the icon",
         [this] { QTest::mouseClick(bar_, Qt::RightButton, {}, on_the_icon); }},
    };
    for (const Opening& opening : openings) {
        ASSERT_EQ(open_menu(), nullptr) << opening.how;
        opening.open();
        QMenu* menu = open_menu();
        ASSERT_NE(menu, nullptr) << opening.how << " opened no menu";
        EXPECT_EQ(entries(menu), window_menu) << opening.how;
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(open_menu(), nullptr) << "Escape left the menu open after " << opening.how;
        EXPECT_TRUE(holder_ && holder_->isVisible()) << opening.how;
    }
}

constexpr int loop_ended_by_watchdog = 99;

// Runs the event loop, as the program does, until `act` ends it (or a watchdog does).
int exit_code_after(const std::function<void()>& act) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [] { QCoreApplication::exit(loop_ended_by_watchdog); });
    watchdog.start(5000);
    QTimer::singleShot(0, act);
    return QApplication::exec();
}

TEST_F(Own_Title_Bar, ClosingFromTheWindowMenuByTheKeysEndsTheWindowTheFormAndTheProgram) {
    QStringList passed;
    const int code = exit_code_after([&passed] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = open_menu();
        ASSERT_NE(menu, nullptr);
        // Down from the menu's top to Свернуть, Переместить, then over the line to Закрыть.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            passed << (menu->activeAction() ? menu->activeAction()->text() : QString());
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_EQ(passed, window_menu);
    EXPECT_EQ(code, 0) << "the event loop did not end as after Exit";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(holder_.isNull()) << "the top-level window is still there";
    EXPECT_TRUE(form_.isNull()) << "the form outlived its window";
}

TEST_F(Own_Title_Bar, TheCloseButtonAndTheFormsExitEndTheWindowAndTheForm) {
    auto* close_button = bar_->findChild<QToolButton*>(u"Title_Close"_s);
    ASSERT_NE(close_button, nullptr);
    QTest::mouseClick(close_button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(holder_.isNull() && form_.isNull()) << "the close button";

    SetUp();
    QTest::mouseClick(form_->control(u"Exit_Btn"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(holder_.isNull() && form_.isNull()) << "Exit";
}

// A press on the bar is a press on the window: it hides the ring the keyboard showed, as a
// press on the form itself does.
TEST_F(Own_Title_Bar, APressOnTheBarHidesTheFocusRingTheKeyboardShowed) {
    form_->control(u"Op_R"_s)->setFocus(Qt::OtherFocusReason);
    const auto* ring = form_->findChild<Focus_Ring*>();
    ASSERT_NE(ring, nullptr);
    for (const QPoint& where : {QPoint(bar_->width() / 2, 15), on_the_icon}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(ring->isVisible()) << "Tab shows the ring";
        QTest::mousePress(bar_, Qt::LeftButton, {}, where);
        QTest::mouseRelease(bar_, Qt::LeftButton, {}, where);
        EXPECT_FALSE(ring->isVisible()) << "pressed at " << where.x() << "," << where.y();
    }
}

// The darkest pixel of the title, between the icon and the buttons.
QRgb darkest_title_pixel(const QImage& bar) {
    const int left = bar.width() / 4;
    const int right = bar.width() * 3 / 4;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb pixel = bar.pixel(x, y);
            if (qGray(pixel) < qGray(darkest)) {
                darkest = pixel;
            }
        }
    }
    return darkest;
}

TEST_F(Own_Title_Bar, TheTitleIsBlackWhileTheWindowIsActiveAndDimmedWhileAnotherIs) {
    constexpr QRgb bar_face = 0xFFEFEFEF;
    const QRgb active = darkest_title_pixel(painted_bar());
    EXPECT_GE(contrast(active, bar_face), 4.5) << std::hex << active;

    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activate_another(other));
    // Half-transparent black on the bar's face: 0xEF * (1 - 128/255), 0x77, give or take
    // the rounding of the blend. The bar repaints itself on its own: Qt tells the top-level
    // window of the change, and repaints nothing, the palette being the same in both states.
    QRgb inactive = active;
    (void)QTest::qWaitFor(
        [&] { return qGray(inactive = darkest_title_pixel(painted_bar())) > 0x60; }, 2000);
    EXPECT_NEAR(qGray(inactive), 0x77, 3)
        << "the title while another window is active " << std::hex << inactive
        << (holder_->isActiveWindow() ? ", the window active again" : "")
        << (other.isActiveWindow() ? "" : ", the other window inactive");

    other.close();
    holder_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(holder_));
    QRgb again = inactive;
    (void)QTest::qWaitFor([&] { return (again = darkest_title_pixel(painted_bar())) == active; },
                          2000);
    EXPECT_EQ(again, active) << "the title once active again " << std::hex << again;
}

// Chooses an item of the window menu as a keyboard user does: Alt+Space, Down to it, Return.
void choose_from_window_menu(int item) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i <= item; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Own_Title_Bar, SvernutFromTheMenuAndTheMinimiseButtonMinimiseTheWindowAndCloseNothing) {
    struct Way {
        const char* how;
        std::function<void()> minimise;
    };
    const Way ways[] = {
        {"Свернуть in the window menu", [] { choose_from_window_menu(0); }},
        {"the minimise button",
         [this] {
             QTest::mouseClick(bar_->findChild<QToolButton*>(u"Title_Minimise"_s), Qt::LeftButton);
         }},
    };
    for (const Way& way : ways) {
        ASSERT_FALSE(holder_->isMinimized()) << way.how;
        way.minimise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(holder_.isNull() || form_.isNull()) << way.how << " closed the window";
        EXPECT_TRUE(holder_->isMinimized()) << way.how;
        EXPECT_TRUE(holder_->windowHandle()->windowStates() & Qt::WindowMinimized) << way.how;
        // Brought back, as from the task bar.
        holder_->showNormal();
        holder_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(holder_)) << way.how;
    }
}

TEST_F(Own_Title_Bar, PeremestitTakesTheNextPressForTheMoveAndEscapeGivesItBack) {
    auto* swatch = form_->control(u"L1_4"_s);
    const Colour_Index before = form_->band_selections()[0];
    ASSERT_NE(before, 4);
    const auto armed = [this] {
        return holder_->testAttribute(Qt::WA_SetCursor) &&
               holder_->cursor().shape() == Qt::SizeAllCursor;
    };

    // Chosen: the move cursor, and the next press starts the move instead of reaching the
    // control under it.
    choose_from_window_menu(1);
    EXPECT_TRUE(armed()) << "no move cursor after Переместить";
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(form_->band_selections()[0], before) << "the press of the move chose a colour";
    EXPECT_FALSE(armed()) << "the move cursor stayed after the press";
    // Only that one press: the next click chooses as always.
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(form_->band_selections()[0], 4);

    // Escape gives the next press back to the window.
    form_->Swatch_Click(1, before);
    choose_from_window_menu(1);
    ASSERT_TRUE(armed());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(armed()) << "Escape left the move cursor";
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(form_->band_selections()[0], 4) << "the click after Escape was lost";
    EXPECT_FALSE(holder_.isNull() || holder_->isMinimized());
}

// Escape closes the line to type a reading in from anywhere in the window; while Переместить
// waits for its press, the first Escape is the move's, and the line stays open.
TEST_F(Own_Title_Bar, EscapeGivesThePressBackBeforeItClosesTheTypedLine) {
    const auto armed = [this] {
        return holder_->testAttribute(Qt::WA_SetCursor) &&
               holder_->cursor().shape() == Qt::SizeAllCursor;
    };
    const auto line_open = [this] {
        const auto* line = form_->findChild<QWidget*>(QStringLiteral("Value_Text"));
        return line && line->isVisible();
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(line_open());
    choose_from_window_menu(1);
    ASSERT_TRUE(armed());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(armed()) << "Escape left the move cursor";
    EXPECT_TRUE(line_open()) << "the move's Escape closed the line";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(line_open());
}

TEST_F(Own_Title_Bar, APressOnTheBarOrItsIconHidesTheFocusRingTabShowed) {
    const auto* ring = form_->findChild<QWidget*>(u"Focus_Ring"_s);
    ASSERT_NE(ring, nullptr);
    const auto ring_shown = [ring] {
        return ring->isVisible() && qobject_cast<const QFocusFrame*>(ring)->widget();
    };
    const std::pair<const char*, QPoint> presses[] = {
        {"the middle of the bar", QPoint(bar_->width() / 2, 15)},
        {"the icon", on_the_icon},
    };
    for (const auto& [where, point] : presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(ring_shown()) << "Tab showed no ring, before a press on " << where;
        QTest::mouseClick(bar_, Qt::LeftButton, {}, point);
        EXPECT_FALSE(ring_shown()) << "a press on " << where << " left the ring on";
    }
}

// While another window is active the window keeps its picture: the inactive palette is the
// active one, so only the title, which the bar dims itself, changes.
TEST_F(Own_Title_Bar, WhileAnotherWindowIsActiveOnlyTheTitleChanges) {
    const auto painted = [this] {
        holder_->repaint();
        return holder_->screen()->grabWindow(holder_->winId()).toImage();
    };
    const QImage active = painted();
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activate_another(other));
    const QImage inactive = painted();
    const qreal ratio = active.devicePixelRatio();
    const QRect form_area(form_->geometry().topLeft() * ratio, form_->size() * ratio);
    EXPECT_EQ(inactive.copy(form_area), active.copy(form_area))
        << "the form looks different while another window is active";
    const QRect bar_area(bar_->geometry().topLeft() * ratio, bar_->size() * ratio);
    EXPECT_NE(inactive.copy(bar_area), active.copy(bar_area)) << "the title did not dim";
    // The edge round the window keeps its colour too.
    EXPECT_EQ(inactive.pixel(0, 0), active.pixel(0, 0));
    EXPECT_EQ(inactive.pixel(inactive.width() - 1, inactive.height() - 1),
              active.pixel(active.width() - 1, active.height() - 1));
}

// Screen readers meet the window with its title, then the bar with its buttons in the order
// they stand, then the form.
TEST_F(Own_Title_Bar, ScreenReadersMeetTheWindowThenTheBarMinimiseBeforeCloseThenTheForm) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(holder_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), u"Vorna...!"_s);
    ASSERT_EQ(window->childCount(), 2);

    QAccessibleInterface* bar = window->child(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    EXPECT_EQ(bar->text(QAccessible::Name), u"Vorna...!"_s);
    QStringList buttons;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* button = bar->child(i);
        EXPECT_EQ(button->role(), QAccessible::Button) << i;
        buttons << button->text(QAccessible::Name);
    }
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Свернуть"), QStringLiteral("Закрыть")}));

    QAccessibleInterface* form = window->child(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Pane);
    EXPECT_EQ(form->object(), form_.data());
    EXPECT_EQ(form->parent()->object(), holder_.data());
}

// Without the program's own bar the desktop's stands above the window: the holder is the
// form and nothing else.
TEST(Top_Window, WithoutTheOwnBarTheWindowHoldsTheFormAloneAtItsSize) {
    auto* form = new Main_Window;
    const QSize size = form->size();
    QPointer<QWidget> holder = show_in_top_window(form, false);
    EXPECT_EQ(holder->findChild<QWidget*>(u"Title_Bar"_s), nullptr);
    EXPECT_EQ(holder->size(), size);
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(holder->windowTitle(), u"Vorna...!"_s);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(holder);
    ASSERT_EQ(window->childCount(), 1);
    EXPECT_EQ(window->child(0)->role(), QAccessible::Pane);
    delete holder.data();
}

// The holder takes any widget for its form and tells it of a press on the bar as Qt tells
// a window of a press on a title bar the desktop draws: outside the client area.
TEST(Top_Window, HoldsAnyWidgetAndTellsItOfAPressOnTheBar) {
    struct Press_Count : QObject {
        int presses = 0;
        QPointF at;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
                ++presses;
                at = static_cast<QMouseEvent*>(event)->position();
            }
            return false;
        }
    };
    auto* form = new QLabel(QStringLiteral("Форма"));
    form->setWindowTitle(QStringLiteral("Форма"));
    form->resize(200, 100);
    Press_Count count;
    form->installEventFilter(&count);
    QPointer<QWidget> holder = show_in_top_window(form, true);
    auto* bar = holder->findChild<QWidget*>(u"Title_Bar"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(holder->windowTitle(), u"Форма"_s);
    // The form under the bar, both inside the one-pixel edge.
    EXPECT_EQ(holder->size(), QSize(200 + 2, 1 + 30 + 100 + 1));
    EXPECT_EQ(form->pos(), QPoint(1, 1 + 30));

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(count.presses, 1);
    // The bar and the form share their left edge; the bar's top is 30 pixels above the form's.
    EXPECT_EQ(count.at, QPointF(100, 10 - 30)) << "where the press was, from the form";
    QTest::mouseClick(form, Qt::LeftButton);
    EXPECT_EQ(count.presses, 1) << "a press on the form is its own";

    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(holder.isNull()) << "closing the form closes its window";
    delete holder.data();
}

// The desktop is asked for the form's fixed border on the window that carries it, with or
// without the program's own bar: minimise and close, no maximise, no resizing.
TEST(Top_Window, TheWindowAsksTheDesktopForTheFormsFixedBorder) {
    for (const bool own_title_bar : {false, true}) {
        QPointer<QWidget> holder = show_in_top_window(new Main_Window, own_title_bar);
        const Qt::WindowFlags flags = holder->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << own_title_bar;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << own_title_bar;
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << own_title_bar;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << own_title_bar;
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint)) << own_title_bar;
        EXPECT_EQ(holder->minimumSize(), holder->maximumSize()) << own_title_bar;
        delete holder.data();
    }
}

} // namespace
