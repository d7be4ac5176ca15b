/*
 * Runs the drum-roll panel from loading to its single result. List calls are passed on to the drum
 * found inside the scroll view. The close button starts the closing animation, whose completion
 * calls closePicker; without an animation manager closePicker runs at once. closePicker reads the
 * centred row, tells the delegate and removes the panel.
 */
#include "Classes/pelmora/parts/playerInfo/DrumControlPicker.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/playerInfo/DrumControlItemList.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

DrumControlPicker* DrumControlPicker::create() {
    return engine::createAutoreleased<DrumControlPicker>();
}

DrumControlPicker* DrumControlPicker::createPicker() {
    // The cast gives null both for a failed load and for a root of another class, so callers must
    // check the result.
    auto* picker = dynamic_cast<DrumControlPicker*>(PartsBase::loadUI(kLayout));
    if (!picker) engine::log(engine::LogLevel::Error, "%s cannot be read as the drum-roll picker", kLayout);
    return picker;
}

// A known name is claimed even if the node has the wrong type; the field is then null, which is
// why getItemList checks it.
bool DrumControlPicker::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "_drumRollScroll") {
        _drumRollScroll = dynamic_cast<engine::ScrollView*>(node);
        return true;
    }
    if (n == "_closeButton") {
        _closeButton = dynamic_cast<engine::ControlButton*>(node);
        return true;
    }
    return false;
}

engine::SEL_CCControlHandler DrumControlPicker::onResolveCCBCCControlSelector(engine::Ref*,
                                                                              const char* name) {
    static constexpr handlertable::Button<DrumControlPicker> kButtons[] = {
        {"onClickedCloseButton", &DrumControlPicker::onClickedCloseButton},
    };
    return handlertable::find(kButtons, name);
}

void DrumControlPicker::onEnter() {
    CoreCCBNode::onEnter();
    _shown = true;
    // The manager is read from the user object here, so it must be attached before the panel
    // enters.
    _animationManager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (_animationManager) _animationManager->setDelegate(this);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works together with ccTouchBegan returning true: the panel claims each touch it
    // is offered, and listeners behind it do not get it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return ccTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DrumControlPicker::onExit() {
    CoreCCBNode::onExit();
    // Undoes the setDelegate of onEnter, so the manager stops reporting to a panel that has left.
    if (_animationManager) _animationManager->setDelegate(nullptr);
}

bool DrumControlPicker::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// The drum may be the container itself or a direct child of it; deeper nodes are not searched.
DrumControlItemList* DrumControlPicker::getItemList() const {
    if (!_drumRollScroll || !_drumRollScroll->getContainer()) return nullptr;
    engine::Node* container = _drumRollScroll->getContainer();
    if (auto* list = dynamic_cast<DrumControlItemList*>(container)) return list;
    for (engine::Node* child : container->getChildren())
        if (auto* list = dynamic_cast<DrumControlItemList*>(child)) return list;
    return nullptr;
}

void DrumControlPicker::createList(const std::vector<std::string>& texts) {
    if (DrumControlItemList* list = getItemList()) list->createList(texts, kRowHeight);
}

// Has an effect only after createList, in which the drum finds its scroll view.
void DrumControlPicker::setContentIndexOffset(int index) {
    if (DrumControlItemList* list = getItemList()) list->setContentIndexOffset(index);
}

// With a manager the result comes later, when "SceneOut" completes; without one the delegate has
// been told before this returns.
void DrumControlPicker::closePickerAnim() {
    if (_animationManager)
        _animationManager->runAnimationsForSequenceNamed("SceneOut");
    else
        closePicker(); // no timeline to wait for
}

void DrumControlPicker::onClickedCloseButton(engine::Ref*, unsigned int) {
    closePickerAnim();
}

void DrumControlPicker::completedAnimationSequenceNamed(const char* name) {
    const std::string n = name ? name : "";
    if (n == "SceneIn" && delegate) delegate->drumControlPickerDidOpen();
    if (n == "SceneOut") closePicker();
}

void DrumControlPicker::closePicker() {
    // The delegate's handler or removeFromParent may drop the last reference, so the panel is held
    // until the end of the method.
    engine::RefPtr<DrumControlPicker> keep(this);
    DrumControlItemList* list = getItemList();
    // Takes the row centred at this moment, even in mid-snap, and updates the text and the index
    // together.
    if (list) list->setFocusValue();
    // The delegate is dropped before it hears the result: without a timeline manager a second
    // press of the close button would report the result twice.
    if (DrumControlPickerDelegate* told = delegate) {
        delegate = nullptr;
        // With no drum the result is an empty text and index 0. Index 0 is also the first row, so
        // only the text tells the two apart.
        told->drumControlPickerDidClose(list ? list->getFocusValue() : "", list ? list->getFocusIndex() : 0);
    }
    removeFromParent();
}
