// A filtered view over 20,000 story headers collected into a vector (the shape of every
// story query), against std::copy_if of the same rows with the same condition.
// Last line: story_filter_vs_copy_if_ratio (view time / copy_if time; target at most 1.3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <vector>

#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

namespace {

constexpr int kStories = 20000;
constexpr int kRounds = 21;

void setUp() {
    unsigned seed = 4242;
    for (int i = 1; i <= kStories; ++i) {
        seed = seed * 1103515245u + 12345u;
        MStory s;
        s.storyId = 7000000 + i;
        // Types run from 0 to 11 and groups from 0 to 399. If the two were independent, the
        // condition in wanted would keep 1/12 + 1/10 - 1/120, or 17.5 %, about 3,500 of the 20,000
        // rows.
        s.storyType = static_cast<int>(seed >> 8) % 12;
        s.correlationStoryGroupId = static_cast<int>(seed >> 12) % 400;
        s.storyTitle = "story";
        MStoryDao::updateEntity(s);
    }
}

// Both sides call this one function, so they differ only in how rows are walked and collected.
bool wanted(const MStory& s, int type) {
    return s.storyType == type || s.correlationStoryGroupId < 40;
}

double view(int type) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<MStory> rows =
        collectionOf<MStoryDao>().filter([type](const MStory& s) { return wanted(s, type); }).collectTo();
    benchmark::DoNotOptimize(rows.data());
    // The time is taken before rows is destroyed, so freeing the result is not counted. The same
    // holds in copyIf.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double copyIf(int type) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<MStory> rows;
    // Kept in a named variable so that begin and end come from the same collection and it lives
    // through the copy. Fetching it is timed, as is the growth of rows, which gets no reserve.
    const auto all = collectionOf<MStoryDao>();
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [type](const MStory& s) { return wanted(s, type); });
    benchmark::DoNotOptimize(rows.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StoryFilter(benchmark::State& state) {
    for (auto _ : state)
        view(3);
}
BENCHMARK(BM_StoryFilter)->Unit(benchmark::kMillisecond);

void BM_CopyIf(benchmark::State& state) {
    for (auto _ : state)
        copyIf(3);
}
BENCHMARK(BM_CopyIf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The rows must be stored first, since the benchmarks and the rounds below all read them.
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    view(3);
    copyIf(3);
    // Alternate the two so a busy moment on the machine hits both alike.
    std::vector<double> ratios;
    // Both halves of a round use the same type. The 21 rounds go through all 12 types once and
    // then types 0 to 8 again.
    for (int round = 0; round < kRounds; ++round) {
        const double mine = view(round % 12);
        const double base = copyIf(round % 12);
        ratios.push_back(mine / base);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("per-round ratios %.3f .. %.3f\n", ratios.front(), ratios.back());
    // With 21 sorted ratios the middle one is at index 10. A value below 1 means that the view was
    // faster.
    std::printf("story_filter_vs_copy_if_ratio: %.3f\n", ratios[ratios.size() / 2]);
    return 0;
}
