// Enemies drawn as princes' small figures: they appear with an effect and leave with one;
// and the tuning-table actions on the party and the enemies.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/battle/RenderEffectNode.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {
// The voice of a boss that appears.
constexpr int kVoiceBossAppear = 6;
constexpr const char* kAppearEffect = "ccbi/parts/anim/questEffect/EnemyPrinceIn";
constexpr const char* kDefeatEffect = "ccbi/parts/anim/questEffect/EnemyPrinceOut";
constexpr int kMaxShownMembers = 6;
constexpr int kVoiceFirstFormAppear = 6; // the voice type the first form greets with
constexpr int kMaxShownMonsters = 3;

// The figure becomes visible (or hidden) at the effect's call-function; the effect's end
// callback runs when its timeline ends, at once when the file cannot be read.
PartsBase* createFigureEffect(const char* path, QuestSDCharaMonster* monster, bool show,
                              QuestBattle::Done end) {
    PartsBase* part = DispUtils::PartsLoadUI(nullptr, path, [end](PartsBase*) {
        if (end) end();
    });
    if (!part) {
        // Without the effect the figure still shows (or goes) at once.
        monster->setVisible(show);
        return nullptr;
    }
    engine::RefPtr<QuestSDCharaMonster> figure(monster);
    part->setCallFuncCcb([figure, show](engine::Node*, PartsBase*) {
        if (figure) figure->setVisible(show);
    });
    part->setPosition(monster->getMonsterPos());
    return part;
}
} // namespace

// --- small-figure enemies ---

bool QuestBattle::isSDCharaMonsterBattle() const {
    if (!_config) return false;
    return _config->isSDCharaMonsterBattle() || _config->isSDCharaMonsterByPartTwoBarrierLastBattle() ||
           _config->isSDCharaMonsterByPartTwoLastBattle();
}

void QuestBattle::eachSDCharaMonster(const std::function<void(QuestSDCharaMonster*)>& callback) const {
    if (!callback || !isSDCharaMonsterBattle()) return;
    for (QuestMonster* monster : _monsterList) {
        if (auto* figure = dynamic_cast<QuestSDCharaMonster*>(monster)) callback(figure);
    }
}

int QuestBattle::getSDCharaMonsterCount() const {
    int count = 0;
    eachSDCharaMonster([&count](QuestSDCharaMonster*) { ++count; });
    return count;
}

void QuestBattle::setSDCharaMonsterVisible(bool visible) {
    eachSDCharaMonster([visible](QuestSDCharaMonster* figure) { figure->setVisible(visible); });
}

int QuestBattle::getSDCharaTransformedMonsterCount() const {
    return static_cast<int>(std::count_if(_monsterList.begin(), _monsterList.end(), [](QuestMonster* m) {
        return m && m->getConfig() && !m->getConfig()->_transformationEffectFile.empty();
    }));
}

PartsBase* QuestBattle::createSDCharaMonsterAppearEffect(QuestSDCharaMonster* monster, Done end) const {
    return monster ? createFigureEffect(kAppearEffect, monster, true, std::move(end)) : nullptr;
}

PartsBase* QuestBattle::createSDCharaMonsterDefeatEffect(QuestSDCharaMonster* monster, Done end) const {
    return monster ? createFigureEffect(kDefeatEffect, monster, false, std::move(end)) : nullptr;
}

void QuestBattle::appearSDCharaMonster(Done done) {
    if (!isSDCharaMonsterBattle()) return;
    const bool heldBefore = _timeScaleFixed;
    _pendingActionCount = 0;
    _timeScaleFixed = true;
    std::vector<QuestSDCharaMonster*> figures;
    eachSDCharaMonster([&figures](QuestSDCharaMonster* figure) { figures.push_back(figure); });
    if (figures.empty()) {
        _timeScaleFixed = heldBefore;
        if (done) done();
        return;
    }
    // All are counted before the first effect starts: an effect that cannot load ends at once.
    _pendingActionCount = static_cast<int>(figures.size());
    for (QuestSDCharaMonster* figure : figures) {
        PartsBase* effect = createSDCharaMonsterAppearEffect(figure, [this, figure, heldBefore, done] {
            if (--_pendingActionCount > 0) return;
            if (isPartTwoLastBossFirstForm())
                playMonsterVoice(figure, static_cast<CardVoiceType>(kVoiceFirstFormAppear));
            _timeScaleFixed = heldBefore;
            if (done) done();
        });
        if (effect) addChild(effect, kEffectZOrder);
    }
}

void QuestBattle::setupDefeatSDCharaMonsterBattle() {
    if (!isSDCharaMonsterBattle()) return;
    if (isPartTwoLastBossFirstForm()) {
        // The first form leaves without an effect: its next form follows.
        eachSDCharaMonster([](QuestSDCharaMonster* figure) {
            figure->defeatedHook = [](QuestMonster*, QuestMonster::CallFunc finish) {
                if (finish) finish();
            };
        });
        return;
    }
    _pendingSdCharaActionCount = 0;
    const bool heldBefore = _timeScaleFixed;
    eachSDCharaMonster([this, heldBefore](QuestSDCharaMonster* figure) {
        figure->defeatedHook = [this, heldBefore](QuestMonster* monster, QuestMonster::CallFunc finish) {
            auto* defeated = dynamic_cast<QuestSDCharaMonster*>(monster);
            if (_pendingSdCharaActionCount == 0) _timeScaleFixed = true;
            ++_pendingSdCharaActionCount;
            engine::RefPtr<QuestMonster> keep(monster);
            auto end = [this, keep, finish, heldBefore] {
                --_pendingSdCharaActionCount;
                if (finish) finish();
                if (_pendingSdCharaActionCount <= 0) {
                    _pendingSdCharaActionCount = 0;
                    _timeScaleFixed = heldBefore;
                }
            };
            PartsBase* effect = defeated ? createSDCharaMonsterDefeatEffect(defeated, end) : nullptr;
            if (effect)
                addChild(effect, kEffectZOrder);
            else if (!defeated)
                end();
        };
    });
}

// --- tuning-table actions ---

namespace {
// Formation slot fed by "Player1" ... "Player6".
constexpr int kSlotOfEntry[6] = {1, 0, 2, 4, 3, 5};
// The entry that feeds a slot.
int entryOfSlot(int slot) {
    for (int e = 0; e < 6; ++e)
        if (kSlotOfEntry[e] == slot) return e;
    return -1;
}
} // namespace

bool QuestBattle::onScreenDebugParamChanged(const std::string& name, const DebugParam& table) {
    if (name == "dbgPrim") {
        if (engine::Node* mark = _headerBar ? _headerBar->getChildByTag(999) : nullptr) {
            mark->setVisible(true);
            mark->setOpacity(static_cast<std::uint8_t>(std::clamp(table.getLower(name), 0, 255)));
        }
        DebugPrimitive::getInstance()->clearAll();
    } else if (name == "IntervalMax" || name == "MissionIntervalMax") {
        if (_turnTimer) _turnTimer->setTurnTime(getIntervalMax());
    } else if (name == "IconFadeInD" || name == "IconStayD" || name == "IconFadeOutD" ||
               name == "IconHideD") {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            QuestSkillStatusIcon::kEventAnimChange);
    } else if (name == "FeverLayerBlend") {
        applyFeverFrameBlend();
    } else if (name == "NumScoreScl") {
        if (_numScore) _numScore->setScale(table.getAsFloat(name));
    } else if (name == "DispDist") {
        if (_renderEffectNode) _renderEffectNode->setDisplace(table.getAsFloat(name));
    } else if (name == "MonsterScale") {
        for (QuestMonster* monster : _monsterList)
            if (monster) monster->setScale(table.getAsFloat(name));
    } else if (name == "CountDownMove") {
        if (table.getUpper(name) != 0)
            resumeInternal(0);
        else
            pauseInternal();
    } else if (name == "ChangeAllColor 0-4") {
        ConfigPeaceLib* lib = getNormalPeaceLib(std::clamp(table.getUpper(name), 0, 4));
        for (PeaceView* piece : std::vector<PeaceView*>(_peaceViewList))
            if (piece && piece->kind == PIECE_KIND_NORMAL) changePeace(piece, lib, false);
    } else if (name == "BackgroundId") {
        char background[32];
        std::snprintf(background, sizeof background, "bgq_%05d_%02d", table.getUpper(name),
                      table.getLower(name));
        setupBackground(background);
    } else if (name == "Monster1" || name == "Monster2" || name == "Monster3" || name == "MonsterBaseX.-X") {
        entryMonster(0.0f);
    } else {
        return false;
    }
    return true;
}

engine::Vec2 QuestBattle::getTunedPlayerPlace(int slot) const {
    const DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    const int e = entryOfSlot(slot);
    if (e < 0) return engine::Vec2::ZERO;
    const std::string key = "Player" + std::to_string(e + 1);
    const float shift =
        static_cast<float>(table->getUpper("PlayerBaseX.-X") - table->getLower("PlayerBaseX.-X"));
    return engine::Vec2(static_cast<float>(table->getUpper(key)) + shift,
                        static_cast<float>(table->getLower(key)));
}

void QuestBattle::onDebugParamChanged(const std::string& name) {
    DebugParam* table = _debugParam ? _debugParam : DebugParam::getInstance();
    const std::vector<QuestPlayer*> party = getPlayerList();
    auto placeOfSlot = [this](int slot) {
        const engine::Vec2 place = getTunedPlayerPlace(slot);
        return getGameObjectPosition(1, place.x * _boardScale, place.y * _boardScale);
    };
    auto moveTo = [](QuestPlayer* member, const engine::Vec2& at) {
        member->stopAllActions();
        member->setPosition(at);
        member->setBasePos(at);
    };
    if (onScreenDebugParamChanged(name, *table)) return;
    if (name == "PlayerScale") {
        const float scale = table->getAsFloat(name);
        for (QuestPlayer* member : party)
            if (engine::Node* body = member ? member->getBodyNode() : nullptr) body->setScale(scale);
        return;
    }
    if (name == "PlayerBaseX.-X") {
        for (size_t slot = 0; slot < party.size() && slot < 6; ++slot)
            if (party[slot]) moveTo(party[slot], placeOfSlot(static_cast<int>(slot)));
        return;
    }
    if (name.size() == 7 && name.compare(0, 6, "Player") == 0 && name[6] >= '1' && name[6] <= '6') {
        const int slot = kSlotOfEntry[name[6] - '1'];
        if (slot < static_cast<int>(party.size()) && party[static_cast<size_t>(slot)])
            moveTo(party[static_cast<size_t>(slot)], placeOfSlot(slot));
        return;
    }
    if (name == "PlayerNum") {
        const int n = std::min(table->getUpper(name), kMaxShownMembers);
        const std::vector<ConfigPlayer*> players =
            _config ? _config->getPlayerList() : std::vector<ConfigPlayer*>();
        // n copies of the first player, laid out as a battle's own party row.
        std::vector<ConfigPlayer*> shown;
        if (!players.empty() && n > 0) shown.assign(static_cast<std::size_t>(n), players.front());
        setupPlayerView(shown);
        entryPlayer("");
        return;
    }
    if (name == "MonsterNum") {
        const int n = std::min(table->getUpper(name), kMaxShownMonsters);
        destroyMonsterView();
        const std::vector<ConfigMonster*> list =
            _config ? _config->getMonsterList(_stageCounter) : std::vector<ConfigMonster*>();
        // n copies of the stage's first enemy.
        std::vector<ConfigMonster*> shown;
        if (!list.empty() && n > 0) shown.assign(static_cast<std::size_t>(n), list.front());
        setupMonsterView(shown);
        entryMonster(1.0f);
    }
}

void QuestBattle::onEndSDCharaMonsterAppearEffect(QuestMonster* monster, bool speedLock, Done next) {
    if (--_pendingSdCharaActionCount > 0) return;
    _pendingSdCharaActionCount = 0;
    if (isPartTwoLastBossFirstForm()) playMonsterVoice(monster, static_cast<CardVoiceType>(kVoiceBossAppear));
    _timeScaleFixed = speedLock;
    if (next) next();
}
