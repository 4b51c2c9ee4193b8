// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A read-only, single-line output box whose text is never clipped: a text wider than the
// box is drawn condensed until it fits. Its context menu is Qt's own, with the actions the
// window hands it after those.

#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QAccessibleInterface;
class QAction;
class QMenu;

class Output_Box : public QLineEdit {
    Q_OBJECT
public:
    explicit Output_Box(QWidget* parent);

    void show_text(const QString& text);
    // The same for a UTF-8 text. Most boxes keep their text on a click, and the text they
    // were given last, while they still show it, needs no converting and comparing again.
    void show_text(std::string_view utf8);
    // The hover text, which screen readers get as the description too.
    void show_hint(std::string_view utf8);
    // Pixels available to the text inside the box.
    int text_room() const;
    // Where QLineEdit lays its line of text out: the style's contents less the text margins.
    QRect text_area() const;

    // Adds actions of the window («Копировать всё», which copies the whole reading) to the
    // context menu, after Qt's own entries and a separator, in the order they were added.
    // The window keeps them; a deleted action leaves the menu.
    void add_menu_actions(const QList<QAction*>& actions);

protected:
    // Ctrl+C with nothing selected is left to the window.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Shift+F10 opens the context menu as the Menu key does.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Cheap test that needs no text layout; false means "measure it".
    bool surely_fits(const QString& text, int room) const;
    int advance_of(QChar ch) const;

    // The UTF-8 text last shown, while the box still shows it; empty once its text changed
    // otherwise (QLineEdit keeps the text itself).
    std::string given_utf8_;
    // The hint last given, in both forms: a tooltip or description changed otherwise has
    // no signal, so the hint is compared with them.
    std::string hint_utf8_;
    QString hint_;
    QFont nominal_font_;
    QFontMetrics nominal_metrics_;
    QList<QPointer<QAction>> menu_actions_;
    // The menu kept from one opening to the next, where closing must not free it.
    QMenu* kept_menu_ = nullptr;
    // The room depends only on the box's width; asking the style for it on every new text
    // would repeat the same work on each click.
    mutable int room_ = 0;
    mutable int room_for_width_ = -1;
    // The nominal font's advance of each character below U+0500 (Latin, Greek, Cyrillic)
    // once asked for, -1 before: asking the font costs more than the rest of the test
    // (QFontMetrics::horizontalAdvance(QChar) looks the glyph up anew each time; measured
    // without this: 5 % more instructions in a swatch click).
    mutable std::array<std::int16_t, 0x500> advances_;
};

// What screen readers see of an output box: read-only text they can read and select.
QAccessibleInterface* output_box_accessible(QWidget* box);
