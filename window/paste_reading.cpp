// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "paste_reading.h"

#include "parse_reading.h"
#include "reading_notice.h"
#include "toolkit.h"
#include "value_entry.h"
#include "window_command.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

Reading_Notice* notice_of(const Reading_Input& input) {
    if (auto* notice = input.window->findChild<Reading_Notice*>(QStringLiteral("Reading_Notice"))) {
        return notice;
    }
    return new Reading_Notice(input.window);
}

Value_Entry* entry_of(const Reading_Input& input) {
    if (auto* entry = input.window->findChild<Value_Entry*>(QStringLiteral("Value_Entry"))) {
        return entry;
    }
    return new Value_Entry(input);
}

void hide_notice(const Reading_Input& input) {
    if (auto* notice = input.window->findChild<Reading_Notice*>(QStringLiteral("Reading_Notice"))) {
        notice->hide();
    }
}

} // namespace

void show_reading_notice(const Reading_Input& input, const QString& reason) {
    notice_of(input)->show_under(input.reason_under, reason);
}

Parsed_Reading read_reading_text(const Reading_Input& input, const QString& text) {
    return parse_reading(input.reading(), text.toStdU32String(), toolkit::number_symbols());
}

bool take_parsed_reading(const Reading_Input& input, const Parsed_Reading& parsed) {
    if (!parsed.ok()) {
        show_reading_notice(input, QString::fromStdString(parsed.reason()));
        return false;
    }
    hide_notice(input);
    input.choose(choices_between(input.reading(), parsed.value()));
    Q_ASSERT(input.reading() == parsed.value());
    return true;
}

bool take_reading_text(const Reading_Input& input, const QString& text) {
    return take_parsed_reading(input, read_reading_text(input, text));
}

bool paste_clipboard(const Reading_Input& input) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        show_reading_notice(input, data && data->hasImage()
                                       ? QStringLiteral("В буфере обмена картинка, а не номинал")
                                       : QStringLiteral("В буфере обмена нет текста"));
        return false;
    }
    if (data->text().trimmed().isEmpty()) {
        show_reading_notice(input, QStringLiteral("Буфер обмена пуст"));
        return false;
    }
    return take_reading_text(input, data->text());
}

void open_value_entry(const Reading_Input& input) {
    entry_of(input)->open();
}

QList<QAction*> install_paste_reading(const Reading_Input& input) {
    // Editable lines (the entry's) take Ctrl+V for themselves; the read-only boxes and every
    // other control leave it to the window. From a box's menu, after the menu has closed and
    // given the focus back.
    QAction* paste =
        make_window_command(*input.window, QStringLiteral("Вставить"), QKeySequence::Paste, true,
                            From_Menu::after_the_menu, [input] { paste_clipboard(input); });
    paste->setObjectName(QStringLiteral("Paste_Reading"));
    QAction* find = make_window_command(*input.window, QStringLiteral("Подобрать по номиналу…"),
                                        QKeySequence::Find, true, From_Menu::after_the_menu,
                                        [input] { open_value_entry(input); });
    find->setObjectName(QStringLiteral("Find_By_Value"));
    return {paste, find};
}
