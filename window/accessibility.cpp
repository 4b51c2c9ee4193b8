#include "accessibility.h"

#include "choice_group.h"
#include "output_box.h"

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

struct Replacement {
    const char* class_name;
    Maker make;
};

constexpr Replacement replacements[] = {
    {"Main_Window", form},         {"Option_Group", grouping},
    {"Colour_Column", grouping},   {"Option_Button", choice_accessible},
    {"Swatch", choice_accessible}, {"Output_Box", output_box_accessible},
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
