/*
 * Plays a one-shot effect and hands control back when it is over. Loading stores the trigger node
 * and gives the two content nodes their global z; play then starts the timeline. Its end and the
 * skip button both lead to finish, which takes the effect out of its parent and calls the owner's
 * callback. The trigger action can only be set after loading, since it is stored on the trigger
 * node.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiveDreamEffect.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"

namespace {
// The two values enclose the prince's 10: content at 15 is drawn over him and content at 5 behind
// him.
constexpr float kFrontZOrder = 15.0f;
constexpr float kBackZOrder = 5.0f;
} // namespace

HideoutGiveDreamEffect* HideoutGiveDreamEffect::create() {
    return engine::createAutoreleased<HideoutGiveDreamEffect>();
}

HideoutGiveDreamEffect* HideoutGiveDreamEffect::createFromCcb() {
    return dynamic_cast<HideoutGiveDreamEffect*>(loadUI(kLayout));
}

// Defined here because the header only forward-declares the types its RefPtr members release, and
// they are complete in this file.
HideoutGiveDreamEffect::~HideoutGiveDreamEffect() = default;

bool HideoutGiveDreamEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        // A node of another class is reported and still counts as handled. _triggerNode is then
        // left unset, and setTriggerAction does nothing.
        if (!trigger) {
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/parts/HideoutGiveDreamEffect",
                                           __LINE__);
            return true;
        }
        _triggerNode = trigger;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

bool HideoutGiveDreamEffect::onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) {
    return false;
}

engine::SEL_CCControlHandler HideoutGiveDreamEffect::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<HideoutGiveDreamEffect> kButtons[] = {
        {"pressedSkip:", &HideoutGiveDreamEffect::pressedSkip},
    };
    // Names meant for other targets resolve to null here; the base class is not asked.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutGiveDreamEffect::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    if (engine::Node* front = getObject("_frontContent"))
        _frontLift = TemporaryGlobalZOrder::create(front, kFrontZOrder);
    if (engine::Node* back = getObject("_backContent"))
        _backLift = TemporaryGlobalZOrder::create(back, kBackZOrder);
}

void HideoutGiveDreamEffect::play() {
    // The callback is in place before the timeline starts, so its end cannot be missed. Ends of
    // other sequences are ignored.
    setAnimCallback([this](const char* name) {
        if (name && std::strcmp(name, "effect") == 0) finish();
    });
    runAnimationsForSequenceNamed("effect", 0.0f);
}

void HideoutGiveDreamEffect::finish() {
    // Moved into a local first, so the function stays alive while it runs, even if it sets a new
    // _finishCallback.
    std::function<void()> callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    // The parent may hold the last reference and this may run inside the timeline's end:
    // the effect goes at the end of the frame.
    retain();
    autorelease();
    removeFromParent();
    // Runs last, when the effect has already left its parent.
    if (callback) callback();
}

void HideoutGiveDreamEffect::pressedSkip(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != kTouchUpInside) return;
    finish();
}

void HideoutGiveDreamEffect::setTriggerAction(TriggerAction action) {
    if (_triggerNode) _triggerNode->triggerAction = std::move(action);
}
