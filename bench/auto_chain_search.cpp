// The automatic player's chain choice against an exhaustive longest-chain search, on 1,000
// seeded full boards of the standard board (the piece library's "peaceBoard": 39 cells) in
// three colours, with a party that attacks in all three.
//
// Timed for the automatic player (AutoBattleController), per board, what the battle's step
// runs for a new chain when no rainbow piece is out: the target group's members of the
// board's pieces (getBoardTargetGroup of the board list, the group selectTargetGroupIndex
// picks of getBoardPieceGroup, without the other groups' lists) and the path through it
// (findChainPath, which answers startFindPath(createNeighborIndexMap(members))). Its input
// is the board's piece views, made before the clock starts.
// Timed for the reference: a plain depth-first search from every cell of that target group
// over its touching pairs in bit sets, keeping the longest simple chain; it is handed the
// group's cells.
// The boards are the first 1,000 the seed draws, whatever their target group's size (the
// largest has 22 cells, and the exhaustive search of all of them takes tens of ms); a
// board with no group of 3 would have no target and no chain, and count for neither side.
//
// Also printed, for the CN edition's automatic player on the same boards: the offered group
// (questboard::getEnableToClearPeaceList) and its chain (AIController::
// getEnableToClearPeaceListForAI), timed together, against the same exhaustive search of
// that offered group.
//
// Each side's time is the median of 9 interleaved rounds over all boards; the search figure
// is the median of the rounds' own ratios. Printed before
// the figures, to show where the time goes: the automatic player's two parts timed apart
// (the target group; the path through a given target group), and both sides'
// time a board by the target group's size.
// Last lines: auto_chain_length_ratio (the automatic player's chain cells over the longest
// chains' cells, summed over the boards) and auto_chain_search_vs_exhaustive_ratio (boards a
// second of the automatic player over boards a second of the exhaustive search; higher is
// better).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "Classes/CN/AIController.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "bench/support/PairedRounds.h"
#include "engine/base/Log.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr int kBoards = 1000;
constexpr int kColours = 3;
constexpr int kRounds = 9;
constexpr int kColumns = 7, kRows = 11;
// The party's attack per colour type (all three attack, so the largest group is the target).
const std::map<int, int> kPartyAttack = {{0, 3200}, {1, 2400}, {2, 1600}};
// The same party as prince attributes, for the CN edition's offered group.
const std::vector<int> kPartyAttrs = {1, 2, 3};

using Point = AIController::Point;
using Group = std::vector<Point>;

// The standard board as the piece library file gives it.
PeaceBoardLayer* standardBoard() {
    PeaceBoardLayer* board = PeaceBoardLayer::create();
    board->column = kColumns;
    board->row = kRows;
    board->oddColumnStartIndex = 1;
    board->evenColumnStartIndex = 0;
    board->evenColumnRowUnit = 1;
    board->oddRowColumnUnit = 2;
    board->evenRowColumnUnit = 2;
    return board;
}

struct Board {
    std::map<int, int> cells; // cell index (row + column × rows) -> colour type
    questboard::Pieces pieces;
    Group target;                 // the automatic player's target group (empty: none)
    std::vector<int> targetCells; // the same as cell indices
    Group offered;                // the CN edition's offered group
};

Point pointOf(int cell) {
    return {static_cast<float>(cell / kRows), static_cast<float>(cell % kRows)};
}

std::vector<Board> makeBoards(const PeaceBoardLayer& layer, AutoBattleController& ai) {
    std::vector<Board> boards;
    std::uint32_t seed = 20261230u;
    int id = 1;
    while (static_cast<int>(boards.size()) < kBoards) {
        Board board;
        for (const questboard::Cell& c : layer.columnWalk()) {
            seed = seed * 1664525u + 1013904223u;
            const int colour = static_cast<int>((seed >> 16) % kColours);
            board.cells[c.y + c.x * kRows] = colour;
            PeaceView* piece = PeaceView::create();
            piece->retain();
            piece->column = c.x;
            piece->row = c.y;
            piece->colorType = colour;
            piece->kind = PIECE_KIND_NORMAL;
            piece->setID(id++);
            board.pieces.push_back(piece);
        }
        const auto groups = ai.getPieceGroup(board.cells);
        if (const int target = ai.selectTargetGroupIndex(groups); target >= 0)
            board.targetCells = groups[static_cast<std::size_t>(target)].members;
        for (int cell : board.targetCells)
            board.target.push_back(pointOf(cell));
        for (const questboard::Cell& c :
             questboard::getEnableToClearPeaceList(layer, board.pieces, kPartyAttrs))
            board.offered.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
        boards.push_back(std::move(board));
    }
    return boards;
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

template <class Run> double timed(std::vector<double>& times, Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(seconds(std::chrono::steady_clock::now() - start));
    return times.back();
}

} // namespace

int main() {
    engine::setLogLevel(engine::LogLevel::Info);
    PeaceBoardLayer* layer = standardBoard();
    layer->retain();
    AutoBattleController ai(kColumns, kRows);
    ai.loadPartyColorAndAttack(kPartyAttack);
    const std::vector<Board> boards = makeBoards(*layer, ai);

    AIController* cn = AIController::getInstance();
    long autoLength = 0, longestLength = 0, cnLength = 0, cnLongest = 0, sizes = 0, offeredSizes = 0;
    std::vector<double> autoTimes, exhaustiveTimes, cnTimes, cnExhaustiveTimes;
    // Boards by target group size: 3-6, 7-10, 11-13, 14-16 and 17 cells or more.
    constexpr int kBands = 5;
    const std::size_t bandTop[kBands] = {6, 10, 13, 16, kColumns * kRows};
    std::vector<const Board*> bands[kBands];
    int untargeted = 0;
    for (const Board& b : boards) {
        if (b.target.empty()) ++untargeted;
        for (int i = 0; i < kBands && !b.target.empty(); ++i)
            if (b.target.size() <= bandTop[i]) {
                bands[i].push_back(&b);
                break;
            }
    }
    std::vector<double> groupTimes, pathTimes, bandAuto[kBands], bandExhaustive[kBands];
    long checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        long a = 0, l = 0, c = 0, cl = 0;
        timed(autoTimes, [&] {
            for (const Board& b : boards)
                a += static_cast<long>(testsupport::TestAccess::chainPathOf(
                                           ai, testsupport::TestAccess::boardTargetGroupOf(ai, b.pieces))
                                           .size());
        });
        Exhaustive exhaustive;
        timed(exhaustiveTimes, [&] {
            for (const Board& b : boards)
                l += exhaustive.longest(b.target);
        });
        timed(cnTimes, [&] {
            for (const Board& b : boards) {
                Group group;
                for (const questboard::Cell& cell :
                     questboard::getEnableToClearPeaceList(*layer, b.pieces, kPartyAttrs))
                    group.emplace_back(static_cast<float>(cell.x), static_cast<float>(cell.y));
                c += static_cast<long>(cn->getEnableToClearPeaceListForAI(group).size());
            }
        });
        timed(cnExhaustiveTimes, [&] {
            for (const Board& b : boards)
                cl += exhaustive.longest(b.offered);
        });
        timed(groupTimes, [&] {
            for (const Board& b : boards)
                checksum +=
                    static_cast<long>(testsupport::TestAccess::boardTargetGroupOf(ai, b.pieces).size());
        });
        timed(pathTimes, [&] {
            for (const Board& b : boards)
                checksum += static_cast<long>(testsupport::TestAccess::chainPathOf(ai, b.targetCells).size());
        });
        for (int i = 0; i < kBands; ++i) {
            timed(bandAuto[i], [&] {
                for (const Board* b : bands[i])
                    checksum +=
                        static_cast<long>(testsupport::TestAccess::chainPathOf(
                                              ai, testsupport::TestAccess::boardTargetGroupOf(ai, b->pieces))
                                              .size());
            });
            timed(bandExhaustive[i], [&] {
                for (const Board* b : bands[i])
                    checksum += exhaustive.longest(b->target);
            });
        }
        autoLength = a;
        longestLength = l;
        cnLength = c;
        cnLongest = cl;
    }
    for (const Board& b : boards) {
        sizes += static_cast<long>(b.target.size());
        offeredSizes += static_cast<long>(b.offered.size());
        for (PeaceView* piece : b.pieces)
            piece->release();
    }
    AIController::destroyInstance();
    layer->release();

    const double autoTime = median(autoTimes), exhaustiveTime = median(exhaustiveTimes);
    const double cnTime = median(cnTimes), cnExhaustiveTime = median(cnExhaustiveTimes);
    auto ratio = [](long a, long b) { return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0; };
    std::printf("boards: %d in %d colours, mean target group: %.2f cells, %d without a group of 3\n", kBoards,
                kColours, static_cast<double>(sizes) / kBoards, untargeted);
    std::printf("automatic player: %.3f ms, mean chain %.2f\n", autoTime * 1e3,
                static_cast<double>(autoLength) / kBoards);
    std::printf("exhaustive: %.3f ms, mean longest chain %.2f\n", exhaustiveTime * 1e3,
                static_cast<double>(longestLength) / kBoards);
    std::printf("CN edition: offered group %.2f cells, %.3f ms (exhaustive %.3f ms), mean chain %.2f, "
                "length ratio %.3f, speed ratio %.2f\n",
                static_cast<double>(offeredSizes) / kBoards, cnTime * 1e3, cnExhaustiveTime * 1e3,
                static_cast<double>(cnLength) / kBoards, ratio(cnLength, cnLongest),
                cnTime > 0 ? cnExhaustiveTime / cnTime : 0.0);
    std::printf("automatic player's parts: target group %.3f ms, path through the target %.3f ms\n",
                median(groupTimes) * 1e3, median(pathTimes) * 1e3);
    for (int i = 0; i < kBands; ++i) {
        const double n = static_cast<double>(std::max<std::size_t>(bands[i].size(), 1));
        std::size_t largest = 0;
        for (const Board* b : bands[i])
            largest = std::max(largest, b->target.size());
        std::printf(
            "target of %zu-%zu cells: %zu boards, automatic player %.2f us a board, exhaustive %.2f us\n",
            i == 0 ? std::size_t{3} : bandTop[i - 1] + 1, i + 1 < kBands ? bandTop[i] : largest,
            bands[i].size(), median(bandAuto[i]) * 1e6 / n, median(bandExhaustive[i]) * 1e6 / n);
    }
    if (checksum == 0) std::printf("(no work)\n");
    std::printf("auto_chain_length_ratio: %.3f\n", ratio(autoLength, longestLength));
    // The figure pairs each round's two searches, which ran back to back.
    const bench::PairedFigure figure = bench::figureOf(exhaustiveTimes, autoTimes);
    bench::printSpread("auto_chain_search_vs_exhaustive_ratio", figure);
    std::printf("auto_chain_search_vs_exhaustive_ratio: %.2f\n", figure.ratio);
    return 0;
}
