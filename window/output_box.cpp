#include "output_box.h"

#include "fonts.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this many pixels free on each side of its text.
constexpr int line_edit_margin = 2;
} // namespace

Output_Box::Output_Box(QWidget* parent)
    : QLineEdit(parent), nominal_font_(font_for(Font_Role::output)) {
    setReadOnly(true);
    setFrame(false);
    setFont(nominal_font_);
}

int Output_Box::text_room() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * line_edit_margin;
}

void Output_Box::show_text(const QString& text) {
    if (text == this->text()) {
        return;
    }
    const QFont wanted = fitted_font(nominal_font_, text, text_room());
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
