// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window's fonts are asked for by their installed face. Before, the roles named the
// faces the layout was drawn with ("MS Sans Serif", "Arial") and reached an installed one
// through Qt's substitution table. The window must look exactly as it did: this test draws
// it both ways in one process, in several states, and compares the pictures pixel for
// pixel. ctest runs it with the system's fonts and with DejaVu's alone.

#include "fonts.h"
#include "main_window.h"
#include "output_box.h"
#include "shown_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QStringList substitutes{u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s, u"FreeSans"_s};

// The set-up the program had before: the layout's names, mapped onto installed faces.
void install_substituted_fonts() {
    QFont::insertSubstitutions(u"MS Sans Serif"_s, substitutes);
    QFont::insertSubstitutions(u"Arial"_s, substitutes);
}

void remove_substituted_fonts() {
    QFont::removeSubstitutions(u"MS Sans Serif"_s);
    QFont::removeSubstitutions(u"Arial"_s);
}

// Controls clicked from the opening state, and what the state shows.
struct State {
    const char* what;
    std::vector<const char*> clicks;
};

const State states[] = {
    {"the opening state", {}},
    {"four bands, gold multiplier", {"L4_En", "L1_4", "L2_7", "L3_10", "L4_11"}},
    {"three bands, silver multiplier", {"L3_En", "L1_4", "L2_7", "L3_11"}},
    {"capacitance with its voltage", {"Op_C", "L4_En", "L1_1", "L2_0", "L3_4", "L4_5"}},
    {"inductance", {"Op_G", "L1_3", "L2_3", "L3_10", "L4_11"}},
};

void click(Main_Window& window, const char* name) {
    QWidget* control = window.control(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else {
        QMetaObject::invokeMethod(control, "clicked");
    }
}

// Each box showing the widest of all its texts, so that condensed fonts are drawn too.
void show_widest_texts(Main_Window& window) {
    for (const auto& [name, texts] : all_output_texts(",")) {
        auto* box = qobject_cast<Output_Box*>(window.control(QString::fromStdString(name)));
        ASSERT_NE(box, nullptr) << name;
        const QFontMetrics metrics(font_for(Font_Role::output));
        QString widest;
        for (const std::string& text : texts) {
            const QString candidate = QString::fromStdString(text);
            if (metrics.horizontalAdvance(candidate) > metrics.horizontalAdvance(widest)) {
                widest = candidate;
            }
        }
        box->show();
        box->show_text(widest);
    }
}

struct Picture {
    std::string what;
    QImage image;
    QString face;
};

std::vector<Picture> pictures_of_every_state() {
    std::vector<Picture> pictures;
    const auto take = [&](const std::string& what, Main_Window& window) {
        pictures.push_back({what, window.grab().toImage(),
                            QFontInfo(window.control(u"R_Full"_s)->font()).family()});
    };
    for (const State& state : states) {
        Main_Window window;
        window.show();
        for (const char* name : state.clicks) {
            click(window, name);
        }
        take(state.what, window);
    }
    Main_Window window;
    window.show();
    show_widest_texts(window);
    take("the widest texts", window);
    return pictures;
}

int different_pixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

TEST(Font_Path, AskingForTheInstalledFaceDrawsTheWindowExactlyAsSubstitutionDid) {
    install_substituted_fonts();
    const std::vector<Picture> before = pictures_of_every_state();
    remove_substituted_fonts();

    install_fonts();
    EXPECT_TRUE(substitutes.contains(font_for(Font_Role::output).family()))
        << "the roles still ask for " << font_for(Font_Role::output).family().toStdString();
    EXPECT_EQ(QApplication::font(), font_for(Font_Role::window));
    const std::vector<Picture> after = pictures_of_every_state();

    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string& what = before[i].what;
        EXPECT_EQ(after[i].face.toStdString(), before[i].face.toStdString()) << what;
        ASSERT_EQ(after[i].image.size(), before[i].image.size()) << what;
        const int differ = different_pixels(before[i].image, after[i].image);
        if (differ) {
            const QString stem = QString::fromStdString("font-path-" + std::to_string(i));
            before[i].image.save(stem + u"-before.png"_s);
            after[i].image.save(stem + u"-after.png"_s);
        }
        EXPECT_EQ(differ, 0) << what << ": " << differ << " pixels differ (saved as PNG)";
        if (i > 0) {
            EXPECT_NE(after[i].image, after[0].image) << what << " looks like the opening state";
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No font set-up here: the test makes each of the two itself.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
