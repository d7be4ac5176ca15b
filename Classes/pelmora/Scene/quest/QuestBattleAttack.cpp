// The party's side of an attack: erased pieces booked for the princes of their colour.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {
// The default of the tuning value "SkillAddRate" (gauge points per erased piece).
constexpr float kSkillAddRate = 1.0f;
constexpr int kVoicePreparedAttack = 9;
} // namespace

void QuestBattle::clearErasePeaceCountForAttack() {
    questparty::clearErasedCounts(getPlayerList());
}

void QuestBattle::applyPlayerPreparedAttackFlg(const std::vector<int>& colourTypes) {
    if (QuestPlayer* speaker =
            questparty::prepareMembers(getPlayerList(), colourTypes, engine::random::rand()))
        playPlayerVoice(speaker, static_cast<CardVoiceType>(kVoicePreparedAttack));
}

void QuestBattle::applyErasePeaceCountForAttack(const int* counts, bool chargeSkill, QuestPlayer* excluded,
                                                bool recordForMission) {
    const DebugParam* tuning = _debugParam ? _debugParam : DebugParam::getInstance();
    const float rate =
        tuning && tuning->has("SkillAddRate") ? tuning->getAsFloat("SkillAddRate") : kSkillAddRate;
    questparty::bookErasedPieces(getPlayerList(), counts, chargeSkill, excluded, rate,
                                 _config && _config->isScoreMode());
    if (recordForMission) addPanelEraseRecord(counts);
}

std::vector<int> QuestBattle::getAttrListByCardIdList(const std::vector<std::int64_t>& cardIds) const {
    return questparty::attrsByCardIds(getPlayerList(), cardIds);
}

namespace {
// The slots whose attack-up-by-chain bonuses reach the princes (not the active skill's 1
// nor 3).
constexpr SkillSlotKind kAttackUpByChainSlots[] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The correction a bonus becomes on each prince: an attack-up that lasts this turn.
constexpr SkillType kAttackUpSkillType = 1;
} // namespace

void QuestBattle::applyAttackUpByChainEffect() {
    if (!_config) return;
    int lastEffectId = 0;
    for (SkillSlotKind slot : kAttackUpByChainSlots) {
        for (const QuestSkill::SkillCorrectInfo& bonus :
             _config->getValidAttackUpByChainNumWithSlotKind(slot, _chainCounter)) {
            lastEffectId = bonus.skillEffectId;
            for (QuestPlayer* prince : getPlayerList()) {
                if (!prince) continue;
                const QuestSkill::SkillCorrectInfo held = prince->getSkillCorrect(slot, kAttackUpSkillType);
                QuestSkill::SkillCorrectInfo next = bonus;
                // Bonuses of one turn add up; an expired one is replaced.
                if (held.skillType == kAttackUpSkillType && held.countTurn > 0)
                    next.val = bonus.val + held.val;
                next.skillType = kAttackUpSkillType;
                next.targetKind = 0;
                next.countTurn = 1;
                prince->applySkillCorrect(slot, next);
                if (_battleMemberLogicManager)
                    prince->updateStatusIcon(_battleMemberLogicManager->getSkillEffectLogicManager());
            }
        }
    }
    if (lastEffectId <= 0) return;
    showQuestPlayerSkillEffect(lastEffectId);
    for (QuestPlayer* prince : getPlayerList())
        popQuestPlayerAttackPoint(prince);
}

int QuestBattle::getPopAttackPointValue(QuestPlayer* prince) {
    if (!prince || !_config) return 0;
    if (!isPuzzleMissionBattle()) {
        const int rate = static_cast<int>(getPlayerHpRate() * 100);
        const int colour = questAttrToPeaceColorType(prince->getPlayerAttr());
        const float p = _config->panelCoefficient(prince->getPeacesList()) *
                        static_cast<float>(prince->getAttackPoint(_chainCounter, rate));
        float value = p;
        if (colour >= 0 && colour < 6)
            value += static_cast<float>(_config->configPeaceSkillStatus.calcValue(
                saturate::clamp<int>(p), colour, _erasedPeaceIdList, ConfigPeaceSkillStatus::Strengthening));
        return saturate::clamp<int>(value);
    }
    return saturate::clamp<int>(calcMissionAttackPoint(prince, std::numeric_limits<int>::max()));
}

void QuestBattle::popQuestPlayerAttackPoint(QuestPlayer* prince) {
    if (!_popAttackPoint || !prince || !prince->getSkillMeterNode()) return;
    const int value = getPopAttackPointValue(prince);
    if (value > 0) prince->getSkillMeterNode()->popAttackPointEffect(value);
}

// ---- units of the stage ----

namespace {
constexpr const char* kDamageCheckKey = "QuestBattle::updateForCheckDamageMonsterByTurn";
constexpr const char* kMonsterAttackKey = "QuestBattle::updateForCheckToMonsterAttack";
constexpr float kFrame = 1.0f / 30.0f;
// The longest an animation of a unit may hold the turn before it goes on without it.
constexpr float kUnitActionTimeout = 3.0f;
// Princes with this skill target kind may pass the enemy's defence (value in hundredths of a percent).
constexpr SkillTargetKind kIgnoreDefence = 24;
// Shown instead of the enemy's own damage-cut effect when its damage limit caps a hit.
constexpr int kDamageLimitEffect = 614;
// The skill target kinds of the two seals on a member's skill.
constexpr SkillTargetKind kSealKind = 13;
constexpr SkillTargetKind kParalysisKind = 16;
} // namespace

void QuestBattle::setupPlayerView() {
    setupPlayerView(_config ? _config->getPlayerList() : std::vector<ConfigPlayer*>());
}

void QuestBattle::setupPlayerView(const std::vector<ConfigPlayer*>& players) {
    if (!_battleMemberLogicManager) return;
    destroyPlayerView();
    for (int slot = 0; slot < 6; ++slot) {
        engine::Node* mark = partsTapWaitSlot(slot)->get();
        if (!mark) continue;
        mark->setVisible(false);
        mark->stopAllActions();
        mark->setCascadeColorEnabled(true);
        mark->setCascadeOpacityEnabled(true);
        for (engine::Node* child : mark->getChildren())
            child->setVisible(false);
    }
    engine::Node* layer = _playerLayer ? _playerLayer.get() : static_cast<engine::Node*>(this);
    // Lower figures of the two triangles are drawn over the higher ones.
    constexpr int kSlotZOrder[6] = {8, 6, 10, 9, 7, 11};
    const float scale = unitViewScale();
    const std::int64_t questGroupId =
        _config ? _config->questGroupId : ConfigQuest::getInstance()->questGroupId;
    for (QuestPlayer* player : questparty::createPartyMembers(players, layer, scale)) {
        const int slot = player->getPlayerIndex();
        if (slot >= 0 && slot < 6) player->setLocalZOrder(kSlotZOrder[slot]);
        player->applyEventSkill(questGroupId);
        player->updateStatusIcon(_battleMemberLogicManager->getSkillEffectLogicManager());
        // The active skill's name, drawn once and reused by every cut-in of the member.
        const SkillData skill = getActiveSkill(player);
        if (engine::Node* label = QuestSkillPersonalCutIn::createSkillLabelNode(skill.name)) {
            label->retain();
            _skillLabelNodeMap[player->getPlayerIndex()] = label;
        }
        _battleMemberLogicManager->addMember(player);
    }
    setupSkillPeaceViews();
    // The HP itself is the entry's or the resume file's to set.
    const int total = questparty::partyTotalHp(_config.get());
    if (total > 0) _playerHPMax = static_cast<float>(total);
}

void QuestBattle::destroyPlayerView() {
    if (_battleMemberLogicManager) _battleMemberLogicManager->clearMember();
    for (auto& [index, label] : _skillLabelNodeMap) {
        if (!label) continue;
        QuestSkillPersonalCutIn::destroySkillLabelNode(label);
        label->release();
    }
    _skillLabelNodeMap.clear();
}

void QuestBattle::resizePrinceTexture() {
    constexpr int kWidth = 368, kHeight = 256;
    std::set<std::int64_t> cards;
    for (QuestPlayer* player : getPlayerList())
        if (player) cards.insert(player->getCardId());
    for (std::int64_t card : cards) {
        engine::Sprite* sprite = engine::Sprite::create(PelmoraResourceUtil::getCardImagePath(card, 0));
        if (!sprite || !sprite->getTexture()) continue;
        sprite->setScale(1.0f);
        const engine::Size size = sprite->getContentSize();
        sprite->setTextureRect(engine::Rect(size.width / 2 - kWidth / 2, size.height / 2 - kHeight / 2,
                                            static_cast<float>(kWidth), static_cast<float>(kHeight)));
        sprite->setAnchorPoint(engine::Vec2::ZERO);
        sprite->setPosition(engine::Vec2::ZERO);
        engine::RenderTexture* cut = engine::RenderTexture::create(kWidth, kHeight);
        if (!cut) continue;
        cut->begin();
        cut->drawNode(sprite);
        cut->end();
        // The cached texture itself now holds the cut, for every later use of the picture.
        std::unique_ptr<engine::Image> image = cut->newImage();
        if (image) sprite->getTexture()->initWithImage(image.get());
    }
}

void QuestBattle::resetPartsZOrder() {
    engine::Node* const parts[] = {_puzzleLayer.get(),      _puzzleHeader.get(),    _puzzleBoardDim.get(),
                                   _princeTouchLayer.get(), _crownContainer.get(),  _effectLayer.get(),
                                   _cutInLayer.get(),       _feverTextSprite.get(), _feverFrame02.get()};
    // Setting the order again moves a node behind its equals, so the second pass leaves
    // them last and in this order.
    for (int z : {1, 0})
        for (engine::Node* node : parts)
            if (node) node->setLocalZOrder(z);
}

void QuestBattle::setupMonsterView(int stage) {
    destroyMonsterView();
    createMonsterViews(_config ? _config->getMonsterList(stage) : std::vector<ConfigMonster*>(), stage);
}

void QuestBattle::setupMonsterView(const std::vector<ConfigMonster*>& configs) {
    createMonsterViews(configs, _stageCounter);
}

void QuestBattle::createMonsterViews(const std::vector<ConfigMonster*>& configs, int stage) {
    engine::Node* layer = _monsterLayer ? _monsterLayer.get() : static_cast<engine::Node*>(this);
    // Enemies transform only as the first stage's, or the barrier last battle's, come in.
    const bool transform =
        _stageCounter == 0 || (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle());
    const float scale = unitViewScale();
    // The quest's type is not in this system's quest rows: the transformation follows the
    // first stage and the barrier last battle alone.
    questparty::MonsterForm form;
    form.lastBoss = _config && _config->isTwelfthLastBossBattle(false);
    form.lastBossLastForm = form.lastBoss && stage >= getStageNum() - 1;
    form.undefeatable = isUndefeatableQuest();
    form.partTwoBarrierLastBoss = _config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle();
    form.showRemainTurn = isVisibleEnemyRemainTurn();
    _monsterList = questparty::createMonsters(_config.get(), configs, layer, scale, transform, form);
    _targetMonsterList = _monsterList;
    setupBossObjectView(scale);
    setupDefeatSDCharaMonsterBattle();
}

void QuestBattle::destroyMonsterView() {
    destroyBossObjectView();
    for (QuestMonster* monster : _monsterList)
        questparty::removeMonster(monster);
    _monsterList.clear();
    _targetMonsterList.clear();
    _ringAttackedMonster = nullptr;
    _monsterAttackPending.clear();
}

bool QuestBattle::isDefeatAll() {
    return std::none_of(_monsterList.begin(), _monsterList.end(),
                        [](const QuestMonster* m) { return questparty::isAlive(m); });
}

QuestMonster* QuestBattle::getTargetMonster() const {
    for (QuestMonster* monster : _targetMonsterList) {
        if (questparty::isAlive(monster)) return monster;
    }
    return nullptr;
}

void QuestBattle::resetTargetMonsterList() {
    // Marked enemies first, each group in list order.
    std::vector<QuestMonster*> targets;
    for (bool marked : {true, false})
        for (QuestMonster* monster : _monsterList)
            if (questparty::isAlive(monster) && monster->isDispTargetMark() == marked)
                targets.push_back(monster);
    _targetMonsterList = targets;
    updateTargetMonsterEnabled();
}

// ---- turn result and the party's attack ----

namespace {
// The prince's chain effect of the turn result by attribute (1 red, 2 blue, 3 green, 4
// yellow, 5 purple).
const char* chainEffectOf(int attribute) {
    switch (attribute) {
    case 1:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_01";
    case 2:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_02";
    case 3:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_04";
    case 4:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_03";
    case 5:
        return "ccbi/parts/quest/attackNumberEffect/ChibiCharaEffect_05";
    default:
        return nullptr;
    }
}
constexpr int kBarrierBreakEffect = 611;
constexpr int kNegativeRecoveryEffect = 34;
constexpr SkillType kRecoveryByTurnType = 18;
constexpr SkillType kDamageByTurnType = 32;
// The turn-result cut-in finishes on its own; a cut-in that never does must not hold the turn.
constexpr float kTurnResultCutInLimit = 8.0f;
} // namespace

bool QuestBattle::hasPartySkillEffect(int skillType) const {
    return _battleMemberLogicManager && _battleMemberLogicManager->getSkillEffectLogicManager() &&
           _battleMemberLogicManager->getSkillEffectLogicManager()->has(skillType);
}

int QuestBattle::getTurnRecoveryTotal() {
    bool shown = false;
    int total = getPopRecoveryPointValue(_chainCounter, &shown);
    if (hasPartySkillEffect(kRecoveryByTurnType))
        total =
            saturate::add(total, QuestBattleCalculator::Recovery::calcPartyRecoveryByTurn(
                                     _battleMemberLogicManager, static_cast<int>(getPlayerHpRate() * 100)));
    return total;
}

int QuestBattle::getTurnAttackPointValue(QuestPlayer* prince) {
    if (!prince || !_config) return 0;
    const int rate = static_cast<int>(getPlayerHpRate() * 100);
    const float p = _config->calcTurnAttackPoint(prince->getAttackPoint(_chainCounter, rate),
                                                 prince->getPeacesList(), _chainCounter);
    const int colour = questAttrToPeaceColorType(prince->getPlayerAttr());
    int value = saturate::clamp<int>(p);
    if (colour >= 0 && colour < 6)
        saturate::addTo(value, _config->configPeaceSkillStatus.calcValue(
                                   saturate::clamp<int>(p), colour, _erasedPeaceIdList,
                                   ConfigPeaceSkillStatus::Strengthening));
    return value;
}

void QuestBattle::doTurnResultEffect() {
    setQuestMode(QUEST_MODE_TURN_RESULT);
    showPuzzleBoardDim(true, 0.15f);
    setTapEnableSkillPeace(false);
    std::int64_t speakerCard = 0;
    if (QuestPlayer* speaker = getPlayerRandom()) {
        const ConfigPlayer* config = speaker->getConfig();
        speakerCard = config && config->isTwinkleAvatar ? speaker->getCardId() : speaker->getDispCardId();
    }
    clearQueue();
    pushQueue([this](Done next) {
        for (QuestMonster* monster : _monsterList)
            if (questparty::isAlive(monster) &&
                monster->execRemoveDamageCutUnderChainByTurnResult(_chainCounter))
                playQuestEffect(this, kBarrierBreakEffect, monster->getMonsterPos(), nullptr);
        next();
        return true;
    });
    pushQueue([this, speakerCard](Done next) {
        auto once = std::make_shared<Done>(next);
        auto finish = [once] {
            if (!*once) return;
            Done call = std::move(*once);
            *once = nullptr;
            call();
        };
        QuestTurnResultCutIn* cutIn = QuestTurnResultCutIn::create(
            _chainCounter, speakerCard, getPlayerList(), [finish](int) { finish(); });
        if (!cutIn) {
            finish();
            return true;
        }
        addChild(cutIn, kCutInZOrder);
        cutIn->setVisible(true);
        cutIn->start();
        execDelay(kTurnResultCutInLimit, finish);
        return true;
    });
    pushQueue([this](Done next) {
        bool shown = false;
        for (QuestPlayer* prince : getPlayerList()) {
            if (!questparty::isPrepared(prince)) continue;
            if (const char* file = chainEffectOf(prince->getPlayerAttr()))
                if (PartsBase* effect = DispUtils::PartsLoadUI(prince, file, nullptr))
                    prince->adjustEffectParts(effect);
            if (QuestSkillPeace* meter = prince->getSkillMeterNode()) {
                const int value = getTurnAttackPointValue(prince);
                meter->popAttackPointToFade(_chainCounter, value);
                saturate::addTo(_turnAttackPointTotal, value);
                _turnAttackPlayerList.push_back(prince);
                shown = true;
            }
        }
        bool recoveryShown = false;
        const int recovery = getPopRecoveryPointValue(_chainCounter, &recoveryShown);
        if (hasPartySkillEffect(kRecoveryByTurnType)) {
            const int byTurn = QuestBattleCalculator::Recovery::calcPartyRecoveryByTurn(
                _battleMemberLogicManager, static_cast<int>(getPlayerHpRate() * 100));
            popRecoveryPointByTurnEffect(byTurn);
            popRecoveryPointByTurnToFade(byTurn);
            shown = true;
        }
        if (recoveryShown) {
            popRecoveryPointToFade(recovery);
            shown = true;
        }
        if (shown)
            execDelay(1.0f, next);
        else
            next();
        return true;
    });
    pushQueue([this](Done next) {
        std::set<int> effects;
        for (QuestPlayer* prince : getPlayerList()) {
            if (!questparty::isPrepared(prince)) continue;
            const int id = prince->showSkillActiveByChain(_chainCounter);
            if (id > 0) effects.insert(id);
        }
        for (int id : effects)
            playSeWithEffectId(id);
        if (effects.empty())
            next();
        else
            execDelay(1.0f, next);
        return true;
    });
    pushQueue([this](Done next) {
        const int total = getTurnRecoveryTotal();
        if (total >= 0) {
            next();
            return true;
        }
        execMonsterAttackAttr(
            nullptr, 0, 0.2f, -total, kNegativeRecoveryEffect, false, 1,
            [this, next] {
                execDelay(1.0f, next);
                return true;
            },
            [this] {
                clearQueue();
                onHPLevelZero();
            });
        return true;
    });
    pushQueue([this](Done next) {
        if (!_ringReachedBottom) {
            next();
            return true;
        }
        _ringReachedBottom = false;
        attackRingAction(next);
        return true;
    });
    pushQueue([this](Done next) {
        const int total = getTurnRecoveryTotal();
        if (total > 0)
            execRecoveryToPlayerHP(static_cast<float>(total), next);
        else
            next();
        return true;
    });
    pushQueue([this](Done next) {
        setQuestMode(QUEST_MODE_ATTACK);
        attackToEnemy(0);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattle::attackToEnemy(float delay) {
    _pendingAttackCount = 0;
    resetTargetMonsterList();
    QuestMonster* previous = _ringAttackedMonster;
    _ringAttackedMonster = nullptr;
    _damageVoicedMonsters.clear();
    const int hpRate = static_cast<int>(getPlayerHpRate() * 100);
    std::vector<std::vector<int>> erased(std::begin(_erasedPeaceIdList), std::end(_erasedPeaceIdList));
    int accumulated = 0;
    int stagger = 0;
    int attackers = 0;
    for (QuestPlayer* player : getPlayerList()) {
        if (!questparty::isPrepared(player)) continue;
        QuestMonster* target = getTargetMonster();
        if (!target) target = previous;
        if (!target) continue;
        if (target != previous) stagger = 0;
        // The number lands where the prince aims, stepped up so one wave's numbers do not cover each other.
        const float spread = static_cast<float>(engine::random::rand() % 40 - 20);
        const engine::Vec2 aim = questparty::attackFrontPos(target) + engine::Vec2(spread, 0);
        const engine::Vec2 numberOffset(spread, static_cast<float>(stagger));
        const bool critical = engine::random::rand() % 100 <= 10;
        const bool ignoreDefence =
            engine::random::rand() % 100 <= player->getSkillValueByTargetKind(kIgnoreDefence) / 100;
        const int ignoreDefenceEffect = ignoreDefence ? player->getSkillAttackIgnoreDefenseEffectId() : 0;
        int damage = questparty::calcMemberDamage(_config.get(), player, target, _chainCounter, hpRate,
                                                  critical, ignoreDefence, erased);
        const int cut = target->calcDamageCutToParam(damage, player->getPlayerAttr());
        int cutEffect = target->getSkillDamageCutEffectId(player->getPlayerAttr());
        if (cut < damage) {
            damage = cut;
            cutEffect = kDamageLimitEffect;
        }
        ++_pendingAttackCount;
        ++attackers;
        questparty::memberAttack(
            this, player, delay, aim,
            [this, target, player, damage, critical, numberOffset, ignoreDefenceEffect, cutEffect] {
                doKnockBackMonster(target, player, numberOffset, damage, critical, ignoreDefenceEffect,
                                   cutEffect, true);
            },
            [this] {
                if (_pendingAttackCount > 0) --_pendingAttackCount;
            },
            delay + kUnitActionTimeout);
        saturate::addTo(accumulated, damage);
        // The next member goes for the next enemy once this one is sure to fall.
        if (applyDamageForTargetMonsterList(accumulated)) {
            updateTargetMonsterEnabled();
            accumulated = 0;
        }
        previous = target;
        stagger += 20;
        delay += 0.2f;
    }
    _damageVoicedMonsters.clear();
    // What the turn's length depends on: the grade its chain earned and the staggered attackers.
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's attack: %d chained, %d princes",
                _chainCounter, attackers);
    unschedule(kDamageCheckKey);
    schedule([this](float dt) { updateForCheckDamageMonsterByTurn(dt); }, kFrame, kDamageCheckKey);
}

void QuestBattle::updateForCheckDamageMonsterByTurn(float) {
    if (_pendingAttackCount > 0 || _pendingSdCharaActionCount > 0) return;
    unschedule(kDamageCheckKey);
    changeAnimationInterval(kNormalInterval);
    std::set<int> attrs;
    for (QuestPlayer* prince : _turnAttackPlayerList)
        if (prince) attrs.insert(prince->getPlayerAttr());
    const int attrCount = static_cast<int>(attrs.size());
    const bool barrierStage =
        isPartTwoLastBossLastForm() || (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle());
    if (_config && _config->isAdditionalDamage(attrCount)) {
        const int damage = saturate::clamp<int>(
            _config->chainCoefficient(_chainCounter) *
            static_cast<float>(_config->getAdditionalDamageValue(_turnAttackPointTotal, attrCount)));
        const int effect = _config->getAdditionalDamageEffectId();
        pushQueue([this, damage, effect, barrierStage](Done next) {
            if (isDefeatAll()) {
                next();
                return true;
            }
            resetTargetMonsterList();
            QuestMonster* target = getTargetMonster();
            std::vector<QuestMonster*> hit;
            if (questparty::isAlive(target)) hit.push_back(target);
            hitMonstersByTurn(hit, damage, effect, engine::Vec2(0, 35), barrierStage, next);
            return true;
        });
    }
    if (hasPartySkillEffect(kDamageByTurnType)) {
        const int damage = QuestBattleCalculator::Attack::calcPartyDamageMonsterByTurn(
            _battleMemberLogicManager, _chainCounter, static_cast<int>(getPlayerHpRate() * 100));
        const int effect =
            _battleMemberLogicManager->getSkillEffectLogicManager()->getEffectId(kDamageByTurnType, nullptr);
        pushQueue([this, damage, effect, barrierStage](Done next) {
            if (isDefeatAll()) {
                next();
                return true;
            }
            std::vector<QuestMonster*> hit;
            QuestMonster* target = getTargetMonster();
            for (QuestMonster* monster : _monsterList) {
                if (!questparty::isAlive(monster)) continue;
                const bool all = (_config && _config->isTargetMarkEnabled(_stageCounter)) || !target;
                if (all || monster == target) hit.push_back(monster);
            }
            hitMonstersByTurn(hit, damage, effect, engine::Vec2::ZERO, barrierStage, next);
            return true;
        });
    }
    if (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        pushQueue([this](Done next) {
            execDelay(1.0f, [this, next] { playStageEventMonsterLowerHp(next); });
            return true;
        });
    }
    pushQueue([this](Done next) {
        unschedule(kMonsterAttackKey);
        schedule([this](float dt) { updateForCheckToMonsterAttack(dt); }, kFrame, kMonsterAttackKey);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattle::hitMonstersByTurn(const std::vector<QuestMonster*>& monsters, int damage, int effect,
                                    const engine::Vec2& offset, bool barrierStage, Done done) {
    // Every hit is counted before any starts, so one that ends at once cannot end the join early.
    auto pending = std::make_shared<int>(barrierStage ? 0 : static_cast<int>(monsters.size()));
    auto joined = std::make_shared<Done>(barrierStage ? Done() : done);
    auto end = [pending, joined] {
        if (--*pending > 0 || !*joined) return;
        Done call = std::move(*joined);
        *joined = nullptr;
        call();
    };
    for (QuestMonster* monster : monsters) {
        float raw = static_cast<float>(damage) - monster->getDefense();
        if (raw < 1) raw = 1;
        int value = std::max(1, monster->calcDamageFromPlayerWithValue(raw, 0));
        const int cut = monster->calcDamageCutToParam(value, 0);
        int cutEffect = monster->getSkillDamageCutEffectId(0);
        if (value > cut) {
            value = cut;
            cutEffect = kDamageLimitEffect;
        }
        doKnockBackMonsterWithCallback(monster, effect, 0, cutEffect, 0, offset, value, false, true,
                                       barrierStage ? Done() : Done(end), false);
    }
    if (barrierStage) {
        execDelay(0.6f, done);
        return;
    }
    if (monsters.empty()) done();
}

void QuestBattle::doKnockBackMonsterByTurnEnd(Done done) {
    std::vector<QuestMonster*> acted;
    for (QuestMonster* monster : _monsterList)
        if (questparty::isAlive(monster) && monster->getRemainTurnCount() == monster->getDefaultTurnCount())
            acted.push_back(monster);
    if (acted.empty()) {
        done();
        return;
    }
    auto pending = std::make_shared<int>(static_cast<int>(acted.size()));
    auto joined = std::make_shared<Done>(std::move(done));
    for (QuestMonster* monster : acted) {
        doKnockBackMonsterWithCallback(
            monster, 0, 0, 0, 0, engine::Vec2::ZERO, 999999, false, false,
            [pending, joined] {
                if (--*pending > 0 || !*joined) return;
                Done call = std::move(*joined);
                *joined = nullptr;
                call();
            },
            false);
    }
}

QuestBattle::DamageDispType QuestBattle::countDamageDispType(int attribute, const QuestMonster* monster) {
    if (isAdvantageAttr(attribute, monster->getAttr())) {
        if (_config) ++_config->scoreModeInfo.weakAttackCnt;
        return DAMAGE_DISP_ADVANTAGE;
    }
    return isDisadvantageAttr(attribute, monster->getAttr()) ? DAMAGE_DISP_DISADVANTAGE : DAMAGE_DISP_NORMAL;
}

void QuestBattle::showHitNumber(QuestMonster* monster, int attribute, int damage,
                                const engine::Vec2& offset) {
    if (!monster) return;
    const DamageDispType type = countDamageDispType(attribute, monster);
    showDamageNumText(damage, monster->getMonsterPos() + offset, type, attribute);
}

PartsBase* QuestBattle::showDamageNumText(int damage, const engine::Vec2& position, DamageDispType type,
                                          int attribute) {
    static constexpr const char* kLayouts[] = {"ccbi/parts/quest/animationText/QuestDamageNomal",
                                               "ccbi/parts/quest/animationText/QuestDamageBig",
                                               "ccbi/parts/quest/animationText/QuestDamageSmall"};
    if (type < DAMAGE_DISP_NORMAL || type > DAMAGE_DISP_DISADVANTAGE) return nullptr;
    PartsBase* part = DispUtils::PartsLoadUI(this, kLayouts[type], nullptr);
    if (!part) return nullptr;
    part->setCascadeColorEnabled(true);
    part->setPosition(position);
    if (auto* number = dynamic_cast<engine::Label*>(part->getObject("_txtNumber"))) {
        auto font = DispUtils::s_fntPathMap.find(attribute);
        if (font != DispUtils::s_fntPathMap.end() &&
            engine::FileUtils::getInstance()->isFileExist(font->second))
            number->setBMFontFilePath(font->second);
        number->setString(std::to_string(damage));
        number->setScale(1.0f);
    }
    // Kept on screen, with its text: pushed right off the left edge and down from the top.
    engine::Rect box;
    bool first = true;
    for (engine::Node* child : part->getChildren()) {
        const engine::Rect r = child->getBoundingBox();
        box = first ? r : box.unionWithRect(r);
        first = false;
    }
    if (!first) {
        box.origin += position;
        engine::Vec2 shift;
        if (box.getMinX() < 0) shift.x = -box.getMinX();
        const float top = engine::Director::getInstance()->getVisibleSize().height;
        if (box.getMaxY() > top) shift.y = top - box.getMaxY();
        part->setPosition(position + shift);
    }
    return part;
}

// ---- the enemies' turn ----

void QuestBattle::scheduleMonsterAttackCheck(float interval) {
    unschedule(kMonsterAttackKey);
    schedule([this](float dt) { updateForCheckToMonsterAttack(dt); }, interval, kMonsterAttackKey);
}

void QuestBattle::updateForCheckToMonsterAttack(float) {
    if (_pendingAttackCount > 0 || _pendingSdCharaActionCount > 0) return;
    unschedule(kMonsterAttackKey);
    auto partyDefeated = [this] {
        clearQueue();
        onHPLevelZero();
    };
    auto recoveryByTurn = [this] {
        if (!isRecoveryByTurn()) return;
        pushQueue([this](Done next) {
            execDelay(0.5f, next);
            return true;
        });
        pushQueue([this](Done next) {
            execRecoveryByTurn(next);
            return true;
        });
    };
    if (isDefeatAll()) {
        // How the turn ends, which its length depends on: the stage's clear here, else the
        // enemies' turn and a longer pause when one of them acted.
        engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's end: stage %d of %d cleared",
                    _stageCounter + 1, getStageNum());
        recoveryByTurn();
        pushQueue([this](Done next) {
            onDefeatAll(1.25f);
            next();
            return true;
        });
        executeQueue();
        return;
    }
    bool acting = false;
    for (QuestMonster* monster : _monsterList) {
        acting |= questparty::isAlive(monster) && questparty::remainTurnCount(monster) < 1;
    }
    engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's end: the enemies' turn, %s",
                acting ? "an enemy acts" : "no enemy acts");
    pushQueue([this](Done next) {
        checkStageEvent(1, next);
        return true;
    });
    pushQueue([this](Done next) {
        checkStageEvent(2, next);
        return true;
    });
    recoveryByTurn();
    pushQueue([this, acting](Done next) {
        onEndPlayerPhase(acting);
        next();
        return true;
    });
    pushQueue([this](Done next) {
        if (_monsterLayer) _monsterLayer->setLocalZOrder(2);
        next();
        return true;
    });
    for (QuestMonster* monster : _monsterList) {
        if (!questparty::isAlive(monster) || questparty::remainTurnCount(monster) >= 1) continue;
        pushQueue([monster](Done next) {
            questparty::showMonsterControls(monster, false);
            monster->onAttackedWithCondition();
            next();
            return true;
        });
        const int actions = monster->getConfig()
                                ? std::max(ConfigQuest::getInstance()
                                               ->findMonsterAction(monster->getConfig()->getMonsterId())
                                               .actionCount,
                                           1)
                                : 1;
        for (int i = 0; i < actions; ++i) {
            if (pushQueueMonsterSkillEffect(monster, 0.5f, false, i)) {
                pushQueue([monster](Done next) {
                    questparty::resetTurnCount(monster);
                    questparty::showMonsterControls(monster, true);
                    next();
                    return true;
                });
                continue;
            }
            pushQueue([this, monster, partyDefeated](Done next) {
                attackToCharacterExec(
                    monster, 0.5f, [next] { return next(), true; }, partyDefeated);
                return true;
            });
        }
    }
    pushQueue([this, acting, partyDefeated](Done next) {
        if (!_config || !_config->isDamagePlayerByTurn()) {
            next();
            return true;
        }
        const int attr = _config->getDamagePlayerByTurnAttr();
        const int damage = QuestBattleCalculator::Damage::calcDamageFromMonsterWithValue(
            _battleMemberLogicManager, static_cast<float>(_config->getDamagePlayerByTurn()), attr);
        execMonsterAttackAttr(
            nullptr, attr, acting ? 1.2f : 0.2f, damage, _config->getDamagePlayerByTurnEffectId(), true, 1,
            [next] { return next(), true; }, partyDefeated);
        return true;
    });
    pushQueue([this](Done next) {
        if (_monsterLayer) _monsterLayer->setLocalZOrder(0);
        next();
        return true;
    });
    if (acting && (isScoreModeBattle() || isPuzzleMissionBattle())) {
        pushQueue([this](Done next) {
            doKnockBackMonsterByTurnEnd([this, next] {
                if (!isDefeatAll()) {
                    next();
                    return;
                }
                onDefeatAll(1.25f);
                clearQueue();
            });
            return true;
        });
    }
    pushQueue([this](Done next) {
        std::vector<QuestMonster*> healing;
        for (QuestMonster* monster : _monsterList)
            if (questparty::isAlive(monster) && monster->getRecoveryPointByTurn() > 0)
                healing.push_back(monster);
        if (healing.empty()) {
            next();
            return true;
        }
        execDelay(1.0f, [this, healing, next] {
            for (QuestMonster* monster : healing) {
                monster->setRecovery(monster->getRecoveryPointByTurn());
                playQuestEffect(this, 2, monster->getMonsterPos(), nullptr);
            }
            playSeWithEffectId(2);
            next();
        });
        return true;
    });
    pushQueue([this, acting](Done next) {
        onEndTurn(acting, true);
        next();
        return true;
    });
    executeQueue();
}

// ---- stages ----

void QuestBattle::setStageIndex(int clearedStages) {
    _stageCounter = clearedStages;
    const int stages = getStageNum();
    const int current = std::min(clearedStages + 1, stages);
    if (_config) _config->setCurrentStageIndex(current);
    const bool lastBoss = _config && _config->isTwelfthLastBossBattle(false);
    const std::string text = lastBoss ? "1/1" : std::to_string(current) + "/" + std::to_string(stages);
    if (_stageStatus) _stageStatus->setString(text);
}

namespace {
constexpr const char* kNextStageKey = "QuestBattle::setNextStagePuzzleMode";
} // namespace

void QuestBattle::runNextStageStep(bool withoutReady) {
    // Whichever comes first, the cut-in's end or the 2.0 s step, starts the stage; once.
    if (!isScheduled(kNextStageKey)) return;
    unschedule(kNextStageKey);
    if (withoutReady)
        setNextStagePuzzleModeWithoutReady();
    else
        setNextStagePuzzleMode();
}

void QuestBattle::showNextStage() {
    setStageIndex(_stageCounter);
    PelmoraSoundManager::getInstance()->playSE("13001", false, 0);
    startBackgroundAnimation();
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doRunMotion();
    const bool scoreBattle = _config && (_config->isScoreMode() || _config->isScoreAttack);
    const bool lastStage = _stageCounter > 0 && currentStageIndex() == getStageNum();
    const bool withoutReady = lastStage && scoreBattle;
    // Scheduled first, so a completion that comes at once starts the stage at once.
    scheduleOnce([this, withoutReady](float) { runNextStageStep(withoutReady); }, 2.0f, kNextStageKey);
    if (lastStage) {
        auto bossCutIn = [this, withoutReady] {
            _scoreReport = nullptr;
            showCutIn(
                CUTIN_BOSS_BATTLE,
                [this, withoutReady](int) {
                    setAlertMode(false);
                    runNextStageStep(withoutReady);
                },
                0);
        };
        if (_config && (_config->isScoreMode() || _config->isScoreAttack))
            _scoreReport = createScoreReport(_stageCounter, [bossCutIn](int) { bossCutIn(); });
        else
            bossCutIn();
    } else if (scoreBattle) {
        _scoreReport = createScoreReport(_stageCounter, [this](int) { runNextStageStep(false); });
    } else {
        showCutIn(
            CUTIN_STAGE_STEP, [this](int) { runNextStageStep(false); }, 0.5f);
    }
    _stageTurnCount = 0;
    if (_config) {
        _config->resetStageScore();
        _config->execByStage();
    }
    if (_battleMemberLogicManager) _battleMemberLogicManager->execByStage();
    if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    // The change guards of these types count stages (guard kind 3).
    decChangeGuardCount(82, 3, 1);
    decChangeGuardCount(83, 3, 1);
}

void QuestBattle::setNextStagePuzzleMode() {
    for (QuestPlayer* player : getPlayerList())
        if (player) player->doWaitMotion(true);
    stopBackgroundAnimation();
    // Item drops still on the field are settled at once.
    absrbItemDropsDel();
    setupMonsterView(_stageCounter);
    entryMonster(1.0f);
    if (getSDCharaMonsterCount() == 0) {
        scheduleOnce([this](float) { readyFromNextStage(); }, 0, "QuestBattle::readyFromNextStage");
        return;
    }
    setSDCharaMonsterVisible(false);
    execDelay(1.0f, [this] {
        appearSDCharaMonster([this] {
            scheduleOnce([this](float) { readyFromNextStage(); }, 0, "QuestBattle::readyFromNextStage");
        });
    });
}

void QuestBattle::readyFromNextStage() {
    clearQueue();
    execDelay(1.0f, [this] { postViewEvent("MoveNextStage"); });
}

// ---- resume data ----

void QuestBattle::serializeBoardAndUnits(engine::ValueMap& map) {
    valuemapof::set(map, "peaceViewList", engine::Value(serializePuzzlePeace()));
    // Ids and enhanced bombs in the board text's order: by column, then row.
    std::vector<PeaceView*> pieces;
    pieces.reserve(_peaceViewList.size());
    for (PeaceView* piece : _peaceViewList) {
        if (piece) pieces.push_back(piece);
    }
    // An insertion sort keeps equal places in list order as a stable sort does, without its
    // scratch buffer; the list is a board's worth and mostly in order already.
    const auto before = [](const PeaceView* a, const PeaceView* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    };
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        PeaceView* piece = pieces[i];
        std::size_t j = i;
        for (; j > 0 && before(piece, pieces[j - 1]); --j)
            pieces[j] = pieces[j - 1];
        pieces[j] = piece;
    }
    engine::ValueVector ids;
    ids.reserve(pieces.size());
    engine::ValueVector enhanced;
    for (const PeaceView* piece : pieces) {
        ids.push_back(engine::Value(piece->getID()));
        if (piece->kind == PIECE_KIND_BOMB && piece->isEnhancedBomb())
            enhanced.push_back(engine::Value(piece->getID()));
    }
    valuemapof::set(map, "peaceIdList", engine::Value(std::move(ids)));
    valuemapof::set(map, "enhancedBombList", engine::Value(std::move(enhanced)));
    valuemapof::set(map, "questPlayers", engine::Value(questparty::putBackMembers(getPlayerList())));
    valuemapof::set(map, "questMonsters", engine::Value(questparty::putBackMonsters(_monsterList)));
}

namespace {
std::vector<int> intList(const engine::ValueMap& map, const char* key) {
    std::vector<int> out;
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::VECTOR) return out;
    for (const engine::Value& v : it->second.asValueVector())
        out.push_back(v.asInt());
    return out;
}

const engine::ValueVector& vectorAt(const engine::ValueMap& map, const char* key) {
    static const engine::ValueVector kEmpty;
    auto it = map.find(key);
    return it == map.end() || it->second.getType() != engine::Value::Type::VECTOR
               ? kEmpty
               : it->second.asValueVector();
}
} // namespace

void QuestBattle::restoreBoardAndUnits(const engine::ValueMap& map) {
    setupPlayerView();
    questparty::loadMembers(getPlayerList(), vectorAt(map, "questPlayers"));
    // The members show what they brought back: status icons, a sealed skill button.
    for (QuestPlayer* player : getPlayerList()) {
        if (!player) continue;
        if (_battleMemberLogicManager)
            player->updateStatusIcon(_battleMemberLogicManager->getSkillEffectLogicManager());
        if (QuestSkillPeace* piece = player->getSkillMeterNode()) {
            if (player->hasSkillTargetKind(kSealKind))
                piece->applySealEffect(0, QuestSkillPeace::kSeal);
            else if (player->hasSkillTargetKind(kParalysisKind))
                piece->applySealEffect(0, QuestSkillPeace::kParalysis);
        }
        player->updateSkillMeterEffect();
    }
    // The party read from the file takes its places at once, whatever the phase.
    entryPlayer("");
    // The twelfth chapter's last boss counts its last stage past the end before it writes
    // the quest clear: its enemies are those of the stage before.
    const bool twelfthCleared = _config && _config->isTwelfthLastBossBattle(false) &&
                                _restorePhase == RESTORE_PHASE_QUEST_CLEAR && _stageCounter > 0;
    setupMonsterView(twelfthCleared ? _stageCounter - 1 : _stageCounter);
    questparty::loadMonsters(_monsterList, vectorAt(map, "questMonsters"));
    resetTargetMonsterList();
    entryMonster(0.01f);
    auto text = map.find("peaceViewList");
    if (text != map.end() && text->second.getType() == engine::Value::Type::STRING) {
        loadPuzzlePeaceFromData(text->second.asString(), intList(map, "peaceIdList"),
                                intList(map, "enhancedBombList"));
        for (PeaceView* piece : _peaceViewList) {
            if (piece) piece->setVisible(true);
        }
        setBoardShown(true);
    } else {
        setupPuzzlePeace();
    }
}

// ---- party and enemy entry ----

namespace {
// The party's places, x from the right edge and y from the bottom, by slot; the second
// table leaves room for a system navigation bar.
constexpr float kPlaces[6][2] = {{255, 710}, {195, 760}, {195, 670}, {115, 710}, {55, 760}, {55, 670}};
constexpr float kPlacesWithNavigationBar[6][2] = {{255, 740}, {195, 800}, {195, 680},
                                                  {135, 740}, {75, 800},  {75, 680}};
// The voice a prince calls as the party runs in.
constexpr int kVoiceRunIn = 6;
} // namespace

engine::Vec2 QuestBattle::getGameObjectPosition(int anchor, float x, float y) const {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    switch (anchor) {
    case 1:
        return engine::Vec2(size.width - x, y);
    case 2:
        return engine::Vec2(size.width / 2 + x, size.height / 2 + y);
    case 3:
        return engine::Vec2(x, size.height - y);
    case 4:
        return engine::Vec2(size.width - x, size.height - y);
    default:
        return engine::Vec2(x, y);
    }
}

void QuestBattle::entryPlayer(std::string eventName) {
    PelmoraSoundManager::getInstance()->playSE("13001", false, 0);
    playRandomPlayerVoice(kVoiceRunIn);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size design =
        view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
    engine::Vec2 places[6];
    for (int slot = 0; slot < 6; ++slot) {
        if (design.height == 480)
            places[slot] = engine::Vec2(kPlaces[slot][0], kPlaces[slot][1]);
        else if (isExistNavigationBar())
            places[slot] = engine::Vec2(kPlacesWithNavigationBar[slot][0], kPlacesWithNavigationBar[slot][1]);
        else
            places[slot] = getTunedPlayerPlace(slot);
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const std::vector<QuestPlayer*> players = getPlayerList();
    _entryPlayerCount = static_cast<int>(players.size());
    if (players.empty()) {
        _viewFlags.set(1);
        postViewEvent(eventName);
        return;
    }
    for (size_t i = 0; i < players.size() && i < 6; ++i) {
        const engine::Vec2 place =
            getGameObjectPosition(1, places[i].x * _boardScale, places[i].y * _boardScale);
        questparty::runInMember(
            this, players[i], place, width,
            [this, eventName] {
                if (--_entryPlayerCount > 0) return;
                _viewFlags.set(1);
                postViewEvent(eventName);
            },
            kUnitActionTimeout);
    }
}

void QuestBattle::entryPartyBeforeQuestStartPhase() {
    // The last boss and small-figure enemies meet the party already on the field; every
    // other party runs in after the quest-start cut-in.
    const bool early = (_config && _config->isTwelfthLastBossBattle(false)) || getSDCharaMonsterCount() > 0 ||
                       getSDCharaTransformedMonsterCount() > 0;
    if (!early) {
        postViewEvent("EntryPartyBeforeQuestStartPhase");
        return;
    }
    for (QuestPlayer* player : getPlayerList())
        questparty::waitMember(player);
    stopBackgroundAnimation();
    entryPlayer("EntryPartyBeforeQuestStartPhase");
}

void QuestBattle::entryPartyAfterQuestStartPhase() {
    if (_viewFlags.test(1)) {
        postViewEvent("EntryPartyAfterQuestStartPhase");
        return;
    }
    for (QuestPlayer* player : getPlayerList())
        questparty::waitMember(player);
    stopBackgroundAnimation();
    entryPlayer("EntryPartyAfterQuestStartPhase");
}

void QuestBattle::entryEnemyBeforeQuestStartPhase() {
    if (_config && _config->isTwelfthLastBossBattle(false)) {
        appearLastBoss([this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
        return;
    }
    if (getSDCharaMonsterCount() == 0) {
        postViewEvent("EntryEnemyBeforeQuestStartPhase");
        return;
    }
    appearSDCharaMonster([this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
}

void QuestBattle::transformEnemyBeforeQuestStartPhase() {
    std::vector<QuestMonster*> transforming;
    for (QuestMonster* monster : _monsterList)
        if (monster && monster->getConfig() && !monster->getConfig()->_transformationEffectFile.empty())
            transforming.push_back(monster);
    if (getSDCharaTransformedMonsterCount() < 1 || transforming.empty()) {
        postViewEvent("TransformEnemyBeforeQuestStartPhase");
        return;
    }
    auto remaining = std::make_shared<int>(static_cast<int>(transforming.size()));
    for (QuestMonster* monster : transforming) {
        monster->setCallbackOnFinishMonsterTransformAnim([this, remaining] {
            if (--*remaining <= 0) postViewEvent("TransformEnemyBeforeQuestStartPhase");
        });
        monster->runMonsterTransformAnim();
    }
}

namespace {
// The enemies' three places in design points: short screens, screens with a navigation
// bar, and (from the tuning table) every other screen.
constexpr float kMonsterPlacesShort[3][2] = {{195, 910}, {80, 865}, {230, 825}};
constexpr float kMonsterPlacesWithNavigationBar[3][2] = {{185, 960}, {80, 895}, {220, 835}};
} // namespace

void QuestBattle::entryMonster(float duration) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size design =
        view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
    const bool shortScreen = design.height == 480;
    engine::Vec2 places[3];
    if (shortScreen || isExistNavigationBar()) {
        const auto& table = shortScreen ? kMonsterPlacesShort : kMonsterPlacesWithNavigationBar;
        for (int i = 0; i < 3; ++i)
            places[i] = engine::Vec2(table[i][0], table[i][1]);
    } else {
        const DebugParam* tuning = _debugParam ? _debugParam : DebugParam::getInstance();
        const float x =
            static_cast<float>(tuning->getUpper("MonsterBaseX.-X") - tuning->getLower("MonsterBaseX.-X"));
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Monster" + std::to_string(i + 1);
            places[i] = engine::Vec2(x + static_cast<float>(tuning->getUpper(name)),
                                     static_cast<float>(tuning->getLower(name)));
        }
    }
    if (_monsterList.size() == 1) places[0] += engine::Vec2(-15, -5);
    adjustBossMonsterPositionTable(shortScreen, places, 3);
    for (size_t i = 0; i < _monsterList.size() && i < 3; ++i) {
        QuestMonster* monster = _monsterList[i];
        if (!monster) continue;
        const engine::Vec2 target =
            getGameObjectPosition(0, _boardScale * places[i].x, _boardScale * places[i].y);
        if (questparty::isAlive(monster)) monster->setVisible(true);
        monster->setPosition(target - engine::Vec2(200, 0));
        engine::FiniteTimeAction* walk =
            engine::EaseCubicActionOut::create(engine::MoveTo::create(duration, target));
        monster->runAction(walk);
        entryBossObject(monster, walk);
    }
    resetTargetMonsterList();
    updateTargetMonsterEnabled();
}
