// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "top_window.h"

#include "fixed_palette.h"
#include "title_bar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// The edge round a window with the program's own title bar, so it stands out from the
// desktop as the desktops' own frames do.
constexpr int edge = 1;
constexpr QRgb edge_colour = 0x767676;

constexpr Qt::WindowStates resizing_states = Qt::WindowFullScreen | Qt::WindowMaximized;
constexpr int refusals_before_giving_in = 3;
constexpr qint64 insisting_ms = 1000;

class Top_Window : public QWidget {
    Q_OBJECT
public:
    Top_Window(QWidget* form, bool own_title_bar, Insisting_Desktop insisting)
        : QWidget(nullptr, window_flags(form)), form_(form), insisting_(insisting) {
        setObjectName("Top_Window");
        setAttribute(Qt::WA_DeleteOnClose);
        // The bar and the edge in the light desktop's colours too, as the form inside.
        use_light_desktop_palette(this);
        setWindowTitle(form->windowTitle());

        const int frame = own_title_bar ? edge : 0;
        const int bar = own_title_bar ? Title_Bar::height : 0;
        if (own_title_bar) {
            // Made before the form takes its place: the bar comes first in reading order.
            title_bar_ = new Title_Bar(this);
            title_bar_->setGeometry(frame, frame, form->width(), bar);
            title_bar_->installEventFilter(this);
        }
        QWidget* focus = form->focusWidget();
        form->setParent(this);
        form->move(frame, frame + bar);
        if (focus) {
            focus->setFocus();
        }
        setFixedSize(form->width() + 2 * frame, form->height() + bar + 2 * frame);
        form->installEventFilter(this);
        frame_ = frame;
    }

protected:
    // The form unloaded (its Exit button) closes the window; the window closed (its close
    // button, the window menu, the desktop's close) takes the form with it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Close) {
            event->ignore();
            close();
            return true;
        }
        // A press on the bar reaches the form as Qt tells a window of a press on a title bar
        // the desktop draws: outside its client area.
        if (watched == title_bar_ && event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            QMouseEvent outside(QEvent::NonClientAreaMouseButtonPress,
                                form_->mapFromGlobal(press->globalPosition()),
                                press->scenePosition(), press->globalPosition(), press->button(),
                                press->buttons(), press->modifiers(), press->pointingDevice());
            QCoreApplication::sendEvent(form_, &outside);
        }
        return QWidget::eventFilter(watched, event);
    }

    // The window has one size, so no state that changes it: a fullscreen or maximised
    // state the desktop sets on its own (an EWMH window manager offers fullscreen to any
    // window, whatever its size hints; a Wayland compositor may configure it so) reaches
    // the window as a state change, and is turned straight back, minimised kept. (On X the
    // program also watches the window manager's states itself, keep_out_of_resizing_states_on_x
    // in app/: Qt reports neither a maximise in one direction nor every change.)
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || !(windowState() & resizing_states)) {
            return;
        }
        // A desktop that insists (a kiosk shell makes every window fullscreen, and answers
        // each refusal with the same state at once) would trade messages with the window
        // for ever: where it may, after a few refusals in quick succession the window gives
        // in. On X a held F11 or a pager's quick requests look the same, and are refused.
        if (insisting_ == Insisting_Desktop::refused) {
            refuse_resizing_states();
            return;
        }
        if (!refusals_since_.isValid() || refusals_since_.elapsed() > insisting_ms) {
            refusals_ = 0;
            refusals_since_.start();
        }
        if (++refusals_ <= refusals_before_giving_in) {
            refuse_resizing_states();
        }
    }

    void refuse_resizing_states() {
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~resizing_states); },
            Qt::QueuedConnection);
    }

    // The bar and the form cover all but the edge.
    void paintEvent(QPaintEvent*) override {
        if (frame_ > 0) {
            QPainter(this).fillRect(rect(), QColor::fromRgb(edge_colour));
        }
    }

private:
    // The border the form asks for (its buttons, no maximise), on the window that now
    // carries it. The same with the program's own bar: Qt drops Qt::FramelessWindowHint
    // beside these hints anyway, and that bar is drawn only where the desktop draws none.
    static Qt::WindowFlags window_flags(const QWidget* form) {
        return (form->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window;
    }

    QWidget* form_;
    Insisting_Desktop insisting_;
    QWidget* title_bar_ = nullptr;
    int frame_ = 0;
    QElapsedTimer refusals_since_;
    int refusals_ = 0;
};

} // namespace

QWidget* show_in_top_window(QWidget* form, bool own_title_bar, Insisting_Desktop insisting) {
    auto* window = new Top_Window(form, own_title_bar, insisting);
    window->show();
    return window;
}

#include "top_window.moc"
