#pragma once
// A campaign's own page (SCENE_CAMPAIGN_TOP), built from the campaign's layout: header, background,
// prince picture and effect, banner buttons, talking princes, the paged information shown
// once per device, and the item its story sent. An unread campaign story plays first.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class CampaignTopLayerParameter;
class CampaignTopPrince;
class CharByCharLabel;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Event;
class Touch;
} // namespace engine

class CampaignTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kTouchParticle =
        "pelmora/images/effects/particles/particle_deleff_coin.plist";

    static CampaignTopLayer* create();
    ~CampaignTopLayer() override;
    const char* getTypeName() const override { return "CampaignTopLayer"; }

    // A layout name the server gave is read only when it is a plain name.
    static bool isReadableLayout(const std::string& path);
    void setSceneParameter(CampaignTopLayerParameter* parameter);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void btnEvent(engine::Ref* sender, unsigned int event);

    void dispData();
    void setupDispPrince(const ConfigCampaign::Campaign& campaign);
    void setupCampaignPopup(const ConfigCampaign::Campaign& campaign);
    void showQuestSendItemPopup();
    void moveTopPage();
    void moveSceneScenario();

    // Every touch that begins: the coin particle where it began; false, so it goes on.
    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);

    std::int64_t getStoryIdToPlay() const { return _storyIdToPlay; }
    const std::map<std::string, CampaignTopPrince*>& getPrinces() const { return _princeByButtonName; }

private:
    friend struct testsupport::TestAccess;
    void campaignReply();
    void pageReady(const ConfigCampaign::Campaign& campaign);
    void placeBanners(int bannerGroupId, std::int64_t now);

    int _campaignId = 0;
    bool _showTipsLoading = false;
    float _loadingHideDelay = 0.f;
    int _pendingSceneType = 0;
    std::int64_t _storyIdToPlay = 0;
    int _lastErrorResultCode = 0;
    std::list<MBanner> _shownBanners;
    std::map<std::string, CampaignTopPrince*> _princeByButtonName; // in the scene graph
    CharByCharLabel* _speechLabel = nullptr;                       // a child of "node_char"
    engine::ControlButton* _touchEffectButton = nullptr;           // a child of the screen

    // Replies, one member per request path.
    void topReply();
    // The campaign list, asked for with this screen listening.
    void requestCampaigns();
};
