#pragma once
// One limited unit of the limited-item shop: picture (or a prince style), name, price, text and
// the line of its buy conditions; the beginner cell shows the time left of the beginner term
// instead. The menu item is a second list item for a unit with its own wording.
#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

// The condition line of a unit; the two list items word it differently.
class ShopLimitedConditionLine {
public:
    struct Texts {
        const char* perLimit;  // after a type 1 text
        const char* remaining; // the count of a type 3
        const char* endPrefix; // before a type 6 end date ("" for none)
        const char* endDate;   // before a type 7 end date
        const char* limit;     // before a type 7 limit
        bool moveBuyText;      // a remaining count moves "txt_buy" down
    };
    ShopLimitedConditionLine(PartsBaseObj& part, const Texts& texts) : _part(part), _texts(texts) {}
    // Sorts the conditions by type and builds the line; sets "_buyLimitedLabel" when not empty.
    void build(std::vector<std::pair<ShopConditionType, std::string>> conditions);
    void apply(int type, const std::string& param);
    // The start of the next local day after `now` plus the minutes, and the end date compared.
    static std::string limitText(long long now, const std::string& minutes, const std::string& endDate,
                                 const Texts& texts);
    std::string line;
    std::string endDate;

private:
    PartsBaseObj& _part;
    Texts _texts;
};

class ShopLimitedItemNormalCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemNormalCell.ccbi";
    static constexpr ShopLimitedConditionLine::Texts kTexts{"02758", "02759", "", "", "", true};
    using Callback = std::function<void(ShopLimitedItemNormalCell*)>;
    static ShopLimitedItemNormalCell* create();
    ShopLimitedItemNormalCell() : _conditions(*this, kTexts) {}
    const char* getTypeName() const override { return "ShopLimitedItemNormalCell"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info);
    void setViewBuyCondition() { _conditions.build(itemInfo.conditions); }
    void setBuyCondition(int type, const std::string& param) { _conditions.apply(type, param); }
    void updateUserItemCount() {}
    void setCallbackOnClickedBtnBuy(Callback f) { callbackOnClickedBtnBuy = std::move(f); }
    void onClickedBtnBuy(engine::Ref*, unsigned int) {
        if (callbackOnClickedBtnBuy) callbackOnClickedBtnBuy(this);
    }
    const std::string& conditionLine() const { return _conditions.line; }

    ConfigSalesShopList::ShopLimitedItemInfo itemInfo;
    Callback callbackOnClickedBtnBuy;

protected:
    ShopLimitedConditionLine _conditions;
};

class ShopLimitedItemBeginnerCell : public ShopLimitedItemNormalCell {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemBeginnerCell.ccbi";
    static ShopLimitedItemBeginnerCell* create();
    const char* getTypeName() const override { return "ShopLimitedItemBeginnerCell"; }
    void setItemLabel(const ConfigSalesShopList::ShopLimitedItemInfo& info) override;
    // The term line for the seconds left (0 or less: the term is over).
    static std::string termText(long long secondsLeft);
};

class ShopLimitedItemMenuItem : public PartsBase {
public:
    static constexpr ShopLimitedConditionLine::Texts kTexts{"02672", "02673", "02674",
                                                            "02675", "02676", false};
    using Callback = std::function<void(ShopLimitedItemMenuItem*)>;
    static ShopLimitedItemMenuItem* create();
    ShopLimitedItemMenuItem() : _conditions(*this, kTexts) {}
    const char* getTypeName() const override { return "ShopLimitedItemMenuItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setItemLabel(ConfigSalesShopList::ShopLimitedItemInfo info);
    void updateUserItemCount() {}
    void setCallbackOnClickedBtnBuy(Callback f) { _onBuy = std::move(f); }
    void onClickedBtnBuy(engine::Ref*, unsigned int) {
        if (_onBuy) _onBuy(this);
    }
    const std::string& conditionLine() const { return _conditions.line; }

private:
    ConfigSalesShopList::ShopLimitedItemInfo _info;
    Callback _onBuy;
    ShopLimitedConditionLine _conditions;
};
