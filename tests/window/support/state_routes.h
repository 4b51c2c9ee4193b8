// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Ways to every state the window can be in by clicks on its options: each reachable
// combination of element kind and band count by several routes (from each band count,
// through inductance and back, by clicking an option that is already selected). The one
// table of the tests that walk the states; what a route reaches is the click model's.

#include "click_model.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace model {

struct Route {
    const char* name;
    QStringList clicks; // objectNames, clicked in this order from the start
};

extern const std::vector<Route> routes;

// The state the route's clicks lead to from the start.
State reached(const Route& route);

void PrintTo(const Route& route, std::ostream* os);

// A test's name from its route, for INSTANTIATE_TEST_SUITE_P.
inline std::string route_name(const ::testing::TestParamInfo<Route>& param_info) {
    return param_info.param.name;
}

} // namespace model
