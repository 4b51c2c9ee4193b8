// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "value_entry.h"

#include "fixed_palette.h"
#include "fonts.h"
#include "parse_reading.h"
#include "paste_reading.h"
#include "toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int margin = 4; // pixels inside the outline of the right side
constexpr char example[] = "Например: 4,7 кОм ± 5 %, 4K7J, 47n, 100 мкГн";

// What the reading will set: its colours, after its kind and band count where those change.
QString preview_of(const Reading& now, const Parsed_Reading& parsed) {
    if (!parsed.ok()) {
        return QString::fromStdString(parsed.reason());
    }
    const Reading& r = parsed.value();
    std::string text = colour_names(r);
    if (r.kind != now.kind || r.Band_Count != now.Band_Count) {
        text = std::string(kind_name(r.kind)) + ", " + std::string(band_count_name(r.Band_Count)) +
               ": " + text;
    }
    return QString::fromStdString(text);
}

} // namespace

Value_Entry::Value_Entry(const Reading_Input& input)
    : QFrame(input.window), input_(input), window_(*input.window), text_(new QLineEdit(this)),
      preview_(new QLabel(this)) {
    setObjectName(QStringLiteral("Value_Entry"));
    setAccessibleName(QStringLiteral("Подобрать по номиналу"));
    setPalette(light_desktop_palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFont(font_for(Font_Role::window));

    auto* caption = new QLabel(QStringLiteral("Подобрать по номиналу:"), this);
    caption->setObjectName(QStringLiteral("Value_Caption"));
    caption->setBuddy(text_);
    text_->setObjectName(QStringLiteral("Value_Text"));
    text_->setAccessibleName(QStringLiteral("Номинал для подбора"));
    text_->setMaxLength(200);
    text_->setClearButtonEnabled(false);
    preview_->setObjectName(QStringLiteral("Value_Preview"));
    preview_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(3);
    layout->addWidget(caption);
    layout->addWidget(text_);
    layout->addWidget(preview_);

    connect(text_, &QLineEdit::textChanged, this, &Value_Entry::show_preview);
    connect(text_, &QLineEdit::returnPressed, this, &Value_Entry::take);
    // A click, a key or a screen reader changes the reading the preview starts from.
    input_.on_reading_changed(this, [this] {
        if (isVisible()) {
            show_preview();
        }
    });
    // While the line is open the focus may go about the window; where it was last is where
    // it comes back to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isVisible() && now && window_.isAncestorOf(now) && !isAncestorOf(now)) {
            focus_before_ = now;
        }
    });
    // Esc closes the line wherever the focus is in the window; a shortcut of a hidden widget
    // is not active, so once the line is closed Esc is the controls' own again. An open menu
    // takes Esc first.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Value_Entry::close_entry);
    hide();
}

void Value_Entry::open() {
    if (!isVisible()) {
        QWidget* focused = QApplication::focusWidget();
        focus_before_ = focused && window_.isAncestorOf(focused) ? focused : nullptr;
    }
    // Over the drawn component, inside the outline of the right side: the picture is what it
    // hides, and every control stays where the user can reach it.
    const QRect room = input_.entry_room->geometry();
    setFixedWidth(room.width() - 2 * margin);
    move(room.left() + margin, room.top() + margin);
    show_preview();
    show();
    raise();
    text_->selectAll();
    text_->setFocus(Qt::OtherFocusReason);
}

void Value_Entry::close_entry() {
    // Placed before the line hides, which would send it on to the next stop first. Where that
    // control is hidden too, the next stop is what Qt gives it.
    if (isAncestorOf(window()->focusWidget()) && focus_before_ &&
        focus_before_->isVisibleTo(&window_)) {
        focus_before_->setFocus(Qt::OtherFocusReason);
    }
    hide();
}

void Value_Entry::show_preview() {
    const QString text = text_->text();
    QString preview;
    if (text.trimmed().isEmpty()) {
        preview = QString::fromUtf8(example);
    } else {
        preview = preview_of(input_.reading(), read_reading_text(input_, text));
    }
    preview_->setText(preview);
    // A reason may take two lines.
    resize(width(), std::max(sizeHint().height(), heightForWidth(width())));
    // A screen reader reads what the line will set as the line's description.
    if (text_->accessibleDescription() != preview) {
        text_->setAccessibleDescription(preview);
    }
}

void Value_Entry::take() {
    const Parsed_Reading parsed = read_reading_text(input_, text_->text());
    // A reading taken closes the line first, so that the choices meet the focus where it was:
    // a choice that hides the focused control then leaves the focus on the option chosen, as
    // a paste does. A reading refused says why, and the line stays for a correction.
    if (parsed.ok()) {
        close_entry();
    }
    if (!take_parsed_reading(input_, parsed)) {
        show_preview();
    }
}
