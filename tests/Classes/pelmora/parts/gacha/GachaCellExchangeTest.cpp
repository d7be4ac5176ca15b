/*
 * Walks an exchange from the cell's button through the amount chooser and the confirmation to the
 * hand-off that the owner receives. setHolding() puts the rings held and the exchange limit into
 * the shared ConfigGachaExchange, and each test does this before it makes a cell. The entry and
 * that reply belong together through ids 501 and 1203. The other tests cover the ways the path
 * stops early: too few rings, a refusing check and a disabled cell.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellExchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// An exchange paid in object 1203 at price units each time, giving rewardCount of item 2001, the
// "Crown" stored in SetUp.
engine::ValueMap exchangeEntry(int rewardCount, int price) {
    engine::ValueMap offer;
    offer["objectType"] = engine::Value(2);
    offer["objectId"] = engine::Value(2001);
    offer["rewardCount"] = engine::Value(rewardCount);
    engine::ValueMap entry;
    entry["objectExchangeId"] = engine::Value(501);
    entry["exchangeObjectId"] = engine::Value(1203);
    entry["objectCount"] = engine::Value(price);
    entry["exchangeItems"] = engine::Value(engine::ValueVector{engine::Value(offer)});
    return entry;
}

// Builds a reply with the exchange's limit and the number already made, plus the count of rings
// held. The setup goes to a singleton, so the values stay in force until the next call.
void setHolding(int rings, int limit, int made) {
    engine::ValueMap dto;
    dto["objectId"] = engine::Value(1203);
    dto["count"] = engine::Value(rings);
    engine::ValueMap record;
    record["objectExchangeId"] = engine::Value(501);
    record["maxExchangeCount"] = engine::Value(limit);
    record["userExchangeCount"] = engine::Value(made);
    engine::ValueMap result;
    result["objectExchangeDtoList"] = engine::Value(engine::ValueVector{engine::Value(record)});
    result["userObjectDtoList"] = engine::Value(engine::ValueVector{engine::Value(dto)});
    engine::ValueMap reply;
    reply["result"] = engine::Value(result);
    ConfigGachaExchange::getInstance()->setup(reply);
}

} // namespace

class GachaCellExchangeTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaCellExchange", BaseNodeLoader<GachaCellExchange>::loader());
        library->registerNodeLoader("RingExchangePopup", BaseNodeLoader<RingExchangePopup>::loader());
        library->registerNodeLoader("CommonConfirmPopup", BaseNodeLoader<CommonConfirmPopup>::loader());
        // The confirmation's own layout is a common part's.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Adds a path to those already set, because the gacha layouts must still be found as well.
        engine::FileUtils::getInstance()->addSearchPath(
            std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/", false);
        MItem item;
        item.itemId = 2001;
        item.itemName = "Crown";
        MItemDao::updateEntity(item);
    }
    GachaCellExchange* makeCell(const engine::ValueMap& entry, bool enabled = true) {
        auto* cell =
            dynamic_cast<GachaCellExchange*>(PartsBase::loadUI("ccbi/parts/gacha/others/GachaCellExchange"));
        if (!cell) return nullptr;
        scene->addChild(cell);
        cell->setDispData(entry, enabled);
        // Every hand-off is kept in the fixture, so a test can check its content as well as how
        // many there were.
        cell->setCbGacha(
            [this](engine::ValueMap& handOff, GachaCellExchange*) { handed.push_back(handOff); });
        return cell;
    }
    // The popups share one node name, so the class is what tells the chooser, the confirmation and
    // the notice apart. The first child that fits is returned, or nullptr when there is none,
    // which the tests also use to show that nothing opened.
    template <class T> T* popupOfKind() const {
        for (engine::Node* child : scene->getChildren()) {
            if (child->getName() != "GachaPopupConfirm") continue;
            if (auto* popup = dynamic_cast<T*>(child)) return popup;
        }
        return nullptr;
    }
    std::vector<engine::ValueMap> handed;
};

TEST_F(GachaCellExchangeTest, HandOffCountsExchangesNotRewardUnits) {
    // The chooser starts at one exchange and each plus adds one. For {3, 1, 2} it shows 3 x 2 = 6
    // units and the price is 2 x 10 = 20 rings, but the request must carry 2, not 6.
    struct Case {
        int rewardCount;
        int pluses;
        int exchanges; // what the request is sent for
    } cases[] = {{1, 1, 2}, {3, 1, 2}, {3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardCount);
        handed.clear();
        // 30 rings at 10 each pay for three exchanges and the limit is 5, so neither gets in the
        // way of the two that are chosen at most.
        setHolding(30, 5, 0);
        GachaCellExchange* cell = makeCell(exchangeEntry(c.rewardCount, 10));
        ASSERT_NE(cell, nullptr);
        cell->invokeButtonEvent("btn_release");
        RingExchangePopup* chooser = popupOfKind<RingExchangePopup>();
        ASSERT_NE(chooser, nullptr);
        // Time for the chooser to open before its buttons are pressed.
        seconds(0.3f);
        for (int i = 0; i < c.pluses; ++i)
            chooser->onClickedPlusButton(nullptr, 32);
        EXPECT_EQ(chooser->getAmount(), c.rewardCount * c.exchanges);
        chooser->onClickedOkButton(nullptr, 32);
        seconds(0.3f);
        CommonConfirmPopup* confirm = popupOfKind<CommonConfirmPopup>();
        ASSERT_NE(confirm, nullptr);
        // Pays exchanges x price rings and receives what the chooser showed.
        const std::string all = allTexts(confirm);
        // The bars on both sides make the number match a whole text, so 20 is not found inside 120
        // or in a sentence.
        EXPECT_NE(all.find("|" + std::to_string(c.exchanges * 10) + "|"), std::string::npos) << all;
        EXPECT_NE(all.find("|" + std::to_string(c.rewardCount * c.exchanges) + "|"), std::string::npos)
            << all;
        confirm->onClickedOkButton(nullptr, 32);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].at("objectExchangeId").asInt(), 501);
        EXPECT_EQ(handed[0].at("count").asInt(), c.exchanges);
        // Pressed again with no time in between, while the confirmation is still there, and the
        // list must not grow.
        confirm->onClickedOkButton(nullptr, 32);
        EXPECT_EQ(handed.size(), 1u) << "an exchange is handed over once";
        // popupOfKind() takes the first match in the scene, so a popup left over from this pass
        // would be mistaken for the next one's. The wait lets them leave first.
        seconds(0.5f);
        cell->removeFromParent();
    }
}

TEST_F(GachaCellExchangeTest, ShortageShowsTheNoticeOnly) {
    // 9 rings against a price of 10, one short of a single exchange.
    setHolding(9, 5, 0);
    GachaCellExchange* cell = makeCell(exchangeEntry(1, 10));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getText("txt_release"), "10 rings for a reward");
    EXPECT_EQ(cell->getObject("btn_release")->getColor(), PartsBaseObj::_color3BGray);
    // Grey here is only a colour: the button still answers, and it opens a notice in place of the
    // chooser.
    cell->invokeButtonEvent("btn_release");
    EXPECT_EQ(popupOfKind<RingExchangePopup>(), nullptr);
    GachaPopupBase* notice = popupOfKind<GachaPopupBase>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getText("txt_content"), "Not enough rings");
    EXPECT_TRUE(handed.empty());
}

TEST_F(GachaCellExchangeTest, BeforeCheckAndDisabledCell) {
    // 100 rings cover the price of 10, so a shortage cannot be what keeps the chooser closed
    // below.
    setHolding(100, 0, 0);
    GachaCellExchange* cell = makeCell(exchangeEntry(1, 10));
    ASSERT_NE(cell, nullptr);
    // The owner's check runs ahead of everything the button does, and false ends the press without
    // opening the chooser.
    cell->setCbBeforeCheck([] { return false; });
    cell->invokeButtonEvent("btn_release");
    EXPECT_EQ(popupOfKind<RingExchangePopup>(), nullptr);

    // The holding is unchanged, so the disabled button and the grey text come from the flag passed
    // here and not from the price.
    GachaCellExchange* off = makeCell(exchangeEntry(1, 10), false);
    EXPECT_FALSE(off->getBtnEnable("btn_release"));
    EXPECT_EQ(off->getObject("txt_release")->getColor(), PartsBaseObj::_color3BGray)
        << "grey even when payable";
}
