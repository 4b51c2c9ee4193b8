// Long random runs of real mouse clicks on whatever is shown, checked after every click
// against the test's own model of the state: the selected options, the visibility of every
// control, the band selections, the bar colours and every output text, the latter from the
// decoder applied to the model's state.

#include "click_model.h"
#include "decode_bands.h"
#include "expected_ui.h"
#include "window_driver.h"

#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

constexpr unsigned default_seed = 20240611;
constexpr int clicks_per_run = 1500;
// Painting is checked now and then: it is the slow part.
constexpr int picture_every = 125;

// COLOUR_BANDS_SEED replays or varies a run.
unsigned seed() {
    const QByteArray given = qgetenv("COLOUR_BANDS_SEED");
    return given.isEmpty() ? default_seed : given.toUInt();
}

const char* option_of(Elem_Kind kind) {
    return kind == Elem_Kind::resistance    ? "Op_R"
           : kind == Elem_Kind::capacitance ? "Op_C"
                                            : "Op_G";
}

// Bar centres in the window, worked out from the layout.
constexpr std::array<QPoint, 5> bar_centres{
    {{232, 72}, {264, 72}, {296, 73}, {328, 72}, {359, 72}}};

class Random_Clicks : public ::testing::Test {
protected:
    Window_Driver ui;
    model::State state;
    QString result4; // empty until a capacitor's decoding writes it, then its last text

    void check_after_click(bool with_picture) {
        for (Elem_Kind kind :
             {Elem_Kind::resistance, Elem_Kind::capacitance, Elem_Kind::inductance}) {
            EXPECT_EQ(ui.selected(option_of(kind)), kind == state.kind) << option_of(kind);
        }
        for (int bands = 3; bands <= 5; ++bands) {
            EXPECT_EQ(ui.selected(QStringLiteral("L%1_En").arg(bands)), bands == state.bands)
                << "L" << bands << "_En";
        }
        for (const auto& [name, shown] :
             expected::visibility(expected::row(state.kind, state.bands))) {
            EXPECT_EQ(ui.shown(name), shown) << name.toStdString();
        }
        EXPECT_EQ(ui.window().band_selections(), state.selection);
        for (int band = 1; band <= 5; ++band) {
            const auto colour =
                expected::index_colour[static_cast<std::size_t>(state.selection[band - 1])];
            EXPECT_EQ(hex(ui.bar_colour(band)), hex(colour)) << "Line" << band;
        }

        const Decoded want = Decode_Bands(state.kind, state.bands, state.selection, ",");
        if (want.Result4) {
            result4 = QString::fromStdString(*want.Result4);
        }
        EXPECT_EQ(ui.text("Result").toStdString(), want.Result);
        EXPECT_EQ(ui.text("Ed_Izm").toStdString(), want.Ed_Izm);
        EXPECT_EQ(ui.text("Result2").toStdString(), want.Result2);
        EXPECT_EQ(ui.text("R_Full").toStdString(), want.R_Full);
        EXPECT_EQ(ui.text("Result3").toStdString(), want.Result3);
        EXPECT_EQ(ui.text("Result4"), result4);

        if (with_picture) {
            const QImage picture = ui.picture();
            for (int band = 1; band <= 5; ++band) {
                if (!ui.shown(QStringLiteral("Line%1").arg(band))) {
                    continue;
                }
                const auto colour =
                    expected::index_colour[static_cast<std::size_t>(state.selection[band - 1])];
                EXPECT_EQ(hex(picture.pixel(bar_centres[static_cast<std::size_t>(band - 1)])),
                          hex(colour))
                    << "painted Line" << band;
            }
        }
    }
};

TEST_F(Random_Clicks, WindowAgreesWithItsModelAfterEveryClick) {
    const unsigned run_seed = seed();
    std::printf("random clicks: seed %u (set COLOUR_BANDS_SEED to replay another)\n", run_seed);
    RecordProperty("seed", static_cast<int>(run_seed));
    std::mt19937 random(run_seed);
    std::array<int, 8> visits{};   // clicks after which the window was in each state
    std::array<int, 8> arrivals{}; // times each state was entered from another
    int previous_row = expected::row_number(state.kind, state.bands);
    std::deque<QString> recent;

    for (int step = 1; step <= clicks_per_run && !HasFailure(); ++step) {
        const std::vector<model::Click> targets = model::clickable(state);
        std::vector<model::Click> options, swatches;
        for (const model::Click& c : targets) {
            (c.target == model::Click::Target::swatch ? swatches : options).push_back(c);
        }
        // One click in three on an option, so the states change often.
        const bool on_option = std::uniform_int_distribution<int>(0, 2)(random) == 0;
        const std::vector<model::Click>& pool = on_option ? options : swatches;
        const model::Click& click =
            pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];

        recent.push_back(click.control);
        if (recent.size() > 12) {
            recent.pop_front();
        }
        ui.click(click.control);
        state = model::after(state, click);
        const int row = expected::row_number(state.kind, state.bands);
        ++visits[static_cast<std::size_t>(row)];
        arrivals[static_cast<std::size_t>(row)] += row != previous_row;
        previous_row = row;

        std::ostringstream trace;
        trace << "seed " << run_seed << ", click " << step << ", last clicks:";
        for (const QString& name : recent) {
            trace << ' ' << name.toStdString();
        }
        SCOPED_TRACE(trace.str());
        check_after_click(step % picture_every == 0);
    }

    for (std::size_t row = 0; row < visits.size(); ++row) {
        const expected::Shown& s = expected::reachable_states[row];
        const std::string name = expected::describe(s.kind, s.bands).toStdString();
        std::printf("%-22s entered %3d times, %4d clicks in it\n", name.c_str(), arrivals[row],
                    visits[row]);
        EXPECT_GE(arrivals[row], 10) << name << " entered too rarely";
        EXPECT_GE(visits[row], 40) << name << " clicked in too rarely";
    }
}

} // namespace
