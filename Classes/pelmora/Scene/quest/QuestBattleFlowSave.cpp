// The battle's resume data: what the scene adds to the configuration's own map, and
// its restore on entry.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/SavedMembers.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {
constexpr int kOldSectionTutorial = 131;
} // namespace

namespace {
float floatOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0.0f : it->second.asFloat();
}
int intOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}
} // namespace

engine::ValueMap QuestBattle::serializeForData(RestorePhase phase) {
    // The configuration's own keys come first (the quest in play among them, which the
    // title's check reads); a battle without its record still keeps the quest.
    engine::ValueMap map = _config ? _config->putBack() : engine::ValueMap{};
    if (!map.count("configQuest"))
        valuemapof::set(map, "configQuest", engine::Value(ConfigQuest::getInstance()->putBackAll()));
    serializeBoardAndUnits(map);
    if (_battleMemberLogicManager)
        valuemapof::set(map, "_battleMemberLogicManager",
                        engine::Value(_battleMemberLogicManager->serialize()));
    valuemapof::set(map, "restorePhase", engine::Value(static_cast<int>(phase)));
    valuemapof::set(map, "playerHP", engine::Value(_playerHP));
    valuemapof::set(map, "stageCounter", engine::Value(_stageCounter));
    int items = _itemCount;
    for (const ItemDrop& drop : _itemDropList)
        saturate::addTo(items, drop.count);
    valuemapof::set(map, "itemNum", engine::Value(items));
    valuemapof::set(map, "goldNum", engine::Value(_goldCounter));
    valuemapof::set(map, "feverLevel", engine::Value(_feverLevel));
    valuemapof::set(map, "boardBgEffectId", engine::Value(_boardBgEffectId));
    valuemapof::set(map, "changeGuardState", engine::Value(_changeGuardState));
    valuemapof::set(map, "monsterDamageSum", engine::Value(_monsterDamageSum));
    valuemapof::set(map, "playerIndexForImitatePrev", engine::Value(_playerIndexForImitatePrev));
    if (_puzzleMissionLogic)
        valuemapof::set(map, "puzzleMissionState", engine::Value(_puzzleMissionLogic->putBack()));
    engine::ValueVector tutorials;
    for (int id : _sectionTutorialIdList)
        tutorials.push_back(engine::Value(id));
    valuemapof::set(map, "sectionTutorialIdList", engine::Value(std::move(tutorials)));
    valuemapof::set(map, "eventId", engine::Value(std::to_string(ConfigEvent::getInstance()->getEventId())));
    if (_isScoremodeUltimate) {
        // One count per member in slot order, so that the reading finds each at its index.
        engine::ValueVector counts;
        for (QuestPlayer* player : getPlayerList()) {
            auto it = player ? _cardSkillCountMap.find(player->getPlayerIndex()) : _cardSkillCountMap.end();
            counts.push_back(engine::Value(it == _cardSkillCountMap.end() ? 0 : it->second));
        }
        valuemapof::set(map, "CardSkillCount", engine::Value(std::move(counts)));
    }
    valuemapof::set(map, "cn_ai",
                    engine::Value(static_cast<long long>(ConfigQuest::getInstance()->getAutoplayCount())));
    valuemapof::set(map, "missionPass", engine::Value(ConfigMypage::getInstance()->getMissionPassStatus()));
    return map;
}

void QuestBattle::saveQuestData(RestorePhase phase) {
    if (!writesResumeData()) {
        setRestorePhase(phase);
        return;
    }
    // The state is taken now; printing and writing it (and a failure's log) happen on the
    // background writer, in the order of the saves.
    PelmoraSaveDataManager::getInstance()->queueQuestData(serializeForData(phase));
    setRestorePhase(phase);
}

bool QuestBattle::restoreQuestData(const engine::ValueMap& data) {
    auto phase = data.find("restorePhase");
    if (phase == data.end()) {
        engine::log(engine::LogLevel::Error,
                    "QuestBattle: the resume file has no phase; a new battle starts");
        return false;
    }
    if (_config && !_config->loadFromData(data)) {
        engine::log(engine::LogLevel::Error,
                    "QuestBattle: the resume file's battle cannot be read; a new battle starts");
        return false;
    }
    setRestorePhase(phase->second.asInt());
    _playerHP = floatOf(data, "playerHP");
    _stageCounter = intOf(data, "stageCounter");
    _goldCounter = intOf(data, "goldNum");
    _itemCount = intOf(data, "itemNum");
    _monsterDamageSum = intOf(data, "monsterDamageSum");
    _feverLevel = floatOf(data, "feverLevel");
    updateFeverLevel(true);
    setStageIndex(_stageCounter);
    if (_config) {
        const ConfigQuestBattle::HideoutPieceInfo& hideout = _config->_hideoutPieceInfo;
        setNumHideoutPiece(hideout._eraseCount, std::max(1, hideout._max), false);
    }
    setNumItemBox(_itemCount);
    applyBoardBgEffect(intOf(data, "boardBgEffectId"));
    applyBoardBgGuardEffect(static_cast<ChangeGuardState>(intOf(data, "changeGuardState")));
    if (_config) {
        if (isScoreModeBattle() || isPuzzleMissionBattle())
            setNumScoreString(_config->scoreModeInfo.score);
        else if (_config->isRankingEventBattle())
            setNumScoreString(_config->getRankingPointBase());
        else if (_config->isScoreAttack)
            setNumScoreString(_config->getScoreAttackTotalScore());
    }
    if (data.count("playerIndexForImitatePrev"))
        _playerIndexForImitatePrev = intOf(data, "playerIndexForImitatePrev");
    auto ai = data.find("cn_ai");
    ConfigQuest::getInstance()->setAutoplayCount(ai == data.end() ? 0 : ai->second.asInt64());
    savedmembers::readSerializableObjectMember("_battleMemberLogicManager", _battleMemberLogicManager, data);
    if (!_battleMemberLogicManager) _battleMemberLogicManager = BattleMemberLogicManager::create();
    _sectionTutorialIdList.clear();
    auto tutorials = data.find("sectionTutorialIdList");
    if (tutorials != data.end() && tutorials->second.getType() == engine::Value::Type::VECTOR)
        for (const engine::Value& id : tutorials->second.asValueVector())
            _sectionTutorialIdList.push_back(id.asInt());
    // Files of older versions kept one option code per tutorial; a 0 stands for tutorial 131.
    auto oldCodes = data.find("sectionTutorialOptionCode");
    if (oldCodes != data.end() && oldCodes->second.getType() == engine::Value::Type::VECTOR)
        for (const engine::Value& code : oldCodes->second.asValueVector())
            if (code.asInt() == 0) _sectionTutorialIdList.push_back(kOldSectionTutorial);
    auto pass = data.find("missionPass");
    if (pass != data.end()) ConfigMypage::getInstance()->setMissionPassStatus(pass->second.asInt());
    if (_config) _playerHPMax = std::max(1, _config->getTotalPlayerHP());
    restoreBoardAndUnits(data);
    restoreCardSkillCounts(data);
    // A new battle's file restores the party at full strength.
    if (_restorePhase == RESTORE_PHASE_NEW) _playerHP = _playerHPMax;
    return true;
}

void QuestBattle::restoreCardSkillCounts(const engine::ValueMap& data) {
    auto saved = data.find("CardSkillCount");
    if (saved == data.end() || saved->second.getType() != engine::Value::Type::VECTOR) return;
    const engine::ValueVector& counts = saved->second.asValueVector();
    for (QuestPlayer* player : getPlayerList()) {
        const int index = player ? player->getPlayerIndex() : -1;
        if (index < 0 || index >= static_cast<int>(counts.size())) continue;
        const int uses = counts[static_cast<size_t>(index)].asInt();
        _cardSkillCountMap[index] = uses;
        // A member that used its skill up before the interruption stays locked.
        if (uses >= MAX_SKILL_COUNT)
            if (QuestSkillPeace* piece = player->getSkillMeterNode()) piece->applyLockffect();
    }
}
