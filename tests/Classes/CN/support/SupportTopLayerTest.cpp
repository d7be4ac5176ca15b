// The support top read from its layout against the fixture server: the deck loaded on entry
// with its totals, a slot without a placeable prince of its attribute told and kept, a slot
// with one opening the editor once however often it is tapped, a long press on an empty slot
// doing nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportTopLayer.h"
#include "Classes/CN/support/SupportTopMembersLayout.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

class SupportTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MCard m;
        m.cardId = 101;
        m.attr = 1;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
        TUserCard c;
        c.userCardId = 1001;
        c.cardId = 101;
        c.hp = 500;
        TUserCardDao::updateEntity(c);
        server->setReply("card/support/list",
                         R"({"status":0,"result":{"tUserSupport":{"accountId":"100001",)"
                         R"("cardJson":{"l":[{"userCardId":"1001"}],"m":[{"userMemoryPieceId":"0"}]}}}})");
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(1);
        ScreenRequestTest::TearDown();
    }
    SupportTopLayer* layer = nullptr;
};

TEST_F(SupportTopLayerTest, SlotsLeadToTheEditorOnceOrTellWhyNot) {
    layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    waitIdle();
    frames(2);
    EXPECT_EQ(lastApiPath(), "card/support/list");
    ASSERT_NE(layer->getMembersLayout(), nullptr);
    EXPECT_NE(layer->getMembersLayout()->getSlotNodes()[0], nullptr) << "slot 1 holds prince 1001";
    auto* totals = dynamic_cast<SupportDeckTotalStatusNode*>(layer->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    EXPECT_TRUE(totals->isVisible());
    EXPECT_EQ(totals->getText("_totalHpLabel"), "500");

    layer->onSlotLongPressed(0, -1); // an empty slot
    layer->onSlotSelected(0, 2);     // no prince of attribute 2
    frames(2);
    EXPECT_TRUE(manager->types.empty());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->hidePopup(false);
    frames(10);

    layer->onSlotSelected(0, 1);
    layer->onSlotSelected(0, 1);
    layer->onSlotLongPressed(0, 1001);
    frames(2);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types[0], 248);
    auto* parameter = dynamic_cast<SupportSelectAtOnceLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->slotNo, 1);
    EXPECT_TRUE(parameter->isTabSpecified);
    EXPECT_TRUE(parameter->isPrinceTab);
}

TEST_F(SupportTopLayerTest, AListThatIsRefusedOrLostBuildsNoSlotsAndUncovers) {
    struct Case {
        const char* what;
        fixture::Fault fault;
    };
    fixture::Fault refused;
    refused.replyStatus = 10;
    refused.result = R"({"errorCode":10,"closeAble":true})";
    fixture::Fault lost;
    lost.kind = fixture::FaultKind::Drop;
    const Case cases[] = {{"refused", refused}, {"lost", lost}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setFault("card/support/list", c.fault);
        layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); },
                              std::chrono::seconds(10)));
        frames(30);
        EXPECT_EQ(layer->getMembersLayout(), nullptr);
        EXPECT_FALSE(layer->getObject("_deckTotalStatusNode")->isVisible());
        ASSERT_NE(layer->getLoadingLayerModule(), nullptr);
        EXPECT_EQ(layer->getLoadingLayerModule()->getLoadingPart(), nullptr) << "the cover is down";
        EXPECT_TRUE(manager->types.empty());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

} // namespace
