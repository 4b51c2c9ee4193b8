// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Texts come into the core already decoded (UTF-32, from Qt); the texts it gives back, the
// boxes' and the reasons', are UTF-8. A code point that is no character (a surrogate, or
// past U+10FFFF) comes out as U+FFFD.

#include <string>
#include <string_view>

std::string utf8_of(std::u32string_view text);
