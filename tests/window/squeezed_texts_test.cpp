// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Output texts wider than their box are drawn condensed just enough to fit, in the same
// face and size, and every other text at full width. The room and widths below are worked
// out by hand from the box's width and the font's advance widths.

#include "hinting_slack.h"
#include "output_box.h"
#include "shown_texts.h"
#include "toolkit.h"
#include "window_driver.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Squeezed {
    const char* box;
    const char* text;
    std::vector<const char*> clicks; // what a user clicks to see it
    int box_width;                   // pixels
    int room;         // the box less 2 px on each side and the cursor's pixel on the right
    int full_width;   // at 12 px bold, full width
    int stretch;      // the widest step of 5 % that fits
    int wider_width;  // one step wider: too wide
    int ink_at_least; // columns of ink: the glyphs are all there
};

// "мкГн" in Liberation Sans Bold: advances 1515, 1025, 1161, 1237 units of 2048 to the em,
// 28.9 px at 12 px, 29 px with each glyph on whole pixels. Condensed: 95 % 27.5 px,
// 90 % 26.0, 85 % 24.6, 80 % 23.1, 75 % 21.7: only 75 % fits 22 px.
// Ed_Izm is 405 twips = 27 px wide: 27 - 2 - 2 - 1 = 22 px of room.
// clang-format off
const Squeezed squeezed[] = {
    // box      text     clicks     box room full stretch wider ink
    {"Ed_Izm", "мкГн", {"Op_G"},   27,  22,  29,  75,     23,   18},
};
// clang-format on

constexpr int nominal_pixels = 12;

int width_at_stretch(QFont font, const QString& text, int stretch) {
    font.setStretch(stretch);
    return QFontMetrics(font).horizontalAdvance(text);
}

TEST(Squeezed_Texts, AreCondensedJustEnoughToFitAndAllOthersDrawnAtFullWidth) {
    Window_Driver ui;
    for (const Squeezed& s : squeezed) {
        for (const char* click : s.clicks) {
            ui.click(click);
        }
        auto* box = ui.get<Output_Box>(s.box);
        ASSERT_NE(box, nullptr);
        const QString text = QString::fromUtf8(s.text);
        ASSERT_EQ(box->text(), text);
        const std::string what = std::string(s.box) + " \"" + s.text + "\"";
        ASSERT_EQ(box->width(), s.box_width) << what;

        const QFont font = box->font();
        const QFontInfo used(font);
        EXPECT_EQ(used.family(), u"Liberation Sans"_s) << what;
        EXPECT_EQ(used.pixelSize(), nominal_pixels) << what << ": condensed, not made smaller";
        EXPECT_TRUE(used.bold()) << what;
        EXPECT_EQ(font.stretch(), s.stretch) << what;
        // The hand-worked widths hold for the font as drawn.
        EXPECT_EQ(width_at_stretch(font, text, 100), s.full_width) << what;
        EXPECT_LE(width_at_stretch(font, text, s.stretch), s.room) << what;
        EXPECT_NEAR(width_at_stretch(font, text, s.stretch + 5), s.wider_width, hinting_slack_px)
            << what;

        // As painted: every glyph whole, inside the room, against its right end.
        const QImage picture = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.devicePixelRatio(), 1.0) << "columns are counted at 1x";
        const auto [first, last] = ink_columns(picture);
        ASSERT_GE(first, 0) << what << ": nothing painted";
        EXPECT_GE(first, 2 - hinting_slack_px) << what << ": ink in the left margin";
        EXPECT_LE(last, 2 + s.room - 1) << what << ": ink beyond the room";
        EXPECT_GE(last - first + 1, s.ink_at_least) << what << ": glyphs missing";
        EXPECT_GE(last, 2 + s.room - 3) << what << ": not right-aligned";
    }

    // Every other text any state shows fits at full width.
    for (const auto& [name, texts] : all_output_texts(",")) {
        auto* box = ui.get<Output_Box>(QString::fromStdString(name));
        ASSERT_NE(box, nullptr) << name;
        for (const std::string& text : texts) {
            toolkit::set_text(box, text);
            int expected_stretch = 0;
            for (const Squeezed& s : squeezed) {
                if (name == s.box && text == s.text) {
                    expected_stretch = s.stretch;
                }
            }
            const int stretch = box->font().stretch();
            EXPECT_EQ(stretch == 100 ? 0 : stretch, expected_stretch)
                << name << " \"" << text << "\"";
            EXPECT_EQ(box->font().pixelSize(), nominal_pixels) << name << " \"" << text << "\"";
        }
    }
}

} // namespace
