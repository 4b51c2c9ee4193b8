#pragma once
// The program's window as any Qt program would build it from the same control table: the
// same widgets in the same places and stacking, with the same texts, colours and fonts, by
// one loop, and nothing else: no handlers, no decoding, no fitting of texts. The floor that
// the program's start-up and clicks are read against.

#include <QHash>
#include <QWidget>
#include <functional>

class Same_Widgets_Window : public QWidget {
public:
    Same_Widgets_Window();

    QWidget* control(const QString& name) const { return by_name_.value(name); }

    // Called with the swatch's name on a press and release of the left button inside it.
    void on_swatch_click(std::function<void(QWidget* swatch)> handler);

private:
    QHash<QString, QWidget*> by_name_;
    std::function<void(QWidget*)> swatch_handler_;
};
