// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The top-level window has one size: a fullscreen or maximised state that the desktop sets
// on it is turned straight back, minimised is kept, and a desktop that insists is not
// answered for ever. Qt's offscreen platform plays the desktop: a state set on the native
// window comes back to the widget as the window system's own change, as on X and Wayland.

#include "main_window.h"
#include "top_window.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Desktop_State {
    const char* name;
    Qt::WindowStates set;      // what the desktop makes of the window
    Qt::WindowStates expected; // what the window then keeps
    Qt::WindowStates restored; // what the desktop brings it back to
    friend void PrintTo(const Desktop_State& state, std::ostream* out) { *out << state.name; }
};

class Window_States : public ::testing::TestWithParam<std::tuple<bool, Desktop_State>> {
protected:
    void SetUp() override {
        window_ = show_in_top_window(new Main_Window, std::get<0>(GetParam()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        normal_ = window_->geometry();
    }
    void TearDown() override { delete window_.data(); }

    // The window's state once Qt and the window have had their say.
    Qt::WindowStates settled_state() const {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        return window_->windowState();
    }

    QPointer<QWidget> window_;
    QRect normal_;
};

TEST_P(Window_States, AResizingStateIsTurnedBackAndMinimisedIsKept) {
    const Desktop_State& state = std::get<1>(GetParam());
    window_->windowHandle()->setWindowStates(state.set);
    EXPECT_EQ(settled_state(), state.expected);
    ASSERT_FALSE(window_.isNull()) << "the window was closed";
    EXPECT_TRUE(window_->isVisible());
    if (!(state.expected & Qt::WindowMinimized)) {
        EXPECT_EQ(window_->windowHandle()->windowStates(), state.expected);
        EXPECT_EQ(window_->geometry(), normal_);
    }
    // Brought back, as the task bar brings back a minimised window (to maximised, when it
    // was minimised from there): normal, at its place and size.
    window_->windowHandle()->setWindowStates(state.restored);
    EXPECT_EQ(settled_state(), Qt::WindowNoState);
    EXPECT_EQ(window_->windowHandle()->windowStates(), Qt::WindowNoState);
    EXPECT_EQ(window_->geometry(), normal_);
}

INSTANTIATE_TEST_SUITE_P(
    States, Window_States,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            Desktop_State{"fullscreen", Qt::WindowFullScreen, Qt::WindowNoState,
                          Qt::WindowFullScreen},
            Desktop_State{"maximised", Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMaximized},
            Desktop_State{"both", Qt::WindowFullScreen | Qt::WindowMaximized, Qt::WindowNoState,
                          Qt::WindowNoState},
            Desktop_State{"minimised", Qt::WindowMinimized, Qt::WindowMinimized, Qt::WindowNoState},
            Desktop_State{"minimised_from_maximised", Qt::WindowMinimized | Qt::WindowMaximized,
                          Qt::WindowMinimized, Qt::WindowMaximized})),
    [](const auto& param_info) {
        return std::string(std::get<0>(param_info.param) ? "own_bar_" : "desktops_bar_") +
               std::get<1>(param_info.param).name;
    });

// A desktop that answers every refusal with fullscreen again at once (a kiosk shell makes
// every window fullscreen) gets a few refusals and then its way, instead of an endless
// exchange; a later request, a second on, is refused again.
TEST(Window_States_Insisting, ADesktopThatInsistsGetsAFewRefusalsThenItsWay) {
    QPointer<QWidget> window = show_in_top_window(new Main_Window, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWindow* native = window->windowHandle();
    int refusals = 0;
    // Qt may tell of one change twice (the widget's request, the platform's answer).
    Qt::WindowState last = Qt::WindowNoState;
    const auto insist = QObject::connect(
        native, &QWindow::windowStateChanged, [native, &refusals, &last](Qt::WindowState state) {
            if (state == Qt::WindowNoState && last != Qt::WindowNoState) {
                ++refusals;
                native->setWindowStates(Qt::WindowFullScreen);
            }
            last = state;
        });
    native->setWindowStates(Qt::WindowFullScreen);
    QTest::qWait(200);
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(native->windowStates(), Qt::WindowFullScreen);
    QObject::disconnect(insist);

    native->setWindowStates(Qt::WindowNoState);
    QTest::qWait(1100);
    native->setWindowStates(Qt::WindowMaximized);
    (void)QTest::qWaitFor([native] { return native->windowStates() == Qt::WindowNoState; }, 1000);
    EXPECT_EQ(native->windowStates(), Qt::WindowNoState) << "a request a second later";
    delete window.data();
}

// On X the program can always set its state back: the same insisting desktop, and a held
// F11 that looks the same to the window, is refused every time.
TEST(Window_States_Insisting, WhereTheProgramCanAlwaysSetItsStateBackItRefusesForEver) {
    QPointer<QWidget> window =
        show_in_top_window(new Main_Window, false, Insisting_Desktop::refused);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect normal = window->geometry();
    QWindow* native = window->windowHandle();
    constexpr int requests = 20;
    int refusals = 0;
    Qt::WindowState last = Qt::WindowNoState;
    const auto insist = QObject::connect(
        native, &QWindow::windowStateChanged, [native, &refusals, &last](Qt::WindowState state) {
            if (state == Qt::WindowNoState && last != Qt::WindowNoState) {
                if (++refusals < requests) {
                    native->setWindowStates(refusals % 2 ? Qt::WindowMaximized
                                                         : Qt::WindowFullScreen);
                }
            }
            last = state;
        });
    native->setWindowStates(Qt::WindowFullScreen);
    EXPECT_TRUE(QTest::qWaitFor([&refusals] { return refusals == requests; }, 5000))
        << refusals << " refusals";
    QObject::disconnect(insist);
    EXPECT_EQ(native->windowStates(), Qt::WindowNoState);
    EXPECT_EQ(window->geometry(), normal);
    delete window.data();
}

} // namespace
