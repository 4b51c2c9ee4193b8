// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "window_probe.h"

#include "colour_column.h"
#include "expected_ui.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

using namespace Qt::StringLiterals;

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

// The control a child belongs to: Qt gives some widgets unnamed children of their own.
QWidget* named_ancestor(QWidget* widget, const QWidget* window) {
    // Ends at the first named widget, at the window itself, or at null when the chain runs out; a
    // null argument comes back as null.
    while (widget && widget != window && widget->objectName().isEmpty()) {
        widget = widget->parentWidget();
    }
    return widget;
}

QRect indicator_in_window(const QRadioButton* option, const QWidget* window) {
    QStyleOptionButton style_option;
    style_option.initFrom(option);
    // The style gives the indicator in the option's own coordinates. Mapping only shifts it, so
    // the size carries over.
    const QRect local =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style_option, option);
    return QRect(option->mapTo(window, local.topLeft()), local.size());
}

} // namespace

Window_Probe::Window_Probe(Main_Window& window) : window_(window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The colour columns' keyboard stops come and go with their swatches, which are
        // checked themselves.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s) &&
            !qobject_cast<Colour_Column*>(widget)) {
            controls_.push_back(widget);
        }
    }
    // A named control the table does not list is one that is always shown.
    for (const expected::Shown& state : expected::reachable_states) {
        std::map<QString, bool> shown;
        for (const auto& [name, is_shown] : expected::visibility(state)) {
            shown[name] = is_shown;
        }
        std::vector<bool>& row = shown_in_state_.emplace_back();
        for (const QWidget* control : controls_) {
            const auto found = shown.find(control->objectName());
            row.push_back(found == shown.end() || found->second);
        }
    }
    for (int b = 0; b < 5; ++b) {
        bars_[static_cast<std::size_t>(b)] =
            qobject_cast<QLabel*>(window.control(QStringLiteral("Line%1").arg(b + 1)));
    }
    const char* options[] = {"Op_R", "Op_C", "Op_G", "L3_En", "L4_En", "L5_En"};
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = qobject_cast<QRadioButton*>(window.control(QString::fromLatin1(options[i])));
    }
    const char* boxes[] = {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(boxes[i])));
    }
}

std::vector<std::string> Window_Probe::differences(const model::State& state) const {
    // Cheap comparisons first; the texts of a report are made only for what differs.
    std::vector<std::string> found;

    const auto& selections = window_.band_selections();
    for (std::size_t b = 0; b < 5; ++b) {
        const std::string band = std::to_string(b + 1);
        // The wanted index also names the swatch and selects the bar's colour: for b = 2 and want
        // = 7, swatch L3_7 must be checked and Line3 must have the colour of index 7.
        const int want = state.selection[b];
        if (selections[b] != want) {
            found.push_back("band " + band + " selection " + std::to_string(selections[b]) +
                            ", expected " + std::to_string(want));
        }
        // The band's swatch is the checked one of its column.
        const auto* checked = qobject_cast<const QAbstractButton*>(
            window_.control(QStringLiteral("L%1_%2").arg(b + 1).arg(want)));
        if (!checked || !checked->isChecked()) {
            found.push_back("L" + band + "_" + std::to_string(want) + " not checked");
        }
        // This is the colour the bar is set to, not what is painted. A missing bar reads as 0, so
        // the condition below tests the pointer too, or it would pass for black.
        const QRgb colour = bars_[b] ? bars_[b]->palette().color(QPalette::Window).rgb() : 0;
        if (!bars_[b] ||
            (colour & 0xFFFFFF) != expected::index_colour[static_cast<std::size_t>(want)]) {
            found.push_back("Line" + band + " is #" + str(QString::number(colour & 0xFFFFFF, 16)) +
                            ", expected the colour of index " + std::to_string(want));
        }
    }

    // Three flags for the kind, then three for the band count: capacitance with 4 bands gives
    // false, true, false, false, true, false.
    const std::array<bool, 6> selected{
        state.kind == Elem_Kind::resistance,
        state.kind == Elem_Kind::capacitance,
        state.kind == Elem_Kind::inductance,
        state.bands == 3,
        state.bands == 4,
        state.bands == 5,
    };
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (!options_[i] || options_[i]->isChecked() != selected[i]) {
            found.push_back((options_[i] ? str(options_[i]->objectName()) : "an option") +
                            (selected[i] ? " not selected" : " selected"));
        }
    }

    // For an unreachable state row_number also records a test failure itself, and the visibility
    // check is skipped because there is no row to compare with.
    const int row = expected::row_number(state.kind, state.bands);
    if (row < 0) {
        found.push_back("not a reachable state: " +
                        str(expected::describe(state.kind, state.bands)));
    } else {
        const std::vector<bool>& shown = shown_in_state_[static_cast<std::size_t>(row)];
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (controls_[i]->isVisibleTo(&window_) != shown[i]) {
                found.push_back(str(controls_[i]->objectName()) +
                                (shown[i] ? " hidden" : " shown"));
            }
        }
    }

    // The window formats numbers with the system locale's separator, so the decoder must be given
    // the same one or texts with a fraction would differ.
    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();
    const Decoded decoded =
        Decode_Bands({state.kind, state.bands, state.selection}, separator.toStdString());
    // Pointers into decoded and state avoid copying the strings. The last box is compared with the
    // model's voltage_text, since decoded.Result4 is optional and may hold no text.
    const std::array<const std::string*, 6> wanted{
        &decoded.Result, &decoded.Ed_Izm,  &decoded.Result2,
        &decoded.R_Full, &decoded.Result3, &state.voltage_text,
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

std::vector<std::string> Window_Probe::painted_differences(const model::State& state) const {
    std::vector<std::string> found;
    const QImage picture = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (std::size_t b = 0; b < 5; ++b) {
        const QLabel* bar = bars_[b];
        // A hidden bar leaves no pixels of its own, so the picture would show whatever lies there
        // instead.
        if (!bar || !bar->isVisibleTo(&window_)) {
            continue;
        }
        const QPoint centre = bar->mapTo(&window_, bar->rect().center());
        const QRgb painted = picture.pixel(centre) & 0xFFFFFF;
        const int want = state.selection[b];
        if (painted != expected::index_colour[static_cast<std::size_t>(want)]) {
            found.push_back("Line" + std::to_string(b + 1) + " painted #" +
                            str(QString::number(painted, 16)) + ", expected the colour of index " +
                            std::to_string(want));
        }
    }
    return found;
}

std::optional<Aimed_Click> aim(Main_Window& window, QWidget* control, std::mt19937& random) {
    QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (const auto* option = qobject_cast<QRadioButton*>(control)) {
        area = indicator_in_window(option, &window);
    }
    // An empty area has to be rejected first, because the distributions below require a lower
    // bound no greater than the upper one. Both bounds are inclusive, as are QRect's right() and
    // bottom(): a control 20 pixels wide at x = 100 yields 100 to 119.
    if (area.isEmpty()) {
        return std::nullopt;
    }
    std::uniform_int_distribution<int> x(area.left(), area.right());
    std::uniform_int_distribution<int> y(area.top(), area.bottom());
    const QPoint at(x(random), y(random));

    // Another control may lie on top at this point, so the receiver is looked up afresh and can
    // differ from the control aimed at.
    QWidget* receiver = named_ancestor(window.childAt(at), &window);
    // No child there means the click lands on the window's bare background.
    if (!receiver) {
        return Aimed_Click{at, window.objectName()};
    }
    if (qobject_cast<QPushButton*>(receiver)) {
        return std::nullopt;
    }
    // The receiver may be a different option from the one aimed at, so the point is tested against
    // the receiver's own indicator.
    if (const auto* option = qobject_cast<QRadioButton*>(receiver)) {
        if (!indicator_in_window(option, &window).contains(at)) {
            return std::nullopt;
        }
    }
    return Aimed_Click{at, receiver->objectName()};
}
