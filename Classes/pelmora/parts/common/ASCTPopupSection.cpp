/*
 * Wires a section's buttons to one action that opens a help page in a web view popup. The wiring
 * waits until the layout is loaded, and the popup is attached to the top of the node tree instead
 * of to the section.
 */
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"

#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {

constexpr const char* kHelpCode = "1-15-9";

} // namespace

ASCTPopupSection* ASCTPopupSection::create() {
    return engine::createAutoreleased<ASCTPopupSection>();
}

ASCTPopupSection* ASCTPopupSection::createFromCcb() {
    return dynamic_cast<ASCTPopupSection*>(PartsBase::loadUI(kLayout));
}

void ASCTPopupSection::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { openHelpPage(); });
}

void ASCTPopupSection::openHelpPage() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    WebViewPopup* popup = WebViewPopup::createPopup();
    if (!popup) return;
    popup->setPopupInfoByHelpCode(kHelpCode);
    popup->open();
    popup->setCallbackOnClickedButton([](WebViewPopup* p) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        p->close();
    });
    // Above the screen layer that holds the section: one z-order over the top
    // ancestor's child on the way up.
    engine::Node* top = this;
    // With the section at z 5 in a layer at z 10 under the scene, z ends as 10 and the popup gets
    // 11.
    int z = 0;
    while (top->getParent()) {
        z = top->getLocalZOrder();
        top = top->getParent();
    }
    top->addChild(popup, z + 1);
}
