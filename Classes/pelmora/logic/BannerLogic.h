#pragma once
// The banner rules: banner actions by link name, a group's banners and whether a
// banner may be shown.
#include <list>
#include <string>

#include "Classes/pelmora/data/MBanner.h"

#include "Classes/pelmora/logic/BannerAction.h"

class BannerLogic {
public:
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId, bool& keepsInformationPopup);
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId);
    // By ascending priority, equal priorities in banner-id order.
    static std::list<MBanner> getBannersFromGroupId(int bannerGroupId, bool checkActive);
    static bool isVisibleBanner(const DisplayControlType& type, const std::string& param);
};
