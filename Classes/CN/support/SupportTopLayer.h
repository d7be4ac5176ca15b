#pragma once
// The support top (246): the five attribute slots of the player's support deck with their
// princes and memory pieces, the deck's totals, and one of the support princes saying a line.
// Loads "card/support/list" on every entry; a slot opens the slot support editor, a long press
// the prince's detail.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class CharByCharLabel;
namespace engine {
class Label;
}
class SupportTopMembersLayout;
class ThumbnailViewItem;
namespace testsupport {
struct TestAccess;
}

class SupportTopLayer : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportTopLayer2";
    static constexpr int kSerifVoiceType = 19;

    static SupportTopLayer* create();
    ~SupportTopLayer() override;
    const char* getTypeName() const override { return "SupportTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void pressedBack(Caption* caption) override;

    void setSceneParameter(SupportTopLayerParameter* parameter) { sceneParameter = parameter; }
    void buildSupportMember();
    // Each attribute's level label shows the level of that slot's prince; no layout binds one,
    // so the slot nodes' own levels are what the player sees.
    void updateCardlvl();
    void showSerif();
    // A slot with a support prince, drawn at random; 0 when there is none.
    int randSlotNo();
    // Whether the player has a prince of that attribute that may join a deck, outside the warehouse.
    static bool isExitAttrCard(int attr);
    std::function<void(ThumbnailViewItem*, int, int)> createMemopiTouchedCallback();
    std::function<void(ThumbnailViewItem*, int, int)> createMemopiLongTouchedCallback();

    CharByCharLabel* getSerifLabel() const { return serifLabel; }
    const MVoice& getSerifVoice() const { return serifVoice; }

private:
    void toEditor(int slotNo, bool princeTab);
    void startSerif();

    std::map<int, engine::Label*> levelLabels;          // attribute to label; nothing fills it
    CharByCharLabel* serifLabel = nullptr;              // child of "_serifArea"
    SupportTopLayerParameter* sceneParameter = nullptr; // kept, not read
    MVoice serifVoice;
    std::int64_t serifCardId = 0;
    SupportTopMembersLayout* membersLayout = nullptr; // child of "_memberDispArea"

    friend struct testsupport::TestAccess;
    void onSlotSelected(int tag, int slotNo);
    void onSlotLongPressed(int tag, std::int64_t userCardId);
};
