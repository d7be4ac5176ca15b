#pragma once
// "event/campaign-top/get": every open campaign with its top screen's dated info entries,
// princes and voice lines. Each reply rebuilds the list; a failed one leaves it empty.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigCampaign : public ConfigBase {
public:
    struct CampaignTopInfo {
        int campaignInfoId = 0;
        int seq = 0;
        std::string imageId;
        std::string title;
        std::string message;
        int priority = 0;
        std::int64_t startDate = 0;
        std::int64_t endDate = 0;
    };
    struct CampaignTopVoice {
        int campaignCardVoiceId = 0;
        std::string voiceText;
        std::string voiceField;
        int charaFaceId = 0;
        std::int64_t startDate = 0;
        std::int64_t endDate = 0;
    };
    struct CampaignTopCard {
        int campaignCardId = 0;
        std::int64_t cardId = 0;
        std::string nodePrince;
        std::int64_t startDate = 0;
        std::int64_t endDate = 0;
        std::vector<CampaignTopVoice> voiceList;
    };
    struct Campaign {
        int campaignId = 0;
        std::int64_t storyId = 0;
        std::string headerImage;
        std::string backgroundImage;
        std::string princeImage;
        std::string effectImage;
        std::string title;
        int bannerGroupId = 0;
        std::string topCcbPath;
        std::vector<CampaignTopInfo> topInfoList;
        std::vector<CampaignTopCard> topCardList;
    };

    static ConfigCampaign* getInstance();
    static void destroyInstance();

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override { return {}; }

    virtual int getExecuteCampaignId() const { return executeCampaignId; }
    virtual void setExecuteCampaignId(int id) { executeCampaignId = id; }

    // The empty campaign when none has the id.
    const Campaign& findCampaign(int campaignId) const;
    bool isCampaignById(int campaignId) const;
    // Open now: info entries by priority, cards in reply order with all their voices, voices.
    std::vector<CampaignTopInfo> getCampaignTopInfoList(const Campaign& campaign) const;
    std::vector<CampaignTopCard> getCampaignTopCardList(const Campaign& campaign) const;
    std::vector<CampaignTopVoice> getCampaignTopVoiceList(const CampaignTopCard& card) const;
    // Whatever its dates; an empty card when none has the id.
    CampaignTopCard getCampaignCard(int campaignCardId) const;

protected:
    ConfigCampaign() = default;

private:
    std::list<Campaign> campaigns;
    int executeCampaignId = 0;
};
