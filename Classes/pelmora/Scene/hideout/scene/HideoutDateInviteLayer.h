/*
 * Declares a message layer built on HideoutPrinceMessageLayer that pairs the button handler
 * pressedDateInvite with the dateInviteCallback hook, along with the loader class for its layout
 * node.
 */
#pragma once
// The date prince invites the player to today's promised date.
#include <functional>

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessageLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class HideoutDateInviteLayer : public HideoutPrinceMessageLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutDateInviteLayer";
    static HideoutDateInviteLayer* create();
    static HideoutDateInviteLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateInviteLayer"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedDateInvite(engine::Ref* sender, unsigned int event);

    // Empty until someone assigns it; calling an empty std::function throws
    // std::bad_function_call, so test it before use.
    std::function<void()> dateInviteCallback;

protected:
    MVoice voice() const override;
};

PELMORA_NAMED_NODE_LOADER(HideoutDateInviteLayerLoader, HideoutDateInviteLayer, engine::LayerLoader);
