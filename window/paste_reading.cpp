#include "paste_reading.h"

#include "form_layout.h"
#include "main_window.h"
#include "output_box.h"
#include "parse_reading.h"
#include "reading_notice.h"
#include "toolkit.h"
#include "value_entry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QShortcut>

namespace {

QAbstractButton* button(const Main_Window& window, const QString& name) {
    return qobject_cast<QAbstractButton*>(window.control(name));
}

QString kind_option(Elem_Kind kind) {
    return kind == Elem_Kind::resistance    ? QStringLiteral("Op_R")
           : kind == Elem_Kind::capacitance ? QStringLiteral("Op_C")
                                            : QStringLiteral("Op_G");
}

// A click as the user makes it, through the button's own click(), on a shown control only.
void click(Main_Window& window, const QString& name) {
    QAbstractButton* control = button(window, name);
    Q_ASSERT(control && control->isVisibleTo(&window));
    if (control && control->isVisibleTo(&window)) {
        control->click();
    }
}

Reading_Notice* notice_of(Main_Window& window) {
    if (auto* notice = window.findChild<Reading_Notice*>(QStringLiteral("Reading_Notice"))) {
        return notice;
    }
    return new Reading_Notice(&window);
}

Value_Entry* entry_of(Main_Window& window) {
    if (auto* entry = window.findChild<Value_Entry*>(QStringLiteral("Value_Entry"))) {
        return entry;
    }
    return new Value_Entry(window);
}

void hide_notice(Main_Window& window) {
    if (auto* notice = window.findChild<Reading_Notice*>(QStringLiteral("Reading_Notice"))) {
        notice->hide();
    }
}

// The same state clicks reach: the kind first, then the band count, then each band of the
// layout whose colour changes.
void take(Main_Window& window, const Reading& wanted) {
    if (window.reading().kind != wanted.kind) {
        click(window, kind_option(wanted.kind));
    }
    if (window.reading().Band_Count != wanted.Band_Count) {
        click(window, QStringLiteral("L%1_En").arg(wanted.Band_Count));
    }
    for (int band = 1; band <= wanted.Band_Count; ++band) {
        const auto b = static_cast<std::size_t>(band - 1);
        if (window.band_selections()[b] != wanted.Band_Sel[b]) {
            click(window, QString::fromStdString(swatch_name(band, wanted.Band_Sel[b])));
        }
    }
    Q_ASSERT(window.reading() == wanted);
}

} // namespace

void show_reading_notice(Main_Window& window, const QString& reason) {
    if (QWidget* box = window.control(QStringLiteral("R_Full"))) {
        notice_of(window)->show_under(box, reason);
    }
}

bool take_reading_text(Main_Window& window, const QString& text) {
    const Parsed_Reading parsed =
        parse_reading(window.reading(), text.toStdU32String(), toolkit::number_symbols());
    if (!parsed.ok()) {
        show_reading_notice(window, QString::fromStdString(parsed.reason()));
        return false;
    }
    hide_notice(window);
    take(window, parsed.value());
    return true;
}

bool paste_clipboard(Main_Window& window) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        show_reading_notice(window, data && data->hasImage()
                                        ? QStringLiteral("В буфере обмена картинка, а не номинал")
                                        : QStringLiteral("В буфере обмена нет текста"));
        return false;
    }
    if (data->text().trimmed().isEmpty()) {
        show_reading_notice(window, QStringLiteral("Буфер обмена пуст"));
        return false;
    }
    return take_reading_text(window, data->text());
}

void open_value_entry(Main_Window& window) {
    entry_of(window)->open();
}

void install_paste_reading(Main_Window& window) {
    // Editable lines (the entry's) take Ctrl+V for themselves; the read-only boxes and every
    // other control leave it to the window.
    auto* paste = new QShortcut(QKeySequence::Paste, &window);
    paste->setContext(Qt::WindowShortcut);
    QObject::connect(paste, &QShortcut::activated, &window, [&window] { paste_clipboard(window); });
    auto* find = new QShortcut(QKeySequence::Find, &window);
    find->setContext(Qt::WindowShortcut);
    QObject::connect(find, &QShortcut::activated, &window, [&window] { open_value_entry(window); });

    // The same two in every output box's context menu, handed to the boxes as the copy is.
    const auto with_keys = [](const char* text, QKeySequence::StandardKey key) {
        return QString::fromUtf8(text) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    auto* paste_action = new QAction(with_keys("Вставить", QKeySequence::Paste), &window);
    paste_action->setObjectName(QStringLiteral("Paste_Reading"));
    // After the menu has closed, and given the focus back.
    QObject::connect(
        paste_action, &QAction::triggered, &window, [&window] { paste_clipboard(window); },
        Qt::QueuedConnection);
    auto* find_action =
        new QAction(with_keys("Подобрать по номиналу…", QKeySequence::Find), &window);
    find_action->setObjectName(QStringLiteral("Find_By_Value"));
    QObject::connect(
        find_action, &QAction::triggered, &window, [&window] { open_value_entry(window); },
        Qt::QueuedConnection);
    for (Output_Box* box : window.findChildren<Output_Box*>()) {
        box->add_menu_actions({paste_action, find_action});
    }
}
