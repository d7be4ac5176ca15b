#pragma once
// The quest in play: what the quest screens chose, what the battle-start reply handed
// out and what the finish replies brought back. Also the request object of every
// quest-side server call: sendApi records the kind of request, and putBack and setup
// dispatch on that kind.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/data/QuestStageEvent.h"
#include "Classes/pelmora/data/TAccount.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/pelmora/data/quest/MMonster.h"
#include "Classes/pelmora/data/quest/MMonsterSkill.h"
#include "Classes/pelmora/logic/MonsterSpecialAction.h"
#include "Classes/zelklib/utils/Saturate.h"

class MissionResult;
class MQuest;
class TQuestGroupStatus;
namespace testsupport {
struct TestAccess;
}

// An event's escort status as the play-finish reply reports it.
using EventEscortStatus = int;

class ConfigQuest : public ConfigBase {
public:
    // The kind of the request last sent.
    enum ApiType : std::int32_t {
        PLAY_START = 0,
        BATTLE_START = 1,
        BATTLE_FINISH = 2,
        PLAY_FINISH = 3,
        SCOREMODE_START = 4,
        SCOREMODE_FINISH = 5,
        PUZZLE_MISSION_START = 6,
        PUZZLE_MISSION_FINISH = 7,
        RANKING_BATTLE_RESULT = 8,
        BATTLE_RETIRE = 9,
        SUMMARY = 10, // sends nothing
        ULTIMATE_START = 11,
        ULTIMATE_FINISH = 12,
        NONE = 13, // the value at creation; sends nothing
    };

    static ConfigQuest* getInstance();
    // Tests: drops the instance; the next getInstance starts from the defaults.
    static void destroyInstance();
    // The path sent for a kind; empty for the kinds that send nothing.
    static const std::string& pathOf(ApiType type);

    ConfigQuest();
    ~ConfigQuest() override;

    void sendApi(ApiType type);
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    // A battle start whose lists are past what a battle holds is refused here, on the parsed
    // tree, before it is read into maps: a reply of 100,000 monsters took a minute to read.
    bool fromJSON(cJSON* document) override;
    using ConfigBase::fromJSON;

    engine::ValueMap putBackPlayStart();
    void setupPlayStart(const engine::ValueMap& reply);
    engine::ValueMap putBackPlayFinish();
    void setupPlayFinish(const engine::ValueMap& reply);
    engine::ValueMap putBackBattleStart();
    void setupBattleStart(const engine::ValueMap& reply);
    // The puzzle mission's start reply reads as a battle start's.
    void setupPuzzleMissionStart(const engine::ValueMap& reply) { setupBattleStart(reply); }
    engine::ValueMap putBackBattleFinish();
    void setupBattleFinish(const engine::ValueMap& reply);
    engine::ValueMap putBackBattleRetire();
    // The daily-theme score challenge: the start picks today's (or the special) theme's
    // quest; the finish adds the season, the theme and the "point" code.
    engine::ValueMap putBackBattleStart_Ultimate();
    engine::ValueMap putBackBattleFinish_Ultimate();
    engine::ValueMap getQuestData_Ultimate() { return putBackBattleFinish_Ultimate(); }
    void setupBattleRetire(const engine::ValueMap& reply);

    // Reply readers shared by several requests; each takes the "result" map.
    void updateUserStatus(const engine::ValueMap& result);
    void updateQuestStatusCommon(const engine::ValueMap& result);
    // Takes the whole reply.
    void updateUserData(const engine::ValueMap& reply, bool withRewards);
    // What a first clear of a group opens: the new marks of the countries whose area
    // stories it opened, and the first quests of the other groups it opened.
    void setVisibleMapVignetteNewMark(const TQuestGroupStatus& cleared);
    void setQuestIdsJustOpen(const TQuestGroupStatus& cleared);

    void setupRankingEventPointCoefficentFromStageList();
    void setupEventCoinCoefficentFromStageList();
    bool checkResultDataKey(const engine::ValueMap& reply, const engine::ValueMap& container,
                            const std::string& key);
    void clearResultDataError() { resultDataError.clear(); }
    // Sends a kept faulty battle-start reply to the error log once; true when one was kept.
    bool sendResultDataErrorIfExist();

    // The quest in play as the battle resume data keeps it, and its restore.
    engine::ValueMap putBackAll() const;
    void setupAll(const engine::ValueMap& map);

    void resetDataAfterRetired();
    // The first-run tutorial's battle result, from the reply that ships with the app.
    void setupTutorialBattleResultData();
    // A JSON file of the app as a map; empty when the path is empty or the file missing or empty.
    static engine::ValueMap loadFromJson(const char* path);
    // The highest "playIndex" a finish reply may index; beyond it a stage is not filed.
    static constexpr std::int64_t kMaxPlayIndex = 1000;
    void clearOpenAreaStoryQuestGroupIdList() { openAreaStoryQuestGroupIdList.clear(); }
    void clearStoryPrinceChoiceMap() { storyPrinceChoiceMap.clear(); }

    // --- accessors of the fields below ---
    virtual std::int64_t getUserCardId() const { return userCardId; }
    virtual void setUserCardId(std::int64_t v) { userCardId = v; }
    virtual int getMissionId() const { return missionId; }
    virtual void setMissionId(int v) { missionId = v; }
    virtual int getScoremodeId() const { return scoremodeId; }
    virtual void setScoremodeId(int v) { scoremodeId = v; }
    virtual int getReturnSceneId() const { return returnSceneId; }
    virtual void setReturnSceneId(int v) { returnSceneId = v; }
    virtual ApiType getApiType() const { return apiType; }
    virtual void setApiType(ApiType v) { apiType = v; }
    virtual const TAccount& getTAccount() const { return tAccount; }
    virtual int getIsOpenedNewObject() const { return isOpenedNewObject; }
    virtual void setIsOpenedNewObject(int v) { isOpenedNewObject = v; }
    virtual const std::vector<TUserCard>& getTUserCardList() const { return tUserCardList; }
    virtual const std::vector<TUserCardStoryStatus>& getTUserCardStoryStatusList() const {
        return tUserCardStoryStatusList;
    }
    virtual const engine::ValueVector& getCompRewardList() const { return compRewardList; }
    virtual bool getDiscardFlg() const { return discardFlg; }
    virtual void setDiscardFlg(bool v) { discardFlg = v; }
    virtual std::int64_t getVictoryVoiceCardId() const { return victoryVoiceCardId; }
    virtual void setVictoryVoiceCardId(std::int64_t v) { victoryVoiceCardId = v; }
    virtual EventEscortStatus getUpdateEscortStatus() const { return updateEscortStatus; }
    virtual void setUpdateEscortStatus(EventEscortStatus v) { updateEscortStatus = v; }
    virtual int getScoremodeIdUltimate() const { return scoremodeIdUltimate; }
    virtual void setScoremodeIdUltimate(int v) { scoremodeIdUltimate = v; }
    virtual std::int64_t getAutoplayCount() const { return autoplayCount; }
    virtual void setAutoplayCount(std::int64_t v) { autoplayCount = v; }
    virtual const std::int64_t& getGold() const { return gold; }
    virtual const int& getTitlePaint() const { return titlePaint; }
    virtual const std::int64_t& getReceivedItemId() const { return receivedItemId; }
    virtual const int& getReceivedItemCount() const { return receivedItemCount; }
    virtual const bool& getIsHighScore() const { return isHighScore; }
    virtual const engine::ValueMap& getScoremodeAccountDto() const { return scoremodeAccountDto; }
    virtual const std::int64_t& getScoreReviced() const { return scoreReviced; }
    virtual const std::int64_t& getScoreBonusRate() const { return scoreBonusRate; }
    virtual const std::int64_t& getAddScore() const { return addScore; }
    virtual engine::ValueVector getTitleRewardList() const { return titleRewardList; }
    virtual void setTitleRewardList(const engine::ValueVector& v) { titleRewardList = v; }
    virtual std::int64_t getUseSkillCnt() const { return useSkillCnt; }
    virtual void setUseSkillCnt(std::int64_t v) { useSkillCnt = v; }
    virtual std::int64_t getPanelCnt() const { return panelCnt; }
    virtual void setPanelCnt(std::int64_t v) { panelCnt = v; }
    virtual std::int64_t getObtainGold() const { return obtainGold; }
    virtual void setObtainGold(std::int64_t v) { obtainGold = v; }
    virtual std::int64_t getPointTotalFromServer() const { return pointTotalFromServer; }
    virtual void setPointTotalFromServer(std::int64_t v) { pointTotalFromServer = v; }
    virtual std::int64_t getPoint() const { return point; }
    virtual void setPoint(std::int64_t v) { point = v; }
    virtual std::int64_t getPointBase() const { return pointBase; }
    virtual void setPointBase(std::int64_t v) { pointBase = v; }
    virtual std::int64_t getProgress() const { return progress; }
    virtual void setProgress(std::int64_t v) { progress = v; }
    virtual const engine::ValueMap& getPuzzleMissionStatusDto() const { return puzzleMissionStatusDto; }
    virtual const engine::ValueVector& getPuzzleMissionRewardList() const { return puzzleMissionRewardList; }
    virtual std::vector<int> getNewPieces() const { return newPieces; }
    virtual bool getHasNewPiece() const { return hasNewPiece; }
    virtual void setHasNewPiece(bool v) { hasNewPiece = v; }
    virtual std::int64_t getTotalScore() const { return totalScore; }
    virtual void setTotalScore(std::int64_t v) { totalScore = v; }
    virtual std::int64_t getTotalDamage() const { return totalDamage; }
    virtual void setTotalDamage(std::int64_t v) { totalDamage = v; }
    virtual int getTurnCount() const { return turnCount; }
    virtual void setTurnCount(int v) { turnCount = v; }
    virtual int getMaxDamage() const { return maxDamage; }
    virtual void setMaxDamage(int v) { maxDamage = v; }
    virtual const std::vector<QuestBadgeRewardDto>& getQuestBadgeRewardDtoList() const {
        return questBadgeRewardDtoList;
    }
    virtual const std::vector<AreaBagdeReward>& getAreaBagdeRewardList() const { return areaBagdeRewardList; }
    virtual int getEventCoinTotal() const { return eventCoinTotal; }
    virtual void setEventCoinTotal(int v) { eventCoinTotal = v; }
    virtual bool getIsGiveUp() const { return isGiveUp; }
    virtual void setIsGiveUp(bool v) { isGiveUp = v; }
    virtual const engine::ValueVector& getCompRewardListBattelFinish() const {
        return compRewardListBattelFinish;
    }
    virtual bool getQuestNewClear() const { return questNewClear; }
    virtual void setQuestNewClear(bool v) { questNewClear = v; }
    virtual bool getQuestNewClearOnlyStory() const { return questNewClearOnlyStory; }
    virtual void setQuestNewClearOnlyStory(bool v) { questNewClearOnlyStory = v; }
    virtual bool getPlayQuestClearEffect() const { return playQuestClearEffect; }
    virtual void setPlayQuestClearEffect(bool v) { playQuestClearEffect = v; }
    virtual std::int64_t getQuestNewClearId() const { return questNewClearId; }
    virtual void setQuestNewClearId(std::int64_t v) { questNewClearId = v; }
    virtual std::vector<std::int64_t> getQuestOpenIdList() const { return questOpenIdList; }
    virtual void setQuestOpenIdList(const std::vector<std::int64_t>& v) { questOpenIdList = v; }
    virtual const engine::ValueVector& getItemBuffResultList() const { return itemBuffResultList; }
    virtual int getSkillBonus() const { return skillBonus; }
    virtual void setSkillBonus(int v) { skillBonus = v; }
    virtual const std::int64_t& getSupportInterval() const { return supportInterval; }
    virtual std::int64_t getStoryOnlyStoryId() const { return storyOnlyStoryId; }
    virtual void setStoryOnlyStoryId(std::int64_t v) { storyOnlyStoryId = v; }
    virtual const std::vector<MissionResult>& getMissionResultList() const { return missionResultList; }
    virtual int getPuzzleMissionId() const { return puzzleMissionId; }
    virtual void setPuzzleMissionId(int v) { puzzleMissionId = v; }
    virtual std::vector<int> getBonusEffectIdList() const { return bonusEffectIdList; }
    virtual void setBonusEffectIdList(const std::vector<int>& v) { bonusEffectIdList = v; }
    virtual const engine::ValueVector& getNowOpenAreaIds() const { return nowOpenAreaIds; }
    virtual bool getHasNewOpenedArea() const { return hasNewOpenedArea; }
    virtual void setHasNewOpenedArea(bool v) { hasNewOpenedArea = v; }
    virtual std::int64_t getOpenMainQuestAeraId() const { return openMainQuestAeraId; }
    virtual void setOpenMainQuestAeraId(std::int64_t v) { openMainQuestAeraId = v; }
    virtual std::vector<std::int64_t> getOpenAreaStoryQuestGroupIdList() const {
        return openAreaStoryQuestGroupIdList;
    }
    virtual void setOpenAreaStoryQuestGroupIdList(const std::vector<std::int64_t>& v) {
        openAreaStoryQuestGroupIdList = v;
    }
    virtual std::int64_t getHideoutPieceAppearCount() const { return hideoutPieceAppearCount; }
    virtual void setHideoutPieceAppearCount(std::int64_t v) { hideoutPieceAppearCount = v; }
    virtual std::int64_t getHideoutPieceEraseCount() const { return hideoutPieceEraseCount; }
    virtual void setHideoutPieceEraseCount(std::int64_t v) { hideoutPieceEraseCount = v; }
    virtual bool getHideoutPieceLimitFlag() const { return hideoutPieceLimitFlag; }
    virtual void setHideoutPieceLimitFlag(bool v) { hideoutPieceLimitFlag = v; }
    virtual int getHideoutPieceLimitCount() const { return hideoutPieceLimitCount; }
    virtual void setHideoutPieceLimitCount(int v) { hideoutPieceLimitCount = v; }
    virtual std::int64_t getLastPlayedQuestId() const { return lastPlayedQuestId; }
    virtual void setLastPlayedQuestId(std::int64_t v) { lastPlayedQuestId = v; }
    virtual int getSelectedTabIndexOfLastPlayedQuest() const { return selectedTabIndexOfLastPlayedQuest; }
    virtual void setSelectedTabIndexOfLastPlayedQuest(int v) { selectedTabIndexOfLastPlayedQuest = v; }
    virtual bool getHasNewReleasedWorldFlag() const { return hasNewReleasedWorldFlag; }
    virtual void setHasNewReleasedWorldFlag(bool v) { hasNewReleasedWorldFlag = v; }
    virtual bool getLastEpisodeOfChapterZeroFlag() const { return lastEpisodeOfChapterZeroFlag; }
    virtual void setLastEpisodeOfChapterZeroFlag(bool v) { lastEpisodeOfChapterZeroFlag = v; }
    std::int64_t getScore() const { return score; }
    void setScore(std::int64_t v) { score = v; }

    engine::ValueMap resultDataError;
    std::int64_t areaGroupId = 0;
    int areaType = 0;
    std::int64_t areaId = 0;
    std::int64_t selectAreaId = 0;
    std::int64_t questId = 0;
    int playStatus = 0;
    std::int64_t questGroupId = 0;
    int keyquestId = 0;
    std::string title, detail, expireDate;
    std::int64_t pendingUserCardId = 0;
    bool isScoreMode = false;
    bool isRankingEvent = false;
    bool isPrinceStory = false;
    bool isPuzzleMission = false;
    int cardExp = 0;
    engine::ValueVector cardExpDtoList;
    int exp = 0;
    engine::ValueVector stageList;
    std::vector<MMonster> monsterList;
    std::vector<MMonsterSkill> monsterSkillList;
    std::unique_ptr<TUserCard> supportUserCard;
    std::unique_ptr<TUserMemoryPiece> supportUserMemoryPiece;
    int deckNo = 0;
    ConfigSupporter configSupporter;
    int beforeSceneId = 10;
    engine::ValueMap puzzleMissionResult;
    int repetitionTicketUseCount = 0;
    int hideoutPieceMax = 0;
    std::vector<int> hideoutPieceProbList;
    // The enemies' action tables and the stage events of the battle in play.
    MonsterSpecialAction monsterSpecialAction;
    QuestStageEvent questStageEvent;
    MonsterSpecialAction::MonsterAction findMonsterAction(std::int64_t id) const {
        return monsterSpecialAction.findMonsterAction(id);
    }
    MonsterSpecialAction::MonsterActionPatternProb findMonsterActionPatternProb(std::int64_t id,
                                                                                int hpRate) const {
        return monsterSpecialAction.findMonsterActionPatternProb(id, hpRate);
    }
    MonsterSpecialAction::MonsterActionPriority findMonsterActionPriorityStartSkill(std::int64_t id) const {
        return monsterSpecialAction.findMonsterActionPriorityStartSkill(id);
    }
    std::vector<MonsterSpecialAction::MonsterActionPriority> getMonsterActionPriorityList() const {
        return monsterSpecialAction.getMonsterActionPriorityList();
    }
    bool isUltimate = false;
    engine::ValueMap playerLevelUpDto;
    engine::ValueVector cardList;
    engine::ValueVector levelUpCardList;
    engine::ValueVector gachaAnimList;
    engine::ValueVector dropList;
    engine::ValueVector dropItemList;
    int newAreaPopupFlag = 0;
    std::int64_t newAreaId = 0;
    bool isOpenedRoadNow = false;
    bool isResumedFromSaveData = false;
    bool sendPointBonusRates = true;
    bool isCurrentFinalQuest = false;
    std::int64_t userCardId = 0;
    int missionId = 0;
    int scoremodeId = 0;
    int returnSceneId = 271;
    ApiType apiType = NONE;
    int useTicketNum = 0, useStaminaItemNum = 0, useCoinToStaminaNum = 0;
    TAccount tAccount;
    int isOpenedNewObject = 0;
    std::vector<TUserCard> tUserCardList;
    engine::ValueVector compRewardList;
    bool discardFlg = false;
    std::int64_t victoryVoiceCardId = 0;
    EventEscortStatus updateEscortStatus = 0;
    int scoremodeIdUltimate = 0;
    std::int64_t autoplayCount = 0;
    std::int64_t gold = 0;
    std::int64_t useSkillCnt = 0, panelCnt = 0, obtainGold = 0;
    std::string battleParamHash;
    std::int64_t pointTotalFromServer = 0;
    std::int64_t point = 0, pointBase = 0;
    std::int64_t progress = 0;
    std::int64_t totalScore = 0, totalDamage = 0;
    int turnCount = 0, maxDamage = 0;
    int eventCoinTotal = 0;
    bool isGiveUp = false;
    engine::ValueVector compRewardListBattelFinish;
    bool questNewClear = false, questNewClearOnlyStory = false, playQuestClearEffect = false;
    std::int64_t questNewClearId = 0;
    std::vector<std::int64_t> questOpenIdList;
    engine::ValueVector itemBuffResultList;
    int skillBonus = 0;
    std::int64_t storyOnlyStoryId = 0;
    int puzzleMissionId = 0;
    std::vector<int> bonusEffectIdList;
    engine::ValueVector nowOpenAreaIds;
    bool hasNewOpenedArea = false;
    std::int64_t openMainQuestAeraId = 0;
    std::vector<std::int64_t> openAreaStoryQuestGroupIdList;
    std::int64_t hideoutPieceAppearCount = 0, hideoutPieceEraseCount = 0;
    bool hideoutPieceLimitFlag = false;
    int hideoutPieceLimitCount = 0;
    std::int64_t lastPlayedQuestId = 0;
    int selectedTabIndexOfLastPlayedQuest = -1;
    std::vector<std::vector<int>> dropIndexListByPlayIndex;
    std::map<std::int64_t, int> storyPrinceChoiceMap;
    int pointTimeBonusRate = 0, pointBuffRate = 0, pointFacilityRate = 0, skillCoinBonusRate = 0,
        appVersionId = 0;
    std::int64_t finishProgress = 0;
    std::int64_t previousTotalScore = -1;
    std::int64_t newAreaQuestGroupId = 0;
    bool isGatheringDreamBattle = false;
    bool isNoDamage = false; // while set the party takes no damage
    // Score-mode results of the finish reply.
    int titlePaint = 0;
    std::int64_t receivedItemId = 0;
    int receivedItemCount = 0;
    bool isHighScore = false;
    engine::ValueMap scoremodeAccountDto;
    std::int64_t scoreReviced = 0, scoreBonusRate = 0, addScore = 0;
    engine::ValueVector titleRewardList;
    engine::ValueMap puzzleMissionStatusDto;
    // When the supporter list is fetched again (seconds since 1970).
    std::int64_t supportInterval = 0;
    bool hasNewReleasedWorldFlag = false, lastEpisodeOfChapterZeroFlag = false;
    // The badges a score attack's finish brought.
    std::vector<QuestBadgeRewardDto> questBadgeRewardDtoList;
    std::vector<AreaBagdeReward> areaBagdeRewardList;

    // --- what the screens after the battle ask ---
    // The return scene; 271 (no scene) gives the home screen.
    int getRetiredSceneId() const;
    // Whether the quest's after story plays now: only after a new clear (or, in a
    // completion group, with completion rewards).
    bool isPlayAfterScenario(const MQuest& quest) const;
    // A drop of the battle is an event coin within its dates.
    bool isCoinEvent() const;
    bool isScoreAttackMode() const;
    std::string getQuestTitle() const;
    // The before story plays until the quest is cleared.
    bool isPlayBeforeScenario(const MQuest& quest) const;
    bool isScenarioBgmKeepPlayingBattleScene() const;
    std::int64_t getPreviousTotalScore() const;
    // The event's point rates; a stored 0 means not set.
    bool isValidPointTimeBonusRate() const { return pointTimeBonusRate != 0; }
    int getPointTimeBonusRate() const { return pointTimeBonusRate == 0 ? 100 : pointTimeBonusRate; }
    bool isValidPointBuffRate() const { return pointBuffRate != 0; }
    int getPointBuffRate() const { return saturate::add(pointBuffRate, 100); }
    bool isValidPointFacilityRate() const { return pointFacilityRate != 0; }
    int getPointFacilityRate() const { return saturate::add(pointFacilityRate, 100); }
    bool isValidSkillCoinBonusRate() const { return skillCoinBonusRate != 0; }
    int getSkillCoinBonusRate() const { return saturate::add(skillCoinBonusRate, 100); }
    // Points after the time bonus, buff and facility rates, rounded up.
    std::int64_t calcResultPoint(std::int64_t points) const;
    // Per play: the event points of the stage drops, and the event coins among the drops.
    std::vector<int> getPointBaseList() const;
    std::vector<int> getEventCoinBaseList() const;
    // A copy of the monster's row; an empty row when the battle has none.
    MMonster findMonster(std::int64_t monsterId) const;
    std::vector<MMonsterSkill> findMonsterSkill(std::int64_t monsterId) const;
    // The supporter list is fetched again after that many seconds (device clock).
    void setSupportInterval(std::int64_t seconds);
    bool isUpdateSupport() const;
    void setupMonsterActionInfo(const engine::ValueMap& map) {
        monsterSpecialAction.setupMonsterActionInfo(map);
    }
    engine::Value putBackMonsterActionList() const { return monsterSpecialAction.putBackMonsterActionList(); }
    engine::Value putBackMonsterActionPatternProbList() const {
        return monsterSpecialAction.putBackMonsterActionPatternProbList();
    }
    engine::Value putBackMonsterActionPriorityList() const {
        return monsterSpecialAction.putBackMonsterActionPriorityList();
    }
    bool hasCardExpUprated(std::int64_t userCardId) const;
    engine::ValueMap putBackPuzzleMissionStart() const;
    engine::ValueMap putBackPuzzleMissionFinish();
    engine::ValueMap putBackRankingBattleResult() const;
    void setupPuzzleMissionFinish(const engine::ValueMap& reply);
    void setupRankingBattleResult(const engine::ValueMap& reply);
    std::vector<int> newPieces;
    bool hasNewPiece = false;
    engine::ValueVector puzzleMissionRewardList;
    // What the battle did to memory pieces, from the finish reply.
    struct MemoryPieceInfo {
        struct LimitBreakPiece {
            std::int64_t userMemoryPieceId = 0, memoryPieceId = 0;
            int beforeMaxLevel = 0, afterMaxLevel = 0, beforeLimitBreakCount = 0, afterLimitBreakCount = 0;
            void setup(const engine::ValueMap& map);
        };
        struct OverLimitBreakGrantItem {
            std::int64_t memoryPieceId = 0;
            int count = 0;
            void setup(const engine::ValueMap& map);
        };
        std::vector<LimitBreakPiece> limitBreakPieceList;
        std::vector<OverLimitBreakGrantItem> overLimitBreakGrantItemList;
        std::vector<std::int64_t> firstGetMemoryPieceIdList;
        // Both take the whole reply.
        void setup(const engine::ValueMap& reply);
        static void updateTUserMemoryPiece(const engine::ValueMap& reply);
    };
    MemoryPieceInfo memoryPieceInfo;
    std::vector<MissionResult> missionResultList;
    std::vector<TUserCardStoryStatus> tUserCardStoryStatusList;
    std::string suddenPopupMonsterImageId, suddenLimitPlayableDate, suddenTextDate;
    int suddenPlayableMin = 0, suddenId = 0;
    std::int64_t suddenQuestGroupId = 0, suddenQuestId = 0;
    bool hasSuddenQuest = false;

private:
    // What a battle start reads, back to none.
    void clearBattleStart();
    // Today's plays of the challenge, up to the season's limit.
    static void countUltimatePlay();
    // The high score, the badges and the area's badge count of a score-attack finish.
    void applyScoreAttackResult(const engine::ValueMap& result);
    void applyPuzzleMissionResult(const engine::ValueMap& result);
    // The score mode's part of the battle start and finish replies.
    void applyScoreModeStart(const engine::ValueMap& reply, const engine::ValueMap& result);
    void applyScoreModeResult(const engine::ValueMap& reply, const engine::ValueMap& result);
    // The prince stories a finish card entry releases.
    void collectReleasedStories(const engine::ValueMap& entry);
    // The finish reply's status rows: limits, items, card quests, sudden quests, tickets.
    void applyFinishStatusRows(const engine::ValueMap& result);
    // Clears the results of the last finish, also when a finish failed; the stages stay
    // for the finish's retry.
    void resetBattleFinishResults();
    std::string makeBattleParamHash(const engine::ValueMap& body) const;
    // The stage summaries of the finish and retire bodies.
    engine::ValueVector stageSummaries(bool lotteryIdAsInt = false) const;
    static ConfigQuest* s_instance;
    std::int64_t score = 0;
    // A re-send built anew would lose the card id and story choices the first build took.
    engine::ValueMap _sentBody;
    ApiType _sentBodyType = NONE;

    friend struct testsupport::TestAccess;
    // The finish's "point": a keyed code over the season, theme, gold, deck and skill count.
    static std::string ultimatePointMessage(int ultimateId, int scoremodeUltimateId, std::int64_t obtainGold,
                                            int deckId, std::int64_t useSkillCount);
    // The finish's "hash": a keyed code over the body values the server checks.
    static std::string battleHashMessage(const engine::ValueMap& body);
};
