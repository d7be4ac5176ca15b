/*
 * Builds a labelled button from its layout and answers a press with a sound cue, then the
 * callback. createNode makes the bare node for the loader, while create loads the full layout and
 * sets the label.
 */
#include "Classes/pelmora/parts/common/CommonButton.h"

#include "Classes/pelmora/parts/common/CommonPopupSound.h"

CommonButton* CommonButton::createNode() {
    return engine::createAutoreleased<CommonButton>();
}

CommonButton* CommonButton::create(const std::string& label) {
    auto* button = dynamic_cast<CommonButton*>(PartsBase::loadUI(kLayout));
    if (button) button->setText("_label", label);
    return button;
}

void CommonButton::btnEvent(engine::Ref*, unsigned int event) {
    // A release outside the button counts as a press too; other events end here without a sound.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    commonpopup::playCue("11001");
    if (m_callback) m_callback(this);
}

CommonButtonLoader* CommonButtonLoader::loader() {
    auto* l = new CommonButtonLoader();
    l->autorelease();
    return l;
}

engine::Node* CommonButtonLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CommonButton::createNode();
}
