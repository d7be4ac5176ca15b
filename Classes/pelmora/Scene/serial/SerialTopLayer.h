#pragma once
// The gift-code campaigns open now (SCENE_SERIAL_TOP), each a row with its banner; a row opens the
// input screen for its campaign. The list is built once the banners have been fetched.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class SerialBannerLoader;
template <class T> class ListboxView;
namespace engine {
class Sprite;
}

namespace testsupport {
struct TestAccess;
}

class SerialTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static SerialTopLayer* create();
    SerialTopLayer();
    ~SerialTopLayer() override;
    const char* getTypeName() const override { return "SerialTopLayer"; }

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    void createListBox();
    ListboxView<MCampaign>* getListBox() const { return _listBox; }

private:
    friend struct testsupport::TestAccess;
    // The row tap: the input screen for a real campaign.
    void touchCampaign(const MCampaign& campaign);
    // The campaigns shown at `now`: not of type 2, start <= now < end, by "sort" (ties by
    // "campaignCd"); a placeholder row when none.
    static std::vector<MCampaign> openCampaigns(std::int64_t now);
    void buildList();
    void leaveTo(int sceneType);

    int _destination = 0;
    engine::Node* _campaignListArea = nullptr;  // retained
    engine::Sprite* _topBar = nullptr;          // retained
    engine::Sprite* _underBar = nullptr;        // retained
    ListboxView<MCampaign>* _listBox = nullptr; // child of _campaignListArea
    std::vector<MCampaign> _campaigns;
    SerialBannerLoader* _bannerLoader = nullptr; // owned
    bool _enterFinished = false;
};
