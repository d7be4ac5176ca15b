// What the party and the enemies show: the HP gauge and its overlays, recovery numbers,
// total damage, the alert tint, voices, prince motions and the target marks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"

namespace {
// The path of the layout used both for the recovery numbers above the gauge and for the score
// number that flies to the mission score.
constexpr const char* kNumberPart = "ccbi/parts/quest/attackNumberEffect/AttackNumber";
constexpr const char* kGainFont = "fonts/pelmora3.bmfont/pelmora3.fnt";
constexpr const char* kLossFont = "fonts/pelmora7quest.bmfont/pelmora7quest.fnt";
constexpr const char* kNumberLabels[2] = {"_txtNumber1", "_txtNumber2"};
// The tag that total damage numbers carry on the screen layer, so they can be found there by it.
constexpr int kTotalDamageTag = 16;
constexpr float kHPGaugeSeconds = 2.0f;
// The wait before a gauge starts to move; with the 2 s of movement, a change takes 2.2 s to play
// out.
constexpr float kOverlayDelay = 0.2f;

// Gives null for a null part, for a layout without the label and for a node of another type, so
// callers test the result before using it. Both labels of a part get the same text.
engine::Label* numberLabel(PartsBase* part, int i) {
    return part ? dynamic_cast<engine::Label*>(part->getObject(kNumberLabels[i])) : nullptr;
}

// The longest int in either format used here is eleven characters with its sign, so 24 bytes leave
// room to spare; anything longer would be cut, not overrun.
std::string formatted(const char* format, int value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The union of the children's boxes, in the node's own space.
engine::Rect childrenBox(const engine::Node* node) {
    // A node without children gives this default box. The flag makes the first child replace it,
    // as uniting with it could stretch the result to a box that no child has.
    engine::Rect box;
    bool first = true;
    for (const engine::Node* child : node->getChildren()) {
        const engine::Rect r = child->getBoundingBox();
        box = first ? r : box.unionWithRect(r);
        first = false;
    }
    return box;
}

} // namespace

// --- party HP ---

float QuestBattleDisplay::getPlayerCurrentHPByRate() const {
    // A maximum of zero gives an empty gauge instead of a division by zero. The rate is not
    // clamped here.
    return soul().getPlayerHPMax() == 0 ? 0.0f : soul().getPlayerHP() / soul().getPlayerHPMax();
}

// Call it after the HP has changed, with the change as delta. The old rate is found by taking
// delta back: at 300 of 1000 after a delta of -200, r is 0.3 and p is 0.5. On a loss the bar jumps
// to 0.3 and the damage overlay shrinks to it from 0.5; on a gain the recovery overlay jumps to
// the new rate and the bar grows up to it. A delta of 0 takes the gain path.
void QuestBattleDisplay::updatePlayerHP(float delta) {
    if (!_playerHPBarMeter) return;
    const float r = getPlayerCurrentHPByRate();
    const float p =
        soul().getPlayerHPMax() == 0 ? 0.0f : (soul().getPlayerHP() - delta) / soul().getPlayerHPMax();
    // Builds a new action on each call, so the overlay or the bar gets its own. The y scale is
    // held at 1, as just the length changes.
    auto gauge = [r] {
        return engine::EaseCubicActionOut::create(engine::ScaleTo::create(kHPGaugeSeconds, r, 1));
    };
    // Stopping the bar's actions below also drops the callback that would have hidden the recovery
    // overlay, so it has to be hidden here.
    if (_playerHPBarMeterRecovery) _playerHPBarMeterRecovery->setVisible(false);
    if (_playerHPBarMeterDamage) _playerHPBarMeterDamage->setVisible(false);
    // A growth still running from an earlier gain would go on overwriting the scale set for a
    // loss. After another gain, the bar grows on from wherever it had got to.
    _playerHPBarMeter->stopAllActions();
    if (delta < 0) {
        _playerHPBarMeter->setScaleX(r);
        if (engine::Sprite* damage = _playerHPBarMeterDamage.get()) {
            // A second hit within the first one's 2.2 s: the first one's shrink would go on
            // rescaling the overlay and its end would hide it during the second's animation.
            damage->stopAllActions();
            damage->setScaleX(p);
            damage->setVisible(true);
            damage->runAction(engine::Sequence::create(engine::DelayTime::create(kOverlayDelay), gauge(),
                                                       engine::Hide::create(), nullptr));
        }
        // A loss empties the forecast overlay; it gets a length again when
        // updatePlayerHPBarMeterRecoveryPred next runs.
        if (_playerHPBarMeterRecoveryPred) _playerHPBarMeterRecoveryPred->setScaleX(0);
    } else {
        engine::Sprite* recovery = _playerHPBarMeterRecovery.get();
        if (recovery) {
            recovery->setScaleX(r);
            recovery->setVisible(true);
        }
        // The callback holds its own reference, so the sprite outlives the 2.2 s even if the
        // member is rebound or released meanwhile. It may be null, which the callback checks.
        engine::RefPtr<engine::Sprite> keep(recovery);
        _playerHPBarMeter->runAction(engine::Sequence::create(engine::DelayTime::create(kOverlayDelay),
                                                              gauge(), engine::CallFunc::create([keep] {
                                                                  if (keep) keep->setVisible(false);
                                                              }),
                                                              nullptr));
    }
    // The text takes the new HP at once and does not count along with the bar.
    setHPStatusString(soul().getPlayerHP(), soul().getPlayerHPMax());
}

void QuestBattleDisplay::setHPStatusString(float hp, float maxHp) {
    if (!_playerHPText) return;
    char text[32];
    // Converting a float beyond the int range is undefined in C++, hence the clamp first. Two ints
    // with signs, the slash and the terminator need at most 24 of the 32 bytes.
    std::snprintf(text, sizeof text, "%d/%d", saturate::clamp<int>(hp), saturate::clamp<int>(maxHp));
    _playerHPText->setString(text);
}

void QuestBattleDisplay::updatePlayerHPBarMeterRecoveryPred() {
    if (!_playerHPBarMeterRecoveryPred) return;
    // The chain's and the turn's recovery are forecast as one sum, and a negative total counts as
    // none. At 400 of 1000 HP with 150 and 50 pending, the overlay reaches 0.6.
    const int pending = std::max(0, saturate::add(_recoveryPoint, _recoveryPointByTurn));
    const float rate = soul().getPlayerHPMax() == 0
                           ? 0.0f
                           : (static_cast<float>(pending) + soul().getPlayerHP()) / soul().getPlayerHPMax();
    // Recovery beyond the maximum must not draw the overlay past the end of the gauge, so 900 HP
    // with 300 pending out of 1000 gives 1, not 1.2.
    _playerHPBarMeterRecoveryPred->setScaleX(std::clamp(rate, 0.0f, 1.0f));
}

// --- recovery numbers ---

void QuestBattleDisplay::popRecoveryPointEffect(int value) {
    if (isPuzzleMissionBattle()) return;
    // The value is the new total for the slot, not an amount to add. The forecast is updated
    // afterwards because it reads the slot this call writes.
    popRecoveryPointEffect(_recoveryPointParts, _recoveryPoint, engine::Vec2(70, 4), value);
    updatePlayerHPBarMeterRecoveryPred();
}

void QuestBattleDisplay::popRecoveryPointByTurnEffect(int value) {
    if (isPuzzleMissionBattle()) return;
    // Works on the turn's own slot and stands 50 units to the right of the chain's number, so both
    // can show at once.
    popRecoveryPointEffect(_recoveryPointByTurnParts, _recoveryPointByTurn, engine::Vec2(120, 4), value);
    updatePlayerHPBarMeterRecoveryPred();
}

void QuestBattleDisplay::popRecoveryPointEffect(PartsBase*& part, int& slotValue, const engine::Vec2& offset,
                                                int value) {
    // Without the gauge's base there is no place to anchor the number, and the slot keeps its old
    // value.
    if (!_playerHPMeterBase) return;
    const engine::Vec2 home =
        _playerHPMeterBase->convertToWorldSpace(engine::Vec2(_playerHPMeterBase->getAnchorPointInPoints())) +
        offset;
    // The part is made on the first pop and reused until removeRecoveryPointEffects drops it. If
    // it can't be made, the value is still stored so that the forecast counts it.
    if (!part) {
        part = DispUtils::PartsCreate(kNumberPart);
        if (!part) {
            slotValue = value;
            return;
        }
        part->setScale(1);
        part->setPosition(home);
        screenLayer()->addChild(part);
        popRecoveryPointValue(part, value);
        // Zeroing the slot makes the comparison below see a change, so a first value of 50 is
        // animated too. A first value of 0 stays a still "0".
        slotValue = 0;
    }
    // Popping the same value again leaves the number at rest; a changed one is counted and bounced
    // anew.
    if (value != slotValue) {
        for (int i = 0; i < 2; ++i) {
            engine::Label* label = numberLabel(part, i);
            if (!label) continue;
            // A count still running would write its own figures into the label alongside the new
            // one.
            label->stopAllActions();
            // The font follows the sign on each change, since a reused part may go from a gain to
            // a loss.
            label->setBMFontFilePath(value < 0 ? kLossFont : kGainFont);
            AnimNumber* count = AnimNumber::create(0.2f, 0, value);
            if (!count) continue;
            count->setSign(true);
            label->runAction(count);
        }
        // A bounce cut short leaves the part off its place, and the next jumps would start from
        // there. Setting it home first keeps it from drifting.
        part->setPosition(home);
        part->stopAllActions();
        part->runAction(engine::Sequence::create(engine::JumpBy::create(0.2f, engine::Vec2::ZERO, 10, 1),
                                                 engine::JumpBy::create(0.15f, engine::Vec2::ZERO, 2, 1),
                                                 nullptr));
    }
    slotValue = value;
}

void QuestBattleDisplay::popRecoveryPointValue(PartsBase* part, int value) {
    // Zero is written without a sign: 50 gives "+50", -50 gives "-50" and 0 gives "0".
    const std::string text = formatted(value == 0 ? "%d" : "%+d", value);
    for (int i = 0; i < 2; ++i) {
        if (engine::Label* label = numberLabel(part, i)) label->setString(text);
    }
}

void QuestBattleDisplay::removeRecoveryPointEffects() {
    // The slots are plain pointers and the parent is what holds the parts, so they are cleared
    // with the removal; the next pop then builds a new part. The forecast overlay is not rescaled
    // here.
    for (PartsBase** part : {&_recoveryPointParts, &_recoveryPointByTurnParts}) {
        if (*part) (*part)->removeFromParent();
        *part = nullptr;
    }
    _recoveryPoint = 0;
    _recoveryPointByTurn = 0;
}

void QuestBattleDisplay::addScoreRecoveryPoint(int value, const engine::Vec2&) {
    PartsBase* part = DispUtils::PartsCreate(kNumberPart);
    if (!part) return;
    // The number flies to the score label within that label's parent, so without either there is
    // no target and nothing is shown.
    if (!numScore() || !numScore()->getParent()) {
        engine::RefPtr<PartsBase> drop(part);
        return;
    }
    engine::Label* first = numberLabel(part, 0);
    engine::Label* second = numberLabel(part, 1);
    if (first && second) {
        first->setBMFontFilePath(kGainFont);
        second->setBMFontFilePath(kGainFont);
    }
    const std::string text = formatted("%d", value);
    if (first) first->setString(text);
    if (second) second->setString(text);
    engine::Node* parent = numScore()->getParent();
    parent->addChild(part);
    DebugParam* table = DebugParam::getInstance();
    float x = 140, y = 770;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Without a view, the director's window size stands in for the design size.
    const engine::Size design =
        view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
    // A design height of 480 uses the fixed point; other heights take it from the parameter table.
    // Either way it is multiplied by the board's scale, so at a scale of 0.5 the point 140, 770
    // becomes 70, 385.
    if (design.height != 480) {
        x = static_cast<float>(table->getUpper("Player3") - table->getUpper("Player6"));
        y = static_cast<float>(table->getLower("Player6") + 100);
    }
    const engine::Vec2 start =
        units().getGameObjectPosition(1, x * board().getBoardScale(), y * board().getBoardScale());
    // The start is converted as a world point into the space of the score's parent, the same space
    // the target below is in.
    part->setPosition(parent->convertToNodeSpace(start));
    part->setScale(3);
    // Aims half the label's width to the left of its position, which is its left edge if the
    // anchor is centred: 40 units for a width of 80.
    const engine::Vec2 target =
        numScore()->getPosition() - engine::Vec2(numScore()->getContentSize().width / 2, 0);
    part->runAnimationsForSequenceNamed("score", 0);
    // The landing callback hands the part on to the mission, so this reference keeps it alive
    // until then even if it leaves its parent during the flight.
    engine::RefPtr<PartsBase> keep(part);
    part->runAction(boardFx().createAbsorbAction(
        target, 0.1f, nullptr,
        [this, keep, value] { mission().onScoreRecoveryPointLanded(keep.get(), value); },
        table->getAsFloat("MissionSoreMoveTime"), table->getAsFloat("MissionSoreMoveToScale")));
}

void QuestBattleDisplay::setNumScoreString(std::int64_t score) {
    if (numScore()) numScore()->setString(PartsBaseObj::longToStringWithComma(score, false));
}

void QuestBattleDisplay::showTotalDamageNumText(int value, const engine::Vec2& position, int direction) {
    // No total is shown in a battle without damage, the flag GatheringDreamQuestBattle sets on
    // entering.
    if (ConfigQuest::getInstance()->isNoDamage) return;
    HitImageNumber* number = HitImageNumber::create("sou");
    if (!number) return;
    number->setChainMode(false);
    number->setSignedMark(false);
    number->setKerning(1);
    number->setScale(0);
    number->setTextAlignment(engine::TextHAlignment::CENTER);
    number->setNumber(value);
    // The box is in the number's own space, so the scale of 0 set above does not shrink it. It has
    // to be measured after setNumber, which decides what there is to measure.
    const engine::Rect box = childrenBox(number);
    engine::Vec2 at = position;
    // The edges are worked out at 1.5, the size the number grows to. A box 200 wide at x 100 would
    // reach to -50, so x becomes 150. The top is held below the visible height the same way; the
    // right and bottom edges are not checked.
    const float left = at.x - 1.5f * box.size.width / 2;
    if (left < 0) at.x -= left;
    const float top = at.y + 1.5f * box.size.height / 2;
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    if (top > height) at.y -= top - height;
    const float d = static_cast<float>(direction);
    screenLayer()->addChild(number, QuestBattleBoard::kEffectZOrder, kTotalDamageTag);
    // Direction 0 grows and shrinks on the spot, without any sideways movement.
    if (direction == 0) {
        number->setPosition(at);
        number->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.2f, 1.5f), engine::DelayTime::create(1.0f),
            engine::ScaleTo::create(0.2f, 0), engine::RemoveSelf::create(), nullptr));
        return;
    }
    // The sign of the direction sets the way it travels: with 1 it comes in from 50 units to the
    // left, rests for a second and leaves 50 units to the right; -1 mirrors this. The number
    // removes itself at the end.
    number->setPosition(at + engine::Vec2(-50 * d, 0));
    number->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.5f), engine::MoveTo::create(0.2f, at), nullptr),
        engine::DelayTime::create(1.0f),
        engine::Spawn::create(
            engine::ScaleTo::create(0.2f, 0),
            engine::EaseCubicActionIn::create(engine::MoveTo::create(0.2f, at + engine::Vec2(50 * d, 0))),
            nullptr),
        engine::RemoveSelf::create(), nullptr));
}

PartsBase* QuestBattleDisplay::showPlayerAttackEffect(int effectId, int variant) {
    if (effectId == 0) return nullptr;
    std::string path = questeffect::file(effectId, variant);
    // Tries the variant first, then the effect without a variant, then effect 9 variant 1, so an
    // id lacking its own file still shows something.
    if (!questeffect::exists(path)) {
        path = questeffect::file(effectId);
        if (!questeffect::exists(path)) path = questeffect::file(9, 1);
    }
    PartsBase* part = DispUtils::PartsCreate(path.c_str());
    if (part) screenLayer()->addChild(part);
    // The part already belongs to the screen layer; the caller gets it just to work with, or null
    // if it could not be made.
    return part;
}

void QuestBattleDisplay::setAlertMode(bool on) {
    if (!_alertBackLayer) return;
    // A pulse still running would go on changing the opacity, so each call starts from rest.
    // Switching on again restarts the three pulses.
    _alertBackLayer->stopAllActions();
    if (!on) {
        _alertBackLayer->setVisible(false);
        return;
    }
    _alertBackLayer->setOpacity(0);
    // Each pulse rises to about half opacity and falls back within a second. After three seconds
    // the layer is still visible but fully transparent, until the mode is switched off.
    _alertBackLayer->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 127), engine::FadeTo::create(0.5f, 0), nullptr),
        3));
    _alertBackLayer->setVisible(true);
}

// --- voices and motions ---

void QuestBattleDisplay::playPlayerVoice(QuestPlayer* player, CardVoiceType type) {
    if (!player) return;
    const ConfigPlayer* config = player->getConfig();
    // The voice follows the displayed card unless the configuration marks a twinkle avatar, which
    // speaks with its own card. A player without a configuration uses the displayed card.
    const std::int64_t card =
        config && config->isTwinkleAvatar ? player->getCardId() : player->getDispCardId();
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(card, type);
    // An empty file id means that no voice was found, and nothing is played.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void QuestBattleDisplay::playMonsterVoice(QuestMonster* monster, CardVoiceType type) {
    // Just the monsters shown as characters have a card to take a voice from. The cast also gives
    // null for a null monster, so one test covers both.
    auto* prince = dynamic_cast<QuestSDCharaMonster*>(monster);
    if (!prince) return;
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(prince->getDispCardId(), type);
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

namespace {
// The motion methods below take a plain node and pass it through here; null or a node that isn't a
// player is ignored, so callers need not check the type first.
template <class Motion> void withPrince(engine::Node* node, Motion motion) {
    if (auto* player = dynamic_cast<QuestPlayer*>(node)) motion(player);
}
} // namespace

void QuestBattleDisplay::doRunPlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doRunMotion(); });
}
void QuestBattleDisplay::doAttackPlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doAttackMotion(); });
}
void QuestBattleDisplay::doWaitPlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doWaitMotion(true); });
}
void QuestBattleDisplay::doDamagePlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doDamageMotion(); });
}
void QuestBattleDisplay::doVictoryPlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doVictoryMotion(); });
}
void QuestBattleDisplay::doPausePlayer(engine::Node* node) {
    withPrince(node, [](QuestPlayer* p) { p->doPauseMotion(); });
}

// --- monster targets ---

engine::Vec2 QuestBattleDisplay::getMonsterMiddlePoint() const {
    engine::Vec2 sum;
    int n = 0;
    for (const QuestMonster* monster : units().getMonsterList()) {
        // Defeated enemies may still be in the list and would pull the point towards them.
        if (!monster || monster->getHPValue() <= 0) continue;
        sum += monster->getMonsterPos();
        ++n;
    }
    // The mean of the living enemies' positions: 100, 200 and 300, 200 give 200, 200. With none
    // alive it is the origin, not a division by zero.
    return n == 0 ? engine::Vec2::ZERO : sum / static_cast<float>(n);
}

bool QuestBattleDisplay::applyDamageForTargetMonsterList(int damage) {
    // Moves the aim to the next target when the damage exceeds the front one's HP: with 100 HP,
    // 101 drops it and 100 does not. The last target is never dropped, and no HP is changed here.
    // True means that the front has changed.
    if (_targetMonsterList.size() < 2) return false;
    QuestMonster* first = _targetMonsterList.front();
    if (!first || first->getHPValue() >= damage) return false;
    _targetMonsterList.erase(_targetMonsterList.begin());
    return true;
}

void QuestBattleDisplay::updateTargetMonsterEnabled() {
    if (_targetMonsterList.empty()) return;
    // The stage in play by its index from 0, as the configuration keeps its stages.
    if (getConfig() && getConfig()->isTargetMarkEnabled(getStageCounter())) return;
    QuestMonster* target = _targetMonsterList.front();
    for (QuestMonster* monster : units().getMonsterList()) {
        if (!monster) continue;
        monster->setHpBarColor(monster == target ? engine::Color3B(255, 255, 255)
                                                 : engine::Color3B(128, 128, 128));
    }
}

bool QuestBattleDisplay::checkMonsterOnTouchBegan() {
    if (units().getMonsterList().empty()) return false;
    QuestMonster* hit = nullptr;
    QuestMonster* fallback = nullptr;
    // Starting from the largest float lets the first box under the touch win. Where boxes overlap,
    // the nearest centre takes it, and on a tie the earlier monster stays.
    float best = std::numeric_limits<float>::max();
    for (QuestMonster* monster : units().getMonsterList()) {
        if (!monster || monster->getHPValue() <= 0) continue;
        engine::Node* body = monster->getBody();
        if (!body) continue;
        // The first living enemy with a body is remembered even if the touch misses it; it is the
        // one that may be marked where marks are disabled.
        if (!fallback) fallback = monster;
        engine::Rect box = body->getBoundingBox();
        // The body's box is relative to its monster, so it is moved by the monster's position
        // before the touch is tested.
        box.origin += monster->getPosition();
        if (!box.containsPoint(chain().getTouchPosition())) continue;
        const engine::Vec2 centre(box.getMidX(), box.getMidY());
        const float distance = centre.distance(chain().getTouchPosition());
        if (distance < best) {
            best = distance;
            hit = monster;
        }
    }
    if (!hit) return false;
    const bool marksAllowed = !getConfig() || getConfig()->isTargetMarkEnabled(getStageCounter());
    // With marks disabled, a tap on another enemy brings up the notice and returns false, while
    // one that already shows a mark can still be tapped to clear it.
    if (!marksAllowed && hit != fallback && !hit->isDispTargetMark()) {
        popups().popupTargetMarkDisable();
        return false;
    }
    PelmoraSoundManager::getInstance()->playSE("13016", false, 0);
    // Tapping a marked enemy removes its mark. Otherwise all marks are cleared first, so that at
    // most one is left.
    if (hit->isDispTargetMark()) {
        hit->hideTargetMark();
    } else {
        for (QuestMonster* monster : units().getMonsterList())
            if (monster) monster->hideTargetMark();
        hit->showTargetMark();
    }
    return true;
}

int QuestBattleDisplay::lotsMonsterSpecialLogicSkill(QuestMonster* monster) {
    if (!monster) return -1;
    const MonsterSpecialAction::MonsterActionPatternProb odds =
        ConfigQuest::getInstance()->findMonsterActionPatternProb(
            monster->getConfig() ? monster->getConfig()->getMonsterId() : 0, monster->getHPRate());
    // The cast to unsigned keeps the remainder within 0 to 99 even if the random value is
    // negative. The result is an index from 0 to 6, or -1 for no skill.
    return pickSpecialLogicSkill(odds.skillProbs,
                                 static_cast<int>(static_cast<unsigned>(engine::random::rand()) % 100));
}

int QuestBattleDisplay::pickSpecialLogicSkill(const int (&percents)[7], int r) {
    std::int64_t sum = 0; // the reply's percentages, each up to INT_MAX
    for (int i = 0; i < 7; ++i) {
        // With percentages of 10, 20 and then zeros, a roll of 0 to 9 gives 0, 10 to 29 gives 1
        // and the rest give -1. An entry of zero doesn't raise the sum and so is never picked.
        sum += percents[i];
        if (sum > r) return i;
    }
    return -1;
}

// Defined here, where the includes complete the node types that the header just forward-declares
// and that the RefPtr members release.
QuestBattleDisplay::~QuestBattleDisplay() = default;
