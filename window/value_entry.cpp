#include "value_entry.h"

#include "fixed_palette.h"
#include "fonts.h"
#include "main_window.h"
#include "parse_reading.h"
#include "paste_reading.h"
#include "toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
        text = kind_name(r.kind) + ", " + band_count_name(r.Band_Count) + ": " + text;
    }
    return QString::fromStdString(text);
}

} // namespace

Value_Entry::Value_Entry(Main_Window& window)
    : QFrame(&window), window_(window), text_(new QLineEdit(this)), preview_(new QLabel(this)) {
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

    text_->installEventFilter(this);
    connect(text_, &QLineEdit::textChanged, this, &Value_Entry::show_preview);
    connect(text_, &QLineEdit::returnPressed, this, &Value_Entry::take);
    hide();
}

void Value_Entry::open() {
    if (!isVisible()) {
        QWidget* focused = QApplication::focusWidget();
        focus_before_ = focused && window_.isAncestorOf(focused) ? focused : nullptr;
    }
    // Over the drawn component, inside the outline of the right side: the picture is what it
    // hides, and every control stays where the user can reach it.
    QRect room(0, 0, window_.width(), window_.height());
    if (const QWidget* outline = window_.control(QStringLiteral("Shape3"))) {
        room = outline->geometry();
    }
    setFixedWidth(room.width() - 2 * margin);
    move(room.left() + margin, room.top() + margin);
    show_preview();
    show();
    raise();
    text_->selectAll();
    text_->setFocus(Qt::OtherFocusReason);
}

void Value_Entry::close_entry() {
    hide();
    if (focus_before_ && focus_before_->isVisibleTo(&window_)) {
        focus_before_->setFocus(Qt::OtherFocusReason);
    } else {
        window_.setFocus(Qt::OtherFocusReason);
    }
}

void Value_Entry::show_preview() {
    const QString text = text_->text();
    QString preview;
    if (text.trimmed().isEmpty()) {
        preview = QString::fromUtf8(example);
    } else {
        const Reading now = window_.reading();
        preview =
            preview_of(now, parse_reading(now, text.toStdU32String(), toolkit::number_symbols()));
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
    if (take_reading_text(window_, text_->text())) {
        close_entry();
    } else {
        show_preview();
    }
}

bool Value_Entry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::FocusIn) {
        show_preview();
    }
    return QFrame::eventFilter(watched, event);
}

void Value_Entry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        close_entry();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
