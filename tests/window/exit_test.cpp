// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Ending the program: the Exit button and closing the window both close the only window,
// which ends the running event loop normally.

#include "main_window.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only the watchdog ends the loop with this code. Being non-zero, it fails the tests' check for 0,
// so a window that stays open shows as a failure rather than a hang.
constexpr int loop_ended_by_watchdog = 99;

// Shows a window as the program does, runs the event loop, and once it is running lets
// `act` end it. Returns the loop's exit code.
int run_until_closed(const std::function<void(Main_Window&)>& act, QPointer<Main_Window>& window) {
    // On the heap, because WA_DeleteOnClose makes Qt delete the window once it has closed; the
    // QPointer turns null at that moment.
    window = new Main_Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    // Local to this run: its destructor stops it, so a leftover timeout cannot end the loop of a
    // later run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [] { QCoreApplication::exit(loop_ended_by_watchdog); });
    watchdog.start(5000);
    // The zero timer fires only once exec() handles events. Called directly, act could close the
    // window before any loop runs, and that quit would be lost.
    QTimer::singleShot(0, window.data(), [&window, &act] { act(*window); });
    const int code = QApplication::exec();
    // After a watchdog exit the window is still open; it is destroyed here so that it does not
    // count as an open window in the next run.
    if (window) {
        delete window.data();
    }
    return code;
}

TEST(Exit, ExitButtonClosesTheWindowAndEndsTheEventLoopWithZero) {
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    QPointer<Main_Window> window;
    const int code = run_until_closed(
        [](Main_Window& w) {
            auto* exit_button = qobject_cast<QPushButton*>(w.control(u"Exit_Btn"_s));
            ASSERT_NE(exit_button, nullptr);
            QTest::mouseClick(exit_button, Qt::LeftButton);
        },
        window);
    EXPECT_EQ(code, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window should be gone";
}

TEST(Exit, EnterReturnAndSpaceOnTheFocusedExitButtonEndTheEventLoopWithZero) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QPointer<Main_Window> window;
        const int code = run_until_closed(
            [key](Main_Window& w) {
                w.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                QWidget* exit_button = w.control(u"Exit_Btn"_s);
                exit_button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(exit_button, key);
            },
            window);
        EXPECT_EQ(code, 0) << "key " << key;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the window should be gone after key " << key;
    }
}

TEST(Exit, ClosingTheWindowEndsTheEventLoopLikeTheExitButton) {
    QPointer<Main_Window> window;
    const int code = run_until_closed([](Main_Window& w) { w.close(); }, window);
    EXPECT_EQ(code, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window should be gone";
}

} // namespace
