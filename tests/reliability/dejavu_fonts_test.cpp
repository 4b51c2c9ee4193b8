// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window on a machine whose only fonts are DejaVu's: no Liberation Sans, no Arimo, and
// none of the system's substitution rules. ctest points fontconfig at a configuration that
// lists DejaVu's folder alone. DejaVu Sans is wider than the faces the layout was made
// for, so this is where a caption or a value would first be cut off.

#include "decode_bands.h"
#include "main_window.h"
#include "output_box.h"
#include "shown_texts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

TEST(Dejavu_Only, TheMachineHasDejaVuSansAndNoFaceMetricCompatibleWithArial) {
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(u"DejaVu Sans"_s)) << str(families.join(u", "_s));
    for (const QString& family : families) {
        EXPECT_FALSE(family.contains(u"Liberation"_s) || family.contains(u"Arimo"_s))
            << "the test's font configuration lets " << str(family) << " in";
    }
}

TEST(Dejavu_Only, EveryCaptionIsDrawnInDejaVuSansWithAllItsLettersAndFits) {
    Main_Window window;
    int captions = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString caption = caption_of(control);
        if (caption.isEmpty()) {
            continue;
        }
        const QRect room = caption_room(control);
        ++captions;
        const std::string name = str(control->objectName());
        const QFontInfo face(control->font());
        EXPECT_TRUE(face.family().startsWith(u"DejaVu Sans"_s))
            << name << " is drawn in " << str(face.family());
        const QFontMetrics metrics(control->font());
        for (const char32_t letter : caption.toUcs4()) {
            EXPECT_TRUE(metrics.inFontUcs4(letter))
                << name << ": no glyph for U+" << std::hex << static_cast<unsigned>(letter);
        }
        EXPECT_LE(metrics.horizontalAdvance(caption), room.width())
            << name << " \"" << str(caption) << "\" is cut off at the side";
        EXPECT_LE(metrics.height(), room.height())
            << name << " \"" << str(caption) << "\" is cut off at the top or bottom";
    }
    // Legend, headers, the captions of the boxes, six options and the Exit button.
    EXPECT_GE(captions, 30);
}

TEST(Dejavu_Only, EveryOutputTextFitsItsBox) {
    Main_Window window;
    for (const auto& [name, texts] : all_output_texts(",")) {
        auto* box = qobject_cast<Output_Box*>(window.control(QString::fromStdString(name)));
        ASSERT_NE(box, nullptr) << name;
        for (const std::string& text : texts) {
            const QString shown = QString::fromStdString(text);
            box->show_text(shown);
            ASSERT_EQ(str(box->text()), text);
            const QFontMetrics metrics(box->font());
            EXPECT_TRUE(QFontInfo(box->font()).family().startsWith(u"DejaVu Sans"_s)) << name;
            for (const char32_t letter : shown.toUcs4()) {
                EXPECT_TRUE(metrics.inFontUcs4(letter)) << name << " \"" << text << "\"";
            }
            EXPECT_LE(metrics.horizontalAdvance(shown), box->text_room())
                << name << " \"" << text << "\" is cut off at " << box->font().pixelSize()
                << " px, stretch " << box->font().stretch();
            EXPECT_LE(metrics.height(), box->height()) << name << " \"" << text << "\"";
        }
    }
}

} // namespace
