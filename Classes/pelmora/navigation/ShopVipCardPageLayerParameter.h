#pragma once
// One VIP card handed from the card list to its page: the card's payment item with its
// card fields.
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ShopVipCardPageLayerParameter : public SceneParameter {
public:
    ShopVipCardPageLayerParameter() = default;
    explicit ShopVipCardPageLayerParameter(MPaymentItem card) : item(std::move(card)) {}
    MPaymentItem item;
};
