// The battle's resume data: what the scene adds to the configuration's own map, and
// its restore on entry.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowSave.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleNextStage.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkillGuard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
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

engine::ValueMap QuestBattleFlowSave::serializeForData(RestorePhase phase) {
    // The configuration's own keys come first (the quest in play among them, which the
    // title's check reads); a battle without its record still keeps the quest.
    engine::ValueMap map = getConfig() ? getConfig()->putBack() : engine::ValueMap{};
    if (!map.count("configQuest"))
        valuemapof::set(map, "configQuest", engine::Value(ConfigQuest::getInstance()->putBackAll()));
    units().serializeBoardAndUnits(map);
    if (memberLogic())
        valuemapof::set(map, "_battleMemberLogicManager", engine::Value(memberLogic()->serialize()));
    valuemapof::set(map, "restorePhase", engine::Value(static_cast<int>(phase)));
    valuemapof::set(map, "playerHP", engine::Value(soul().getPlayerHP()));
    valuemapof::set(map, "stageCounter", engine::Value(getStageCounter()));
    valuemapof::set(map, "itemNum", engine::Value(boardFx().getItemCountWithDrops()));
    valuemapof::set(map, "goldNum", engine::Value(attack().getGoldCounter()));
    valuemapof::set(map, "feverLevel", engine::Value(gauges().getFeverLevel()));
    valuemapof::set(map, "boardBgEffectId", engine::Value(boardFx().getBoardBgEffect()));
    valuemapof::set(map, "changeGuardState", engine::Value(boardFx().getBoardBgGuardEffect()));
    valuemapof::set(map, "monsterDamageSum", engine::Value(attack().monsterDamageSum()));
    valuemapof::set(map, "playerIndexForImitatePrev", engine::Value(skills().getPlayerIndexForImitatePrev()));
    if (getPuzzleMissionLogic())
        valuemapof::set(map, "puzzleMissionState", engine::Value(getPuzzleMissionLogic()->putBack()));
    engine::ValueVector sectionTutorials;
    for (int id : tutorials().getSectionTutorialIdList())
        sectionTutorials.push_back(engine::Value(id));
    valuemapof::set(map, "sectionTutorialIdList", engine::Value(std::move(sectionTutorials)));
    valuemapof::set(map, "eventId", engine::Value(std::to_string(ConfigEvent::getInstance()->getEventId())));
    if (isScoremodeUltimate()) {
        // One count per member in slot order, so that the reading finds each at its index.
        engine::ValueVector counts;
        for (QuestPlayer* player : getPlayerList()) {
            const std::map<std::int64_t, int>& uses = skills().getCardSkillCountMap();
            auto it = player ? uses.find(player->getPlayerIndex()) : uses.end();
            counts.push_back(engine::Value(it == uses.end() ? 0 : it->second));
        }
        valuemapof::set(map, "CardSkillCount", engine::Value(std::move(counts)));
    }
    valuemapof::set(map, "cn_ai",
                    engine::Value(static_cast<long long>(ConfigQuest::getInstance()->getAutoplayCount())));
    valuemapof::set(map, "missionPass", engine::Value(ConfigMypage::getInstance()->getMissionPassStatus()));
    return map;
}

void QuestBattleFlowSave::saveQuestData(RestorePhase phase) {
    if (!writesResumeData()) {
        setRestorePhase(phase);
        return;
    }
    const int result = PelmoraSaveDataManager::getInstance()->saveQuestData(serializeForData(phase));
    // The previous file stays whole (the write replaces it at once or not at all), so a
    // resume would start from the last phase that was written.
    if (result != PelmoraSaveDataManager::RESULT_SUCCESS)
        engine::log(engine::LogLevel::Error, "QuestBattle: the resume file was not written (%d)", result);
    setRestorePhase(phase);
}

namespace {
constexpr int kMaxResumedStageCount = 0x3fffffff;
} // namespace

bool QuestBattleFlowSave::restoreQuestData(const engine::ValueMap& data) {
    if (getConfig() && !getConfig()->loadFromData(data)) {
        engine::log(engine::LogLevel::Error,
                    "QuestBattle: the resume file's battle cannot be read; a new battle starts");
        return false;
    }
    setRestorePhase(intOf(data, "restorePhase")); // 0, a new battle's phase, when missing
    soul().setPlayerHP(floatOf(data, "playerHP"));
    // The stages cleared, from the device's own file yet not trusted: a count below 0 or past
    // the quest's stages would point the stage display before or past its list, and one near the
    // int limit would count on past it. A record without stages bounds the count by that limit.
    const int cleared = intOf(data, "stageCounter");
    const int most = getStageNum() > 0 ? getStageNum() : kMaxResumedStageCount;
    if (cleared < 0 || cleared > most)
        engine::log(engine::LogLevel::Error, "QuestBattle: the resume file's stage count %d is not 0..%d",
                    cleared, most);
    setStageCounter(std::clamp(cleared, 0, most));
    attack().setGoldCounter(intOf(data, "goldNum"));
    boardFx().setItemCounter(intOf(data, "itemNum"));
    attack().monsterDamageSum() = intOf(data, "monsterDamageSum");
    gauges().restoreFeverLevel(floatOf(data, "feverLevel"));
    nextStage().setStageIndex(getStageCounter());
    if (getConfig()) {
        const ConfigQuestBattle::HideoutPieceInfo& hideout = getConfig()->_hideoutPieceInfo;
        boardFx().setNumHideoutPiece(hideout._eraseCount, std::max(1, hideout._max), false);
    }
    boardFx().setNumItemBox(boardFx().getItemCounter());
    boardFx().applyBoardBgEffect(intOf(data, "boardBgEffectId"));
    boardFx().applyBoardBgGuardEffect(
        static_cast<QuestBattleSkillGuard::ChangeGuardState>(intOf(data, "changeGuardState")));
    if (getConfig()) {
        if (isScoreModeBattle() || isPuzzleMissionBattle())
            display().setNumScoreString(getConfig()->getScore());
        else if (getConfig()->isRankingEventBattle())
            display().setNumScoreString(getConfig()->getRankingPointBase());
        else if (getConfig()->isScoreAttack)
            display().setNumScoreString(getConfig()->getScoreAttackTotalScore());
    }
    if (data.count("playerIndexForImitatePrev"))
        skills().setPlayerIndexForImitatePrev(intOf(data, "playerIndexForImitatePrev"));
    auto ai = data.find("cn_ai");
    ConfigQuest::getInstance()->setAutoplayCount(ai == data.end() ? 0 : ai->second.asInt64());
    savedmembers::readSerializableObjectMember("_battleMemberLogicManager", memberLogicSlot(), data);
    if (!memberLogicSlot()) memberLogicSlot() = BattleMemberLogicManager::create();
    std::vector<int> sectionTutorials;
    auto savedTutorials = data.find("sectionTutorialIdList");
    if (savedTutorials != data.end() && savedTutorials->second.getType() == engine::Value::Type::VECTOR)
        for (const engine::Value& id : savedTutorials->second.asValueVector())
            sectionTutorials.push_back(id.asInt());
    // Files of older versions kept one option code per tutorial; a 0 stands for tutorial 131.
    auto oldCodes = data.find("sectionTutorialOptionCode");
    if (oldCodes != data.end() && oldCodes->second.getType() == engine::Value::Type::VECTOR)
        for (const engine::Value& code : oldCodes->second.asValueVector())
            if (code.asInt() == 0) sectionTutorials.push_back(kOldSectionTutorial);
    tutorials().setSectionTutorialIdList(std::move(sectionTutorials));
    auto pass = data.find("missionPass");
    if (pass != data.end()) ConfigMypage::getInstance()->setMissionPassStatus(pass->second.asInt());
    // As at a new battle: a party whose rows give no HP would come back at 0 HP, lost.
    if (getConfig()) soul().setPlayerHPMax(static_cast<float>(std::max(1, getConfig()->getTotalPlayerHP())));
    units().restoreBoardAndUnits(data);
    restoreCardSkillCounts(data);
    // A new battle's file restores the party at full strength.
    if (getRestorePhase() == RESTORE_PHASE_NEW) soul().setPlayerHP(soul().getPlayerHPMax());
    return true;
}

void QuestBattleFlowSave::restoreCardSkillCounts(const engine::ValueMap& data) {
    auto saved = data.find("CardSkillCount");
    if (saved == data.end() || saved->second.getType() != engine::Value::Type::VECTOR) return;
    const engine::ValueVector& counts = saved->second.asValueVector();
    for (QuestPlayer* player : getPlayerList()) {
        const int index = player ? player->getPlayerIndex() : -1;
        if (index < 0 || index >= static_cast<int>(counts.size())) continue;
        const int uses = counts[static_cast<size_t>(index)].asInt();
        skills().setCardSkillCount(index, uses);
        // A member that used its skill up before the interruption stays locked.
        if (uses >= QuestBattleSkill::MAX_SKILL_COUNT)
            if (QuestSkillPeace* piece = player->getSkillMeterNode()) piece->applyLockffect();
    }
}

QuestBattleFlowSave::~QuestBattleFlowSave() = default;
