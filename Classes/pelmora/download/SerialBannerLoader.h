#pragma once
// Fetches the banners of gift-code campaigns ("images/ui/" + "tieupImage") into the
// volatile cache. Unlike the event banners a list keeps its repeated names: one target per
// campaign, in list order.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"

// Destroying the loader cancels its pending groups: no completion runs afterwards.
class SerialBannerLoader : public PelmoraDownloader {
public:
    // The completion runs once for the whole call, at once when nothing needs fetching.
    void load(const MCampaign& campaign, const std::function<void()>& done);
    void load(const std::vector<MCampaign>& campaigns, const std::function<void()>& done);

    // "images/ui/" + "tieupImage": the banner's name under the volatile folders; "" when the
    // name could reach outside them.
    static std::string bannerName(const MCampaign& campaign);
};
