/*
 * The class is both a layer and, through PartsBaseObj, the holder of its layout members. Its user
 * sets the two callbacks and, once the layout is loaded, may pass an action to the trigger node.
 * From then on a single flag decides whether the buttons and the back key still count.
 */
#pragma once
// Asks whether to take the prince for a walk; its frame and buttons stand above the room's
// prince, its timelines move him, and its "go" ends in the room's walk.
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"
#include "engine/layout/StockLoaders.h"

class PelmoraTriggerNode;
class TemporaryGlobalZOrder;

class HideoutTakeWalkLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/hideout/HideoutTakeWalkLayer";
    using TriggerAction = std::function<void(const std::map<std::string, engine::Value>&)>;

    static HideoutTakeWalkLayer* create();
    static HideoutTakeWalkLayer* createFromCcb();
    ~HideoutTakeWalkLayer() override;
    const char* getTypeName() const override { return "HideoutTakeWalkLayer"; }

    // Both connection hooks are deliberately empty: the dialog sends no request of its own, so a
    // connection that starts or ends elsewhere causes no reaction here.
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The action receives a map of named values and is moved into the trigger node; the layer
    // keeps no copy.
    void setTriggerAction(TriggerAction action);
    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);

    // Turns false at the accepted decision, before the "go" sequence has ended.
    bool isInputEnabled() const { return _isInputEnabled; }

    // Handed over at the end of the "go" sequence, not at the tap.
    std::function<void()> goCallback;
    std::function<void()> cancelCallback;

private:
    bool _isInputEnabled = true;
    // A counted reference, released together with the layer.
    engine::RefPtr<TemporaryGlobalZOrder> _lift;
    // Null if the layout has no such node or has one of another type.
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};

PELMORA_NAMED_NODE_LOADER(HideoutTakeWalkLayerLoader, HideoutTakeWalkLayer, engine::LayerLoader);
