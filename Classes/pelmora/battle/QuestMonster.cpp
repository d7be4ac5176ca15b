/*
 * Runs one enemy of a battle: HP, turn counters, skill corrections, abnormal conditions and the
 * nodes that show them. create only prepares the state; setupView builds the views later, so the
 * state methods check their view pointers and work without them. setupView also fills HP to the
 * maximum, so loadFromData has to come after it to keep a saved value. Turn steps and removals
 * change skillCorrect and then call refresh, so that icons and effects follow. Motions go back to
 * the idle loop or end in a callback on which the battle's sequence depends.
 */
#include "Classes/pelmora/battle/QuestMonster.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/QuestDamage.h"
#include "Classes/pelmora/battle/QuestEnemyHP.h"
#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"
#include "Classes/pelmora/logic/ConditionManager.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {

// Marks the idle loop so that isWaitingAction can tell it from the body's other actions.
constexpr int kWaitActionTag = 14;

} // namespace

namespace {
// The tag of the damage-limit effect in the front-effect container.
constexpr int kDamageLimitEffectTag = 36;
// The picture of a monster whose own picture is missing.
constexpr const char* kDefaultImagePath = "images/monsters/ch_default.png";

constexpr const char* kTargetMarkPath = "pelmora/images/quest/q015_targetmark.png";
// Indexed by the image scale type, as are the two tables below; types outside 0 to 2 must be
// turned away before the lookup.
constexpr const char* kShadowPaths[] = {"images/questEffect/shadow_big.png",
                                        "images/questEffect/shadow_middle.png",
                                        "images/questEffect/shadow_small.png"};
// adjustShadowPosition uses half of each drop: type 0 puts the shadow 12 units below the lower
// edge of the unscaled body.
constexpr float kShadowDrops[] = {24, 14, 10};
constexpr int kIconAdjust[] = {QuestSkillStatusIcon::kAdjustBig, QuestSkillStatusIcon::kAdjustMiddle,
                               QuestSkillStatusIcon::kAdjustSmall};

// A missing key reads as 0, so a resume file without the entry still loads.
int intOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

// Fits an effect to the body's width: 150 gives a scale of 2. Null when the layout could not be
// created.
PartsBase* scaledEffectPart(const std::string& path, float contentWidth) {
    PartsBase* part = DispUtils::PartsCreate(path.c_str());
    if (part) part->setScale(contentWidth / 75.0f);
    return part;
}
} // namespace

QuestMonster* QuestMonster::create(ConfigMonster* config) {
    auto* enemy = new QuestMonster();
    if (!enemy->initWithConfig(config)) {
        delete enemy;
        return nullptr;
    }
    enemy->autorelease();
    return enemy;
}

QuestMonster::QuestMonster() : conditionManager(std::make_unique<ConditionManager>()) {}

// The effect parts are children of the enemy (or of its holders) and go with it.
QuestMonster::~QuestMonster() = default;

// A null configuration is accepted, and the getters below then answer 0. A configured turn count
// of 0 leaves the default of the class in place. No view exists after this; setupView adds it.
bool QuestMonster::initWithConfig(ConfigMonster* config) {
    if (!engine::Node::init()) return false;
    _config = config;
    if (config && config->_turnCount != 0) defaultTurnCount = config->_turnCount;
    remainTurnCount = defaultTurnCount;
    return true;
}

int QuestMonster::getAttr() const {
    return _config ? _config->_attr : 0;
}
int QuestMonster::getHPMaxValue() const {
    return _config ? _config->getHP() : 0;
}
int QuestMonster::getItemNum() const {
    return _config ? _config->_itemNum : 0;
}
int QuestMonster::getGoldNum() const {
    return _config ? _config->_gold : 0;
}
int QuestMonster::getRankingPoint() const {
    return _config ? _config->getRankingPoint() : 0;
}
int QuestMonster::getBoxImgType() const {
    return _config ? _config->_boxImgType : 0;
}
int QuestMonster::getLowerLimitHpPercent() const {
    return _config ? _config->_lowerLimitHpPercent : 0;
}
// start chooses between the skill for the start and the one used during the battle.
bool QuestMonster::hasSkill(bool start) const {
    if (!_config) return false;
    return start ? _config->getStartSkill().isPresent() : _config->getBattleSkill().isPresent();
}
int QuestMonster::imageScaleType() const {
    return _config ? _config->_imageScaleType : 0;
}

int QuestMonster::getHPRate() const {
    const int max = getHPMaxValue();
    // A configured maximum of 0 would divide by zero: such an enemy reads 0 %.
    if (max == 0) return 0;
    // The product is formed in float, so a large HP times 100 cannot overflow an int. 50 of 200
    // gives 25.
    return saturate::clamp<int>(static_cast<float>(_hp) * 100.0f / static_cast<float>(max));
}

// Stores the value as it comes, without a cap; the gauge caps only what it shows itself.
void QuestMonster::setHPValue(int hp) {
    _hp = hp;
    if (_hpGauge) _hpGauge->setValue(_hp);
}

// Refills HP only: the gauge, the turn counts and the corrections stay as they are.
void QuestMonster::resetData() {
    if (_config) _hp = _config->getHP();
}

// Returns true when HP ends at 0. An enemy with a lower limit is held above that and is not
// reported as defeated.
bool QuestMonster::setDamage(int damage) {
    // Widened before the sign is turned, because negating the smallest int would overflow.
    _hp = saturate::add(_hp, -static_cast<std::int64_t>(damage));
    const int limit = getLowerLimitHpPercent();
    bool defeated = false;
    // The limit is a percentage of the maximum. With a maximum of 1000, a limit of 20 and 300 HP,
    // a hit of 150 leaves 15 %, so HP is lifted back to 200.
    if (limit > 0) {
        if (getHPRate() < limit)
            _hp =
                saturate::clamp<int>(static_cast<float>(saturate::mul<int>(limit, getHPMaxValue())) / 100.0f);
    } else if (_hp <= 0) {
        _hp = 0;
        defeated = true;
    }
    if (_hpGauge) _hpGauge->setValue(_hp);
    return defeated;
}

void QuestMonster::setRecovery(int amount) {
    if (!_config) return;
    // The sum is formed without overflow first and then capped at the configured maximum.
    _hp = std::min(saturate::add(_hp, amount), _config->getHP());
    if (_hpGauge) _hpGauge->setValue(_hp);
}

// Has to follow every change of skillCorrect that can add or end an effect; before setupView both
// views are missing and nothing happens.
void QuestMonster::refresh() {
    if (_statusIcon) _statusIcon->updateStatusMonster(skillCorrect);
    if (_frontEffectContainer) updateMonsterFrontEffect();
}

// Stores a correction under its slot and skill type. The same pair replaces the earlier entry,
// while the same skill type from another slot stands beside it. Slots outside the table are
// ignored.
void QuestMonster::applySkillCorrect(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& info) {
    if (slot < 0 || slot >= QuestSkill::kSlotKindCount) return;
    QuestSkill::SkillCorrectInfo copy = info;
    // A count of 0 means no time limit and is stored as the unlimited mark; the counts per turn
    // and per stage are treated separately.
    if (copy.countTurn == 0) copy.countTurn = QuestSkill::kUnlimited;
    if (copy.countStage == 0) copy.countStage = QuestSkill::kUnlimited;
    skillCorrect[slot][copy.skillType] = std::move(copy);
    // Only the icons are updated here; the damage-limit effect follows at the next refresh.
    if (_statusIcon) _statusIcon->updateStatusMonster(skillCorrect);
}

int QuestMonster::getStrength() const {
    return QuestSkill::correct(_config ? _config->_monsterStrength : 0, 0, skillCorrect);
}

float QuestMonster::getDefense() const {
    const int base = _config ? saturate::clamp<int>(_config->getDefense()) : 0;
    return static_cast<float>(QuestSkill::correct(base, 1, skillCorrect));
}

namespace {
// An entry of 9999 in the list matches every attribute, and an empty list matches none.
bool matchesAttribute(const QuestSkill::SkillCorrectInfo& r, int attribute) {
    for (int a : r.attrList)
        if (a == attribute || a == 9999) return true;
    return false;
}
} // namespace

// Collects the values of all matching corrections first and applies them in one call, so
// correctWithParams sees them together instead of one result being fed into the next.
int QuestMonster::calcDamageFromPlayerWithValue(float damage, int attribute) const {
    std::vector<std::int32_t> values;
    QuestSkill::eachWithTarget(skillCorrect, 8, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (matchesAttribute(r, attribute)) values.push_back(r.val);
    });
    return QuestSkill::correctWithParams(saturate::clamp<int>(damage), values);
}

// Caps a hit at the smallest matching limit. With limits of 500 and 300, a damage of 800 becomes
// 300, while 200 passes unchanged.
int QuestMonster::calcDamageCutToParam(int damage, int attribute) const {
    int limit = 0;
    bool set = false;
    QuestSkill::eachWithTarget(skillCorrect, 36, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (!matchesAttribute(r, attribute)) return;
        // The flag tells the first match from the initial 0; without it no positive limit could
        // ever be taken.
        if (!set || r.val < limit) limit = r.val;
        set = true;
    });
    // A smallest limit of 0 or less means no cap, even when a larger positive limit matched as
    // well.
    return (limit > 0 && limit < damage) ? limit : damage;
}

// When several corrections match, the one visited last gives the effect; 0 means that none
// matched.
int QuestMonster::getSkillDamageCutEffectId(int attribute) const {
    int id = 0;
    QuestSkill::eachWithTarget(skillCorrect, 8, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (matchesAttribute(r, attribute)) id = r.skillEffectId;
    });
    return id;
}

// Adds up all corrections of this kind whatever their slot; the sum stops at the int limits
// instead of wrapping.
int QuestMonster::getRecoveryPointByTurn() const {
    int sum = 0;
    QuestSkill::eachWithTarget(skillCorrect, 9, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        saturate::addTo(sum, r.val);
    });
    return sum;
}

// This step and the three below change skillCorrect and then refresh, since an entry that has gone
// may still be shown by an icon or the front effect.
void QuestMonster::execByTurn() {
    QuestSkill::execByTurn(skillCorrect);
    refresh();
}
void QuestMonster::execByEndPlayerPhase() {
    QuestSkill::execByEndPlayerPhase(skillCorrect);
    refresh();
}
void QuestMonster::removeSkillByTargetKind(SkillTargetKind kind) {
    QuestSkill::removeByTargetKind(skillCorrect, kind);
    refresh();
}
void QuestMonster::removeSkillByTargetKindWithSlotKind(SkillTargetKind kind, SkillSlotKind slot) {
    QuestSkill::removeByTargetKindWithSlotKind(skillCorrect, kind, slot);
    refresh();
}

// Tells whether this chain broke the damage cut. A correction that needs a chain of 5 breaks at 5
// but not at 4. One broken correction takes every correction of target kind 8 with it. An enemy
// without HP reports false and keeps its entries.
bool QuestMonster::execRemoveDamageCutUnderChainByTurnResult(int chain) {
    if (_hp < 1) return false;
    bool broken = false;
    QuestSkill::eachWithTarget(skillCorrect, 8, [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) {
        if (r.skillType == 97 && chain >= r.chain) broken = true;
    });
    // Removal waits until the walk is over, because taking entries out of skillCorrect while
    // eachWithTarget goes through it would disturb the walk.
    if (broken) removeSkillByTargetKind(8);
    return broken;
}

void QuestMonster::setRemainTurnCount(int n) {
    remainTurnCount = n < 0 ? 0 : n;
}

// The default goes through setRemainTurnCount, so a negative default counts as 0. The view is
// touched only if setupView made a counter.
void QuestMonster::resetTurnCount() {
    setRemainTurnCount(defaultTurnCount);
    if (_remainTurn) {
        _remainTurn->setNumber(remainTurnCount);
        setupViewWithCondition();
    }
}

// The attack count is tested before the step: only going from 1 to 0 adds an attack turn. A
// counter already at 0 stays there and adds none.
void QuestMonster::decrementTurnCount() {
    // The counts may come from a resume file as they are: counted without overflow.
    if (remainTurnCount == 1) saturate::addTo(attackTurnCount, 1);
    setRemainTurnCount(saturate::sub(remainTurnCount, 1));
    if (_remainTurn) {
        _remainTurn->setNumber(remainTurnCount);
        onTurnEndAddEffectByCondition();
    }
}

// Lengthens the wait by the condition's value: 2 turns left and a value of 3 give 5. done goes to
// the counter's effect, or runs at once when there is no counter, so that the caller can go on
// either way.
void QuestMonster::addTurnEffect(CallFunc done) {
    setRemainTurnCount(saturate::add(remainTurnCount, conditionManager->getValue(kAbnormalConditionAddTurn)));
    if (_remainTurn)
        _remainTurn->addTurnEffect(remainTurnCount, std::move(done));
    else if (done)
        done();
}

// True means that the condition must not be added: there is no type, it is already active, or the
// monster resists it. The cheap checks come first and the resistance table is asked last.
bool QuestMonster::checkGuardCondition(AbnormalConditionType type) {
    if (type == kAbnormalConditionNone) return true;
    if (conditionManager->hasCondition(type)) return true;
    return _config && MMonsterAbnormalConditionResistanceDao::isByAbnormalType(_config->getMonsterId(), type);
}

bool QuestMonster::checkGuardCondition(const SkillEffectData& effect) {
    return checkGuardCondition(ConditionManager::skillTypeToConditionType(effect));
}

// Only the add-turn type is handled; any other effect changes nothing and returns false. False is
// also the answer when the enemy is guarded, so it does not tell the two cases apart.
bool QuestMonster::addCondition(const SkillEffectData& effect, engine::Node* node, CallFunc callback) {
    const AbnormalConditionType type = ConditionManager::skillTypeToConditionType(effect);
    if (type != kAbnormalConditionAddTurn) return false;
    return addConditionAddTurn(type, effect, node, std::move(callback));
}

bool QuestMonster::addConditionAddTurn(AbnormalConditionType type, const SkillEffectData& effect,
                                       engine::Node*, CallFunc) {
    if (checkGuardCondition(type)) return false;
    auto parameter = ConditionAddTurn::createAddTurnConditionParameter(effect.skillEffectParam);
    conditionManager->addCondition(type, parameter.get());
    return true;
}

void QuestMonster::onAttackedWithCondition() {
    conditionManager->onAttacked();
}

void QuestMonster::onTurnEndAddEffectByCondition() {
    setupViewWithCondition();
    conditionManager->onTurnEnd();
}

// Packs the state that loadFromData reads back under the same keys, so a key has to be changed in
// both methods. View state and hooks are not saved.
engine::ValueMap QuestMonster::putBack() const {
    engine::ValueMap map;
    map["hp"] = _hp;
    map["remainTurnCount"] = remainTurnCount;
    map["attackTurnCount"] = attackTurnCount;
    engine::ValueVector spots;
    // Ids go out as decimal text to keep all 64 bits. The longest one has 20 characters with its
    // sign, which fits with the closing zero.
    char buf[32];
    for (std::int64_t id : spotActionOnce) {
        std::snprintf(buf, sizeof buf, "%" PRId64, id);
        spots.emplace_back(std::string(buf));
    }
    map["spotActionOnceList"] = std::move(spots);
    map["skillCorrect"] = QuestSkill::putBack(skillCorrect);
    map["conditionManager"] = conditionManager->putBack();
    return map;
}

// Restores the plain values first, then corrections and conditions, and only then refreshes the
// view that depends on them. Missing numbers become 0, and the saved HP is not checked against the
// maximum.
void QuestMonster::loadFromData(const engine::ValueMap& map) {
    _hp = intOf(map, "hp");
    remainTurnCount = intOf(map, "remainTurnCount");
    attackTurnCount = intOf(map, "attackTurnCount");
    // A count only grows from 0; a negative one is a damaged file. It is kept as it is: the action
    // choice reads any count safely.
    if (attackTurnCount < 0)
        engine::log(engine::LogLevel::Error, "monster resume data: \"attackTurnCount\" %d is negative",
                    attackTurnCount);
    spotActionOnce.clear();
    if (auto it = map.find("spotActionOnceList"); it != map.end())
        for (const engine::Value& v : it->second.asValueVector())
            spotActionOnce.insert(std::strtoll(v.asString().c_str(), nullptr, 10));
    if (_hpGauge) _hpGauge->setValue(_hp);
    if (_remainTurn) _remainTurn->setNumber(remainTurnCount);
    // Without this entry the corrections already present are kept, whereas the spot action list
    // above is emptied in any case.
    if (auto it = map.find("skillCorrect"); it != map.end())
        QuestSkill::loadFromData(it->second, skillCorrect);
    onLoadConditionManager(map);
    refresh();
    // Called last, so the hook sees the complete state with its views brought up to date.
    if (loadFromDataHook) loadFromDataHook(this);
}

void QuestMonster::onLoadConditionManager(const engine::ValueMap& map) {
    auto it = map.find("conditionManager");
    // The manager is called even without a saved entry and then receives a null value. The
    // counter's colour depends on the loaded conditions, so it is set afterwards.
    conditionManager->loadFromData(it == map.end() ? engine::Value::Null : it->second, this);
    setupViewWithCondition();
}

// --- view and motions ---

engine::Node* QuestMonster::getBody() const {
    return const_cast<QuestMonster*>(this)->getBodyNode();
}

// Image scale type 2 is drawn at 70 % of the requested factor: 1.2 becomes 0.84.
float QuestMonster::getBaseScale() const {
    return baseScaleFactor * (imageScaleType() == 2 ? 0.7f : 1.0f);
}

engine::Size QuestMonster::getMonsterObjectContentSize() const {
    engine::Node* body = getBody();
    return body ? body->getContentSize() : engine::Size::ZERO;
}

// Keeps the lower edge in place when the body is scaled around its centre. A body 200 high at
// scale 1.5 would reach 50 units lower, so it is moved up by 50.
engine::Vec2 QuestMonster::getBodyOffset() const {
    if (!getBody()) return engine::Vec2::ZERO;
    return engine::Vec2(0, getMonsterObjectContentSize().height * 0.5f * (getBaseScale() - 1.0f));
}

engine::Vec2 QuestMonster::getCenterPos() const {
    engine::Node* body = getBody();
    return body ? body->getPosition() : engine::Vec2::ZERO;
}

// The result is in the coordinates of this node's parent. Without a body it is zero and not the
// enemy's own position.
engine::Vec2 QuestMonster::getMonsterPos() const {
    engine::Node* body = getBody();
    return body ? getPosition() + body->getPosition() : engine::Vec2::ZERO;
}

engine::Vec2 QuestMonster::getBottomPos() const {
    return getMonsterPos() - engine::Vec2(0, getMonsterObjectContentSize().height * getBaseScale() * 0.5f);
}

// A point at the level of the feet, a third of the scaled width to the right of the centre: 100
// units for a width of 300.
engine::Vec2 QuestMonster::getAttackFrontPos() const {
    const engine::Size s = getMonsterObjectContentSize();
    return getMonsterPos() + engine::Vec2(s.width * getBaseScale() / 3.0f, -s.height * getBaseScale() * 0.5f);
}

// Puts the gauge's lower edge on the body's: a body 200 high and a gauge 20 high give y = -90. The
// unscaled height is right here because getBodyOffset keeps that edge where it was. Type 2 sits 3
// units lower.
engine::Vec2 QuestMonster::getHPGaugePosition() const {
    const float h = getMonsterObjectContentSize().height;
    const float g = _hpGauge ? _hpGauge->getBoundingBox().size.height : 0.0f;
    switch (imageScaleType()) {
    case 0:
    case 1:
        return engine::Vec2(0, g / 2 - h / 2);
    case 2:
        return engine::Vec2(0, g / 2 - h / 2 - 3);
    default:
        return engine::Vec2::ZERO;
    }
}

engine::Vec2 QuestMonster::getRemainTurnDispPosition() const {
    engine::Vec2 p = getHPGaugePosition() + engine::Vec2(-25, 7);
    // The last form has the gauge of double width, so the counter moves further left to clear it.
    if (lastBossLastForm) p.x -= 17.85f;
    return p;
}

engine::Vec2 QuestMonster::getDispRemainTurnPos() const {
    return convertToWorldSpace(getRemainTurnDispPosition());
}

engine::Node* QuestMonster::getRemainTurnNode() const {
    return _remainTurn ? _remainTurn->getRemainTurnNode() : nullptr;
}

void QuestMonster::adjustShadowPosition() {
    const int type = imageScaleType();
    if (!getBody() || !_shadow || type < 0 || type > 2) return;
    _shadow->setPosition(
        engine::Vec2(0, -(getMonsterObjectContentSize().height * 0.5f) - kShadowDrops[type] * 0.5f));
}

// Builds the node tree once state and flags such as lastBoss are set, since they decide which
// parts exist. Without a configuration or a body it returns early and leaves no gauge, counter or
// icon. z rises mostly with each part that was created, so later parts lie in front.
void QuestMonster::setupView(float scale, bool withStatus, int backKind,
                             const std::string& transformationFile, bool withTransformation) {
    if (!_config) return;
    basePos = engine::Vec2::ZERO;
    // Must be set before the body is created, because getBaseScale and getBodyOffset read it.
    baseScaleFactor = scale;
    if (!createMonsterObject(10)) return;
    int z = 12;
    if (lastBoss) {
        // The last boss's own picture stays hidden, without shadow, front effect, back effect or
        // white silhouette. Having no silhouette, doAttackAction runs its callbacks at once for
        // it.
        getBody()->setVisible(false);
    } else {
        if (!partTwoBarrierLastBoss) createShadowObject(11);
        if (createFrontEffectObject(z, 0)) ++z;
    }
    _frontEffectContainer = engine::Node::create();
    addChild(_frontEffectContainer, z++);
    if (!lastBoss && createWhiteObject(z)) ++z;
    // Starts at full HP whatever was set before, so a saved HP has to be loaded after this.
    _hp = _config->getHP();
    if (withStatus) {
        if ((_hpGauge = QuestEnemyHP::create(getAttr(), lastBossLastForm))) {
            addChild(_hpGauge, z++);
            _hpGauge->setPosition(getHPGaugePosition());
            // The maximum comes first: the gauge caps each value to it, and with a maximum of 0
            // the HP would be stored as 0.
            _hpGauge->setMaxValue(_hp);
            _hpGauge->setValue(_hp);
        }
        if ((_remainTurn = QuestMonsterRemainTurn::createQuestMonsterRemainTurn(remainTurnCount, 0.7f,
                                                                                getRemainTurnDispPosition())))
            addChild(_remainTurn, z++);
    }
    if ((_statusIcon = QuestSkillStatusIcon::create())) {
        _statusIcon->setPosition(engine::Vec2(0, -getMonsterObjectContentSize().height * 0.5f));
        const int type = imageScaleType();
        if (type >= 0 && type <= 2)
            _statusIcon->adjustIconPosition(static_cast<QuestSkillStatusIcon::AdjustType>(kIconAdjust[type]),
                                            getBaseScale());
        addChild(_statusIcon, z++);
    }
    if ((_targetMark = engine::Sprite::create(kTargetMarkPath))) {
        _targetMark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _targetMark->setPosition(getCenterPos());
        _targetMark->setVisible(false);
        addChild(_targetMark, z++);
    }
    // Layer 1 lies behind the body, which was added at 10.
    if (!lastBoss && !partTwoBarrierLastBoss) createBackEffectObject(1, backKind);
    // Comes after the other parts because it hides them until the transformation has played.
    if (withTransformation && !transformationFile.empty()) setupTransformationAnim(transformationFile, z);
    setupViewWithCondition();
}

bool QuestMonster::createMonsterObject(int zOrder) {
    std::string path = PelmoraResourceUtil::getMonsterImagePath(_config ? _config->getMonsterImageId() : "");
    // Checked before loading, so a monster without a picture of its own still gets a body and the
    // battle can go on.
    if (!engine::FileUtils::getInstance()->isFileExist(path)) path = kDefaultImagePath;
    loadSprite(path);
    engine::Node* body = getBodyNode();
    if (!body) return false;
    // The body may still hang under another parent after loading, and a node can have only one.
    body->removeFromParent();
    body->setScale(getBaseScale());
    body->setPosition(basePos + getBodyOffset());
    addChild(body, zOrder, kBodyTag);
    body->runAction(createWaitAction());
    return true;
}

// Needs the body for its place, so it is called after createMonsterObject. Returns false for an
// unknown scale type or a picture that does not load.
bool QuestMonster::createShadowObject(int zOrder) {
    const int type = imageScaleType();
    if (type < 0 || type > 2) return false;
    _shadow = engine::Sprite::create(kShadowPaths[type]);
    if (!_shadow) return false;
    _shadow->setAnchorPoint(engine::Vec2(0.5f, 0));
    addChild(_shadow, zOrder);
    _shadow->stopAllActions();
    _shadow->setScale(1.0f);
    adjustShadowPosition();
    _shadow->runAction(createShadowWaitAction());
    return true;
}

// Makes a white shape of the picture: a fully white texture is seen only where the stencil has
// some opacity, and the tiny threshold leaves out just the clear pixels. The result belongs at the
// centre of the sprite's own area, because children count from its lower left corner.
engine::Node* QuestMonster::createWhiteSprite(engine::Sprite* sprite) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    // A copy of the picture with its own frame: a picture cut from an atlas page would
    // otherwise give a silhouette of the whole page.
    auto* clip =
        engine::ClippingNode::create(engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame()));
    clip->setAlphaThreshold(0.001f);
    const engine::Size size = sprite->getContentSize();
    if (auto* white =
            engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height))) {
        white->beginWithClear(1, 1, 1, 1);
        white->end();
        clip->addChild(white);
    }
    clip->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    return clip;
}

bool QuestMonster::createWhiteObject(int zOrder) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getBody());
    engine::Node* clip = createWhiteSprite(sprite);
    if (!clip) return false;
    clip->setVisible(false);
    // As a child of the body the silhouette takes part in its scaling and shaking. The z order
    // given here counts among the body's children and not among the enemy's layers.
    sprite->addChild(clip, zOrder);
    _whiteFlash = clip;
    return true;
}

// The monster's own effect file goes before kind; 2 and 3 have layouts of their own and every
// other kind gets the common one. The common layout keeps the position it comes with, while the
// others are centred on the body. False when nothing could be created.
bool QuestMonster::createBackEffectObject(int zOrder, int kind) {
    const float width = getMonsterObjectContentSize().width * getBaseScale();
    PartsBase* part = nullptr;
    bool placed = true;
    if (_config && !_config->getSpecialBackEffectFile().empty()) {
        // The file name comes from the monster's data: one that leaves its folder loads nothing.
        part = scaledEffectPart(resourcenames::join(ConfigMonster::getSpecialBackEffectFilePath(),
                                                    _config->getSpecialBackEffectFile()),
                                width);
    } else if (kind == 2) {
        part = scaledEffectPart("ccbi/parts/anim/questEffect/PrinceMonsterBack", width);
    } else if (kind == 3) {
        part = scaledEffectPart("ccbi/parts/anim/questEffect/ThirdMonsterBack", width);
    } else {
        part = scaledEffectPart("ccbi/parts/anim/questEffect/MonsterBack", width);
        placed = false;
    }
    if (!part) return false;
    if (placed) {
        part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        part->setPosition(getCenterPos());
    }
    addChild(part, zOrder);
    if (!placed)
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject("_particle"))) {
            particle->setBlendFunc(engine::BlendFunc{0, 0x303});
            DispUtils::PartsApplyBatchNode(particle);
        }
    _backEffect = part;
    return true;
}

bool QuestMonster::createFrontEffectObject(int zOrder, int) {
    if (!_config || _config->getSpecialFrontEffectFile().empty()) return false;
    // The earlier effect goes first, so a repeated call replaces it instead of stacking a second
    // one.
    if (_frontEffect) _frontEffect->removeFromParent();
    _frontEffect = scaledEffectPart(resourcenames::join(ConfigMonster::getSpecialFrontEffectFilePath(),
                                                        _config->getSpecialFrontEffectFile()),
                                    getMonsterObjectContentSize().width * getBaseScale());
    if (!_frontEffect) return false;
    _frontEffect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _frontEffect->setPosition(getCenterPos());
    addChild(_frontEffect, zOrder);
    return true;
}

// The idle loop grows the body by 5 % and shrinks it again, and an undefeatable enemy also drifts
// 10 units up and back. The steps are relative, so the body must be at its base scale and place
// when the loop starts, or the error stays for good.
engine::FiniteTimeAction* QuestMonster::createWaitAction() const {
    engine::ActionInterval* step = engine::EaseSineOut::create(engine::ScaleBy::create(0.5f, 1.05f));
    if (undefeatable)
        step = engine::Spawn::create(
            step, engine::EaseSineOut::create(engine::MoveBy::create(1.0f, engine::Vec2(0, 10))));
    auto* forever = engine::RepeatForever::create(engine::Sequence::create(step, step->reverse()));
    forever->setTag(kWaitActionTag);
    return forever;
}

engine::FiniteTimeAction* QuestMonster::createShadowWaitAction() const {
    engine::ActionInterval* step = engine::EaseSineOut::create(engine::ScaleBy::create(0.5f, 1.05f));
    return engine::RepeatForever::create(engine::Sequence::create(step, step->reverse()));
}

// Stopping the relative idle steps halfway leaves an in-between scale and position, so both are
// set back here before the next motion begins.
void QuestMonster::stopBodyAction() {
    engine::Node* body = getBody();
    if (!body) return;
    body->stopAllActions();
    body->setScale(getBaseScale());
    body->setPosition(basePos + getBodyOffset());
}

// Starts the idle loop afresh for body and shadow. A hook takes over completely: nothing is
// stopped or reset here in that case.
void QuestMonster::doWaitingAction() {
    if (waitingHook) {
        waitingHook(this);
        return;
    }
    if (engine::Node* body = getBody()) {
        stopBodyAction();
        body->runAction(createWaitAction());
    }
    if (_shadow) {
        _shadow->stopAllActions();
        _shadow->setScale(1.0f);
        adjustShadowPosition();
        _shadow->runAction(createShadowWaitAction());
    }
}

bool QuestMonster::isWaitingAction() const {
    engine::Node* body = getBody();
    return body && body->getActionByTag(kWaitActionTag);
}

// Shakes the enemy for 0.4 seconds, about 10 units to each side, and returns to the idle loop
// before done runs. With a hook the motion is the hook's, but the same ending is handed to it and
// it has to call it.
void QuestMonster::doKnockBackAction(CallFunc done) {
    if (knockBackHook) {
        knockBackHook(this, [this, done] {
            doWaitingAction();
            if (done) done();
        });
        return;
    }
    engine::Node* body = getBody();
    if (!body) return;
    body->stopAllActions();
    auto* shake = QuestDamage::create(0.4f, 0, 10, 10, false);
    body->runAction(engine::Sequence::create(shake, engine::CallFunc::create([this, done] {
                                                 doWaitingAction();
                                                 if (done) done();
                                             })));
    if (_shadow) {
        _shadow->stopAllActions();
        adjustShadowPosition();
        // One action can drive only one node, so the shadow gets its own copy and shakes in step
        // with the body.
        _shadow->runAction(shake->clone());
    }
}

void QuestMonster::doAttackAction(int skillEffectId, float delay, CallFunc done1, CallFunc done2,
                                  CallFunc done3, const engine::Vec2&) {
    if (attackHook) {
        attackHook(this, skillEffectId, delay, done1, done2, done3);
        return;
    }
    engine::Node* body = getBody();
    if (!body || !_whiteFlash) {
        // Without the figure the battle's sequence still goes on.
        for (const CallFunc& f : {done1, done2, done3})
            if (f) f();
        return;
    }
    stopBodyAction();
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::CallFunc::create([this, body] {
        body->stopAllActions();
        body->runAction(engine::ScaleTo::create(0.05f, getBaseScale() * 1.2f));
    }));
    steps.push_back(engine::DelayTime::create(0.05f));
    steps.push_back(engine::Blink::create(0.5f, 3));
    // Blinking must not leave the silhouette on the body, so it is hidden outright.
    steps.push_back(engine::Hide::create());
    steps.push_back(engine::CallFunc::create([done1] {
        if (done1) done1();
    }));
    steps.push_back(engine::CallFunc::create([this, body] {
        body->stopAllActions();
        // The idle loop starts only when the base scale is reached, because it works relative to
        // the scale it finds.
        body->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, getBaseScale()),
                                                 engine::CallFunc::create([this, body] {
                                                     body->runAction(createWaitAction());
                                                     if (_shadow) {
                                                         _shadow->stopAllActions();
                                                         _shadow->runAction(createShadowWaitAction());
                                                     }
                                                 })));
    }));
    steps.push_back(engine::DelayTime::create(0.05f));
    steps.push_back(engine::CallFunc::create([done2, done3] {
        if (done2) done2();
        if (done3) done3();
    }));
    // The sequence runs on the silhouette, so that its steps can stop and replace the body's
    // actions without ending the sequence itself.
    _whiteFlash->runAction(engine::Sequence::create(steps));
}

void QuestMonster::doDefeatedAction(CallFunc done) {
    if (defeatedHook) {
        hideControlItem();
        hideTargetMark();
        defeatedHook(this, std::move(done));
        return;
    }
    engine::Node* body = getBody();
    if (!body) {
        // Without the figure the battle's turn sequence would wait for this call for ever.
        if (done) done();
        return;
    }
    body->stopAllActions();
    body->setOpacity(196);
    if (_backEffect) _backEffect->removeFromParent();
    if (_frontEffect) _frontEffect->removeFromParent();
    // The removed parts may be gone by now, and showMonsterStatus would still touch _backEffect,
    // so both pointers are cleared.
    _backEffect = nullptr;
    _frontEffect = nullptr;
    hideControlItem();
    hideTargetMark();
    auto* shake = engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(-32, 0)),
                                           engine::MoveBy::create(0.1f, engine::Vec2(32, 0)));
    body->runAction(engine::Sequence::create(
        engine::TintTo::create(0.4f, 255, 0, 0), engine::Repeat::create(shake, 3),
        engine::DelayTime::create(0.5f), engine::FadeTo::create(0.8f, 0), engine::CallFunc::create([done] {
            if (done) done();
        })));
}

// Like a defeat, but the body is first set back to its base and then only fades. done waits for
// the 0.9 second fade and not for the disappearing effect, which plays on its own.
void QuestMonster::doEscapeAction(CallFunc done) {
    engine::Node* body = getBody();
    if (!body) {
        // Without the figure the battle's turn sequence would wait for this call for ever.
        if (done) done();
        return;
    }
    stopBodyAction();
    if (_backEffect) _backEffect->removeFromParent();
    if (_frontEffect) _frontEffect->removeFromParent();
    _backEffect = nullptr;
    _frontEffect = nullptr;
    hideControlItem();
    hideTargetMark();
    DispUtils::PartsLoadUI(this, "ccbi/parts/anim/raid/quest/BossDisappear", [](PartsBase*) {});
    body->runAction(
        engine::Sequence::create(engine::FadeTo::create(0.9f, 0), engine::CallFunc::create([done] {
                                     if (done) done();
                                 })));
}

// Shows the silhouette and hides it after duration. Calls may overlap, but the earliest hide ends
// the flash: a second call halfway through does not lengthen it.
void QuestMonster::applyWhiteBlink(float duration) {
    if (!_whiteFlash) return;
    _whiteFlash->setVisible(true);
    _whiteFlash->runAction(
        engine::Sequence::create(engine::DelayTime::create(duration), engine::Hide::create()));
}

// Any of these parts may be missing, depending on what setupView created. The list must match that
// of hideControlItem, or a part would be hidden and not come back.
void QuestMonster::showControlItem() {
    for (engine::Node* n : {static_cast<engine::Node*>(_shadow), static_cast<engine::Node*>(_hpGauge),
                            static_cast<engine::Node*>(_remainTurn), static_cast<engine::Node*>(_statusIcon),
                            _frontEffectContainer})
        if (n) n->setVisible(true);
}

void QuestMonster::hideControlItem() {
    for (engine::Node* n : {static_cast<engine::Node*>(_shadow), static_cast<engine::Node*>(_hpGauge),
                            static_cast<engine::Node*>(_remainTurn), static_cast<engine::Node*>(_statusIcon),
                            _frontEffectContainer})
        if (n) n->setVisible(false);
}

// Adds the back effect, which the two methods above leave alone; a caller that uses them directly
// still sees it behind the body.
void QuestMonster::showMonsterStatus(bool show) {
    show ? showControlItem() : hideControlItem();
    if (_backEffect) _backEffect->setVisible(show);
}

void QuestMonster::showTargetMark() {
    if (!_targetMark) return;
    _targetMark->setVisible(true);
    // One full turn per second, repeated until hideTargetMark stops it. The angle is not reset, so
    // the next showing starts where the mark stopped.
    _targetMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    dispTargetMark = true;
}

void QuestMonster::hideTargetMark() {
    if (_targetMark) {
        _targetMark->stopAllActions();
        _targetMark->setVisible(false);
    }
    dispTargetMark = false;
}

void QuestMonster::setHpBarColor(const engine::Color3B& colour) {
    if (_hpGauge) _hpGauge->setColor(colour);
}

// Brings the effect in line with the corrections: it is added when a damage limit appears and
// removed when the last one is gone. The tag finds the existing part, so repeated refreshes do not
// add another.
void QuestMonster::updateMonsterFrontEffect() {
    if (!_frontEffectContainer) return;
    engine::Node* existing = _frontEffectContainer->getChildByTag(kDamageLimitEffectTag);
    if (QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_DAMAGE_LIMIT)) {
        if (existing) return;
        PartsBase* part = DispUtils::PartsCreate("ccbi/parts/anim/questEffect/qef_00613");
        if (!part) return;
        part->setTag(kDamageLimitEffectTag);
        part->setPosition(getHPGaugePosition() + engine::Vec2(20, 20));
        _frontEffectContainer->addChild(part);
        DispUtils::PartsRunSequenceNamed(part, "idle");
        part->stopAllActions();
        part->setCascadeOpacityEnabled(true);
        // Copies the status icons' opacity each time it runs, so both pulse together. It is
        // scheduled on the part itself and therefore ends with the node it captures.
        part->schedule(
            [part](float) {
                part->setOpacity(static_cast<std::uint8_t>(QuestSkillStatusIcon::getAnimNodeOpacity()));
            },
            "effect613update");
    } else if (existing) {
        existing->removeFromParent();
    }
}

void QuestMonster::setFrontEffectVisible(bool visible) {
    // A request to show is refused once HP is 0, so the effect does not return on a defeated
    // enemy.
    if (_frontEffectContainer) _frontEffectContainer->setVisible(visible && _hp > 0);
}

bool QuestMonster::isFrontEffectVisible() const {
    return _frontEffectContainer && _frontEffectContainer->isVisible();
}

// With a delay, HP is checked when the time is up and not when the call is made: an enemy defeated
// in between stays without the effect.
void QuestMonster::setFrontEffectVisibleDelay(bool visible, float delay) {
    if (delay <= 0) {
        setFrontEffectVisible(visible);
        return;
    }
    if (_frontEffectContainer)
        scheduleOnce([this, visible](float) { setFrontEffectVisible(visible); }, delay,
                     "frontEffectVisibleDelay");
}

void QuestMonster::setupViewWithCondition() {
    // The guard check is also true for a monster that resists the condition, so its counter gets
    // this colour without the condition being active.
    if (_remainTurn && checkGuardCondition(kAbnormalConditionAddTurn))
        _remainTurn->setColorToConditionAddTurnColor();
}

// Plays the effect of a resisted add-turn condition on node, at the enemy's place. done also runs
// when there is no node or no usable layout, so the caller's sequence does not stop there.
void QuestMonster::addTurnResistanceEffect(engine::Node* node, CallFunc done) {
    const MMonsterAbnormalConditionEffect& row =
        MMonsterAbnormalConditionEffectDao::selectById(1, kAbnormalConditionAddTurn);
    // The row names a whole layout path: one outside the layout folder loads nothing.
    const std::string layout = resourcenames::inside(resourcenames::kLayoutFolder, row.errorEffectCcb);
    if (!node || layout.empty()) {
        if (node && row.errorEffectCcb.empty())
            engine::log(engine::LogLevel::Warn, "QuestMonster: no add-turn resistance effect row");
        if (done) done();
        return;
    }
    PartsBase* part = DispUtils::PartsLoadUI(node, layout.c_str(), [done](PartsBase*) {
        if (done) done();
    });
    if (!part) return; // its end ran at once
    // The enemy's position counts in its parent's coordinates, so it goes through world space
    // before it is turned into those of node.
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    part->setPosition(node->convertToNodeSpace(world));
}

// Prepares the transformation without starting it; runMonsterTransformAnim does that. Body and
// status parts are hidden now, and the part's callbacks bring them back, the body first. If the
// part cannot be created, everything stays visible.
void QuestMonster::setupTransformationAnim(const std::string& file, int& zOrder) {
    // The file name comes from the monster's data: one that leaves its folder loads nothing.
    const std::string path =
        resourcenames::join("ccbi/parts/anim/questEffect/princeTransformedMonsterIn/", file);
    PartsBase* part = path.empty() ? nullptr : DispUtils::PartsCreate(path.c_str());
    engine::Node* body = getBody();
    if (!body || !part) return;
    transformParts = part;
    body->setVisible(false);
    showMonsterStatus(false);
    for (const char* name : {"enemy_prince_2", "enemy_prince_3", "effect_node"})
        part->setNodeVisible(name, false);
    // Asks for the body when the call comes instead of keeping the pointer from setup.
    part->setCallFuncCcb([this](engine::Node*, PartsBase*) {
        if (engine::Node* b = getBody()) b->setVisible(true);
    });
    part->setCallFuncCcb2([this](engine::Node*, PartsBase*) {
        showMonsterStatus(true);
        if (finishTransformAnimCallback) finishTransformAnimCallback();
    });
    if (!partTwoBarrierLastBoss) {
        addChild(part, zOrder++);
        return;
    }
    // For the barrier boss the part takes the body's layer and its place on the screen. The
    // callback that would show the body is therefore cleared, and after "start" the part goes on
    // with "idle1".
    addChild(part, body->getLocalZOrder());
    part->setCallFuncCcb(nullptr);
    part->setAnimCallback([part](const char* name) {
        if (std::string(name ? name : "") != "start") return;
        DispUtils::PartsRunSequenceNamed(part, "idle1");
        // Comes last because clearing the callback may destroy the running function together with
        // the part pointer it holds.
        part->setAnimCallback(nullptr);
    });
    setupDoKnockBackActionCallbackToTransformParts();
}

// True means that "start" is playing and the callbacks will show the rest. On false the caller has
// to go on by itself, because finishTransformAnimCallback is not called here.
bool QuestMonster::runMonsterTransformAnim() {
    if (!transformParts) return false;
    for (const char* name : {"effect_node", "enemy_prince_2", "enemy_prince_3"})
        transformParts->setNodeVisible(name, true);
    if (DispUtils::PartsRunSequenceNamed(transformParts, "start")) return true;
    // Without "start" its call keyframes never come: what they would show is shown now, and the
    // caller, told it did not start, treats the unit as already transformed.
    engine::log(engine::LogLevel::Warn, "QuestMonster: transformation part has no \"start\" timeline");
    if (auto first = transformParts->getCallFuncCcb()) first(nullptr, transformParts);
    showMonsterStatus(true);
    if (partTwoBarrierLastBoss) {
        transformParts->setAnimCallback(nullptr);
        DispUtils::PartsRunSequenceNamed(transformParts, "idle1");
    }
    return false;
}

void QuestMonster::setMonsterTransformAnimCallFunc3(CallFunc callback) {
    if (!transformParts) return;
    PartsBase* part = transformParts;
    part->setCallFuncCcb3([part, callback](engine::Node*, PartsBase*) {
        // Copied to a local first: clearing the slot may destroy this function and its captured
        // callback before it is called. Clearing also makes it run only once.
        CallFunc once = callback;
        part->setCallFuncCcb3(nullptr);
        if (once) once();
    });
}

// Makes knock-backs shake the transformation part, since the body behind it is hidden. The end
// puts the part back to scale 1 and its origin before then goes on to the idle loop and the
// caller's callback.
void QuestMonster::setupDoKnockBackActionCallbackToTransformParts() {
    if (!transformParts) return;
    PartsBase* part = transformParts;
    knockBackHook = [part](QuestMonster*, CallFunc then) {
        part->runAction(engine::Sequence::create(QuestDamage::create(0.4f, 0, 10, 10, false),
                                                 engine::CallFunc::create([part, then] {
                                                     part->setScale(1.0f);
                                                     part->setPosition(engine::Vec2::ZERO);
                                                     if (then) then();
                                                 })));
    };
}

// Plays one timeline of the barrier part and reports its end through done, which may be empty.
// Without a part or a name done runs at once, so a waiting sequence goes on. The callback is set
// before the start so that the end cannot be missed.
void QuestMonster::runMonsterBarrierTransformAnim(const std::string& sequence, CallFunc done) {
    if (!transformParts || sequence.empty()) {
        if (done) done();
        return;
    }
    transformParts->setAnimCallback([done](const char*) {
        if (done) done();
    });
    if (!DispUtils::PartsRunSequenceNamed(transformParts, sequence)) {
        // A part without that timeline never calls back: the transform ends at once.
        transformParts->setAnimCallback(nullptr);
        if (done) done();
    }
}

// Shows the state of a resumed battle without playing the transformation: index 0 selects "idle3",
// 1 "idle2" and 2 "idle1". Any other index leaves the timeline as it is. The status parts stay
// hidden when the enemy has no HP.
void QuestMonster::resumeBarrierCcb(int barrierIndex) {
    showMonsterStatus(_hp > 0);
    if (!transformParts) return;
    transformParts->setAnimCallback(nullptr);
    static const char* const sequences[] = {"idle3", "idle2", "idle1"};
    if (barrierIndex >= 0 && barrierIndex <= 2)
        runMonsterBarrierTransformAnim(sequences[barrierIndex], nullptr);
}

void QuestMonster::onEnter() {
    GameObject::onEnter();
    // Every enemy hears the event, so the tag in its data picks the one that is meant. The
    // function captures this, so it must be gone before the enemy is, which onExit takes care of.
    getEventDispatcher()->addCustomEventListener(kEventMonsterShow, [this](engine::EventCustom* e) {
        auto* data = static_cast<std::pair<int, bool>*>(e ? e->getUserData() : nullptr);
        if (data && data->first == getTag()) setFrontEffectVisible(data->second);
    });
}

void QuestMonster::onExit() {
    // The enemies of a stage leave together (the stage's view is rebuilt), so every listener
    // of the name goes with the first of them.
    getEventDispatcher()->removeCustomEventListeners(kEventMonsterShow);
    GameObject::onExit();
}

void QuestMonster::dumpProperties(engine::DumpWriter& out) const {
    GameObject::dumpProperties(out);
    out.add("hp", _hp);
    out.add("remainTurn", remainTurnCount);
    out.add("attackTurn", attackTurnCount);
}
