#include "Classes/pelmora/logic/BannerLogic.h"

#include "engine/base/Log.h"

// The link table of the home screen is not in yet: every name gives an action that
// does nothing.
BannerAction BannerLogic::getBannerAction(const std::string& actionName, const std::string&, const int&,
                                          bool& keepsInformationPopup) {
    keepsInformationPopup = actionName == "InformationDetailPopup";
    engine::log(engine::LogLevel::Debug, "BannerLogic: no action for %s yet", actionName.c_str());
    return BannerAction();
}

BannerAction BannerLogic::getBannerAction(const std::string& actionName, const std::string& actionParam,
                                          const int& campaignId) {
    bool keeps = false;
    return getBannerAction(actionName, actionParam, campaignId, keeps);
}
