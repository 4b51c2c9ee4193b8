#include "copy_reading.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QShortcut>
#include <QWidget>

QAction* make_copy_reading(QWidget& window, std::function<QString()> line) {
    auto* action = new QAction(QStringLiteral("Копировать всё"), &window);
    action->setObjectName(QStringLiteral("Copy_All"));
    QObject::connect(action, &QAction::triggered, &window, [line = std::move(line)] {
        if (const QString text = line(); !text.isEmpty()) {
            QApplication::clipboard()->setText(text);
        }
    });
    // Nothing in the window takes Ctrl+C for itself but an output box with text selected, so
    // a shortcut of the window has it everywhere else. A disabled action ignores it.
    auto* shortcut = new QShortcut(QKeySequence::Copy, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    return action;
}
