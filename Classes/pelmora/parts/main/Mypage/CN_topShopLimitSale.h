#pragma once
// The home screen's limited-sale popup: up to three gifts of the pack, its price on the yes
// button and a countdown to the offer's end. Yes only tells the home screen, which buys; the
// back key leaves the popup open, and "btn_close" closes it.
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

struct MyPageTopShopSaleItemStuts {
    int giftType = 0;
    std::string giftName;
    std::string giftNum;
    std::string images;
};

class CN_topShopLimitSale : public PelmoraPopupBase, PartsBaseObj, public ShopCoinBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/CN_TopShopLimitSaleBanner2.ccbi";
    static constexpr int kZOrder = 2147483643;
    static constexpr float kTick = 0.1f;

    static CN_topShopLimitSale* create();
    static CN_topShopLimitSale* createPopup();
    ~CN_topShopLimitSale() override;
    const char* getTypeName() const override { return "CN_topShopLimitSale"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void execBackKey() override {}

    void showShopLimitPopup(engine::Node* parent, const engine::ValueMap& map);
    void setYesCallback(std::function<void()> callback) { _onYes = std::move(callback); }
    // Closed and off its parent at once.
    void closeBase();
    void setDispData(const engine::ValueMap& map);
    void setTimerTextUpdate(float dt);
    void setShopTime(const std::string& value, const std::string& unit, bool lastMinute);

    void onClickedYes(engine::Ref* sender, unsigned int event);
    void btnEvent(engine::Ref* sender, unsigned int event);

    using PartsBaseObj::getObject;

private:
    friend struct testsupport::TestAccess;
    void stopCountdown();

    std::function<void()> _onYes;
    std::map<int, MyPageTopShopSaleItemStuts> _gifts;
    engine::ValueMap _offer;
    engine::ValueVector _giftList;
};
