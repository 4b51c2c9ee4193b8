// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "toolkit.h"

#include "output_box.h"

#include <QLocale>
#include <QRadioButton>

namespace toolkit {

void show(QWidget* control, bool visible) {
    control->setVisible(visible);
}

QRgb back_colour(const QWidget* label) {
    return label->palette().color(QPalette::Window).rgb();
}

void set_back_colour(QWidget* label, QRgb colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(colour));
    label->setPalette(pal);
}

void set_text(Output_Box* box, std::string_view text) {
    box->show_text(text);
}

bool value(const QRadioButton* option) {
    return option->isChecked();
}

void select(QRadioButton* option) {
    option->setChecked(true);
}

void unload(QWidget* window) {
    window->close();
}

std::string decimal_separator() {
    return QLocale::system().decimalPoint().toStdString();
}

Number_Symbols number_symbols() {
    const QLocale system = QLocale::system();
    return {system.decimalPoint().toStdU32String(), system.groupSeparator().toStdU32String()};
}

} // namespace toolkit
