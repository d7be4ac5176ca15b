#pragma once
// One limited unit of the limited-item shop: picture (or a prince style), name, price, text and
// the line of its buy conditions; the beginner cell shows the time left of the beginner term
// instead. The menu item is a second list item for a unit with its own wording.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/shop/ShopListCell.h"

namespace testsupport {
struct TestAccess;
}

// The words of a list item's condition line: text ids, "" for none.
struct ShopBuyConditionTexts {
    const char* perLimit;  // after a type 1 text
    const char* remaining; // the count of a type 3
    const char* endPrefix; // before a type 6 end date
    const char* endDate;   // before a type 7 end date
    const char* limit;     // before a type 7 limit
    bool moveBuyText;      // a remaining count moves "txt_buy" down
};

namespace shopbuycondition {
// The type 7 line: the start of the next local day after `now` plus the minutes, or the end
// date when it comes first (an empty end date comes first).
std::string limitText(long long now, const std::string& minutes, const std::string& endDate,
                      const ShopBuyConditionTexts& texts);
} // namespace shopbuycondition

// What the two list items of a unit share: the condition line built from the item's unit
// (`itemInfo`) into its own `buyConditionText` and `buyLimitEndDate`, in its own wording
// (`Item::kConditionTexts`).
template <class Item> class ShopBuyConditionParts : public ShopListCell {
public:
    // Sorts the unit's conditions by type and builds the line; sets "_buyLimitedLabel" when it
    // is not empty.
    void setViewBuyCondition();
    void setBuyCondition(int type, const std::string& param);

private:
    Item& item() { return static_cast<Item&>(*this); }
};

class ShopLimitedItemNormalCell : public ShopBuyConditionParts<ShopLimitedItemNormalCell> {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemNormalCell.ccbi";
    static constexpr ShopBuyConditionTexts kConditionTexts{"02758", "02759", "", "", "", true};
    using Callback = std::function<void(ShopLimitedItemNormalCell*)>;
    static ShopLimitedItemNormalCell* create();
    const char* getTypeName() const override { return "ShopLimitedItemNormalCell"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info);
    void setCallbackOnClickedBtnBuy(Callback f) { callbackOnClickedBtnBuy = std::move(f); }
    void onClickedBtnBuy(engine::Ref*, unsigned int) {
        if (callbackOnClickedBtnBuy) callbackOnClickedBtnBuy(this);
    }

    ConfigSalesShopList::ShopLimitedItemInfo itemInfo;
    Callback callbackOnClickedBtnBuy;
    std::string buyConditionText;
    std::string buyLimitEndDate;
};

class ShopLimitedItemBeginnerCell : public ShopLimitedItemNormalCell {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemBeginnerCell.ccbi";
    static ShopLimitedItemBeginnerCell* create();
    const char* getTypeName() const override { return "ShopLimitedItemBeginnerCell"; }
    void setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info) override;

private:
    friend struct testsupport::TestAccess;
    // The term line for the seconds left (0 or less: the term is over).
    static std::string termText(long long secondsLeft);
};

class ShopLimitedItemMenuItem : public ShopBuyConditionParts<ShopLimitedItemMenuItem> {
public:
    static constexpr ShopBuyConditionTexts kConditionTexts{"02672", "02673", "02674",
                                                           "02675", "02676", false};
    using Callback = std::function<void(ShopLimitedItemMenuItem*)>;
    static ShopLimitedItemMenuItem* create();
    const char* getTypeName() const override { return "ShopLimitedItemMenuItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Only its own layout's members: another owner's are not the item's.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setItemLabel(ConfigSalesShopList::ShopLimitedItemInfo info);
    void setCallbackOnClickedBtnBuy(Callback f) { callbackOnClickedBtnBuy = std::move(f); }
    void onClickedBtnBuy(engine::Ref*, unsigned int) {
        if (callbackOnClickedBtnBuy) callbackOnClickedBtnBuy(this);
    }

    ConfigSalesShopList::ShopLimitedItemInfo itemInfo;
    Callback callbackOnClickedBtnBuy;
    std::string buyConditionText;
    std::string buyLimitEndDate;
};
