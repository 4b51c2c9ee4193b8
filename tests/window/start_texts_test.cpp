// Output texts under the two kinds of regional settings. The window takes its decimal
// separator from the system locale, which Qt reads from LC_ALL when the process starts, so
// each suite runs in a process started with the locale it is about (see CMakeLists.txt).
// Russian need not be installed: Qt reads the variable by name.

#include "window_driver.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Texts {
    const char* Result;
    const char* Ed_Izm;
    const char* Result2;
    const char* R_Full;
    const char* Result3;
    const char* Result4;
};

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
    {"four bands yellow violet gold silver", {"L4_En", "L1_4", "L2_7", "L3_10", "L4_11"},
     {"47", "Ом", "0,1", "4,7 Ом", "10% (K)", ""},
     {"47", "Ом", "0.1", "4.7 Ом", "10% (K)", ""}},
    {"three bands yellow violet silver", {"L3_En", "L1_4", "L2_7", "L3_11"},
     {"47", "Ом", "0,01", "0,47 Ом", "+-20%", ""},
     {"47", "Ом", "0.01", "0.47 Ом", "+-20%", ""}},
    // A tolerance text keeps its comma whatever the separator.
    {"capacitor brown black yellow green", {"Op_C", "L4_En", "L1_1", "L2_0", "L3_4", "L4_5"},
     {"10", "пФ", "10000", "0,1 мкФ", "0,5% (D)", "50v"},
     {"10", "пФ", "10000", "0.1 мкФ", "0,5% (D)", "50v"}},
    {"inductor orange orange gold, silver fourth band", {"Op_G", "L1_3", "L2_3", "L3_10", "L4_11"},
     {"33", "мкГн", "0,1", "3,3 мкГн", "10% (K)", ""},
     {"33", "мкГн", "0.1", "3.3 мкГн", "10% (K)", ""}},
};
// clang-format on

void expect_texts(const Window_Driver& ui, const Texts& want, const char* what) {
    EXPECT_EQ(ui.text("Result"), QString::fromUtf8(want.Result)) << what;
    EXPECT_EQ(ui.text("Ed_Izm"), QString::fromUtf8(want.Ed_Izm)) << what;
    EXPECT_EQ(ui.text("Result2"), QString::fromUtf8(want.Result2)) << what;
    EXPECT_EQ(ui.text("R_Full"), QString::fromUtf8(want.R_Full)) << what;
    EXPECT_EQ(ui.text("Result3"), QString::fromUtf8(want.Result3)) << what;
    EXPECT_EQ(ui.text("Result4"), QString::fromUtf8(want.Result4)) << what;
}

// The suites only mean something in a process started with their locale; run by hand
// without it they say so instead of failing.
bool started_with(const char* lc_all) {
    return qgetenv("LC_ALL") == lc_all;
}

TEST(DecimalCommaLocale, SystemLocaleOfTheProcessHasADecimalComma) {
    if (!started_with("ru_RU.UTF-8")) {
        GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8 at process start";
    }
    EXPECT_EQ(QLocale::system().decimalPoint(), ",");
}

TEST(DecimalCommaLocale, OutputBoxesShowNumbersWithAComma) {
    if (!started_with("ru_RU.UTF-8")) {
        GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8 at process start";
    }
    for (const Text_Case& c : text_cases) {
        Window_Driver ui;
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        expect_texts(ui, c.comma, c.what);
    }
}

TEST(DecimalPointLocale, SystemLocaleOfTheProcessHasADecimalPoint) {
    if (!started_with("C")) {
        GTEST_SKIP() << "needs LC_ALL=C at process start";
    }
    EXPECT_EQ(QLocale::system().decimalPoint(), ".");
}

TEST(DecimalPointLocale, OutputBoxesShowNumbersWithAPoint) {
    if (!started_with("C")) {
        GTEST_SKIP() << "needs LC_ALL=C at process start";
    }
    for (const Text_Case& c : text_cases) {
        Window_Driver ui;
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        expect_texts(ui, c.point, c.what);
    }
}

} // namespace
