/*
 * Lists the click routes and replays them on the click model. The table says only what is clicked;
 * reached finds where a route ends by passing the state through after() once per click, so the
 * model alone decides the outcome.
 */
#include "state_routes.h"

namespace model {

// clang-format off
const std::vector<Route> routes = {
    {"Start",                      {}},
    {"ThreeThenFive",              {"L3_En", "L5_En"}},
    {"FourThenFive",               {"L4_En", "L5_En"}},
    {"InductorThenResistorFive",   {"Op_G", "Op_R", "L5_En"}},
    {"Four",                       {"L4_En"}},
    {"ThreeThenFour",              {"L3_En", "L4_En"}},
    {"InductorThenResistor",       {"Op_G", "Op_R"}},
    {"CapacitorThreeInductorBack", {"Op_C", "L3_En", "Op_G", "Op_R"}},
    {"Three",                      {"L3_En"}},
    {"FourThenThree",              {"L4_En", "L3_En"}},
    {"InductorThreeThenResistor",  {"Op_G", "L3_En", "Op_R"}},
    {"CapacitorThreeThenResistor", {"Op_C", "L3_En", "Op_R"}},
    {"Capacitor",                  {"Op_C"}},
    {"ThreeCapacitorFive",         {"L3_En", "Op_C", "L5_En"}},
    {"InductorCapacitorFive",      {"Op_G", "Op_C", "L5_En"}},
    {"FourThenCapacitor",          {"L4_En", "Op_C"}},
    {"CapacitorThenFour",          {"Op_C", "L4_En"}},
    {"InductorThenCapacitor",      {"Op_G", "Op_C"}},
    {"CapacitorThreeThenFour",     {"Op_C", "L3_En", "L4_En"}},
    {"ThreeThenCapacitor",         {"L3_En", "Op_C"}},
    {"CapacitorThenThree",         {"Op_C", "L3_En"}},
    {"InductorThreeCapacitor",     {"Op_G", "L3_En", "Op_C"}},
    {"Inductor",                   {"Op_G"}},
    {"FiveAgainThenInductor",      {"L5_En", "Op_G"}},
    {"ThreeThenInductor",          {"L3_En", "Op_G"}},
    {"FourThenInductor",           {"L4_En", "Op_G"}},
    {"FourFiveThenInductor",       {"L4_En", "L5_En", "Op_G"}},
    {"CapacitorThenInductor",      {"Op_C", "Op_G"}},
    {"CapacitorThreeInductor",     {"Op_C", "L3_En", "Op_G"}},
    {"InductorThreeThenFour",      {"Op_G", "L3_En", "L4_En"}},
    {"InductorThree",              {"Op_G", "L3_En"}},
    {"ThreeInductorThree",         {"L3_En", "Op_G", "L3_En"}},
    {"InductorThreeInductorAgain", {"Op_G", "L3_En", "Op_G"}},
    {"CapacitorInductorThree",     {"Op_C", "Op_G", "L3_En"}},
};
// clang-format on

State reached(const Route& route) {
    // A default-constructed State is the start, and a route without clicks, such as Start, returns
    // it unchanged. Order matters because each click acts on the result of the one before:
    // FourThenFive is after(after(State{}, "L4_En"), "L5_En").
    State state;
    for (const QString& control : route.clicks) {
        state = after(state, control);
    }
    return state;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Route.
// Without it a failing parameter would be printed as raw bytes instead of its name.
void PrintTo(const Route& route, std::ostream* os) {
    *os << route.name;
}

} // namespace model
