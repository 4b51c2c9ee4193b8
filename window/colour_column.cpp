#include "colour_column.h"

#include "click_label.h"
#include "main_window.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QVariant>
#include <algorithm>

namespace {
// The column a swatch belongs to, set on the swatch when the column is made.
constexpr char column_property[] = "colour_column";
} // namespace

Colour_Column::Colour_Column(QWidget* window, int band, QList<Entry> swatches)
    : QWidget(window), band_(band), entries_(std::move(swatches)) {
    setObjectName(QStringLiteral("Column%1").arg(band));
    setAccessibleName(QStringLiteral("Полоса %1").arg(band));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Top to bottom as drawn; a swatch that stands off the grid sorts by its place.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        const QPoint pa = a.swatch->pos(), pb = b.swatch->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QRect area;
    for (const Entry& entry : entries_) {
        area |= entry.swatch->geometry();
        entry.swatch->installEventFilter(this);
        entry.swatch->setProperty(column_property, QVariant::fromValue<QObject*>(this));
    }
    setGeometry(area);
    follow_swatches();
}

Colour_Column* Colour_Column::of(const QWidget* swatch) {
    return swatch
               ? qobject_cast<Colour_Column*>(swatch->property(column_property).value<QObject*>())
               : nullptr;
}

Colour_Index Colour_Column::selection() const {
    // The main window is the column's parent; its window() is the top-level window.
    const auto* main = qobject_cast<const Main_Window*>(parentWidget());
    return main ? main->band_selections()[static_cast<std::size_t>(band_ - 1)] : Colour_Index{-1};
}

Click_Label* Colour_Column::focused_swatch() const {
    if (!hasFocus() || cursor_ < 0 || entries_[cursor_].swatch->isHidden()) {
        return nullptr;
    }
    return entries_[cursor_].swatch;
}

QList<int> Colour_Column::shown_rows() const {
    QList<int> rows;
    for (int row = 0; row < entries_.size(); ++row) {
        if (!entries_[row].swatch->isHidden()) {
            rows.append(row);
        }
    }
    return rows;
}

// A column is a keyboard stop exactly while it shows a swatch.
void Colour_Column::follow_swatches() {
    const QList<int> rows = shown_rows();
    setVisible(!rows.isEmpty());
    if (hasFocus() && !rows.isEmpty() && !rows.contains(cursor_)) {
        place_cursor(rows.first());
    }
}

bool Colour_Column::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        follow_swatches();
    }
    return false;
}

void Colour_Column::place_cursor(int row) {
    cursor_ = row;
    emit cursor_moved();
    tell_assistive_technology();
}

void Colour_Column::tell_assistive_technology() const {
    // Qt reports the column itself as focused once this focus change is complete; the
    // swatch under the cursor is what a screen reader should read, so it comes after.
    QTimer::singleShot(0, this, [this] {
        if (Click_Label* swatch = focused_swatch()) {
            QAccessibleEvent focus(swatch, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void Colour_Column::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Entered at the band's selected colour, or at the top when that one is not shown.
    const QList<int> rows = shown_rows();
    int row = rows.isEmpty() ? -1 : rows.first();
    for (int candidate : rows) {
        if (entries_[candidate].index == selection()) {
            row = candidate;
        }
    }
    place_cursor(row);
}

void Colour_Column::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit cursor_moved();
}

void Colour_Column::go_to_neighbour(int step) {
    QList<Colour_Column*> columns =
        parentWidget()->findChildren<Colour_Column*>(Qt::FindDirectChildrenOnly);
    std::sort(columns.begin(), columns.end(),
              [step](const Colour_Column* a, const Colour_Column* b) {
                  return step > 0 ? a->band_ < b->band_ : a->band_ > b->band_;
              });
    for (Colour_Column* column : columns) {
        const bool beyond = step > 0 ? column->band_ > band_ : column->band_ < band_;
        if (beyond && !column->isHidden()) {
            column->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// A digit key picks the colour of that digit (0 black ... 9 white, in the multiplier column
// the power of ten) exactly as a click on its swatch does, and goes on to the next shown
// column, so a value is typed as it is read. A digit whose swatch is hidden does nothing.
void Colour_Column::pick_digit(int digit) {
    for (int row : shown_rows()) {
        if (entries_[row].index == digit) {
            place_cursor(row);
            entries_[row].swatch->click();
            go_to_neighbour(1);
            return;
        }
    }
}

void Colour_Column::keyPressEvent(QKeyEvent* event) {
    const QList<int> rows = shown_rows();
    const auto at = rows.indexOf(cursor_);
    if (rows.isEmpty() || at < 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        pick_digit(event->key() - Qt::Key_0);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        place_cursor(rows[std::max<qsizetype>(at - 1, 0)]);
        break;
    case Qt::Key_Down:
        place_cursor(rows[std::min<qsizetype>(at + 1, rows.size() - 1)]);
        break;
    case Qt::Key_Home:
        place_cursor(rows.first());
        break;
    case Qt::Key_End:
        place_cursor(rows.last());
        break;
    case Qt::Key_Left:
        go_to_neighbour(-1);
        break;
    case Qt::Key_Right:
        go_to_neighbour(1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The same path as a click: the one swatch routine runs through the swatch.
        entries_[cursor_].swatch->click();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
