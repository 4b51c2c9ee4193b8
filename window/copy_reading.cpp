#include "copy_reading.h"

#include "main_window.h"
#include "output_box.h"
#include "reading_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QShortcut>

namespace {

QString shown_text(const Main_Window& window, const char* name) {
    const auto* box = qobject_cast<const QLineEdit*>(window.control(QLatin1String(name)));
    return box ? box->text() : QString();
}

void copy_whole_reading(const Main_Window& window) {
    QApplication::clipboard()->setText(reading_line(window));
}

const Main_Window* main_window_of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* window = qobject_cast<const Main_Window*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

// A read-only line edit takes Ctrl+C for itself even with nothing selected, and then
// copies nothing; with nothing selected the whole reading is copied instead.
class Copy_In_Boxes : public QObject {
public:
    explicit Copy_In_Boxes(Main_Window& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            return false;
        }
        const auto* box = qobject_cast<const QLineEdit*>(watched);
        if (!box || box->hasSelectedText()) {
            return false;
        }
        copy_whole_reading(window_);
        return true;
    }

private:
    const Main_Window& window_;
};

} // namespace

QString reading_line(const Main_Window& window) {
    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();
    const QByteArray full = shown_text(window, "R_Full").toUtf8();
    const QByteArray tolerance = shown_text(window, "Result3").toUtf8();
    const QByteArray voltage = shown_text(window, "Result4").toUtf8();
    const QWidget* voltage_box = window.control(QStringLiteral("Result4"));
    const bool voltage_shown = voltage_box && voltage_box->isVisibleTo(&window);
    const auto view = [](const QByteArray& bytes) {
        return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    return QString::fromStdString(
        reading_line(view(full), view(tolerance),
                     voltage_shown ? std::optional(view(voltage)) : std::nullopt, view(separator)));
}

void install_copy_reading(Main_Window& window) {
    auto* in_boxes = new Copy_In_Boxes(window);
    for (Output_Box* box : window.findChildren<Output_Box*>()) {
        box->installEventFilter(in_boxes);
    }
    // Everywhere else in the window nothing takes Ctrl+C, so a shortcut of the window has it.
    auto* shortcut = new QShortcut(QKeySequence::Copy, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&window] { copy_whole_reading(window); });
}

void add_copy_all(QMenu& menu, const QWidget& box) {
    const Main_Window* window = main_window_of(&box);
    if (!window) {
        return;
    }
    menu.addSeparator();
    QAction* copy_all = menu.addAction(QStringLiteral("Копировать всё"));
    copy_all->setObjectName(QStringLiteral("Copy_All"));
    QObject::connect(copy_all, &QAction::triggered, &menu,
                     [window] { copy_whole_reading(*window); });
}
