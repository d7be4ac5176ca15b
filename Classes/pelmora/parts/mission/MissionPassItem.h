#pragma once
// One reward of the mission pass: its icon with the received, receivable, locked and progress
// marks; pressable. Also the screen's two final rewards.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/Config/ConfigMissionPass.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MissionPassItem : public PartsBase {
public:
    using Callback = std::function<void(MissionPassItem*)>;

    static MissionPassItem* create();
    const char* getTypeName() const override { return "MissionPassItem"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }

    void setDispData(const MissionPassItemData& data);

    int getRewardGroupId() const { return _rewardGroupId; }
    std::int64_t getRewardId() const { return _rewardId; }
    int getPassRewardType() const { return _passRewardType; }
    int getStatus() const { return _status; }

private:
    int _rewardGroupId = 0;
    std::int64_t _rewardId = 0;
    int _passRewardType = 0;
    int _status = 0;
    int _passLineState = 0;
    Callback _onOk;
};
