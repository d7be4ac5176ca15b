// One present received: what each kind grants (a table of replies), counts that would pass
// a 32-bit column kept at its limit, status 56 still applied, the message of a refusal reset
// at each send, the orb reply's orbs and waiting-orb count, and the bodies of the receive
// and sale paths for an id past 32 bits.
#include "Classes/pelmora/Config/ConfigPresentReceive.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"

namespace {

using namespace presentfixture;

class ConfigPresentReceiveTest : public PresentRequestTest {
protected:
    ConfigPresentReceive* receive = ConfigPresentReceive::getInstance();
    // The argument must be a complete JSON object, as it is placed unchanged under result.one.
    // receiveOne("{}", 56) gives {"status":56,"result":{"one":{}}}.
    void receiveOne(const std::string& one, int status = 0) {
        send(receive, reqpath::ConfigPresentReceive::receiveOneEx,
             R"({"status":)" + std::to_string(status) + R"(,"result":{"one":)" + one + "}}");
    }
};

TEST_F(ConfigPresentReceiveTest, EachKindGrantsToItsTable) {
    struct Case {
        const char* name;
        const char* one;
        std::function<void()> check;
    };
    // The expected values rest on the state that the loop below restores: 1000 gold, 10 free gacha
    // points, no coins, 3 of item 801 and none of item 802. So 5 more of item 801 make 8, and 1000
    // + 2147483000 gold passes INT_MAX and stops there. A negative count leaves the 3 as they are.
    const Case cases[] = {
        {"item added to the held count", R"({"presentId":1,"objectType":2,"count":5,"mItem":{"itemId":801}})",
         [] { EXPECT_EQ(items(801), 8); }},
        {"item of a new row", R"({"presentId":1,"objectType":2,"count":5,"mItem":{"itemId":802}})",
         [] { EXPECT_EQ(items(802), 5); }},
        {"item past 32 bits", R"({"presentId":1,"objectType":2,"count":2147483647,"mItem":{"itemId":801}})",
         [] { EXPECT_EQ(items(801), INT_MAX); }},
        {"negative count", R"({"presentId":1,"objectType":2,"count":-5,"mItem":{"itemId":801}})",
         [] { EXPECT_EQ(items(801), 3); }},
        {"gold", R"({"presentId":1,"objectType":3,"count":1500})", [] { EXPECT_EQ(account().gold, 2500); }},
        {"gold past 32 bits", R"({"presentId":1,"objectType":6,"count":2147483000})",
         [] { EXPECT_EQ(account().gold, INT_MAX); }},
        {"free coins", R"({"presentId":1,"objectType":5,"count":7})", [] { EXPECT_EQ(coin().fCoin, 7); }},
        {"paid coins", R"({"presentId":1,"objectType":999,"count":9})", [] { EXPECT_EQ(coin().coin, 9); }},
        {"free gacha points", R"({"presentId":1,"objectType":9,"count":4})",
         [] { EXPECT_EQ(account().freeGachaPoint, 14); }},
        {"orb without sub-points", R"({"presentId":1,"objectType":7,"orbSubPresentCount":0})",
         [] { EXPECT_EQ(account().freeGachaPoint, 10); }},
        {"orb with sub-points", R"({"presentId":1,"objectType":7,"orbSubPresentCount":10})",
         [] { EXPECT_EQ(account().freeGachaPoint, 20); }},
        {"objectType 10 grants nothing", R"({"presentId":1,"objectType":10,"count":3})",
         [] {
             // These are the starting values, unchanged by the count of 3.
             EXPECT_EQ(account().gold, 1000);
             EXPECT_EQ(items(801), 3);
         }},
        {"style", R"({"presentId":1,"objectType":15,"mPrinceStyle":{"princeStyleId":"30001"}})",
         [] { EXPECT_TRUE(TUserPrinceStyleDao::isById(kMe, 30001)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables and the receiver are shared by all cases, so every turn writes the starting
        // state again. Without this, grants would add up from case to case and the results would
        // depend on their order.
        setAccount(1000, 10);
        TCoin noCoins;
        noCoins.accountId = kMe;
        TCoinDao::updateEntity(noCoins);
        holdItems(801, 3);
        // Item 802 must have no row, because its case is about a grant that creates one.
        TUserItemDao::deleteEntity(TUserItemDao::selectById(kMe, 802));
        // The box calls present 1 an item whatever kind the reply then names, so erasing has to go
        // by the present id and not by the kind. Present 2 is there to show that nothing else is
        // taken.
        box(R"([{"presentId":1,"objectType":2},{"presentId":2,"objectType":2}])");
        receiveOne(c.one);
        EXPECT_TRUE(receive->isReceived);
        c.check();
        // Every kind leaves the box copy.
        EXPECT_FALSE(ConfigPresent::getInstance()->isById(1));
        EXPECT_TRUE(ConfigPresent::getInstance()->isById(2));
    }
}

TEST_F(ConfigPresentReceiveTest, ACardIsListedAndBookedOnce) {
    // Card 10002 is already in the book with its flag at 0, while 10001 is not. That separates
    // adding a row from overwriting one.
    TUserCardBook known;
    known.accountId = kMe;
    known.cardId = 10002;
    TUserCardBookDao::updateEntity(known);
    // Of the four card objects, the last two name no master card and must be passed over without
    // adding an id or stopping the read.
    receiveOne(R"({"presentId":1,"objectType":1,"count":2,"recoverCount":3,
        "updateTUserCardList":[{"userCardId":"900","cardId":"10001","accountId":"100001"}],
        "cardGameObjects":[{"masterObject":{"mCard":{"cardId":"10001"}},"tUserCard":{"userCardId":"900"}},
                           {"masterObject":{"mCard":{"cardId":"10002"}}},
                           {"masterObject":{}},{"tUserCard":{}}]})");
    EXPECT_EQ(receive->receivedCardIdList, (std::vector<std::int64_t>{10001, 10002}));
    EXPECT_EQ(receive->recoverCount, 3);
    EXPECT_TRUE(TUserCardDao::isById(900));
    // A card new to the book gets a row with the flag set to 1.
    EXPECT_EQ(TUserCardBookDao::selectById(kMe, 10001).welcomePartyOpenFlg, 1);
    EXPECT_EQ(TUserCardBookDao::selectById(kMe, 10002).welcomePartyOpenFlg, 0); // kept as it was
}

TEST_F(ConfigPresentReceiveTest, ARefusalIsAppliedAndItsMessageNeverOutlivesItsSend) {
    setAccount(1000, 0);
    box(R"([{"presentId":1,"objectType":3},{"presentId":2,"objectType":3}])");
    // The sends of this test build on each other through the same receiver, account and box, so
    // their order matters.
    receiveOne(R"({"messageTemplateId":3})", 56);
    EXPECT_FALSE(receive->isReceived);
    EXPECT_EQ(receive->messageTemplateId, 3);
    EXPECT_TRUE(ConfigPresent::getInstance()->isById(1)); // no id named: nothing erased
    // Status 56 with grant data still applies it.
    receiveOne(R"({"presentId":1,"objectType":3,"count":5,"messageTemplateId":1005})", 56);
    // isReceived tells that the reply was not a refusal; it does not tell whether something was
    // granted, as the gold on the next line shows.
    EXPECT_FALSE(receive->isReceived);
    // 1000 held plus the granted 5. That it equals the message id in the reply is chance.
    EXPECT_EQ(account().gold, 1005);
    EXPECT_FALSE(ConfigPresent::getInstance()->isById(1));
    // A later refusal without its own message does not show the old one.
    receiveOne(R"({"presentId":2,"objectType":0})", 56);
    EXPECT_EQ(receive->messageTemplateId, -1);
    // No result at all: not received, nothing changed.
    send(receive, reqpath::ConfigPresentReceive::receiveOneEx, R"({"status":0})");
    EXPECT_FALSE(receive->isReceived);
    EXPECT_TRUE(receive->receivedCardIdList.empty());
}

TEST_F(ConfigPresentReceiveTest, AnOrbReplySetsTheOrbsAndLowersTheWaitingOrbs) {
    // The account starts with 0 gold, 5 free gacha points and 4 orbs.
    setAccount(0, 5, 4);
    ConfigScoreMode::getInstance()->setPresentedOrb(10);
    box(R"([{"presentId":"4294967297","objectType":7},{"presentId":8,"objectType":7}])");
    send(receive, reqpath::ConfigPresentReceive::receiveOneOrbEx, R"({"status":0,"result":{"one":{
        "presentIdList":["4294967297"],"orbSubPresentCount":30,
        "user":{"orb":6,"lastOrbRecoveryTime":"2026-12-31 10:00:00","lastOrbModSec":120}}}})");
    EXPECT_TRUE(receive->isReceived);
    EXPECT_EQ(receive->recoverCount, 0);
    // The orbs are set to the number in the reply and not added to the 4 held, which would give
    // 10. The points two lines below are added: 5 + 30 = 35.
    EXPECT_EQ(account().orb, 6);
    EXPECT_EQ(account().lastOrbModSec, 120);
    EXPECT_EQ(account().freeGachaPoint, 35);
    // The waiting count falls by 2, the same as the rise of the orbs from 4 to 6, although the
    // reply named one present.
    EXPECT_EQ(ConfigScoreMode::getInstance()->getPresentedOrb(), 8);
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 1);
    // Without "user" the orbs and the waiting count stay.
    send(receive, reqpath::ConfigPresentReceive::receiveOneOrbEx,
         R"({"status":56,"result":{"one":{"presentIdList":[8],"messageTemplateId":7}}})");
    EXPECT_FALSE(receive->isReceived);
    EXPECT_EQ(receive->messageTemplateId, 7);
    EXPECT_EQ(account().orb, 6);
    EXPECT_EQ(ConfigScoreMode::getInstance()->getPresentedOrb(), 8);
    // Present 8 leaves the box even under status 56, because the reply names it in presentIdList.
    EXPECT_EQ(ConfigPresent::getInstance()->getOrbCount(), 0);
}

TEST_F(ConfigPresentReceiveTest, BodiesCarryIdsPast32Bits) {
    // This is 2^32 + 1, so an id cut to 32 bits anywhere on the way would turn into 1 and show in
    // the bodies below.
    constexpr std::int64_t kId = 4294967297LL;
    box(R"([{"presentId":"4294967297","objectType":7}])");
    receive->setPresentData(kId, 3);
    send(receive, reqpath::ConfigPresentReceive::receiveOneEx, R"({"status":0,"result":{"one":{}}})");
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":1,"offset":3,"presentId":"4294967297"})");
    // The data is not set again: the id and offset given to setPresentData are still there after
    // the first reply, and this path sends the same body.
    send(receive, reqpath::ConfigPresentReceive::receiveOneOrbEx, R"({"status":0,"result":{"one":{}}})");
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":1,"offset":3,"presentId":"4294967297"})");

    ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
    warehouse->houseId = 2;
    warehouse->presentId = kId;
    warehouse->selectCategory = 0;
    warehouse->offset = 3;
    send(warehouse, reqpath::ConfigPresentReceiveDirectWarehouse::requestTag, R"({"status":0,"result":{}})");
    EXPECT_EQ(presentfixture::sortedFields(lastBody()),
              R"({"houseId":2,"offset":3,"presentId":"4294967297","selectCategory":0})");

    ConfigPresentSaleOrbOne* sale = ConfigPresentSaleOrbOne::getInstance();
    sale->setPresentData(kId);
    send(sale, reqpath::ConfigPresentSaleOrb::saleOneOrb,
         R"({"status":0,"result":{"afterGold":10,"presentIdList":["4294967297"]}})");
    // This path writes the id as a JSON number, unlike the receive paths above, which write it as
    // text.
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"presentId":4294967297})");
    EXPECT_TRUE(sale->isSold);
    // The sale's reply is the first of the four to name the id, and finding the present by it
    // needs all 64 bits.
    EXPECT_FALSE(ConfigPresent::getInstance()->isById(kId));
}

} // namespace
