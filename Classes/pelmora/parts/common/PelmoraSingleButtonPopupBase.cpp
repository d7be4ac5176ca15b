/*
 * Wires a one-button popup to its layout and to the open and close callbacks of its popup base.
 * createFromFile loads the layout and installs default callbacks; setting an open or close action
 * later replaces both callbacks with ones that also run those actions. The open callback raises
 * the open flag, and the close callback lowers it and takes the popup off its parent. A button
 * press and a tap outside the frame both end in the same button callback, and the tap counts only
 * while the flag is up.
 */
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

PelmoraSingleButtonPopupBase* PelmoraSingleButtonPopupBase::create() {
    return engine::createAutoreleased<PelmoraSingleButtonPopupBase>();
}

PelmoraSingleButtonPopupBase* PelmoraSingleButtonPopupBase::createFromFile(const char* path) {
    auto* popup = dynamic_cast<PelmoraSingleButtonPopupBase*>(PartsBase::loadUI(path));
    if (!popup) return nullptr;
    popup->initPopup();
    // A caller that sets no open or close action still gets the flag kept and the popup removed on
    // closing.
    popup->installDefaultCallbacks();
    return popup;
}

PelmoraSingleButtonPopupBase::~PelmoraSingleButtonPopupBase() {
    if (m_onOpenAction) m_onOpenAction->release();
    if (m_onCloseAction) m_onCloseAction->release();
}

bool PelmoraSingleButtonPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // The base is offered each member first, but its answer is dropped: this class's own list
    // decides whether the name counts as handled.
    PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler PelmoraSingleButtonPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<PelmoraSingleButtonPopupBase> kButtons[] = {
        {"onClickedButton", &PelmoraSingleButtonPopupBase::onClickedButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// On closing: the on-close action, the flag, then the popup leaves its parent.
engine::CallFunc* PelmoraSingleButtonPopupBase::closingAction() {
    return engine::CallFunc::create([this] {
        // The action runs while the popup is still flagged open and attached to its parent. The
        // removal comes last because it can drop the final reference to the popup, after which no
        // member may be touched.
        if (m_onCloseAction) m_onCloseAction->execute();
        setOpenFlg(false);
        removeFromParent();
    });
}

void PelmoraSingleButtonPopupBase::installDefaultCallbacks() {
    setCallback(engine::CallFunc::create([this] { setOpenFlg(true); }), engine::CallFunc::create([this] {
                    setOpenFlg(false);
                    removeFromParent();
                }));
}

// Both setters reinstall the pair, so the later call settles the order on opening: after
// setCallbackOnOpen and then setCallbackOnClose, the open action runs once the flag is already
// true.
void PelmoraSingleButtonPopupBase::installCallbacks(bool actionBeforeFlag) {
    setCallback(engine::CallFunc::create([this, actionBeforeFlag] {
                    if (actionBeforeFlag && m_onOpenAction) m_onOpenAction->execute();
                    setOpenFlg(true);
                    if (!actionBeforeFlag && m_onOpenAction) m_onOpenAction->execute();
                }),
                closingAction());
}

void PelmoraSingleButtonPopupBase::setCallbackOnOpen(engine::CallFunc* action) {
    // Retaining before releasing keeps the action alive when the one already held is set again.
    if (action) action->retain();
    if (m_onOpenAction) m_onOpenAction->release();
    m_onOpenAction = action;
    installCallbacks(true);
}

void PelmoraSingleButtonPopupBase::setCallbackOnClose(engine::CallFunc* action) {
    if (action) action->retain();
    if (m_onCloseAction) m_onCloseAction->release();
    m_onCloseAction = action;
    installCallbacks(false);
}

void PelmoraSingleButtonPopupBase::onClickedButton(engine::Ref* sender, unsigned int) {
    // Once an outside tap has run the callback, a press of the button does nothing.
    if (!m_buttonActive) return;
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (m_onButton) m_onButton();
}

void PelmoraSingleButtonPopupBase::onTouchEnded(engine::Touch* touch, engine::Event*) {
    runCallbackOnTouchedOutsideFrame(touch);
}

void PelmoraSingleButtonPopupBase::runCallbackOnTouchedOutsideFrame(engine::Touch* touch) {
    // The flag is raised only by the open callback, so a tap during the opening is ignored.
    if (!isOpen() || !m_onButton || !m_openFlg) return;
    if (!isTouchedOutOfFrame(touch)) return;
    m_buttonActive = false;
    m_onButton();
}

PelmoraSingleButtonPopupBaseLoader* PelmoraSingleButtonPopupBaseLoader::loader() {
    auto* l = new PelmoraSingleButtonPopupBaseLoader();
    l->autorelease();
    return l;
}

engine::Node* PelmoraSingleButtonPopupBaseLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PelmoraSingleButtonPopupBase::create();
}
