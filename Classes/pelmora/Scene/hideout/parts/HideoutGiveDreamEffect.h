#pragma once
// The effect of giving the prince dreams: its front and back content are lifted around the
// prince (who sits at global z 10 meanwhile), the layout's trigger events go to the room, and
// its end, by the timeline or a skip, is reported once.
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutInterfaces.h"

class PelmoraTriggerNode;
class TemporaryGlobalZOrder;

class HideoutGiveDreamEffect : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutGiveDreamEffect";
    using TriggerAction = std::function<void(const std::map<std::string, engine::Value>&)>;

    static HideoutGiveDreamEffect* create();
    // Null when the layout is missing or names another class.
    static HideoutGiveDreamEffect* createFromCcb();
    ~HideoutGiveDreamEffect() override;
    const char* getTypeName() const override { return "HideoutGiveDreamEffect"; }

    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void play();
    // Removes the effect and runs the finish callback, which is cleared first: a second end
    // calls nothing.
    void finish();
    void pressedSkip(engine::Ref* sender, unsigned int event);
    void setTriggerAction(TriggerAction action);

private:
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
    engine::RefPtr<TemporaryGlobalZOrder> _frontLift;
    engine::RefPtr<TemporaryGlobalZOrder> _backLift;

public:
    // Set by the owner before play().
    std::function<void()> _finishCallback;
};
