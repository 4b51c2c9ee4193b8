// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "output_box.h"

#include "fonts.h"
#include "hide_on_close.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

namespace {
// QLineEdit keeps this many pixels free on each side of its text, and one more for its
// cursor: a text that takes that pixel too loses its alignment.
constexpr int line_edit_margin = 2;
constexpr int cursor_width = 1;
} // namespace

Output_Box::Output_Box(QWidget* parent)
    : QLineEdit(parent), nominal_font_(font_for(Font_Role::output)),
      nominal_metrics_(nominal_font_) {
    advances_.fill(-1);
    setReadOnly(true);
    setFrame(false);
    setFont(nominal_font_);
    // A text set otherwise than by show_text(std::string_view) is not the one given last.
    connect(this, &QLineEdit::textChanged, this, [this] { given_utf8_.clear(); });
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

QRect Output_Box::text_area() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins());
}

int Output_Box::text_room() const {
    if (room_for_width_ == width()) {
        return room_;
    }
    room_ = text_area().width() - 2 * line_edit_margin - cursor_width;
    room_for_width_ = width();
    return room_;
}

bool Output_Box::surely_fits(const QString& text, int room) const {
    return fits_by_advances(text, room, [this](QChar ch) { return advance_of(ch); });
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

void Output_Box::show_text(std::string_view utf8) {
    if (utf8 == given_utf8_ && !given_utf8_.empty()) {
        return;
    }
    show_text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    given_utf8_.assign(utf8);
}

void Output_Box::show_hint(std::string_view utf8) {
    if (utf8 == hint_utf8_ && toolTip() == hint_ && accessibleDescription() == hint_) {
        return;
    }
    hint_utf8_.assign(utf8);
    hint_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Each change reaches screen readers as an event; most clicks keep the texts.
    if (toolTip() != hint_) {
        setToolTip(hint_);
    }
    if (accessibleDescription() != hint_) {
        setAccessibleDescription(hint_);
    }
}

void Output_Box::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    setFont(fitted_font(nominal_font_, text(), text_room()));
}

void Output_Box::add_menu_actions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        menu_actions_.append(action);
    }
}

bool Output_Box::event(QEvent* event) {
    // A line edit claims Ctrl+C before shortcuts see it, even with nothing selected, and then
    // copies nothing. Unclaimed, the key goes to the window's shortcut instead.
    if (event->type() == QEvent::ShortcutOverride && !hasSelectedText() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void Output_Box::keyPressEvent(QKeyEvent* event) {
    // Qt opens a context menu for the Menu key alone, at the focused control's text cursor;
    // Shift+F10, the other key for it on every desktop, reaches the box as a plain key.
    if (event->key() == Qt::Key_F10 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                               event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Output_Box::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    bool separated = false;
    for (QAction* action : menu_actions_) {
        if (!action) {
            continue;
        }
        if (!separated) {
            menu->addSeparator();
            separated = true;
        }
        menu->addAction(action);
    }
    if (hiding_instead_of_closing()) {
        // Qt deletes a line edit's menu as it closes, which takes its native window down:
        // on Wayland that races with Qt's frame callbacks (see hide_on_close.h). There the
        // box keeps one menu, which hides, and fills it at each opening with the entries of
        // the menu just made, which has never been shown.
        if (!kept_menu_) {
            kept_menu_ = new QMenu(this);
            kept_menu_->setObjectName(menu->objectName());
            hide_instead_of_closing(kept_menu_);
        }
        kept_menu_->clear();
        for (QAction* action : menu->actions()) {
            if (action->parent() == menu) {
                action->setParent(kept_menu_);
            }
            kept_menu_->addAction(action);
        }
        delete menu;
        menu = kept_menu_;
    } else {
        menu->setAttribute(Qt::WA_DeleteOnClose);
    }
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
    // The character under the point, -1 when there is none.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Output_Box* box() const { return static_cast<Output_Box*>(widget()); }
};

// Where the box paints its text, as QLineEdit lays it out: one line in the box's font inside
// the style's contents rectangle, less the text margins and QLineEdit's own 2 px at each side;
// a line that fits is placed by the alignment, with one pixel kept for the cursor at its end
// and one more at the right; the line is centred vertically on the taller of the font's
// height and the text's. A text that does not fit (the box condenses its font first, so only
// a hostile font gets here) is taken as scrolled to its start, where the cursor is put.
struct Painted_Line {
    QTextLayout layout;
    QPoint origin; // of the line, in the box
    int height = 0;
};

void lay_out(const Output_Box& box, Painted_Line& painted) {
    const QString text = box.text();
    painted.layout.setText(text);
    painted.layout.setFont(box.font());
    QTextOption option;
    option.setTextDirection(box.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    painted.layout.setTextOption(option);
    painted.layout.beginLayout();
    const QTextLine line = painted.layout.createLine();
    painted.layout.endLayout();

    const QRect contents = box.text_area();
    const QRect room = contents.adjusted(line_edit_margin, 0, -line_edit_margin, 0);
    const int used = qRound(line.naturalTextWidth()) + cursor_width;
    int scroll = 0;
    if (used <= room.width()) {
        const Qt::Alignment align = QStyle::visualAlignment(box.layoutDirection(), box.alignment());
        if (align & Qt::AlignRight) {
            scroll = used - room.width() + 1;
        } else if (align & Qt::AlignHCenter) {
            scroll = (used - room.width()) / 2;
        }
    }
    const QFontMetrics metrics(box.font());
    const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
    int top = contents.top() + (contents.height() - height + 1) / 2;
    if (box.alignment() & Qt::AlignTop) {
        top = contents.top() + 1;
    } else if (box.alignment() & Qt::AlignBottom) {
        top = contents.bottom() + 1 - height - 1;
    }
    painted.origin = QPoint(room.left() - scroll, top - (qRound(line.ascent()) - metrics.ascent()));
    painted.height = metrics.height();
}

QRect Output_Accessible::characterRect(int offset) const {
    if (offset < 0 || offset >= box()->text().size()) {
        return {};
    }
    Painted_Line painted;
    lay_out(*box(), painted);
    const QTextLine line = painted.layout.lineAt(0);
    const auto x = [&](int at) { return qRound(line.cursorToX(at)); };
    const int left = std::min(x(offset), x(offset + 1));
    const int right = std::max(x(offset), x(offset + 1));
    const QRect local(painted.origin.x() + left, painted.origin.y(), right - left, painted.height);
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int Output_Accessible::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

} // namespace

QAccessibleInterface* output_box_accessible(QWidget* box) {
    return new Output_Accessible(box);
}
