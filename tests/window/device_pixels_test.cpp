// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Every device pixel of a control takes its click, at every scale the window is shown at
// (this suite runs again at 1.5 and 2 times the scale): the first and the last device pixel
// of each swatch, option, output box and the Exit button, in all four corners. A device pixel
// belongs to a control when its centre lies inside the control.

#include "focus_ring.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The device pixels of the control's corners: first and last column, first and last row.
QList<QPoint> corner_pixels(const Window_Driver& ui, QAnyStringView name, double scale) {
    const QRect r = ui.geometry_in_window(name);
    const auto first = [scale](int edge) { return int(std::ceil(edge * scale - 0.5)); };
    const auto last = [scale](int end) { return int(std::ceil(end * scale - 0.5)) - 1; };
    const int x0 = first(r.left()), x1 = last(r.left() + r.width());
    const int y0 = first(r.top()), y1 = last(r.top() + r.height());
    return {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
}

// A press and a release at the device pixel, given to the window as the window system
// gives them: at the pixel's own place, in the window's unrounded coordinates.
void click_device_pixel(Window_Driver& ui, QPoint pixel, double scale) {
    QWindow* handle = ui.window().windowHandle();
    const QPointF at(pixel.x() / scale, pixel.y() / scale);
    const QPointF global = ui.window().mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
}

std::string where(QAnyStringView name, QPoint pixel, double scale) {
    return name.toString().toStdString() + " at device pixel (" + std::to_string(pixel.x()) + ", " +
           std::to_string(pixel.y()) + "), scale " + std::to_string(scale);
}

class Device_Pixels : public ::testing::Test {
protected:
    void SetUp() override { scale_ = ui.window().devicePixelRatioF(); }

    Window_Driver ui;
    double scale_ = 1;
};

TEST_F(Device_Pixels, EverySwatchTakesAClickOnItsFirstAndLastDevicePixels) {
    // Four bands show gold and silver in column 3 as well: then every swatch but those of
    // column 5 is shown; column 5 is checked with five bands.
    for (const char* bands : {"L4_En", "L5_En"}) {
        ui.click(bands);
        for (int band = 1; band <= 5; ++band) {
            for (int index = 0; index < (band <= 2 ? 10 : 12); ++index) {
                const QString name = QStringLiteral("L%1_%2").arg(band).arg(index);
                if (!ui.shown(name)) {
                    continue;
                }
                const auto other = static_cast<Colour_Index>(index == 0 ? 1 : 0);
                for (const QPoint pixel : corner_pixels(ui, name, scale_)) {
                    ui.window().Swatch_Click(band, other);
                    click_device_pixel(ui, pixel, scale_);
                    EXPECT_EQ(ui.window().band_selections()[std::size_t(band - 1)], index)
                        << where(name, pixel, scale_);
                }
            }
        }
    }
}

TEST_F(Device_Pixels, EveryOptionTakesAClickOnItsFirstAndLastDevicePixels) {
    const std::pair<const char*, const char*> options[] = {
        {"Op_C", "Op_R"},   {"Op_G", "Op_R"},   {"Op_R", "Op_C"},
        {"L3_En", "L5_En"}, {"L4_En", "L5_En"}, {"L5_En", "L3_En"},
    };
    for (const auto& [option, other] : options) {
        for (const QPoint pixel : corner_pixels(ui, option, scale_)) {
            ui.click(other);
            ASSERT_FALSE(ui.selected(option));
            click_device_pixel(ui, pixel, scale_);
            EXPECT_TRUE(ui.selected(option)) << where(option, pixel, scale_);
        }
    }
}

TEST_F(Device_Pixels, EveryOutputBoxTakesTheFocusOnItsFirstAndLastDevicePixels) {
    ui.click("Op_C");
    for (const char* box : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        for (const QPoint pixel : corner_pixels(ui, box, scale_)) {
            ui.control("Op_C")->setFocus(Qt::OtherFocusReason);
            click_device_pixel(ui, pixel, scale_);
            EXPECT_EQ(QApplication::focusWidget(), ui.control(box)) << where(box, pixel, scale_);
        }
    }
}

// A click on any device pixel of a control hides the focus ring the keyboard showed, on
// another control as on the focused one itself, and the clicked control has the focus.
TEST_F(Device_Pixels, AClickOnTheFirstOrLastDevicePixelHidesTheFocusRing) {
    ui.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
    const auto* ring = ui.window().findChild<Focus_Ring*>();
    ASSERT_NE(ring, nullptr);
    const auto ring_shown = [ring] { return ring->isVisible() && ring->widget() != nullptr; };
    // The ring is shown by Tab: from the element kind on to the band count, or on to the first
    // column; each click goes to a control beside the ring or to the ringed one.
    for (const char* target : {"L1_9", "L2_4", "Op_C", "L4_En", "Result", "R_Full"}) {
        for (const int tabs : {1, 2}) {
            for (const QPoint pixel : corner_pixels(ui, target, scale_)) {
                ui.control("Op_R")->setFocus(Qt::OtherFocusReason);
                for (int i = 0; i < tabs; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                ASSERT_TRUE(ring_shown()) << "Tab showed no ring";
                const QString ringed = ring->widget()->objectName();
                click_device_pixel(ui, pixel, scale_);
                const std::string step =
                    where(target, pixel, scale_) + ", the ring on " + ringed.toStdString();
                EXPECT_FALSE(ring_shown()) << step;
                EXPECT_EQ(QApplication::focusWidget(), ui.control(target)) << step;
                ui.click("Op_R");
            }
        }
    }
}

TEST(Device_Pixels_Exit, TheExitButtonTakesAClickOnItsFirstAndLastDevicePixels) {
    for (int corner = 0; corner < 4; ++corner) {
        Window_Driver ui;
        const double scale = ui.window().devicePixelRatioF();
        bool pressed = false;
        QObject::connect(ui.get<QPushButton>("Exit_Btn"), &QPushButton::clicked,
                         [&pressed] { pressed = true; });
        const QPoint pixel = corner_pixels(ui, u"Exit_Btn"_s, scale)[corner];
        click_device_pixel(ui, pixel, scale);
        EXPECT_TRUE(pressed) << where(u"Exit_Btn"_s, pixel, scale);
    }
}

} // namespace
