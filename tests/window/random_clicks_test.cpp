// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Random runs of real left clicks on whatever is shown, each checked against the tests' own
// model: the selected options, the visibility of every named control, the band selections,
// the bar colours (and now and then the painted bars) and every output text, the latter from
// the decoder applied to the model's state. The process's memory is taken early in the run
// and at its end, and must stay flat.
//
// COLOUR_BANDS_CLICKS sets the number of clicks (the soak runs the same test long, and
// scripts/soak.sh a million); COLOUR_BANDS_SEED picks another random sequence. A failure
// names the seed, the click and the clicks before it, so the run can be repeated.

#include "click_model.h"
#include "expected_ui.h"
#include "window_driver.h"
#include "window_probe.h"

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true; // the sanitizer's allocator makes the figures meaningless
#else
constexpr bool sanitized = false;
#endif

long env_number(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Memory {
    long rss_kib = 0;  // resident set, after returning free heap pages to the system
    long heap_kib = 0; // bytes the program holds from malloc, mapped blocks included
};

Memory measure() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    return {resident * sysconf(_SC_PAGESIZE) / 1024,
            static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)};
}

// Up to this much growth of either figure between the two measurements is noise: Qt fills
// caches of glyphs and text layouts at first use, and the allocator keeps some slack.
constexpr long noise_kib = 512;

// How much each kind of control is picked, relative to one swatch: the option buttons are
// few, and without extra weight most runs would rarely change the kind or the count.
int weight(const QWidget* control) {
    const QString name = control->objectName();
    return name.startsWith(u"Op_"_s) || name.endsWith(u"_En"_s) ? 8 : 1;
}

// Painting is checked now and then: it is the slow part.
constexpr long picture_every = 125;

// The painted centre of every shown bar is its band's colour.
std::vector<std::string> painted_differences(const Window_Driver& ui, const model::State& state) {
    std::vector<std::string> found;
    const QImage picture = ui.picture();
    for (int band = 1; band <= 5; ++band) {
        const QString bar = QStringLiteral("Line%1").arg(band);
        if (!ui.shown(bar)) {
            continue;
        }
        const QRgb want = expected::index_colour[static_cast<std::size_t>(
            state.selection[static_cast<std::size_t>(band - 1)])];
        const QRgb painted = picture.pixel(ui.geometry_in_window(bar).center());
        if ((painted & 0xFFFFFF) != want) {
            found.push_back("painted " + bar.toStdString() + " is " + hex(painted).toStdString() +
                            ", expected " + hex(want).toStdString());
        }
    }
    return found;
}

std::string lines(const auto& texts) {
    std::string out;
    for (const std::string& text : texts) {
        out += "\n  " + text;
    }
    return out;
}

TEST(Random_Clicks, WindowAgreesWithItsModelAfterEveryClick) {
    const long clicks = env_number("COLOUR_BANDS_CLICKS", 1500);
    const auto seed =
        static_cast<std::mt19937::result_type>(env_number("COLOUR_BANDS_SEED", 20240611));
    ASSERT_GT(clicks, 1);
    const long early = std::min(10000L, clicks / 2);
    std::printf("random clicks: %ld, seed %lu (COLOUR_BANDS_CLICKS, COLOUR_BANDS_SEED)\n", clicks,
                static_cast<unsigned long>(seed));
    RecordProperty("seed", std::to_string(seed));

    Window_Driver ui;
    Main_Window& window = ui.window();
    const Window_Probe probe(window);
    std::mt19937 random(seed);
    model::State state;
    ASSERT_EQ(probe.differences(state), std::vector<std::string>{}) << "at start";

    std::array<long, 8> visits{};   // clicks after which the window was in each state
    std::array<long, 8> arrivals{}; // times each state was entered from another
    int previous_row = expected::row_number(state.kind, state.bands);
    std::deque<std::string> history; // the last clicks, for the failure message
    Memory at_early, at_end;
    qsizetype objects_early = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long n = 1; n <= clicks; ++n) {
        std::vector<QWidget*> shown;
        std::vector<int> weights;
        for (QWidget* control : probe.controls()) {
            if (control->isVisibleTo(&window)) {
                shown.push_back(control);
                weights.push_back(weight(control));
            }
        }
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        std::optional<Aimed_Click> aimed;
        while (!aimed) {
            aimed = aim(window, shown[pick(random)], random);
        }

        state = model::after(state, aimed->receiver);
        ui.click_at(aimed->at);
        QCoreApplication::processEvents();

        const int row = expected::row_number(state.kind, state.bands);
        ++visits[static_cast<std::size_t>(row)];
        arrivals[static_cast<std::size_t>(row)] += row != previous_row;
        previous_row = row;

        history.push_back(aimed->receiver.toStdString() + " at (" + std::to_string(aimed->at.x()) +
                          "," + std::to_string(aimed->at.y()) + ")");
        if (history.size() > 16) {
            history.pop_front();
        }
        std::vector<std::string> wrong = probe.differences(state);
        if (n % picture_every == 0) {
            for (std::string& line : painted_differences(ui, state)) {
                wrong.push_back(std::move(line));
            }
        }
        if (!wrong.empty()) {
            FAIL() << "seed " << seed << ", click " << n << " of " << clicks << " ("
                   << expected::describe(state.kind, state.bands).toStdString() << ")"
                   << "\nlast clicks:" << lines(history) << "\ndifferences:" << lines(wrong);
        }
        if (n == early) {
            at_early = measure();
            objects_early = window.findChildren<QObject*>().size();
        }
    }
    at_end = measure();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("random clicks: %ld in %.1f s (%.0f clicks/s)\n"
                "random clicks: after %ld: RSS %ld KiB, heap in use %ld KiB\n"
                "random clicks: after %ld: RSS %ld KiB, heap in use %ld KiB\n",
                clicks, seconds, static_cast<double>(clicks) / seconds, early, at_early.rss_kib,
                at_early.heap_kib, clicks, at_end.rss_kib, at_end.heap_kib);
    RecordProperty("clicks", std::to_string(clicks));
    RecordProperty("clicks_per_second",
                   std::to_string(static_cast<long>(static_cast<double>(clicks) / seconds)));
    RecordProperty("rss_kib_early", std::to_string(at_early.rss_kib));
    RecordProperty("rss_kib_end", std::to_string(at_end.rss_kib));
    RecordProperty("heap_kib_early", std::to_string(at_early.heap_kib));
    RecordProperty("heap_kib_end", std::to_string(at_end.heap_kib));

    EXPECT_EQ(window.findChildren<QObject*>().size(), objects_early)
        << "objects were created and kept while clicking";
    if (!sanitized) {
        EXPECT_LE(at_end.heap_kib - at_early.heap_kib, noise_kib) << "heap grew";
        EXPECT_LE(at_end.rss_kib - at_early.rss_kib, noise_kib) << "resident memory grew";
    }

    // Every state is entered often and clicked in, in proportion to the run.
    const long scale = clicks / 1500;
    for (std::size_t row = 0; row < visits.size(); ++row) {
        const expected::Shown& s = expected::reachable_states[row];
        const std::string name = expected::describe(s.kind, s.bands).toStdString();
        std::printf("%-22s entered %5ld times, %6ld clicks in it\n", name.c_str(), arrivals[row],
                    visits[row]);
        EXPECT_GE(arrivals[row], 10 * scale) << name << " entered too rarely";
        EXPECT_GE(visits[row], 40 * scale) << name << " clicked in too rarely";
    }
}

} // namespace
