/*
 * Compares a live window with the model's state and sends it mouse clicks. The probe looks up its
 * widgets once, on construction, and keeps plain pointers to them, so the window and those widgets
 * must outlive it; differences reads their current state on each call. For a click, aim picks a
 * point and names the control under it, click presses there, and after_click can take that name to
 * move the model on by the same step.
 */
#include "window_probe.h"

#include "main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace reliability {

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

// The control a child belongs to: Qt gives some widgets unnamed children of their own.
QWidget* named_ancestor(QWidget* widget, const QWidget* window) {
    // Ends at the window itself or at null. A null start comes back as null, which aim takes as
    // bare window.
    while (widget && widget != window && widget->objectName().isEmpty()) {
        widget = widget->parentWidget();
    }
    return widget;
}

QRect indicator_in_window(const QRadioButton* option, const QWidget* window) {
    QStyleOptionButton style_option;
    style_option.initFrom(option);
    const QRect local =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style_option, option);
    return QRect(option->mapTo(window, local.topLeft()), local.size());
}

} // namespace

Window_Probe::Window_Probe(Main_Window& window) : window_(window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            controls_.push_back(widget);
            groups_.push_back(visibility_group(widget->objectName()));
        }
    }
    for (int b = 0; b < 5; ++b) {
        // A missing or differently typed widget leaves a null here, which differences reports
        // instead of failing on it.
        bars_[static_cast<std::size_t>(b)] =
            qobject_cast<QLabel*>(window.control(QStringLiteral("Line%1").arg(b + 1)));
    }
    // Same order as the selected array in differences, which is matched by index.
    const char* options[] = {"Op_R", "Op_C", "Op_G", "L3_En", "L4_En", "L5_En"};
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = qobject_cast<QRadioButton*>(window.control(options[i]));
    }
    const char* boxes[] = {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = qobject_cast<QLineEdit*>(window.control(boxes[i]));
    }
}

std::vector<std::string> Window_Probe::differences(const Model_State& model) const {
    // Cheap comparisons first; the texts of a report are made only for what differs.
    std::vector<std::string> found;

    const auto& selections = window_.band_selections();
    for (std::size_t b = 0; b < 5; ++b) {
        const std::string band = std::to_string(b + 1);
        const int want = model.selection[b];
        if (selections[b] != want) {
            found.push_back("band " + band + " selection " + std::to_string(selections[b]) +
                            ", expected " + std::to_string(want));
        }
        // A missing bar reads as 0, which is also black's value, so the next line tests the
        // pointer as well. The mask drops the alpha byte that rgb() sets: 0xFF804040 is compared
        // as 0x804040.
        const QRgb colour = bars_[b] ? bars_[b]->palette().color(QPalette::Window).rgb() : 0;
        if (!bars_[b] || (colour & 0xFFFFFF) != band_colour[static_cast<std::size_t>(want)]) {
            found.push_back("Line" + band + " is #" + str(QString::number(colour & 0xFFFFFF, 16)) +
                            ", expected the colour of index " + std::to_string(want));
        }
    }

    const std::array<bool, 6> selected{
        model.kind == Elem_Kind::resistance,
        model.kind == Elem_Kind::capacitance,
        model.kind == Elem_Kind::inductance,
        model.bands == 3,
        model.bands == 4,
        model.bands == 5,
    };
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (!options_[i] || options_[i]->isChecked() != selected[i]) {
            found.push_back((options_[i] ? str(options_[i]->objectName()) : "an option") +
                            (selected[i] ? " not selected" : " selected"));
        }
    }

    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const bool want = expected_shown(model, groups_[i]);
        // Asks whether the control would show if the window did, so a hidden frame in between
        // counts but the window's own visibility does not.
        if (controls_[i]->isVisibleTo(&window_) != want) {
            found.push_back(str(controls_[i]->objectName()) + (want ? " hidden" : " shown"));
        }
    }

    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();
    const Decoded decoded =
        Decode_Bands(model.kind, model.bands, model.selection, separator.toStdString());
    // Same order as boxes_. The last text comes from the model, not from this decoding, because
    // the voltage box keeps its old text while the kind is not capacitance.
    const std::array<const std::string*, 6> wanted{
        &decoded.Result, &decoded.Ed_Izm,  &decoded.Result2,
        &decoded.R_Full, &decoded.Result3, &model.voltage_text,
    };
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString want = QString::fromStdString(*wanted[i]);
        if (!boxes_[i] || boxes_[i]->text() != want) {
            found.push_back((boxes_[i] ? str(boxes_[i]->objectName()) + " shows \"" +
                                             str(boxes_[i]->text()) + "\""
                                       : std::string("an output box is missing")) +
                            ", expected \"" + *wanted[i] + "\"");
        }
    }
    return found;
}

std::optional<Aimed_Click> aim(Main_Window& window, QWidget* control, std::mt19937& random) {
    QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (const auto* option = qobject_cast<QRadioButton*>(control)) {
        area = indicator_in_window(option, &window);
    }
    if (area.isEmpty()) {
        return std::nullopt;
    }
    // Both bounds are inclusive and QRect's right is left + width - 1: left 10 and width 5 give 10
    // to 14. An empty area was turned away above, as a lower bound would exceed its upper one.
    std::uniform_int_distribution<int> x(area.left(), area.right());
    std::uniform_int_distribution<int> y(area.top(), area.bottom());
    const QPoint at(x(random), y(random));

    // Another control may lie over the chosen point, so the result names what is found there, not
    // the control asked for.
    QWidget* receiver = named_ancestor(window.childAt(at), &window);
    if (!receiver) {
        return Aimed_Click{at, window.objectName()};
    }
    if (qobject_cast<QPushButton*>(receiver)) {
        return std::nullopt;
    }
    // Checked on the receiver, since a point picked on a frame can fall on the text of an option
    // inside it.
    if (const auto* option = qobject_cast<QRadioButton*>(receiver)) {
        if (!indicator_in_window(option, &window).contains(at)) {
            return std::nullopt;
        }
    }
    return Aimed_Click{at, receiver->objectName()};
}

QPoint centre_of(Main_Window& window, const QString& control) {
    QWidget* widget = window.control(control);
    if (!widget) {
        return {-1, -1};
    }
    if (const auto* option = qobject_cast<QRadioButton*>(widget)) {
        return indicator_in_window(option, &window).center();
    }
    return widget->mapTo(&window, widget->rect().center());
}

void click(Main_Window& window, QPoint at) {
    // The window must have been shown first: windowHandle is null until the native window exists.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace reliability
