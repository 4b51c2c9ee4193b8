// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "window_command.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace {

// Knows whether it is being triggered by its key: Qt triggers an action from a shortcut
// through a Shortcut event, from a menu without one.
class Window_Command : public QAction {
public:
    using QAction::QAction;
    bool by_key() const { return by_key_; }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut) {
            return QAction::event(event);
        }
        by_key_ = true;
        const bool handled = QAction::event(event);
        by_key_ = false;
        return handled;
    }

private:
    bool by_key_ = false;
};

} // namespace

QAction* make_window_command(QWidget& window, const QString& caption, QKeySequence::StandardKey key,
                             bool key_in_menu, From_Menu from_menu, std::function<void()> run) {
    auto* command = new Window_Command(&window);
    command->setShortcut(key);
    command->setShortcutContext(Qt::WindowShortcut);
    // The key after a tab, as QMenu draws an action's shortcut: then the action's own text,
    // which screen readers read in the menu, names the key as well.
    command->setText(key_in_menu ? caption + QLatin1Char('\t') +
                                       command->shortcut().toString(QKeySequence::NativeText)
                                 : caption);
    command->setShortcutVisibleInContextMenu(key_in_menu);
    window.addAction(command);
    QObject::connect(command, &QAction::triggered, &window, [command, from_menu, run] {
        if (command->by_key() || from_menu == From_Menu::at_once) {
            run();
        } else {
            QMetaObject::invokeMethod(command, run, Qt::QueuedConnection);
        }
    });
    return command;
}
