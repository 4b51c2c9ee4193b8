// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The full-value box tells the range the tolerance allows and the nominal box the standard
// series, on hovering and to screen readers, after every click.

#include "locale_texts.h"
#include "window_driver.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using locale_texts::in_locale;

// One case: clicks on a fresh window and what the two boxes must tell afterwards. A tolerance
// colour with two readings gives two lines joined by a newline in both hints, and an empty string
// stands for no hint at all.
struct Hint_Case {
    const char* what;
    // In order: the gold case picks L3_10 while four bands are set, then L5_En turns band 3 into a
    // digit place, which leaves "?" as the value.
    QStringList clicks;
    const char* full_value; // as shown, with a decimal comma
    // The value's ends under its tolerance, which need not be symmetric: 999000 with +80 % −20 %
    // runs from 799200 to 1798200.
    const char* range;
    // The tolerance picks the series. A value outside it is given its neighbours below and above,
    // as 4,9 between 4,7 and 5,1.
    const char* series;
};

// clang-format off
const Hint_Case cases[] = {
    {"start: five white bands", {},
     "999000 МОм", "от 799200 до 1798200 МОм", "Ряд E6: нет; ближайшие 680000 и 1000000 МОм"},
    {"4,7 kΩ ± 5 %", {u"L4_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_2"_s, u"L4_10"_s},
     "4,7 кОм", "от 4,465 до 4,935 кОм", "Ряд E24: стандартное значение"},
    {"4,9 kΩ ± 5 %", {u"L4_En"_s, u"L1_4"_s, u"L2_9"_s, u"L3_2"_s, u"L4_10"_s},
     "4,9 кОм", "от 4,655 до 5,145 кОм", "Ряд E24: нет; ближайшие 4,7 и 5,1 кОм"},
    {"three bands: ±20 %", {u"L1_4"_s, u"L2_7"_s, u"L3_2"_s, u"L3_En"_s},
     "4,7 кОм", "от 3,76 до 5,64 кОм", "Ряд E6: стандартное значение"},
    {"gray: both of its readings", {u"L4_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_2"_s, u"L4_8"_s},
     "4,7 кОм",
     "от 3,29 до 6,11 кОм при ± 30 %\nот 4,6953 до 4,7047 кОм при ± 0,1 %",
     "Ряд E6: стандартное значение при ± 30 %\nРяд E192: стандартное значение при ± 0,1 %"},
    {"yellow gives no tolerance", {u"L4_En"_s, u"L4_4"_s},
     "99000 МОм", "Допуск не указан", "Ряд не определён: допуск не указан"},
    {"capacitance, 0,1 µF ± 10 %", {u"Op_C"_s, u"L1_1"_s, u"L2_0"_s, u"L3_4"_s, u"L4_11"_s},
     "0,1 мкФ", "от 0,09 до 0,11 мкФ", "Ряд E12: стандартное значение"},
    {"inductance 3,3 µH, gold again after a change", {u"Op_G"_s, u"L1_3"_s, u"L2_3"_s, u"L3_10"_s},
     "3,3 мкГн", "от 3,135 до 3,465 мкГн", "Ряд E24: стандартное значение"},
    {"a gold digit band: nothing to tell", {u"L4_En"_s, u"L3_10"_s, u"L5_En"_s},
     "?", "", ""},
};
// clang-format on

QString description(QWidget* box) {
    // No accessible interface and an empty description both come back as an empty string, so only
    // a comparison with a non-empty text proves that the interface exists.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

TEST(Box_Hints, TheBoxesTellTheRangeAndTheSeriesInTheLocalesSeparator) {
    for (const Hint_Case& c : cases) {
        // A new window for each case, so its clicks start from five white bands and not from the
        // previous case's choices.
        Window_Driver ui;
        for (const QString& name : c.clicks) {
            ui.click(name);
        }
        // The value comes first, since both hints are derived from it; a mismatch here ends the
        // test, later cases included.
        ASSERT_EQ(ui.text("R_Full"), in_locale(QString::fromUtf8(c.full_value))) << c.what;
        auto* full = ui.get<QLineEdit>("R_Full");
        auto* nominal = ui.get<QLineEdit>("Result");
        const QString range = in_locale(QString::fromUtf8(c.range));
        const QString series = in_locale(QString::fromUtf8(c.series));
        EXPECT_EQ(full->toolTip(), range) << c.what;
        EXPECT_EQ(description(full), range) << c.what;
        EXPECT_EQ(nominal->toolTip(), series) << c.what;
        EXPECT_EQ(description(nominal), series) << c.what;
    }
}

// A hint is there only for asking: the window looks exactly as without it.
TEST(Box_Hints, NothingNewIsDrawnAndNoOtherBoxHasAHint) {
    Window_Driver ui;
    for (const char* name : {"Ed_Izm", "Result2", "Result3", "Result4"}) {
        EXPECT_TRUE(ui.control(name)->toolTip().isEmpty()) << name;
        EXPECT_TRUE(description(ui.control(name)).isEmpty()) << name;
    }
    // Taken with both hints set; the same window is then drawn without them and compared pixel for
    // pixel.
    const QImage before = ui.picture();
    ui.get<QLineEdit>("R_Full")->setToolTip(QString());
    ui.get<QLineEdit>("Result")->setToolTip(QString());
    EXPECT_TRUE(ui.picture() == before);
}

TEST(Box_Hints, EveryClickBringsTheHintsUpToDate) {
    Window_Driver ui;
    // With four bands, column 4 sets the tolerance, so the clicks below change the hints while the
    // value stays 99000 МОм.
    ui.click("L4_En");
    ui.click("L4_10");
    const QString gold = ui.get<QLineEdit>("Result")->toolTip();
    ui.click("L4_2");
    // 99000 lies above the last E48 value of its decade, so the upper neighbour is the first of
    // the next, 100000.
    EXPECT_EQ(ui.get<QLineEdit>("Result")->toolTip(),
              in_locale(QStringLiteral("Ряд E48: нет; ближайшие 95300 и 100000 МОм")));
    // Red allows 2 %: 99000 less and plus 1980.
    EXPECT_EQ(ui.get<QLineEdit>("R_Full")->toolTip(),
              in_locale(QStringLiteral("от 97020 до 100980 МОм")));
    ui.click("L4_10");
    EXPECT_EQ(ui.get<QLineEdit>("Result")->toolTip(), gold);
}

// A box remembers what the window gave it last; a text or hint changed behind the window's
// back is still written again by the next click, even one that decodes to the same reading.
TEST(Box_Hints, AClickRewritesTextsAndHintsChangedBehindTheWindow) {
    Window_Driver ui;
    ui.click("L1_4");
    auto* full = ui.get<QLineEdit>("R_Full");
    const QString text = full->text();
    const QString range = full->toolTip();
    // An empty range would let the comparisons below pass with no hint to restore.
    ASSERT_FALSE(range.isEmpty());
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(QLineEdit*);
    } spoilers[] = {
        {"text", [](QLineEdit* box) { box->setText(QStringLiteral("x")); }},
        {"tooltip", [](QLineEdit* box) { box->setToolTip(QStringLiteral("x")); }},
        {"description", [](QLineEdit* box) { box->setAccessibleDescription(QStringLiteral("x")); }},
    };
    for (const auto& spoiler : spoilers) {
        spoiler.spoil(full);
        // Band 1 already holds this colour, so the reading stays the same and only a real rewrite
        // can remove the "x". It also leaves the box restored for the next spoiler.
        ui.click("L1_4");
        EXPECT_EQ(full->text(), text) << spoiler.what;
        EXPECT_EQ(full->toolTip(), range) << spoiler.what;
        EXPECT_EQ(description(full), range) << spoiler.what;
    }
}

} // namespace
