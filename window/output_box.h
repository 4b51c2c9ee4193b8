#pragma once
// A read-only, single-line output box whose text is never clipped: a text wider than the
// box is drawn condensed until it fits.

#include <QFontMetrics>
#include <QLineEdit>

class Output_Box : public QLineEdit {
    Q_OBJECT
public:
    explicit Output_Box(QWidget* parent);

    void show_text(const QString& text);
    // Pixels available to the text inside the box.
    int text_room() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Cheap test that needs no text layout; false means "measure it".
    bool surely_fits(const QString& text, int room) const;

    QFont nominal_font_;
    QFontMetrics nominal_metrics_;
};
