/*
 * Declares a layout-built layer with a decision and a cancel button, whose outcome reaches the
 * owner through two callbacks. A flag tells outside code whether a request is under way.
 */
#pragma once
// Offers to wake the sleeping prince; the decision sends his good morning.
#include <functional>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/StockLoaders.h"

class HideoutWakeUpLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutWakeUpLayer";
    static HideoutWakeUpLayer* create();
    static HideoutWakeUpLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutWakeUpLayer"; }

    void onEnter() override;
    void onExit() override;
    // Empty on purpose of the override: the base class's handling of a start and an end does not
    // run for this layer.
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool isFinishedPreloadResource() override;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);

    bool isSending() const { return _isSending; }

    // Both stay empty until the owner sets them, and calling an empty std::function throws, so
    // test one before the call.
    std::function<void()> cancelCallback;
    std::function<void()> finishCallback;

private:
    // The good morning is on its way: one at a time, and no cancel meanwhile.
    bool _isSending = false;
    // The counted reference keeps the listener alive while it is held here.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};

PELMORA_NAMED_NODE_LOADER(HideoutWakeUpLayerLoader, HideoutWakeUpLayer, engine::LayerLoader);
