#pragma once
// The VIP cards on offer ("/sales/qoroVip/info"). A screen makes a new one for each request,
// so a reply that carries no cards leaves an empty list.
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSaleVipCardStatus : public ConfigBase {
public:
    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    virtual int getThisVipCardDto() const { return thisVipCardDto; }
    virtual void setThisVipCardDto(int value) { thisVipCardDto = value; }
    const engine::ValueVector& getCardList() const { return cardList; }

    // A listed card (one with "endDate") as a payment item, its card entry.
    static MPaymentItem cardEntry(const engine::ValueMap& card);
    static bool isListed(const engine::ValueMap& card) { return card.count("endDate") != 0; }

    int thisVipCardDto = 0;
    engine::ValueVector cardList;
};
