#include "output_box.h"

#include "copy_reading.h"
#include "fonts.h"
#include "qt_translations.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this many pixels free on each side of its text, and one more for its
// cursor: a text that takes that pixel too loses its alignment.
constexpr int line_edit_margin = 2;
constexpr int cursor_width = 1;
// Per character, more than rounding and kerning can add to a laid-out line.
constexpr int slack_per_char = 2;
} // namespace

Output_Box::Output_Box(QWidget* parent)
    : QLineEdit(parent), nominal_font_(font_for(Font_Role::output)),
      nominal_metrics_(nominal_font_) {
    advances_.fill(-1);
    setReadOnly(true);
    setFrame(false);
    setFont(nominal_font_);
}

int Output_Box::advance_of(QChar ch) const {
    if (ch.unicode() >= advances_.size()) {
        return nominal_metrics_.horizontalAdvance(ch);
    }
    std::int16_t& advance = advances_[ch.unicode()];
    if (advance < 0) {
        advance = static_cast<std::int16_t>(nominal_metrics_.horizontalAdvance(ch));
    }
    return advance;
}

int Output_Box::text_room() const {
    if (room_for_width_ == width()) {
        return room_;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    room_ =
        contents.width() - margins.left() - margins.right() - 2 * line_edit_margin - cursor_width;
    room_for_width_ = width();
    return room_;
}

// Laying a text out to measure it costs as much as showing it. Most texts are far narrower
// than their box: the sum of their characters' own advances, with slack, settles it.
bool Output_Box::surely_fits(const QString& text, int room) const {
    int bound = 0;
    for (const QChar ch : text) {
        if (ch.isSurrogate() || ch.isMark()) {
            return false;
        }
        bound += advance_of(ch) + slack_per_char;
    }
    return bound <= room;
}

void Output_Box::show_text(const QString& text) {
    if (text == this->text()) {
        return;
    }
    const int room = text_room();
    const QFont wanted =
        surely_fits(text, room) ? nominal_font_ : fitted_font(nominal_font_, text, room);
    if (wanted != font()) {
        setFont(wanted);
    }
    setText(text);
    setCursorPosition(0);
}

void Output_Box::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    setFont(fitted_font(nominal_font_, text(), text_room()));
}

void Output_Box::contextMenuEvent(QContextMenuEvent* event) {
    install_qt_translations_once();
    // Qt's own menu of a line edit, with the whole reading to copy added.
    QMenu* menu = createStandardContextMenu();
    add_copy_all(*menu, *this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
