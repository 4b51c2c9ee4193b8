/*
 * Predicts what a click does to the window and which controls should be visible afterwards, so
 * that a live window can be checked against it. A state goes into after_click by value and comes
 * back updated, and the caller carries it on to the next click. For visibility, a control's name
 * is first mapped to its group, then expected_shown finds the group's cell in the row for the
 * state's kind and band count.
 */
#include "window_model.h"

#include <QRegularExpression>
#include <map>

namespace reliability {

namespace {

using G = Visibility_Group;

struct Row {
    Elem_Kind kind;
    int bands;
    std::array<bool, 7> shown; // voltage to column5, in the order of Visibility_Group
};

constexpr bool S = true;
constexpr bool H = false;

// Every state the user can reach; five-band inductance is not one of them.
// clang-format off
constexpr std::array<Row, 8> reachable{{
    //                                volt L5_En L3_10 Lab_4 L4_0-9 L4_10 col.5
    {Elem_Kind::resistance,  5,  {H,   S,    H,    S,    S,     S,    S}},
    {Elem_Kind::resistance,  4,  {H,   S,    S,    S,    S,     S,    H}},
    {Elem_Kind::resistance,  3,  {H,   S,    S,    H,    H,     H,    H}},
    {Elem_Kind::capacitance, 5,  {S,   S,    H,    S,    S,     S,    S}},
    {Elem_Kind::capacitance, 4,  {S,   S,    S,    S,    S,     S,    H}},
    {Elem_Kind::capacitance, 3,  {S,   S,    S,    H,    H,     H,    H}},
    {Elem_Kind::inductance,  4,  {H,   H,    S,    S,    H,     S,    H}},
    {Elem_Kind::inductance,  3,  {H,   H,    S,    H,    H,     H,    H}},
}};
// clang-format on

const std::map<QString, G>& groups() {
    static const std::map<QString, G> table = [] {
        std::map<QString, G> t{
            {"Result4", G::voltage},      {"Result4_Txt", G::voltage},
            {"L5_En", G::l5_en},          {"L3_10", G::l3_gold_silver},
            {"L3_11", G::l3_gold_silver}, {"Lab_4", G::lab4_line4},
            {"Line4", G::lab4_line4},     {"L4_10", G::l4_gold_silver},
            {"L4_11", G::l4_gold_silver}, {"Lab_5", G::column5},
            {"Line5", G::column5},
            // The keyboard stops of the colour columns come and go with their columns.
            {"Column4", G::lab4_line4},   {"Column5", G::column5},
        };
        // L4_10 and L4_11 stay out of this range because a four-band inductance shows them while
        // L4_0 to L4_9 are hidden.
        for (int i = 0; i <= 9; ++i) {
            t.emplace(QStringLiteral("L4_%1").arg(i), G::l4_digits);
        }
        for (int i = 0; i <= 11; ++i) {
            t.emplace(QStringLiteral("L5_%1").arg(i), G::column5);
        }
        return t;
    }();
    return table;
}

} // namespace

Model_State after_click(Model_State state, const QString& control) {
    static const QRegularExpression swatch(QStringLiteral("^L([1-5])_([0-9]|1[01])$"));
    const auto match = swatch.match(control);
    // Choosing the kind already selected must not count: a second Op_G on a three-band inductance
    // would otherwise put the count back to four and turn band 4 gold.
    const bool kind_changes = (control == "Op_R" && state.kind != Elem_Kind::resistance) ||
                              (control == "Op_C" && state.kind != Elem_Kind::capacitance) ||
                              (control == "Op_G" && state.kind != Elem_Kind::inductance);
    if (match.hasMatch()) {
        // For "L4_10" the captures are 4 and 10, so selection[3] becomes 10.
        const int band = match.captured(1).toInt();
        state.selection[static_cast<std::size_t>(band - 1)] =
            static_cast<std::int16_t>(match.captured(2).toInt());
    } else if (control == "L3_En" || control == "L4_En" || control == "L5_En") {
        state.bands = control.mid(1, 1).toInt();
    } else if (kind_changes && control == "Op_G") {
        // Inductors have three or four bands: four, with a gold fourth band.
        state.kind = Elem_Kind::inductance;
        state.bands = 4;
        state.selection[3] = 10;
    } else if (kind_changes) {
        // Band count and colours carry over, since both kinds have rows for three, four and five
        // bands.
        state.kind = control == "Op_R" ? Elem_Kind::resistance : Elem_Kind::capacitance;
    }
    // Runs on every call, since a new kind, count or colour can each alter the voltage. A decoder
    // result without a voltage empties the text; for the other kinds the old text stays.
    if (state.kind == Elem_Kind::capacitance) {
        // Voltage texts have no decimal separator.
        state.voltage_text =
            Decode_Bands(state.kind, state.bands, state.selection, ".").Result4.value_or("");
    }
    return state;
}

Visibility_Group visibility_group(const QString& control) {
    const auto found = groups().find(control);
    return found == groups().end() ? G::always : found->second;
}

bool expected_shown(const Model_State& state, Visibility_Group group) {
    if (group == G::always) {
        return true;
    }
    for (const Row& row : reachable) {
        if (row.kind == state.kind && row.bands == state.bands) {
            // The group "always" has value 0 and no column, hence the minus one: column5 is 7 and
            // reads shown[6].
            return row.shown[static_cast<std::size_t>(group) - 1];
        }
    }
    return false; // not a reachable state: every grouped control is then wrong
}

const char* kind_name(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return "resistance";
    case Elem_Kind::capacitance:
        return "capacitance";
    case Elem_Kind::inductance:
        return "inductance";
    }
    return "?";
}

} // namespace reliability
