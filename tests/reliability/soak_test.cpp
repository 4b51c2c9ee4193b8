// A long run of random left clicks on whatever controls are shown, each checked against the
// test's own model, with the process's memory taken early in the run and at its end.
//
// COLOUR_BANDS_SOAK_CLICKS sets the number of clicks (scripts/soak.sh runs a million);
// COLOUR_BANDS_SOAK_SEED picks another random sequence. A failure names the seed, the
// click and the clicks before it, so the run can be repeated up to that point.

#include "main_window.h"
#include "window_probe.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

namespace reliability {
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

// How much each kind of control is picked, relative to one swatch: the option buttons are
// few, and without extra weight most runs would rarely change the kind or the count.
int weight(const QWidget* control) {
    const QString name = control->objectName();
    if (name.startsWith("Op_") || name.endsWith("_En")) {
        return 8;
    }
    return 1;
}

// Up to this much growth of either figure between the two measurements is noise: Qt fills
// caches of glyphs and text layouts at first use, and the allocator keeps some slack.
constexpr long noise_kib = 512;

TEST(Soak, RandomClicksKeepEveryInvariantAndTheMemoryFlat) {
    const long clicks = env_number("COLOUR_BANDS_SOAK_CLICKS", 10000);
    const auto seed =
        static_cast<std::mt19937::result_type>(env_number("COLOUR_BANDS_SOAK_SEED", 20240601));
    const long early = std::min(10000L, clicks / 2);
    ASSERT_GT(clicks, 1);

    Main_Window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Window_Probe probe(window);
    std::mt19937 random(seed);
    Model_State model;
    ASSERT_EQ(probe.differences(model), std::vector<std::string>{}) << "at start";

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

        model = after_click(model, aimed->receiver);
        click(window, aimed->at);
        QCoreApplication::processEvents();

        history.push_back(aimed->receiver.toStdString() + " at (" + std::to_string(aimed->at.x()) +
                          "," + std::to_string(aimed->at.y()) + ")");
        if (history.size() > 16) {
            history.pop_front();
        }
        const std::vector<std::string> wrong = probe.differences(model);
        if (!wrong.empty()) {
            std::string trail;
            for (const std::string& step : history) {
                trail += "\n  " + step;
            }
            std::string what;
            for (const std::string& line : wrong) {
                what += "\n  " + line;
            }
            FAIL() << "seed " << seed << ", click " << n << " of " << clicks << " ("
                   << kind_name(model.kind) << ", " << model.bands << " bands)"
                   << "\nlast clicks:" << trail << "\ndifferences:" << what;
        }
        if (n == early) {
            at_early = measure();
            objects_early = window.findChildren<QObject*>().size();
        }
    }
    at_end = measure();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("soak: %ld clicks in %.1f s (%.0f clicks/s), seed %lu\n"
                "soak: after %ld clicks: RSS %ld KiB, heap in use %ld KiB\n"
                "soak: after %ld clicks: RSS %ld KiB, heap in use %ld KiB\n",
                clicks, seconds, static_cast<double>(clicks) / seconds,
                static_cast<unsigned long>(seed), early, at_early.rss_kib, at_early.heap_kib,
                clicks, at_end.rss_kib, at_end.heap_kib);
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
}

} // namespace
} // namespace reliability
