// The coin shop's Decide/Cancel popups from the app's layouts: the decision runs once, after
// the popup has left its parent, and only for Decide; a press while opening or closing does
// nothing; the item popup shows a sale's end only for a sale that ends.
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/parts/shop/ShopCoinConfirmPopups.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class ShopCoinConfirmPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile, "10439=until %s\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
        MSaleDao::destroyInstance();
    }
    template <class T> T* show(int* decisions) {
        T* popup = T::createFromCcb();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        testsupport::TestAccess::setDecisionOf(*popup, [decisions, popup] {
            EXPECT_EQ(popup->getParent(), nullptr) << "the decision runs after the popup has left";
            ++*decisions;
        });
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    static constexpr unsigned kUp = 32;
    testsupport::TempDir tmp{"pelmora-shop-confirm"};
};

TEST_F(ShopCoinConfirmPopupsTest, OnlyDecideRunsTheDecisionAndOnlyOnce) {
    enum Act { Decide, Cancel, Back, Outside };
    const struct {
        Act act;
        int decisions;
    } cases[] = {{Decide, 1}, {Cancel, 0}, {Back, 0}, {Outside, 0}};
    for (bool pack : {false, true}) {
        for (const auto& c : cases) {
            int decisions = 0;
            ShopCoinConfirmPopupBase* popup =
                pack ? static_cast<ShopCoinConfirmPopupBase*>(show<ShopCoinPackBuyConfirmPopup>(&decisions))
                     : show<ShopCoinConfirmBuyPopup>(&decisions);
            ASSERT_NE(popup, nullptr);
            engine::RefPtr<ShopCoinConfirmPopupBase> kept(popup);
            popup->pressedDecision(nullptr, kUp); // still opening: nothing
            EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kOpening);
            seconds(0.5f);
            ASSERT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
            switch (c.act) {
            case Decide:
                popup->pressedDecision(nullptr, kUp);
                break;
            case Cancel:
                popup->pressedCancel(nullptr, kUp);
                break;
            case Back:
                popup->onKeyBackClicked(nullptr);
                break;
            case Outside:
                popup->onTouchedOutOfFrame();
                break;
            }
            // A second press while it closes changes nothing.
            popup->pressedCancel(nullptr, kUp);
            popup->pressedDecision(nullptr, kUp);
            seconds(0.5f);
            EXPECT_EQ(kept->getParent(), nullptr);
            EXPECT_EQ(decisions, c.decisions) << pack << " " << c.act;
            EXPECT_EQ(kept->isDecided(), c.decisions == 1);
        }
    }
}

TEST_F(ShopCoinConfirmPopupsTest, TheItemPopupShowsTheEndOfASaleThatEnds) {
    const struct {
        int saleId;
        const char* endDate; // of the sale row; null: no row
        bool period;
    } cases[] = {
        {0, nullptr, false},
        {7, "2026-08-31 23:59:00", true},
        {8, "2100-01-01 00:00:00", false},
        {9, "", false},
    };
    for (const auto& c : cases) {
        if (c.endDate) {
            MSale sale;
            sale.saleId = c.saleId;
            sale.endDate = c.endDate;
            MSaleDao::updateEntity(sale);
        }
        MPaymentItem item;
        item.itemName = "60 coins";
        item.dispAmount = "6";
        item.saleId = c.saleId;
        int decisions = 0;
        auto* popup = show<ShopCoinConfirmBuyPopup>(&decisions);
        ASSERT_NE(popup, nullptr);
        popup->setDisplayData(item);
        auto* name = dynamic_cast<engine::Label*>(popup->getObject("_itemNameLabel"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "60 coins");
        auto* period = dynamic_cast<engine::Label*>(popup->getObject("_salesPeriodLabel"));
        ASSERT_NE(period, nullptr);
        EXPECT_EQ(period->isVisible(), c.period) << c.saleId;
        if (c.period) {
            EXPECT_EQ(period->getString(), "until 2026/08/31 23:59");
        }
        popup->removeFromParent();
    }
}

} // namespace
