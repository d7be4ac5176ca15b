#pragma once
// The banner rules: banner actions by link name.
#include <string>

#include "Classes/pelmora/logic/BannerAction.h"

class BannerLogic {
public:
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId, bool& keepsInformationPopup);
    static BannerAction getBannerAction(const std::string& actionName, const std::string& actionParam,
                                        const int& campaignId);
};
