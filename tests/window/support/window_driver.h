// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A shown main window and the means to use it as a user does: left clicks delivered to the
// window at a control's position (so stacking and mouse transparency decide who gets them),
// and reading what the window shows.

#include "main_window.h"

#include <QAnyStringView>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <memory>
#include <ostream>

class Window_Driver {
public:
    // Builds the window as the program does and shows it on the current platform.
    Window_Driver();
    ~Window_Driver();
    Window_Driver(const Window_Driver&) = delete;
    Window_Driver& operator=(const Window_Driver&) = delete;

    Main_Window& window() { return *window_; }
    const Main_Window& window() const { return *window_; }

    // The control by name; fails the calling test when there is none. A name is a QString
    // or a plain literal (UTF-8), as the tests write control names.
    QWidget* control(QAnyStringView name) const;
    template <typename T> T* get(QAnyStringView name) const {
        return qobject_cast<T*>(control(name));
    }

    // A left click at the control's click point, sent to the window like a real one.
    void click(QAnyStringView name);
    void click_swatch(int band, int index);
    // A left click at a point of the window's client area.
    void click_at(QPoint window_position);

    // Where the control is in the window's client area.
    QRect geometry_in_window(QAnyStringView name) const;
    // Where a click on the control lands in the window: the centre, or for an option button
    // the centre of its round mark.
    QPoint click_point(QAnyStringView name) const;

    bool shown(QAnyStringView name) const;       // visible as part of the window
    bool selected(QAnyStringView option) const;  // option button checked
    QString text(QAnyStringView name) const;     // output box or label
    QRgb background(QAnyStringView label) const; // the colour a label is filled with
    QRgb bar_colour(int band) const { return background(QStringLiteral("Line%1").arg(band)); }

    // The window as painted now.
    QImage picture() const;

private:
    std::unique_ptr<Main_Window> window_;
};

// #RRGGBB of a pixel, for readable failures.
QString hex(QRgb colour);

// Lets GoogleTest print texts and lists of names readably.
void PrintTo(const QString& text, std::ostream* os);
