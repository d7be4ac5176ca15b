#pragma once
// Ratio figures from paired rounds. Each pair times a round of one side and then a round
// of the other, back to back (which side goes first flips every pair), so a busy moment on
// the machine falls on both halves of a pair alike; the figure is the median of the
// per-pair ratios. A side's round repeats its work a fixed number of times, chosen once so
// that a round lasts about as long as asked.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct PairedFigure {
    double ratio = 0;         // median of the per-pair ratios
    double low = 0, high = 0; // their first and third quartiles
    int pairs = 0;
    double firstSeconds = 0, secondSeconds = 0; // each side's median time for one call
    // The quartiles' distance over the figure, in percent.
    double spreadPercent() const { return ratio > 0 ? (high - low) / ratio * 100 : 0; }
};

namespace detail {
inline double secondsOf(const std::function<void()>& work, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How many calls make a round of at least that long (one call warms the side up first).
inline int callsFor(const std::function<void()>& work, double roundSeconds) {
    const double one = secondsOf(work, 1);
    if (one <= 0) return 1000;
    const double wanted = roundSeconds / one;
    return wanted < 1 ? 1 : wanted > 1e6 ? 1000000 : static_cast<int>(wanted + 0.5);
}

inline double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto i = static_cast<std::size_t>(at);
    if (i + 1 >= sorted.size()) return sorted.back();
    return sorted[i] + (sorted[i + 1] - sorted[i]) * (at - static_cast<double>(i));
}
} // namespace detail

// The figure of pairs already timed: pair i is first[i] over second[i].
inline PairedFigure figureOf(std::vector<double> first, std::vector<double> second) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i)
        if (second[i] > 0) ratios.push_back(first[i] / second[i]);
    std::sort(ratios.begin(), ratios.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    PairedFigure f;
    f.pairs = static_cast<int>(ratios.size());
    f.ratio = detail::quantile(ratios, 0.5);
    f.low = detail::quantile(ratios, 0.25);
    f.high = detail::quantile(ratios, 0.75);
    f.firstSeconds = detail::quantile(first, 0.5);
    f.secondSeconds = detail::quantile(second, 0.5);
    return f;
}

// The figure "first's time over second's time" from rounds that each time themselves and
// answer seconds per call (for sides that must be set up before each round, as a battle is
// paused for one side and resumed for the other).
inline PairedFigure pairedRounds(const std::function<double()>& firstRound,
                                 const std::function<double()>& secondRound, int pairs = 15) {
    std::vector<double> firstTimes, secondTimes;
    for (int pair = 0; pair < pairs; ++pair) {
        double a = 0, b = 0;
        if (pair % 2 == 0) {
            a = firstRound();
            b = secondRound();
        } else {
            b = secondRound();
            a = firstRound();
        }
        firstTimes.push_back(a);
        secondTimes.push_back(b);
    }
    return figureOf(firstTimes, secondTimes);
}

// The figure "first's time over second's time", per call, over `pairs` pairs of rounds.
inline PairedFigure pairedRatio(const std::function<void()>& first, const std::function<void()>& second,
                                int pairs = 15, double roundSeconds = 0.2) {
    const int firstCalls = detail::callsFor(first, roundSeconds);
    const int secondCalls = detail::callsFor(second, roundSeconds);
    return pairedRounds([&] { return detail::secondsOf(first, firstCalls) / firstCalls; },
                        [&] { return detail::secondsOf(second, secondCalls) / secondCalls; }, pairs);
}

// The pairs' spread on a line of its own, and a warning when it is more than a tenth of the
// figure: then one run says little, and the figure wants more runs.
inline void printSpread(const char* figure, const PairedFigure& f) {
    std::printf("%s: %d pairs, quartiles %.3f .. %.3f, spread %.1f %%\n", figure, f.pairs, f.low, f.high,
                f.spreadPercent());
    if (f.spreadPercent() > 10)
        std::printf("%s: the spread is over 10 %% of the figure: the machine was busy; take the median of "
                    "several runs\n",
                    figure);
}

} // namespace bench
