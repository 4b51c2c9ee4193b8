#include "top_window.h"

#include "fixed_palette.h"
#include "main_window.h"
#include "title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <QtGlobal>

namespace {

// The edge round a window with the program's own title bar, so it stands out from the
// desktop as the desktops' own frames do.
constexpr int edge = 1;
constexpr QRgb edge_colour = 0x767676;

class Top_Window : public QWidget {
    Q_OBJECT
public:
    Top_Window(QWidget* form, bool own_title_bar)
        : QWidget(nullptr, window_flags(own_title_bar)), form_(form) {
        setObjectName("Top_Window");
        setAttribute(Qt::WA_DeleteOnClose);
        // The bar and the edge in the light desktop's colours too, as the form inside.
        use_light_desktop_palette(this);
        setWindowTitle(form->windowTitle());

        const int frame = own_title_bar ? edge : 0;
        const int bar = own_title_bar ? Title_Bar::height : 0;
        if (own_title_bar) {
            // Made before the form takes its place: the bar comes first in reading order.
            auto* title_bar = new Title_Bar(this);
            title_bar->setGeometry(frame, frame, form->width(), bar);
            if (auto* main = qobject_cast<Main_Window*>(form)) {
                connect(title_bar, &Title_Bar::pressed, main, &Main_Window::hide_focus_ring);
            }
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
        return QWidget::eventFilter(watched, event);
    }

    // The bar and the form cover all but the edge.
    void paintEvent(QPaintEvent*) override {
        if (frame_ > 0) {
            QPainter(this).fillRect(rect(), QColor::fromRgb(edge_colour));
        }
    }

private:
    static Qt::WindowFlags window_flags(bool own_title_bar) {
        // Fixed single border: minimise and close, no maximise, no resizing. On Windows Qt
        // gives a window of fixed size a sizing border all the same (WS_THICKFRAME: resize
        // cursors on its edges) unless asked for the fixed dialog frame; elsewhere that hint
        // does nothing.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        return own_title_bar ? flags | Qt::FramelessWindowHint : flags;
    }

    QWidget* form_;
    int frame_ = 0;
};

} // namespace

void leave_out_qt_title_bars() {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

QWidget* show_in_top_window(QWidget* form, bool own_title_bar) {
    auto* window = new Top_Window(form, own_title_bar);
    window->show();
    return window;
}

#include "top_window.moc"
