#pragma once
// A screen base that offers the daily missions cleared by watching adverts: it loads the
// mission lists quietly, shows the next advert mission's detail, closes it when the advert
// starts and reports a finished advert, after which the mission screen opens.
#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class RewardAdMissionLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* REWARD_AD_MISSION_POPUP_NAME = "pelmora-mission-rewardad";

    ~RewardAdMissionLayer() override;
    const char* getTypeName() const override { return "RewardAdMissionLayer"; }

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void onExit() override { PelmoraCoreLayer::onExit(); }

    // True when the back key closed the advert mission's detail.
    virtual bool processBackKey();
    // Sends "mission/information/top" with the screen's mission object, made on first use.
    virtual void loadMission();
    virtual void showRewardAdMissionDetail();
    virtual void startRewardAd();
    // The end of an advert; only one watched to the end is reported.
    virtual void finishRewardAd(bool completed);

    ConfigMission* getConfigMission() const { return _mission.get(); }

private:
    engine::RefPtr<ConfigMission> _mission;
    engine::RefPtr<ConfigMissionAdvertisementComplete> _complete;
};
