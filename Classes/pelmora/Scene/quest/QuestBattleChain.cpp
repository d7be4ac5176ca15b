// Tracing a chain on the board and judging it when the finger lifts.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/PuzzleHighlightLine.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
// Strings made once: a mark or a line is made on every trace step.
const std::string kWhiteBall = "pelmora/images/quest/quest_white_ball.png";
const std::string kLineDot = "pelmora/images/quest/quest_white_ball1.png";
constexpr const char* kStreakRing = "pelmora/images/quest/streak_ring.png";
// Used wherever the highlight node is first created, so balls and lines share one layer depth
// whichever comes first.
constexpr int kHighlightZOrder = 19;
// Skill types whose change guards count down by chains.
constexpr int kChainGuardSkillTypes[] = {82, 83};
constexpr int kGuardByChain = 1;
constexpr int kVoiceMissionNice = 24;
constexpr int kVoiceMissionGreat = 25;
constexpr int kVoiceMissionExcellent = 26;

// Accepts a null table and answers with the shared one, so callers need no check of their own.
DebugParam* tuningTable(DebugParam* table) {
    return table ? table : DebugParam::getInstance();
}

bool inList(const std::vector<PeaceView*>& list, const PeaceView* piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

void playSe(const char* cue, float pitch = 0) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, pitch);
}

// Packs column and row into a Vec2. Small whole numbers are exact in a float, so cells can be
// compared with ==, which the group search and removeHilightLineFrom rely on.
engine::Vec2 cellOf(const PeaceView* piece) {
    return engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row));
}

// A normal piece is marked; rainbow and hideout pieces too; other kinds are not.
bool marksWhenStarting(const PeaceView* piece) {
    return piece->kind == PIECE_KIND_NORMAL || piece->kind == PIECE_KIND_RAINBOW ||
           piece->kind == PIECE_KIND_HIDEOUT;
}
} // namespace

bool QuestBattleChain::isRainbowChain(PeaceView*, PeaceView* candidate) const {
    return questboard::isRainbowChain(candidate, _selectColorType, _selectKind);
}

// Passes the chain's current colour and kind to the board rule. Both change while tracing, so the
// answer holds only for the moment of the call.
bool QuestBattleChain::isAvailableChain(PeaceView* head, PeaceView* candidate) const {
    return questboard::isAvailableChain(head, candidate, _selectColorType, _selectKind);
}

// Answers the piece under a point: of the pieces whose hexagon holds it, the one with the nearest
// centre. When none does, the last piece found is answered again, so a finger crossing a gap keeps
// its piece. Null comes back for a missing board, an erasing piece, or when nothing has been found
// since the touch began.
PeaceView* QuestBattleChain::getTouchPeace(const engine::Vec2& point, int filter) {
    if (!board().getPieceContainer() || !board().peaceBoardNode() || !board().getPieceBoard()) return nullptr;
    PeaceView* best = nullptr;
    float bestDistance = 0;
    for (const questboard::Cell& cell : board().getPieceBoard()->columnWalk()) {
        PeaceView* piece = board().getPeaceFromCell(cell.x, cell.y);
        if (!piece) continue;
        // With a colour filter, pieces of other colours cannot be hit at all, so they do not get
        // in the way of the chain. Rainbow pieces pass whatever the filter is.
        if (filter != PEACE_COLOR_NONE && piece->colorType != filter && piece->kind != PIECE_KIND_RAINBOW)
            continue;
        // A traced piece gets a smaller hit shape than an untraced one, so the finger must come
        // closer to its centre to hit it again and does not step back by accident.
        const float factor = questboard::hitFactor(piece, inList(_selectedPeaceList, piece));
        const engine::Vec2 at = cellOf(piece);
        if (!board().isPeaceShapeContainPos(point, at, factor)) continue;
        const float distance = board().getPeacePosition(piece).distance(point);
        // Strictly smaller, so of two equally near pieces the first in the column walk wins.
        if (!best || distance < bestDistance) {
            best = piece;
            bestDistance = distance;
        }
    }
    // Remembered only on a real hit; a miss leaves the former piece standing as the answer below.
    if (best) _lastTouchPeace = best;
    PeaceView* answer = _lastTouchPeace;
    return answer && answer->erasing ? nullptr : answer;
}

// ---- touches ----

bool QuestBattleChain::touchBeganOnBoard(const engine::Vec2& point) {
    // Starts a new trace and returns whether the touch is taken. It is refused outside the
    // player's turn and when the board offers no move, in which case the no-move command is run.
    // The points and the head are reset before either check, so after a refusal touchEndedOnBoard
    // finds no head and judges nothing.
    _touchBeganPoint = point;
    _touchPoint = point;
    // Set for every touch, not only one on a piece: a touch between pieces would otherwise
    // trace from the previous chain's last point.
    _prevTouchPos = point;
    _lastSelectedPeace = nullptr;
    if (getQuestMode() != QUEST_MODE_PLAYER_TURN) return false;
    _selectedPeaceList.clear();
    _subSelectedPeaceList.clear();
    clearSelHighlightEffects();
    if (!board().checkAvailablePeace()) {
        executeCommand(QuestBattleIds::COMMAND_NO_MOVE, nullptr);
        return false;
    }
    // Cleared before the lookup: getTouchPeace falls back on this piece, so a touch between pieces
    // would otherwise pick up one from the previous chain.
    _lastTouchPeace = nullptr;
    PeaceView* piece = getTouchPeace(_touchBeganPoint, PEACE_COLOR_NONE);
    _lastSelectedPeace = piece;
    _touchPeace = piece;
    _firstTouchPeace = piece;
    _flickState = SKILL_FLICK_NONE;
    // Tracing goes on from a touch between pieces: a later move onto one starts the chain.
    if (!piece) {
        if (!_groupSelect) playSe("13003");
        return true;
    }
    piece->setOpacity(216);
    // The first piece gives the chain its colour and kind. A chain begun on a rainbow piece stays
    // of the rainbow kind until the first normal piece joins it.
    _selectColorType = piece->colorType;
    _selectKind = piece->kind;
    _selectedPeaceList.push_back(piece);
    if (marksWhenStarting(piece)) piece->setSelected(true);
    if (piece->kind == PIECE_KIND_NORMAL) skills().jumpTargetPlayer(piece->colorType);
    piece->applyTouchAction();
    doSelHighlightEffect(piece);
    effects().showHitGuideEffect();
    // In group select one tap takes the whole connected group. Only groups of three or more count,
    // so a tap on a pair selects just the touched piece.
    if (_groupSelect) {
        for (const auto& [id, cells] : board().getEnableToClearPeaceGroupMap()) {
            if (cells.size() < 3 || std::find(cells.begin(), cells.end(), cellOf(piece)) == cells.end())
                continue;
            for (const engine::Vec2& cell : cells) {
                PeaceView* member =
                    board().getPeaceFromCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
                // The touched piece is in the list already: listed twice it would be erased
                // and counted twice.
                if (!member || inList(_selectedPeaceList, member)) continue;
                member->setSelected(true);
                _selectedPeaceList.push_back(member);
            }
        }
    } else {
        playSe("13003");
    }
    return true;
}

void QuestBattleChain::touchMovedOnBoard(const engine::Vec2& point) {
    // Tracing stops while the battle is paused or pieces are still moving, since cells and
    // positions would not agree. In group select the selection was completed when the touch began.
    if (getPauseCount() >= 1 || board().getMovingPeaceCount() >= 1 || _groupSelect) return;
    if (isAutoPlaying()) return;
    // A flick-line skill replaces tracing.
    if (isActiveFlick() && getQuestMode() == QUEST_MODE_PLAYER_TURN) {
        // The swept line is updated instead of the chain, but the previous point still moves
        // along, so later tracing does not start from an old position.
        updateEraseLineSubSelect();
        _prevTouchPos = point;
        return;
    }
    // A quick finger can jump over whole pieces between two events, so the way is checked in steps
    // of 15 points: a jump of 40 points is tested at several places along the path.
    for (const engine::Vec2& sample : questboard::touchSamples(_prevTouchPos, point)) {
        // Once the chain has a colour, only that colour and rainbow pieces can be hit. A chain
        // that is still all rainbow takes any colour.
        const bool colourFilter = _lastSelectedPeace && _selectKind != PIECE_KIND_RAINBOW;
        PeaceView* candidate = getTouchPeace(sample, colourFilter ? _selectColorType : PEACE_COLOR_NONE);
        if (!candidate) continue;
        PeaceView* head = _lastSelectedPeace;
        if (head) {
            const bool adjacent = isAvailableChain(head, candidate);
            // A neighbour that fits and is not in the chain yet is appended and becomes the head;
            // the line is drawn first, while the old head is still at hand.
            if (adjacent && !inList(_selectedPeaceList, candidate)) {
                addHighlightLineEffect(head, candidate);
                _selectedPeaceList.push_back(candidate);
                candidate->setSelected(true);
                _lastSelectedPeace = candidate;
                // The first normal piece after a rainbow start fixes the colour for the rest of
                // the chain and calls up the party members of that colour.
                if (candidate->kind == PIECE_KIND_NORMAL && _selectKind == PIECE_KIND_RAINBOW) {
                    _selectKind = PIECE_KIND_NORMAL;
                    _selectColorType = candidate->colorType;
                    skills().jumpTargetPlayer(candidate->colorType);
                }
                if (isActiveEntrainment()) updateFeverSubSelect();
                candidate->applyTouchAction();
                effects().showHitGuideEffect();
                // The pitch rises with the length: the second piece sounds at 100, the fifth at
                // 400.
                playSe("13003", static_cast<float>(_selectedPeaceList.size() - 1) * 100.f);
            } else if (_selectedPeaceList.size() >= 2 &&
                       candidate == _selectedPeaceList[_selectedPeaceList.size() - 2] &&
                       (adjacent || candidate->isSelected())) {
                // The finger went back to the last piece but one, which undoes one step. The list
                // is shortened before deselectPeace, because that method takes the chain's colour
                // from the pieces still in it.
                PeaceView* removed = _selectedPeaceList.back();
                removed->setSelected(false);
                _selectedPeaceList.pop_back();
                removeHilightLineFrom(cellOf(candidate));
                deselectPeace(removed, candidate);
                if (isActiveEntrainment()) updateFeverSubSelect();
                playSe("13004");
            }
        } else if (getQuestMode() == QUEST_MODE_PLAYER_TURN && _selectedPeaceList.empty()) {
            // The touch began between pieces and has now reached the first one, which is set up as
            // touchBeganOnBoard does it. The remaining samples of the same move can already extend
            // this chain.
            _lastSelectedPeace = candidate;
            candidate->setOpacity(216);
            _selectColorType = candidate->colorType;
            _selectKind = candidate->kind;
            _chainStartPos = _touchPoint;
            _selectedPeaceList.push_back(candidate);
            if (marksWhenStarting(candidate)) candidate->setSelected(true);
            if (candidate->kind == PIECE_KIND_NORMAL) skills().jumpTargetPlayer(candidate->colorType);
            candidate->applyTouchAction();
            doSelHighlightEffect(candidate);
            effects().showHitGuideEffect();
            playSe("13003");
        }
    }
    _prevTouchPos = point;
}

// Ends the trace in a fixed order: the head's special command, the judgement, the recovery points,
// then the reset of the selection. Without a live head nothing is judged.
void QuestBattleChain::touchEndedOnBoard(const engine::Vec2&) {
    if (isAutoPlaying()) return;
    PeaceView* head = _lastSelectedPeace;
    if (!head || head->erasing) return;
    if (!_groupSelect) playSe("13004");
    engine::Vec2 cell = cellOf(head);
    switch (head->kind) {
    case PIECE_KIND_BOMB:
        executeCommand(QuestBattleIds::COMMAND_BOMB, &cell);
        break;
    case PIECE_KIND_RECOVERY:
        // A recovery chain counts the whole selection, not only the head: five traced pieces add
        // 5.
        _recoveryPeaceCounter += static_cast<int>(_selectedPeaceList.size());
        break;
    case PIECE_KIND_HIDEOUT:
        executeCommand(QuestBattleIds::COMMAND_HIDEOUT_PIECE, &cell);
        break;
    case PIECE_KIND_NORMAL:
        // In group select the group was taken at once and no trace step has updated the
        // sub-selection, so it is done here, before the judgement reads it.
        if (isActiveEntrainment() && _groupSelect) updateFeverSubSelect();
        break;
    default:
        break;
    }
    // Must come before the record is read below, as it writes the new chain count into the record
    // that supplies the multiplier: after the seventh chain of a mission turn the factor is 7.
    // Other battles keep 1.
    doCheckResultAction();
    int multiplier = 1;
    if (isPuzzleMissionBattle())
        if (const QuestPanelEraseData* record = findPanelEraseData(_panelEraseTurn))
            multiplier = record->chainCount;
    bool shown = false;
    const int points = soul().getPopRecoveryPointValue(multiplier, &shown);
    if (shown) {
        if (isPuzzleMissionBattle())
            display().addScoreRecoveryPoint(points, board().getPeacePosition(head));
        else
            display().popRecoveryPointEffect(points);
    }
    // Comes after the judgement and the counters, which all read the selected list; from here on
    // the chain is gone.
    resetSelectPeaceState();
    // The reset has removed the marks from all pieces, so the groups that can be tapped next are
    // marked again.
    if (_groupSelect) selectGroup();
    if (getTurnTimer()) getTurnTimer()->logClearPiece();
    _hintMode = false;
}

// ---- selection ----

void QuestBattleChain::selectPiece(PeaceView* piece) {
    // An erasing piece was counted by the erase that took it: in a chain it would be counted,
    // and credited to the attack and the mission, a second time.
    if (!piece || piece->erasing) return;
    if (piece->kind == PIECE_KIND_NORMAL || piece->kind == PIECE_KIND_RAINBOW ||
        piece->kind == PIECE_KIND_HIDEOUT)
        piece->setSelected(true);
    appendSelectedPiece(piece);
    piece->applyTouchAction();
}

// Adds a piece chosen without the finger. The colour is taken from the first normal piece only, so
// later pieces cannot change it, and the sub-selection is refreshed from the second piece on.
void QuestBattleChain::appendSelectedPiece(PeaceView* piece) {
    if (!piece || piece->erasing) return;
    const bool extending = !_selectedPeaceList.empty();
    if (!extending) piece->setOpacity(216);
    _lastSelectedPeace = piece;
    _selectedPeaceList.push_back(piece);
    if (piece->kind == PIECE_KIND_NORMAL && _selectColorType == PEACE_COLOR_NONE) {
        _selectColorType = piece->colorType;
        skills().jumpTargetPlayer(piece->colorType);
    }
    if (extending && isActiveEntrainment()) updateFeverSubSelect();
}

// The highest chain has to be reset together with the counter, because applyChainCounter only ever
// raises it.
void QuestBattleChain::resetTurnCounts() {
    _maxChain = 0;
    _chainCounter = 0;
    _recoveryPeaceCounter = 0;
    std::fill(std::begin(_erasePeaceCount), std::end(_erasePeaceCount), 0);
    for (auto& ids : _erasedPeaceIdList)
        ids.clear();
}

// Drops the trace without judging it, so nothing is erased. The sub-selection is emptied here
// because resetSelectPeaceState leaves it alone; lifting the finger later finds no head and does
// nothing.
void QuestBattleChain::endTraceAtTimeUp() {
    _subSelectedPeaceList.clear();
    _touchingChain = false;
    resetSelectPeaceState();
}

void QuestBattleChain::dropTouchTrace() {
    // Without a finger on the chain the selection may come from elsewhere, and it is left as it
    // is.
    if (!_touchingChain) return;
    _touchingChain = false;
    resetSelectPeaceState();
    if (_groupSelect) selectGroup();
}

// Replaces the chain and keeps the head only if it is in the new list: for A, B, C a head B stays,
// while a head D gives way to C. An empty list leaves no head, so the head never points outside
// the chain.
void QuestBattleChain::setSelectedPeaceList(std::vector<PeaceView*> pieces) {
    _selectedPeaceList = std::move(pieces);
    if (std::find(_selectedPeaceList.begin(), _selectedPeaceList.end(), _lastSelectedPeace) ==
        _selectedPeaceList.end())
        _lastSelectedPeace = _selectedPeaceList.empty() ? nullptr : _selectedPeaceList.back();
}

// Selects a ready list of pieces at once. The head is the first piece here, not the last as in
// tracing; doResultJudge moves it to the end before the chain is judged.
void QuestBattleChain::selectFeverPieces(const std::vector<PeaceView*>& pieces) {
    if (pieces.empty()) return;
    PeaceView* first = pieces.front();
    _lastSelectedPeace = first;
    if (first) {
        first->setOpacity(216);
        first->applyTouchAction();
    }
    for (PeaceView* piece : pieces) {
        if (!piece) continue;
        _selectedPeaceList.push_back(piece);
        if (piece->kind == PIECE_KIND_NORMAL) {
            piece->setSelected(true);
            // Only the first normal piece sets the colour, and only while the chain has none.
            if (_selectColorType == PEACE_COLOR_NONE) {
                _selectColorType = piece->colorType;
                skills().jumpTargetPlayer(piece->colorType);
            }
        } else if (piece->kind == PIECE_KIND_RAINBOW || piece->kind == PIECE_KIND_HIDEOUT) {
            piece->setSelected(true);
        }
    }
    if (isActiveEntrainment()) updateFeverSubSelect();
    effects().showHitGuideEffect();
}

// Sets colour and kind after a step back. The new head supplies them first, but a normal piece
// still in the chain overrules it, so red followed by rainbow stays red. If no normal piece is
// left, as when rainbow, red shrinks to rainbow, the members of the removed colour go back to
// waiting.
void QuestBattleChain::deselectPeace(PeaceView* removed, PeaceView* newHead) {
    _lastSelectedPeace = newHead;
    if (newHead) {
        _selectColorType = newHead->colorType;
        _selectKind = newHead->kind;
    }
    for (const PeaceView* piece : _selectedPeaceList) {
        if (piece && piece->kind == PIECE_KIND_NORMAL) {
            _selectColorType = piece->colorType;
            _selectKind = PIECE_KIND_NORMAL;
            return;
        }
    }
    if (removed && removed->kind == PIECE_KIND_NORMAL) {
        questparty::waitMembersOfAttr(getPlayerList(), board().peaceColorTypeToQuestAttr(removed->colorType));
    }
}

// The list points at children of the effect node, so the two are emptied together. The node itself
// stays for the next chain.
void QuestBattleChain::clearSelHighlightEffects() {
    _highlightLineList.clear();
    if (_selHighlightEffectNode) _selHighlightEffectNode->removeAllChildren();
}

// Ends the chain and undoes its marks, lines and the head's dimming. The head's opacity is
// restored before the pointer is dropped. The sub-selection list is not emptied here.
void QuestBattleChain::resetSelectPeaceState() {
    _selectedPeaceList.clear();
    clearSelHighlightEffects();
    peaceInfoClear();
    if (_lastSelectedPeace) _lastSelectedPeace->setOpacity(255);
    _lastSelectedPeace = nullptr;
    // The chain's colour ends with it: left set, the next chain begun on a rainbow piece
    // would keep the old colour, which only an empty colour lets a normal piece replace.
    _selectColorType = PEACE_COLOR_NONE;
    questparty::waitUnpreparedMembers(getPlayerList());
}

// Clears the marks on the pieces only; the selection lists are a separate matter and stay.
void QuestBattleChain::peaceInfoClear() {
    for (PeaceView* piece : board().getPeaceViewList()) {
        if (!piece) continue;
        piece->setSelected(false);
        piece->setSubSelected(false);
        piece->setHintMode(false);
    }
}

// Forgets the chain without touching any piece, so it also works when the pieces are about to be
// destroyed. Marks and line views stay until something else clears them.
void QuestBattleChain::clearSelectedPieces() {
    _lastSelectedPeace = nullptr;
    _selectColorType = PEACE_COLOR_NONE;
    _selectedPeaceList.clear();
    _subSelectedPeaceList.clear();
    _highlightLineList.clear();
    _flickState = SKILL_FLICK_NONE;
}

// Unlike peaceInfoClear, this leaves the hint marks on the pieces.
void QuestBattleChain::deselectGroup() {
    for (PeaceView* piece : board().getPeaceViewList()) {
        if (!piece) continue;
        piece->setSelected(false);
        piece->setSubSelected(false);
    }
}

void QuestBattleChain::resetHintMode() {
    if (getTurnTimer()) getTurnTimer()->logClearPiece();
    _hintMode = false;
    peaceInfoClear();
}

void QuestBattleChain::selectGroup() {
    // Marks every piece the player could take with one tap. It changes only the marks, not the
    // selected list, which touchBeganOnBoard fills.
    if (!_groupSelect || !board().getPieceBoard()) return;
    const PeaceBoardLayer& layer = *board().getPieceBoard();
    // Runs after every chain of a group-select turn: the piece getPeaceFromCell finds on each
    // board cell (the first live one, else the first) is looked up once, not searched per cell.
    const int columns = std::max(layer.column, 0);
    const int rows = std::max(layer.row, 0);
    // One slot per cell, column by column: with 6 rows, column 2 and row 3 fall on 2 x 6 + 3 = 15.
    // The lookup below has to use the same formula.
    std::vector<PeaceView*> standing(static_cast<size_t>(columns) * static_cast<size_t>(rows), nullptr);
    for (PeaceView* piece : board().getPeaceViewList()) {
        // Pieces outside the grid have no slot and would write beyond the vector.
        if (!piece || piece->column < 0 || piece->row < 0 || piece->column >= columns || piece->row >= rows)
            continue;
        PeaceView*& slot = standing[static_cast<size_t>(piece->column) * static_cast<size_t>(rows) +
                                    static_cast<size_t>(piece->row)];
        if (!slot || (slot->erasing && !piece->erasing)) slot = piece;
    }
    // Group cells are layer cells.
    for (const questboard::Cell& cell :
         questboard::getEnableToClearPeaceGroupCells(layer, board().getPeaceViewList(), 3)) {
        if (PeaceView* piece = standing[static_cast<size_t>(cell.x) * static_cast<size_t>(rows) +
                                        static_cast<size_t>(cell.y)]) {
            piece->setSelected(true);
            piece->setSubSelected(true);
        }
    }
}

// Draws only the newest step, a ball for the first piece and a line for a later one, so it has to
// be called after each appended piece.
void QuestBattleChain::showPieceLine() {
    const size_t n = _selectedPeaceList.size();
    if (n == 1) doSelHighlightEffect(_selectedPeaceList[0]);
    if (n >= 2) addHighlightLineEffect(_selectedPeaceList[n - 2], _selectedPeaceList[n - 1]);
}

void QuestBattleChain::doSelHighlightEffect(PeaceView* piece) {
    if (!piece) return;
    engine::Sprite* ball = ImageManager::createSprite(kWhiteBall);
    if (!ball) return;
    // Created on first use and then kept; addHighlightLineEffect does the same, since either may
    // be the first to need it.
    if (!_selHighlightEffectNode) {
        _selHighlightEffectNode = engine::Node::create();
        screenLayer()->addChild(_selHighlightEffectNode.get(), kHighlightZOrder);
    }
    ball->setPosition(board().getPeacePosition(piece));
    ball->setScale(0.25f);
    ball->setOpacity(0);
    ball->runAction(engine::Spawn::create(engine::FadeIn::create(0.1f),
                                          engine::ScaleTo::create(0.1f, 0.75f * board().getBoardScale())));
    _selHighlightEffectNode->addChild(ball);
}

void QuestBattleChain::addHighlightLineEffect(PeaceView* from, PeaceView* to) {
    if (!from || !to) return;
    // The line remembers the cells besides the positions; its start cell is what
    // removeHilightLineFrom looks for on a step back.
    PuzzleHighlightLine* line = PuzzleHighlightLine::createWithPos(kLineDot, cellOf(from), cellOf(to));
    if (!line) return;
    line->setupView(board().getPeacePosition(from), board().getPeacePosition(to));
    if (!_selHighlightEffectNode) {
        _selHighlightEffectNode = engine::Node::create();
        screenLayer()->addChild(_selHighlightEffectNode.get(), kHighlightZOrder);
    }
    _selHighlightEffectNode->addChild(line);
    _highlightLineList.push_back(line);
}

// Takes lines off from the newest back to the one that starts at the cell: of A-B, B-C and C-D,
// cell B removes C-D and B-C and leaves A-B. If no line starts there, all of them go.
void QuestBattleChain::removeHilightLineFrom(const engine::Vec2& cell) {
    while (!_highlightLineList.empty()) {
        PuzzleHighlightLine* line = _highlightLineList.back();
        _highlightLineList.pop_back();
        const bool startsHere = line->getStartMatrix() == cell;
        line->stopAllActions();
        line->setVisible(false);
        line->removeFromParent();
        if (startsHere) return;
    }
}

// ---- judgement ----

int QuestBattleChain::doResultJudge() {
    // Judges the chain and carries out the result on the board, the counters and the effects. It
    // returns how many pieces were handled, and 0 for a rejected chain, which tells
    // doCheckResultAction to stop.
    PeaceView* head = _lastSelectedPeace;
    // A count above 0 means that souls of an earlier erase are still outstanding. They are sent on
    // their way before the counts below start again for this chain.
    if (_soulCount > 0) {
        soul().moveSoul(head ? head->getPosition() : engine::Vec2::ZERO);
        std::fill(std::begin(_erasePeaceCount), std::end(_erasePeaceCount), 0);
        std::fill(std::begin(_rainbowErasePeaceCount), std::end(_rainbowErasePeaceCount), 0);
        _soulCount = 0;
    }
    std::fill(std::begin(_erasePeaceCount), std::end(_erasePeaceCount), 0);
    std::fill(std::begin(_rainbowErasePeaceCount), std::end(_rainbowErasePeaceCount), 0);

    questboard::ChainInput input;
    input.chain = _selectedPeaceList;
    // The head is the traced chain's last piece.
    if (head && (input.chain.empty() || input.chain.back() != head)) {
        // Removing before appending keeps the head from being listed twice: A, B, C with head A
        // becomes B, C, A.
        input.chain.erase(std::remove(input.chain.begin(), input.chain.end(), head), input.chain.end());
        input.chain.push_back(head);
    }
    input.subSelected = _subSelectedPeaceList;
    input.chainColorType = _selectColorType;
    input.groupSelect = _groupSelect;
    input.flickState = _flickState;
    input.flickActive = isActiveFlick();
    // Without a config the interval keeps the default of the input struct, 6.
    if (getConfig()) input.bombChangeInterval = getConfig()->getBombChangeInterval();
    const questboard::ChainJudgement judged = questboard::judgeChain(board().getPeaceViewList(), input);
    if (!judged.accepted) {
        // A rejected chain only loses its selection marks. No piece is erased and no chain is
        // counted.
        for (PeaceView* piece : board().getPeaceViewList()) {
            if (piece && piece->isSelected()) piece->setSelected(false);
        }
        return 0;
    }
    if (judged.rainbowCount >= 1) {
        // The widened chain is the chain from here on: the streak, the chain counter and the
        // erased-id records read it, and the emptied sweep is recorded no more.
        _selectedPeaceList = judged.expandedChain;
        _subSelectedPeaceList.clear();
    }
    for (int c = 0; c < 6; ++c)
        _rainbowErasePeaceCount[c] = judged.rainbowErasePeaceCount[static_cast<size_t>(c)];
    const int r = judged.rainbowCount;
    std::vector<int> colours;
    colours.reserve(judged.eraseSet.size());
    // Nothing below moves the board: its transform to the world is worked out once for
    // every erased piece's burst instead of once per piece.
    const engine::AffineTransform boardToWorld = board().getPieceContainer()
                                                     ? board().getPieceContainer()->getNodeToWorldTransform()
                                                     : engine::AffineTransform();
    int handled = 0;
    // The bursts of plain pieces share the frames the first one found; a bomb's or a
    // recovery's change between them makes pictures, so the next burst looks its frames up.
    EffectSheetRun burstFrames;
    // Each piece takes one of four ways: it turns into a bomb, turns into a recovery piece, is
    // left standing as a bomb or hideout piece, or is erased. All four count as handled.
    for (PeaceView* piece : judged.eraseSet) {
        ++handled;
        // The unsigned comparison tests both ends at once: -1 turns into a huge number and fails
        // just as 6, no colour, does. Only 0-5 may index the per-colour arrays.
        const bool coloured = static_cast<unsigned>(piece->colorType) <= 5u;
        if (coloured) {
            ++_erasePeaceCount[piece->colorType];
            colours.push_back(piece->colorType);
        }
        if (piece->isSwitchBombMode()) {
            burstFrames = {};
            // The piece turns into a bomb but its old self counts as erased. Kind, colour and id
            // are read from the piece, so this must happen before changePeace alters it.
            if (piece->kind == PIECE_KIND_NORMAL && coloured) {
                _erasedPeaceIdList[piece->colorType].push_back(piece->getID());
                recordRemovedPeace(piece, 1);
            }
            if (ConfigPeaceLib* bomb = board().getPeaceLibWithKind(PIECE_KIND_BOMB))
                board().changePeace(piece, bomb, getConfig() && getConfig()->hasBombWithEnhanced());
            // The mark is used up here; left on, the next judgement to include this piece would
            // change it again.
            piece->setSwitchBombMode(false);
            piece->setSelected(false);
            if (engine::Sprite* ring = ImageManager::createSprite(kStreakRing)) {
                ring->setBlendFunc(engine::BlendFunc::ADDITIVE);
                ring->setOpacity(255);
                ring->setScale(0.8f);
                piece->addChild(ring, QuestBattleBoard::kEffectZOrder);
                ring->runAction(
                    engine::Sequence::create(engine::Spawn::create(engine::EaseCubicActionOut::create(
                                                                       engine::ScaleTo::create(0.5f, 3.2f)),
                                                                   engine::FadeTo::create(0.5f, 0)),
                                             engine::Hide::create(), engine::RemoveSelf::create()));
            }
            continue;
        }
        if (piece->isSwitchRecoveryMode()) {
            burstFrames = {};
            boardFx().appearRecoveryPeaceWithPeaceView(piece);
            continue;
        }
        // These are not erased here. When the chain ends on one, touchEndedOnBoard has already run
        // its command.
        if (piece->kind == PIECE_KIND_BOMB || piece->kind == PIECE_KIND_HIDEOUT) continue;
        // The disappear effect's end releases the soul and counts it down.
        ++_soulCount;
        // The burst is placed in world coordinates, so the centre of the piece's cell goes through
        // the container's transform. Without a container the burst falls back to the origin.
        const engine::Vec2 at = board().getPieceContainer()
                                    ? boardToWorld.apply(board().getPeaceCenter(engine::Vec2(
                                          static_cast<float>(piece->column), static_cast<float>(piece->row))))
                                    : engine::Vec2::ZERO;
        effects().showDisappearEffect(at, nullptr, r >= 1 ? 0.2f : 0.f, burstFrames);
        piece->setLocalZOrder(piece->getLocalZOrder() + 1);
        // A rainbow chain holds its pieces for 0.15 s and fades them over 0.1 s, so that the
        // rainbow effect is seen first; a plain chain erases almost at once.
        const float delay = r >= 1 ? 0.15f : 0.f;
        const float fade = r >= 1 ? 0.1f : 0.002f;
        // The piece leaves the board only when its erase action ends and calls removePeace, not
        // during this loop.
        piece->applyEraseAction(delay, fade, [this](engine::Node* node) { board().removePeace(node); });
    }
    if (!judged.eraseSet.empty()) {
        // The rainbow count decides the sound first; only without rainbow pieces do the head's
        // kind and the way of selecting matter.
        if (r == 1) {
            playSe("12047");
        } else if (r >= 2) {
            playSe("12046");
        } else if (head && head->kind == PIECE_KIND_RECOVERY) {
            playSe("13033");
        } else if (head && head->kind == PIECE_KIND_NORMAL) {
            playSe(_groupSelect ? "13031" : isActiveFlick() ? "12009" : "13006");
        }
    }
    if (r >= 1) boardFx().showRainbowPeaceEffect(judged.eraseSet, r > 1);
    // Receives one entry per coloured piece, so a colour appears as often as it was erased.
    attack().applyPlayerPreparedAttackFlg(colours);
    attack().applyErasePeaceCountForAttack(_erasePeaceCount, true, nullptr, true);
    // After a rainbow expansion this list is the widened one, so the streak starts from the last
    // piece the expansion added and not from the piece under the finger.
    const PeaceView* last = _selectedPeaceList.empty() ? nullptr : _selectedPeaceList.back();
    skillAvailableStreak(last ? board().getPeacePosition(last) : engine::Vec2::ZERO);
    if (getPuzzleMissionLogic()) {
        // Two different measures: the first counts every piece handled, including those added by
        // expansion or sweep, the second uses the judged length of the trace.
        if (handled != 0) getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASED_PIECES, handled);
        if (judged.tracedLength > 0)
            getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASURE_SIZE, judged.tracedLength);
    }
    return handled;
}

void QuestBattleChain::doCheckResultAction() {
    // Runs the judgement and, if it was accepted, everything that follows: refill, chain counter,
    // attack bonus, skill charges and the mission record. The selection must still be intact,
    // because most of these steps read it.
    if (doResultJudge() <= 0) return;
    deselectGroup();
    bool hasRainbow = false;
    for (const PeaceView* piece : _selectedPeaceList)
        hasRainbow |= piece && piece->kind == PIECE_KIND_RAINBOW;
    const bool single = _selectKind == PIECE_KIND_BOMB || _selectKind == PIECE_KIND_HIDEOUT;
    // Bomb, hideout and rainbow chains have longer effects, so the refill waits for the tuned
    // delay; otherwise the pieces fall after 0.001 s.
    board().fillTheGap(single || hasRainbow ? tuningTable(getDebugParam())->getAsFloat("SubPeaceDelay3")
                                            : 0.001f);
    const PeaceView* last = _selectedPeaceList.empty() ? nullptr : _selectedPeaceList.back();
    applyChainCounter(last ? board().getPeacePosition(last) : engine::Vec2::ZERO);
    attack().applyAttackUpByChainEffect();
    if (getConfig()) getConfig()->decEraseEntrainment();
    // A flick charge is spent only when a line was actually flicked. Once the skill has run out,
    // the board background goes back to 0.
    if (!_groupSelect && _flickState != SKILL_FLICK_NONE && getConfig()) {
        getConfig()->decEraseLineByFlick();
        createSkillStreakByFlick();
        if (!getConfig()->isEraseLineByFlick()) boardFx().applyBoardBgEffect(0);
    }
    gauges().OnCheckResultFeverLevel();
    // The record the judgement opened for this turn takes the chain count and the ids.
    QuestPanelEraseData* record = isPuzzleMissionBattle() ? findPanelEraseData(_panelEraseTurn) : nullptr;
    // Comes after applyChainCounter, so the record holds the number that includes this chain;
    // calcMissionAttackPoint later takes its chain coefficient from it.
    if (record) record->chainCount = _chainCounter;
    // Swept pieces count like traced ones. After a rainbow expansion the second list is empty, as
    // its pieces are already part of the first, so none is entered twice here.
    for (const std::vector<PeaceView*>* list : {&_selectedPeaceList, &_subSelectedPeaceList}) {
        for (const PeaceView* piece : *list) {
            if (piece && static_cast<unsigned>(piece->colorType) <= 5u) {
                _erasedPeaceIdList[piece->colorType].push_back(piece->getID());
                if (record) record->erasedIds[piece->colorType].push_back(piece->getID());
            }
        }
    }
}

void QuestBattleChain::applyChainCounter(const engine::Vec2& point) {
    // Counts one accepted chain, whatever its length, and hands out what depends on the count: the
    // hit display, the mission measure, voices, gauge bonus and guard counts.
    ++_chainCounter;
    // The turn's highest chain number: the score modes' chain score and the chain grade.
    _maxChain = std::max(_maxChain, _chainCounter);
    // The first chain shows no number; from the second on it appears 120 points above the chain,
    // scaled with the board.
    if (_chainCounter > 1)
        effects().showHitResultEffect(_chainCounter, point + engine::Vec2(0, 120 * board().getBoardScale()));
    if (getPuzzleMissionLogic()) getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_CHAIN, 1);
    DebugParam* table = tuningTable(getDebugParam());
    const int interval = table->getUpper("MissionChainPlayVoiceInterval");
    // With an interval of 10 this happens at chains 10, 20, 30 and so on. The test for 0 comes
    // before the modulo, which would otherwise divide by zero.
    if (isPuzzleMissionBattle() && interval != 0 && _chainCounter % interval == 0) {
        // The highest threshold is tested first, because a chain that reaches it passes the lower
        // ones too. A voice already playing suppresses only the new voice; the gauge bonus below
        // is still given.
        if (!PelmoraSoundManager::getInstance()->isPlayingVOICE()) {
            if (_chainCounter >= table->getUpper("MissionChainExcellentVoice"))
                playRandomPlayerVoice(CardVoiceType(kVoiceMissionExcellent));
            else if (_chainCounter >= table->getUpper("MissionChainGreatVoice"))
                playRandomPlayerVoice(CardVoiceType(kVoiceMissionGreat));
            else if (_chainCounter >= table->getUpper("MissionChainNiceVoice"))
                playRandomPlayerVoice(CardVoiceType(kVoiceMissionNice));
        }
        const int bonus = table->getUpper("MissionChainSkillGaugeUpBonus");
        if (bonus > 0) {
            for (QuestPlayer* player : getPlayerList()) {
                if (!player) continue;
                player->setSkillValue(player->getSkillValue() + static_cast<float>(bonus));
                player->applyDispSkillRatio(false);
            }
        }
    }
    // Outside the mission condition above, so these guards lose one count per chain in any battle.
    for (int type : kChainGuardSkillTypes)
        boardFx().decChangeGuardCount(type, kGuardByChain, 1);
}

int QuestBattleChain::getTotalErasePeaceCount() const {
    int total = 0;
    for (int c = 0; c < 5; ++c)
        total += _erasePeaceCount[c];
    return total;
}

int QuestBattleChain::getTotalRainbowErasePeaceCount() const {
    int total = 0;
    for (int c = 0; c < 5; ++c)
        total += _rainbowErasePeaceCount[c];
    return total;
}

void QuestBattleChain::forgetBoardPieces() {
    // The pieces are about to go: nothing may point at them afterwards.
    clearSelectedPieces();
    // clearSelectedPieces does not cover the touch pointers; getTouchPeace would read the erasing
    // flag of a destroyed piece through the first of them.
    _lastTouchPeace = nullptr;
    _touchPeace = nullptr;
    _firstTouchPeace = nullptr;
    clearSelHighlightEffects();
}

// Slides the pieces in if the board is not shown yet and starts without marks or a head left over
// from before.
void QuestBattleChain::showReadyEffect() {
    if (!isBoardShown()) board().slideInPuzzlePeace();
    boardFx().hideReadyEffect();
    peaceInfoClear();
    _lastSelectedPeace = nullptr;
}

// Removes one piece from everything the chain remembers. The pointers are compared by address
// only, so the node is never read. Without a piece there is nothing to look for in the lists, and
// they stay as they are.
void QuestBattleChain::forgetPiece(engine::Node* node, PeaceView* piece) {
    if (node == _lastSelectedPeace) _lastSelectedPeace = nullptr;
    if (node == _lastTouchPeace) _lastTouchPeace = nullptr;
    if (node == _touchPeace) _touchPeace = nullptr;
    if (node == _firstTouchPeace) _firstTouchPeace = nullptr;
    if (!piece) return;
    for (std::vector<PeaceView*>* list : {&_selectedPeaceList, &_subSelectedPeaceList})
        list->erase(std::remove(list->begin(), list->end(), piece), list->end());
}
QuestBattleChain::~QuestBattleChain() = default;

// Clears only the counts of the latest erase and the outstanding souls. The chain counter, the
// highest chain and the erased ids go on until resetTurnCounts.
void QuestBattleChain::resetSkillEraseCounts() {
    std::fill(std::begin(_erasePeaceCount), std::end(_erasePeaceCount), 0);
    std::fill(std::begin(_rainbowErasePeaceCount), std::end(_rainbowErasePeaceCount), 0);
    _soulCount = 0;
}
