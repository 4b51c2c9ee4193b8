/*
 * Constant tables tell, for an element kind and a band count, which band plays which part, and a
 * second lookup gives the units a kind's full value is shown in.
 */
#include "band_layout.h"

namespace {

constexpr Band_Layout resistance_3{2, 3, 0, "+-20%", 0, std::nullopt};
constexpr Band_Layout resistance_4{2, 3, 4, "", 0, std::nullopt};
constexpr Band_Layout resistance_5{3, 4, 5, "", 0, std::nullopt};
constexpr Band_Layout inductance_3{2, 3, 0, "20% (M)", 0, std::nullopt};
constexpr Band_Layout inductance_4{2, 3, 4, "", 0, std::nullopt};
constexpr Band_Layout capacitance_3{2, 3, 0, "+-20%", 0, "500v"};
constexpr Band_Layout capacitance_4{2, 3, 4, "", 0, "50v"};
constexpr Band_Layout capacitance_5{2, 3, 4, "", 5, std::nullopt};

} // namespace

// The count is not checked: for inductance anything but 3 gets the four-band layout, and for the
// other kinds anything but 3 and 4 gets the five-band one.
const Band_Layout& layout_for(Elem_Kind kind, int count) {
    switch (kind) {
    case Elem_Kind::resistance:
        return count == 3 ? resistance_3 : count == 4 ? resistance_4 : resistance_5;
    case Elem_Kind::inductance:
        return count == 3 ? inductance_3 : inductance_4;
    case Elem_Kind::capacitance:
        break;
    }
    return count == 3 ? capacitance_3 : count == 4 ? capacitance_4 : capacitance_5;
}

// The two numbers are where the middle and upper ranges begin, in the nominal unit: 1000 Ом is
// already кОм, while 9900 пФ stays in пФ.
Unit_Scale units_for(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        // Capital М: megaohm. A small м would read as milliohm.
        return {"Ом", {" Ом", " кОм", " МОм"}, 1000, 1000000};
    case Elem_Kind::inductance:
        return {"мкГн", {" мкГн", " мГн", " Гн"}, 1000, 1000000};
    case Elem_Kind::capacitance:
        break;
    }
    // From 100000 pF on, values are shown in microfarads.
    return {"пФ", {" пФ", " нФ", " мкФ"}, 10000, 100000};
}
