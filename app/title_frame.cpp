#include "title_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace {

// The height of Qt's own title bar on Wayland, so the window looks like its neighbours.
constexpr int bar_height = 30;
constexpr int icon_size = 16;
constexpr int button_size = 22;
constexpr int margin = 6;

class Title_Bar : public QWidget {
public:
    explicit Title_Bar(QWidget* frame) : QWidget(frame) {
        setObjectName("Title_Bar");
        add_button("Title_Close", "Закрыть", QStyle::SP_TitleBarCloseButton,
                   [frame] { frame->close(); });
        add_button("Title_Minimise", "Свернуть", QStyle::SP_TitleBarMinButton,
                   [frame] { frame->showMinimized(); });
    }

    void place_buttons() {
        int right = width() - margin;
        for (QToolButton* button : buttons_) {
            right -= button_size;
            button->setGeometry(right, (bar_height - button_size) / 2, button_size, button_size);
            right -= margin / 2;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        const int icon_top = (bar_height - icon_size) / 2;
        QGuiApplication::windowIcon().paint(&painter, margin, icon_top, icon_size, icon_size);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette().color(isActiveWindow() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        // Centred over the whole bar, between the icon and the buttons.
        const int sides = margin + icon_size + margin;
        const int buttons = width() - buttons_.back()->x() + margin;
        const int room = width() - 2 * std::max(sides, buttons);
        const QRect title((width() - room) / 2, 0, room, bar_height);
        painter.drawText(
            title, Qt::AlignCenter,
            painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, room));
    }

    // A press on the bar outside the buttons moves the window, as on any title bar.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle()) {
            window()->windowHandle()->startSystemMove();
        }
    }

    // Unloading the window inside (its Exit button) closes the whole frame instead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched != window()) {
            event->ignore();
            window()->close();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) {
            update();
        }
        QWidget::changeEvent(event);
    }

private:
    template <typename Action>
    void add_button(const char* object_name, const char* name, QStyle::StandardPixmap picture,
                    Action action) {
        auto* button = new QToolButton(this);
        button->setObjectName(object_name);
        button->setAccessibleName(QString::fromUtf8(name));
        button->setToolTip(QString::fromUtf8(name));
        button->setIcon(style()->standardIcon(picture));
        button->setAutoRaise(true);
        // The keyboard stays with the window's own controls.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, action);
        buttons_.push_back(button);
    }

    std::vector<QToolButton*> buttons_;
};

// Screen readers take the frame for the window itself: the top-level frame with its title,
// the main window inside it being a pane.
QAccessibleInterface* frame_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QWidget") && object &&
        object->objectName() == QLatin1String("Title_Frame")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

bool title_bar_is_ours() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void leave_out_qt_title_bars() {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

void show_main_window(QWidget* window) {
    if (!title_bar_is_ours()) {
        window->show();
        return;
    }
    QAccessible::installFactory(frame_accessible);
    auto* frame = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    frame->setObjectName("Title_Frame");
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(window->windowTitle());

    auto* bar = new Title_Bar(frame);
    QWidget* focus = window->focusWidget();
    window->setParent(frame);
    window->move(0, bar_height);
    if (focus) {
        focus->setFocus();
    }
    frame->setFixedSize(window->width(), bar_height + window->height());
    bar->setGeometry(0, 0, window->width(), bar_height);
    bar->place_buttons();

    // The window unloaded closes the frame; the frame closed (its close button, or the
    // desktop's close) takes the window with it.
    window->installEventFilter(bar);
    frame->show();
}
