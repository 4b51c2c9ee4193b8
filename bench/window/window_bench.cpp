// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The click handlers of the main window, in-process on Qt's offscreen platform.
//
// Every click is a left press and release delivered to the window as the window system
// would deliver it, so Qt finds the control under the pointer and the control's own click
// logic runs the handler. The baseline is the same click on a plain Qt window with the same
// widgets, followed by the same visible change; read the ratios against BM_Baseline_Click
// from one run.

#include "fonts.h"
#include "form_layout.h"
#include "main_window.h"
#include "same_widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

// Qt's entry for a mouse event from the window system, delivered at once; QtTest drives
// windows through it too.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
// The same for a key: shortcuts first, as a key from the window system.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);

namespace {

constexpr std::array<const char*, 6> output_names{"Result", "Ed_Izm",  "Result2",
                                                  "R_Full", "Result3", "Result4"};

Main_Window* window = nullptr;

QWidget* control(const char* name) {
    QWidget* widget = window->control(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "window_bench: no control %s\n", name);
        std::abort();
    }
    return widget;
}

// A press and a release of the left button at the centre of the control.
void click(QWidget* target) {
    static int timestamp = 0;
    QWidget* top = target->window();
    QWindow* handle = top->windowHandle();
    const QPointF local = target->mapTo(top, target->rect().center());
    const QPointF global = handle->mapToGlobal(local.toPoint());
    // Far apart in time, so that no two clicks make a double click.
    timestamp += 1000;
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    timestamp += 10;
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
}

void click(const char* name) {
    click(control(name));
}

// Resistance, five bands, every band white: the window as it opens.
void reset_window() {
    click("Op_R");
    click("L5_En");
    for (int band = 1; band <= 5; ++band) {
        click(QString::fromStdString(swatch_name(band, white)).toLatin1().constData());
    }
    QCoreApplication::processEvents();
}

std::array<QString, 6> output_texts() {
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = qobject_cast<QLineEdit*>(control(output_names[i]))->text();
    }
    return texts;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "window_bench: %s\n", what);
        std::abort();
    }
}

// The texts a click on L1_4 and on L1_5 leave in the output boxes.
std::array<std::array<QString, 6>, 2> texts_of_two_clicks() {
    reset_window();
    click("L1_4");
    const auto first = output_texts();
    click("L1_5");
    const auto second = output_texts();
    check(first != second, "the two clicks leave the same texts");
    return {first, second};
}

// What any Qt window pays for the visible change of a swatch click: the same widgets from
// the same table (no handlers, no decoding), a press and release delivered to the label at
// the swatch's place, and then the output texts that change and the bar's colour set.
class Click_Baseline {
public:
    Click_Baseline() {
        const auto texts = texts_of_two_clicks();
        for (std::size_t i = 0; i < output_names.size(); ++i) {
            if (texts[0][i] != texts[1][i]) {
                changes_.push_back(
                    {qobject_cast<QLineEdit*>(top_.control(QString::fromLatin1(output_names[i]))),
                     {texts[0][i], texts[1][i]}});
            }
        }
        check(!changes_.empty(), "no output text changes");
        swatches_ = {top_.control(u"L1_4"_s), top_.control(u"L1_5"_s)};
        for (std::size_t s = 0; s < 2; ++s) {
            colours_[s] = swatches_[s]->palette().color(QPalette::Window);
        }
        QWidget* bar = top_.control(u"Line1"_s);
        top_.on_swatch_click([this, bar](QWidget* swatch) {
            const std::size_t s = swatch == swatches_[0] ? 0 : 1;
            for (const Change& change : changes_) {
                change.box->setText(change.texts[s]);
            }
            QPalette pal = bar->palette();
            pal.setColor(QPalette::Window, colours_[s]);
            bar->setPalette(pal);
            ++handled_;
        });
        top_.show();
        QCoreApplication::processEvents();
    }
    QWidget* swatch(std::size_t turn) const { return swatches_[turn]; }
    bool handled() const { return handled_ > 0; }

private:
    struct Change {
        QLineEdit* box;
        std::array<QString, 2> texts;
    };
    Same_Widgets_Window top_;
    std::vector<Change> changes_;
    std::array<QWidget*, 2> swatches_{};
    std::array<QColor, 2> colours_{};
    int handled_ = 0;
};

void BM_Baseline_Click(benchmark::State& state) {
    Click_Baseline baseline;
    std::size_t turn = 0;
    for (auto _ : state) {
        click(baseline.swatch(turn));
        turn ^= 1;
    }
    check(baseline.handled(), "baseline clicks did not reach the label");
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Baseline_Click);

// Yellow and green of column 1 by turns, so every click changes the outputs.
void BM_Swatch_Click(benchmark::State& state) {
    reset_window();
    QWidget* swatches[] = {control("L1_4"), control("L1_5")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(swatches[turn]);
        turn ^= 1;
    }
    check(window->band_selections()[0] == 4 || window->band_selections()[0] == 5,
          "swatch clicks did not reach the handler");
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Swatch_Click);

// The same click, then the event loop's turn that paints the changed controls.
void BM_Swatch_Click_And_Paint(benchmark::State& state) {
    reset_window();
    QWidget* swatches[] = {control("L1_4"), control("L1_5")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(swatches[turn]);
        QCoreApplication::processEvents();
        turn ^= 1;
    }
}
BENCHMARK(BM_Swatch_Click_And_Paint);

void BM_Baseline_Click_And_Paint(benchmark::State& state) {
    Click_Baseline baseline;
    std::size_t turn = 0;
    for (auto _ : state) {
        click(baseline.swatch(turn));
        QCoreApplication::processEvents();
        turn ^= 1;
    }
}
BENCHMARK(BM_Baseline_Click_And_Paint);

// Three bands and five by turns, with resistance.
void BM_Band_Count_Switch(benchmark::State& state) {
    reset_window();
    QWidget* options[] = {control("L3_En"), control("L5_En")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(options[turn]);
        turn ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Band_Count_Switch);

// Resistance and capacitance by turns, with five bands: the voltage field comes and goes.
void BM_Kind_Switch_Resistance_Capacitance(benchmark::State& state) {
    reset_window();
    QWidget* options[] = {control("Op_C"), control("Op_R")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(options[turn]);
        turn ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Kind_Switch_Resistance_Capacitance);

// Inductance from resistance with five bands: the heaviest handler, which selects four
// bands (running that handler inside it) and clicks the gold swatch of column 4 itself.
// Going back to resistance and five bands is not timed.
void BM_Kind_Switch_To_Inductance_From_Five_Bands(benchmark::State& state) {
    reset_window();
    QWidget* inductance = control("Op_G");
    QWidget* resistance = control("Op_R");
    QWidget* five = control("L5_En");
    for (auto _ : state) {
        click(inductance);
        state.PauseTiming();
        click(resistance);
        click(five);
        state.ResumeTiming();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Kind_Switch_To_Inductance_From_Five_Bands);

// A paste that changes the kind, the band count and colours, against the clicks that change
// the kind and the band count alone: capacitance with three bands and resistance with five
// by turns. The paste is Ctrl+V as the window system delivers it, with the reading put on
// the clipboard untimed; it renders once, where the two clicks render twice and repaint
// their buttons inside their clicks.
struct Pasted {
    const char* text;
    Reading reading;
};
const std::array<Pasted, 2> pasted{{
    {"47 нФ, 500v", {Elem_Kind::capacitance, 3, {4, 7, 3, 0, 1}}},
    {"475 Ом ± 1 %", {Elem_Kind::resistance, 5, {4, 7, 5, 0, 1}}},
}};

void ctrl_v() {
    QWindow* handle = window->window()->windowHandle();
    qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(), false,
                      1);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(), false,
                      1);
}

void BM_Paste_Kind_Band_Count_And_Colours(benchmark::State& state) {
    reset_window();
    window->activateWindow();
    QCoreApplication::processEvents();
    QClipboard* clipboard = QApplication::clipboard();
    // From the five-band reading, so that every band the three-band one leaves is set.
    clipboard->setText(QString::fromUtf8(pasted[1].text));
    ctrl_v();
    check(window->reading() == pasted[1].reading, "the paste did not show its reading");
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clipboard->setText(QString::fromUtf8(pasted[turn].text));
        state.ResumeTiming();
        ctrl_v();
        state.PauseTiming();
        check(window->reading() == pasted[turn].reading, "the paste did not show its reading");
        state.ResumeTiming();
        turn ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Paste_Kind_Band_Count_And_Colours);

void BM_Kind_And_Band_Count_Clicks(benchmark::State& state) {
    reset_window();
    QWidget* kinds[] = {control("Op_C"), control("Op_R")};
    QWidget* counts[] = {control("L3_En"), control("L5_En")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(kinds[turn]);
        click(counts[turn]);
        turn ^= 1;
    }
    check(window->reading().Band_Count == 3 || window->reading().Band_Count == 5,
          "the band-count clicks did not reach the handler");
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Kind_And_Band_Count_Clicks);

// Diagnostics. The handlers called directly: no mouse events, and for the options none of
// the repaint that a Qt button does inside its own click.
void BM_Direct_Swatch_Click(benchmark::State& state) {
    reset_window();
    Colour_Index turn = 4;
    for (auto _ : state) {
        window->Swatch_Click(1, turn);
        turn = turn == 4 ? 5 : 4;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Direct_Swatch_Click);

void BM_Direct_Band_Count_Switch(benchmark::State& state) {
    reset_window();
    auto* three = qobject_cast<QRadioButton*>(control("L3_En"));
    auto* five = qobject_cast<QRadioButton*>(control("L5_En"));
    bool turn = false;
    for (auto _ : state) {
        (turn ? five : three)->setChecked(true);
        turn = !turn;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Direct_Band_Count_Switch);

// What Qt's delivery of a click costs by itself: a legend label has no handler.
void BM_Click_Without_Handler(benchmark::State& state) {
    reset_window();
    QWidget* labels[] = {control("Label2"), control("Label3")};
    std::size_t turn = 0;
    for (auto _ : state) {
        click(labels[turn]);
        turn ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Click_Without_Handler);

// One frame of the whole window.
void BM_Full_Repaint(benchmark::State& state) {
    reset_window();
    for (auto _ : state) {
        window->repaint();
    }
}
BENCHMARK(BM_Full_Repaint);

// The floor is a floor only while it paints what the program paints, pixel for pixel.
void check_floor_paints_the_same() {
    Same_Widgets_Window floor;
    floor.show();
    QCoreApplication::processEvents();
    check(floor.grab().toImage() == window->grab().toImage(),
          "the same-widgets window does not paint the program's pixels");
}

} // namespace

int main(int argc, char** argv) {
    // In-process: no window system, the same rendering into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    install_fonts();
    Main_Window main_window;
    window = &main_window;
    main_window.show();
    QCoreApplication::processEvents();
    check_floor_paints_the_same();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
