/*
 * Hosts an animated card figure inside a layout node and passes marks, taps and action requests
 * through to the right child. Reading the layout binds the named nodes, each with its own retain,
 * and the destructor gives those retains back. The figure is built later by setDispData, which
 * needs the base node to be bound already. Until then the action methods do nothing, and mark
 * setters ignore nodes that the layout did not supply.
 */
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"

#include <string>

#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {

// Replaces a retained pointer. The new node is retained before the old one is released, and
// binding the same node again changes no count. A node of the wrong type casts to null, which
// empties the slot.
template <class T> void bind(T*& slot, engine::Node* node) {
    T* typed = dynamic_cast<T*>(node);
    if (typed == slot) return;
    if (typed) typed->retain();
    if (slot) slot->release();
    slot = typed;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

AreaStorySDPrince* AreaStorySDPrince::create() {
    auto* node = new AreaStorySDPrince();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The reader is needed only for this one read and is released at once. A root of another type is
// logged and gives null.
AreaStorySDPrince* AreaStorySDPrince::createNode() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* figure = dynamic_cast<AreaStorySDPrince*>(root);
    if (!figure) engine::log(engine::LogLevel::Error, "%s has no AreaStorySDPrince at its root", kLayout);
    return figure;
}

// Balances the single retain that bind took for each filled slot. The figure is not released here,
// because it is held as a child of the base node and was never retained.
AreaStorySDPrince::~AreaStorySDPrince() {
    for (engine::Node* node : {selfyBase, clearNode, spotNode, activeNode, newNode})
        if (node) node->release();
    if (serifButton) serifButton->release();
}

engine::SEL_CCControlHandler AreaStorySDPrince::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<AreaStorySDPrince> kButtons[] = {
        {"onClickedSerifButton", &AreaStorySDPrince::onClickedSerifButton},
        {"onClickedSerifButton:", &AreaStorySDPrince::onClickedSerifButton},
    };
    // Only names addressed to this figure as the layout root are resolved.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// A known name returns true even when the node has the wrong type and the slot ends up null; false
// means that the name is not one of these six.
bool AreaStorySDPrince::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_selfyBase")
        bind(selfyBase, node);
    else if (n == "clear_node")
        bind(clearNode, node);
    else if (n == "spot_node")
        bind(spotNode, node);
    else if (n == "active_node")
        bind(activeNode, node);
    else if (n == "_serifButton")
        bind(serifButton, node);
    else if (n == "node_new")
        bind(newNode, node);
    else
        return false;
    return true;
}

// Without a base node the call changes nothing. It also hides the active mark, so an owner that
// wants the mark must show it after this call.
void AreaStorySDPrince::setDispData(long cardId, float scale, const engine::Color3B& tint) {
    if (!selfyBase) return;
    selfyBase->removeAllChildren();
    // Removing the children may have destroyed the old figure, so the pointer is cleared before a
    // new one is created; if creation fails, the action methods then see null.
    selfy = nullptr;
    ChibiSelfy* figure = ChibiSelfy::create();
    if (figure) {
        figure->setPosition(engine::Vec2::ZERO);
        figure->setScale(scale);
        figure->setupView(cardId, tint);
        selfyBase->addChild(figure);
        selfy = figure;
    }
    show(activeNode, false);
}

void AreaStorySDPrince::setClearVisible(bool visible) {
    show(clearNode, visible);
}
void AreaStorySDPrince::setSpotVisible(bool visible) {
    show(spotNode, visible);
}
void AreaStorySDPrince::setActiveVisible(bool visible) {
    show(activeNode, visible);
}
void AreaStorySDPrince::setNewVisible(bool visible) {
    show(newNode, visible);
}

// Drops the button's listeners, enables touch again and then sets the flag on the listener the
// button reports at that point. Setting it earlier would change a listener that is about to be
// removed.
void AreaStorySDPrince::setupSerifButtonSwallows(bool swallows) const {
    if (!serifButton) return;
    if (engine::EventDispatcher* dispatcher = serifButton->getEventDispatcher())
        dispatcher->removeEventListenersForTarget(serifButton);
    serifButton->setTouchEnabled(true);
    if (engine::EventListenerTouchOneByOne* listener = serifButton->getTouchListener())
        listener->setSwallowTouches(swallows);
}

// Passes the figure itself, so one callback can serve several figures and tell them apart.
void AreaStorySDPrince::onClickedSerifButton(engine::Ref*, unsigned int) {
    if (serifCallback) serifCallback(this);
}

// Starting means playing the wait action, the same as doWaitAction.
void AreaStorySDPrince::startAnimation() {
    if (selfy) selfy->doWaitAction();
}
void AreaStorySDPrince::pauseAnimation() {
    if (selfy) selfy->pauseAnimation();
}
void AreaStorySDPrince::doRunAction() {
    if (selfy) selfy->doRunAction();
}
void AreaStorySDPrince::doWaitAction() {
    if (selfy) selfy->doWaitAction();
}
void AreaStorySDPrince::doAttackAction() {
    if (selfy) selfy->doAttackAction();
}
void AreaStorySDPrince::doPoseAction() {
    if (selfy) selfy->doPoseAction();
}
void AreaStorySDPrince::doDamageAction() {
    if (selfy) selfy->doDamageAction();
}
void AreaStorySDPrince::doVictoryAction() {
    if (selfy) selfy->doVictoryAction();
}
