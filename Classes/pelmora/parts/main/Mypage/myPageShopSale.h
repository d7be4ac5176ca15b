#pragma once
// The home screen's notice of the shop's limited-time sale: a countdown, and a tap that
// opens the sale popup with the data the HUD handed over.
#include <string>

#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {
class Label;
}

class CN_topShopLimitSale;

class myPageShopSale : public MyPageNoticeNode {
public:
    // The settings-store key the sale popup's yes sets; the home screen buys when it sees it.
    static constexpr const char* kSaleKey = "CN_ShopTopSale_Key";
    static myPageShopSale* create();
    const char* getTypeName() const override { return "myPageShopSale"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // The text is not used.
    void setupNotify(bool visible, const std::string& text);
    void runAnimation();
    // Days from 1440 minutes, hours from 60, else minutes; under a minute a text of its own.
    void setTimerTxt(long minutes, bool underOneMinute);
    void setDispData(const engine::ValueMap& data) { m_dispData = data; }
    const engine::ValueMap& getDispData() const { return m_dispData; }
    void closeTopShopLimitSaleBase();

private:
    myPageShopSale();
    void tapped();
    // The popup last opened here, while it is still one of this notice's children.
    CN_topShopLimitSale* openSalePopup() const;

    // Not owned: the popup removes itself when it closes.
    CN_topShopLimitSale* m_salePopup = nullptr;
    engine::RefPtr<engine::Label> m_timerLabel;
    engine::ValueMap m_dispData;
};
