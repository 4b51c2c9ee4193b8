#pragma once
// A label that takes clicks: a press and a release of the left button inside it. Screen
// readers get a press action that does what a click does (see accessibility.h).

#include <QLabel>

class Click_Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What a completed mouse click does; also the accessible press action.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
