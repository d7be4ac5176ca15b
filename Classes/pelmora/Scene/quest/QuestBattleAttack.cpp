// The party's side of an attack: erased pieces booked for the princes of their colour.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/BattleMemberLogicManager.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/TurnTimer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

namespace {
// The tuning default of "SkillAddRate" (gauge points per erased piece).
constexpr float kSkillAddRate = 1.0f;
constexpr int kVoicePreparedAttack = 9;
} // namespace

void QuestBattle::clearErasePeaceCountForAttack() {
    questparty::clearErasedCounts(getPlayerList());
}

void QuestBattle::applyPlayerPreparedAttackFlg(const std::vector<int>& colourTypes) {
    if (QuestPlayer* speaker = questparty::prepareMembers(getPlayerList(), colourTypes, std::rand()))
        playPlayerVoice(speaker, static_cast<CardVoiceType>(kVoicePreparedAttack));
}

void QuestBattle::applyErasePeaceCountForAttack(const int* counts, bool chargeSkill, QuestPlayer* excluded,
                                                bool recordForMission) {
    questparty::bookErasedPieces(getPlayerList(), counts, chargeSkill, excluded, kSkillAddRate, false);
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
                static_cast<int>(p), colour, _erasedPeaceIdList, ConfigPeaceSkillStatus::Strengthening));
        return static_cast<int>(value);
    }
    return static_cast<int>(calcMissionAttackPoint(prince, std::numeric_limits<int>::max()));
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
// The HP-hold rule: its effect, and the rate that turns it off for the rest of the battle.
constexpr int kHpHoldEffect = 42;
constexpr int kHpHoldOff = 999;
} // namespace

void QuestBattle::setupPlayerView() {
    if (!_battleMemberLogicManager || !getPlayerList().empty()) return;
    engine::Node* layer = _playerLayer ? _playerLayer.get() : static_cast<engine::Node*>(this);
    for (QuestPlayer* player : questparty::createPartyMembers(_config.get(), layer, _boardScale)) {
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
    engine::Node* layer = _monsterLayer ? _monsterLayer.get() : static_cast<engine::Node*>(this);
    _monsterList = questparty::createStageMonsters(_config.get(), stage, layer, _boardScale);
    _targetMonsterList = _monsterList;
    setupBossObjectView(_boardScale);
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
    std::vector<QuestMonster*> alive;
    for (QuestMonster* monster : _monsterList) {
        if (questparty::isAlive(monster)) alive.push_back(monster);
    }
    _targetMonsterList = alive;
    updateTargetMonsterEnabled();
}

// ---- turn result and the party's attack ----

void QuestBattle::doTurnResultEffect() {
    setQuestMode(QUEST_MODE_TURN_RESULT);
    // The turn is spent: every enemy is a turn closer to acting.
    for (QuestMonster* monster : _monsterList) {
        if (questparty::isAlive(monster)) questparty::decrementTurnCount(monster);
    }
    clearQueue();
    // Barrier breaks, the turn-result cut-in, attack-point and recovery figures and chain
    // skills wait for their effects; the ring attack waits for attackRingAction, which is to
    // use and clear the ring's reached flag; until then the turn only clears it.
    _ringReachedBottom = false;
    pushQueue([this](Done next) {
        for (QuestPlayer* player : getPlayerList()) {
            if (questparty::isPrepared(player)) _turnAttackPlayerList.push_back(player);
        }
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
    for (QuestPlayer* player : getPlayerList()) {
        if (!questparty::isPrepared(player)) continue;
        QuestMonster* target = getTargetMonster();
        if (!target) target = previous;
        if (!target) continue;
        if (target != previous) stagger = 0;
        engine::Vec2 aim = questparty::attackFrontPos(target);
        aim.x += static_cast<float>(std::rand() % 40 - 20);
        const bool critical = std::rand() % 100 <= 10;
        const bool ignoreDefence =
            std::rand() % 100 <= player->getSkillValueByTargetKind(kIgnoreDefence) / 100;
        int damage = questparty::calcMemberDamage(_config.get(), player, target, _chainCounter, hpRate,
                                                  critical, ignoreDefence, erased);
        damage = std::min(damage, target->calcDamageCutToParam(damage, player->getPlayerAttr()));
        const int index = stagger;
        ++_pendingAttackCount;
        questparty::memberAttack(
            this, player, delay, aim,
            [this, target, player, damage, critical, index] {
                doKnockBackMonster(target, player, engine::Vec2::ZERO, damage, critical, index, 0);
            },
            [this] {
                if (_pendingAttackCount > 0) --_pendingAttackCount;
            },
            delay + kUnitActionTimeout);
        accumulated += damage;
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
    unschedule(kDamageCheckKey);
    schedule([this](float dt) { updateForCheckDamageMonsterByTurn(dt); }, kFrame, kDamageCheckKey);
}

void QuestBattle::updateForCheckDamageMonsterByTurn(float) {
    if (_pendingAttackCount > 0 || _pendingSdCharaActionCount > 0) return;
    unschedule(kDamageCheckKey);
    changeAnimationInterval(kNormalInterval);
    // Additional damage and the party's damage by turn wait for their skill effects.
    pushQueue([this](Done next) {
        unschedule(kMonsterAttackKey);
        schedule([this](float dt) { updateForCheckToMonsterAttack(dt); }, kFrame, kMonsterAttackKey);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattle::doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker, const engine::Vec2& point,
                                     int damage, bool, int attackIndex, int) {
    if (!questparty::isAlive(monster)) return;
    // Numbers of one wave step upwards so they do not cover each other.
    showHitNumber(monster, attacker ? attacker->getPlayerAttr() : 0, damage,
                  point + engine::Vec2(0, static_cast<float>(attackIndex)));
    _monsterDamageSum += damage;
    const bool defeated = questparty::damageMonster(monster, damage);
    // Drops count and the targets move on when the hit lands, not when the animation ends.
    if (defeated) onDefeatMonster(monster);
    questparty::monsterKnockBack(
        this, monster,
        [this, monster, defeated] {
            if (!defeated) return;
            questparty::monsterDefeated(this, monster, nullptr, kUnitActionTimeout);
        },
        kUnitActionTimeout);
}

void QuestBattle::showHitNumber(QuestMonster* monster, int attribute, int damage,
                                const engine::Vec2& offset) {
    if (!monster) return;
    DamageDispType type = DAMAGE_DISP_NORMAL;
    if (isAdvantageAttr(attribute, monster->getAttr())) {
        type = DAMAGE_DISP_ADVANTAGE;
        if (_config) ++_config->scoreModeInfo.weakAttackCnt;
    } else if (isDisadvantageAttr(attribute, monster->getAttr())) {
        type = DAMAGE_DISP_DISADVANTAGE;
    }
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

void QuestBattle::onDefeatMonster(QuestMonster* monster) {
    if (!monster) return;
    const int items = questparty::itemsOf(monster);
    if (items > 0) {
        const ConfigMonster* config = monster->getConfig();
        PartsBase* box = nullptr;
        if (config)
            box = createItemDrop(config->_boxImgType, monster->getBottomPos() + engine::Vec2(0, 20), items,
                                 config->_dropObjType, config->_dropObjId,
                                 static_cast<int>(config->_dropObjCount));
        // Without a box to fly in, the items still count.
        if (!box) {
            _itemCount += items;
            setNumItemBox(_itemCount);
        }
    }
    const int gold = questparty::goldOf(monster);
    _goldCounter += gold;
    if (gold > 0) createLWFNode(monster->getPosition() + engine::Vec2(0, 60 * _boardScale), gold);
    resetTargetMonsterList();
}

// ---- the enemies' turn ----

void QuestBattle::updateForCheckToMonsterAttack(float) {
    if (_pendingAttackCount > 0 || _pendingSdCharaActionCount > 0) return;
    unschedule(kMonsterAttackKey);
    if (isDefeatAll()) {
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
    pushQueue([this](Done next) {
        checkStageEvent(1, next);
        return true;
    });
    pushQueue([this](Done next) {
        checkStageEvent(2, next);
        return true;
    });
    // The party's recovery by turn waits for its table.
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
            pushQueue([this, monster](Done next) {
                attackToCharacterExec(
                    monster, 0.5f, [next] { return next(), true; },
                    [this] {
                        clearQueue();
                        onHPLevelZero();
                    });
                return true;
            });
        }
    }
    pushQueue([this](Done next) {
        if (_monsterLayer) _monsterLayer->setLocalZOrder(0);
        next();
        return true;
    });
    pushQueue([this, acting](Done next) {
        onEndTurn(acting, true);
        next();
        return true;
    });
    executeQueue();
}

void QuestBattle::attackToCharacter(QuestMonster* monster, float delay, std::function<bool()> done,
                                    Done partyDefeated) {
    questparty::showMonsterControls(monster, false);
    std::vector<MonsterSkillEffect> fired;
    const MonsterSkill skill =
        monster && monster->getConfig() ? monster->getConfig()->getBattleSkill() : MonsterSkill();
    for (const MonsterSkillEffect& effect : skill._skillEffectList)
        if (static_cast<double>(std::rand()) / 2147483648.0 <= effect._activeProbability / 10000.0)
            fired.push_back(effect);
    if (fired.empty()) {
        attackToCharacterExec(monster, delay, std::move(done), std::move(partyDefeated));
        return;
    }
    _monsterSkillName = skill._skillName;
    _monsterSkillTutorialTypes.clear();
    execMonsterSkillWithSkill(monster, delay, 3, fired.front(), [this, monster, done] {
        questparty::resetTurnCount(monster);
        questparty::showMonsterControls(monster, true);
        if (!_monsterSkillTutorialTypes.empty() &&
            showMonsterSkillSectionTutorial(_monsterSkillTutorialTypes.front())) {
            _monsterSkillTutorialNext = [done] {
                if (done) done();
            };
            return;
        }
        if (done) done();
    });
}

void QuestBattle::attackToCharacterExec(QuestMonster* monster, float delay, std::function<bool()> done,
                                        Done partyDefeated) {
    execMonsterAttack(monster, delay, questparty::monsterAttackDamage(monster), 5, false, std::move(done),
                      std::move(partyDefeated));
}

void QuestBattle::execMonsterAttack(QuestMonster* attacker, float delay, int damage, int, bool,
                                    std::function<bool()> done, Done partyDefeated) {
    auto finish = [this, attacker, done, partyDefeated] {
        if (attacker) {
            questparty::resetTurnCount(attacker);
            questparty::showMonsterControls(attacker, true);
        }
        if (_playerHP <= 0) {
            if (partyDefeated) partyDefeated();
        } else if (done) {
            done();
        }
    };
    auto hit = [this, damage] {
        const bool fatal = _playerHP - static_cast<float>(damage) <= 0;
        // A full enough party survives one fatal hit once per battle.
        const float rate = _playerHPMax > 0 ? _playerHP / _playerHPMax : 0;
        if (fatal && _config && rate * 100 >= static_cast<float>(_config->getHPHoldRate()))
            _hpHoldActive = true;
        const bool survives = _hpHoldActive || ConfigQuest::getInstance()->isNoDamage || !fatal;
        doDamageShakeActionPlayerAll(0.1f, survives, 0.4f, 0);
        PelmoraSoundManager::getInstance()->playSE("12010", false, 0);
    };
    auto end = [this, damage, finish] {
        if (_hpHoldActive) {
            playQuestEffect(_playerHPBarBody.get(), kHpHoldEffect, engine::Vec2::ZERO, nullptr);
            setPlayerHPLevel(1);
            _hpHoldActive = false;
            if (_config) _config->setHPHoldRate(kHpHoldOff);
            PelmoraSoundManager::getInstance()->playSE("12027", false, 0);
        } else {
            applyDamageToPlayerHP(damage);
        }
        finish();
    };
    if (!attacker) {
        execDelay(delay, [this, hit, end] {
            hit();
            execDelay(0.2f, end);
        });
        return;
    }
    questparty::monsterAttack(this, attacker, delay, questparty::partyMiddle(getPlayerList()), hit, end,
                              delay + kUnitActionTimeout);
}

void QuestBattle::doDamageShakeActionPlayerAll(float delay, bool survives, float duration, int effectId) {
    for (QuestPlayer* player : getPlayerList()) {
        if (!player) continue;
        player->doDamageShakeAction(delay, survives, duration);
        if (effectId > 0) playQuestEffect(this, effectId, player->getBodyPosition(), nullptr);
    }
    if (effectId > 0) playSeWithEffectId(effectId);
}

void QuestBattle::applyDamageToPlayerHP(int damage) {
    if (damage <= 0 || ConfigQuest::getInstance()->isNoDamage) return;
    setPlayerHPLevel(std::max(0.0f, _playerHP - static_cast<float>(damage)));
}

// ---- stages ----

void QuestBattle::setStageIndex(int clearedStages) {
    _stageCounter = clearedStages;
    const int stages = getStageNum();
    const int current = std::min(clearedStages + 1, stages);
    // The configuration's current stage index waits for its setter.
    if (_stageStatus) _stageStatus->setString(std::to_string(current) + "/" + std::to_string(stages));
}

void QuestBattle::setNextStagePuzzleMode() {
    setStageIndex(_stageCounter);
    for (QuestPlayer* player : getPlayerList())
        questparty::waitMembersOfAttr({player}, questparty::memberAttr(player));
    // Item drops still on the field are settled at once.
    for (const ItemDrop& drop : _itemDropList)
        _itemCount += drop.count;
    _itemDropList.clear();
    setupMonsterView(_stageCounter);
    _stageTurnCount = 0;
    if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    execDelay(0, [this] { readyFromNextStage(); });
}

void QuestBattle::readyFromNextStage() {
    clearQueue();
    execDelay(1.0f, [this] { postViewEvent("MoveNextStage"); });
}

// ---- resume data ----

void QuestBattle::serializeBoardAndUnits(engine::ValueMap& map) {
    map["peaceViewList"] = engine::Value(serializePuzzlePeace());
    // Ids and enhanced bombs in the board text's order: by column, then row.
    std::vector<PeaceView*> pieces;
    for (PeaceView* piece : _peaceViewList) {
        if (piece) pieces.push_back(piece);
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const PeaceView* a, const PeaceView* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    });
    engine::ValueVector ids;
    engine::ValueVector enhanced;
    for (const PeaceView* piece : pieces) {
        ids.push_back(engine::Value(piece->getID()));
        if (piece->kind == PIECE_KIND_BOMB && piece->isEnhancedBomb())
            enhanced.push_back(engine::Value(piece->getID()));
    }
    map["peaceIdList"] = engine::Value(ids);
    map["enhancedBombList"] = engine::Value(enhanced);
    map["questPlayers"] = engine::Value(questparty::putBackMembers(getPlayerList()));
    map["questMonsters"] = engine::Value(questparty::putBackMonsters(_monsterList));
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
    setupMonsterView(_stageCounter);
    questparty::loadMonsters(_monsterList, vectorAt(map, "questMonsters"));
    resetTargetMonsterList();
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
    // The places from the tuning table on other screen heights wait for its entries.
    const auto& places = isExistNavigationBar() ? kPlacesWithNavigationBar : kPlaces;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const std::vector<QuestPlayer*> players = getPlayerList();
    _entryPlayerCount = static_cast<int>(players.size());
    if (players.empty()) {
        _viewFlags.set(1);
        postViewEvent(eventName);
        return;
    }
    for (size_t i = 0; i < players.size() && i < 6; ++i) {
        const engine::Vec2 place = getGameObjectPosition(1, places[i][0], places[i][1]) * _boardScale;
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
    // The last boss and small-figure enemies, which bring the party in first, wait for
    // their battles; the party runs in after the quest-start cut-in.
    postViewEvent("EntryPartyBeforeQuestStartPhase");
}

void QuestBattle::entryPartyAfterQuestStartPhase() {
    if (_viewFlags.test(1)) {
        postViewEvent("EntryPartyAfterQuestStartPhase");
        return;
    }
    for (QuestPlayer* player : getPlayerList())
        questparty::waitMember(player);
    entryPlayer("EntryPartyAfterQuestStartPhase");
}

void QuestBattle::entryEnemyBeforeQuestStartPhase() {
    if (_config && _config->isTwelfthLastBossBattle(false)) {
        appearLastBoss([this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
        return;
    }
    for (QuestMonster* monster : _monsterList)
        questparty::walkInMonster(monster, 1.0f);
    execDelay(1.0f, [this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
}

void QuestBattle::transformEnemyBeforeQuestStartPhase() {
    // Transformed small-character monsters wait for the small-figure enemy battles.
    postViewEvent("TransformEnemyBeforeQuestStartPhase");
}
