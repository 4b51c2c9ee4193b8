// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "accessibility.h"

#include "choice_group.h"
#include "output_box.h"
#include "reading_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

using Maker = QAccessibleInterface* (*)(QWidget*);

// Qt calls a frame a border; the option frames and the colour columns are groups.
QAccessibleInterface* grouping(QWidget* widget) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
}

// Qt calls a plain widget a client area. The form is a pane of the program's top-level
// window, which screen readers see as the window with its title.
QAccessibleInterface* form(QWidget* widget) {
    return new QAccessibleWidget(widget, QAccessible::Pane);
}

// Screen readers take the top-level window for what it is, a frame with the title; Qt would
// describe it as a plain pane.
QAccessibleInterface* top_level_window(QWidget* widget) {
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// The program's own title bar is a bar of buttons named after the title: Qt passes its title
// bar role on to AT-SPI as a text, which a screen reader would offer for reading and editing.
QAccessibleInterface* tool_bar(QWidget* widget) {
    return new QAccessibleWidget(widget, QAccessible::ToolBar);
}

struct Replacement {
    const char* class_name;
    Maker make;
};

constexpr Replacement replacements[] = {
    {"Main_Window", form},
    {"Option_Group", grouping},
    {"Colour_Column", grouping},
    {"Option_Button", choice_accessible},
    {"Swatch", choice_accessible},
    {"Output_Box", output_box_accessible},
    {"Top_Window", top_level_window},
    {"Title_Bar", tool_bar},
    {"Value_Entry", grouping},
    {"Reading_Notice", reading_notice_accessible},
};

QAccessibleInterface* window_factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    for (const Replacement& r : replacements) {
        if (class_name == QLatin1String(r.class_name)) {
            return r.make(static_cast<QWidget*>(object));
        }
    }
    return nullptr;
}

} // namespace

void install_window_accessibility() {
    QAccessible::installFactory(window_factory);
}
