#pragma once
// One level of the celebration pass: its number, its free and bought rewards with their
// states, the lock of the bought reward until the track is bought, and the buttons to receive
// what is ready and to buy the track for a reached level.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class CelebrationMissionListCell : public PartsBase {
public:
    using Callback = std::function<void(CelebrationMissionListCell*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/CelebrationMissionListCell";

    static CelebrationMissionListCell* create();
    static CelebrationMissionListCell* createFromFile();
    const char* getTypeName() const override { return "CelebrationMissionListCell"; }

    // The row of a level, from the pass state of CelebrationLogic.
    void setData(int level, int currentLevel);
    int getRewardLevel() const { return _level; }
    void setCallbackReceive(Callback callback) { _onReceive = std::move(callback); }
    void setCallbackContinueReceive(Callback callback) { _onContinue = std::move(callback); }

    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    int _level = 0;
    Callback _onReceive;
    Callback _onContinue;
};
