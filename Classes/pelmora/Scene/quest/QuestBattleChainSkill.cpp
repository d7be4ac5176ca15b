// Skills that change what a traced chain takes: an entrainment sweeps the normal pieces
// next to the chain along with it, a flick line takes one straight line of the board.
#include <algorithm>
#include <cmath>

#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kEighth = kPi / 8;
// A finger this close to the touched piece has not flicked yet (squared points).
constexpr float kFlickMinDistanceSq = 400;

bool inList(const std::vector<PeaceView*>& list, const PeaceView* piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

// Both the sweep and the flick line take only what passes here: no empty cells, no special pieces
// and nothing that is already being erased.
bool sweepable(const PeaceView* piece) {
    return piece && piece->kind == PIECE_KIND_NORMAL && !piece->erasing;
}

// The flick's direction from the vector between the touched piece and the finger.
SkillFlickState flickDirection(const engine::Vec2& v) {
    // The vector runs from the finger to the piece, so the angle is the reverse of the flick. A
    // finger 30 to the left of the piece and 30 lower in y gives (30, 30), an angle of 45 degrees,
    // which is down-left. Each direction owns 45 degrees, and a zero vector counts as left.
    const float a = std::atan2(v.y, v.x);
    if (std::fabs(a) <= kEighth) return SKILL_FLICK_LEFT;
    // The absolute value joins the two sides of the jump between +180 and -180 degrees.
    if (std::fabs(a) >= 7 * kEighth) return SKILL_FLICK_RIGHT;
    if (a > -3 * kEighth && a < -kEighth) return SKILL_FLICK_UP_LEFT;
    if (a > 5 * kEighth && a < 7 * kEighth) return SKILL_FLICK_DOWN_RIGHT;
    if (a > kEighth && a < 3 * kEighth) return SKILL_FLICK_DOWN_LEFT;
    if (a > -7 * kEighth && a < -5 * kEighth) return SKILL_FLICK_UP_RIGHT;
    if (a >= -5 * kEighth && a <= -3 * kEighth) return SKILL_FLICK_UP;
    return SKILL_FLICK_DOWN;
}
} // namespace

bool QuestBattleChain::isActiveEntrainment() const {
    return getConfig() && getConfig()->isEraseEntrainment();
}

// Appends at most one cell: the first listed neighbour that cells does not hold yet. The result
// only says that the given cell has a piece of colorType; it is true even when nothing was
// appended.
bool QuestBattleChain::addNextToSameColorPeaceMatrix(const engine::Vec2& cell,
                                                     std::vector<engine::Vec2>& cells, int colorType) const {
    const PeaceView* piece = board().getPeaceFromMatrix(cell);
    if (!piece || piece->colorType != colorType) return false;
    for (const engine::Vec2& next : board().getNeighborSameColorPeaceList(cell)) {
        if (std::find(cells.begin(), cells.end(), next) != cells.end()) continue;
        cells.push_back(next);
        break;
    }
    return true;
}

// Rebuilds the swept pieces from scratch after a change of the chain. The old list is kept until
// the end, because pieces that fell out of it still have to lose their highlight.
void QuestBattleChain::updateFeverSubSelect() {
    const std::vector<PeaceView*> previous = _subSelectedPeaceList;
    _subSelectedPeaceList.clear();
    const size_t n = _selectedPeaceList.size();
    const bool withRainbow =
        std::any_of(_selectedPeaceList.begin(), _selectedPeaceList.end(),
                    [](const PeaceView* p) { return p && p->kind == PIECE_KIND_RAINBOW; });
    // A rainbow piece lowers the minimum from three to two, but not in a group selection: a
    // rainbow and one normal piece qualify only when _groupSelect is off.
    const bool qualifies = _groupSelect ? n >= 3 : (n >= 3 || (n >= 2 && withRainbow));
    if (qualifies) {
        // Columns are staggered, so a side neighbour is one row off and a vertical one two rows
        // away. Around column 3, row 5 these are (2,4), (4,4), (2,6), (4,6), (3,3) and (3,7).
        static constexpr int kAround[6][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -2}, {0, 2}};
        for (const PeaceView* piece : _selectedPeaceList) {
            if (!piece) continue;
            for (const auto& d : kAround) {
                PeaceView* next = board().getPeaceFromCell(piece->column + d[0], piece->row + d[1]);
                // A piece that touches two chain pieces turns up twice in this search but is taken
                // once, and chain pieces never count as swept.
                if (!sweepable(next) || inList(_subSelectedPeaceList, next) ||
                    inList(_selectedPeaceList, next))
                    continue;
                _subSelectedPeaceList.push_back(next);
                next->setSelected(true);
            }
        }
    }
    for (PeaceView* piece : previous) {
        // A swept piece that has since joined the chain itself keeps its highlight.
        if (piece && !inList(_subSelectedPeaceList, piece) && !inList(_selectedPeaceList, piece))
            piece->setSelected(false);
    }
}

// Turns the drag from the first touched piece into one line across the board and makes that line's
// normal pieces the selection. It also leaves the direction and the line's two ends for
// createSkillStreakByFlick.
void QuestBattleChain::updateEraseLineSubSelect() {
    PeaceView* touched = _firstTouchPeace;
    const engine::Vec2 origin =
        touched ? engine::Vec2(static_cast<float>(touched->column), static_cast<float>(touched->row))
                : engine::Vec2::ZERO;
    if (!touched || !board().getPieceBoard() || !board().isTargetablePeace(origin, false)) {
        _flickState = SKILL_FLICK_NONE;
        return;
    }
    // _prevTouchPos still holds the previous move's point: the direction follows one event late.
    const engine::Vec2 v = board().getPeacePosition(touched) - _prevTouchPos;
    _flickState = flickDirection(v);
    // Under 20 points the selection falls back to the touched piece alone: an offset of (12, -15)
    // gives 144 + 225 = 369, which is below 400. The direction just worked out is discarded too.
    if (v.x * v.x + v.y * v.y < kFlickMinDistanceSq) {
        for (const std::vector<PeaceView*>* list : {&_selectedPeaceList, &_subSelectedPeaceList})
            for (PeaceView* piece : *list)
                if (piece) piece->setSelected(false);
        _selectedPeaceList.assign(1, touched);
        touched->setSelected(true);
        _subSelectedPeaceList.clear();
        _flickState = SKILL_FLICK_NONE;
        return;
    }
    const PeaceBoardLayer& layer = *board().getPieceBoard();
    const int x0 = touched->column, y0 = touched->row;
    std::vector<engine::Vec2> cells;
    auto add = [&cells](int x, int y) { cells.emplace_back(static_cast<float>(x), static_cast<float>(y)); };
    bool firstIsStart = true;
    switch (_flickState) {
    case SKILL_FLICK_LEFT:
    case SKILL_FLICK_RIGHT: {
        // The second row lies towards the middle, so it stays on the board even from an edge row.
        // On ten rows, row 3 is paired with row 4 and row 7 with row 6.
        const int m = y0 < layer.row / 2 ? 1 : -1;
        for (int x = 0; x < layer.column; ++x) {
            if (layer.isCell(x, y0)) add(x, y0);
            if (layer.isCell(x, y0 + m)) add(x, y0 + m);
        }
        // A negative x means the finger is right of the piece, so a right flick starts at column 0
        // and a left flick at the other end.
        firstIsStart = v.x < 0;
        break;
    }
    case SKILL_FLICK_DOWN:
    case SKILL_FLICK_UP: {
        // Rows up to 10 (even columns) or 9 (odd), at least what the board has.
        const int last = std::max(x0 % 2 == 0 ? 10 : 9, layer.row - 1);
        // Odd columns begin at row 1. Rows that yield no piece are skipped when the selection is
        // built below.
        for (int y = x0 % 2; y <= last; ++y)
            add(x0, y);
        firstIsStart = _flickState == SKILL_FLICK_DOWN;
        break;
    }
    case SKILL_FLICK_DOWN_LEFT:
    case SKILL_FLICK_UP_RIGHT: {
        int x = x0, y = y0;
        // Walks back to the edge first, so that the whole diagonal is collected and not just the
        // part beyond the touched piece. From column 2, row 3 on ten rows it backs up to (0,5),
        // then adds (0,5), (1,4), (2,3), (3,2) and so on up to row 0 or the last column.
        while (x > 0 && y != layer.row - 1) {
            --x;
            ++y;
        }
        for (; y >= 0 && x != layer.column; ++x, --y)
            add(x, y);
        firstIsStart = _flickState == SKILL_FLICK_UP_RIGHT;
        break;
    }
    default: { // up-left and down-right
        int x = x0, y = y0;
        // The same walk towards column 0 or row 0: from (3,1) it backs up to (2,0) and collects
        // (2,0), (3,1), (4,2) onwards.
        while (x > 0 && y > 0) {
            --x;
            --y;
        }
        for (; y != layer.row && x != layer.column; ++x, ++y)
            add(x, y);
        firstIsStart = _flickState == SKILL_FLICK_DOWN_RIGHT;
        break;
    }
    }
    if (!cells.empty()) {
        // The ends are cells of the line, whether or not a piece there is taken, so the streak
        // spans the full line.
        _flickLineStart = firstIsStart ? cells.front() : cells.back();
        _flickLineEnd = firstIsStart ? cells.back() : cells.front();
    }
    const std::vector<PeaceView*> previous = _selectedPeaceList;
    _selectedPeaceList.clear();
    for (const engine::Vec2& cell : cells) {
        PeaceView* piece = board().getPeaceFromMatrix(cell);
        if (!sweepable(piece) || inList(_selectedPeaceList, piece)) continue;
        _selectedPeaceList.push_back(piece);
        piece->setSelected(true);
    }
    for (PeaceView* piece : previous)
        if (piece && !inList(_selectedPeaceList, piece)) piece->setSelected(false);
}

// ---- touch-end effects ----

namespace {
// Sets off one piece and leaves it first in the selection, followed by the pieces it hits. The
// range is a callable because it must be worked out after the piece's own erase has been started.
// count is called on both sides of that erase, and each caller acts on only one of the two calls.
template <class Range, class Count>
void detonate(PelmoraCoreLayer* screen, QuestBattleBoard& battle, std::vector<PeaceView*>& selected,
              PeaceView* piece, const char* cue, Range range, Count count) {
    selected.clear();
    engine::Node* part =
        DispUtils::PartsLoadUI(screen, "ccbi/parts/quest/bombEffects/bombEffectsTap", nullptr);
    if (part) part->setPosition(screen->convertToNodeSpace(battle.getPeacePosition(piece)));
    PelmoraSoundManager::getInstance()->playSE(cue, false);
    count(true);
    piece->applyEraseAction(0.f, 0.0001f, [&battle](engine::Node* node) { battle.removePeace(node); });
    count(false);
    selected.push_back(piece);
    for (PeaceView* hit : range())
        selected.push_back(hit);
}
} // namespace

void QuestBattleChain::doBombPeaceEffect(const engine::Vec2& cell) {
    // A bomb already going off is not set off again.
    PeaceView* bomb = board().getLivePieceAt(cell);
    if (!bomb || bomb->kind != PIECE_KIND_BOMB) return;
    detonate(
        screenLayer(), board(), _selectedPeaceList, bomb, "13032",
        [this, bomb] { return board().getBombRangePeaceList(bomb); },
        [this](bool beforeErase) {
            // Bombs are counted before the erase starts, while hideout pieces are counted after
            // it.
            if (beforeErase && getConfig()) getConfig()->setBombUseCnt(getConfig()->getBombUseCnt() + 1);
        });
    _lastSelectedPeace = bomb;
}

void QuestBattleChain::doHideoutPieceEffect(const engine::Vec2& cell) {
    PeaceView* piece = board().getLivePieceAt(cell);
    if (!piece || piece->kind != PIECE_KIND_HIDEOUT) return;
    detonate(
        screenLayer(), board(), _selectedPeaceList, piece, "12047",
        [this, piece] {
            return board().getHideoutPieceRangePieceListByMatrix(
                engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
        },
        [this](bool beforeErase) {
            if (!beforeErase && getConfig()) ++getConfig()->_hideoutPieceInfo._eraseCount;
        });
    _lastSelectedPeace = piece;
}
