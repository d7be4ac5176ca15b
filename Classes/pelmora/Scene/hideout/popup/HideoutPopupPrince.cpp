/*
 * Swaps the prince's figure in a popup, lets timeline triggers move him, and takes a closing popup
 * off its parent. The first two work on the same pointer owned by the caller, so triggers follow a
 * replaced figure.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <map>
#include <string>

#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"

namespace hideoutpopup {

void placeCurrentPrince(engine::Node* spineNode, HideoutUICharacterViewController*& view) {
    if (!spineNode) return;
    if (view) view->removeFromParent();
    // Assigned even when creation fails, so the caller's pointer never keeps the figure just
    // removed.
    view = HideoutUICharacterViewController::create(HideoutWork::getCurrentCharacterId());
    if (!view) return;
    view->setPosition(0, 0);
    spineNode->addChild(view);
}

void reactThroughTrigger(PelmoraTriggerNode* trigger, HideoutUICharacterViewController* const& view) {
    if (!trigger) return;
    // Captures a reference to the caller's pointer, not its value: that variable must live as long
    // as the trigger can fire.
    trigger->triggerAction = [&view](const std::map<std::string, engine::Value>& properties) {
        if (view) view->playMotionByTriggerNode(properties);
    };
}

void leaveThenCall(engine::Node* popup, std::function<void()> callback) {
    popup->retain();
    popup->autorelease();
    popup->removeFromParent();
    if (callback) callback();
}

} // namespace hideoutpopup
