// The support top read from its layout against the fixture server: the deck loaded on entry
// with its totals, a slot without a placeable prince of its attribute told and kept, a slot
// with one opening the editor once however often it is tapped, a long press on an empty slot
// doing nothing; the balloon's tail over the speaking slot, its line typed once the screen has
// come in, a memory piece opening its slot's editor once; a second list reply redrawing only
// the totals.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportTopLayer.h"
#include "Classes/CN/support/SupportTopMembersLayout.h"
#include "Classes/pelmora/Config/ConfigSupportList.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/LetterCells.h"
#include "tests/support/TestAccess.h"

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
    ASSERT_NE(testsupport::TestAccess::membersLayoutOf(*layer), nullptr);
    EXPECT_NE(testsupport::TestAccess::membersLayoutOf(*layer)->getSlotNodes()[0], nullptr)
        << "slot 1 holds prince 1001";
    auto* totals = dynamic_cast<SupportDeckTotalStatusNode*>(layer->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    EXPECT_TRUE(totals->isVisible());
    EXPECT_EQ(totals->getText("_totalHpLabel"), "500");

    testsupport::TestAccess::slotLongPressed(*layer, 0, -1); // an empty slot
    testsupport::TestAccess::slotSelected(*layer, 0, 2);     // no prince of attribute 2
    frames(2);
    EXPECT_TRUE(manager->types.empty());
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->hidePopup(false);
    frames(10);

    testsupport::TestAccess::slotSelected(*layer, 0, 1);
    testsupport::TestAccess::slotSelected(*layer, 0, 1);
    testsupport::TestAccess::slotLongPressed(*layer, 0, 1001);
    frames(2);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types[0], 248);
    auto* parameter = dynamic_cast<SupportSelectAtOnceLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->slotNo, 1);
    EXPECT_TRUE(parameter->isTabSpecified);
    EXPECT_TRUE(parameter->isPrinceTab);
}

// A long press reports its release as a tap too: the pair starts one change, the prince's
// detail on a filled slot, the editor on an empty one.
TEST_F(SupportTopLayerTest, ALongPressAndItsReleaseStartOneChange) {
    struct Case {
        const char* what;
        std::int64_t pressedCard;
        int changeType;
    };
    const Case cases[] = {{"filled slot", 1001, SCENE_PRINCE_DETAIL},
                          {"empty slot", -1, SCENE_SUPPORT_SELECT_ATONCE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        manager->parameters.clear();
        layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        waitIdle();
        frames(2);
        testsupport::TestAccess::slotLongPressed(*layer, 0, c.pressedCard);
        testsupport::TestAccess::slotSelected(*layer, 0, 1);
        frames(2);
        ASSERT_EQ(manager->types.size(), 1u);
        EXPECT_EQ(manager->types[0], c.changeType);
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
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
        EXPECT_EQ(testsupport::TestAccess::membersLayoutOf(*layer), nullptr);
        EXPECT_FALSE(layer->getObject("_deckTotalStatusNode")->isVisible());
        ASSERT_NE(layer->getLoadingLayerModule(), nullptr);
        EXPECT_EQ(layer->getLoadingLayerModule()->getLoadingPart(), nullptr) << "the cover is down";
        EXPECT_TRUE(manager->types.empty());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// One support prince speaks: the balloon's tail stands over his slot, 10 points inside the
// balloon's edge, pointing inwards; without support princes there is no balloon.
TEST_F(SupportTopLayerTest, TheBalloonsTailStandsOverTheSpeakingSlot) {
    struct Case {
        const char* what;
        int attr; // the prince's attribute is his slot; 0: no support prince
        bool shown;
        engine::Vec2 anchor;
        bool mirrored;
        float edge; // -1 the left end, +1 the right end
    };
    const Case cases[] = {
        {"slot 1", 1, true, {0, 1}, true, -1},
        {"slot 5", 5, true, {1, 1}, false, 1},
        {"none", 0, false, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserSupportDao::destroyInstance();
        MCard m = MCardDao::selectById(101);
        m.attr = c.attr == 0 ? 1 : c.attr;
        MCardDao::updateEntity(m);
        if (c.attr == 0)
            server->setReply("card/support/list",
                             R"({"status":0,"result":{"tUserSupport":{"accountId":"100001",)"
                             R"("cardJson":{"l":[],"m":[]}}}})");
        layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        waitIdle();
        frames(2);
        engine::Node* area = layer->getObject("_serifArea");
        auto* tail = dynamic_cast<engine::Sprite*>(layer->getObject("_serifBallonTail"));
        ASSERT_NE(area, nullptr);
        ASSERT_NE(tail, nullptr);
        EXPECT_EQ(area->isVisible(), c.shown);
        EXPECT_EQ(tail->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tail->getAnchorPoint(), c.anchor);
            EXPECT_EQ(tail->isFlippedX(), c.mirrored);
            EXPECT_FLOAT_EQ(tail->getPositionX(),
                            area->getPositionX() + c.edge * (area->getContentSize().width * 0.5f - 10));
            ASSERT_NE(layer->getSerifLabel(), nullptr);
            EXPECT_EQ(layer->getSerifLabel()->getParent(), area);
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The line is typed out only once the screen has finished coming in, even when the list came
// first.
TEST_F(SupportTopLayerTest, TheLineStartsOnlyOnceTheScreenHasComeIn) {
    testsupport::voiceRow(7, "", "Good day");
    testsupport::cardVoiceLine(101, static_cast<int>(SupportTopLayer::kSerifVoiceType), 1, 7);

    // Built under a parent that has entered but not finished its transition.
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    layer = dynamic_cast<SupportTopLayer*>(PartsBase::loadUI(SupportTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    holder->addChild(layer);
    holder->onEnter();
    ASSERT_TRUE(pumpUntil([&] { return layer->getSerifLabel() != nullptr; }, std::chrono::seconds(10)));
    frames(30);
    EXPECT_EQ(layer->getSerifVoice().voiceText, "Good day");
    EXPECT_FALSE(layer->getSerifLabel()->isPlaying());
    layer->getSerifLabel()->visit(); // laid out, so that its letters stand in the scene
    ASSERT_FALSE(testsupport::letterCells(layer->getSerifLabel()).empty());
    EXPECT_EQ(testsupport::visibleLetters(layer->getSerifLabel()), 0)
        << "nothing typed before the transition ends";
    holder->onEnterTransitionDidFinish();
    EXPECT_TRUE(layer->getSerifLabel()->isPlaying() || layer->getSerifLabel()->isDisplayedAll());
    holder->onExitTransitionDidStart();
    holder->onExit();
    layer->removeFromParent();
    layer = nullptr;
}

// A memory piece of a slot opens the slot's editor on its memory-piece tab, once.
TEST_F(SupportTopLayerTest, AMemoryPieceOpensItsSlotsEditorOnTheMemoryPieceTabOnce) {
    layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    waitIdle();
    auto tap = layer->createMemopiTouchedCallback();
    tap(nullptr, 0, 0); // not a memory piece
    EXPECT_TRUE(manager->types.empty());
    engine::RefPtr<MemopiThumbnailViewItem> piece(MemopiThumbnailViewItem::create());
    MemopiThumbnailViewItem::Status status;
    status.userMemoryPieceId = 55;
    status.slotNo = 3;
    piece->setStatus(status);
    tap(piece.get(), 0, 0);
    tap(piece.get(), 0, 0);
    testsupport::TestAccess::slotSelected(*layer, 0, 1);
    frames(2);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types[0], 248);
    auto* parameter = dynamic_cast<SupportSelectAtOnceLayerParameter*>(manager->parameters[0].get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->slotNo, 3);
    EXPECT_TRUE(parameter->isTabSpecified);
    EXPECT_FALSE(parameter->isPrinceTab);
}

// A second list reply while the screen stands keeps the slots it built and redraws the totals
// from the new deck.
TEST_F(SupportTopLayerTest, ASecondListReplyKeepsTheSlotsAndRedrawsTheTotals) {
    layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
    ASSERT_NE(layer, nullptr);
    waitIdle();
    frames(2);
    SupportTopMembersLayout* members = testsupport::TestAccess::membersLayoutOf(*layer);
    ASSERT_NE(members, nullptr);
    auto* totals = dynamic_cast<SupportDeckTotalStatusNode*>(layer->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->getText("_totalHpLabel"), "500");

    TUserCard second;
    second.userCardId = 1002;
    second.cardId = 101;
    second.hp = 700;
    TUserCardDao::updateEntity(second);
    server->setReply(
        "card/support/list",
        R"({"status":0,"result":{"tUserSupport":{"accountId":"100001","cardJson":{"l":[)"
        R"({"userCardId":"1001"},{"userCardId":"1002"}],"m":[{"userMemoryPieceId":"0"},{"userMemoryPieceId":"0"}]}}}})");
    ConfigSupportList::getInstance()->sendTo(reqpath::ConfigSupportList::list, false, false);
    waitIdle();
    frames(2);
    EXPECT_EQ(lastApiPath(), "card/support/list");
    EXPECT_EQ(TUserSupportDao::selectById(100001).cardList.size(), 2u);
    EXPECT_EQ(totals->getText("_totalHpLabel"), "1200");
    EXPECT_EQ(testsupport::TestAccess::membersLayoutOf(*layer), members) << "the slots are not built twice";
    EXPECT_EQ(members->getParent(), layer->getObject("_memberDispArea"));
    EXPECT_EQ(layer->getObject("_memberDispArea")->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
}

// The shipped layout binds its five members cleanly; one the layout leaves out, or gives as
// another kind, is logged with the screen's source and stays empty.
TEST_F(SupportTopLayerTest, AMissingOrWrongMemberIsLoggedAndLeftEmpty) {
    const char* const source = "Classes/CN/support/SupportTopLayer";
    {
        ErrorLines errors;
        layer = openScreen<SupportTopLayer>(SupportTopLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        for (const std::string& line : errors.lines)
            EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    }
    engine::RefPtr<SupportTopLayer> fresh(SupportTopLayer::create());
    ErrorLines errors;
    for (const char* name : {"_serifBallonTail", "_deckTotalStatusNode"}) {
        SCOPED_TRACE(name);
        errors.lines.clear();
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), name, engine::Node::create()));
        EXPECT_EQ(fresh->getObject(name), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
    }
    errors.lines.clear();
    layoutmembers::checkAfterLoad(fresh.get()); // none of the other three was bound
    EXPECT_EQ(errors.lines.size(), 3u);
    for (const std::string& line : errors.lines)
        EXPECT_TRUE(ErrorLines::isMemberReport(line, source)) << line;
}

} // namespace
