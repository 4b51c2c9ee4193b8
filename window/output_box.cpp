#include "output_box.h"

#include "copy_reading.h"
#include "fonts.h"
#include "paste_reading.h"

#include <QAccessibleWidget>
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
    // Qt's own menu of a line edit, with the whole reading to copy added.
    QMenu* menu = createStandardContextMenu();
    add_copy_all(*menu, *this);
    add_paste_actions(*menu, *this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

namespace {

// Replaces Qt's accessible line edit, which offers a read-only box's text for editing too,
// and says it is editable. An action on a hidden box does nothing.
class Output_Accessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Output_Accessible(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }
    void doAction(const QString& action) override {
        if (box()->isVisible()) {
            QAccessibleWidget::doAction(action);
        }
    }

    // QAccessibleTextInterface
    void selection(int n, int* start, int* end) const override {
        *start = *end = 0;
        if (n == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        if (box()->isVisible()) {
            box()->deselect();
        }
    }
    void setSelection(int, int start, int end) override {
        if (box()->isVisible()) {
            box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override {
        if (box()->isVisible()) {
            box()->setCursorPosition(position);
        }
    }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Output_Box* box() const { return static_cast<Output_Box*>(widget()); }
};

QRect Output_Accessible::characterRect(int offset) const {
    const QString shown = box()->text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const QFontMetrics metrics(box()->font());
    const QRect room = box()->contentsRect();
    const int whole = metrics.horizontalAdvance(shown);
    int left = room.left();
    if (box()->alignment() & Qt::AlignHCenter) {
        left += (room.width() - whole) / 2;
    } else if (box()->alignment() & Qt::AlignRight) {
        left = room.right() - whole;
    }
    const QRect local(left + metrics.horizontalAdvance(shown.left(offset)),
                      room.top() + (room.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

} // namespace

QAccessibleInterface* output_box_accessible(QWidget* box) {
    return new Output_Accessible(box);
}
