#pragma once
// The shop top's stamina recovery question: the quest side's popup with the shop's layout and
// wording.
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"

class ShopUseCoinStaminaRecoverPopup : public QuestStaminaRecoverConfirmPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUseCoinStaminaRecoverPopup";
    static constexpr Texts kShopTexts{"02534", "02535", "02536"};
    static ShopUseCoinStaminaRecoverPopup* create();
    static ShopUseCoinStaminaRecoverPopup* createPopup();
    ShopUseCoinStaminaRecoverPopup() : QuestStaminaRecoverConfirmPopup(kShopTexts) {}
    const char* getTypeName() const override { return "ShopUseCoinStaminaRecoverPopup"; }
    // Adds the popup to the root of the node's tree.
    void show(engine::Node* node);
};
