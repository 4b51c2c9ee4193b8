// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

Window_Driver::Window_Driver() : window_(std::make_unique<Main_Window>()) {
    window_->show();
    // Clicks go through windowHandle(), so the window must be shown and exposed before a test uses
    // the driver.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

Window_Driver::~Window_Driver() = default;

QWidget* Window_Driver::control(QAnyStringView name) const {
    QWidget* found = window_->control(name.toString());
    EXPECT_NE(found, nullptr) << "no control " << name.toString().toStdString();
    return found;
}

QRect Window_Driver::geometry_in_window(QAnyStringView name) const {
    const QWidget* widget = control(name);
    if (!widget) {
        return {};
    }
    return QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
}

QPoint Window_Driver::click_point(QAnyStringView name) const {
    const QWidget* widget = control(name);
    if (!widget) {
        return {};
    }
    QPoint local = widget->rect().center();
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton style_option;
        style_option.initFrom(option);
        local = option->style()
                    ->subElementRect(QStyle::SE_RadioButtonIndicator, &style_option, option)
                    .center();
    }
    return widget->mapTo(window_.get(), local);
}

void Window_Driver::click_at(QPoint window_position) {
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, window_position);
}

void Window_Driver::click(QAnyStringView name) {
    if (control(name)) {
        click_at(click_point(name));
    }
}

void Window_Driver::click_swatch(int band, int index) {
    click(QStringLiteral("L%1_%2").arg(band).arg(index));
}

bool Window_Driver::shown(QAnyStringView name) const {
    const QWidget* widget = control(name);
    return widget && widget->isVisibleTo(window_.get());
}

bool Window_Driver::selected(QAnyStringView option) const {
    const auto* button = get<QRadioButton>(option);
    return button && button->isChecked();
}

QString Window_Driver::text(QAnyStringView name) const {
    if (const auto* box = get<QLineEdit>(name)) {
        return box->text();
    }
    if (const auto* label = get<QLabel>(name)) {
        return label->text();
    }
    return {};
}

QRgb Window_Driver::background(QAnyStringView label) const {
    const QWidget* widget = control(label);
    return widget ? widget->palette().color(widget->backgroundRole()).rgb() & 0xFFFFFF : 0;
}

QImage Window_Driver::picture() const {
    return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString hex(QRgb colour) {
    // Pads to six hexadecimal digits so leading zeros survive: 0xFF00A5FF gives #00A5FF.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
