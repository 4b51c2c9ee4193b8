// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Output texts under the two kinds of regional settings. The window takes its decimal
// separator from the system locale, which Qt reads from LC_ALL when the process starts, so
// each suite runs in a process started with the locale it is about (see CMakeLists.txt).
// Russian need not be installed: Qt reads the variable by name.

#include "output_texts.h"
#include "window_driver.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Texts = Output_Texts;

// Clicks from the first picture, and what the boxes then show with each separator.
struct Text_Case {
    const char* what;
    QStringList clicks;
    Texts comma;
    Texts point;
};

// clang-format off
const Text_Case text_cases[] = {
    {"first picture: resistance, five white bands", {},
     {"999", "Ом", "1000000000", "999000 МОм", "+80% -20% (Z)", ""},
     {"999", "Ом", "1000000000", "999000 МОм", "+80% -20% (Z)", ""}},
    {"four bands yellow violet gold silver", {u"L4_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_10"_s, u"L4_11"_s},
     {"47", "Ом", "0,1", "4,7 Ом", "10% (K)", ""},
     {"47", "Ом", "0.1", "4.7 Ом", "10% (K)", ""}},
    {"three bands yellow violet silver", {u"L3_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_11"_s},
     {"47", "Ом", "0,01", "0,47 Ом", "+-20%", ""},
     {"47", "Ом", "0.01", "0.47 Ом", "+-20%", ""}},
    // A tolerance text keeps its comma whatever the separator.
    {"capacitor brown black yellow green", {u"Op_C"_s, u"L4_En"_s, u"L1_1"_s, u"L2_0"_s, u"L3_4"_s, u"L4_5"_s},
     {"10", "пФ", "10000", "0,1 мкФ", "0,5% (D)", "50v"},
     {"10", "пФ", "10000", "0.1 мкФ", "0,5% (D)", "50v"}},
    {"inductor orange orange gold, silver fourth band", {u"Op_G"_s, u"L1_3"_s, u"L2_3"_s, u"L3_10"_s, u"L4_11"_s},
     {"33", "мкГн", "0,1", "3,3 мкГн", "10% (K)", ""},
     {"33", "мкГн", "0.1", "3.3 мкГн", "10% (K)", ""}},
};
// clang-format on

// The regional settings a suite is about: the LC_ALL its process starts with, the decimal
// separator Qt then reports, and which column of text_cases applies.
struct Locale {
    const char* lc_all;
    const char* decimal_point;
    Texts Text_Case::*texts;
};

constexpr Locale comma_locale{"ru_RU.UTF-8", ",", &Text_Case::comma};
constexpr Locale point_locale{"C", ".", &Text_Case::point};

// The suites only mean something in a process started with their locale; run by hand
// without it they say so instead of failing.
void expect_texts_under(const Locale& locale) {
    if (qgetenv("LC_ALL") != locale.lc_all) {
        GTEST_SKIP() << "needs LC_ALL=" << locale.lc_all << " at process start";
    }
    ASSERT_EQ(QLocale::system().decimalPoint(), QString::fromUtf8(locale.decimal_point));
    for (const Text_Case& c : text_cases) {
        Window_Driver ui;
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        expect_output_texts(ui, c.*locale.texts, c.what);
    }
}

TEST(DecimalCommaLocale, OutputBoxesShowNumbersWithAComma) {
    expect_texts_under(comma_locale);
}

TEST(DecimalPointLocale, OutputBoxesShowNumbersWithAPoint) {
    expect_texts_under(point_locale);
}

} // namespace
