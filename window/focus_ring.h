#pragma once
// The window's keyboard focus indicator: a two-pixel ring just outside the focused control,
// yellow outside and black inside, so it stands out against the dark window, the grey
// boxes and every swatch colour alike. It takes no input and is not seen by screen readers
// (they are told about the focus itself).

#include <QFocusFrame>

class Focus_Ring : public QFocusFrame {
    Q_OBJECT
public:
    explicit Focus_Ring(QWidget* parent);

    static constexpr QRgb outer = 0xFFFF00;
    static constexpr QRgb inner = 0x000000;

protected:
    void paintEvent(QPaintEvent* event) override;
};
