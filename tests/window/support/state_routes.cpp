// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "state_routes.h"

using namespace Qt::StringLiterals;

namespace model {

// clang-format off
const std::vector<Route> routes = {
    {"Start",                      {}},
    {"ThreeThenFive",              {u"L3_En"_s, u"L5_En"_s}},
    {"FourThenFive",               {u"L4_En"_s, u"L5_En"_s}},
    {"InductorThenResistorFive",   {u"Op_G"_s, u"Op_R"_s, u"L5_En"_s}},
    {"Four",                       {u"L4_En"_s}},
    {"ThreeThenFour",              {u"L3_En"_s, u"L4_En"_s}},
    {"InductorThenResistor",       {u"Op_G"_s, u"Op_R"_s}},
    {"CapacitorThreeInductorBack", {u"Op_C"_s, u"L3_En"_s, u"Op_G"_s, u"Op_R"_s}},
    {"Three",                      {u"L3_En"_s}},
    {"FourThenThree",              {u"L4_En"_s, u"L3_En"_s}},
    {"InductorThreeThenResistor",  {u"Op_G"_s, u"L3_En"_s, u"Op_R"_s}},
    {"CapacitorThreeThenResistor", {u"Op_C"_s, u"L3_En"_s, u"Op_R"_s}},
    {"Capacitor",                  {u"Op_C"_s}},
    {"ThreeCapacitorFive",         {u"L3_En"_s, u"Op_C"_s, u"L5_En"_s}},
    {"InductorCapacitorFive",      {u"Op_G"_s, u"Op_C"_s, u"L5_En"_s}},
    {"FourThenCapacitor",          {u"L4_En"_s, u"Op_C"_s}},
    {"CapacitorThenFour",          {u"Op_C"_s, u"L4_En"_s}},
    {"InductorThenCapacitor",      {u"Op_G"_s, u"Op_C"_s}},
    {"CapacitorThreeThenFour",     {u"Op_C"_s, u"L3_En"_s, u"L4_En"_s}},
    {"ThreeThenCapacitor",         {u"L3_En"_s, u"Op_C"_s}},
    {"CapacitorThenThree",         {u"Op_C"_s, u"L3_En"_s}},
    {"InductorThreeCapacitor",     {u"Op_G"_s, u"L3_En"_s, u"Op_C"_s}},
    {"Inductor",                   {u"Op_G"_s}},
    {"FiveAgainThenInductor",      {u"L5_En"_s, u"Op_G"_s}},
    {"ThreeThenInductor",          {u"L3_En"_s, u"Op_G"_s}},
    {"FourThenInductor",           {u"L4_En"_s, u"Op_G"_s}},
    {"FourFiveThenInductor",       {u"L4_En"_s, u"L5_En"_s, u"Op_G"_s}},
    {"CapacitorThenInductor",      {u"Op_C"_s, u"Op_G"_s}},
    {"CapacitorThreeInductor",     {u"Op_C"_s, u"L3_En"_s, u"Op_G"_s}},
    {"InductorThreeThenFour",      {u"Op_G"_s, u"L3_En"_s, u"L4_En"_s}},
    {"InductorThree",              {u"Op_G"_s, u"L3_En"_s}},
    {"ThreeInductorThree",         {u"L3_En"_s, u"Op_G"_s, u"L3_En"_s}},
    {"InductorThreeInductorAgain", {u"Op_G"_s, u"L3_En"_s, u"Op_G"_s}},
    {"CapacitorInductorThree",     {u"Op_C"_s, u"Op_G"_s, u"L3_En"_s}},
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
