// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What reading a text gives: the value it stands for, or the reason it stands for none,
// one Russian line in UTF-8. The one way the reader of written values says either.

#include <string>
#include <utility>
#include <variant>

template <typename T> class Outcome {
public:
    Outcome(T value) : held_(std::move(value)) {}
    static Outcome refused(std::string reason) { return Outcome(Reason{std::move(reason)}); }

    bool ok() const { return std::holds_alternative<T>(held_); }
    // Only when ok().
    const T& value() const { return std::get<T>(held_); }
    // Empty when ok().
    const std::string& reason() const {
        static const std::string none;
        return ok() ? none : std::get<Reason>(held_).text;
    }

private:
    struct Reason {
        std::string text;
    };
    explicit Outcome(Reason reason) : held_(std::move(reason)) {}

    std::variant<T, Reason> held_;
};
