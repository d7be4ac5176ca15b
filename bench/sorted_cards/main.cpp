// A prince list of 5,000 owned cards re-applied with a level sort and a rarity filter,
// against std::sort of the same card records by a precomputed integer key.
// Last line: sorted_cards_vs_plain_sort_ratio (plain time / list time; higher is better).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "bench/support/PairedRounds.h"

namespace {

constexpr int kCards = 5000;
constexpr int kMasters = 400;
// The number of pairs in the final figure. Each round there is a single call, as ours and plain
// time themselves.
constexpr int kRounds = 21;
// Master rarities run evenly from 1 to 7, so this filter keeps roughly four cards in seven.
const std::vector<int> kRarities = {4, 5, 6, 7};

std::vector<TUserCard> g_cards;
std::vector<long long> g_keys; // by user card id

void setUp() {
    for (int i = 0; i < kMasters; ++i) {
        MCard m;
        m.cardId = 10000 + i;
        m.attr = 1 + i % 5;
        m.rare = 1 + i % 7;
        m.deckAssignType = i % 10 == 0 ? 0 : 1;
        m.maxCardLevel = 80;
        // Rarity is set only on the master records, so these must be stored before a list is
        // filtered by it.
        MCardDao::updateEntity(m);
    }
    // Card ids start at 1 and index this table directly, so slot 0 stays unused.
    g_keys.assign(kCards + 1, 0);
    unsigned seed = 12345;
    for (int i = 1; i <= kCards; ++i) {
        seed = seed * 1103515245u + 12345u;
        TUserCard c;
        c.userCardId = i;
        // After the shift the value has at most 24 bits, so the cast cannot turn negative and the
        // remainder stays within 0 to 399.
        c.cardId = 10000 + static_cast<int>(seed >> 8) % kMasters;
        c.cardLevel = 1 + static_cast<int>(seed >> 16) % 80;
        c.maxCardLevel = 80;
        TUserCardSkill s;
        s.skillId = c.cardId;
        s.skillLevel = 1;
        s.skillDivision = 1;
        c.skillJson = {s};
        // The level fills the upper half and kCards - i breaks ties. Sorted from high to low,
        // level 4 comes before level 3, and within a level card 1 (4999) comes before card 2
        // (4998). No two keys are equal, so the order is fully determined.
        g_keys[static_cast<std::size_t>(i)] = static_cast<long long>(c.cardLevel) << 32 | (kCards - i);
        g_cards.push_back(c);
    }
}

double ours(SortedCardContainer& list) {
    const auto start = std::chrono::steady_clock::now();
    list.applySortAndFilter(ConfigSortPrince::SortType::Level, kRarities, {}, {}, {}, {}, {}, 0, 0, "", "",
                            "", false, false, false);
    benchmark::DoNotOptimize(list.getCardCount());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double plain() {
    const auto start = std::chrono::steady_clock::now();
    // The copy is part of the measured time. It also keeps g_cards in its original order, so every
    // round sorts the same unsorted input.
    std::vector<TUserCard> cards = g_cards;
    std::sort(cards.begin(), cards.end(), [](const TUserCard& a, const TUserCard& b) {
        return g_keys[static_cast<std::size_t>(a.userCardId)] >
               g_keys[static_cast<std::size_t>(b.userCardId)];
    });
    benchmark::DoNotOptimize(cards.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SortedCards(benchmark::State& state) {
    SortedCardContainer list;
    // Loading the cards happens outside the loop, so only the sort and filter are measured.
    list.setCardList(g_cards);
    for (auto _ : state)
        ours(list);
}
BENCHMARK(BM_SortedCards)->Unit(benchmark::kMillisecond);

void BM_PlainSort(benchmark::State& state) {
    for (auto _ : state)
        plain();
}
BENCHMARK(BM_PlainSort)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SortedCardContainer list;
    list.setCardList(g_cards);
    // One unmeasured call of each side before the pairs.
    ours(list);
    plain();
    // Paired rounds: a busy moment on the machine falls on both sides of a pair alike.
    const bench::PairedFigure figure = bench::pairedRounds(
        plain, [&] { return ours(list); }, kRounds);
    // plain is the first side, so the ratio is plain time over list time: 2 ms against 4 ms would
    // give 0.5.
    bench::printSpread("sorted_cards_vs_plain_sort_ratio", figure);
    std::printf("sorted_cards_vs_plain_sort_ratio: %.3f\n", figure.ratio);
    return 0;
}
