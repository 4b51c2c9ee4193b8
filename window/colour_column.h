#pragma once
// One band's column of colour swatches as a single keyboard stop. Up and Down (Home, End)
// move a cursor over the column's shown swatches, Space or Enter picks the swatch under it
// exactly as a click does, a digit key picks that digit's colour and goes on to the next
// column, Left and Right go to the neighbouring shown column. The column
// itself paints nothing and takes no mouse input: the window looks and clicks as before.

#include "colour_code.h"

#include <QList>
#include <QWidget>

class Click_Label;

class Colour_Column : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        Colour_Index index;
        Click_Label* swatch;
    };

    // swatches: the column's swatches with their colour indices, in any order.
    Colour_Column(QWidget* window, int band, QList<Entry> swatches);

    int band() const { return band_; }
    // Top to bottom, as drawn.
    const QList<Entry>& entries() const { return entries_; }
    // The swatch under the cursor while the column has the focus, otherwise nullptr.
    Click_Label* focused_swatch() const;
    // The band's selected colour, as the window holds it.
    Colour_Index selection() const;

    // The column an entry of which is this swatch, or nullptr.
    static Colour_Column* of(const QWidget* swatch);

signals:
    // The cursor moved to another swatch, or the column gained or lost the focus.
    void cursor_moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<int> shown_rows() const;
    void place_cursor(int row);
    void tell_assistive_technology() const;
    void follow_swatches();
    void go_to_neighbour(int step);
    void pick_digit(int digit);

    int band_;
    QList<Entry> entries_;
    int cursor_ = -1; // row in entries_
};
