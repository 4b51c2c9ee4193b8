// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Qt's own texts in Russian as the Windows program reads them: from the program file, with
// no translation file beside it or in Qt's translations directory, the output boxes' context
// menu is in Russian.

#include "qt_texts_place.h"
#include "qt_translations.h"
#include "window_driver.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every .qm file under the folder.
QStringList qm_files(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {"*.qm"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

TEST(Built_In_Qt_Texts, TheMenuIsRussianWithNoTranslationFileAnywhere) {
    // The trap: nowhere Qt or the program could find a file.
    ASSERT_EQ(qm_files(QCoreApplication::applicationDirPath()), QStringList());
    ASSERT_EQ(qm_files(QLibraryInfo::path(QLibraryInfo::TranslationsPath)), QStringList());

    ASSERT_TRUE(install_qt_translations(qt_texts_directory()));
    Window_Driver ui;
    const std::unique_ptr<QMenu> menu(ui.get<QLineEdit>("R_Full")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section('\t', 0, 0).remove('&');
        }
    }
    // Qt's Russian words for its line edit's menu, as Qt's own Russian file has them.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Копировать"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Выделить всё"))) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.join(' ').contains("Copy")) << texts.join('|').toStdString();
}

} // namespace
