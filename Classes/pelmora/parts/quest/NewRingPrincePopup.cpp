/*
 * Builds the ring prince notice from its layout and passes its two buttons on to the owner's
 * callbacks. The owner gets it from createPopup, sets the callbacks and calls show; each button
 * then runs its callback, if one is set, and does nothing else here.
 */
#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

NewRingPrincePopup* NewRingPrincePopup::create() {
    return engine::createAutoreleased<NewRingPrincePopup>();
}

PelmoraPopupBase* NewRingPrincePopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    // The reader was made with new, so this gives back the reference held here once the node graph
    // has been read.
    reader->release();
    auto* popup = dynamic_cast<NewRingPrincePopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "NewRingPrincePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

engine::SEL_CCControlHandler NewRingPrincePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    // The names must match the selectors in the layout file; a name not found here goes on to the
    // base class.
    static constexpr handlertable::Button<NewRingPrincePopup> kButtons[] = {
        {"onClickedOkButton", &NewRingPrincePopup::onClickedOkButton},
        {"onClickedCancelButton", &NewRingPrincePopup::onClickedCancelButton},
    };
    // Only the popup's own controls: a nested owner's control of the same name is not ours.
    if (target == this)
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Climbs the parents until a node has none, so the popup hangs from the root and not inside the
// caller's own branch. With a null node the popup is attached to nothing.
void NewRingPrincePopup::show(engine::Node* anyNode) {
    engine::Node* top = anyNode;
    while (top && top->getParent())
        top = top->getParent();
    setDispData();
    if (top) top->addChild(this);
}

void NewRingPrincePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (callbackOnSelect) callbackOnSelect(this);
}

void NewRingPrincePopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (callbackOnClose) callbackOnClose(this);
}
