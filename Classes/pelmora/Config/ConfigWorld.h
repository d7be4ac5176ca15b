#pragma once
// The requests about worlds, the top level of the quest map: a world's badge rewards
// ("world/common/badgeRewardInWorld") and registering newly reached worlds
// ("world/common/add"), whose reply also updates the quest statuses.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigWorld : public ConfigBase {
public:
    // A badge and the reward object it grants.
    struct BadgeRewardInfo {
        int badgeId = 0;
        int objectType = 0;
        std::int64_t objectId = 0;
        int count = 0;
    };

    static ConfigWorld* getInstance();
    // Tests: drops the shared instance.
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    virtual int getWorldId() const { return worldId; }
    virtual void setWorldId(int v) { worldId = v; }
    virtual std::vector<int> getWorldIdList() const { return worldIdList; }
    virtual void setWorldIdList(const std::vector<int>& v) { worldIdList = v; }
    virtual int getCurrentWorldId() const { return currentWorldId; }
    virtual void setCurrentWorldId(int v) { currentWorldId = v; }
    virtual std::vector<BadgeRewardInfo> getBadgeRewardList() const { return badgeRewardList; }
    virtual void setBadgeRewardList(const std::vector<BadgeRewardInfo>& v) { badgeRewardList = v; }

    int worldId = 0;
    std::vector<int> worldIdList;
    int currentWorldId = 0;
    std::vector<BadgeRewardInfo> badgeRewardList;
};
