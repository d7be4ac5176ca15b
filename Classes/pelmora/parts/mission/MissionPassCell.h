#pragma once
// One level of the mission pass list: the points it needs, its normal and premium rewards,
// the premium frame piece and the progress line into it.
#include <functional>

#include "Classes/pelmora/Config/ConfigMissionPass.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MissionPassItem;

class MissionPassCell : public PartsBase {
public:
    using Callback = std::function<void(MissionPassItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/MissionPassCell";

    static MissionPassCell* create();
    // Null when the layout's root is no row.
    static MissionPassCell* createFromFile();
    const char* getTypeName() const override { return "MissionPassCell"; }

    virtual Callback getCallbackOnNormalReward() const { return _onNormal; }
    virtual void setCallbackOnNormalReward(Callback callback) { _onNormal = std::move(callback); }
    virtual Callback getCallbackOnPremiumReward() const { return _onPremium; }
    virtual void setCallbackOnPremiumReward(Callback callback) { _onPremium = std::move(callback); }

    void setDispData(const MissionPassCellData& data);

private:
    Callback _onNormal;
    Callback _onPremium;
};
