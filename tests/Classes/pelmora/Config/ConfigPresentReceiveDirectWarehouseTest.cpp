// Princes received into a warehouse: only prince elements are applied, each new card is
// marked as stored in the chosen warehouse, the merge result's rows are stored, and refused
// elements give the message.
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"

namespace {

using namespace presentfixture;

class ConfigPresentReceiveDirectWarehouseTest : public PresentRequestTest {
protected:
    // A single shared instance: the request fields set on it keep their values from one send to
    // the next, while the results of a reply are built anew.
    ConfigPresentReceiveDirectWarehouse* warehouse = ConfigPresentReceiveDirectWarehouse::getInstance();
};

TEST_F(ConfigPresentReceiveDirectWarehouseTest, OnlyPrincesAreReceivedIntoTheWarehouse) {
    // Three are held beforehand, so a wrongly applied item element would show up as 3 + 5 = 8.
    holdItems(801, 3);
    TUserCardBook known;
    known.accountId = kMe;
    known.cardId = 10001;
    TUserCardBookDao::updateEntity(known);
    box(R"([{"presentId":1,"objectType":1},{"presentId":2,"objectType":2},{"presentId":3,"objectType":1}])");
    warehouse->houseId = 1;
    warehouse->presentId = 0;
    warehouse->selectCategory = 15;
    warehouse->offset = 0;
    // The reply mixes one prince, one item and one refusal under status 56. It names house 2 for
    // card 77, but no house for the new card 900.
    send(warehouse, reqpath::ConfigPresentReceiveDirectWarehouse::requestTag, R"({"status":56,"result":{
        "mergeResult":{"updateTUserCardWarehouseStatusList":[{"userCardId":"77","accountId":"100001","houseId":2}]},
        "list":[{"presentId":1,"objectType":1,"count":1,"cardGameObjects":[
                   {"masterObject":{"mCard":{"cardId":10001,"deckAssignType":1}},
                    "tUserCard":{"userCardId":"900","cardId":"10001"}}]},
                {"presentId":2,"objectType":2,"count":5,"mItem":{"itemId":801}},
                {"presentId":3,"messageTemplateId":1007}]}})");
    // The fields are sorted before comparing, so the order in which the body is written does not
    // matter. The present id travels as text, the other three fields as numbers.
    EXPECT_EQ(presentfixture::sortedFields(lastBody()),
              R"({"houseId":1,"offset":0,"presentId":"0","selectCategory":15})");
    // House 1 is the houseId set on the request, whereas house 2 of card 77 comes from the row in
    // mergeResult.
    EXPECT_EQ(TUserCardWarehouseStatusDao::selectById(900).houseId, 1);
    EXPECT_EQ(TUserCardWarehouseStatusDao::selectById(77).houseId, 2);
    EXPECT_EQ(warehouse->receivedCardIdList, (std::vector<std::int64_t>{10001}));
    EXPECT_EQ(warehouse->getReceiveCount(), 1);
    EXPECT_EQ(warehouse->getReceiveInfo(), 1);
    EXPECT_EQ(warehouse->messageTemplateId, 1007);
    EXPECT_EQ(items(801), 3); // the item element changes nothing
    // Three presents less the received prince: the item and the refused present both stay in the
    // box.
    EXPECT_EQ(ConfigPresent::getInstance()->getPresentCount(), 2);
    EXPECT_EQ(warehouse->getDidNotReceiveCount(), 2);
    EXPECT_FALSE(ConfigPresent::getInstance()->isById(1));

    // Each reply starts from nothing; one without a result receives nothing.
    send(warehouse, reqpath::ConfigPresentReceiveDirectWarehouse::requestTag, R"({"status":0})");
    EXPECT_EQ(warehouse->getReceiveCount(), 0);
    // The value -1 stands for no message, so the 1007 of the first reply must not remain.
    EXPECT_EQ(warehouse->messageTemplateId, -1);
    EXPECT_TRUE(warehouse->receivedCardIdList.empty());
}

} // namespace
