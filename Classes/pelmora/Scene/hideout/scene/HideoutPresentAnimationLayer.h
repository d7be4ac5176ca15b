#pragma once
// The overlay in which a gift is handed over: in the room the prince fades in with his
// present line and a touch plays the present; after a date the date present plays at once.
// The gift detail follows; closing it ends the overlay.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

class EmotionalPrince;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class EventListenerTouchOneByOne;
}

class HideoutPresentAnimationLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutPresentAnimationLayer";
    static constexpr int kPopupZOrder = 2147483642;
    static constexpr int kItemObjectType = 20;
    static constexpr int kDatePresentObjectType = 27;

    static HideoutPresentAnimationLayer* create();
    // Null when the layout is missing or names another class.
    static HideoutPresentAnimationLayer* createFromCcb();
    ~HideoutPresentAnimationLayer() override;
    const char* getTypeName() const override { return "HideoutPresentAnimationLayer"; }

    void onEnter() override;
    void onExit() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool isFinishedPreloadResource() override;

    void setupItemImage(int objectType);
    void setupTransparentItemImage(int objectType);
    void touchAction();
    void showDatePresent();
    void displayGiftDetailPopup(std::function<void()> callback);

    bool isInputEnabled() const { return _isInputEnabled; }

    std::function<void()> finishCallback;
    bool isDatePresent = false;

private:
    friend struct testsupport::TestAccess;
    bool onOverlayTouchBegan(engine::Touch* touch, engine::Event* event);

    void setup();
    EmotionalPrince* _prince = nullptr; // under "_princeNode"
    bool _isInputEnabled = false;
    std::int64_t _presentItemId = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};

PELMORA_NAMED_NODE_LOADER(HideoutPresentAnimationLayerLoader, HideoutPresentAnimationLayer,
                          engine::LayerLoader);
