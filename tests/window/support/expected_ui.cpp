#include "expected_ui.h"

#include <gtest/gtest.h>

namespace expected {

namespace {

QString swatch(int band, int index) {
    return QStringLiteral("L%1_%2").arg(band).arg(index);
}

void add(std::vector<std::pair<QString, bool>>& out, const QStringList& names, bool shown) {
    for (const QString& name : names) {
        out.emplace_back(name, shown);
    }
}

QStringList swatches(int band, int first, int last) {
    QStringList names;
    for (int index = first; index <= last; ++index) {
        names << swatch(band, index);
    }
    return names;
}

// Shown in every state.
QStringList always_shown() {
    QStringList names{
        "Frame2",  "Label23", "Op_R",    "Op_C",     "Op_G",    "Frame1",  "Label1",    "L3_En",
        "L4_En",   "Result",  "Ed_Izm",  "Result2",  "R_Full",  "Result3", "Label14",   "Label15",
        "Label17", "Label22", "Label16", "Exit_Btn", "Shape3",  "Shape1",  "Shape2(0)", "Shape2(1)",
        "Line1",   "Line2",   "Line3",   "Label18",  "Label19", "Label20", "Label21"};
    for (int legend = 2; legend <= 13; ++legend) {
        names << QStringLiteral("Label%1").arg(legend);
    }
    names << swatches(1, 0, 9) << swatches(2, 0, 9) << swatches(3, 0, 9);
    return names;
}

} // namespace

const Shown& row(Elem_Kind kind, int bands) {
    const int n = row_number(kind, bands);
    return reachable_states[static_cast<std::size_t>(n < 0 ? 0 : n)];
}

int row_number(Elem_Kind kind, int bands) {
    for (std::size_t i = 0; i < reachable_states.size(); ++i) {
        if (reachable_states[i].kind == kind && reachable_states[i].bands == bands) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "not a reachable state: " << describe(kind, bands).toStdString();
    return -1;
}

std::vector<std::pair<QString, bool>> visibility(const Shown& state) {
    std::vector<std::pair<QString, bool>> out;
    add(out, always_shown(), true);
    add(out, {"Result4", "Result4_Txt"}, state.voltage_field);
    add(out, {"L5_En"}, state.l5_en);
    add(out, {"L3_10", "L3_11"}, state.l3_gold_silver);
    add(out, {"Lab_4", "Line4"}, state.lab4_line4);
    add(out, swatches(4, 0, 9), state.l4_digits);
    add(out, {"L4_10", "L4_11"}, state.l4_gold_silver);
    add(out, QStringList{"Lab_5", "Line5"} + swatches(5, 0, 11), state.column5);
    return out;
}

QString describe(Elem_Kind kind, int bands) {
    const char* name = kind == Elem_Kind::resistance    ? "resistance"
                       : kind == Elem_Kind::capacitance ? "capacitance"
                                                        : "inductance";
    return QStringLiteral("%1, %2 bands").arg(QLatin1String(name)).arg(bands);
}

QStringList all_swatches() {
    QStringList names;
    for (int band = 1; band <= 5; ++band) {
        names << swatches(band, 0, swatches_in_column(band) - 1);
    }
    return names;
}

} // namespace expected
