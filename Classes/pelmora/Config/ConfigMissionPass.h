#pragma once
// The mission pass as "mission/pass/top" reports it: the season, the player's points and pass,
// and the state of each reward on the normal and premium tracks. One per screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

// One row of the pass list: one level with its two rewards.
struct MissionPassCellData {
    int rewardGroupId = 0;
    int passRewardType = 0;
    std::int64_t normalRewardId = 0;
    int normalStatus = 0;
    std::int64_t premiumRewardId = 0;
    int premiumStatus = 0;
    bool isNext = false;   // the first row whose normal reward is not reached
    int framePosition = 1; // 0 first row, 1 between, 2 last row
    int passLineState = 0; // 0 first row, 1 not reached, 2 reached
};

// What one reward part of the pass shows.
struct MissionPassItemData {
    int rewardGroupId = 0;
    std::int64_t rewardId = 0;
    int passRewardType = 0;
    int status = 0;
    int passLineState = 0;
};

class ConfigMissionPass : public ConfigBase {
public:
    // The track of a reward, and the pass the player owns: 1 premium, any other value normal.
    static constexpr int kPremium = 1;
    static constexpr int kStatusNotReached = 0;
    static constexpr int kStatusReceivable = 1;
    static constexpr int kStatusReceived = 2;

    struct MissionPassRewardInfo {
        std::int64_t missionPassRewardId = 0;
        int missionPassRewardStatus = 0;
        int needPoint = 0; // from the reward table; 0 for a reward it does not know
    };

    static ConfigMissionPass* create();
    ~ConfigMissionPass() override;
    void setup(const engine::ValueMap& reply) override;
    void clearList();

    virtual std::int64_t getTotalMissionPoint() const { return totalMissionPoint; }
    virtual int getMissionPassRewardType() const { return missionPassRewardType; }
    virtual int getMissionPassRewardGroupId() const { return missionPassRewardGroupId; }
    virtual std::vector<MissionPassRewardInfo> getNormalRewardList() const { return normalRewardList; }
    virtual std::vector<MissionPassRewardInfo> getPremiumRewardList() const { return premiumRewardList; }
    virtual std::string getBgImageId() const { return bgImageId; }

    std::int64_t totalMissionPoint = 0;
    int missionPassRewardType = 0;
    int missionPassRewardGroupId = 0;
    std::vector<MissionPassRewardInfo> normalRewardList;
    std::vector<MissionPassRewardInfo> premiumRewardList;
    std::string bgImageId;

private:
    void readList(const engine::ValueVector& list, std::vector<MissionPassRewardInfo>& into) const;
};
