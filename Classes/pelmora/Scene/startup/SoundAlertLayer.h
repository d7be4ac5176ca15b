/*
 * Declares a layer that does its work in the touch handlers and keeps one node from the layout.
 */
#pragma once
// The sound alert of the terms road: a tap opens the opening movie.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

class SoundAlertLayer : public PelmoraCoreLayer {
public:
    static SoundAlertLayer* create();
    ~SoundAlertLayer() override;
    const char* getTypeName() const override { return "SoundAlertLayer"; }

    // Overridden as empty, so nothing is built in code here; the views come from the layout.
    void buildViews() override {}
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

private:
    // Filled by onAssignCCBMemberVariable() and given back in onExit() or the destructor; null
    // while the layout has not supplied it.
    engine::Node* _tapToStart = nullptr;
};

PELMORA_NAMED_NODE_LOADER(SoundAlertLayerLoader, SoundAlertLayer, engine::LayerLoader);
