/*
 * Creates the popup from its layout and places it at the top of the node tree.
 */
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"

ShopUseCoinStaminaRecoverPopup* ShopUseCoinStaminaRecoverPopup::create() {
    return engine::createAutoreleased<ShopUseCoinStaminaRecoverPopup>();
}

ShopUseCoinStaminaRecoverPopup* ShopUseCoinStaminaRecoverPopup::createPopup() {
    return readPopup<ShopUseCoinStaminaRecoverPopup>(kLayout);
}

// Climbs to the node without a parent, so any node in the tree will do as the starting point; a
// null node shows nothing.
void ShopUseCoinStaminaRecoverPopup::show(engine::Node* node) {
    if (!node) return;
    while (node->getParent())
        node = node->getParent();
    node->addChild(this, kZOrder);
}
