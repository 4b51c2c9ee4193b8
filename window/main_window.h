#pragma once
// The program's only window: its controls, the band selections, start-up, the decoding of
// the current state into the output boxes, and the click handlers.

#include "colour_code.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Click_Label;

class Main_Window : public QWidget {
    Q_OBJECT
public:
    explicit Main_Window(QWidget* parent = nullptr);

    // The selection of each band, bands 1 to 5.
    const std::array<Colour_Index, 5>& band_selections() const { return Band_Sel; }

    // Any control by its name; nullptr when there is none.
    QWidget* control(const QString& name) const { return by_name_.value(name); }

    // Load event: runs once, after the controls exist and before the window is shown.
    void Form_Load();
    // Recomputes every output box from the element kind, band count and selections.
    void Tabl();

    // The one routine behind every swatch L<band>_<index>.
    void Swatch_Click(int band, Colour_Index index);

    void L3_En_Click();
    void L4_En_Click();
    void L5_En_Click();

    void Op_R_Click();
    void Op_C_Click();
    void Op_G_Click();

    void Exit_Btn_Click();

private:
    void build_controls();
    void find_controls();
    void connect_handlers();

    QLabel* bar(int band) const { return Line[static_cast<std::size_t>(band - 1)]; }
    Click_Label* swatch_at(int band, int index) const {
        return swatch[static_cast<std::size_t>(band - 1)][static_cast<std::size_t>(index)];
    }
    void show_swatches(int band, int first, int last, bool visible);
    void show_bands_4_and_5(bool visible);
    void show_column_4_for_resistance_or_capacitance();

    QHash<QString, QWidget*> by_name_;

    std::array<Colour_Index, 5> Band_Sel{};

    // Controls the handlers touch, looked up once by name.
    QRadioButton *Op_R = nullptr, *Op_C = nullptr, *Op_G = nullptr;
    QRadioButton *L3_En = nullptr, *L4_En = nullptr, *L5_En = nullptr;
    QLineEdit *Result = nullptr, *Ed_Izm = nullptr, *Result2 = nullptr, *R_Full = nullptr,
              *Result3 = nullptr, *Result4 = nullptr;
    QLabel *Result4_Txt = nullptr, *Lab_4 = nullptr, *Lab_5 = nullptr;
    QPushButton* Exit_Btn = nullptr;
    std::array<QLabel*, 5> Line{};
    // swatch[band - 1][index]; columns 1 and 2 have no gold or silver.
    std::array<std::array<Click_Label*, colour_count>, 5> swatch{};
};
