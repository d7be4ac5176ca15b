/*
 * Keeps one player's unit in a quest battle: its skill records, its skill gauge and the motions of
 * its body. Skill records sit in slots and carry a target kind; the stat getters add flat bonuses
 * to the card's base value, then let QuestSkill correct it with the matching records. The gauge
 * value and the displayed ratio are separate, so a new value shows only once a ratio is pushed.
 * setupView builds the nodes that the motions and effects work on, so it comes before them.
 * putBack and loadFromData carry the gauge, the peaces counts and the skill records through a
 * save.
 */
#include "Classes/pelmora/battle/QuestPlayer.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/OrbitCamera.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {
constexpr const char* kShadowPath = "images/questEffect/shadow_small.png";
constexpr const char* kSkillMaxEffectPath = "ccbi/parts/quest/skilActivation/skillActivationEffect";
constexpr int kBodyTag = 2;
constexpr int kSkillMaxEffectTag = 5;

// Shared lift for the shadow, body, status icon and full-gauge effect, so they stay aligned. It
// shrinks as the content scale grows: a factor of 2 gives 40.
float footHeight() {
    return 80.0f / engine::Director::getInstance()->getContentScaleFactor();
}

// The skill button's skill: the first card skill of division 1, the one the button fires.
const SkillData* specificSkill(const ConfigPlayer* config) {
    if (!config) return nullptr;
    for (const SkillData& skill : config->skills)
        if (skill.skillDivision == 1) return &skill;
    return nullptr;
}
} // namespace

// The unit is deleted directly when init fails because it has not been autoreleased yet. On
// success the caller gets an autoreleased node and has to add or retain it to keep it.
QuestPlayer* QuestPlayer::create(int playerIndex, ConfigPlayer* config) {
    auto* unit = new QuestPlayer(playerIndex);
    if (!unit->init(config)) {
        delete unit;
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

QuestPlayer::QuestPlayer(int playerIndex) : _playerIndex(playerIndex) {}

QuestPlayer::~QuestPlayer() {
    _config = nullptr;
}

// A null config is accepted: the unit then has no card, and the getters that read the config fall
// back to zero, false or an empty name.
bool QuestPlayer::init(ConfigPlayer* config) {
    if (!engine::Node::init()) return false;
    _skillEffectLogicManager = SkillEffectLogicManager::create();
    if (config) {
        _cardId = config->getCardId();
        _playerAttr = config->attr;
    }
    _config = config;
    return true;
}

std::int64_t QuestPlayer::getDispCardId() const {
    return _config ? _config->getDisplayCardId() : _cardId;
}
std::string QuestPlayer::getCardName() const {
    return _config ? _config->getCardName() : std::string();
}
bool QuestPlayer::isLeader() const {
    return _config && _config->leaderFlg;
}
bool QuestPlayer::isFriend() const {
    return _config && _config->friendFlg;
}
int QuestPlayer::getAttackEffectId() const {
    return _config ? _config->attackMotionEffectId : 0;
}

// Reads just the two slots that applyEventSkill fills: 3 for the card's own skills and 4 plus the
// player index for memopi skills. Player index 2 therefore reads slots 3 and 6. The sum saturates
// instead of overflowing.
int QuestPlayer::flatBonus(SkillType type) const {
    int sum = 0;
    for (int slot : {3, 4 + _playerIndex}) {
        if (slot < 0 || slot >= QuestSkill::kSlotKindCount) continue;
        auto it = _skillCorrect[slot].find(type);
        // Flat bonuses count whether or not the record still runs.
        if (it != _skillCorrect[slot].end()) saturate::addTo(sum, it->second.val);
    }
    return sum;
}

// The flat bonus goes in before the correction, so records of target kind 4 also act on the bonus
// and not just on the card's own HP.
int QuestPlayer::getHPMaxValue() {
    const int base = saturate::add(_config ? _config->getTotalHp() : 0, flatBonus(1043));
    return QuestSkill::correct(base, 4, _skillCorrect);
}

// A record counts when its range condition accepts rangeValue and the chain is long enough: one
// with chain 5 applies at chain 5 but not at 4. Values are gathered first so that
// correctWithParams handles them together.
int QuestPlayer::getAttackPoint(int chainCount, int rangeValue) const {
    const int base = saturate::add(_config ? _config->getTotalAttackPoint() : 0, flatBonus(1045));
    std::vector<std::int32_t> values;
    QuestSkill::eachWithTarget(_skillCorrect, 0, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (QuestBattleCalculator::Utility::isValidByRange(rangeValue, r.rangeType, r.rangeVal) &&
            chainCount >= r.chain)
            values.push_back(r.val);
    });
    return QuestSkill::correctWithParams(base, values);
}

// Works like getAttackPoint with target kind 2, but has no chain condition.
int QuestPlayer::getRecoveryPoint(int rangeValue) const {
    const int base = saturate::add(_config ? _config->getTotalRecoveryPoint() : 0, flatBonus(1044));
    std::vector<std::int32_t> values;
    QuestSkill::eachWithTarget(_skillCorrect, 2, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (QuestBattleCalculator::Utility::isValidByRange(rangeValue, r.rangeType, r.rangeVal))
            values.push_back(r.val);
    });
    return QuestSkill::correctWithParams(base, values);
}

// A record with no monster ids applies to every monster; otherwise the monster must be listed. The
// value passed in is corrected as it stands, with no base or flat bonus added here.
int QuestPlayer::correctAttackPointToMonster(int value, std::int64_t monsterId) {
    std::vector<std::int32_t> values;
    QuestSkill::eachWithTarget(_skillCorrect, 12, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (r.monsterIds.empty() ||
            std::find(r.monsterIds.begin(), r.monsterIds.end(), monsterId) != r.monsterIds.end())
            values.push_back(r.val);
    });
    return QuestSkill::correctWithParams(value, values);
}

// A slot holds one record per skill type, so a second record of the same type replaces the first,
// while records of that type in other slots stay. An out-of-range slot is ignored.
void QuestPlayer::applySkillCorrect(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& record) {
    if (slot < 0 || slot >= QuestSkill::kSlotKindCount) return;
    QuestSkill::SkillCorrectInfo copy = record;
    // A count of 0 means no limit in the incoming record. It has to become kUnlimited before
    // storing, or the stored record would carry a remaining count of zero.
    if (copy.countTurn == 0) copy.countTurn = QuestSkill::kUnlimited;
    if (copy.countStage == 0) copy.countStage = QuestSkill::kUnlimited;
    _skillCorrect[slot][copy.skillType] = std::move(copy);
}

// Extends a running record instead of replacing it: only the remaining counts can grow, while the
// stored value and other fields stay. Returns true when the record is new or its turn count grew;
// a longer stage count alone is kept but returns false.
bool QuestPlayer::applySkillCorrectGreater(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& record) {
    if (slot < 0 || slot >= QuestSkill::kSlotKindCount) return false;
    QuestSkill::SkillCorrectInfo copy = record;
    if (copy.countTurn == 0) copy.countTurn = QuestSkill::kUnlimited;
    if (copy.countStage == 0) copy.countStage = QuestSkill::kUnlimited;
    auto it = _skillCorrect[slot].find(copy.skillType);
    if (it == _skillCorrect[slot].end()) {
        copy.params.push_back(1);
        _skillCorrect[slot][copy.skillType] = std::move(copy);
        return true;
    }
    QuestSkill::SkillCorrectInfo& stored = it->second;
    // A record stored without the renewal flag gets one.
    if (stored.params.empty()) stored.params.push_back(0);
    // The flag is cleared first so that it describes this call alone. With 3 turns stored,
    // applying 5 stores 5 and sets it to 1; applying 2 leaves 3 and sets it to 0.
    stored.params[0] = 0;
    bool raised = false;
    if (copy.countTurn > stored.countTurn) {
        stored.countTurn = copy.countTurn;
        stored.params[0] = 1;
        raised = true;
    }
    if (copy.countStage > stored.countStage) stored.countStage = copy.countStage;
    return raised;
}

// Returns a copy, so changing it does not touch the stored record. A bad slot or an unknown type
// gives a default record.
QuestSkill::SkillCorrectInfo QuestPlayer::getSkillCorrect(SkillSlotKind slot, SkillType type) const {
    if (slot < 0 || slot >= QuestSkill::kSlotKindCount) return {};
    auto it = _skillCorrect[slot].find(type);
    return it == _skillCorrect[slot].end() ? QuestSkill::SkillCorrectInfo{} : it->second;
}

// The two skill lists go to different slots, so a card skill and a memopi skill of the same type
// do not overwrite each other.
void QuestPlayer::applyEventSkill(std::int64_t questGroupId) {
    if (!_config) return;
    for (const SkillData& skill : _config->skills)
        if (skill.skillDivision == 3) applyEventSkill(3, skill, questGroupId);
    for (const SkillData& skill : _config->memopiSkills)
        if (skill.memopiSkillDivision == 1) applyEventSkill(4 + _playerIndex, skill, questGroupId);
}

// Turns each supported effect of the skill into a record and stores it. Two effects of the same
// type share a slot entry, so the later one wins.
void QuestPlayer::applyEventSkill(SkillSlotKind slot, const SkillData& skill, std::int64_t questGroupId) {
    for (const SkillEffectData& effect : skill.effects) {
        const int type = effect.skillType;
        const std::vector<std::int64_t>& params = effect.effectApplyParams;
        QuestSkill::SkillCorrectInfo record;
        // The target kind links a type to its reader: kind 0 feeds getAttackPoint, 2
        // getRecoveryPoint, 4 getHPMaxValue and 12 correctAttackPointToMonster. The records of
        // kinds 5 to 7 are the flat bonuses, which flatBonus finds by type.
        switch (type) {
        case 35:
        case 1038:
            record.targetKind = 0;
            break;
        case 36:
        case 1036:
            record.targetKind = 4;
            break;
        case 37:
        case 1037:
            record.targetKind = 2;
            break;
        case 1043:
            record.targetKind = 7;
            break;
        case 1044:
            record.targetKind = 6;
            break;
        case 1045:
            record.targetKind = 5;
            break;
        case 38:
            record.targetKind = 12;
            break;
        default:
            // This continue belongs to the effect loop, so a type without a case stores nothing
            // and the next effect is tried.
            continue;
        }
        // For type 38 the parameters are monster ids and the quest group is not checked. An empty
        // list is skipped here because an empty monsterIds would later match every monster. For
        // the other types the parameters list quest groups: {5, 9} applies in group 9 but not in
        // group 7.
        if (type == 38) {
            if (params.empty()) continue;
            record.monsterIds = params;
        } else if (std::find(params.begin(), params.end(), questGroupId) == params.end()) {
            continue;
        }
        record.skillType = type;
        record.val = effect.skillEffectParam;
        applySkillCorrect(slot, record);
    }
}

bool QuestPlayer::hasSkillTargetKind(SkillTargetKind kind) const {
    return QuestSkill::hasTargetKind(_skillCorrect, kind);
}

// Adds the values of the matching records across the slots, saturating at the integer limits.
// Negative values lower the sum.
int QuestPlayer::getSkillValueByTargetKind(SkillTargetKind kind) const {
    int sum = 0;
    QuestSkill::eachWithTarget(
        _skillCorrect, kind,
        [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) { saturate::addTo(sum, r.val); });
    return sum;
}

// Hands out copies of the records, so the list stays valid when the stored records later change or
// expire.
std::vector<QuestSkill::SkillCorrectInfo>
QuestPlayer::getSkillCorrectBySkillTargetKind(SkillTargetKind kind) const {
    std::vector<QuestSkill::SkillCorrectInfo> out;
    QuestSkill::eachWithTarget(
        _skillCorrect, kind, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) { out.push_back(r); });
    return out;
}

int QuestPlayer::getSkillGageByTurnEffectId() const {
    return QuestSkill::getSkillEffectIdByTargetKind(_skillCorrect, 15);
}
int QuestPlayer::getSkillAttackIgnoreDefenseEffectId() const {
    return QuestSkill::getSkillEffectIdByTargetKind(_skillCorrect, 24);
}
void QuestPlayer::removeSkillByTargetKind(SkillTargetKind kind) {
    QuestSkill::removeByTargetKind(_skillCorrect, kind);
}
void QuestPlayer::removeSkillByTargetKindWithSlotKind(SkillTargetKind kind, SkillSlotKind slot) {
    QuestSkill::removeByTargetKindWithSlotKind(_skillCorrect, kind, slot);
}

// Records of kind 21 shift the amount needed: a skill needing 8 with a record of -3 fills at 5.
// The result never drops below 1 while there is a config, which keeps a reduced gauge from being
// full at zero. Without a config it is 0.
float QuestPlayer::getSkillMaxValue() const {
    if (!_config) return 0.0f;
    const SkillData* skill = specificSkill(_config);
    const int n = (skill ? skill->activeConditionNum : 0) + getSkillValueByTargetKind(21);
    return std::max(1.0f, static_cast<float>(n));
}

// The upper limit is worked out at the time of the call, so records that change the maximum should
// be in place before the value is set.
void QuestPlayer::setSkillValue(float v) {
    _skillValue = std::clamp(v, 0.0f, std::max(0.0f, getSkillMaxValue()));
}

bool QuestPlayer::isSkillMax() const {
    // The test above zero matters without a config: the maximum is then 0, and an empty gauge
    // would otherwise count as full.
    return _skillValue > 0 && _skillValue >= getSkillMaxValue();
}

// Takes the largest value of the kind 22 records rather than their sum: 2 and 5 give 5. Starting
// at 0 means negative values count as none.
int QuestPlayer::getSkillGageRemainValue() const {
    int most = 0;
    QuestSkill::eachWithTarget(_skillCorrect, 22, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        most = std::max(most, r.val);
    });
    return most;
}

// Empties the gauge down to the amount that kind 22 records let it keep. The value is set before
// the ratio is computed, so the meter shows the kept amount and not the old one.
void QuestPlayer::resetSkillValue() {
    setSkillActiveCutIn(false);
    setSkillValue(static_cast<float>(getSkillGageRemainValue()));
    applyDispSkillRatio(false);
    hideSkillMaxEffect();
}

// The ratio is remembered even with no meter node, but then nothing is drawn. A later call with
// the same ratio returns early, so a meter attached afterwards needs force to receive it.
void QuestPlayer::setDispSkillRatio(float ratio, bool force) {
    if (ratio == _dispSkillRatio && !force) return;
    _dispSkillRatio = std::clamp(ratio, 0.0f, 1.0f);
    if (_skillMeterNode) _skillMeterNode->setSkillRate(_dispSkillRatio);
}

// With 3 of 8 stored the meter gets 0.375. An empty gauge or a zero maximum gives 0 without
// dividing.
void QuestPlayer::applyDispSkillRatio(bool force) {
    const float m = getSkillMaxValue();
    const float ratio = (_skillValue != 0 && m != 0) ? _skillValue / m : 0.0f;
    setDispSkillRatio(ratio, force);
}

// The meter has room for one seal count, so SKILL_TARGET_KIND_SKILL_SEAL wins when both kinds are
// present. The seal effect is removed only when neither remains.
void QuestPlayer::updateSkillMeterEffect() {
    if (!_skillMeterNode) return;
    if (hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL)) {
        _skillMeterNode->setSealRemainValue(
            QuestSkill::getCountTurnByTargetKind(_skillCorrect, SKILL_TARGET_KIND_SKILL_SEAL));
    } else if (hasSkillTargetKind(SKILL_TARGET_KIND_SKILL_SEAL_OTHER)) {
        _skillMeterNode->setSealRemainValue(
            QuestSkill::getCountTurnByTargetKind(_skillCorrect, SKILL_TARGET_KIND_SKILL_SEAL_OTHER));
    } else {
        _skillMeterNode->setSealRemainValue(0);
        _skillMeterNode->removeSealEffect();
    }
}

// The records are stepped before the meter is refreshed, so the seal count shown is the one left
// after this turn and a seal that has just run out disappears.
void QuestPlayer::execByTurn() {
    QuestSkill::execByTurn(_skillCorrect);
    if (_skillEffectLogicManager) _skillEffectLogicManager->elapseTurn();
    updateSkillMeterEffect();
}

// Same order as execByTurn, but for effects counted by player phase.
void QuestPlayer::execByEndPlayerPhase() {
    QuestSkill::execByEndPlayerPhase(_skillCorrect);
    if (_skillEffectLogicManager) _skillEffectLogicManager->elapsePlayerPhase();
    updateSkillMeterEffect();
}

void QuestPlayer::updateStatusIcon(const std::unique_ptr<SkillEffectLogicManager>& partyEffects) {
    if (_statusIcon) _statusIcon->updateStatusPlayer(_skillCorrect, partyEffects, _skillEffectLogicManager);
}

int QuestPlayer::getPeacesTotal() const {
    int sum = 0; // the counts come back from the resume file
    for (int n : peaces)
        saturate::addTo(sum, n);
    return sum;
}

// Each key written here is read back by name in loadFromData, so the two have to change together.
// The card and player index are not saved: loading expects a unit already created with them.
engine::ValueMap QuestPlayer::putBack() const {
    engine::ValueMap map;
    map["skillValue"] = _skillValue;
    engine::ValueVector list;
    for (int n : peaces)
        list.emplace_back(n);
    map["peaces"] = std::move(list);
    map["skillCorrect"] = QuestSkill::putBack(_skillCorrect);
    if (_skillEffectLogicManager) map["_skillEffectLogicManager"] = _skillEffectLogicManager->serialize();
    return map;
}

void QuestPlayer::loadFromData(const engine::ValueMap& map) {
    // The records are restored first because getSkillMaxValue, used for the ratio below, depends
    // on the kind 21 records among them. Without this key the records already held stay as they
    // are.
    if (auto it = map.find("skillCorrect"); it != map.end())
        QuestSkill::loadFromData(it->second, _skillCorrect);
    if (auto it = map.find("_skillEffectLogicManager"); it != map.end()) {
        // An unreadable manager leaves a fresh one: the turn steps and the icon need one.
        _skillEffectLogicManager = SkillEffectLogicManager::createWithSaveData(it->second.asValueMap());
        if (!_skillEffectLogicManager) _skillEffectLogicManager = SkillEffectLogicManager::create();
    }
    auto value = map.find("skillValue");
    // A missing value gives an empty gauge. The loaded value is stored directly, without the clamp
    // in setSkillValue; only the displayed ratio is limited.
    _skillValue = value == map.end() ? 0.0f : value->second.asFloat();
    if (const float m = getSkillMaxValue(); m != 0) setDispSkillRatio(_skillValue / m, false);
    // Cleared even when the key is missing, so counts from before the load do not mix with the
    // saved ones.
    peaces.clear();
    if (auto it = map.find("peaces"); it != map.end())
        for (const engine::Value& v : it->second.asValueVector())
            peaces.push_back(v.asInt());
}

// --- view and motions ---

void QuestPlayer::setupView(float scale) {
    const float h = footHeight();
    if (auto* shadow = engine::Sprite::create(kShadowPath)) {
        // The shadow is nested three deep so that separate movements do not overwrite each other:
        // the anchor follows an in-place attack, the holder takes the scale and offset from the
        // body bone, and the sprite takes the shake and jump actions.
        _shadowSprite = shadow;
        shadow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _shadowHolder = engine::Node::create();
        _shadowHolder->addChild(shadow);
        _shadowAnchor = engine::Node::create();
        _shadowAnchor->setPosition(engine::Vec2(0, h));
        _shadowAnchor->addChild(_shadowHolder);
        addChild(_shadowAnchor, 1);
        schedule([this](float dt) { updateShadow(dt); }, "updateShadow");
    }
    _motionNode = engine::Node::create();
    addChild(_motionNode, 2);
    if (_config) {
        auto* files = engine::FileUtils::getInstance();
        std::int64_t id = getDispCardId();
        std::string json = PelmoraResourceUtil::getSpineJsonPath(id);
        std::string atlas = PelmoraResourceUtil::getSpineAtlasPath(id);
        // The skeleton and its atlas are replaced as a pair when either is missing, since one
        // cannot be used with the other of a different card.
        if (!files->isFileExist(json) || !files->isFileExist(atlas)) {
            json = PelmoraResourceUtil::getSpineJsonPath(0);
            atlas = PelmoraResourceUtil::getSpineAtlasPath(0);
        }
        loadSpine(json, atlas, 1.35f);
        if (engine::Node* body = getBodyNode()) {
            body->setPosition(engine::Vec2(0, h));
            body->setScale(scale);
            body->removeFromParent();
            // The body hangs under the motion node, so attack, shake and jump actions move that
            // node and leave both the unit's position and the body's own offset unchanged.
            _motionNode->addChild(body, 5, kBodyTag);
            if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(body))
                _bodyBone = skeleton->findBone("body");
            doWaitMotion(true);
        }
    }
    if (auto* icon = QuestSkillStatusIcon::create()) {
        _statusIcon = icon;
        icon->setPosition(engine::Vec2(0, h));
        icon->adjustIconPosition(QuestSkillStatusIcon::kAdjustPlayer, scale);
        addChild(icon, 3);
    }
}

// The motion is recorded before it starts because onAnimationEnded decides by _currentMotion. The
// bone baseline is read through the scheduler, so it is taken after the switch to the new motion
// and not from the old pose.
void QuestPlayer::playMotion(int motion, const char* name) {
    _currentMotion = motion;
    playAnimation(name);
    scheduleOnce([this](float dt) { updateBoneBaseOfs(dt); }, 0.0f, "updateBoneBaseOfs");
}

void QuestPlayer::doWaitMotion(bool showControls) {
    playMotion(kMotionWait, "wait");
    if (showControls) showControlItem();
}
void QuestPlayer::doAttackMotion() {
    playMotion(kMotionAttack, "attack");
    // Cleared so that a plain attack ends in the wait motion. A caller that wants the pose back
    // must set the flag after this call.
    _resumePoseAfterAttack = false;
    hideControlItem();
}
void QuestPlayer::doPauseMotion() {
    playMotion(kMotionPose, "pose");
    showControlItem();
}
void QuestPlayer::doRunMotion() {
    playMotion(kMotionRun, "run");
    hideControlItem();
}
void QuestPlayer::doDamageMotion() {
    playMotion(kMotionDamage, "damage");
}
void QuestPlayer::doVictoryMotion() {
    playMotion(kMotionWin, "win");
    hideControlItem();
}

// The current motion is saved before doAttackMotion overwrites it, and the flag is set afterwards
// because doAttackMotion clears it. The pose returns only if the unit was posing; otherwise the
// attack ends in the wait motion.
bool QuestPlayer::doAttackMotionAfterPoseWithCurrent() {
    _motionBeforeAttack = _currentMotion;
    doAttackMotion();
    _resumePoseAfterAttack = true;
    return true;
}

// Only the end of an attack leads on to another motion from here. While the unit is away from its
// base, the wait motion starts with the icon and full-gauge effect still hidden.
void QuestPlayer::onAnimationEnded() {
    GameObject::onAnimationEnded();
    if (_currentMotion != kMotionAttack) return;
    if (_resumePoseAfterAttack && _motionBeforeAttack == kMotionPose) {
        doPauseMotion();
        _resumePoseAfterAttack = false;
    } else {
        doWaitMotion(!_awayFromBase);
    }
}

void QuestPlayer::showControlItem() {
    if (_skillMaxEffect) _skillMaxEffect->setVisible(true);
    if (_statusIcon) _statusIcon->setVisible(true);
}
void QuestPlayer::hideControlItem() {
    if (_skillMaxEffect) _skillMaxEffect->setVisible(false);
    if (_statusIcon) _statusIcon->setVisible(false);
}

// Shrinks the shadow as the body bone rises above its baseline: a rise of 4 gives a scale of 0.5,
// and 9 or more gives 0. Below the baseline it stays at 0.9. Sideways bone movement shifts the
// shadow as well.
void QuestPlayer::updateShadow(float) {
    if (!_bodyBone || !_shadowHolder) return;
    _shadowHolder->setScale(std::clamp(0.9f - 0.1f * (_bodyBone->y - _boneBaseOfs.y), 0.0f, 0.9f));
    _shadowHolder->setPositionX(_bodyBone->x - _boneBaseOfs.x);
}

void QuestPlayer::updateBoneBaseOfs(float) {
    if (_bodyBone) _boneBaseOfs = engine::Vec2(_bodyBone->x, _bodyBone->y);
}

// Runs out, attack and return as one sequence on the motion node. With a delay of 0, the jump
// lands at 0.2 seconds, onHit runs at 0.4, the return starts at 0.9 and onEnd follows at about
// 1.2. Either callback may be null.
void QuestPlayer::doAttackAction(float delay, const engine::Vec2& target, engine::CallFunc* onHit,
                                 engine::CallFunc* onEnd) {
    if (!_motionNode) return;
    const float h = footHeight();
    const bool inPlace = _config && _config->attackMotionType == 2;
    // The body already sits one foot height above the unit's origin, so that height is taken off
    // the target to bring the body itself onto it.
    engine::Vec2 offset(target.x - getPositionX(), target.y - getPositionY() - h);
    // In-place attacks ignore the target and make a low hop 20 units to the left. The shadow stays
    // visible and slides along, whereas on a full jump it is hidden until the unit is home.
    if (inPlace) offset = engine::Vec2(-20, 0);
    const float height = inPlace ? 2.0f : 30.0f;
    auto leave = [this, inPlace] {
        doRunMotion();
        if (!inPlace && _shadowSprite) _shadowSprite->setVisible(false);
        _awayFromBase = true;
    };
    auto jump = [&]() -> engine::FiniteTimeAction* {
        auto* j = engine::JumpBy::create(0.2f, offset, height, 1);
        if (inPlace && _shadowAnchor)
            return engine::Spawn::create(
                j, engine::TargetedAction::create(_shadowAnchor, engine::MoveBy::create(0.2f, offset)));
        return j;
    };
    auto back = [&]() -> engine::FiniteTimeAction* {
        auto* j = engine::JumpBy::create(0.2f, engine::Vec2(-offset.x, -offset.y), height, 1);
        if (inPlace && _shadowAnchor)
            return engine::Spawn::create(
                j, engine::TargetedAction::create(
                       _shadowAnchor, engine::MoveBy::create(0.2f, engine::Vec2(-offset.x, -offset.y))));
        return j;
    };
    auto home = [this, inPlace] {
        doWaitMotion(true);
        if (!inPlace && _shadowSprite) _shadowSprite->setVisible(true);
        _awayFromBase = false;
    };
    // The sequence retains the caller's actions, so an autoreleased one lives until it has run.
    engine::FiniteTimeAction* hitAfterDelay = engine::DelayTime::create(0.2f);
    if (onHit) hitAfterDelay = engine::Sequence::create(hitAfterDelay, onHit, nullptr);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(delay),
        engine::CallFunc::create(leave),
        jump(),
        engine::Spawn::create(engine::CallFunc::create([this] { doAttackMotion(); }), hitAfterDelay, nullptr),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create(leave),
        back(),
        engine::CallFunc::create(home),
        engine::DelayTime::create(0.1f)};
    if (onEnd) steps.push_back(onEnd);
    _motionNode->runAction(engine::Sequence::create(steps));
}

// Interrupts whatever the motion node is doing, then shakes the body and shadow together after the
// delay. With backToWait false the unit is left in the damage motion.
void QuestPlayer::doDamageShakeAction(float delay, bool backToWait, float shakeDuration) {
    if (!_motionNode) return;
    _motionNode->stopAllActions();
    // A stopped jump can leave the node partway, so it is put back at its origin before the shake
    // starts.
    _motionNode->setPosition(engine::Vec2::ZERO);
    auto* shake = QuestDamage::create(shakeDuration, 0, 10, 10, false);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { doDamageMotion(); }), shake};
    if (backToWait) steps.push_back(engine::CallFunc::create([this] { doWaitMotion(true); }));
    _motionNode->runAction(engine::Sequence::create(steps));
    if (_shadowSprite) {
        _shadowSprite->stopAllActions();
        _shadowSprite->setPosition(engine::Vec2::ZERO);
        // The shadow needs a clone because one action instance can drive only one target at a
        // time.
        _shadowSprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), shake->clone()));
    }
}

void QuestPlayer::doJumpAction() {
    stopAllActions();
    // Stopping an action on the unit can leave it between two places, so it returns to its base
    // position first.
    setPosition(_basePos);
    if (_motionNode) {
        _motionNode->stopAllActions();
        _motionNode->setPosition(engine::Vec2::ZERO);
        _motionNode->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveTo::create(0.1f, engine::Vec2(0, 50))),
            engine::EaseSineIn::create(engine::MoveTo::create(0.1f, engine::Vec2::ZERO)),
            engine::CallFunc::create([this] { doPauseMotion(); })));
    }
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::OrbitCamera::create(0.1f, 1, 0, 0, -360, 0, 0),
                                                 engine::OrbitCamera::create(0.1f, 1, 0, 0, -360, 0, 0)));
    if (_shadowSprite) {
        _shadowSprite->stopAllActions();
        _shadowSprite->setPosition(engine::Vec2::ZERO);
        _shadowSprite->runAction(
            engine::Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.1f, 0.3f)),
                                     engine::EaseSineIn::create(engine::ScaleTo::create(0.1f, 1.0f))));
    }
}

// Leaves out the motion node's offset, so during an attack or a hop this still gives the resting
// place. Without a body it returns zero, not the unit's position.
engine::Vec2 QuestPlayer::getBottomPosition() const {
    engine::Node* body = const_cast<QuestPlayer*>(this)->getBodyNode();
    return body ? getPosition() + body->getPosition() : engine::Vec2::ZERO;
}

engine::Vec2 QuestPlayer::getBodyPosition() const {
    return getBottomPosition() + engine::Vec2(0, 14);
}

// The box is shifted only by the unit's position, so like getBottomPosition it ignores movement of
// the motion node.
engine::Rect QuestPlayer::getBodyBoundingBox() const {
    engine::Node* body = const_cast<QuestPlayer*>(this)->getBodyNode();
    if (!body) return engine::Rect::ZERO;
    engine::Rect box = body->getBoundingBox();
    box.origin += getPosition();
    return box;
}

// Order 4 puts the effect above the shadow at 1, the motion node at 2 and the status icon at 3.
void QuestPlayer::adjustEffectParts(engine::Node* node) {
    if (!node) return;
    node->setLocalZOrder(4);
    if (engine::Node* body = getBodyNode()) node->setPosition(body->getPosition());
}

// Shows the effect of each attack record whose chain condition is met, and returns the last id
// shown or tried, or 0 when there is none. Records with chain 0 have no chain condition and are
// left out.
int QuestPlayer::showSkillActiveByChain(int chainCount) {
    int last = 0;
    // The ids are collected first, so loading the effects does not happen while the records are
    // being walked.
    std::vector<int> ids;
    QuestSkill::eachWithTarget(_skillCorrect, 0, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (r.chain > 0 && r.chain <= chainCount) ids.push_back(r.skillEffectId);
    });
    for (int id : ids) {
        char path[64];
        // The id is padded to five digits to form the layout name: 42 becomes qef_00042.
        std::snprintf(path, sizeof path, "ccbi/parts/anim/questEffect/qef_%05d", id);
        if (PartsBase* part = DispUtils::PartsLoadUI(this, path, [](PartsBase*) {})) adjustEffectParts(part);
        last = id;
    }
    return last;
}

// The stored pointer doubles as the shown flag, so repeated calls while the effect is up neither
// replay the sound nor add a second one.
void QuestPlayer::showSkillMaxEffect() {
    if (_skillMaxEffect) return;
    PelmoraSoundManager::getInstance()->playSE("13023", false);
    if (PartsBase* part = DispUtils::PartsCreate(kSkillMaxEffectPath)) {
        part->setPosition(engine::Vec2(0, footHeight()));
        part->setScale(1.0f);
        addChild(part, 4, kSkillMaxEffectTag);
        _skillMaxEffect = part;
    }
}

void QuestPlayer::hideSkillMaxEffect() {
    if (!_skillMaxEffect) return;
    DispUtils::PartsRemove(_skillMaxEffect);
    // Cleared so that showSkillMaxEffect can show the effect again and showControlItem does not
    // use the removed part.
    _skillMaxEffect = nullptr;
}

void QuestPlayer::onExit() {
    // Uses the same key that setupView scheduled under; the two names have to stay equal for the
    // shadow update to stop.
    unschedule("updateShadow");
    GameObject::onExit();
}

void QuestPlayer::dumpProperties(engine::DumpWriter& out) const {
    GameObject::dumpProperties(out);
    out.add("player", _playerIndex);
    out.add("card", std::to_string(_cardId));
    out.add("motion", _currentMotion);
    out.add("skill", _skillValue);
}
