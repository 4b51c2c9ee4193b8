// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Every text the window can show fits its control, across and down: the captions as built,
// and every output text of every reachable state with each decimal separator a locale may
// give, measured in the font the control uses once the text is set.

#include "decode_bands.h"
#include "hinting_slack.h"
#include "output_box.h"
#include "shown_texts.h"
#include "toolkit.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

TEST(Text_Fit, EveryCaptionFitsItsControl) {
    Window_Driver ui;
    int captions = 0;
    for (QWidget* widget : ui.window().findChildren<QWidget*>()) {
        const bool captioned =
            qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        const QString caption = caption_of(widget);
        if (!captioned || caption.isEmpty()) {
            continue;
        }
        ++captions;
        const QFontMetrics metrics(widget->font());
        const QRect room = caption_room(widget);
        const std::string name = widget->objectName().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(caption), room.width())
            << name << " \"" << caption.toStdString() << "\"";
        EXPECT_LE(metrics.height(), room.height()) << name;
    }
    // 6 options, the button, 14 captioned labels and 12 legend labels.
    EXPECT_EQ(captions, 33);
}

// The text as painted lies wholly inside the box, placed as the box aligns it.
void expect_painted_inside(Output_Box* box, const std::string& text) {
    toolkit::set_text(box, text);
    const QImage picture = box->grab().toImage();
    const auto [first, last] = ink_columns(picture);
    ASSERT_GE(first, 0) << "no text painted for \"" << text << "\"";
    const int left_gap = first;
    const int right_gap = box->width() - 1 - last;
    const std::string what = box->objectName().toStdString() + " \"" + text + "\"";
    EXPECT_GE(left_gap, 1) << what;
    EXPECT_GE(right_gap, 1) << what;
    // A space at either end is part of the text and is placed too, without ink.
    const QFontMetrics metrics(box->font());
    const QString qtext = QString::fromStdString(text);
    const int blank = metrics.horizontalAdvance(qtext) - metrics.horizontalAdvance(qtext.trimmed());
    if (box->alignment() & Qt::AlignHCenter) {
        EXPECT_LE(std::abs(left_gap - right_gap), 3 + blank) << what << " should be centred";
    } else if (box->alignment() & Qt::AlignRight) {
        EXPECT_LE(right_gap, 4 + blank + hinting_slack_px) << what << " should be right-aligned";
    }
}

struct Separator {
    const char* name;
    const char* text;
};

void PrintTo(const Separator& separator, std::ostream* os) {
    *os << separator.name;
}

class Output_Fit : public ::testing::TestWithParam<Separator> {};

TEST_P(Output_Fit, EveryOutputTextFitsItsBox) {
    const std::map<std::string, std::set<std::string>> texts = all_output_texts(GetParam().text);
    ASSERT_EQ(texts.size(), 6u);
    Window_Driver ui;
    for (const auto& [name, box_texts] : texts) {
        auto* box = ui.get<Output_Box>(QString::fromStdString(name));
        ASSERT_NE(box, nullptr) << name;
        QStyleOptionFrame frame_option;
        frame_option.initFrom(box);
        const int inner_height =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &frame_option, box).height();
        // The texts that come closest to filling the box, to look at as painted.
        std::multimap<double, std::string> fullest;
        for (const std::string& text : box_texts) {
            toolkit::set_text(box, text);
            const QString shown = box->text();
            ASSERT_EQ(shown, QString::fromStdString(text));
            const QFontMetrics metrics(box->font());
            const int width = metrics.horizontalAdvance(shown);
            EXPECT_LE(width, box->text_room())
                << name << " \"" << text << "\" in " << box->font().toString().toStdString();
            EXPECT_LE(metrics.height(), inner_height) << name << " \"" << text << "\"";
            fullest.emplace(double(width) / box->text_room(), text);
            if (fullest.size() > 3) {
                fullest.erase(fullest.begin());
            }
        }
        for (const auto& [fill, text] : fullest) {
            expect_painted_inside(box, text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, Output_Fit,
                         ::testing::Values(Separator{"Comma", ","}, Separator{"Point", "."},
                                           Separator{"ArabicSeparator", "\u066B"}),
                         [](const ::testing::TestParamInfo<Separator>& param_info) {
                             return std::string(param_info.param.name);
                         });

} // namespace
