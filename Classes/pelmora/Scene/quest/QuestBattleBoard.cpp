// The battle's board: cell geometry, set-up, resume, refill, piece removal and the
// clearable groups that keep the board playable.
#include <algorithm>
#include <utility>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/SpritePool.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {

// Keeps the column and row numbers and merely changes their type; the result is a cell, not a
// position on the screen.
engine::Vec2 toVec(const questboard::Cell& cell) {
    return engine::Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y));
}
} // namespace

// Refers to the engine's shared generator, so draws made here also advance the sequence for its
// other users.
Random& QuestBattleBoard::s_random = engine::random::shared();

// This and the static helpers after it only forward to questboard, so a change to the colour or
// attribute rules belongs there.
int QuestBattleBoard::peaceColorTypeToQuestAttr(int colorType) {
    return questboard::peaceColorTypeToQuestAttr(colorType);
}
int QuestBattleBoard::questAttrToPeaceColorType(int attr) {
    return questboard::questAttrToPeaceColorType(attr);
}
bool QuestBattleBoard::isNormalPeaceByColorType(int colorType) {
    return questboard::isNormalPeaceByColorType(colorType);
}
int QuestBattleBoard::getAdvantageAttr(int attr) {
    return questboard::getAdvantageAttr(attr);
}
bool QuestBattleBoard::isAdvantageAttr(int attacker, int defender) {
    return questboard::isAdvantageAttr(attacker, defender);
}
bool QuestBattleBoard::isDisadvantageAttr(int attacker, int defender) {
    return questboard::isDisadvantageAttr(attacker, defender);
}

// Can be called again at any time: each part is made or attached when it is missing. Callers have
// to test _pieceBoard afterwards, because a layer that cannot be created ends the call with it
// still null.
void QuestBattleBoard::ensurePieceBoard() {
    if (!_pieceBoard) {
        ConfigPuzzle* puzzle = getConfig() ? getConfig()->puzzleLib.get() : nullptr;
        PeaceBoardLayer* board = PeaceBoardLayer::createWithConfig(puzzle ? puzzle->getBoard() : nullptr);
        if (!board) return;
        constexpr int kPieceBoardZOrder = 14;
        const float width = engine::Director::getInstance()->getVisibleSize().width;
        // The height is that of the scaled board: a boardHeight of 800 at scale 0.5 puts y at 200.
        board->setPosition(engine::Vec2(width / 2, board->boardHeight / 2 * _boardScale));
        engine::Node* frame = pieceBoardFrame();
        frame->addChild(board, kPieceBoardZOrder);
        _pieceBoard = board;
    }
    // createBoardEffectNodes has to leave _pieceContainer set, since the next line already calls
    // into it. A container that exists but has no parent is attached again below.
    if (!_pieceContainer) boardFx().createBoardEffectNodes();
    if (!_pieceContainer->getParent()) {
        constexpr int kPieceContainerZOrder = 18; // over the board layer
        pieceBoardFrame()->addChild(_pieceContainer.get(), kPieceContainerZOrder);
    }
}

// ---- geometry ----

engine::Vec2 QuestBattleBoard::getPeaceCenter(const engine::Vec2& cell) const {
    if (!_pieceBoard) return engine::Vec2::ZERO;
    const PeaceBoardLayer& b = *_pieceBoard;
    // Rows count downwards, so y falls as the row grows. With scale 0.5, column width 90 and a
    // base x of 40, column 2 lies at 0.5 * (180 + 40) = 110. The result is in the container's own
    // space; callers that need world space convert it.
    return engine::Vec2(_boardScale * (cell.x * b.peaceColumnWidth + b.peaceStartBaseX),
                        _boardScale * (b.peaceStartBaseY - cell.y * b.peaceRowHeight));
}

// Goes by the piece's booked cell, not by where its picture is: during a refill the row is already
// the landing row, so this gives the place the piece is falling to.
engine::Vec2 QuestBattleBoard::getPeacePosition(const PeaceView* piece) const {
    if (!piece || !_pieceContainer) return engine::Vec2::ZERO;
    const engine::Vec2 centre =
        getPeaceCenter(engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
    return _pieceContainer->convertToWorldSpace(centre);
}

// Halves the numbers of columns and rows as integers: 7 columns and 13 rows give cell (3, 6). Only
// the geometry counts, whether or not a piece stands there.
engine::Vec2 QuestBattleBoard::getCenterPeacePostion() const {
    if (!_pieceBoard || !_pieceContainer) return engine::Vec2::ZERO;
    const engine::Vec2 cell(static_cast<float>(_pieceBoard->column / 2),
                            static_cast<float>(_pieceBoard->row / 2));
    return _pieceContainer->convertToWorldSpace(getPeaceCenter(cell));
}

bool QuestBattleBoard::isPeaceShapeContainPos(const engine::Vec2& point, const engine::Vec2& cell,
                                              float factor) const {
    if (!_pieceContainer) return false;
    // The centre is converted to world space, so point must be in world space too.
    const engine::Vec2 centre = _pieceContainer->convertToWorldSpace(getPeaceCenter(cell));
    return questboard::isPeaceShapeContainPos(point, centre, _boardScale, factor);
}

PeaceView* QuestBattleBoard::getPeaceFromCell(int x, int y) const {
    // A piece that fell onto a cell whose erased piece is still fading is the one there.
    PeaceView* first = nullptr;
    for (PeaceView* piece : _peaceViewList) {
        if (!piece || piece->column != x || piece->row != y) continue;
        // A live piece ends the search; an erasing one is remembered and returned if no live one
        // turns up. Null therefore means an empty cell, but a result may still be erasing.
        if (!piece->erasing) return piece;
        if (!first) first = piece;
    }
    return first;
}

// ---- piece library ----

ConfigPeaceLib* QuestBattleBoard::getNormalPeaceLib(int type) const {
    ConfigPuzzle* puzzle = getConfig() ? getConfig()->puzzleLib.get() : nullptr;
    return puzzle ? puzzle->getPeaceLib(type) : nullptr;
}

ConfigPeaceLib* QuestBattleBoard::getRandomPeaceLib(int recoveryPiecesOnBoard) const {
    if (!getConfig()) return nullptr;
    // The draw is given the number of recovery pieces on the board. A negative type means no
    // piece, and callers then leave the cell empty.
    const int type = getConfig()->getPeaceTypeWithProb(recoveryPiecesOnBoard);
    return type < 0 ? nullptr : getNormalPeaceLib(type);
}

ConfigPeaceLib* QuestBattleBoard::getPeaceLibWithKind(PieceKind kind) const {
    ConfigPuzzle* puzzle = getConfig() ? getConfig()->puzzleLib.get() : nullptr;
    if (!puzzle) return nullptr;
    // The first entry of the kind wins. Normal pieces have one entry per colour and are asked for
    // through getNormalPeaceLib instead.
    for (const auto& lib : puzzle->getPeaceLibList()) {
        if (lib && lib->kind == kind) return lib.get();
    }
    return nullptr;
}

ConfigPeaceLib* QuestBattleBoard::getRandomPeaceLibWithHideoutPiece(int recoveryPiecesOnBoard) const {
    // A hideout piece from the stage start goes before the random draw. The refill draws through
    // here, while setupPuzzlePeace uses the plain draw.
    if (ConfigPeaceLib* hideout = stageStart().getHideoutPieceLib()) return hideout;
    return getRandomPeaceLib(recoveryPiecesOnBoard);
}

// ---- pieces ----

namespace {
// A board piece of a library entry at a cell, sized and placed; null without a picture.
PeaceView* makePeace(const QuestBattleBoard& battle, PeaceBoardLayer& board, ConfigPeaceLib* lib, int x,
                     int y, float scale, SpritePool* imagePool) {
    // Makes the view but does not list it, add it to the container or give it an ID; callers do
    // that. They pass a lib that is not null, and a null result leaves the cell empty.
    PeaceView* piece = PeaceView::createWithConfig(lib, imagePool);
    if (!piece) return nullptr;
    piece->colorType = lib->colorType;
    piece->kind = lib->kind;
    // Look-ups go by column and row, not by the node's place, so these have to agree with the
    // position set below.
    piece->column = x;
    piece->row = y;
    piece->applyProperPeaceSize(engine::Size(board.peaceContentWidth, board.peaceContentHeight), scale);
    piece->setPosition(battle.getPeaceCenter(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
    return piece;
}

// rainbowStart goes to applyRainbowEffect and matters for rainbow pieces alone: false when a board
// is set up, true for the pieces of a refill.
void decorateByKind(PeaceView* piece, bool rainbowStart) {
    switch (piece->kind) {
    case PIECE_KIND_RING:
        piece->applyTwinkleEffect();
        piece->applyArrowEffect();
        break;
    case PIECE_KIND_RECOVERY:
        piece->applyTwinkleEffect();
        break;
    case PIECE_KIND_BOMB:
        piece->applyBombEffect();
        break;
    case PIECE_KIND_RAINBOW:
        piece->applyRainbowEffect(rainbowStart);
        break;
    case PIECE_KIND_HIDEOUT:
        piece->applyHideoutPiece();
        break;
    default:
        break;
    }
}
} // namespace

// Draws a whole new board but keeps the special pieces where they stood: the cells of the first
// ring and of the recovery and rainbow pieces are noted before the old list is cleared. Other
// kinds are not noted, so their cells are drawn afresh. The new pieces stay hidden until
// slideInPuzzlePeace shows them.
void QuestBattleBoard::setupPuzzlePeace() {
    ensurePieceBoard();
    if (!_pieceBoard || !_pieceContainer) return;
    // A library without pieces, a board that cannot be walked or no piece chances give no
    // board rather than a fill that never ends or a shuffle that repeats.
    if (!getConfig() || !questboard::canSupplyPieces(*getConfig())) {
        engine::log(engine::LogLevel::Error, "battle board: no board is set up");
        // The chain lets go of its pieces before the container drops them, because dropping them
        // can free them.
        chain().forgetBoardPieces();
        _peaceViewList.clear();
        _pieceContainer->removeAllChildren();
        return;
    }
    PeaceBoardLayer& board = *_pieceBoard;
    // A column of -1 means no ring has been found yet; the test on x below also keeps the first
    // ring when there are several.
    questboard::Cell ringCell{-1, -1};
    std::vector<questboard::Cell> recoveryCells;
    std::vector<questboard::Cell> rainbowCells;
    for (const PeaceView* piece : _peaceViewList) {
        if (!piece) continue;
        const questboard::Cell cell{piece->column, piece->row};
        if (piece->kind == PIECE_KIND_RING && ringCell.x < 0) ringCell = cell;
        if (piece->kind == PIECE_KIND_RECOVERY) recoveryCells.push_back(cell);
        if (piece->kind == PIECE_KIND_RAINBOW) rainbowCells.push_back(cell);
    }
    // Counts the old recovery pieces, which are put back on their cells. Recovery pieces drawn for
    // other cells during the fill do not raise the number given to later draws.
    const int recoveryCount = static_cast<int>(recoveryCells.size());
    auto kept = [](const std::vector<questboard::Cell>& cells, const questboard::Cell& cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    chain().forgetBoardPieces();
    // Fills the board up to three times. The first and second fills are tested and a playable one
    // ends the loop; the third is kept untested, so the loop ends even when no fill passes.
    for (int attempt = 0; attempt < 3; ++attempt) {
        _peaceViewList.clear();
        _pieceContainer->removeAllChildren();
        for (const questboard::Cell& cell : board.rowWalk()) {
            ConfigPeaceLib* lib = nullptr;
            if (cell == ringCell) {
                lib = getPeaceLibWithKind(PIECE_KIND_RING);
            } else if (kept(rainbowCells, cell)) {
                lib = getPeaceLibWithKind(PIECE_KIND_RAINBOW);
            } else if (kept(recoveryCells, cell)) {
                lib = getPeaceLibWithKind(PIECE_KIND_RECOVERY);
            } else {
                lib = getRandomPeaceLib(recoveryCount);
            }
            // A cell without a library entry is left empty and the fill goes on.
            if (!lib) continue;
            PeaceView* piece = makePeace(*this, board, lib, cell.x, cell.y, _boardScale, &_peaceImagePool);
            if (!piece) continue;
            if (getConfig()) piece->setID(getConfig()->generatePeaceID());
            piece->setVisible(false);
            decorateByKind(piece, false);
            _pieceContainer->addChild(piece);
            _peaceViewList.push_back(piece);
        }
        if (attempt < 2 && checkAvailablePeace()) break;
    }
    // The pieces are laid out but the board does not count as shown until slideInPuzzlePeace runs.
    setBoardShown(false);
}

// Rebuilds the board from saved text. Pieces get their saved IDs instead of new ones, so whatever
// is looked up by ID finds them again. Unlike setupPuzzlePeace this does not hide the pieces or
// test whether the board is playable.
void QuestBattleBoard::loadPuzzlePeaceFromData(const std::string& pieces, const std::vector<int>& ids,
                                               const std::vector<int>& enhancedIds) {
    ensurePieceBoard();
    if (!_pieceBoard || !_pieceContainer) return;
    chain().forgetBoardPieces();
    _peaceViewList.clear();
    _pieceContainer->removeAllChildren();
    for (const questboard::SavedPeace& saved : questboard::parsePuzzlePeace(*_pieceBoard, pieces, ids)) {
        // Bombs are made from their colour's normal piece and then changed; without a bomb
        // definition the cell stays empty, as for any other kind without one.
        ConfigPeaceLib* bomb = nullptr;
        if (saved.kindDigit == PIECE_KIND_BOMB) {
            bomb = getPeaceLibWithKind(PIECE_KIND_BOMB);
            if (!bomb) continue;
        }
        const bool byColour = saved.kindDigit == PIECE_KIND_NORMAL || saved.kindDigit == PIECE_KIND_BOMB;
        ConfigPeaceLib* lib = byColour ? getNormalPeaceLib(saved.colorType)
                                       : getPeaceLibWithKind(static_cast<PieceKind>(saved.kindDigit));
        if (!lib) continue;
        PeaceView* piece =
            makePeace(*this, *_pieceBoard, lib, saved.cell.x, saved.cell.y, _boardScale, &_peaceImagePool);
        if (!piece) continue;
        // Replaces the colour makePeace took from the library: an entry found by its kind need not
        // have the colour that was saved.
        piece->colorType = saved.colorType;
        piece->setID(saved.id);
        if (piece->kind == PIECE_KIND_RING || piece->kind == PIECE_KIND_RECOVERY) piece->applyTwinkleEffect();
        if (piece->kind == PIECE_KIND_RING) piece->applyArrowEffect();
        if (bomb) {
            // A bomb is enhanced when its saved ID is listed, or when hasBombWithEnhanced holds
            // for the configuration, which then applies to all loaded bombs.
            const bool enhanced =
                std::find(enhancedIds.begin(), enhancedIds.end(), saved.id) != enhancedIds.end() ||
                (getConfig() && getConfig()->hasBombWithEnhanced());
            piece->changePeace(bomb, 0, enhanced);
            piece->applyBombEffect();
        } else if (saved.kindDigit == PIECE_KIND_RAINBOW) {
            piece->applyRainbowEffect(false);
        } else if (saved.kindDigit == PIECE_KIND_HIDEOUT) {
            piece->applyHideoutPiece();
        }
        // Looked up by ID, so it has to come after setID. A bomb has been changed by now and is
        // judged by its final kind.
        if (getConfig() && piece->kind == PIECE_KIND_NORMAL)
            piece->applySkillStatusEffect(getConfig()->configPeaceSkillStatus.getSkillStatus(piece->getID()));
        _pieceContainer->addChild(piece);
        _peaceViewList.push_back(piece);
    }
}

// The refill runs in order: the remaining pieces get their landing rows, new pieces are drawn for
// the gaps, a board that is not playable gets one more draw, and then the new pieces start to
// fall. _movingPeaceCount rises with each move started and drops with each landing; the landing
// that brings it to 0 calls onEndFillTheGap.
void QuestBattleBoard::fillTheGap(float delay) {
    if (!_pieceBoard || !_pieceContainer) return;
    PeaceBoardLayer& board = *_pieceBoard;
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    const char* key = chain().isGroupSelect() ? "PeaceFillDurationFever" : "PeaceFillDuration";
    const float duration = table->getAsFloat(key);
    // Counted once, before the draws, so a recovery piece drawn in this refill does not change the
    // number passed to the next draw.
    int recoveryCount = 0;
    for (const PeaceView* piece : _peaceViewList) {
        if (piece && piece->kind == PIECE_KIND_RECOVERY) ++recoveryCount;
    }
    _movingPeaceCount = 0;
    // All moves of a refill share this start. It grows with the board's width: 7 columns add 6 *
    // 0.0125 = 0.075 s to the delay.
    const float start = delay + static_cast<float>(board.column - 1) * 0.0125f;
    int moving = 0;

    const questboard::FallPlan plan = questboard::planFall(board, _peaceViewList);
    for (const questboard::FallMove& move : plan.moves) {
        PeaceView* piece = move.piece;
        const engine::Vec2 from = piece->getPosition();
        // The row changes before the picture moves, so the look-ups and the playability test
        // further down already see the board as it will be after the fall.
        piece->row = move.toY;
        const engine::Vec2 to =
            getPeaceCenter(engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
        // A ring bound for the bottom row is noted as the fall starts.
        boardFx().checkRingReachBottom(piece);
        ++_movingPeaceCount;
        ++moving;
        moveRefillPiece(piece, from, to, start, duration);
    }

    // Kept so that a second draw can start without the first draw's pieces. The fallen pieces in
    // it already have their new rows.
    const std::vector<PeaceView*> before = _peaceViewList;
    std::map<int, std::vector<PeaceView*>> fresh = generatePeaceByGap(recoveryCount, plan.gaps);
    // A new piece replaces an entry still listed on its cell, such as one that is fading out. The
    // replaced piece leaves the list, not the container. All columns are cleared before the first
    // insertion, so new pieces do not push one another out.
    auto takeCells = [this](const std::map<int, std::vector<PeaceView*>>& columns) {
        for (const auto& [x, pieces] : columns) {
            for (PeaceView* piece : pieces) {
                auto it = std::find_if(_peaceViewList.begin(), _peaceViewList.end(), [&](const PeaceView* p) {
                    return p && p->column == piece->column && p->row == piece->row;
                });
                if (it != _peaceViewList.end()) _peaceViewList.erase(it);
            }
        }
        for (const auto& [x, pieces] : columns)
            _peaceViewList.insert(_peaceViewList.end(), pieces.begin(), pieces.end());
    };
    takeCells(fresh);

    // The new pieces are already listed for this test, though they are not in the container yet.
    // The second draw below is not tested again here.
    if (!checkAvailablePeace()) {
        // Draw again, steering new normal pieces towards a neighbour's colour until two
        // steered colours in a row agree.
        _peaceViewList = before;
        // The pieces of the first draw were not added to the container, so there is nothing to
        // take out of the scene.
        fresh.clear();
        bool steering = true;
        int lastColour = -1;
        const std::map<int, std::vector<questboard::Cell>> cells =
            questboard::newPeaceCells(board, plan.gaps);
        for (int x = board.column - 1; x >= 0; --x) {
            auto it = cells.find(x);
            if (it == cells.end()) continue;
            for (const questboard::Cell& cell : it->second) {
                ConfigPeaceLib* lib = getRandomPeaceLibWithHideoutPiece(recoveryCount);
                if (lib && steering && lib->kind == PIECE_KIND_NORMAL) {
                    std::vector<int> colours;
                    static constexpr int kNeighbours[6][2] = {{0, -2}, {0, 2},  {-1, -1},
                                                              {-1, 1}, {1, -1}, {1, 1}};
                    // Neighbours stand two rows apart in the same column and one row apart in the
                    // columns beside it, as the columns are staggered. Cell (3, 4) has (3, 2), (3,
                    // 6), (2, 3), (2, 5), (4, 3) and (4, 5).
                    for (const auto& d : kNeighbours) {
                        const PeaceView* n = getPeaceFromCell(cell.x + d[0], cell.y + d[1]);
                        if (questboard::isLive(n) && n->kind == PIECE_KIND_NORMAL)
                            colours.push_back(n->colorType);
                    }
                    if (!colours.empty()) {
                        // A colour is listed once per neighbour that has it, so common colours are
                        // likelier: neighbours of colours 1, 1 and 4 give colour 1 in two cases
                        // out of three.
                        const int colour =
                            colours[static_cast<size_t>(engine::random::rand()) % colours.size()];
                        // If the colour has no library entry, the piece drawn at random stays.
                        if (ConfigPeaceLib* steered = getNormalPeaceLib(colour)) lib = steered;
                        // Steered colours 2, 4, 4 end the steering at the third, and the remaining
                        // cells keep their random draw. Cells without a steered colour in between
                        // do not reset lastColour.
                        if (colour == lastColour) steering = false;
                        lastColour = colour;
                    }
                }
                if (!lib) continue;
                PeaceView* piece =
                    makePeace(*this, board, lib, cell.x, cell.y, _boardScale, &_peaceImagePool);
                if (!piece) continue;
                if (getConfig()) piece->setID(getConfig()->generatePeaceID());
                fresh[x].push_back(piece);
                // Listed at once, so the next cells can take this piece as a neighbour. An erasing
                // piece still listed on the same cell does no harm, as getPeaceFromCell prefers
                // the live one.
                _peaceViewList.push_back(piece);
            }
        }
    }

    for (const auto& [x, pieces] : fresh) {
        const int gaps = plan.gaps.count(x) ? plan.gaps.at(x) : 0;
        for (PeaceView* piece : pieces) {
            _pieceContainer->addChild(piece);
            decorateByKind(piece, true);
            const engine::Vec2 to = getPeaceCenter(
                engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
            // New pieces of a column start the same distance above their cells, so they keep their
            // spacing and come down as a block. With two gaps the distance is three scaled piece
            // heights.
            const engine::Vec2 from(to.x,
                                    to.y + board.peaceHeight * static_cast<float>(gaps + 1) * _boardScale);
            piece->setPosition(from);
            boardFx().checkRingReachBottom(piece);
            ++_movingPeaceCount;
            ++moving;
            moveRefillPiece(piece, from, to, start, duration);
        }
    }
    // With no move started, no landing will ever call onEndFillTheGap, so the chain's group
    // selection is called directly.
    if (moving == 0) chain().selectGroup();
}

// Takes duration before delay, while moveRefillPiece and startPieceMove take delay first. All are
// floats, so swapped arguments would still compile.
void QuestBattleBoard::moveToPeace(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to,
                                   float duration, float delay, Done done) {
    // A piece that is gone or already erasing does not move; the refill still counts it,
    // on the next frame, so that its count does not run out while the refill is planned.
    if (!piece || piece->isErasing()) {
        if (done) execDelay(0, done);
        return;
    }
    // Landed when the move ends; the jump in place follows.
    startPieceMove(piece, from, to, delay, duration,
                   engine::CallFunc::create([piece, done = std::move(done)] {
                       piece->setOpacity(255);
                       if (done) done();
                   }),
                   true);
}

void QuestBattleBoard::moveRefillPiece(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to,
                                       float delay, float duration) {
    if (!piece || piece->isErasing()) {
        // On the first move of a refill the count stands at 1. Taken off at once, it would reach 0
        // and end the refill before the second move was counted.
        execDelay(0, [this] {
            if (--_movingPeaceCount == 0) onEndFillTheGap();
        });
        return;
    }
    // Two pointers fit the call's own storage: making a landing allocates nothing. A refill's
    // piece has landed once its jump is over.
    startPieceMove(piece, from, to, delay, duration, engine::CallFunc::create([this, piece] {
                       piece->setOpacity(255);
                       // Landings may come in any order; the one that brings the count to 0 ends
                       // the refill.
                       if (--_movingPeaceCount == 0) onEndFillTheGap();
                   }),
                   false);
}

void QuestBattleBoard::startPieceMove(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to,
                                      float delay, float duration, engine::FiniteTimeAction* landing,
                                      bool landsBeforeJump) {
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    // The jump values are kept until the table's revision changes, so moving a whole board of
    // pieces does not look them up by name for each piece, yet a changed table still takes effect
    // on the next move.
    if (_pieceJump.revision != table->revision()) {
        _pieceJump.revision = table->revision();
        _pieceJump.duration = table->getAsFloat("PeaceMoveJumpDuration");
        _pieceJump.height = table->getAsFloat("PeaceMoveJumpH");
    }
    const float jumpDuration = _pieceJump.duration;
    const float jumpHeight = _pieceJump.height;
    piece->clearTouchAction();
    // Two moves must not pull on one piece at the same time. Callbacks of the earlier move that
    // have not run yet are dropped with it.
    piece->stopAllActions();
    piece->setPosition(from);
    // Tag 1 marks a piece on the move and 0 a settled one. Both endings below test it, so the
    // first to run wins.
    piece->setTag(1);
    // Runs once, also when the piece leaves the scene before it settles. Then the battle may
    // be gone, so that road touches only the piece.
    auto settle = [piece] {
        if (piece->getTag() == 0) return;
        piece->setTag(0);
    };
    piece->setOnExitCallback(settle);
    // Settled on the board: a ring that came down to the bottom row flies to the top left.
    auto settled = [this, piece] {
        // A tag of 0 means the exit callback has already settled the piece, and then no ring
        // flight is started.
        if (piece->getTag() == 0) return;
        piece->setTag(0);
        if (boardFx().checkRingReachBottom(piece))
            boardFx().moveRingPeaceToTopLeft(
                engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row)));
    };
    // The move has already brought the piece to this target, so the jump goes up and comes back
    // down on the spot.
    auto* jump = engine::JumpTo::create(jumpDuration, to, jumpHeight, 1);
    // The flag swaps the two middle steps. With a delay of 0.1, a move of 0.2 and a jump of 0.15
    // s, landing runs at about 0.3 s when it comes before the jump and at 0.45 s when it comes
    // after. settled is last either way, so a ring flies off after its jump.
    piece->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveTo::create(duration, to),
                                 landsBeforeJump ? landing : jump, landsBeforeJump ? jump : landing,
                                 engine::CallFunc::create(settled)));
}

// Only makes the pieces and sorts them by column; fillTheGap lists them, adds them to the
// container and starts their fall, and may still discard them for a second draw.
std::map<int, std::vector<PeaceView*>> QuestBattleBoard::generatePeaceByGap(int recoveryCount,
                                                                            const std::map<int, int>& gaps) {
    std::map<int, std::vector<PeaceView*>> fresh;
    if (!_pieceBoard) return fresh;
    std::vector<questboard::Cell> cells;
    std::size_t total = 0;
    // Negative counts are taken as 0, since one converted to size_t would become a huge number to
    // reserve.
    for (const auto& [x, count] : gaps)
        total += static_cast<std::size_t>(std::max(count, 0));
    cells.reserve(total);
    questboard::appendNewPeaceCells(*_pieceBoard, gaps, cells);
    for (const questboard::Cell& cell : cells) {
        ConfigPeaceLib* lib = getRandomPeaceLibWithHideoutPiece(recoveryCount);
        if (!lib) continue;
        PeaceView* piece = makePeace(*this, *_pieceBoard, lib, cell.x, cell.y, _boardScale, &_peaceImagePool);
        if (!piece) continue;
        if (getConfig()) piece->setID(getConfig()->generatePeaceID());
        fresh[cell.x].push_back(piece);
    }
    return fresh;
}

void QuestBattleBoard::removePeace(engine::Node* node) {
    if (!node) return;
    // The node may be something other than a piece. Then it is only forgotten by the chain, hidden
    // and taken off its parent.
    auto* piece = dynamic_cast<PeaceView*>(node);
    // No list may keep a piece that is about to be freed: the chain's go first.
    chain().forgetPiece(node, piece);
    if (piece) {
        chain().recordRemovedPeace(piece, 1);
        _peaceViewList.erase(std::remove(_peaceViewList.begin(), _peaceViewList.end(), piece),
                             _peaceViewList.end());
    }
    node->setVisible(false);
    // The parent's reference may be the last one. This one keeps the piece alive until its picture
    // has been handed back to the pool below.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParent();
    // Off the board a piece is done with (a holder checks it is still on the board before
    // using it): its picture serves a piece of a later refill.
    if (piece) piece->recycleImage(_peaceImagePool);
}

// Turns a piece into another colour or kind in place, with size, effects and skill status redone
// to match.
void QuestBattleBoard::changePeace(PeaceView* piece, ConfigPeaceLib* lib, bool enhanced) {
    if (!piece || !lib) return;
    // The same colour and kind leaves the piece untouched, whatever enhanced says.
    if (lib->colorType == piece->colorType && lib->kind == piece->kind) return;
    // Recolouring a normal piece to another normal one keeps its ID, and with it the skill status
    // looked up at the end. A change from or to a special kind gives a new ID, and the status is
    // then the one belonging to that ID.
    if ((lib->kind != PIECE_KIND_NORMAL || piece->kind != PIECE_KIND_NORMAL) && getConfig()) {
        piece->setID(getConfig()->generatePeaceID());
    }
    piece->changePeace(lib, 0, enhanced);
    if (_pieceBoard) {
        // The size is fitted again because the new picture need not have the measurements of the
        // old one.
        piece->applyProperPeaceSize(
            engine::Size(_pieceBoard->peaceContentWidth, _pieceBoard->peaceContentHeight), _boardScale);
    }
    switch (piece->kind) {
    case PIECE_KIND_RECOVERY:
        piece->applyTwinkleEffect();
        break;
    case PIECE_KIND_BOMB:
        piece->applyBombEffect();
        break;
    case PIECE_KIND_RAINBOW:
        piece->applyRainbowEffect(true);
        break;
    case PIECE_KIND_HIDEOUT:
        piece->applyHideoutPiece();
        break;
    default:
        piece->removeEffect();
        break;
    }
    if (getConfig())
        piece->applySkillStatusEffect(getConfig()->configPeaceSkillStatus.getSkillStatus(piece->getID()));
}

std::string QuestBattleBoard::serializePuzzlePeace() const {
    return questboard::serializePuzzlePeace(_peaceViewList);
}

bool QuestBattleBoard::isDoubleCheck() const {
    return questboard::isDoubleCheck(_peaceViewList);
}

// ---- clearable groups ----

std::map<int, std::vector<engine::Vec2>> QuestBattleBoard::getEnableToClearPeaceGroupMap() const {
    std::map<int, std::vector<engine::Vec2>> groups;
    if (!_pieceBoard) return groups;
    for (const auto& [id, cells] : questboard::getEnableToClearPeaceGroupMap(*_pieceBoard, _peaceViewList)) {
        // The hint suits ids that arrive in ascending order, where each insertion goes straight to
        // the back. In another order the result is the same, only slower to build.
        std::vector<engine::Vec2>& out =
            groups.emplace_hint(groups.end(), id, std::vector<engine::Vec2>())->second;
        out.reserve(cells.size());
        for (const questboard::Cell& cell : cells)
            out.push_back(toVec(cell));
    }
    return groups;
}

std::vector<engine::Vec2> QuestBattleBoard::getEnableToClearPeaceList() const {
    std::vector<engine::Vec2> out;
    if (!_pieceBoard) return out;
    // Unlike the group map above, this query is given the party's attributes; null members are
    // already left out of them.
    for (const questboard::Cell& cell : questboard::getEnableToClearPeaceList(
             *_pieceBoard, _peaceViewList, questparty::partyAttrs(getPlayerList()))) {
        out.push_back(toVec(cell));
    }
    return out;
}

bool QuestBattleBoard::checkAvailablePeace() {
    // Without a board there is nothing a shuffle could change.
    if (!_pieceBoard || _peaceViewList.empty()) return true;
    // Runs twice a refill. Any group of three makes the board playable, whichever colours
    // the party has, so the party's colours are not listed for it.
    return questboard::checkAvailablePeace(*_pieceBoard, _peaceViewList, {}, chain().isGroupSelect());
}

// Recolours a few chosen pieces so that no shuffle is needed. False means nothing was chosen and
// the board is unchanged, so the caller has to find another way to go on.
bool QuestBattleBoard::changePeaceForAvoidShuffle() {
    if (!_pieceBoard) return false;
    const auto chosen = questboard::choosePeaceForAvoidShuffle(*_pieceBoard, _peaceViewList, s_random);
    if (chosen.empty()) return false;
    for (const auto& [cell, colour] : chosen) {
        PeaceView* piece = getPeaceFromCell(cell.x, cell.y);
        ConfigPeaceLib* lib = getNormalPeaceLib(colour);
        // A choice whose piece or colour cannot be found is passed over; the others are still
        // carried out and the result stays true.
        if (!piece || !lib) continue;
        // Calls the piece's own changePeace, not the board's: the ID stays as it is, and skill
        // status and kind effects are not applied again.
        piece->changePeace(lib, 0, false);
        piece->applyProperPeaceSize(
            engine::Size(_pieceBoard->peaceContentWidth, _pieceBoard->peaceContentHeight), _boardScale);
        // One-shot effects: each goes at its end, or every recolouring would leave one more.
        if (PartsBase* part =
                DispUtils::PartsLoadUI(piece, "ccbi/parts/quest/pieceChange/PieceChange02", nullptr))
            part->setLocalZOrder(kEffectZOrder);
    }
    if (engine::Node* crowns = crownContainer())
        DispUtils::PartsLoadUI(crowns, "ccbi/parts/quest/pieceChange/PieceChange01", nullptr);
    return true;
}

std::vector<std::vector<PeaceView*>> QuestBattleBoard::getEnableToClearRainbowPeaceGroupList() const {
    if (!_pieceBoard) return {};
    return questboard::getEnableToClearRainbowPeaceGroupList(*_pieceBoard, _peaceViewList);
}

std::vector<PeaceView*> QuestBattleBoard::getEnableToClearRainbowPeaceList() const {
    const auto groups = getEnableToClearRainbowPeaceGroupList();
    if (groups.empty()) return {};
    // Each group has the same chance, whatever its size. The empty case has returned above, so the
    // remainder has a divisor of at least 1.
    return groups[static_cast<size_t>(engine::random::rand()) % groups.size()];
}

std::vector<std::pair<int, engine::Vec2>>
QuestBattleBoard::getRainbowPeaceList(const std::string& pattern) const {
    std::vector<std::pair<int, engine::Vec2>> out;
    if (!_pieceBoard) return out;
    for (const auto& [value, cell] :
         questboard::getRainbowPeaceList(*_pieceBoard, _peaceViewList, pattern, s_random))
        out.emplace_back(value, toVec(cell));
    return out;
}

// Drops the pieces in column by column, starting at the right, and returns the seconds the caller
// should allow for it.
float QuestBattleBoard::slideInPuzzlePeace() {
    // All times below are numbers of steps multiplied by f, so the whole slide changes speed with
    // it.
    const float f = TurnTimer::getFrameRateForEngineAction();
    if (!_pieceBoard) return 0;
    float delay = 0;
    for (int x = _pieceBoard->column - 1; x >= 0; --x) {
        // The complete walk is gone through for each column and filtered by x, which keeps the
        // walk's own order within the column.
        for (const questboard::Cell& cell : _pieceBoard->columnWalk()) {
            if (cell.x != x) continue;
            PeaceView* piece = getPeaceFromCell(cell.x, cell.y);
            if (!piece) continue;
            const engine::Vec2 to =
                getPeaceCenter(engine::Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y)));
            // Starts one board height above the cell, and shows the piece only after it has been
            // moved there, so it does not appear in its final place first.
            piece->setPosition(engine::Vec2(to.x, to.y + _pieceBoard->boardHeight));
            piece->setVisible(true);
            piece->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay),
                engine::EaseCubicActionOut::create(engine::MoveTo::create(18 * f, to))));
        }
        // Added for empty columns as well, so the timing depends on the board's width and not on
        // the pieces it holds.
        delay += 4 * f;
    }
    // Counts as shown from the start of the slide, while the pieces are still on their way.
    setBoardShown(true);
    // Seven columns give 46 * f. The last column starts at 24 * f and lands at 42 * f, so the
    // returned time includes one more column step after the last landing.
    return static_cast<float>(_pieceBoard->column * 4 + 18) * f;
}

QuestBattleBoard::~QuestBattleBoard() = default;

void QuestBattleBoard::setPieceContainer(engine::Node* container) {
    _pieceContainer = container;
}

engine::Node* QuestBattleBoard::pieceBoardFrame() {
    // _peaceBoard is the frame node from which the board hangs, whereas _pieceBoard is the board
    // layer itself; the names differ by two letters. Without a frame the screen layer takes its
    // place.
    return _peaceBoard ? _peaceBoard.get() : static_cast<engine::Node*>(screenLayer());
}
