#pragma once
// A screen that can show a reward advert when a banner asks for one.
class IRewardAdBannerAction {
public:
    virtual void startRewardAd() = 0;

protected:
    ~IRewardAdBannerAction() = default;
};
