#pragma once
// The banners over the coin lists: a running sale (time and purchases left) and the
// beginner sale (time left of the player's beginner term). Each reports one tap on its
// banner button, then plays "end".
#include <functional>

#include "Classes/pelmora/data/MSale.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ShopCoinSaleBanner : public PartsBase {
public:
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    std::function<void()> onTap; // set by the owner

protected:
    // The sale's banner picture, or the banner hidden without one.
    void showBanner(const MSale& sale);
};

class ShopCoinSaleInfo : public ShopCoinSaleBanner {
public:
    static ShopCoinSaleInfo* create();
    const char* getTypeName() const override { return "ShopCoinSaleInfo"; }
    void setDispData(MSale sale);
};

class ShopCoinSaleBeginnerInfo : public ShopCoinSaleBanner {
public:
    static constexpr const char* kLayoutWithBanner =
        "ccbi/parts/shop/ShopCoinSaleBeginnerInfoWithBanner.ccbi";
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinSaleBeginnerInfo.ccbi";
    static ShopCoinSaleBeginnerInfo* create();
    const char* getTypeName() const override { return "ShopCoinSaleBeginnerInfo"; }
    void setDispData(MSale sale);
};

// A section title over the coin lists.
class ShopCoinTitleInfo : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinTitleInfo2.ccbi";
    static ShopCoinTitleInfo* create();
    const char* getTypeName() const override { return "ShopCoinTitleInfo"; }
    void setDispData(const std::string& title, bool inPopup);
};
