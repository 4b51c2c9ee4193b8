// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Qt's own texts, such as the output boxes' context menu, come in Russian like the rest of
// the window; without Qt's translation files they stay English, with no message.

#include "qt_translations.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList menu_texts(Window_Driver& ui) {
    const std::unique_ptr<QMenu> menu(ui.get<QLineEdit>("R_Full")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

bool has_cyrillic(const QString& text) {
    for (const QChar ch : text) {
        if (ch.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

int messages = 0;

TEST(Qt_Texts, WithoutTranslationFilesTheMenuStaysEnglishAndNothingIsSaid) {
    const QTemporaryDir empty;
    messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    EXPECT_FALSE(install_qt_translations(empty.path()));
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, 0);
    Window_Driver ui;
    EXPECT_TRUE(menu_texts(ui).join(u' ').contains(u"Copy"_s));
}

// Runs after the case above: the program loads them once, at start-up, and so does this.
TEST(Qt_Texts, TheOutputBoxesContextMenuAndTheActionNamesAreInRussian) {
    ASSERT_TRUE(install_qt_translations());
    Window_Driver ui;
    const QStringList texts = menu_texts(ui);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_TRUE(has_cyrillic(text)) << text.toStdString();
    }
    // What a screen reader says of an action ("Press") comes from the same file.
    EXPECT_TRUE(has_cyrillic(QCoreApplication::translate("QAccessibleActionInterface", "Press")));
}

} // namespace
