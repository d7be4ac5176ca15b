#pragma once
// A list item holding one owned prince; its select and info buttons report the item to
// its owner.
#include <functional>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceListItemNode : public PartsBase {
public:
    using Callback = std::function<void(PrinceListItemNode*)>;

    static PrinceListItemNode* create();
    const char* getTypeName() const override { return "PrinceListItemNode"; }

    // A hook for items that show more of the card once it is set; nothing here.
    virtual void onCardInfoLoaded() {}

    void setUserCard(const TUserCard& card) { _card = card; }
    const TUserCard& getUserCard() const { return _card; }
    void setCallbackOnSelect(Callback f) { _onSelect = std::move(f); }
    void setCallbackOnInfo(Callback f) { _onInfo = std::move(f); }
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    TUserCard _card;
    Callback _onSelect;
    Callback _onInfo;
};
