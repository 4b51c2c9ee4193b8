// The window on a machine whose only fonts are DejaVu's: no Liberation Sans, no Arimo, and
// none of the system's substitution rules. ctest points fontconfig at a configuration that
// lists DejaVu's folder alone. DejaVu Sans is wider than the faces the layout was made
// for, so this is where a caption or a value would first be cut off.

#include "decode_bands.h"
#include "main_window.h"
#include "output_box.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

// The text a control shows, and the room it has for it; nothing for controls without text.
struct Caption {
    QString text;
    int room_width;
    int room_height;
};

std::optional<Caption> caption_of(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        const QRect room = label->contentsRect();
        return Caption{label->text(), room.width(), room.height()};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton style_option;
        style_option.initFrom(option);
        const QRect room =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style_option, option);
        return Caption{option->text(), room.width(), room.height()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton style_option;
        style_option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &style_option, button);
        return Caption{button->text(), room.width(), room.height()};
    }
    return std::nullopt;
}

// Every text the decoder gives each output box, over the states the window can reach.
std::map<std::string, std::set<std::string>> every_output_text() {
    std::map<std::string, std::set<std::string>> texts;
    const auto add = [&texts](const Decoded& out) {
        texts["Result"].insert(out.Result);
        texts["Ed_Izm"].insert(out.Ed_Izm);
        texts["Result2"].insert(out.Result2);
        texts["R_Full"].insert(out.R_Full);
        texts["Result3"].insert(out.Result3);
        if (out.Result4) {
            texts["Result4"].insert(*out.Result4);
        }
    };
    const std::pair<Elem_Kind, int> layouts[] = {
        {Elem_Kind::resistance, 3},  {Elem_Kind::resistance, 4},  {Elem_Kind::resistance, 5},
        {Elem_Kind::capacitance, 3}, {Elem_Kind::capacitance, 4}, {Elem_Kind::capacitance, 5},
        {Elem_Kind::inductance, 3},  {Elem_Kind::inductance, 4},
    };
    // Bands 1 to 4 give digits, multiplier and tolerance together; band 5 only a tolerance
    // or a voltage of its own, so it is varied on its own.
    for (const auto& [kind, bands] : layouts) {
        std::array<std::int16_t, 5> sel{0, 0, 0, 0, 0};
        for (sel[0] = 0; sel[0] <= 9; ++sel[0]) {
            for (sel[1] = 0; sel[1] <= 9; ++sel[1]) {
                for (sel[2] = 0; sel[2] <= 11; ++sel[2]) {
                    for (sel[3] = 0; sel[3] <= 11; ++sel[3]) {
                        add(Decode_Bands(kind, bands, sel, ","));
                    }
                }
            }
        }
        sel = {9, 9, 9, 9, 0};
        for (sel[4] = 0; sel[4] <= 11; ++sel[4]) {
            add(Decode_Bands(kind, bands, sel, ","));
        }
    }
    return texts;
}

TEST(Dejavu_Only, TheMachineHasDejaVuSansAndNoFaceMetricCompatibleWithArial) {
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("DejaVu Sans")) << str(families.join(", "));
    for (const QString& family : families) {
        EXPECT_FALSE(family.contains("Liberation") || family.contains("Arimo"))
            << "the test's font configuration lets " << str(family) << " in";
    }
}

TEST(Dejavu_Only, EveryCaptionIsDrawnInDejaVuSansWithAllItsLettersAndFits) {
    Main_Window window;
    int captions = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const std::optional<Caption> caption = caption_of(control);
        if (!caption) {
            continue;
        }
        ++captions;
        const std::string name = str(control->objectName());
        const QFontInfo face(control->font());
        EXPECT_TRUE(face.family().startsWith("DejaVu Sans"))
            << name << " is drawn in " << str(face.family());
        const QFontMetrics metrics(control->font());
        for (const char32_t letter : caption->text.toUcs4()) {
            EXPECT_TRUE(metrics.inFontUcs4(letter))
                << name << ": no glyph for U+" << std::hex << static_cast<unsigned>(letter);
        }
        EXPECT_LE(metrics.horizontalAdvance(caption->text), caption->room_width)
            << name << " \"" << str(caption->text) << "\" is cut off at the side";
        EXPECT_LE(metrics.height(), caption->room_height)
            << name << " \"" << str(caption->text) << "\" is cut off at the top or bottom";
    }
    // Legend, headers, the captions of the boxes, six options and the Exit button.
    EXPECT_GE(captions, 30);
}

TEST(Dejavu_Only, EveryOutputTextFitsItsBox) {
    Main_Window window;
    for (const auto& [name, texts] : every_output_text()) {
        auto* box = qobject_cast<Output_Box*>(window.control(QString::fromStdString(name)));
        ASSERT_NE(box, nullptr) << name;
        for (const std::string& text : texts) {
            const QString shown = QString::fromStdString(text);
            box->show_text(shown);
            ASSERT_EQ(str(box->text()), text);
            const QFontMetrics metrics(box->font());
            EXPECT_TRUE(QFontInfo(box->font()).family().startsWith("DejaVu Sans")) << name;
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
