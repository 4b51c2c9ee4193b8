#include "reading_hints.h"

#include "output_box.h"
#include "reading_texts.h"

#include <QLineEdit>
#include <string>

namespace {

void set_hint(QLineEdit* box, const std::string& text) {
    if (auto* output = qobject_cast<Output_Box*>(box)) {
        output->show_hint(text);
        return;
    }
    const QString hint = QString::fromStdString(text);
    // Each change reaches screen readers as an event; most clicks keep the texts.
    if (box->toolTip() != hint) {
        box->setToolTip(hint);
    }
    if (box->accessibleDescription() != hint) {
        box->setAccessibleDescription(hint);
    }
}

} // namespace

void show_reading_hints(QLineEdit* full_value_box, QLineEdit* nominal_box, const Reading& reading,
                        std::string_view decimal_separator) {
    set_hint(full_value_box, range_hint(reading, decimal_separator));
    set_hint(nominal_box, series_hint(reading, decimal_separator));
}
