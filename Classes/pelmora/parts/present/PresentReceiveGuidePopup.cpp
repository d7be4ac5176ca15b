/*
 * Loads one of two guide layouts, binds the nodes and buttons that the layout names, and passes
 * each choice on through a callback. While the popup is entered, a touch listener swallows touches
 * and turns a tap that began outside the window into a cancel. Button presses and cancels report
 * the choice without closing the popup; closing starts with hide(). Both ways through hide(), the
 * "end" animation or a scheduled call, lead to closed(), which reports once and takes the popup
 * off its parent.
 */
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr const char* kLayout3 = "ccbi/parts/present/PresentReceiveGuidePopup_3Options.ccbi";
constexpr const char* kLayout2 = "ccbi/parts/present/PresentReceiveGuidePopup_2Options.ccbi";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/present/PresentReceiveGuidePopup";
}

// kThreeOptions (0) selects the three-option layout and every other value the two-option one, so 1
// and 5 load the same file. The result is null when the loaded root is not this class, so the
// caller has to test it.
PresentReceiveGuidePopup* PresentReceiveGuidePopup::createPopup(int mode) {
    auto* popup = dynamic_cast<PresentReceiveGuidePopup*>(
        PartsBase::loadUI(mode == kThreeOptions ? kLayout3 : kLayout2));
    if (!popup) engine::log(engine::LogLevel::Error, "PresentReceiveGuidePopup: no guide of mode %d", mode);
    return popup;
}

bool PresentReceiveGuidePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "node_expand" || n == "node_warehouse" || n == "node_prince")
            return presentparts::keep<engine::Node>(*this, kSource, name, node, __LINE__);
        if (n == "img_window")
            return presentparts::keep<engine::Scale9Sprite>(*this, kSource, name, node, __LINE__);
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PresentReceiveGuidePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PresentReceiveGuidePopup> kButtons[] = {
        {"onClickedExpandButton", &PresentReceiveGuidePopup::onClickedExpandButton},
        {"onClickedWarehouseButton", &PresentReceiveGuidePopup::onClickedWarehouseButton},
        {"onClickedPrinceButton", &PresentReceiveGuidePopup::onClickedPrinceButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PresentReceiveGuidePopup::onEnter() {
    PartsBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true); // modal
    // Claiming the touch here is what brings its end to onTouchEnded.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        engine::Node* window = getObject("img_window");
        if (!window || !window->getParent()) return;
        // The start of the touch is tested, so a drag that begins on the window and ends outside
        // it does not cancel. The bounding box is in the parent's space, hence the conversion
        // through the parent.
        const engine::Vec2 at = window->getParent()->convertToNodeSpace(touch->getStartLocation());
        if (!window->getBoundingBox().containsPoint(at)) onClickedCancel();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PresentReceiveGuidePopup::onExit() {
    // Each onEnter adds a listener; without this removal a second entry would leave two of them
    // answering the same tap.
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

void PresentReceiveGuidePopup::onClickedCancel() {
    // The page-move flag serves as a latch: the first cancel sets it, and further taps return here
    // before the callback.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    call(_onCancel);
}

void PresentReceiveGuidePopup::hide(float delay) {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed("end")) {
        PartsBase::hide(delay);
        return;
    }
    // Without an "end" sequence no animation event would arrive to call closed(), so the scheduler
    // calls it after the delay.
    scheduleOnce([this](float) { closed(); }, delay, "guideClosed");
}

void PresentReceiveGuidePopup::completedAnimationSequenceNamed(const char* name) {
    PartsBase::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "end") closed();
}

void PresentReceiveGuidePopup::closed() {
    // Guards against a second arrival, for example when hide() is called twice, so that _onClosed
    // runs at most once.
    if (_closed) return;
    _closed = true;
    // The callback or the removal may drop the last outside reference; this one keeps the object
    // alive until the method returns.
    engine::RefPtr<PresentReceiveGuidePopup> keep(this);
    call(_onClosed);
    removeFromParent();
}
