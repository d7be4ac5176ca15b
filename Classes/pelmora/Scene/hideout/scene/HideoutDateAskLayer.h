#pragma once
// The date prince asks for a date; his ask stays on screen while the room reserves it.
#include <functional>

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessageLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"

class HideoutDateAskLayer : public HideoutPrinceMessageLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutDateAskLayer";
    static HideoutDateAskLayer* create();
    static HideoutDateAskLayer* createFromCcb();
    const char* getTypeName() const override { return "HideoutDateAskLayer"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedDateAsk(engine::Ref* sender, unsigned int event);
    // No reservation request could be made: no answer and no error popup will ever come, so
    // the ask would keep dead buttons over the room for good.
    void enableInputAgain() { _isInputEnabled = true; }

    std::function<void()> dateAskCallback;

protected:
    MVoice voice() const override;
};

PELMORA_NAMED_NODE_LOADER(HideoutDateAskLayerLoader, HideoutDateAskLayer, engine::LayerLoader);
