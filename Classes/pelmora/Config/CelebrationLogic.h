#pragma once
// The celebration pass's rules: the level the crowns reach, the crowns to the next level, what
// can be received and what the purchase unlocks, over the pass state and the pass tables.
// Owns the three pass request objects.
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBpInfo.h"
#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/Config/ConfigBpReceive.h"
#include "Classes/pelmora/data/MBpRewardQoro.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class CelebrationLogic {
public:
    static CelebrationLogic* getInstance();
    // Tests: the next getInstance starts with fresh request objects.
    static void destroyInstance();
    CelebrationLogic();
    virtual ~CelebrationLogic();
    CelebrationLogic(const CelebrationLogic&) = delete;
    CelebrationLogic& operator=(const CelebrationLogic&) = delete;

    // The pass-state getter keeps its historical spelling.
    virtual ConfigBpInfo* getConfigBgInfo() const { return _info.get(); }
    virtual void setConfigBgInfo(ConfigBpInfo* info) { _info = info; }
    virtual ConfigBpPurchase* getConfigBpPurchase() const { return _purchase.get(); }
    virtual void setConfigBpPurchase(ConfigBpPurchase* purchase) { _purchase = purchase; }
    virtual ConfigBpReceive* getConfigBpReceive() const { return _receive.get(); }
    virtual void setConfigBpReceive(ConfigBpReceive* receive) { _receive = receive; }
    virtual int getReceiveLv() const { return _receiveLv; }
    virtual void setReceiveLv(int level) { _receiveLv = level; }

    int getCurrentShowLevel() const;
    bool isMaxLevel() const;
    int getUpgradeNeedCrownNum() const;
    int getCurrentCrownNum() const;
    bool isCanReceiveReward() const;
    void receiveAllLogic();
    void receiveLogic(int level);
    int getBpQoroInfoRewardState(int level, ConfigBpInfo::BpRewardType type) const;
    MBpRewardQoro getMBpRewardQoroData(int level, int type) const;
    int getMBpRewardQoroMaxLevel() const;
    std::vector<int> getMBpRewardQoroLevelArray() const;
    static std::vector<MBpRewardQoro> getUnlockRewardDatas();
    std::string getBpDateInfoStr() const;
    // The number in digit images, centred on the node's origin; empty for a negative number.
    static engine::Node* getImageNumber(int number, bool on);
    std::string getBoxImagePath(const std::string& path) const;

private:
    int crownNum() const { return _info ? _info->getCrownNum() : 0; }

    engine::RefPtr<ConfigBpInfo> _info;
    engine::RefPtr<ConfigBpPurchase> _purchase;
    engine::RefPtr<ConfigBpReceive> _receive;
    int _receiveLv = 0;
};
