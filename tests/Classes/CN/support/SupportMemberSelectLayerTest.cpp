// The single support member selection read from its layout: a click replaces the slot's
// prince (never a second entry), OK sends the chosen prince with no memory piece once, OK
// without a prince sends nothing, and the back key closes the sort popup's name list, then
// the popup, before it leaves.
#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr std::int64_t kAccount = 100001;

class SupportMemberSelectLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TAccount account;
        account.accountId = kAccount;
        TAccountDao::updateEntity(account);
        MCard m;
        m.cardId = 101;
        m.attr = 1;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
        // Two copies of the same master card, told apart by their ids and HP: 1001 gets 101 HP and
        // 1002 gets 102. Choosing the other copy is therefore a real change although the card is
        // the same.
        for (std::int64_t id : {1001, 1002}) {
            TUserCard c;
            c.userCardId = id;
            c.cardId = 101;
            c.hp = static_cast<int>(id - 900);
            TUserCardDao::updateEntity(c);
        }
        TUserSupport row;
        row.accountId = kAccount;
        // Only the first slot is filled. A screen opened for slot 2 thus starts without a prince.
        row.cardList.resize(1);
        row.cardList[0].userCardId = 1001;
        TUserSupportDao::updateEntity(row);
    }
    void TearDown() override {
        // The layer goes before the base class takes down what it stands on, and the frame lets
        // its removal finish. A test that has removed its layer itself sets the pointer to null
        // first.
        if (layer) layer->removeFromParent();
        frames(1);
        ScreenRequestTest::TearDown();
    }
    SupportMemberSelectLayer* open(int slot) {
        // The parameter is a member of the fixture because the layer is given its address; a local
        // one would be gone when open() returns. Slot and attribute carry the same number here.
        parameter.slotNo = parameter.attribute = slot;
        layer = dynamic_cast<SupportMemberSelectLayer*>(PartsBase::loadUI(SupportMemberSelectLayer::kLayout));
        if (!layer) return nullptr;
        // Set before the layer joins the scene, so that the slot is known by the time the layer
        // starts to run there.
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    static PrinceBookItem* item(std::int64_t userCardId) {
        PrinceBookItem* item = PrinceBookItem::create();
        item->setDispDataTuserCard(TUserCardDao::selectById(userCardId), nullptr, nullptr);
        return item;
    }
    // Counts the save requests among all the calls that reached the server, so other requests of
    // the screen do not disturb a test.
    int sent() {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            if (p == "card/support/setAttrSupport") ++n;
        return n;
    }

    SupportMemberSelectLayerParameter parameter;
    SupportMemberSelectLayer* layer = nullptr;
};

TEST_F(SupportMemberSelectLayerTest, AClickReplacesTheSlotsPrinceAndOkSendsItOnce) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(testsupport::TestAccess::originalUserCardIdOf(*layer), 1001);
    layer->callbackOnClick(item(1002));
    // A second click on the same prince neither adds an entry nor clears the choice.
    layer->callbackOnClick(item(1002));
    ASSERT_EQ(layer->getEditSupport().cardList.size(), 1u);
    EXPECT_EQ(layer->getEditSupport().cardList[0].userCardId, 1002);
    EXPECT_EQ(layer->getSelectedUserCardId(), 1002);

    server->setReply("card/support/setAttrSupport", R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    // Pressed again before any wait for the reply, as a quick double tap would do; the count below
    // must stay at one.
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    EXPECT_EQ(sent(), 1);
    // Both ids travel as strings, and a prince without a memory piece is sent with a piece id of
    // "0".
    EXPECT_EQ(lastBody(), R"({"userCardId":"1002","userMemoryPieceId":"0"})");
}

// Its layout binds every member cleanly; a member of another kind is logged with the screen's
// source and left empty.
TEST_F(SupportMemberSelectLayerTest, AMemberOfAnotherKindIsLoggedAndLeftEmpty) {
    ErrorLines errors;
    ASSERT_NE(open(1), nullptr);
    for (const std::string& line : errors.lines)
        EXPECT_EQ(line.find("SupportMemberSelectLayer"), std::string::npos) << line;
    // Ends at "line:" without a number, so the check holds wherever in the function the report is
    // made.
    const char* const place =
        "Classes/CN/support/SupportMemberSelectLayer function:onAssignCCBMemberVariable line:";
    for (const char* name : {"_supportTotalStatusNode", "_memberCountLabel", "_sortButton"}) {
        SCOPED_TRACE(name);
        // A new layer that has loaded no layout has nothing bound yet, so an empty getObject()
        // below speaks for this one binding.
        SupportMemberSelectLayer* fresh = SupportMemberSelectLayer::create();
        errors.lines.clear();
        // A sprite is the wrong kind for each of the three names. True only says that the name was
        // recognised, not that the node was kept.
        EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh, name, engine::Sprite::create()));
        EXPECT_EQ(fresh->getObject(name), nullptr);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(place), std::string::npos) << errors.lines[0];
    }
}

TEST_F(SupportMemberSelectLayerTest, OkWithoutAPrinceSendsNothing) {
    ASSERT_NE(open(2), nullptr);
    // -1 is the answer for a slot without a prince.
    EXPECT_EQ(layer->getSelectedUserCardId(), -1);
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    EXPECT_EQ(sent(), 0);
    // The press is not ignored: a popup opens in place of the request.
    EXPECT_NE(layer->getCurrentPopup(), nullptr);
}

TEST_F(SupportMemberSelectLayerTest, BackKeyClosesTheNameListThenThePopupThenLeaves) {
    ASSERT_NE(open(1), nullptr);
    layer->onClickedSortButton(nullptr, 0);
    SupportPrinceSortPopup* popup = layer->getSortPopup();
    ASSERT_NE(popup, nullptr);
    popup->pressedPrinceName(nullptr, 0);
    // The name list hangs on the screen, not on the sort popup, so it is looked up among the
    // layer's children.
    ASSERT_NE(layer->getChildByName("pelmora-popup-PrinceSelectPopup"), nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getChildByName("pelmora-popup-PrinceSelectPopup"), nullptr);
    // One press takes away one level only, so the sort popup is still the same object after the
    // first.
    EXPECT_EQ(layer->getSortPopup(), popup);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(layer->getSortPopup(), nullptr);
    // Closing the popup used up the second press; the screen starts to leave on the third.
    EXPECT_FALSE(layer->hasCaptionEndAction());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
}

// A failed save: its error shown, OK stays off and sends nothing more, and the back key still
// closes the error and then leads out.
TEST_F(SupportMemberSelectLayerTest, AFailedSaveLeavesOkOffAndTheWayOut) {
    ASSERT_NE(open(1), nullptr);
    layer->callbackOnClick(item(1002));
    server->setReply("card/support/setAttrSupport",
                     R"({"status":3,"errorCode":500,"result":{"closeAble":true}})");
    // The real button is handed to the handler here, so that the test can see it being switched
    // off.
    auto* ok = dynamic_cast<engine::ControlButton*>(layer->getObject("_okButton"));
    ASSERT_NE(ok, nullptr);
    layer->onClickedOkButton(ok, 0);
    // Waits for the open state and not just for a popup, so that the back key below meets an error
    // that has finished opening. There may be no popup at all until the reply is in, hence the
    // null check; after five seconds the test fails instead of hanging.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        std::chrono::seconds(5)));
    EXPECT_FALSE(ok->isEnabled());
    // Calls the handler directly, past the disabled button, so the screen itself has to refuse a
    // second request.
    layer->onClickedOkButton(ok, 0);
    waitIdle();
    EXPECT_EQ(sent(), 1);
    layer->keyBackClicked(nullptr);
    // Either end is accepted: the popup is gone, or it is still there but no longer open.
    ASSERT_TRUE(pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); },
                          std::chrono::seconds(5)));
    // The first back press went to the error alone, so leaving takes another one.
    EXPECT_FALSE(layer->hasCaptionEndAction());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
}

// Confirming the sort popup by its OK with a change says so and closes the popup; without a
// change it only closes.
TEST_F(SupportMemberSelectLayerTest, AConfirmedSortSaysSoOnlyWhenItChangedSomething) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        ASSERT_NE(open(1), nullptr);
        layer->onClickedSortButton(nullptr, 0);
        SupportPrinceSortPopup* popup = layer->getSortPopup();
        ASSERT_NE(popup, nullptr);
        // Attack is a different sort key from the one the popup opened with, which is enough to
        // make it dirty.
        if (change) popup->onClickedAttack(nullptr, 0);
        ASSERT_EQ(popup->isDirty(), change);
        frames(2); // the screen holds the popup's last reference
        popup->pressedOk(nullptr, 0);
        frames(2);
        EXPECT_EQ(layer->getSortPopup(), nullptr);
        PelmoraPopupBase* message = layer->getCurrentPopup();
        // A popup that is missing or no longer open counts as no message, which is what the run
        // without a change expects.
        EXPECT_EQ(message != nullptr && message->isOpen(), change);
        if (change) {
            ASSERT_FALSE(message->getTexts().empty());
            EXPECT_EQ(message->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("10306"));
        }
        layer->removeFromParent();
        // Cleared for the next round, which opens a new layer, and for TearDown, which would
        // otherwise remove this one again.
        layer = nullptr;
        frames(1);
    }
}

} // namespace
