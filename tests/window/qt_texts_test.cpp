// Qt's own texts, such as the output boxes' context menu, come in Russian like the rest of
// the window; without Qt's translation files they stay English, with no message.

#include "qt_translations.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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
    EXPECT_TRUE(menu_texts(ui).join(' ').contains("Copy"));
}

TEST(Qt_Texts, TheOutputBoxesContextMenuIsInRussian) {
    // Qt's translations are part of the set-up the program runs with.
    ASSERT_TRUE(install_qt_translations());
    Window_Driver ui;
    const QStringList texts = menu_texts(ui);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_TRUE(has_cyrillic(text)) << text.toStdString();
    }
}

// The translations are loaded only when something needs them: a box's context menu, or a
// screen reader, whose action names ("Press") Qt takes from the same file.
bool qt_texts_in_russian() {
    return has_cyrillic(QCoreApplication::translate("QLineEdit", "&Copy"));
}

TEST(Qt_Texts, NothingIsLoadedUntilABoxsContextMenuAsksAndThenItIsRussian) {
    install_qt_translations_when_needed();
    Window_Driver ui;
    EXPECT_FALSE(qt_texts_in_russian());

    QWidget* box = ui.control("R_Full");
    QContextMenuEvent by_key(QContextMenuEvent::Keyboard, box->rect().center(),
                             box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &by_key);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    menu->close();
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_TRUE(has_cyrillic(text)) << text.toStdString();
    }
}

TEST(Qt_Texts, AScreenReaderStartingLaterGetsQtsActionNamesInRussian) {
    install_qt_translations_when_needed();
    EXPECT_FALSE(qt_texts_in_russian());
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(qt_texts_in_russian());
    EXPECT_TRUE(has_cyrillic(QCoreApplication::translate("QAccessibleActionInterface", "Press")));
}

} // namespace
