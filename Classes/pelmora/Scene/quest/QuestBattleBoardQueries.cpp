// Questions about the pieces on the board, the shapes skills and special pieces act on, and
// the touch-end effects of bombs and hideout pieces.
#include <algorithm>
#include <cmath>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {

using Cells = QuestBattleBoard::Cells;

engine::Vec2 cellVec(int x, int y) {
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// Cells are (column, row) pairs, and rows grow downward. The pointer is read without a check, so
// callers test it first.
engine::Vec2 cellOfPiece(const PeaceView* piece) {
    return cellVec(piece->column, piece->row);
}

// Accepts null, so it can be used directly on raw entries of the piece list.
bool live(const PeaceView* piece) {
    return piece && !piece->erasing;
}

// A cell given as floats names a piece only when both are whole numbers.
bool wholeCell(const engine::Vec2& cell, int& x, int& y) {
    // NaN fails this test too, because it compares unequal even to its own floor. On any failure x
    // and y stay as the caller set them.
    if (cell.x != std::floor(cell.x) || cell.y != std::floor(cell.y)) return false;
    // Infinity equals its own floor and gets past the test above. This limit rejects it and keeps
    // the casts to int within range.
    if (std::fabs(cell.x) > 1e6f || std::fabs(cell.y) > 1e6f) return false;
    x = static_cast<int>(cell.x);
    y = static_cast<int>(cell.y);
    return true;
}

// The live piece on a cell. While a refill runs, a fallen piece shares its cell with the
// erasing piece it replaces, and that one may stand first in the list.
PeaceView* livePieceAt(const std::vector<PeaceView*>& pieces, const engine::Vec2& cell) {
    int x = 0, y = 0;
    if (!wholeCell(cell, x, y)) return nullptr;
    for (PeaceView* piece : pieces) {
        if (live(piece) && piece->column == x && piece->row == y) return piece;
    }
    return nullptr;
}

// Skills aim at normal pieces (and recovery pieces when asked), never at special ones.
bool targetableKind(int kind, bool withRecovery) {
    // Any kind not named here counts as targetable, so a new special kind has to be added to this
    // list or skills will pick it.
    switch (kind) {
    case PIECE_KIND_RING:
    case PIECE_KIND_BOMB:
    case PIECE_KIND_RAINBOW:
    case PIECE_KIND_HIDEOUT:
        return false;
    case PIECE_KIND_RECOVERY:
        return withRecovery;
    default:
        return true;
    }
}

// The live test runs first, so null gives false and kind is never read through a null pointer.
bool targetable(const PeaceView* piece, bool withRecovery) {
    return live(piece) && targetableKind(piece->kind, withRecovery);
}

bool contains(const Cells& cells, const engine::Vec2& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The six neighbours, always in this order: above, below, upper left, lower left, upper
// right, lower right.
constexpr int kNeighbours[6][2] = {{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// A band owns its cells: an initializer_list element would point at an array that is gone
// once the table's initialiser has run.
using Band = std::vector<std::pair<int, int>>;

// The fixed shapes of the erase skills, written for the 7 x 11 board.
const std::vector<Band> kVertical[3] = {
    {{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}},
     {{1, 3}, {1, 5}, {1, 7}},
     {{1, 1}, {1, 9}},
     {{2, 2}, {2, 4}, {2, 6}, {2, 8}},
     {{2, 0}, {2, 10}},
     {{3, 1}, {3, 3}, {3, 5}, {3, 7}, {3, 9}}},
    {{{3, 1}, {3, 3}, {3, 5}, {3, 7}, {3, 9}},
     {{2, 2}, {2, 4}, {2, 6}, {2, 8}},
     {{2, 0}, {2, 10}},
     {{4, 2}, {4, 4}, {4, 6}, {4, 8}},
     {{4, 0}, {4, 10}},
     {{5, 1}, {5, 3}, {5, 5}, {5, 7}, {5, 9}}},
    {{{6, 0}, {6, 2}, {6, 4}, {6, 6}, {6, 8}, {6, 10}},
     {{5, 3}, {5, 5}, {5, 7}},
     {{5, 1}, {5, 9}},
     {{4, 2}, {4, 4}, {4, 6}, {4, 8}},
     {{4, 0}, {4, 10}},
     {{3, 1}, {3, 3}, {3, 5}, {3, 7}, {3, 9}}},
};

// Indexed by target: 0 starts from the top rows, 1 from the middle, 2 from the bottom rows. As in
// the other tables, column plus row is even for each cell, because neighbours within a column are
// two rows apart. A cell that breaks this would find no piece in that layout.
const std::vector<Band> kHorizon[3] = {
    {{{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}},
     {{0, 0}, {6, 0}},
     {{0, 2}, {2, 2}, {4, 2}, {6, 2}},
     {{1, 3}, {3, 3}, {5, 3}},
     {{0, 4}, {2, 4}, {4, 4}, {6, 4}},
     {{1, 5}, {3, 5}, {5, 5}}},
    {{{1, 5}, {2, 6}, {3, 5}, {4, 6}, {5, 5}},
     {{0, 6}, {6, 6}},
     {{1, 7}, {3, 7}, {5, 7}},
     {{0, 4}, {2, 4}, {4, 4}, {6, 4}},
     {{0, 8}, {2, 8}, {4, 8}, {6, 8}},
     {{1, 3}, {3, 3}, {5, 3}}},
    {{{1, 9}, {2, 10}, {3, 9}, {4, 10}, {5, 9}},
     {{0, 10}, {6, 10}},
     {{0, 8}, {2, 8}, {4, 8}, {6, 8}},
     {{1, 7}, {3, 7}, {5, 7}},
     {{0, 6}, {2, 6}, {4, 6}, {6, 6}},
     {{1, 5}, {3, 5}, {5, 5}}},
};

// Each band adds only cells that the earlier bands lack, so no cell is returned twice. Width 1
// gives 6 cells, width 2 gives 11, and width 6 or more gives all 27.
const std::vector<Band> kCross = {
    {{3, 3}, {3, 5}, {3, 7}, {3, 9}, {2, 6}, {4, 6}},
    {{3, 1}, {2, 4}, {1, 5}, {4, 4}, {5, 5}},
    {{0, 4}, {0, 6}, {6, 4}, {6, 6}},
    {{2, 0}, {4, 0}, {2, 10}, {4, 10}},
    {{2, 2}, {4, 2}, {2, 8}, {4, 8}},
    {{1, 3}, {5, 3}, {1, 7}, {5, 7}},
};

// The bands a width reaches: the first always, band n (1-based) from width n on.
Cells bandCells(const std::vector<Band>& bands, int width, int dx = 0, int dy = 0) {
    Cells cells;
    // A width of zero or less still yields the first band, and a width beyond the table simply
    // yields all of it. For example, kVertical[0] with width 2 gives 6 + 3 = 9 cells.
    const int reach = std::max(1, width);
    for (size_t n = 0; n < bands.size() && static_cast<int>(n) < reach; ++n) {
        // The offset lets a table written around (0, 0) be moved to a real centre. Tables that
        // already hold board cells leave it at zero.
        for (const auto& [x, y] : bands[n])
            cells.push_back(cellVec(x + dx, y + dy));
    }
    return cells;
}

} // namespace

// ---- single pieces ----

PeaceView* QuestBattleBoard::getPeaceFromMatrix(const engine::Vec2& cell) const {
    // Takes the first piece listed on the cell, erasing or not. Use livePieceAt where a piece on
    // its way out must not be returned.
    int x = 0, y = 0;
    if (!wholeCell(cell, x, y)) return nullptr;
    for (PeaceView* piece : _peaceViewList) {
        if (piece && piece->column == x && piece->row == y) return piece;
    }
    return nullptr;
}

bool QuestBattleBoard::isTargetablePeace(const engine::Vec2& cell, bool withRecovery) const {
    return targetable(livePieceAt(_peaceViewList, cell), withRecovery);
}

// The count includes recovery pieces that are being erased, so during an erase it can exceed the
// size of getRecoveryPeaceListAll.
int QuestBattleBoard::getRecoveryPeaceNum() const {
    return static_cast<int>(getPeaceListWithKind(PIECE_KIND_RECOVERY).size());
}

int QuestBattleBoard::getBombPeaceNum() const {
    return static_cast<int>(getPeaceListWithKind(PIECE_KIND_BOMB).size());
}

// ---- lists over the board's pieces ----

std::vector<PeaceView*> QuestBattleBoard::getPeaceListWithKind(PieceKind kind) const {
    // Erasing pieces are kept in this list, unlike in the cell lists below. A caller that needs
    // only live ones has to check the flag itself.
    std::vector<PeaceView*> out;
    for (PeaceView* piece : _peaceViewList) {
        if (piece && piece->kind == kind) out.push_back(piece);
    }
    return out;
}

// Takes live pieces of every kind, special ones included, in the order of the piece list rather
// than in board order.
Cells QuestBattleBoard::getPeaceListAll() const {
    Cells out;
    for (const PeaceView* piece : _peaceViewList) {
        if (live(piece)) out.push_back(cellOfPiece(piece));
    }
    return out;
}

int QuestBattleBoard::getPieceCountAll() {
    return static_cast<int>(getPeaceListAll().size());
}

Cells QuestBattleBoard::getNormalPeaceListAll() const {
    Cells out;
    for (const PeaceView* piece : _peaceViewList) {
        if (live(piece) && piece->kind == PIECE_KIND_NORMAL) out.push_back(cellOfPiece(piece));
    }
    return out;
}

Cells QuestBattleBoard::getRecoveryPeaceListAll() const {
    Cells out;
    for (const PeaceView* piece : _peaceViewList) {
        if (live(piece) && piece->kind == PIECE_KIND_RECOVERY) out.push_back(cellOfPiece(piece));
    }
    return out;
}

// Colour alone is not enough: bombs, rings and the other special kinds are left out even when
// their colour matches, and so are recovery pieces.
Cells QuestBattleBoard::getPeaceListWithColorType(int colorType) const {
    Cells out;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece && piece->colorType == colorType && targetable(piece, false))
            out.push_back(cellOfPiece(piece));
    }
    return out;
}

std::vector<int> QuestBattleBoard::getPuzzlePeaceIdList() const {
    std::vector<const PeaceView*> pieces;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece) pieces.push_back(piece);
    }
    // Sorting by column and then row makes the result independent of the order in the piece list.
    // Pieces at (1, 1), (0, 4) and (0, 2) come out as (0, 2), (0, 4), (1, 1). Two pieces sharing a
    // cell during a refill both stay in, and the stable sort keeps their list order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const PeaceView* a, const PeaceView* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    });
    std::vector<int> ids;
    for (const PeaceView* piece : pieces)
        ids.push_back(piece->getID());
    return ids;
}

std::vector<int> QuestBattleBoard::getPuzzlePeaceEnhancedBombList() const {
    std::vector<int> ids;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece && piece->isEnhancedBomb()) ids.push_back(piece->getID());
    }
    return ids;
}

// ---- board walks and neighbours ----

Cells QuestBattleBoard::getPeaceListOnBoard(const std::function<bool(const engine::Vec2&)>& predicate) const {
    Cells out;
    // An empty std::function throws when called, so it is turned away here together with a missing
    // board.
    if (!_pieceBoard || !predicate) return out;
    for (int x = 0; x < _pieceBoard->column; ++x) {
        for (int y = 0; y < _pieceBoard->row; ++y) {
            // Not every column and row pair is a cell of the board, and the predicate is only
            // asked about those that are. Results come column by column, with rows ascending.
            if (!_pieceBoard->isCell(x, y)) continue;
            const engine::Vec2 cell = cellVec(x, y);
            if (predicate(cell)) out.push_back(cell);
        }
    }
    return out;
}

// Nothing is drawn here: this returns every targetable cell in board order. The overload with min
// and max does the drawing from this list.
Cells QuestBattleBoard::getRandomPeaceList() const {
    return getPeaceListOnBoard([this](const engine::Vec2& cell) { return isTargetablePeace(cell, false); });
}

// The result follows the order of kNeighbours, and neighbours without a live piece drop out. With
// an empty predicate every live neighbour is accepted, whatever its kind.
Cells QuestBattleBoard::getNeighborPeaceList(const engine::Vec2& cell,
                                             const std::function<bool(const PeaceView*)>& predicate) const {
    Cells out;
    int x = 0, y = 0;
    if (!wholeCell(cell, x, y)) return out;
    for (const auto& d : kNeighbours) {
        const engine::Vec2 next = cellVec(x + d[0], y + d[1]);
        const PeaceView* piece = livePieceAt(_peaceViewList, next);
        if (piece && (!predicate || predicate(piece))) out.push_back(next);
    }
    return out;
}

Cells QuestBattleBoard::getNeighborSameColorPeaceList(const engine::Vec2& cell) const {
    const PeaceView* centre = livePieceAt(_peaceViewList, cell);
    // The centre may already be erasing when its neighbours are asked for. Its colour is still
    // needed then, so the search falls back to a piece of any state.
    if (!centre) centre = getPeaceFromMatrix(cell);
    if (!centre) return {};
    const int colour = centre->colorType;
    // Only the colour is compared, so a special piece of the same colour is returned as well.
    return getNeighborPeaceList(cell, [colour](const PeaceView* p) { return p->colorType == colour; });
}

Cells QuestBattleBoard::getNeighborPeaceList(const engine::Vec2& cell) const {
    return getNeighborPeaceList(cell, [](const PeaceView* p) { return p->kind == PIECE_KIND_NORMAL; });
}

// ---- fixed shapes ----

namespace {
// Keeps the order of the shape. With anyKind special and recovery pieces pass too, but the piece
// still has to be live, so empty cells drop out either way.
Cells filterShape(const std::vector<PeaceView*>& pieces, const Cells& shape, bool anyKind) {
    Cells out;
    for (const engine::Vec2& cell : shape) {
        const PeaceView* piece = livePieceAt(pieces, cell);
        if (anyKind ? piece != nullptr : targetable(piece, false)) out.push_back(cell);
    }
    return out;
}
} // namespace

Cells QuestBattleBoard::getVerticalPeaceList(SkillVerticalTarget target, int width, bool anyKind) const {
    // The target is used directly as an index into a table of three, so a value outside 0 to 2
    // must stop here.
    if (target < 0 || target > 2) return {};
    return filterShape(_peaceViewList, bandCells(kVertical[target], width), anyKind);
}

Cells QuestBattleBoard::getHorizonPeaceList(SkillHorizonTarget target, int width, bool anyKind) const {
    if (target < 0 || target > 2) return {};
    return filterShape(_peaceViewList, bandCells(kHorizon[target], width), anyKind);
}

Cells QuestBattleBoard::getCrossPeaceList(int width, bool anyKind) const {
    return filterShape(_peaceViewList, bandCells(kCross, width), anyKind);
}

Cells QuestBattleBoard::getCenterPeaceList(int rings, bool anyKind) const {
    if (!_pieceBoard) return {};
    // Integer division finds the middle cell: a 7 x 11 board gives (3, 5). The bands below are
    // offsets from it, and rings of 1, 2 or 3 cover 7, 13 or 19 cells. Cells that fall outside a
    // smaller board hold no piece and are filtered out.
    const int cx = _pieceBoard->column / 2;
    const int cy = _pieceBoard->row / 2;
    const std::vector<Band> bands = {
        {{0, 0}, {0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}},
        {{-1, -3}, {-2, 0}, {-1, 3}, {1, -3}, {2, 0}, {1, 3}},
        {{0, -4}, {2, -2}, {2, 2}, {0, 4}, {-2, 2}, {-2, -2}},
    };
    return filterShape(_peaceViewList, bandCells(bands, rings, cx, cy), anyKind);
}

// ---- random draws ----

Cells QuestBattleBoard::getShufflePeaceList(const Cells& list, int count) const {
    // The shuffle works on a copy, so the caller's list keeps its order.
    Cells copy = list;
    s_random.shuffle(copy);
    // The clamp keeps resize from adding default cells or receiving a negative size. Asking for 5
    // of 3 cells gives 3, and asking for -1 gives none.
    copy.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(copy.size()))));
    return copy;
}

Cells QuestBattleBoard::getShufflePeaceList(const Cells& list, int min, int max) const {
    int n = s_random.draw(min, max);
    // The minimum is not guaranteed. With 3 cells, min 4 and max 6, a draw of 5 is cut to 3.
    n = std::min({n, max, static_cast<int>(list.size())});
    return getShufflePeaceList(list, n);
}

Cells QuestBattleBoard::getRandomPeaceList(int min, int max) const {
    return getShufflePeaceList(getRandomPeaceList(), min, max);
}

Cells QuestBattleBoard::getPeaceListWithColorType(int colorType, int min, int max, bool withRecovery) const {
    Cells candidates;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece && piece->colorType == colorType && targetable(piece, withRecovery))
            candidates.push_back(cellOfPiece(piece));
    }
    return getShufflePeaceList(candidates, min, max);
}

Cells QuestBattleBoard::getPeaceListWithoutColorType(int colorType, int min, int max) const {
    Cells candidates;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece && piece->colorType != colorType && targetable(piece, false))
            candidates.push_back(cellOfPiece(piece));
    }
    return getShufflePeaceList(candidates, min, max);
}

// Candidates come from a walk over the board's cells, not from the piece list, so a piece standing
// outside those cells is never offered. As with the other draws, fewer than min can come back once
// the exclusions are taken out.
Cells QuestBattleBoard::getRandomPeaceListWithoutTargetPeaceList(const Cells& excluded, int min,
                                                                 int max) const {
    const Cells candidates = getPeaceListOnBoard([this, &excluded](const engine::Vec2& cell) {
        return isTargetablePeace(cell, false) && getPeaceFromMatrix(cell) && !contains(excluded, cell);
    });
    return getShufflePeaceList(candidates, min, max);
}

// ---- piece-status targets ----

namespace {
// Without a battle configuration the store reads as empty.
const ConfigPeaceSkillStatus& statusesOf(const std::shared_ptr<ConfigQuestBattle>& config) {
    // Static because a reference to it is returned; a plain local would be gone by then. The
    // returned reference does not keep the configuration alive either, so its owner must hold it
    // while the store is in use.
    static const ConfigPeaceSkillStatus empty;
    return config ? config->configPeaceSkillStatus : empty;
}
} // namespace

// Picks in two tiers: pieces that can take the status outright come first, and pieces that can
// only stack it fill up what is missing. Stackable pieces are therefore never used while enough
// applicable ones exist.
Cells QuestBattleBoard::getApplyStatusPeaceList(const Cells& candidates, SkillStatus status, int min, int max,
                                                SkillSlotKind slotKind, bool flag, int a, int b) const {
    const ConfigPeaceSkillStatus& statuses = statusesOf(getConfig());
    int n = std::min(s_random.draw(min, max), max);
    Cells applicable, stackable;
    for (const engine::Vec2& cell : candidates) {
        const PeaceView* piece = getPeaceFromMatrix(cell);
        if (!piece) continue;
        if (statuses.isAbleToApply(piece->getID(), status))
            applicable.push_back(cell);
        else if (statuses.isAbleToStack(piece->getID(), status, slotKind, flag, a, b))
            stackable.push_back(cell);
    }
    const int fresh = static_cast<int>(applicable.size());
    // When the number fits exactly there is nothing to choose, so the list goes back unshuffled in
    // candidate order.
    if (n == fresh) return applicable;
    if (n < fresh) return getShufflePeaceList(applicable, n);
    if (stackable.empty()) return applicable;
    // With n = 5, 3 applicable and 4 stackable pieces, k is 2 and the result has 5 cells. With
    // only 1 stackable piece it has 4.
    const int k = std::min(static_cast<int>(stackable.size()), n - fresh);
    Cells extra = getShufflePeaceList(stackable, k);
    applicable.insert(applicable.end(), extra.begin(), extra.end());
    return applicable;
}

Cells QuestBattleBoard::getApplyStatusPeaceListByAll(SkillStatus status, int min, int max,
                                                     SkillSlotKind slotKind, bool flag, int a, int b) const {
    return getApplyStatusPeaceList(getNormalPeaceListAll(), status, min, max, slotKind, flag, a, b);
}

Cells QuestBattleBoard::getApplyStatusPeaceListByColorType(SkillStatus status, int colorType, int min,
                                                           int max, SkillSlotKind slotKind, bool flag, int a,
                                                           int b) const {
    return getApplyStatusPeaceList(getPeaceListWithColorType(colorType), status, min, max, slotKind, flag, a,
                                   b);
}

Cells QuestBattleBoard::getApplyStatusPieceListByAllAtOnce(SkillStatus status, int attribute, int min,
                                                           int max, SkillSlotKind, bool, int, int,
                                                           const Cells& excluded) const {
    const ConfigPeaceSkillStatus& statuses = statusesOf(getConfig());
    int n = s_random.draw(min, max);
    // Attribute 0 means no colour filter and takes all live normal pieces. Any other attribute is
    // converted to a colour type, and results above 4 are treated as 4.
    const Cells candidates =
        attribute != 0 ? getPeaceListWithColorType(std::min(questAttrToPeaceColorType(attribute), 4))
                       : getNormalPeaceListAll();
    Cells fresh, extra;
    for (const engine::Vec2& cell : candidates) {
        const PeaceView* piece = getPeaceFromMatrix(cell);
        if (!piece || contains(excluded, cell)) continue;
        // hasSkillStatus is false only for a record of status 0; unmarked pieces come second.
        if (!statuses.hasSkillStatus(piece->getID()))
            fresh.push_back(cell);
        else if (statuses.isAbleToApplyAllAtOnce(piece->getID(), status))
            extra.push_back(cell);
    }
    n = std::min(n, max);
    const int freshCount = static_cast<int>(fresh.size());
    if (n == freshCount) return fresh;
    if (n < freshCount) return getShufflePeaceList(fresh, n);
    // Tops up from the second group just as getApplyStatusPeaceList does: with n = 4, 1 fresh and
    // 2 extra cells, k is min(2, 3) = 2 and 3 cells are returned.
    const int k = std::min(static_cast<int>(extra.size()), n - freshCount);
    if (extra.empty() || k < 1) return fresh;
    Cells more = getShufflePeaceList(extra, k);
    fresh.insert(fresh.end(), more.begin(), more.end());
    return fresh;
}

// ---- blast ranges ----

namespace {
// The two diagonal lines through (x, y), downward pairs first, then upward pairs.
std::vector<std::pair<int, int>> diagonalCells(const PeaceBoardLayer& board, int x, int y) {
    std::vector<std::pair<int, int>> cells;
    // The step limit covers the farther side edge, so no diagonal cell on the board is missed.
    // From (0, 0) on a 7 x 11 board it is max(6, 1, 7) = 7, and i runs from 1 to 6, reaching (6,
    // 6). Many pairs lie off the board, and hitPieces discards them. The centre itself is not
    // included.
    const int m1 = std::max({(board.row - y) / 2 + 1, x + 1, board.column - x});
    for (int i = 1; i < m1; ++i) {
        cells.emplace_back(x - i, y + i);
        cells.emplace_back(x + i, y + i);
    }
    const int m2 = std::max({y / 2 + 1, x + 1, board.column - x});
    for (int i = 1; i < m2; ++i) {
        cells.emplace_back(x - i, y - i);
        cells.emplace_back(x + i, y - i);
    }
    return cells;
}
} // namespace

namespace {
// Only normal pieces that are not erasing are hit; cells off the board drop out.
std::vector<PeaceView*> hitPieces(const std::vector<PeaceView*>& pieces,
                                  const std::vector<std::pair<int, int>>& cells) {
    std::vector<PeaceView*> out;
    for (const auto& [x, y] : cells) {
        PeaceView* piece = livePieceAt(pieces, cellVec(x, y));
        if (piece && piece->kind == PIECE_KIND_NORMAL) out.push_back(piece);
    }
    return out;
}
} // namespace

// Works from a cell alone, so the range can be worked out for a place where no bomb stands yet.
// The piece on the cell is not part of the result.
std::vector<PeaceView*> QuestBattleBoard::getBombRangePeaceListByMatrix(const engine::Vec2& cell,
                                                                        bool enhanced) const {
    int x = 0, y = 0;
    if (!wholeCell(cell, x, y) || !_pieceBoard) return {};
    std::vector<std::pair<int, int>> cells;
    if (enhanced) {
        cells = diagonalCells(*_pieceBoard, x, y);
    } else {
        // These are the same six cells as kNeighbours, but with the lower three first, matching
        // the order of diagonalCells.
        for (const auto& d : {std::pair{0, 2}, {-1, 1}, {1, 1}, {0, -2}, {-1, -1}, {1, -1}})
            cells.emplace_back(x + d.first, y + d.second);
    }
    return hitPieces(_peaceViewList, cells);
}

// Null and pieces of any other kind give an empty range. The bomb's own state decides between the
// six neighbours and the diagonals.
std::vector<PeaceView*> QuestBattleBoard::getBombRangePeaceList(const PeaceView* bomb) const {
    if (!bomb || bomb->kind != PIECE_KIND_BOMB) return {};
    return getBombRangePeaceListByMatrix(cellOfPiece(bomb), bomb->isEnhancedBomb());
}

std::vector<PeaceView*>
QuestBattleBoard::getHideoutPieceRangePieceListByMatrix(const engine::Vec2& cell) const {
    int x = 0, y = 0;
    if (!wholeCell(cell, x, y) || !_pieceBoard) return {};
    std::vector<std::pair<int, int>> cells = diagonalCells(*_pieceBoard, x, y);
    // Adds the whole column to the diagonals, and row - 1 steps reach both ends from any row.
    // Pieces in a column stand two rows apart, so odd steps find none and drop out.
    for (int k = 1; k < _pieceBoard->row; ++k) {
        cells.emplace_back(x, y + k);
        cells.emplace_back(x, y - k);
    }
    return hitPieces(_peaceViewList, cells);
}

Cells QuestBattleBoard::getPeacePointsByNotOverlapTheBombRange(int count, bool enhanced) const {
    return getUnusedPeacePointsByNotOverlapTheBombRange(count, enhanced, {});
}

// Picks cells one at a time, each outside the ranges of the bombs on the board and of the cells
// picked before it. Only the picked cell is kept out of those ranges; two ranges may still share
// pieces.
Cells QuestBattleBoard::getUnusedPeacePointsByNotOverlapTheBombRange(int count, bool enhanced,
                                                                     const Cells& used) const {
    if (count <= 0) return {};
    std::vector<PeaceView*> blocked;
    for (PeaceView* bomb : getPeaceListWithKind(PIECE_KIND_BOMB)) {
        for (PeaceView* piece : getBombRangePeaceList(bomb))
            blocked.push_back(piece);
        blocked.push_back(bomb);
    }
    // Sorting by address only brings duplicates together for unique. The order has no effect on
    // the result, since the list is used solely to remove candidates.
    std::sort(blocked.begin(), blocked.end());
    blocked.erase(std::unique(blocked.begin(), blocked.end()), blocked.end());

    Cells candidates;
    for (const PeaceView* piece : getPeaceListWithKind(PIECE_KIND_NORMAL)) {
        if (!contains(used, cellOfPiece(piece))) candidates.push_back(cellOfPiece(piece));
    }
    Cells chosen;
    int i = 0;
    while (i < count) {
        // Removals from candidates are permanent. That is why blocked can be replaced after each
        // pick and needs to hold only the newest range.
        for (const PeaceView* piece : blocked) {
            auto it = std::find(candidates.begin(), candidates.end(), cellOfPiece(piece));
            if (it != candidates.end()) candidates.erase(it);
        }
        if (candidates.empty()) break;
        const Cells drawn = getShufflePeaceList(candidates, 1, 1);
        if (drawn.empty()) break;
        chosen.push_back(drawn.front());
        blocked = getBombRangePeaceListByMatrix(drawn.front(), enhanced);
        // The range leaves out its own centre, so the picked piece is added by hand. Without it
        // the same cell could be drawn again in the next round.
        if (PeaceView* piece = getPeaceFromMatrix(drawn.front())) blocked.push_back(piece);
        ++i;
    }
    // When no free cell is left, the rest is drawn with ranges ignored, but still without
    // repeating chosen or used cells. With count 4 and 2 picks made, 2 more are requested; the
    // result is shorter if the board cannot supply them.
    if (i < count) {
        Cells avoid = chosen;
        avoid.insert(avoid.end(), used.begin(), used.end());
        for (const engine::Vec2& cell : getRandomPeaceListWithoutTargetPeaceList(avoid, count - i, count - i))
            chosen.push_back(cell);
    }
    return chosen;
}

// ---- designation areas ----

Cells QuestBattleBoard::getPeaceDataListToPoint(const std::string& area, const std::function<bool(int)>& test,
                                                bool anyCell) const {
    Cells out;
    if (!_pieceBoard || !test) return out;
    size_t i = 0;
    for (const PeaceBoardLayer::Cell& cell : _pieceBoard->columnWalk()) {
        // The string holds one character per cell in columnWalk order. If it is too short, the
        // remaining cells are not selected.
        if (i >= area.size()) break;
        // The index moves on for every walked cell, including rejected ones, to keep string and
        // board in step. For "0100" and a test for 1, the second walked cell is selected.
        const int digit = area[i++] - '0';
        if (!test(digit)) continue;
        const engine::Vec2 at = cellVec(cell.x, cell.y);
        // With anyCell the cell is returned whatever stands on it, even nothing. Otherwise it
        // needs a live piece that skills may target, recovery pieces excluded.
        if (anyCell || isTargetablePeace(at, false)) out.push_back(at);
    }
    return out;
}

Cells QuestBattleBoard::getDesignationAreaErasePeaceList(const std::string& area, bool anyCell) const {
    return getPeaceDataListToPoint(
        area, [](int d) { return d == 1; }, anyCell);
}

Cells QuestBattleBoard::getDesignationAreaPeaceListWithColorType(const std::string& area, int colorType,
                                                                 bool anyCell) const {
    if (!isNormalPeaceByColorType(colorType)) return {};
    // The digits of the area are quest attributes, not colour types, so the colour is converted
    // before comparing. Colour types that are not normal ones have already returned an empty list.
    const int attr = peaceColorTypeToQuestAttr(colorType);
    return getPeaceDataListToPoint(
        area, [attr](int d) { return d == attr; }, anyCell);
}

// Gives code outside this file access to the file-local search. The result is null for a
// fractional cell, an empty cell or one that holds only an erasing piece.
PeaceView* QuestBattleBoard::getLivePieceAt(const engine::Vec2& cell) const {
    return livePieceAt(_peaceViewList, cell);
}
