/*
 * Takes one answer from a two-choice popup and passes it to its owner. The layout loader gets the
 * button handlers by name, and the buttons and the back key share m_answered, so the first of them
 * wins and later ones are ignored. Leaving the scene is a separate path: the action that
 * createPopup hands to setCallback reports m_nextChosen to m_onClosed and then removes the popup.
 * The showPopup helpers at the end work on any node and do not use the popup class.
 */
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"

#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

CommonDoubleButtonPopup* CommonDoubleButtonPopup::create() {
    return engine::createAutoreleased<CommonDoubleButtonPopup>();
}

CommonDoubleButtonPopup* CommonDoubleButtonPopup::createPopup(std::string layout) {
    auto* popup = dynamic_cast<CommonDoubleButtonPopup*>(PartsBase::loadUI(layout.c_str()));
    if (!popup) return nullptr;
    popup->initPopup();
    // The action captures a plain pointer and so does not keep the popup alive. m_onClosed runs
    // before removeFromParent because the removal may drop the last reference to the popup.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] {
                           if (popup->m_onClosed) popup->m_onClosed(popup, popup->m_nextChosen);
                           popup->removeFromParent();
                       }));
    return popup;
}

bool CommonDoubleButtonPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // Both bases are offered the member, but only the answer of PartsBaseObj is returned.
    PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler CommonDoubleButtonPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<CommonDoubleButtonPopup> kButtons[] = {
        {"onClickedNextButton", &CommonDoubleButtonPopup::onClickedNextButton},
        {"onClickedCloseButton", &CommonDoubleButtonPopup::onClickedCloseButton},
        {"btnEvent:", &CommonDoubleButtonPopup::onClickedButton},
    };
    return handlertable::find(kButtons, name);
}

void CommonDoubleButtonPopup::onClickedNextButton(engine::Ref*, unsigned int) {
    if (m_answered) return;
    commonpopup::playCue("11001");
    // Both flags are set before the callback, so whatever the callback sets off already finds the
    // popup answered and next chosen.
    m_answered = true;
    m_nextChosen = true;
    if (m_onNext) m_onNext(this);
}

void CommonDoubleButtonPopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    if (m_answered) return;
    commonpopup::playCue("11002");
    m_answered = true;
    if (m_onClose) m_onClose(this);
}

// Hands over the button itself, so the owner can tell several buttons on this one handler apart.
// m_nextChosen stays false on this path.
void CommonDoubleButtonPopup::onClickedButton(engine::Ref* sender, unsigned int event) {
    if (m_answered) return;
    m_answered = true;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (m_onButton && button && (event == 32 || event == 64)) m_onButton(this, button);
}

void CommonDoubleButtonPopup::keyBackClicked() {
    if (m_answered) return;
    commonpopup::playCue("11002");
    m_answered = true;
    if (m_onClose) m_onClose(this);
}

// A tap outside the frame backs out and closes, answered or not.
void CommonDoubleButtonPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A tap counts only in the open state, and without a bound frame there is nothing to test it
    // against. m_nextChosen is left as it is, so a tap outside after next was pressed still
    // reports true to m_onClosed.
    if (getState() != kOpen || !getFrame()) return;
    if (!isTouchedOutOfFrame(touch)) return;
    commonpopup::playCue("11002");
    if (m_onClose) m_onClose(this);
    close();
}

CommonDoubleButtonPopupLoader* CommonDoubleButtonPopupLoader::loader() {
    auto* l = new CommonDoubleButtonPopupLoader();
    l->autorelease();
    return l;
}

engine::Node* CommonDoubleButtonPopupLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CommonDoubleButtonPopup::create();
}

void CommonPopupBaseFunctions::showPopup(engine::Node* popup, engine::Node* anchor,
                                         const engine::Vec2& centre) {
    if (!popup || !anchor) return;
    // Climbs to the root of the anchor's tree, so the dimming layer is not confined to the branch
    // the anchor sits in.
    engine::Node* top = anchor;
    while (top->getParent())
        top = top->getParent();
    auto* director = engine::Director::getInstance();
    auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180));
    dim->setAnchorPoint(engine::Vec2::ZERO);
    dim->setPosition(director->getVisibleOrigin());
    dim->setContentSize(director->getVisibleSize());
    top->addChild(dim);
    const engine::Size size = popup->getContentSize();
    // Subtracting half the size suits a popup placed by its lower left corner: centre (480, 320)
    // and size 400 x 300 give (280, 170).
    popup->setPosition(engine::Vec2(centre.x - size.width / 2, centre.y - size.height / 2));
    dim->addChild(popup);
}

void CommonPopupBaseFunctions::showPopup(engine::Node* popup, engine::Node* anchor) {
    auto* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    showPopup(popup, anchor, engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
}
