/*
 * Declares a node that turns its layout's button event into a call of one callback, held by value
 * until it is replaced or the node goes.
 */
#pragma once
// The tappable marker of a training quest on the world map.
#include <functional>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class TrainingQuestAppearNode : public CoreCCBNode {
public:
    static TrainingQuestAppearNode* create();
    const char* getTypeName() const override { return "TrainingQuestAppearNode"; }

    // Claims no layout member, as the node keeps no pointers to its children.
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // The event kind is ignored: whichever events the layout binds here run the callback.
    void onClickedButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnButton(const std::function<void()>& callback) { m_callback = callback; }

private:
    std::function<void()> m_callback;
};
