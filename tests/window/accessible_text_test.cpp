// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Where a screen reader or a magnifier is told each character of an output box lies: the same
// place the box paints it, for every alignment. Worked out here from the font's metrics and
// the style's contents rectangle of the box, and checked against the painted pixels.

#include "window_driver.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

namespace {

// QLineEdit keeps 2 px free at each side of its line of text, inside the style's contents.
constexpr int line_margin = 2;

QRect style_contents(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
}

// The left edge of the text as QLineEdit places a line that fits: at the left margin; right
// aligned with a pixel for the cursor and one more before the right margin; centred with the
// cursor's pixel counted in, any odd pixel to the left.
int text_left(const QLineEdit& box, Qt::Alignment align) {
    const QRect room = style_contents(box).adjusted(line_margin, 0, -line_margin, 0);
    const int width = QFontMetrics(box.font()).horizontalAdvance(box.text());
    if (align & Qt::AlignRight) {
        return room.right() + 1 - 2 - width;
    }
    if (align & Qt::AlignHCenter) {
        return room.left() + (room.width() - width - 1) / 2;
    }
    return room.left();
}

// The columns and rows of the box's picture that are not its background.
QRect ink(const QImage& picture) {
    const QRgb background = picture.pixel(0, 0);
    QRect found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

QRect in_box(const QLineEdit& box, const QRect& global) {
    return QRect(box.mapFromGlobal(global.topLeft()), global.size());
}

TEST(Accessible_Text, EachCharactersRectangleIsWhereTheBoxPaintsIt) {
    Window_Driver ui;
    ui.click("Op_C");
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (const char* name : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        auto* box = ui.get<QLineEdit>(name);
        const Qt::Alignment made = box->alignment();
        for (const Qt::Alignment align : alignments) {
            box->setAlignment(align | Qt::AlignVCenter);
            const std::string where = std::string(name) + " \"" + box->text().toStdString() +
                                      "\", " +
                                      (align == Qt::AlignLeft    ? "left"
                                       : align == Qt::AlignRight ? "right"
                                                                 : "centre");
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(box)->textInterface();
            const QFontMetrics metrics(box->font());
            const QString shown = box->text();
            ASSERT_EQ(text->characterCount(), shown.size()) << where;
            const int left = text_left(*box, align);
            const QRect contents = style_contents(*box);
            const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
            for (int i = 0; i < shown.size(); ++i) {
                const QRect rect = in_box(*box, text->characterRect(i));
                const int x = left + metrics.horizontalAdvance(shown.left(i));
                EXPECT_NEAR(rect.left(), x, 1) << where << ", character " << i;
                EXPECT_NEAR(rect.width(), metrics.horizontalAdvance(shown.mid(i, 1)), 1)
                    << where << ", character " << i;
                EXPECT_EQ(rect.top(), top) << where;
                EXPECT_EQ(rect.height(), metrics.height()) << where;
                // The middle of the character is that character; beside the text is none.
                EXPECT_EQ(text->offsetAtPoint(text->characterRect(i).center()), i) << where;
            }
            EXPECT_EQ(text->offsetAtPoint(box->mapToGlobal(QPoint(0, 0))), -1) << where;
            EXPECT_TRUE(text->characterRect(static_cast<int>(shown.size())).isNull()) << where;

            // The painted text lies within the rectangles, reaching their outer ends.
            const QRect painted = ink(box->grab().toImage());
            const QRect first = in_box(*box, text->characterRect(0));
            const QRect last =
                in_box(*box, text->characterRect(static_cast<int>(shown.size()) - 1));
            const QFontMetricsF exact(box->font());
            EXPECT_NEAR(painted.left(), first.left() + exact.leftBearing(shown.front()), 1)
                << where;
            EXPECT_NEAR(painted.right(), last.right() - exact.rightBearing(shown.back()), 1)
                << where;
            EXPECT_GE(painted.top(), first.top()) << where;
            EXPECT_LE(painted.bottom(), first.bottom()) << where;
        }
        box->setAlignment(made);
    }
}

} // namespace
