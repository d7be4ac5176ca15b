/*
 * Builds one download target per campaign from its image name and passes the accepted ones to the
 * inherited downloadFiles as a single batch, so the completion belongs to the whole list and not
 * to a single banner.
 */
#include "Classes/pelmora/download/SerialBannerLoader.h"

#include <list>

#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr const char* kFolder = "images/ui/";

} // namespace

std::string SerialBannerLoader::bannerName(const MCampaign& campaign) {
    const std::string name = std::string(kFolder) + std::string(campaign.tieupImage);
    return SafePathJoin::isSafeRelativeName(name) ? name : std::string();
}

void SerialBannerLoader::load(const MCampaign& campaign, const std::function<void()>& done) {
    load(std::vector<MCampaign>{campaign}, done);
}

void SerialBannerLoader::load(const std::vector<MCampaign>& campaigns, const std::function<void()>& done) {
    std::list<TargetInfo> targets;
    for (const MCampaign& campaign : campaigns) {
        // A name that could reach outside the cache is refused: no target, no picture.
        const std::string name = bannerName(campaign);
        TargetInfo target;
        // A refused name, or one makeVolatileTarget turns down, only drops out of the batch.
        // downloadFiles is still called with whatever is left, even an empty list, because it is
        // what runs the completion.
        if (name.empty())
            engine::log(engine::LogLevel::Error, "SerialBannerLoader: refused banner \"%s\" of campaign %d",
                        campaign.tieupImage.c_str(), campaign.campaignCd);
        else if (makeVolatileTarget(name, target))
            targets.push_back(target);
    }
    downloadFiles(targets, done);
}
