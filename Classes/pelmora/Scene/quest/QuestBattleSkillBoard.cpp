// Skills that change the board: the change record of a prince's or an enemy's board skill
// and its timing, the replace, status and erase operations with their timed steps, the
// streaks, lines, circles and areas that announce them, and the board effect types of a
// prince's skill.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleEffects.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillParams.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/StreakEffect.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using SkillCorrectInfo = QuestSkill::SkillCorrectInfo;
using Cells = QuestBattleSkillBoard::Cells;

using questskillparams::first;
using questskillparams::firstApply;

namespace {
// Turns board skills into timed changes of the pieces. runBoardSkill looks up a handler for a
// prince's effect; changes of kind or colour can also travel as a SkillCorrectInfo record, which
// execChangePanelSkill builds and then stores for a later stage or hands to
// invokeChangePanelSkill. Both ways pick cells, show a circle, streak or line, and call an
// applySkill operation that schedules marks, change and clean-up as separate delays. Cells travel
// through those delays, not piece pointers, and the steps look the pieces up again because the
// board may have changed. Every early exit has to pass the done callback on, since the caller
// waits for it.
constexpr int kMarkLayerTag = 10000;
constexpr int kLineClipTag = 101010;
// Guard categories, looked up and counted down separately: this one stops a change of the piece
// odds, the next one a recolouring of pieces already on the board.
constexpr int kGuardPanelRate = 82;
constexpr int kGuardRecolour = 83;
constexpr const char* kWhiteMask = "pelmora/images/quest/skill_peace_white_mask.png";
constexpr const char* kDefaultCircle = "ccbi/parts/quest/bombEffects/bombEffectsTap";
constexpr const char* kMonsterCircle = "ccbi/parts/quest/avility/AbilityPuzzleEffect";
// Bombs from these cards are placed cell by cell, each with its own effect part; other cards'
// bombs appear together under one circle.
constexpr std::int64_t kSpecialBombCards[] = {97, 10097, 20097};

// A null or empty cue is silent, which lets the erase operations take a null sound and hold it as
// an empty string.
void playSe(const char* cue) {
    if (cue && *cue) PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// Reads 0 past the end. The invoke methods check the length with hasParams first, so that a short
// record is reported and skipped and not played with zeros.
std::int64_t param(const SkillCorrectInfo& info, size_t i) {
    return i < info.params.size() ? info.params[i] : 0;
}

// A quest attribute as a normal piece colour: 1-5 give 0-4, anything else purple.
int colourOfAttr(std::int64_t attr) {
    // Outside 1-5 in any width: a damaged record's 2^32 + 1 must not wrap to red.
    if (attr < 1 || attr > 5) return 4;
    return QuestBattleBoard::questAttrToPeaceColorType(static_cast<int>(attr));
}

// Cells are (column, row), so x is the column.
engine::Vec2 cellOf(const PeaceView* piece) {
    return engine::Vec2(static_cast<float>(piece->column), static_cast<float>(piece->row));
}
} // namespace

// ---- the mark layer ----

engine::Node* QuestBattleSkillBoard::addSkillMarkLayerMasks(const Cells& cells, int masksPerCell,
                                                            bool renderMask, float fadeIn, float waitOut,
                                                            float scale, engine::Node* layer) {
    // With `waitOut` above 0 the masks start visible and fade out over 0.5 s after that wait;
    // otherwise they fade in over `fadeIn` and stay until the layer is removed. A null `layer`
    // makes a new one under kMarkLayerTag, while a given one is added to, so that two calls can
    // share the layer that removeSkillMarkLayer takes off. Returns null without the board dim.
    if (!puzzleBoardDim()) return nullptr;
    if (!layer) {
        layer = engine::Node::create();
        puzzleBoardDim()->addChild(layer, 0, kMarkLayerTag);
    }
    for (const engine::Vec2& cell : cells) {
        for (int i = 0; i < masksPerCell; ++i) {
            // One render mask per white mask, also when the mask picture is missing: the
            // stencil must not depend on the picture.
            if (renderMask) boardFx().addRenderMask(cell, scale);
            engine::Sprite* mask = engine::Sprite::create(kWhiteMask);
            if (!mask) continue;
            // The result is mask times board plus board, so an opaque white mask doubles what lies
            // under it: 0.3 becomes 0.6, and a second mask on the same cell brings it to full
            // brightness. That is why callers choose the number of masks per cell.
            mask->setBlendFunc(engine::BlendFunc{0x0306 /* destination colour */, 1 /* one */});
            // The layer is a child of the dim and is drawn with the dim's scale, so position and
            // size are divided by it. At scale 2 a centre of (100, 60) is set as (50, 30) and
            // shows at (100, 60) again.
            mask->setPosition(board().getPeaceCenter(cell) / scale);
            mask->setScale(1.0f / scale);
            if (waitOut > 0) {
                mask->runAction(engine::Sequence::create(engine::DelayTime::create(waitOut),
                                                         engine::FadeTo::create(0.5f, 0), nullptr));
            } else {
                mask->setOpacity(0);
                mask->runAction(engine::FadeTo::create(fadeIn, 255));
            }
            layer->addChild(mask);
        }
    }
    return layer;
}

// Takes off one layer per call, so marks that should go together have to share a layer. A call
// without a layer or without the dim does nothing.
void QuestBattleSkillBoard::removeSkillMarkLayer() {
    if (puzzleBoardDim() && puzzleBoardDim()->getChildByTag(kMarkLayerTag))
        puzzleBoardDim()->removeChildByTag(kMarkLayerTag);
}

// The end every board change shares: the board shakes (when asked), the marks come off and
// the chains are found again; the mark layer goes once the change has played.
void QuestBattleSkillBoard::endSkillBoardChange(bool quake) {
    if (quake) boardFx().quakePuzzleBoard();
    if (renderEffectNode()) renderEffectNode()->removeAllMask();
    chain().selectGroup();
}

void QuestBattleSkillBoard::closeSkillMarksLater(Done done) {
    // The 1.2 s run from the moment the change is asked for. The replace operations change their
    // last piece at 0.6 s at the latest, which leaves another 0.6 s to see the result before the
    // marks go and `done` runs.
    execDelay(1.2f, [this, done = std::move(done)] {
        removeSkillMarkLayer();
        if (done) done();
    });
}

// ---- replacing ----

void QuestBattleSkillBoard::applySkillReplacePeace(float delay, const Cells& cells, ConfigPeaceLib* lib,
                                                   bool enhanced, int effectId, Done done) {
    // Plays in one of two ways. With an effect id and at least one cell the pieces change one by
    // one within 0.6 s, each with its own effect part, and `delay` isn't used. Otherwise all cells
    // are marked after `delay` and change together at 0.6 s, so `delay` has to stay below 0.6 or
    // the marks would come after the change. Without the board dim nothing changes and `done` runs
    // at once.
    if (!puzzleBoardDim()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    const float scale = boardFx().markScale(); // the dim's scale when the change is asked for
    if (effectId != 0 && !cells.empty()) {
        // Ten cells give a step of 0.06 s, so the changes start at 0, 0.06 and so on up to 0.54 s,
        // all before the chain search at 0.6 s. A cell that is empty now is skipped without using
        // up a step.
        const float step = 0.6f / static_cast<float>(cells.size());
        float t = 0;
        for (const engine::Vec2& cell : cells) {
            if (!board().getPeaceFromMatrix(cell)) continue;
            execDelay(t, [this, cell, lib, enhanced, effectId, scale] {
                // The piece seen when this was scheduled may have been erased or replaced since,
                // so the cell is read again and an empty one is skipped.
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                if (!piece) return;
                skills().startSkillEffectPart(screenLayer(), questeffect::file(effectId),
                                              board().getPeacePosition(piece), nullptr);
                boardFx().addRenderMask(cell, scale);
                piece->setSelected(false);
                board().changePeace(piece, lib, enhanced);
                playSe("12030");
            });
            t += step;
        }
        execDelay(0.6f, [this] { chain().selectGroup(); });
    } else {
        execDelay(delay, [this, cells, scale] {
            addSkillMarkLayerMasks(cells, 2, true, 0.5f, 0, scale);
            for (const engine::Vec2& cell : cells) {
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                // A piece that is already selected isn't touched again, so a cell listed twice
                // gets one touch action.
                if (piece && !piece->isSelected()) {
                    piece->setSelected(true);
                    piece->applyTouchAction();
                }
            }
        });
        execDelay(0.6f, [this, cells, lib, enhanced] {
            boardFx().flashWhiteLayer();
            for (const engine::Vec2& cell : cells) {
                if (PeaceView* piece = board().getPeaceFromMatrix(cell)) {
                    // Undoes the selection made by the marking step before the piece becomes
                    // another one.
                    piece->setSelected(false);
                    board().changePeace(piece, lib, enhanced);
                }
            }
            endSkillBoardChange(true);
            playSe("12030");
        });
    }
    closeSkillMarksLater(std::move(done));
}

void QuestBattleSkillBoard::applySkillReplacePeace(float delay, const ReplaceEntries& entries, int effectId,
                                                   bool quake, ReplaceChange perPiece, Done done) {
    // Same two ways and same times as the overload above, but what happens to a piece is left to
    // `perPiece`, called with the entry's value. The marking step selects the pieces and this
    // method doesn't undo it, so `perPiece` has to clear the selection itself, as the one in
    // invokeChangePanelSkill_96 does before it changes a piece.
    if (!perPiece || !puzzleBoardDim()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    const float scale = boardFx().markScale();
    if (effectId != 0 && !entries.empty()) {
        const float step = 0.6f / static_cast<float>(entries.size());
        float t = 0;
        for (const auto& [value, cell] : entries) {
            if (!board().getPeaceFromMatrix(cell)) continue;
            // `value` and `cell` are structured bindings, which a lambda can't capture by plain
            // name before C++20; the init-captures make real copies, which the delayed step needs
            // anyway.
            execDelay(t, [this, value = value, cell = cell, perPiece, effectId, scale] {
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                if (!piece) return;
                skills().startSkillEffectPart(screenLayer(), questeffect::file(effectId),
                                              board().getPeacePosition(piece), nullptr);
                boardFx().addRenderMask(cell, scale);
                perPiece(piece, value);
                playSe("12045");
            });
            t += step;
        }
        execDelay(0.6f, [this] { chain().selectGroup(); });
    } else {
        Cells cells;
        for (const auto& entry : entries)
            cells.push_back(entry.second);
        execDelay(delay, [this, cells, scale] {
            addSkillMarkLayerMasks(cells, 2, true, 0.5f, 0, scale);
            for (const engine::Vec2& cell : cells) {
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                if (piece && !piece->isSelected()) {
                    piece->setSelected(true);
                    piece->applyTouchAction();
                }
            }
        });
        execDelay(0.6f, [this, entries, perPiece, quake] {
            boardFx().flashWhiteLayer();
            for (const auto& [value, cell] : entries) {
                if (PeaceView* piece = board().getPeaceFromMatrix(cell)) perPiece(piece, value);
            }
            endSkillBoardChange(quake);
            playSe("12045");
        });
    }
    closeSkillMarksLater(std::move(done));
}

void QuestBattleSkillBoard::applySkillReplaceMulticoloredPeace(float delay,
                                                               const std::map<int, Cells>& cellsByColour,
                                                               bool enhanced, int effectId, Done done) {
    // The map's key is the colour the cells are to get, not the one they have. Keys outside 0 to 5
    // are passed over.
    if (!puzzleBoardDim()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    const float scale = boardFx().markScale();
    if (effectId != 0 && !cellsByColour.empty()) {
        // Colours 0 to 5 in order; a colour the map lacks has no cells.
        for (int colour = 0; colour <= 5; ++colour) {
            auto it = cellsByColour.find(colour);
            if (it == cellsByColour.end() || it->second.empty()) continue;
            // Each colour spreads its own cells over the same 0.6 s, and the colours run side by
            // side: three cells of colour 0 start at 0, 0.2 and 0.4 s while six cells of colour 1
            // start at 0, 0.1 and so on up to 0.5 s.
            const float step = 0.6f / static_cast<float>(it->second.size());
            float t = 0;
            for (const engine::Vec2& cell : it->second) {
                if (!board().getPeaceFromMatrix(cell)) continue;
                execDelay(t, [this, cell, colour, enhanced, effectId, scale] {
                    PeaceView* piece = board().getPeaceFromMatrix(cell);
                    if (!piece) return;
                    skills().startSkillEffectPart(screenLayer(), questeffect::file(effectId),
                                                  board().getPeacePosition(piece), nullptr);
                    boardFx().addRenderMask(cell, scale);
                    piece->setSelected(false);
                    board().changePeace(piece, board().getNormalPeaceLib(colour), enhanced);
                    playSe("12030");
                });
                t += step;
            }
        }
        execDelay(0.6f, [this] { chain().selectGroup(); });
    } else {
        Cells all;
        // The lists of colours 0 to 5 in order; a colour the map lacks has none.
        for (int colour = 0; colour <= 5; ++colour) {
            auto it = cellsByColour.find(colour);
            if (it == cellsByColour.end()) continue;
            all.insert(all.end(), it->second.begin(), it->second.end());
        }
        execDelay(delay, [this, all, scale] {
            addSkillMarkLayerMasks(all, 2, true, 0.5f, 0, scale);
            for (const engine::Vec2& cell : all) {
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                if (piece && !piece->isSelected()) {
                    piece->setSelected(true);
                    piece->applyTouchAction();
                }
            }
        });
        // The marking step needs just the flat list of cells; this one needs the map, since a
        // cell's new colour is the key it stands under.
        execDelay(0.6f, [this, cellsByColour, enhanced] {
            boardFx().flashWhiteLayer();
            // A colour the map lacks has no cells to change; the end still runs, or the
            // render masks would stay on the board and its chains never be looked for again.
            for (int colour = 0; colour <= 5; ++colour) {
                auto it = cellsByColour.find(colour);
                if (it == cellsByColour.end()) continue;
                for (const engine::Vec2& cell : it->second) {
                    if (PeaceView* piece = board().getPeaceFromMatrix(cell)) {
                        piece->setSelected(false);
                        board().changePeace(piece, board().getNormalPeaceLib(colour), enhanced);
                    }
                }
            }
            endSkillBoardChange(true);
            playSe("12030");
        });
    }
    closeSkillMarksLater(std::move(done));
}

void QuestBattleSkillBoard::applySkillStatusPeace(float delay, const Cells& cells, int effectId,
                                                  ConfigPeaceSkillStatus::SkillStatus status, Done done) {
    // Shows a status on the pieces without replacing them. The masks start visible, wait 0.8 s and
    // fade for 0.5 s, so they are gone 1.3 s after `delay`. The layer is removed 1.5 s after the
    // call, so a `delay` above 0.2 s would cut the fade short.
    if (!puzzleBoardDim()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    const float scale = boardFx().markScale();
    execDelay(delay, [this, cells, effectId, status, scale] {
        addSkillMarkLayerMasks(cells, 2, false, 0, 0.8f, scale);
        for (const engine::Vec2& cell : cells) {
            PeaceView* piece = board().getPeaceFromMatrix(cell);
            if (!piece) continue;
            if (!piece->isSelected()) {
                piece->applyTouchAction();
                piece->applySkillStatusEffect(status);
            }
            skills().startSkillEffectPart(screenLayer(), questeffect::file(effectId),
                                          board().getPeacePosition(piece), nullptr);
        }
    });
    execDelay(1.5f, [this, done] {
        removeSkillMarkLayer();
        chain().selectGroup();
        if (done) done();
    });
}

// ---- erasing ----

void QuestBattleSkillBoard::erasePieceForSkill(PeaceView* piece) {
    // Counted up before the effect starts, because the end of that effect counts it down again.
    ++chain().soulCount();
    if (engine::Node* parent = piece->getParent())
        effects().showDisappearEffect(parent->convertToWorldSpace(piece->getPosition()), nullptr, 0);
    // The erase action marks the piece erasing itself; marking it first made the action
    // return at once, so the piece stayed on the board, still drawn, under the one that fell
    // on its cell. The disappear effect's end releases the soul and counts it down.
    piece->applyEraseAction(0, 0.002f, [this](engine::Node* node) { board().removePeace(node); });
}

void QuestBattleSkillBoard::removeUnusedSkillStatus() {
    std::set<int> onBoard;
    // Collects the ids still in the board's view list. The set drops duplicates, so each id is
    // passed on once and in ascending order.
    for (const PeaceView* piece : board().getPeaceViewList())
        if (piece) onBoard.insert(piece->getID());
    if (getConfig())
        getConfig()->configPeaceSkillStatus.removeUnusedSkillStatus(
            std::vector<int>(onBoard.begin(), onBoard.end()));
}

engine::Vec2 QuestBattleSkillBoard::getPeaceListMidPoint(const Cells& cells) const {
    // An empty list gives the origin and also keeps the division below from dividing by zero.
    if (cells.empty()) return engine::Vec2::ZERO;
    engine::Vec2 sum;
    for (const engine::Vec2& cell : cells) {
        if (const PeaceView* piece = board().getPeaceFromMatrix(cell)) sum += board().getPeacePosition(piece);
    }
    return sum / static_cast<float>(cells.size());
}

void QuestBattleSkillBoard::applySkillErasePeace(float delay, const Cells& cells, const char* sound,
                                                 bool counted, QuestPlayer* player, bool asChainLength,
                                                 Done done) {
    // Three steps timed from the call: marks after `delay`, the erase at 1.0 s, `done` at 1.5 s.
    // `delay` has to stay below 1.0, or the marks would be put on after the step that removes
    // them. `counted` decides whether the erase feeds attack, chain, mission values and recovery
    // points; without it the pieces just go and the gaps are filled.
    if (!puzzleBoardDim()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    // Held as a string because the erase step runs a second later, when the caller's pointer may
    // no longer be valid. A null sound becomes an empty cue, which playSe ignores.
    const std::string cue = sound ? sound : "";
    const float scale = boardFx().markScale();
    execDelay(delay, [this, cells, scale] {
        addSkillMarkLayerMasks(cells, 2, false, 0.5f, 0, scale);
        for (const engine::Vec2& cell : cells) {
            PeaceView* piece = board().getPeaceFromMatrix(cell);
            if (piece && piece->kind == PIECE_KIND_NORMAL && !piece->isSelected()) {
                piece->setSelected(true);
                piece->applyTouchAction();
            }
        }
        boardFx().quakePuzzleBoard();
    });
    // Reset now and not in the erase step's loop, so that the totals the loop builds through
    // countSkillErasedPiece belong to this erase.
    chain().resetSkillEraseCounts();
    execDelay(1.0f, [this, cells, cue, counted, player, asChainLength] {
        removeSkillMarkLayer();
        std::vector<int> colours, ids;
        QuestPanelEraseData record;
        const bool mission = isPuzzleMissionBattle();
        int n = 0;
        for (const engine::Vec2& cell : cells) {
            PeaceView* piece = board().getPeaceFromMatrix(cell);
            if (!piece) continue;
            // Hideout pieces are counted whatever `counted` says.
            if (piece->kind == PIECE_KIND_HIDEOUT && getConfig())
                ++getConfig()->_hideoutPieceInfo._eraseCount;
            if (counted && piece->kind == PIECE_KIND_NORMAL) {
                colours.push_back(piece->colorType);
                // The colour is used as an index into arrays with one entry for each of the
                // colours 0 to 5, so any other value must stay out of them.
                if (piece->colorType >= 0 && piece->colorType <= 5) {
                    if (mission) {
                        ++record.erasedCount[piece->colorType];
                        record.erasedIds[piece->colorType].push_back(piece->getID());
                    }
                    chain().countSkillErasedPiece(piece->colorType, piece->getID());
                    ids.push_back(piece->getID());
                }
            }
            // Comes after kind, colour and id have been read, because the erase action ends by
            // removing the piece from the board.
            erasePieceForSkill(piece);
            ++n;
        }
        if (getConfig())
            getConfig()->configPeaceSkillStatus.removeSkillStatus(ids, ConfigPeaceSkillStatus::Poison);
        playSe(cue.c_str());
        attack().applyPlayerPreparedAttackFlg(colours);
        // Passes on the totals the loop has just built, in one call for the whole list.
        // applySkillEraseFastPeace instead makes one call per piece.
        if (counted)
            attack().applyErasePeaceCountForAttack(chain().getErasePeaceCount(), false, player, false);
        board().fillTheGap(0.2f);
        if (counted) {
            // The pieces now on the cells, after the erase and the refill.
            chain().applyChainCounter(getPeaceListMidPoint(cells));
            if (getPuzzleMissionLogic()) {
                getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASED_PIECES, n);
                // `n` is every piece erased, of any kind. With `asChainLength` the whole erase is
                // also recorded as a single erasure of that size, so 12 pieces count as one
                // erasure of 12.
                if (asChainLength) getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASURE_SIZE, n);
            }
            // Has to follow applyChainCounter, because addSkillEraseRecord copies the chain
            // counter into the record.
            if (mission) addSkillEraseRecord(record);
            popSkillEraseRecoveryPoints();
            attack().applyAttackUpByChainEffect();
        }
    });
    execDelay(1.5f, done);
}

void QuestBattleSkillBoard::addSkillEraseRecord(QuestPanelEraseData& record) {
    // addPanelEraseRecord takes the counts but neither the ids nor the chain count, so the new
    // record is looked up again by its turn and completed. The ids are moved out, so the caller's
    // record is used up afterwards.
    const int turn = chain().addPanelEraseRecord(record.erasedCount, true);
    if (QuestPanelEraseData* kept = chain().findPanelEraseData(turn)) {
        kept->chainCount = chain().getChainCounter();
        for (int c = 0; c < 6; ++c)
            kept->erasedIds[c] = std::move(record.erasedIds[c]);
    }
}

void QuestBattleSkillBoard::popSkillEraseRecoveryPoints() {
    bool shown = false;
    // `shown` starts false and is set through the pointer; when it stays false nothing is
    // displayed. In a mission battle the value goes to the score display, otherwise it pops up as
    // recovery points.
    const int value = soul().getPopRecoveryPointValue(1, &shown);
    if (!shown) return;
    if (isPuzzleMissionBattle())
        gauges().setNumScoreWithAnim(getConfig() ? getConfig()->getScore() : 0, value, 0.5f, true);
    else
        display().popRecoveryPointEffect(value);
}

// Erases the pieces one after another and books each as its own erasure of size 1 with its own
// chain step, where applySkillErasePeace books the whole list once. The unnamed first argument has
// no effect, since the times come from the debug table. An empty list ends at once, which also
// keeps the step below from dividing by zero.
void QuestBattleSkillBoard::applySkillEraseFastPeace(float, const Cells& cells, const char* sound,
                                                     bool counted, QuestPlayer* player, Done done) {
    if (!puzzleBoardDim() || cells.empty()) {
        if (done) done();
        return;
    }
    chain().resetHintMode();
    // The battle's own table goes before the shared one. The fallbacks are 0.5 s until the first
    // erase, 2.5 s for the fill value and 3.2 s until `done`.
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    const float e = table ? table->getAsFloat("PEACE_ERASE_DELAY") : 0.5f;
    const float f = table ? table->getAsFloat("PEACE_FILL_DELAY") : 2.5f;
    const float c = table ? table->getAsFloat("CALLBACK_DELAY") : 3.2f;
    chain().resetSkillEraseCounts();
    const std::string cue = sound && *sound ? sound : "12030";
    // With the fallbacks and 20 cells the step is (2.5 - 0.5) / 20 = 0.1 s. The erases start at
    // 0.5 s and the last comes at 2.4 s, the refill follows at 0.5 + 2.5 = 3.0 s and `done` at 3.2
    // s. New table values should keep that order, or `done` would run before the refill.
    const float step = (f - e) / static_cast<float>(cells.size());
    // One record is opened for the whole skill, and the single erases add to it. They keep its
    // turn number and not a pointer, since other records may be added while the delays run.
    const int turn = counted ? chain().addPanelEraseRecord(nullptr, true) : -1;
    const float scale = boardFx().markScale();
    execDelay(e, [this, cells, step, e, cue, counted, player, turn, scale] {
        boardFx().flashWhiteLayer();
        // Counts the pieces found, not the cells, so an empty cell leaves no gap in the rhythm.
        int k = 0;
        for (const engine::Vec2& cell : cells) {
            if (!board().getPeaceFromMatrix(cell)) continue;
            execDelay(static_cast<float>(k) * step, [this, cell, cue, counted, player, turn, scale] {
                // A cell emptied since the erase began is skipped, mask and all.
                PeaceView* piece = board().getPeaceFromMatrix(cell);
                if (!piece) return;
                boardFx().addRenderMask(cell, scale); // stays for the rest of the battle
                // Holds this piece alone. The attack is told after each erase, and running totals
                // would count the earlier pieces again.
                int counts[6] = {};
                std::vector<int> colours;
                // Position and id are read now because both are needed after the piece has been
                // sent off: the position for the chain counter, the id for removing its poison.
                const engine::Vec2 at = board().getPeacePosition(piece);
                const bool booked = counted && piece->kind == PIECE_KIND_NORMAL && piece->colorType >= 0 &&
                                    piece->colorType <= 5;
                const int id = piece->getID();
                QuestPanelEraseData* record = chain().findPanelEraseData(turn);
                if (booked) {
                    if (record) {
                        ++record->erasedCount[piece->colorType];
                        record->erasedIds[piece->colorType].push_back(id);
                    }
                    ++counts[piece->colorType];
                    chain().countSkillErasedPiece(piece->colorType, id);
                    colours.push_back(piece->colorType);
                }
                erasePieceForSkill(piece);
                attack().applyPlayerPreparedAttackFlg(colours);
                if (counted) {
                    attack().applyErasePeaceCountForAttack(counts, false, player, false);
                    if (getConfig())
                        getConfig()->configPeaceSkillStatus.removeSkillStatus(std::vector<int>{id},
                                                                              ConfigPeaceSkillStatus::Poison);
                    chain().applyChainCounter(at);
                    if (getPuzzleMissionLogic()) {
                        getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASED_PIECES, 1);
                        getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASURE_SIZE, 1);
                    }
                    // Other records may have come in since the delay began: look it up again.
                    if (QuestPanelEraseData* kept = chain().findPanelEraseData(turn))
                        kept->chainCount = chain().getChainCounter();
                    attack().applyAttackUpByChainEffect();
                }
                // Asked once per erased piece, counted or not. When it reports the end, the board
                // background that boardSkillPanelRate put up goes back to 0.
                if (getConfig() && getConfig()->decChangePanelProbCount()) boardFx().applyBoardBgEffect(0);
                playSe(cue.c_str());
            });
            ++k;
        }
        (void)e;
    });
    // The refill waits until the erases are over. Filling in between would move other pieces into
    // cells still to be erased, and those would go instead of the chosen ones.
    execDelay(e + f, [this, counted] {
        board().fillTheGap(0);
        if (counted) popSkillEraseRecoveryPoints();
    });
    execDelay(c, done);
}

void QuestBattleSkillBoard::applySkillEraseBombPeace(float delay, const char* sound, bool counted,
                                                     Done done) {
    // The bombs and the pieces in their range are fixed at the call. After `delay` they are marked
    // and the bombs light up, at `b` the bombs and then the pieces around them go, and 0.4 s later
    // `done` runs. Without any bomb on the board `done` runs at once.
    const std::vector<PeaceView*> bombs = board().getPeaceListWithKind(PIECE_KIND_BOMB);
    if (!puzzleBoardDim() || bombs.empty()) {
        if (done) done();
        return;
    }
    const DebugParam* table = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
    const float b = table ? table->getAsFloat("BOMB_PEACE_ERASE_DELAY") : 1.15f;
    // Keyed by piece, so a piece in reach of two bombs is listed, marked and erased once.
    std::map<const PeaceView*, engine::Vec2> blast;
    Cells bombCells;
    for (const PeaceView* bomb : bombs) {
        bombCells.push_back(cellOf(bomb));
        for (const PeaceView* piece : board().getBombRangePeaceList(bomb))
            blast.emplace(piece, cellOf(piece));
    }
    // At the turn result of a mission battle the bombs go off alone and take no other piece with
    // them.
    if (isPuzzleMissionBattle() && getQuestMode() == QUEST_MODE_TURN_RESULT) blast.clear();
    Cells blastCells;
    for (const auto& entry : blast)
        blastCells.push_back(entry.second);
    chain().resetHintMode();
    const float scale = boardFx().markScale();
    execDelay(delay, [this, bombCells, blastCells, scale] {
        // One mark layer for the bombs and their blasts: the step after removes one.
        engine::Node* marks = addSkillMarkLayerMasks(bombCells, 2, false, 0.5f, 0, scale);
        addSkillMarkLayerMasks(blastCells, 1, false, 0.5f, 0, scale, marks);
        for (const engine::Vec2& cell : bombCells) {
            PeaceView* bomb = board().getPeaceFromMatrix(cell);
            // A bomb already selected isn't lit a second time.
            if (!bomb || bomb->isSelected()) continue;
            bomb->applyTouchAction();
            bomb->applyBombInitiationAction();
            skills().startSkillEffectPart(screenLayer(), "ccbi/parts/quest/bombEffects/bombEffectsInitiation",
                                          board().getPeacePosition(bomb), nullptr);
        }
    });
    chain().resetSkillEraseCounts();
    const std::string cue = sound ? sound : "";
    execDelay(b, [this, bombCells, blastCells, cue, counted] {
        removeSkillMarkLayer();
        boardFx().flashWhiteLayer();
        int n = 0;
        for (const engine::Vec2& cell : bombCells) {
            PeaceView* bomb = board().getPeaceFromMatrix(cell);
            if (!bomb) continue;
            skills().startSkillEffectPart(screenLayer(), kDefaultCircle, board().getPeacePosition(bomb),
                                          nullptr);
            if (getConfig()) getConfig()->setBombUseCnt(getConfig()->getBombUseCnt() + 1);
            // The bombs are removed before the blast cells are read, so a bomb cell that also
            // stands in the blast list is found empty there and isn't counted twice.
            board().removePeace(bomb);
            ++n;
        }
        playSe("13032");
        std::vector<int> colours;
        QuestPanelEraseData record;
        const bool mission = isPuzzleMissionBattle();
        for (const engine::Vec2& cell : blastCells) {
            PeaceView* piece = board().getPeaceFromMatrix(cell);
            if (!piece) continue;
            if (counted && piece->kind == PIECE_KIND_NORMAL) {
                colours.push_back(piece->colorType);
                if (piece->colorType >= 0 && piece->colorType <= 5) {
                    if (mission) {
                        ++record.erasedCount[piece->colorType];
                        record.erasedIds[piece->colorType].push_back(piece->getID());
                    }
                    chain().countSkillErasedPiece(piece->colorType, piece->getID());
                }
            }
            erasePieceForSkill(piece);
            ++n;
        }
        playSe(cue.c_str());
        attack().applyPlayerPreparedAttackFlg(colours);
        // Booked like applySkillErasePeace, but there is no prince to pass on, since this method
        // isn't told of one.
        if (counted)
            attack().applyErasePeaceCountForAttack(chain().getErasePeaceCount(), true, nullptr, false);
        board().fillTheGap(0.2f);
        if (counted) {
            // The pieces now on the bombs' cells, after the blast and the refill.
            chain().applyChainCounter(getPeaceListMidPoint(bombCells));
            if (getPuzzleMissionLogic()) {
                // `n` holds the bombs as well as the pieces they took: two bombs and nine pieces
                // are recorded as one erasure of 11.
                getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASED_PIECES, n);
                getPuzzleMissionLogic()->recordValue(PUZZLE_MEASUREMENT_ERASURE_SIZE, n);
            }
            if (mission) addSkillEraseRecord(record);
            popSkillEraseRecoveryPoints();
            attack().applyAttackUpByChainEffect();
        }
    });
    // The fever check follows the skill's end, as after a traced chain.
    execDelay(b + 0.4f, [this, done, counted] {
        if (done) done();
        if (counted) gauges().OnCheckResultFeverLevel();
    });
}

// ---- streaks, lines, circles and areas ----

std::vector<int> QuestBattleSkillBoard::getSkillVerticalColumns(int target, int count) const {
    // One column for a count of 1, two from 2, three from 4 and four from 6. On seven columns a
    // count of 4 gives 0, 1, 2 on the left, 6, 5, 4 on the right and 3, 2, 4 in the centre.
    // Without a board seven columns are assumed; an unknown target gives none, which callers take
    // as nothing to show.
    const int columns = board().getPieceBoard() ? board().getPieceBoard()->column : 7;
    std::vector<int> out;
    int a = 0, step = 1;
    switch (target) {
    case QuestBattleBoard::SKILL_VERTICAL_LEFT:
        a = 0;
        break;
    case QuestBattleBoard::SKILL_VERTICAL_CENTER: {
        const int m = columns / 2;
        out.push_back(m);
        if (count > 1) out.push_back(m - 1);
        if (count > 3) out.push_back(m + 1);
        if (count > 5) out.push_back(m + 2);
        return out;
    }
    case QuestBattleBoard::SKILL_VERTICAL_RIGHT:
        a = columns - 1;
        step = -1;
        break;
    default:
        return out;
    }
    out.push_back(a);
    if (count > 1) out.push_back(a + step);
    if (count > 3) out.push_back(a + 2 * step);
    if (count > 5) out.push_back(a + 3 * step);
    return out;
}

std::vector<int> QuestBattleSkillBoard::getSkillStreakHorizonRows(int target, int count) const {
    // The rows are two apart. With eleven rows a count of 5 gives 0, 2, 4 at the top and 10, 8, 6
    // at the bottom. Without a board eleven rows are assumed, and an unknown target gives an empty
    // list.
    const int rows = board().getPieceBoard() ? board().getPieceBoard()->row : 11;
    std::vector<int> out;
    switch (target) {
    case QuestBattleBoard::SKILL_HORIZON_TOP:
        out.push_back(0);
        if (count > 2) out.push_back(2);
        if (count > 4) out.push_back(4);
        break;
    case QuestBattleBoard::SKILL_HORIZON_MIDDLE: {
        const int m = rows / 2;
        out.push_back(m);
        if (count > 2) out.push_back(m + 2);
        if (count > 5) out.push_back(m - 2);
        break;
    }
    case QuestBattleBoard::SKILL_HORIZON_BOTTOM: {
        const int r = rows - 1;
        out.push_back(r);
        if (count > 2) out.push_back(r - 2);
        if (count > 4) out.push_back(r - 4);
        break;
    }
    default:
        break;
    }
    return out;
}

std::pair<std::vector<int>, float> QuestBattleSkillBoard::getSkillLineHorizonRows(int target,
                                                                                  int count) const {
    // Returns the rows for the line part together with a vertical correction for the middle
    // between them. Rows go in steps of two, upwards from the bottom edge: with eleven rows and a
    // count of 5 that is 0, 2, 4 at the top, 10, 8, 6 at the bottom and 5, 7, 3 in the middle. An
    // unknown target gives no rows, and boardSkillRecolourLine then skips the line.
    const int rows = board().getPieceBoard() ? board().getPieceBoard()->row : 11;
    int a = 0, step = 2;
    if (target == QuestBattleBoard::SKILL_HORIZON_MIDDLE) {
        a = rows / 2;
    } else if (target == QuestBattleBoard::SKILL_HORIZON_BOTTOM) {
        a = rows - 1;
        step = -2;
    } else if (target != QuestBattleBoard::SKILL_HORIZON_TOP) {
        return {{}, 0};
    }
    std::vector<int> out{a};
    if (count >= 3) out.push_back(a + step);
    if (count >= 5) out.push_back(target == QuestBattleBoard::SKILL_HORIZON_MIDDLE ? a - 2 : a + 2 * step);
    // Offsets in halves of a piece body, upward positive.
    float offset = 0;
    const bool bottom = target == QuestBattleBoard::SKILL_HORIZON_BOTTOM;
    // The correction depends on count and target: a count of 2 gives -0.5 at the top and in the
    // middle but 0.5 at the bottom, and a count of 3 needs none. createSkillLineHorizon turns the
    // value into a distance.
    if (count <= 2) {
        offset = bottom ? 0.5f : -0.5f;
    } else if (count == 3) {
        offset = 0;
    } else if (count == 4) {
        offset = target == QuestBattleBoard::SKILL_HORIZON_TOP ? -0.5f : 0.5f;
    } else if (count == 6) {
        offset = bottom ? 0.5f : -0.5f;
    } else {
        offset = target == QuestBattleBoard::SKILL_HORIZON_MIDDLE ? -1.0f : 0;
    }
    return {out, offset};
}

engine::Color3B QuestBattleSkillBoard::getSkillLineEffectColor(int colorType) {
    return questboard::getSkillLineEffectColor(colorType);
}

namespace {
engine::MotionStreak* makeStreak(const engine::Color3B& colour) {
    engine::MotionStreak* streak = StreakEffect::createStreak(0.5f, 0.0001f, 50);
    if (streak) streak->setColor(colour);
    return streak;
}
} // namespace

void QuestBattleSkillBoard::createSkillStreakVertical(int target, int count, const engine::Color3B& colour) {
    if (!board().getPieceContainer() || !board().getPieceBoard()) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int x : getSkillVerticalColumns(target, count)) {
        const engine::Vec2 p = board().getPieceContainer()->convertToWorldSpace(board().getPeaceCenter(
            engine::Vec2(static_cast<float>(x), static_cast<float>(board().getPieceBoard()->row / 2))));
        engine::MotionStreak* streak = makeStreak(colour);
        if (!streak) continue;
        // Starts and ends half a screen beyond the edges, so neither end of the run is seen: on a
        // height of 1000 it goes from 1500 down to -500 in 0.1 s. Of the cell's position only x is
        // used.
        streak->setPosition(engine::Vec2(p.x, 1.5f * visible.height));
        screenLayer()->addChild(streak);
        streak->runAction(engine::MoveTo::create(0.1f, engine::Vec2(p.x, -0.5f * visible.height)));
    }
}

void QuestBattleSkillBoard::createSkillStreakHorizon(int target, int count, const engine::Color3B& colour) {
    if (!board().getPieceContainer() || !board().getPieceBoard()) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int y : getSkillStreakHorizonRows(target, count)) {
        const engine::Vec2 p = board().getPieceContainer()->convertToWorldSpace(board().getPeaceCenter(
            engine::Vec2(static_cast<float>(board().getPieceBoard()->column / 2), static_cast<float>(y))));
        engine::MotionStreak* streak = makeStreak(colour);
        if (!streak) continue;
        // Crosses from right to left, from one screen width to the right of the board's middle
        // column to one width to its left.
        streak->setPosition(engine::Vec2(p.x + visible.width, p.y));
        screenLayer()->addChild(streak);
        streak->runAction(engine::MoveTo::create(0.1f, engine::Vec2(p.x - visible.width, p.y)));
    }
}

namespace {
// The line part inside a clipping node over the board; the part's key frame removes the
// clip and hands the part on.
void showSkillLine(engine::Node* battle, engine::Node* boardDim, const char* file, size_t lines,
                   const engine::Vec2& at, const engine::Color3B& colour,
                   QuestBattleSkillBoard::PartDone then) {
    // `then` gets the part at its key frame, or null at once when the part can't be loaded, so
    // callers must cope with a null part. The parent is the clip if the stencil picture exists and
    // the battle layer if not.
    engine::Node* parent = battle;
    if (engine::Sprite* stencil = engine::Sprite::create("images/ui/quest_00018.png")) {
        stencil->setAnchorPoint(engine::Vec2::ZERO);
        stencil->setScale(2.46f);
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.01f);
        // Puts the clip where the dim is on screen, so that `at`, a position on the board, holds
        // inside it.
        if (boardDim) clip->setPosition(boardDim->convertToWorldSpace(engine::Vec2::ZERO));
        battle->addChild(clip, 34, kLineClipTag);
        parent = clip;
    }
    char sequence[16];
    // The number of lines picks the sequence: three columns play "line_03".
    std::snprintf(sequence, sizeof sequence, "line_%02lu", static_cast<unsigned long>(lines));
    PartsBase* part = DispUtils::PartsLoadUI(parent, file, sequence, nullptr);
    if (!part) {
        // No part to reach the key frame: the caller's change goes on at once.
        if (battle->getChildByTag(kLineClipTag)) battle->removeChildByTag(kLineClipTag);
        if (then) then(nullptr);
        return;
    }
    part->setPosition(at);
    for (const char* name : {"_imgColor01", "_imgColor02", "_imgColor03", "_imgColor04"})
        part->setNodeColor(name, colour);
    part->setCallFuncCcb([battle, then](engine::Node*, PartsBase* p) {
        // Removing the clip frees this part, and with it this callback, while the part's own
        // timeline is still running it: the part lives on to the frame's end.
        if (p) {
            p->retain();
            p->autorelease();
        }
        if (battle->getChildByTag(kLineClipTag)) battle->removeChildByTag(kLineClipTag);
        if (then) then(p);
    });
}
} // namespace

void QuestBattleSkillBoard::createSkillLineVertical(int target, int count, int colorType, PartDone then) {
    const std::vector<int> columns = getSkillVerticalColumns(target, count);
    // Without a line or a board nothing shows, but the caller still goes on: a skill left
    // waiting for this end would hold the skill queue for good.
    if (columns.empty() || !board().getPieceBoard()) {
        if (then) then(nullptr);
        return;
    }
    // The part is placed at the mean of its columns, whatever order they come in: 3, 2 and 4 put
    // it on column 3. The middle row gives the height.
    engine::Vec2 sum;
    for (int x : columns)
        sum += board().getPeaceCenter(
            engine::Vec2(static_cast<float>(x), static_cast<float>(board().getPieceBoard()->row / 2)));
    showSkillLine(screenLayer(), puzzleBoardDim(), "ccbi/parts/anim/questEffect/qef_00591", columns.size(),
                  sum / static_cast<float>(columns.size()), getSkillLineEffectColor(colorType),
                  std::move(then));
}

void QuestBattleSkillBoard::createSkillLineHorizon(int target, int count, int colorType, PartDone then) {
    const auto [rows, offset] = getSkillLineHorizonRows(target, count);
    // Without a line or a board nothing shows, but the caller still goes on: a skill left
    // waiting for this end would hold the skill queue for good.
    if (rows.empty() || !board().getPieceBoard()) {
        if (then) then(nullptr);
        return;
    }
    engine::Vec2 sum;
    for (int y : rows)
        sum += board().getPeaceCenter(
            engine::Vec2(static_cast<float>(board().getPieceBoard()->column / 2), static_cast<float>(y)));
    engine::Vec2 at = sum / static_cast<float>(rows.size());
    // Any piece would do to learn the body height. With no piece on that cell the correction falls
    // away and the line stays at the mean of its rows.
    const PeaceView* corner = board().getPeaceFromCell(0, 0);
    const float p = corner ? 0.5f * corner->getContentBodySize().height : 0;
    at.y += offset * p;
    showSkillLine(screenLayer(), puzzleBoardDim(), "ccbi/parts/anim/questEffect/qef_00598", rows.size(), at,
                  getSkillLineEffectColor(colorType), std::move(then));
}

PartsBase* QuestBattleSkillBoard::createSkillCircleWithFile(const std::string& file, float scale,
                                                            PartDone then) {
    PartsBase* part = DispUtils::PartsLoadUI(screenLayer(), file.c_str(), then);
    if (!part) return nullptr;
    // Centred on the middle cell, which integer division makes (3, 5) on a board of 7 by 11.
    // Without a board the part keeps the place it was loaded with.
    if (board().getPieceContainer() && board().getPieceBoard()) {
        part->setPosition(board().getPieceContainer()->convertToWorldSpace(
            board().getPeaceCenter(engine::Vec2(static_cast<float>(board().getPieceBoard()->column / 2),
                                                static_cast<float>(board().getPieceBoard()->row / 2)))));
    }
    part->setScale(scale);
    return part;
}

PartsBase* QuestBattleSkillBoard::createSkillCircle(int) {
    return createSkillCircleWithFile(kDefaultCircle, skills().skillCircleScale(0), nullptr);
}

PartsBase* QuestBattleSkillBoard::createSkillDesignationArea(const std::string& file, float scale,
                                                             PartDone then) {
    // `then` can be reached from two sides: the key frame passes the part, the part's end passes
    // null. Both hold a copy of `fire`, so the callback sits behind a shared pointer and whichever
    // comes first uses it up. A part without a key frame still lets the skill go on at its end.
    auto pending = std::make_shared<PartDone>(std::move(then));
    auto fire = [pending](PartsBase* part) {
        if (!*pending) return;
        // Taken out and cleared before the call, so that anything that fires again while it runs
        // finds nothing left to call.
        PartDone call = std::move(*pending);
        *pending = nullptr;
        call(part);
    };
    PartsBase* part =
        DispUtils::PartsLoadUI(screenLayer(), file.c_str(), [fire](PartsBase*) { fire(nullptr); });
    if (!part) return nullptr;
    if (board().getPieceContainer() && board().getPieceBoard()) {
        part->setPosition(board().getPieceContainer()->convertToWorldSpace(
            board().getPeaceCenter(engine::Vec2(static_cast<float>(board().getPieceBoard()->column / 2),
                                                static_cast<float>(board().getPieceBoard()->row / 2)))));
    }
    part->setScale(scale);
    part->setCallFuncCcb([fire](engine::Node*, PartsBase* p) { fire(p); });
    return part;
}

// ---- board-change records ----

void QuestBattleSkillBoard::execChangePanelSkill(SkillSlotKind slot, QuestPlayer* player,
                                                 const SkillEffectData& data, Done onDone) {
    // Writes a prince's effect as a record. params[0] is the timing `t`, and the rest must stand
    // in the order the matching invokeChangePanelSkill method reads it. With `t` 0 the change
    // plays now, otherwise it is stored.
    const int type = data.skillType;
    // Types 92 and 93 have the fixed timing 3, so they go to the store and aren't played from
    // here.
    const std::int64_t t = type == 92 || type == 93 ? 3 : first(data.skillEffectTargets);
    // An active skill acts now or not at all: with a timing other than 0 it ends without a change.
    if (t != 0 && slot == SKILL_SLOT_ACTIVE) {
        if (onDone) onDone();
        return;
    }
    SkillCorrectInfo record;
    record.skillType = type;
    record.skillEffectId = data.skillEffectId;
    record.targetKind = SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE;
    record.countStage = QuestSkill::kUnlimited;
    const std::int64_t eap0 = first(data.effectApplyParams);
    switch (type) {
    case 19:
        record.params = {t, data.skillTargetParam, data.skillEffectParam, data.skillTargetType, eap0};
        break;
    case 20:
    case 50: {
        // Master parameters are 64-bit: held at the int's range, not cut to 32 bits.
        const int bombs = QuestBattleBoard::s_random.draw(data.skillEffectParam, saturate::clamp<int>(eap0));
        // Type 50 makes enhanced bombs in any case, type 20 when the configuration says so. The
        // number of bombs has just been drawn and goes into the record, so a stored change doesn't
        // draw again when it plays. The card id comes along because invokeChangePanelSkill_20_50
        // chooses its display by it; 0 stands for no player.
        const bool enhanced = type == 50 || (getConfig() && getConfig()->hasBombWithEnhanced());
        record.params = {t, bombs, enhanced ? 1 : 0, player ? player->getCardId() : 0};
        break;
    }
    case 21:
        record.params = {t, data.skillEffectParam, eap0};
        break;
    // Unlike type 19, the old colour comes from skillTargetType and the new one from
    // skillTargetParam. In the record both types have the old colour at index 1, the new one at 2
    // and the numbers at 3 and 4.
    case 53:
        record.params = {t, data.skillTargetType, data.skillTargetParam, data.skillEffectParam, eap0};
        break;
    case 92:
        record.params = {3, data.skillTargetParam, data.skillEffectParam};
        break;
    case 93:
        record.params = {3, data.skillTargetParam, data.skillEffectParam, eap0};
        break;
    case 96:
        // Keeps the whole parameter list behind the timing, so the record's length varies.
        record.params = {t};
        record.params.insert(record.params.end(), data.effectApplyParams.begin(),
                             data.effectApplyParams.end());
        break;
    default:
        if (onDone) onDone();
        return;
    }
    if (t != 0) {
        // The change itself comes later, so the skill that brought it ends now.
        if (getConfig()) getConfig()->setChangePanelWhenMoveStage(slot, record);
        if (onDone) onDone();
        return;
    }
    invokeChangePanelSkill(record, std::move(onDone), true);
}

// An enemy's change is played at once or not at all: an effect with a timing, and types 92 and 93,
// which carry a fixed timing for a prince, end without a change. The records are built in the same
// order as a prince's, with 0 for the timing and for the card id, since the same invoke methods
// read them.
void QuestBattleSkillBoard::execChangePanelSkill(SkillSlotKind, QuestMonster*,
                                                 const ConfigMonster::SkillEffect& effect, Done onDone) {
    const int type = effect._skillType;
    if (type == 92 || type == 93 || first(effect._skillEffectTargetList) != 0) {
        if (onDone) onDone();
        return;
    }
    SkillCorrectInfo record;
    record.skillType = type;
    record.skillEffectId = effect._skillEffectId;
    record.targetKind = SKILL_TARGET_KIND_CHANGE_PANEL_WHEN_MOVE_STAGE;
    record.countStage = QuestSkill::kUnlimited;
    const std::int64_t eap0 = first(effect._effectApplyParamList);
    switch (type) {
    case 19:
        record.params = {0, effect._skillTargetParam, effect._skillEffectParam, effect._skillTargetType,
                         eap0};
        break;
    case 20:
    case 50: {
        const int bombs =
            QuestBattleBoard::s_random.draw(effect._skillEffectParam, saturate::clamp<int>(eap0));
        const bool enhanced = type == 50 || (getConfig() && getConfig()->hasBombWithEnhanced());
        record.params = {0, bombs, enhanced ? 1 : 0, 0};
        break;
    }
    case 21:
        record.params = {0, effect._skillEffectParam, eap0};
        break;
    case 53:
        record.params = {0, effect._skillTargetType, effect._skillTargetParam, effect._skillEffectParam,
                         eap0};
        break;
    default:
        if (onDone) onDone();
        return;
    }
    // The last argument says that no prince is behind the change, so the recolour guard isn't
    // asked and type 19 falls back on the enemy's circle.
    invokeChangePanelSkill(record, std::move(onDone), false);
}

namespace {
// A record shorter than its type needs is an internal error: only damaged save data can get here.
// It is reported and the change skipped, so the battle goes on.
bool hasParams(const SkillCorrectInfo& info, size_t n, const QuestBattleSkillBoard::Done& onDone) {
    // On failure it calls `onDone` itself, so the caller must return without calling it again.
    if (info.params.size() >= n) return true;
    engine::log(engine::LogLevel::Error, "board change %d: %zu params, %zu needed; skipped", info.skillType,
                info.params.size(), n);
    if (onDone) onDone();
    return false;
}
} // namespace

void QuestBattleSkillBoard::invokeChangePanelSkill(const SkillCorrectInfo& info, Done onDone, bool byPlayer) {
    if (!hasParams(info, 1, onDone)) return;
    const std::int64_t timing = info.params[0];
    const int stage = getConfig() ? getConfig()->getCurrentStageIndex() : 1;
    // Timing 4 passes in stage 1, timing 5 from the last stage on, any other timing in every
    // stage. In stage 2 of 3 neither 4 nor 5 plays. Without a configuration the stage counts as 1.
    const bool allowed = timing == 4 ? stage == 1 : timing == 5 ? stage >= getStageNum() : true;
    if (!allowed) {
        if (onDone) onDone();
        return;
    }
    const int type = info.skillType;
    // The four types left out put bombs, recovery pieces or a mixed pattern on the board; 19, 53,
    // 92 and 93 turn pieces into a normal colour, and those are what the recolour guard stops.
    const bool guardable = type != 20 && type != 21 && type != 50 && type != 96;
    if (byPlayer && guardable && getConfig() && getConfig()->hasChangeGuard(kGuardRecolour, -1)) {
        // The guard shows instead and loses one count.
        skillguard().execChangeGuard(kGuardRecolour, [this, onDone] {
            boardFx().decChangeGuardCount(kGuardRecolour, 0, 1);
            if (onDone) onDone();
        });
        return;
    }
    switch (type) {
    case 19:
        invokeChangePanelSkill_19(info, std::move(onDone), byPlayer);
        return;
    case 20:
    case 50:
        invokeChangePanelSkill_20_50(info, std::move(onDone));
        return;
    case 21:
        invokeChangePanelSkill_21(info, std::move(onDone));
        return;
    case 53:
        invokeChangePanelSkill_53(info, std::move(onDone));
        return;
    case 92:
        invokeChangePanelSkill_92(info, std::move(onDone));
        return;
    case 93:
        invokeChangePanelSkill_93(info, std::move(onDone));
        return;
    case 96:
        invokeChangePanelSkill_96(info, std::move(onDone));
        return;
    default:
        if (onDone) onDone();
        return;
    }
}

void QuestBattleSkillBoard::invokeChangePanelSkill_19(const SkillCorrectInfo& info, Done onDone,
                                                      bool byPlayer) {
    if (!hasParams(info, 5, onDone)) return;
    // p1 is the attribute to be changed, with 0 for any piece, parameter 2 the attribute to change
    // to, and p3 and p4 the numbers for the random choice.
    const std::int64_t p1 = param(info, 1), p3 = param(info, 3), p4 = param(info, 4);
    Cells cells =
        p1 == 0 ? board().getRandomPeaceList() : board().getPeaceListWithColorType(colourOfAttr(p1));
    // Without both numbers above 0, all the cells found are changed.
    if (p3 > 0 && p4 > 0)
        cells = board().getShufflePeaceList(cells, saturate::clamp<int>(p3), saturate::clamp<int>(p4));
    const int e = info.skillEffectId;
    // An effect id brings its own part. Without one the circle shows whose change it is, a
    // prince's or an enemy's.
    createSkillCircleWithFile(e != 0 ? questeffect::file(e)
                                     : std::string(byPlayer ? kDefaultCircle : kMonsterCircle),
                              skills().skillCircleScale(e), nullptr);
    // Effect id 0 is passed on purpose of the timing: the pieces then change together at 0.6 s
    // under the one circle, where the real id would start a part on each cell.
    applySkillReplacePeace(0.1f, cells, board().getNormalPeaceLib(colourOfAttr(param(info, 2))), false, 0,
                           std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_20_50(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 4, onDone)) return;
    const bool enhanced = param(info, 2) > 0;
    const Cells cells =
        board().getPeacePointsByNotOverlapTheBombRange(saturate::clamp<int>(param(info, 1)), enhanced);
    ConfigPeaceLib* bomb = board().getPeaceLibWithKind(PIECE_KIND_BOMB);
    const std::int64_t card = param(info, 3);
    if (std::find(std::begin(kSpecialBombCards), std::end(kSpecialBombCards), card) !=
        std::end(kSpecialBombCards)) {
        // Here the effect id is passed on, so each bomb gets its own part in turn and no circle is
        // shown. With an effect id of 0 they would change together.
        applySkillReplacePeace(0, cells, bomb, enhanced, info.skillEffectId, std::move(onDone));
        return;
    }
    createSkillCircleWithFile(skills().skillCircleFile(info.skillEffectId),
                              skills().skillCircleScale(info.skillEffectId), nullptr);
    applySkillReplacePeace(0.1f, cells, bomb, enhanced, 0, std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_21(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 3, onDone)) return;
    const Cells cells = board().getRandomPeaceList(saturate::clamp<int>(param(info, 1)),
                                                   saturate::clamp<int>(param(info, 2)));
    createSkillCircleWithFile(skills().skillCircleFile(info.skillEffectId),
                              skills().skillCircleScale(info.skillEffectId), nullptr);
    applySkillReplacePeace(0.1f, cells, board().getPeaceLibWithKind(PIECE_KIND_RECOVERY), false, 0,
                           std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_53(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 5, onDone)) return;
    const std::int64_t p1 = param(info, 1), p2 = param(info, 2), p3 = param(info, 3), p4 = param(info, 4);
    Cells cells;
    // With p1 set, pieces of that attribute change, all of them unless both p3 and p4 are at least
    // 1. With p1 at 0 any piece not yet of the new colour p2 may be picked, and p3 and p4 go to
    // the board as they are.
    if (p1 != 0) {
        cells = board().getPeaceListWithColorType(colourOfAttr(p1));
        if (p3 >= 1 && p4 >= 1)
            cells = board().getShufflePeaceList(cells, saturate::clamp<int>(p3), saturate::clamp<int>(p4));
    } else {
        cells = board().getPeaceListWithoutColorType(colourOfAttr(p2), saturate::clamp<int>(p3),
                                                     saturate::clamp<int>(p4));
    }
    createSkillCircleWithFile(skills().skillCircleFile(info.skillEffectId),
                              skills().skillCircleScale(info.skillEffectId), nullptr);
    applySkillReplacePeace(0.1f, cells, board().getNormalPeaceLib(colourOfAttr(p2)), false, 0,
                           std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_92(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 3, onDone)) return;
    // Takes all pieces of one colour; type 93 below goes the other way and names the colour to be
    // reached.
    const Cells cells = board().getPeaceListWithColorType(colourOfAttr(param(info, 1)));
    createSkillCircleWithFile(skills().skillCircleFile(info.skillEffectId),
                              skills().skillCircleScale(info.skillEffectId), nullptr);
    applySkillReplacePeace(0.1f, cells, board().getNormalPeaceLib(colourOfAttr(param(info, 2))), false, 0,
                           std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_93(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 4, onDone)) return;
    const int colour = colourOfAttr(param(info, 1));
    // Pieces that already have the target colour are left out, so the number asked for isn't spent
    // on pieces that wouldn't change.
    const Cells cells = board().getPeaceListWithoutColorType(colour, saturate::clamp<int>(param(info, 2)),
                                                             saturate::clamp<int>(param(info, 3)));
    createSkillCircleWithFile(skills().skillCircleFile(info.skillEffectId),
                              skills().skillCircleScale(info.skillEffectId), nullptr);
    applySkillReplacePeace(0.1f, cells, board().getNormalPeaceLib(colour), false, 0, std::move(onDone));
}

void QuestBattleSkillBoard::invokeChangePanelSkill_96(const SkillCorrectInfo& info, Done onDone) {
    if (!hasParams(info, 1, onDone)) return;
    if (!board().getPieceBoard()) {
        if (onDone) onDone();
        return;
    }
    // Index 0 is the timing, so the pattern starts at index 1; a record with the timing alone
    // gives an empty list.
    std::vector<long long> values(info.params.begin() + 1, info.params.end());
    const std::string text =
        questboard::convertEffectApplyParamsToString(values, board().getPeaceViewList().size());
    applySkillReplacePeace(
        0.1f, board().getRainbowPeaceList(text), 0, false,
        [this](PeaceView* piece, int code) {
            ConfigPeaceLib* lib = nullptr;
            bool enhanced = false;
            // Code 1 makes a rainbow piece, 2 a bomb and 3 a recovery piece. Whether a bomb is
            // enhanced is asked when the piece changes, not when the skill starts.
            if (code == 1) {
                lib = board().getPeaceLibWithKind(PIECE_KIND_RAINBOW);
            } else if (code == 2) {
                lib = board().getPeaceLibWithKind(PIECE_KIND_BOMB);
                enhanced = getConfig() && getConfig()->hasBombWithEnhanced();
            } else if (code == 3) {
                lib = board().getPeaceLibWithKind(PIECE_KIND_RECOVERY);
            }
            // Any other code, or a kind without a library entry, leaves the piece as it is.
            if (!lib) return;
            piece->setSelected(false);
            board().changePeace(piece, lib, enhanced);
        },
        std::move(onDone));
}

// ---- board effect types of a prince's skill (each a row of the skill-effect table) ----

bool QuestBattleSkillBoard::boardSkillGuarded(int category, const Done& onComplete) {
    // True means the guard has taken over and will call `onComplete` after its own display and the
    // loss of one count, so the handler must return without calling it. False means the handler
    // goes on as usual.
    if (!getConfig() || !getConfig()->hasChangeGuard(category, -1)) return false;
    skillguard().execChangeGuard(category, [this, category, onComplete] {
        boardFx().decChangeGuardCount(category, 0, 1);
        if (onComplete) onComplete();
    });
    return true;
}

PartsBase* QuestBattleSkillBoard::boardSkillCircle(int effectId, PartDone then) {
    return createSkillCircleWithFile(skills().skillCircleFile(effectId), skills().skillCircleScale(effectId),
                                     std::move(then));
}

void QuestBattleSkillBoard::boardSkillHintsOff() {
    // Run when the flick-line rule is set and when type 79 replaces it, so that hints found under
    // the old rule don't stay on the pieces.
    if (getTurnTimer()) getTurnTimer()->logClearPiece();
    chain().setHintMode(false);
    for (PeaceView* piece : board().getPeaceViewList())
        if (piece) piece->setHintMode(false);
}

void QuestBattleSkillBoard::boardSkillEraseLines(const BoardSkillCall& c) {
    // Type 22 erases columns, 23 rows, and the remaining type a cross. For the first two `apply`
    // names the side or the middle and `value` the count, and the streaks get the same two numbers
    // so that they run over the lines being erased.
    const int type = c.data.skillType;
    const int value = c.data.skillEffectParam;
    const int apply = firstApply(c.data);
    Cells cells;
    if (type == 22) {
        cells = board().getVerticalPeaceList(static_cast<QuestBattleBoard::SkillVerticalTarget>(apply), value,
                                             false);
        createSkillStreakVertical(apply, value, palette::QuestBattle::SKILL_EFFECT_COLOR);
    } else if (type == 23) {
        cells = board().getHorizonPeaceList(static_cast<QuestBattleBoard::SkillHorizonTarget>(apply), value,
                                            false);
        createSkillStreakHorizon(apply, value, palette::QuestBattle::SKILL_EFFECT_COLOR);
    } else {
        cells = board().getCrossPeaceList(value, false);
        // The cross shows one streak each way through the middle, whatever `value` is.
        createSkillStreakVertical(QuestBattleBoard::SKILL_VERTICAL_CENTER, 1,
                                  palette::QuestBattle::SKILL_EFFECT_COLOR);
        createSkillStreakHorizon(QuestBattleBoard::SKILL_HORIZON_MIDDLE, 1,
                                 palette::QuestBattle::SKILL_EFFECT_COLOR);
    }
    playSe("12031");
    boardFx().flashWhiteLayer();
    // The streaks take 0.1 s. The marks follow at 0.5 s and the erase at 1.0 s, so the streaks are
    // through before the pieces are marked.
    applySkillErasePeace(0.5f, cells, "13006", true, c.player, false, c.onComplete);
}

void QuestBattleSkillBoard::boardSkillEraseCentre(const BoardSkillCall& c) {
    const int value = c.data.skillEffectParam;
    createSkillCircle(value);
    boardFx().flashWhiteLayer();
    applySkillErasePeace(0.5f, board().getCenterPeaceList(value, false), "12032", true, c.player, false,
                         c.onComplete);
}

void QuestBattleSkillBoard::boardSkillEraseColour(const BoardSkillCall& c) {
    const int value = c.data.skillEffectParam;
    const int apply = firstApply(c.data);
    const int colour = QuestBattleBoard::questAttrToPeaceColorType(c.data.skillTargetParam);
    // An attribute that stands for no colour takes pieces of any colour at random.
    const Cells cells = colour == PEACE_COLOR_NONE
                            ? board().getRandomPeaceList(value, apply)
                            : board().getPeaceListWithColorType(colour, value, apply, true);
    boardSkillCircle(c.data.skillEffectId, nullptr);
    boardFx().flashWhiteLayer();
    applySkillErasePeace(0.1f, cells, "12033", true, c.player, false, c.onComplete);
}

void QuestBattleSkillBoard::boardSkillEraseFast(const BoardSkillCall& c) {
    createSkillCircleWithFile(questeffect::file(594), 1.0f, nullptr);
    // The leading 0 has no effect, because the fast erase takes its times from the debug table.
    applySkillEraseFastPeace(0, board().getRandomPeaceList(c.data.skillEffectParam, firstApply(c.data)),
                             "13006", true, c.player, c.onComplete);
}

void QuestBattleSkillBoard::boardSkillEraseBombs(const BoardSkillCall& c) {
    boardSkillCircle(c.data.skillEffectId, nullptr);
    applySkillEraseBombPeace(0.1f, "13006", true, c.onComplete);
}

void QuestBattleSkillBoard::boardSkillEraseArea(const BoardSkillCall& c) {
    // The parameters become one text pattern for the number of pieces now on the board, which the
    // board then reads as an area.
    const std::string key = questboard::convertEffectApplyParamsToString(
        std::vector<long long>(c.data.effectApplyParams.begin(), c.data.effectApplyParams.end()),
        board().getPeaceViewList().size());
    const Cells cells = board().getDesignationAreaErasePeaceList(key, false);
    // The cells are chosen now, but the erase waits for the area part's key frame or end. By then
    // `c` may be gone, so the lambda holds copies of the player and the callback.
    auto go = [this, cells, player = c.player, onComplete = c.onComplete](PartsBase*) {
        boardFx().flashWhiteLayer();
        applySkillErasePeace(0.1f, cells, "12033", true, player, false, onComplete);
    };
    const int e = c.data.skillEffectId;
    createSkillDesignationArea(skills().skillCircleFile(e), skills().skillCircleScale(e), go);
}

void QuestBattleSkillBoard::boardSkillRecolourLine(const BoardSkillCall& c) {
    // Asked before anything is shown or chosen, so a guarded skill leaves no line and no sound
    // behind.
    if (boardSkillGuarded(kGuardRecolour, c.onComplete)) return;
    const int type = c.data.skillType;
    const int value = c.data.skillEffectParam;
    const int apply = firstApply(c.data);
    // Attributes 1 to 5 stand for colours 0 to 4; clamping makes sure that a damaged or missing
    // attribute still asks for one of these normal colours.
    const int colour = std::clamp(QuestBattleBoard::questAttrToPeaceColorType(c.data.skillTargetParam), 0, 4);
    const Cells cells =
        type == 84 ? board().getVerticalPeaceList(static_cast<QuestBattleBoard::SkillVerticalTarget>(apply),
                                                  value, false)
                   : board().getHorizonPeaceList(static_cast<QuestBattleBoard::SkillHorizonTarget>(apply),
                                                 value, false);
    // The change hangs on the line's key frame. createSkillLineVertical and createSkillLineHorizon
    // call this with null when they can't show anything, so it must not use its argument.
    auto go = [this, cells, colour, onComplete = c.onComplete](PartsBase*) {
        applySkillReplacePeace(0.1f, cells, board().getNormalPeaceLib(colour), false, 0, onComplete);
    };
    // A target that names no line shows nothing; the change still goes on.
    const bool shown = type == 84 ? !getSkillVerticalColumns(apply, value).empty()
                                  : !getSkillLineHorizonRows(apply, value).first.empty();
    if (!shown) {
        go(nullptr);
    } else if (type == 84) {
        createSkillLineVertical(apply, value, colour, go);
    } else {
        createSkillLineHorizon(apply, value, colour, go);
    }
    playSe("18097");
}

void QuestBattleSkillBoard::boardSkillRecolourArea(const BoardSkillCall& c) {
    if (boardSkillGuarded(kGuardRecolour, c.onComplete)) return;
    const std::string key = questboard::convertEffectApplyParamsToString(
        std::vector<long long>(c.data.effectApplyParams.begin(), c.data.effectApplyParams.end()),
        board().getPeaceViewList().size());
    std::map<int, Cells> byColour;
    // One pattern can hold areas of several colours, so it is read once for each colour and the
    // cells are sorted by the colour they are to get. A colour without cells keeps an empty list,
    // which applySkillReplaceMulticoloredPeace passes over.
    for (int colour = 0; colour <= 5; ++colour)
        byColour[colour] = board().getDesignationAreaPeaceListWithColorType(key, colour, false);
    auto go = [this, byColour, onComplete = c.onComplete](PartsBase*) {
        applySkillReplaceMulticoloredPeace(0.1f, byColour, false, 0, onComplete);
    };
    const int e = c.data.skillEffectId;
    createSkillDesignationArea(skills().skillCircleFile(e), skills().skillCircleScale(e), go);
    playSe("18097");
}

void QuestBattleSkillBoard::boardSkillPanelRate(const BoardSkillCall& c) {
    if (boardSkillGuarded(kGuardPanelRate, c.onComplete)) return;
    // No piece on the board is replaced: the odds for new pieces change and the background shows
    // it. Both happen when the circle part reports back, and `onComplete` follows them, so the
    // next effect already meets the new odds.
    auto go = [this, value = c.data.skillEffectParam, apply = firstApply(c.data),
               backdrop = c.data.skillTargetParam, onComplete = c.onComplete](PartsBase*) {
        if (getConfig()) getConfig()->changePanelProbByGroupId(value, apply);
        boardFx().applyBoardBgEffect(backdrop);
        if (onComplete) onComplete();
    };
    boardSkillCircle(c.data.skillEffectId, go);
    playSe("12034");
}

// A rule of the skill's slot that later turns read (bombs, poison, entrainment), shown by the circle.
void QuestBattleSkillBoard::boardSkillSlotRule(const BoardSkillCall& c) {
    const SkillEffectData& data = c.data;
    const int type = data.skillType;
    const int value = data.skillEffectParam;
    const int apply = firstApply(data);
    const SkillSlotKind slot = c.slot;
    if (type == 48 && getConfig()) getConfig()->setSkillSlotBombChangeInterval(slot, 48, value);
    if (type == 49 && getConfig()) getConfig()->setSkillSlotBombWithEnhanced(slot, 49);
    if (type == 70) {
        // Type 70 takes poison off the pieces, except those whose ids are in the six erased lists,
        // one list per colour. The ids that the status store hands back then lose their visible
        // effect too, so store and board stay in step.
        std::set<int> kept;
        const std::vector<int>* erased = chain().getErasedPeaceIdList();
        for (int colour = 0; colour < 6; ++colour)
            kept.insert(erased[colour].begin(), erased[colour].end());
        if (getConfig())
            boardFx().removePeaceViewSkillStatusEffect(
                getConfig()->configPeaceSkillStatus.removeSkillStatusWithExclusionIdList(
                    ConfigPeaceSkillStatus::Poison, std::vector<int>(kept.begin(), kept.end())));
    }
    if (type == 71 && getConfig()) {
        int low = value, high = apply;
        // Two zeros mean no limit. Otherwise the count is drawn between the two numbers: 2 and 4
        // give between 2 and 4.
        if (low == 0 && high == 0) low = high = QuestSkill::kUnlimited;
        const int count = QuestBattleBoard::s_random.draw(low, high);
        int second = 0;
        // The second number is drawn when both of its limits are above 0 and stays 0 otherwise.
        if (data.skillTargetParam > 0 && data.skillTargetType > 0)
            second = QuestBattleBoard::s_random.draw(data.skillTargetType, data.skillTargetParam);
        getConfig()->setSkillSlotPoisonByPeaceGuard(slot, 71, count, second);
    }
    if (type == 79 && getConfig()) {
        // Entrainment and the flick line exclude each other. A flick line still in force is taken
        // out of the configuration and made invalid in the effect logic, and its background and
        // hints are undone, before the new rule is written. boardSkillFlickLine does the same the
        // other way round.
        if (getConfig()->isEraseLineByFlick()) {
            getConfig()->removeSkillByTargetKindWithSlotKind(SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK,
                                                             SKILL_SLOT_ACTIVE);
            if (memberLogic() && memberLogic()->getSkillEffectLogicManager())
                memberLogic()->getSkillEffectLogicManager()->invalidate(
                    SKILL_SLOT_ACTIVE, SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK);
            boardFx().applyBoardBgEffect(0);
            boardSkillHintsOff();
        }
        SkillCorrectInfo record;
        record.skillType = 79;
        record.targetKind = SKILL_TARGET_KIND_ERASE_ENTRAINMENT;
        record.val = apply;
        getConfig()->applySkillCorrect(slot, record);
    }
    // The slot rules above are already in force when the circle starts; the circle just decides
    // when the skill goes on.
    boardSkillCircle(data.skillEffectId, [onComplete = c.onComplete](PartsBase*) {
        if (onComplete) onComplete();
    });
    QuestBattleSkillGuard::playSeWithEffectId(data.skillEffectId);
}

void QuestBattleSkillBoard::boardSkillFlickLine(const BoardSkillCall& c) {
    if (getConfig()) {
        // The new rule is written before the old one is removed. The two have different target
        // kinds, so the removal below doesn't touch the new rule.
        SkillCorrectInfo record;
        record.skillType = 94;
        record.targetKind = SKILL_TARGET_KIND_ERASE_LINE_BY_FLICK;
        record.val = firstApply(c.data);
        getConfig()->applySkillCorrect(c.slot, record);
        if (getConfig()->isEraseEntrainment()) {
            getConfig()->removeSkillByTargetKindWithSlotKind(SKILL_TARGET_KIND_ERASE_ENTRAINMENT,
                                                             SKILL_SLOT_ACTIVE);
            if (memberLogic() && memberLogic()->getSkillEffectLogicManager())
                memberLogic()->getSkillEffectLogicManager()->invalidate(SKILL_SLOT_ACTIVE,
                                                                        SKILL_TARGET_KIND_ERASE_ENTRAINMENT);
        }
    }
    // Old hints are cleared before the hint command runs, so it starts from a board without any.
    boardSkillHintsOff();
    executeCommand(QuestBattleIds::COMMAND_HINT, nullptr);
    boardSkillCircle(c.data.skillEffectId, [this, onComplete = c.onComplete](PartsBase*) {
        // Background 9 shows that the flick line is in force; type 79 sets it back to 0 when it
        // takes the rule away.
        boardFx().applyBoardBgEffect(9);
        if (onComplete) onComplete();
    });
}

QuestBattleSkillBoard::~QuestBattleSkillBoard() = default;

// False means that the type has no handler: nothing has run and `onComplete` hasn't been called,
// so the caller has to deal with the effect. True means that a handler has taken it over and
// passes `onComplete` on, in most cases to a later step, so the effect may be far from over when
// this returns.
bool QuestBattleSkillBoard::runBoardSkill(const BoardSkillCall& call) {
    const BoardSkillHandler handler = boardSkillHandler(call.data.skillType);
    if (!handler) return false;
    (this->*handler)(call);
    return true;
}
