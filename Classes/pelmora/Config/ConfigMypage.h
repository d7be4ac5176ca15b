#pragma once
// The home screen's server state between screens ("top"), the restricted-function list
// alone ("quest/keyquest/restrictunction") and the read mark of an attention notice
// ("account/information/mark"), with the client flags that must outlive the home layer.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

// Game functions the server may restrict; open only with "playStatus" 2.
enum FunctionType : int {
    FUNCTION_TYPE_COMMUNITY = 1,
    FUNCTION_TYPE_SCORE_CHALLENGE = 3,
    FUNCTION_TYPE_MISSION = 4,
    FUNCTION_TYPE_HIDEOUT = 5,
    FUNCTION_TYPE_AUTO_BATTLE = 6,
};

// 1: the premium mission pass is active.
using MissionPassRewardType = int;

class TopInformationListItemDto {
public:
    TopInformationListItemDto() = default;
    TopInformationListItemDto(int informationId, std::int64_t startDate, std::int64_t endDate,
                              std::int64_t displayDate)
        : informationId(informationId), startDate(startDate), endDate(endDate), displayDate(displayDate) {}

    // Dates are "%Y-%m-%d %H:%M:%S" texts in local time; empty or missing read as not above 0.
    void setup(const engine::ValueMap& map);
    int getInformationId() const { return informationId; }
    std::int64_t getStartDate() const { return startDate; }
    std::int64_t getEndDate() const { return endDate; }
    std::int64_t getDisplayDate() const { return displayDate; }
    // The display date when above 0, otherwise the start date.
    std::int64_t getEffectiveDate() const { return displayDate > 0 ? displayDate : startDate; }

private:
    int informationId = 0;
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    std::int64_t displayDate = 0;
};

class ConfigMypage : public ConfigBase {
public:
    static constexpr const char* API_TOP = "top";
    static constexpr const char* API_RESTRICT_FUNCTION = "quest/keyquest/restrictunction";

    static ConfigMypage* getInstance();
    // Tests only: the state lives for the whole run otherwise.
    static void destroyInstance();

    ~ConfigMypage() override;
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;

    virtual engine::ValueVector& getRestrictFunctionList() { return restrictFunctionList; }
    virtual engine::ValueVector& getShopTypeSaleIconList() { return shopTypeSaleIconList; }
    virtual bool getIsScoreChallengeNewFlg() { return isScoreChallengeNewFlg; }
    virtual void setIsScoreChallengeNewFlg(bool flag) { isScoreChallengeNewFlg = flag; }
    virtual bool getIsBeginnerGachaExist() { return isBeginnerGachaExist; }
    virtual void setIsBeginnerGachaExist(bool exist) { isBeginnerGachaExist = exist; }
    virtual std::vector<std::int64_t> getBannerIdList() { return bannerIdList; }
    virtual bool getIsHideoutNewFlg() { return isHideoutNewFlg; }
    virtual void setIsHideoutNewFlg(bool flag) { isHideoutNewFlg = flag; }
    virtual bool getDateTodayFlg() { return dateTodayFlg; }
    // The hideout reads the flags through HideoutWork, so a setter passes them on.
    virtual void setDateTodayFlg(bool flag);
    virtual bool getDateReserveFlg() { return dateReserveFlg; }
    virtual void setDateReserveFlg(bool flag);
    virtual bool getSerialCampaignViewFlg() { return serialCampaignViewFlg; }

    bool sendToTop();
    bool sendToRestrictFunction();
    // Takes the front attention notice off the queue, marks it read on the server and
    // returns it; -1 (and nothing sent) when the queue is empty.
    int getNextAttentionInfomationAndNotifyServer();

    // The first entry of that function type; an empty map when there is none.
    engine::ValueMap getRestrictFunctionData(int type) const;
    bool isOpenFunction(FunctionType type) const;
    // Replaces "newFlg" of the first entry of the type; nothing without one.
    void setRestrictFunctionData(int type, bool newFlg);
    // The effective date of the newest notice current now, or 0; with consume the list
    // is emptied when one was found.
    std::int64_t getStartTimeNewInformation(bool consume);

    MissionPassRewardType getMissionPassStatus() const { return missionPassStatus; }
    void setMissionPassStatus(MissionPassRewardType status) { missionPassStatus = status; }
    bool isMissionPassActive() const { return missionPassStatus == 1; }

    int newPartyCount = 0;
    int friendReceivedCount = 0;
    int presentCount = 0;
    int unreadGuildChatCount = 0;
    bool hasUnreceivedEventReward = false;
    bool hasUnreceivedKeyquestItem = false;
    bool applyModeFlg = true;
    bool informationPopupShown = false;
    // Display card id -> time-slot type -> days ("%Y-%m-%d") that voice was played.
    std::map<std::int64_t, std::map<int, std::vector<std::string>>> timeSlotVoiceDays;
    // waits for MovieLayer: set when a movie opened to return home ends, so the notice board opens again
    bool informationPopupRequested = false;
    int missionButtonType = 0;
    std::string lessonMessage;
    bool lessonClearFlag = false;
    bool newMissionFlg = false;
    int clearedMissionCount = 0;
    int missionPointRewardCount = 0;
    bool raffleNotifyVisible = false;
    bool rafflePrizeUnreceived = false;
    std::string raffleNotifyImageFile;
    std::vector<std::int64_t> cutinShownPrinceIds;
    bool swipeArrowPending = true;
    bool switchUiEffectPending = true;
    std::vector<TopInformationListItemDto> topInformationList;
    bool badgeVisibleFlg = false;
    std::string currentApiPath;
    bool restrictOnlyRequest = false;
    engine::ValueVector restrictFunctionList;
    engine::ValueVector shopTypeSaleIconList;
    bool isScoreChallengeNewFlg = false;
    bool isBeginnerGachaExist = false;
    std::vector<std::int64_t> bannerIdList;
    bool isHideoutNewFlg = false;
    bool dateTodayFlg = false;
    bool dateReserveFlg = false;
    bool serialCampaignViewFlg = false;
    std::vector<int> attentionInformationIds;
    MissionPassRewardType missionPassStatus = 0;

private:
    ConfigMypage() = default;
    const engine::ValueMap* findRestrictEntry(int type) const;
    // The marked notice: a deferred send builds its body again after the id has left the queue;
    // read from the queue then, it would mark the next notice instead.
    int markedInformationId = -1;
};
