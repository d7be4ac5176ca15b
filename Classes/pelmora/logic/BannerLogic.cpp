#include "Classes/pelmora/logic/BannerLogic.h"

#include "Classes/pelmora/data/MBannerDao.h"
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

// The date-activation conditions are not in yet: every banner counts as active.
std::list<MBanner> BannerLogic::getBannersFromGroupId(int bannerGroupId, bool) {
    std::list<MBanner> banners;
    auto [begin, end] = MBannerDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.bannerGroupId == bannerGroupId) banners.push_back(it->second);
    banners.sort([](const MBanner& a, const MBanner& b) { return a.priority < b.priority; }); // stable
    return banners;
}

// Types 0 and 5 always show. The conditions on the player's purchases, items, stories
// and quests are not in yet; until they are, such banners stay hidden.
bool BannerLogic::isVisibleBanner(const DisplayControlType& type, const std::string&) {
    const int t = static_cast<int>(type);
    if (t == 0 || t == 5) return true;
    if (t >= 1 && t <= 10)
        engine::log(engine::LogLevel::Debug, "BannerLogic: display condition %d not in yet", t);
    return false;
}
