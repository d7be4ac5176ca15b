#pragma once
// The banner rules: banner actions by link name, the banners a place shows now (date
// window, time since the account started, display condition, platform) and their order.
#include <list>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/GachaKinds.h"

#include "Classes/pelmora/data/BannerPlaceType.h"
#include "Classes/pelmora/data/MBanner.h"

#include "Classes/pelmora/logic/BannerAction.h"

class BannerLogic {
public:
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId, bool& keepsInformationPopup);
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId);
    static BannerAction getBannerAction(const MBanner& banner, const int& campaignId);
    // The gacha top in a mode with the given gachas listed; back to the home screen.
    static BannerAction changeGachaScceneByModeAndGachaId(GachaKinds::GachaMode mode,
                                                          std::vector<long> gachaIds);
    // One banner per group (a shown banner of display type 3 lets the next one in too), groups
    // by sort order, banners by ascending priority; ties keep key order.
    static std::list<MBanner> findBannerList(BannerPlaceType place);
    static std::list<MBanner> findBannerListByBannerId(BannerPlaceType place, std::list<long> bannerIds);
    // Every shown banner of every group, banners by descending priority.
    static std::list<MBanner> findInformationBannerList(BannerPlaceType place);
    static std::list<MBanner> findInformationBannerListByBannerId(BannerPlaceType place,
                                                                  std::list<long> bannerIds);
    // By ascending priority, equal priorities in banner-id order; with checkActive only those
    // whose date window is open now.
    static std::list<MBanner> getBannersFromGroupId(int bannerGroupId, bool checkActive);
    static bool isVisibleBanner(const DisplayControlType& type, const std::string& param);
    // A row for the incentive (the parameter as a number) with sequence 1, of any account.
    static bool isExistTIncentiveStatus(const std::string& param);
    // The campaign top of a campaign (its layout path as far as it is known).
    static void moveToCampaignTop(int campaignId);
    // Closes the layer's notice-board popup, if it has one.
    static void closeInformationPopup(PelmoraCoreLayer* layer);
    // Claims an incentive; the address opens once the server has recorded the claim.
    static void sendIncentiveRequest(int incentiveId, int incentiveSeq, const std::string& url,
                                     PelmoraCoreLayer* layer);

private:
    // Whether the home reply listed a beginner gacha; read from the home request, so it is
    // built with the requests.
    static bool isBeginnerGachaListed();
};
