// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The reason a written reading was not taken, shown for a few seconds under the full-value
// box and announced to screen readers as a notification.

#include <QLabel>
#include <QPointer>

class QAccessibleInterface;
class QTimer;

// The reason a reading was not taken, for a few seconds under the full-value box.
class Reading_Notice : public QLabel {
    Q_OBJECT
public:
    explicit Reading_Notice(QWidget* window);
    void show_under(QWidget* box, const QString& reason);

protected:
    // Goes with the window, as Qt's tooltips do, when it is hidden or another one activated;
    // stays under the box when the window is moved.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_under_box();

    QTimer* hide_timer_;
    QPointer<QWidget> box_;
};

// What screen readers see of the notice: a notification with the reason as its name.
QAccessibleInterface* reading_notice_accessible(QWidget* notice);
