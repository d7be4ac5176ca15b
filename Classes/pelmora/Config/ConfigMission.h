#pragma once
// The mission lists as "mission/information/top" reports them: a small header and the daily
// and weekly missions, the event and normal groups, the help pages, in reply order. Sorting
// is the screens' work.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HowToInformation.h"
#include "Classes/zelklib/network/ConfigBase.h"

// Signed 32-bit underneath: the mission top screen keeps 4 in it for no list chosen.
enum MissionListType : std::int32_t {
    MISSION_LIST_DAILY_WEEKLY = 0,
    MISSION_LIST_EVENT = 1,
    MISSION_LIST_NORMAL = 2
};

class ConfigMission : public ConfigBase {
public:
    struct MissionInfo {
        std::string title;
        std::string detail;
        int tagType = 0;
        int objectType = 0;
        std::int64_t objectId = 0;
        std::int64_t endDate = 0;
        std::int64_t missionId = 0;
        int amount = 0;
        int needCount = 0;
        std::int64_t clearCount = 0;
        std::int64_t dispStartCount = 0;
        int newFlg = 0;
        int sortNo = 0;
        std::string actionLabel;
        std::string actionUrl;
        std::string actionParam;
        int status = 0;
        int missionPoint = 0;
    };
    struct MissionGroupInfo {
        int sortNo = 0;
        std::int64_t endDate = 0;
        int missionGroupId = 0;
        std::string groupName;
        std::string imageName;
        std::string subText;
        std::vector<MissionInfo> missionList;
    };
    struct TopInfo {
        std::int64_t cardId = 0;
        std::int64_t voiceId = 0;
        std::string bgImageId;
        int totalMissionPoint = 0;
        bool missionPassRewardFlg = false;
    };

    static ConfigMission* create();

    void setup(const engine::ValueMap& map) override;
    // The first request of a new object carries no fields of its own.
    engine::ValueMap putBack() override;

    void setupMissionList(const engine::ValueVector& list, MissionListType type);
    void setupGroupMissionList(const engine::ValueVector& list, MissionListType type);
    void setupInformationList(const engine::ValueVector& list);
    void clearList();
    // Indexes into the daily and weekly list among the unfinished advert missions: the
    // smallest and the largest need count (the first of equals); -1 when there is none.
    int getNextRewardAdMissionIndex() const;
    int getMaxRewardAdMissionIndex() const;

    virtual TopInfo getTopInfo() const { return _topInfo; }
    virtual std::vector<MissionInfo> getNormalMissionList() const { return _normalMissionList; }
    virtual std::vector<MissionInfo> getDailyWeeklyMissionList() const { return _dailyWeeklyMissionList; }
    virtual std::vector<MissionInfo> getEventMissionList() const { return _eventMissionList; }
    virtual std::vector<MissionGroupInfo> getNormalGroupMissionList() const {
        return _normalGroupMissionList;
    }
    virtual std::vector<MissionGroupInfo> getEventGroupMissionList() const { return _eventGroupMissionList; }
    virtual std::vector<HowToInformation> getHowToInfoList() const { return _howToInfoList; }

    int targetType = 2;
    int missionGroupId = 0;

private:
    int rewardAdMissionIndex(bool largest) const;

    TopInfo _topInfo;
    std::vector<MissionInfo> _normalMissionList;
    std::vector<MissionInfo> _dailyWeeklyMissionList;
    std::vector<MissionInfo> _eventMissionList;
    std::vector<MissionGroupInfo> _normalGroupMissionList;
    std::vector<MissionGroupInfo> _eventGroupMissionList;
    std::vector<HowToInformation> _howToInfoList;
    bool _firstRequest = true;
};

// Tells the server a rewarded advertisement was watched to the end
// ("mission/advertisement/complete"): no fields of its own either way.
class ConfigMissionAdvertisementComplete : public ConfigBase {
public:
    static const std::string& API_PATH;
    static ConfigMissionAdvertisementComplete* create();
    ~ConfigMissionAdvertisementComplete() override;
    bool request();
};
