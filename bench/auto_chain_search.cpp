// The automatic player's chain search against an exhaustive longest-chain search, on 1,000
// seeded full boards of the standard board (the piece library's "peaceBoard") in five
// colours. On each board the battle's offered group (the largest in a party colour) is
// handed to both: the automatic player's search as the battle calls it, and a depth-first
// walk of every simple chain through the group that keeps the longest. The boards are the
// same for both and built before either is timed.
// Last lines: auto_chain_length_ratio (the automatic player's chain length over the longest,
// summed over the boards) and auto_chain_search_vs_exhaustive_ratio (exhaustive time / the
// automatic player's time; higher is better).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBoards = 1000;
// Colours on the board: the five attributes; a different count may be given as the argument.
int g_colours = 5;
constexpr int kRounds = 9;

using Point = AIController::Point;
using Group = std::vector<Point>;

// The standard board as the piece library file gives it.
PeaceBoardLayer* standardBoard() {
    PeaceBoardLayer* board = PeaceBoardLayer::create();
    board->column = 7;
    board->row = 11;
    board->oddColumnStartIndex = 1;
    board->evenColumnStartIndex = 0;
    board->evenColumnRowUnit = 1;
    board->oddRowColumnUnit = 2;
    board->evenRowColumnUnit = 2;
    return board;
}

std::vector<Group> makeGroups(const PeaceBoardLayer& board) {
    std::vector<Group> groups;
    std::uint32_t seed = 20261230u;
    const std::vector<int> party = {1, 2, 3, 4, 5};
    for (int b = 0; b < kBoards; ++b) {
        questboard::Pieces pieces;
        int id = 1;
        for (const questboard::Cell& c : board.columnWalk()) {
            seed = seed * 1664525u + 1013904223u;
            PeaceView* piece = PeaceView::create();
            piece->retain();
            piece->column = c.x;
            piece->row = c.y;
            piece->colorType = static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(g_colours));
            piece->kind = PIECE_KIND_NORMAL;
            piece->setID(id++);
            pieces.push_back(piece);
        }
        Group group;
        for (const questboard::Cell& c : questboard::getEnableToClearPeaceList(board, pieces, party))
            group.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
        groups.push_back(std::move(group));
        for (PeaceView* piece : pieces)
            piece->release();
    }
    return groups;
}

bool touching(const Point& a, const Point& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return (dx == 0 && (dy == 2 || dy == -2)) || ((dx == 1 || dx == -1) && (dy == 1 || dy == -1));
}

// Longest simple path by depth-first search over the group's touching pairs.
struct Exhaustive {
    std::vector<std::uint64_t> near;
    int best = 0;

    void walk(int at, std::uint64_t used, int length) {
        best = std::max(best, length);
        for (std::uint64_t next = near[static_cast<std::size_t>(at)] & ~used; next; next &= next - 1) {
            const int n = __builtin_ctzll(next);
            walk(n, used | (std::uint64_t{1} << n), length + 1);
        }
    }
    int longest(const Group& group) {
        const std::size_t n = group.size();
        near.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (i != j && touching(group[i], group[j])) near[i] |= std::uint64_t{1} << j;
        best = 0;
        for (std::size_t i = 0; i < n; ++i)
            walk(static_cast<int>(i), std::uint64_t{1} << i, 1);
        return best;
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_colours = std::max(2, std::atoi(argv[1]));
    engine::setLogLevel(engine::LogLevel::Info);
    PeaceBoardLayer* board = standardBoard();
    board->retain();
    const std::vector<Group> groups = makeGroups(*board);
    board->release();

    AIController* ai = AIController::getInstance();
    long autoLength = 0, longestLength = 0, sizes = 0;
    std::vector<double> autoTimes, exhaustiveTimes;
    for (int round = 0; round < kRounds; ++round) {
        long a = 0, l = 0;
        auto start = std::chrono::steady_clock::now();
        for (const Group& g : groups)
            a += static_cast<long>(ai->getEnableToClearPeaceListForAI(g).size());
        autoTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
        Exhaustive exhaustive;
        start = std::chrono::steady_clock::now();
        for (const Group& g : groups)
            l += exhaustive.longest(g);
        exhaustiveTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
        autoLength = a;
        longestLength = l;
    }
    for (const Group& g : groups)
        sizes += static_cast<long>(g.size());
    AIController::destroyInstance();

    const double autoTime = median(autoTimes), exhaustiveTime = median(exhaustiveTimes);
    std::printf("boards: %d in %d colours, mean group: %.2f pieces\n", kBoards, g_colours,
                static_cast<double>(sizes) / kBoards);
    std::printf("automatic player: %.3f ms, mean chain %.2f\n", autoTime * 1e3,
                static_cast<double>(autoLength) / kBoards);
    std::printf("exhaustive: %.3f ms, mean longest chain %.2f\n", exhaustiveTime * 1e3,
                static_cast<double>(longestLength) / kBoards);
    std::printf("auto_chain_length_ratio: %.3f\n",
                longestLength ? static_cast<double>(autoLength) / static_cast<double>(longestLength) : 0.0);
    std::printf("auto_chain_search_vs_exhaustive_ratio: %.2f\n",
                autoTime > 0 ? exhaustiveTime / autoTime : 0.0);
    return 0;
}
