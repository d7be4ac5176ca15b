// The slot support editor read from its layout: the slot's prince marked on entry, a tap
// replacing the slot's entry (never a second one), the save sent once whatever the taps, the
// refusals that send nothing, and a refused or failed save after which OK stays off while
// the screen can still be left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
// The account row and the support row are both stored under this id, so a change here must keep
// the two together.
constexpr std::int64_t kAccount = 100001;
// The one owned memory piece with a master row (500) behind it. The popup test opens its details;
// the other tests tap made-up piece ids that have no rows.
constexpr std::int64_t kPiece = 7001;

// SetUp stores rows that give slot 1 a prince and no chosen memory piece, and leave slot 2 empty.
// A test then calls open, drives the layer through its callbacks as taps would, and reads the
// result from the edited support, the OK button and the requests the server recorded.
class SupportSelectAtOnceLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TAccount account;
        account.accountId = kAccount;
        account.attackCostLimit = 100;
        TAccountDao::updateEntity(account);
        // The card costs 10 against the account's limit of 100, so cost does not get in the way of
        // a choice in these tests.
        MCard m;
        m.cardId = 101;
        m.attr = 1;
        m.cost = 10;
        m.deckAssignType = 1;
        MCardDao::updateEntity(m);
        // Both owned princes share master card 101, so a swap from 1001 to 1002 changes the user
        // card id and nothing else.
        for (std::int64_t id : {1001, 1002}) {
            TUserCard c;
            c.userCardId = id;
            c.cardId = 101;
            TUserCardDao::updateEntity(c);
        }
        TUserSupport row;
        row.accountId = kAccount;
        // One card entry means that slot 1 holds prince 1001 while slot 2 has no entry at all,
        // which the test without a prince relies on.
        row.cardList.resize(1);
        row.cardList[0].userCardId = 1001;
        // The single memory piece entry keeps its default values, and the editor reads it as no
        // piece chosen: the selected id is 0 on entry.
        row.memoryPieceList.resize(1);
        TUserSupportDao::updateEntity(row);
        MMemoryPiece master;
        master.memoryPieceId = 500;
        master.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(master);
        TUserMemoryPiece piece;
        piece.userMemoryPieceId = kPiece;
        piece.memoryPieceId = 500;
        TUserMemoryPieceDao::updateEntity(piece);
    }
    void TearDown() override {
        // A test that removes the layer itself must also set the pointer to null, or this line
        // would use a layer that may already be gone.
        if (layer) layer->removeFromParent();
        frames(1);
        // The piece rows from SetUp are reset here so that they do not carry over into the next
        // test.
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        ScreenRequestTest::TearDown();
    }
    // Loads the editor from its layout and puts it on the running scene. The slot number also
    // serves as the attribute, so open(2, false) asks for slot 2 with attribute 2 on the memory
    // piece tab. It returns null when the layout does not give this layer type, so callers assert
    // on the result first.
    SupportSelectAtOnceLayer* open(int slot, bool princeTab) {
        parameter.slotNo = parameter.attribute = slot;
        parameter.isTabSpecified = true;
        parameter.isPrinceTab = princeTab;
        layer = dynamic_cast<SupportSelectAtOnceLayer*>(PartsBase::loadUI(SupportSelectAtOnceLayer::kLayout));
        if (!layer) return nullptr;
        // The layer gets the address of a fixture member, which outlives it, where a local of open
        // would not. It is set before addChild because the layer enters the running scene there.
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    // Builds the item that a tap would hand to callbackOnClick. Only the user card id is filled
    // in, which is enough to tell the editor which prince was tapped.
    static SupportPrinceThumbnailViewItem* prince(std::int64_t id) {
        auto* item = SupportPrinceThumbnailViewItem::create();
        SupportPrinceThumbnailViewItem::Status s;
        s.userCardId = id;
        item->setStatus(s);
        return item;
    }
    // Counts the save requests among all paths recorded by the server. The count is not reset when
    // a screen closes, so a test that opens several screens compares it with an earlier value.
    int sent() {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            if (p == "card/support/setAttrSupport") ++n;
        return n;
    }
    // Looks the button up in the current layer, so it may be called only after open has succeeded.
    engine::ControlButton* ok() {
        return dynamic_cast<engine::ControlButton*>(layer->getObject("_okButton"));
    }

    SupportSelectAtOnceLayerParameter parameter;
    // Null whenever no editor is open; TearDown depends on that.
    SupportSelectAtOnceLayer* layer = nullptr;
};

TEST_F(SupportSelectAtOnceLayerTest, ATapReplacesTheSlotsPrinceAndOkSendsItOnce) {
    ASSERT_NE(open(1, true), nullptr);
    EXPECT_EQ(testsupport::TestAccess::deckSelectUserCardIdOf(*layer), 1001);
    EXPECT_EQ(layer->getSelectedUserCardId(), 1001);
    // Three taps on top of the stored entry would make four entries if taps were appended. With
    // replacement the list stays at one and holds the last prince tapped, 1002.
    layer->callbackOnClick(prince(1002));
    layer->callbackOnClick(prince(1001));
    layer->callbackOnClick(prince(1002));
    ASSERT_EQ(layer->getEditSupport().cardList.size(), 1u);
    EXPECT_EQ(layer->getEditSupport().cardList[0].userCardId, 1002);

    server->setReply("card/support/setAttrSupport", R"({"status":0,"result":{}})");
    // No frame runs between the two taps, so the second must be stopped by state that the first
    // one sets at once, not by the reply.
    layer->onClickedOkButton(ok(), 0);
    layer->onClickedOkButton(ok(), 0); // a second tap in the same frame
    EXPECT_FALSE(ok()->isEnabled());
    waitIdle();
    EXPECT_EQ(sent(), 1);
    // The ids travel as strings, and a slot without a memory piece sends "0" instead of leaving
    // the field out.
    EXPECT_EQ(lastBody(), R"({"userCardId":"1002","userMemoryPieceId":"0"})");
    ASSERT_TRUE(pumpUntil([&] { return layer->hasCaptionEndAction(); }, 2s)) << "leaves after 0.1 s";
    // By now the save has succeeded and the screen is on its way out; a late tap must not start a
    // second save.
    layer->onClickedOkButton(ok(), 0);
    waitIdle();
    EXPECT_EQ(sent(), 1);
}

TEST_F(SupportSelectAtOnceLayerTest, LeavingForgetsTheFilterPositionsOfBothSortPopups) {
    ASSERT_NE(open(1, false), nullptr);
    // Both offsets are static and outlive the layer, so a value left behind would reach the next
    // screen. They start at 120 and 80 so that a reset to -1 can be seen.
    MemopiSortPopup::s_filterScrollOffsetY = 120; // as a sort popup of this screen leaves it
    const std::string key = PrinceSortPopup::createKeyString(SCENE_SUPPORT_SELECT_ATONCE, 0);
    PrinceSortPopup::s_filterScrollOffsetYMap[key] = 80;
    // The layer is taken off the scene directly, without OK or the back key, so the reset has to
    // come from the removal itself.
    layer->removeFromParent();
    layer = nullptr;
    frames(1);
    EXPECT_EQ(MemopiSortPopup::s_filterScrollOffsetY, -1);
    EXPECT_EQ(PrinceSortPopup::s_filterScrollOffsetYMap[key], -1);
}

TEST_F(SupportSelectAtOnceLayerTest, WithoutAPrinceNothingIsSentOrChosen) {
    ASSERT_NE(open(2, false), nullptr); // slot 2 has no prince
    EXPECT_EQ(layer->getSelectedUserCardId(), -1);
    auto* piece = SupportMemopiThumbnailViewItem::create();
    SupportMemopiThumbnailViewItem::Status s;
    // Piece 77 has no row, but that is not why it is refused: the test for the first piece taps
    // the same id on slot 1 and it is accepted. Here only the prince is lacking.
    s.userMemoryPieceId = 77;
    piece->setStatus(s);
    layer->callbackOnMemopiClick(piece);
    EXPECT_EQ(layer->getSelectedUserMemoryPieceId(), 0) << "a prince comes first";
    // The refusal shows a popup. It is hidden before OK is tapped so that the next check concerns
    // OK alone.
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->hidePopup(false);
    layer->onClickedOkButton(ok(), 0);
    waitIdle();
    EXPECT_EQ(sent(), 0);
    // Nothing was sent, so OK is not used up and still works once a prince is chosen.
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(SupportSelectAtOnceLayerTest, AFailedSaveLeavesOkOffAndTheScreenCanStillLeave) {
    // The two replies carry the error code in different places: inside the result with status 10,
    // and beside it with status 3.
    struct Case {
        const char* what;
        const char* reply;
    } cases[] = {
        {"refused in its answer",
         R"({"status":10,"result":{"errorCode":10,"errorMsg":"no","closeAble":true}})"},
        {"an error status", R"({"status":3,"errorCode":500,"result":{"closeAble":true}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(1, true), nullptr);
        server->setReply("card/support/setAttrSupport", c.reply);
        // The count runs on across the cases: the first goes from 0 to 1, the second from 1 to 2.
        const int before = sent();
        // No prince was tapped first, so OK sends the slot's entries even when they are unchanged.
        layer->onClickedOkButton(ok(), 0);
        waitIdle();
        frames(2);
        EXPECT_EQ(sent(), before + 1);
        EXPECT_FALSE(layer->hasCaptionEndAction());
        // While the failure's popup is up, OK stays off and sends nothing.
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
        EXPECT_FALSE(ok()->isEnabled());
        layer->onClickedOkButton(ok(), 0);
        waitIdle();
        EXPECT_EQ(sent(), before + 1);
        // Closed without a retry: nothing is sent again, and OK stays off.
        layer->hidePopup(false);
        // Gives the popup time to close, so that OK is seen to stay off for good and not just
        // while the popup covers it.
        frames(30);
        EXPECT_FALSE(ok()->isEnabled());
        layer->onClickedOkButton(ok(), 0);
        waitIdle();
        frames(2);
        EXPECT_EQ(sent(), before + 1);
        // With OK off, the back key is the remaining way out, and it must work at once after the
        // popup has closed.
        layer->keyBackClicked(nullptr);
        EXPECT_TRUE(layer->hasCaptionEndAction());
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

// The first memory piece chosen for a slot without one adds one entry to the edited support;
// later choices replace it and never add a second; OK sends the last one.
TEST_F(SupportSelectAtOnceLayerTest, TheFirstPieceAddsAnEntryAndLaterOnesReplaceIt) {
    ASSERT_NE(open(1, false), nullptr);
    ASSERT_EQ(layer->getSelectedUserMemoryPieceId(), 0);
    // The size is read, not assumed, because the list already holds the default entry from SetUp.
    const std::size_t before = layer->getEditSupport().memoryPieceList.size();
    auto piece = [](std::int64_t id) {
        auto* item = SupportMemopiThumbnailViewItem::create();
        SupportMemopiThumbnailViewItem::Status s;
        s.userMemoryPieceId = id;
        item->setStatus(s);
        return item;
    };
    // The size is checked after each tap, since an entry added and later dropped would not show in
    // the final size.
    struct Step {
        std::int64_t id;
        std::size_t entries;
    };
    // If the list starts with one entry, 77 makes it two and it stays at two. Id 0, no piece,
    // clears the entry in place, so 79 finds it again and adds no third.
    for (const Step& step :
         {Step{77, before + 1}, Step{78, before + 1}, Step{0, before + 1}, Step{79, before + 1}}) {
        SCOPED_TRACE(step.id);
        layer->callbackOnMemopiClick(piece(step.id));
        ASSERT_EQ(layer->getEditSupport().memoryPieceList.size(), step.entries);
    }
    EXPECT_EQ(layer->getEditSupport().memoryPieceList.back().userMemoryPieceId, 79);
    EXPECT_EQ(layer->getSelectedUserMemoryPieceId(), 79);
    server->setReply("card/support/setAttrSupport", R"({"status":0,"result":{}})");
    layer->onClickedOkButton(ok(), 0);
    waitIdle();
    // Only the last piece is sent, together with prince 1001, which the slot already had.
    EXPECT_EQ(lastBody(), R"({"userCardId":"1001","userMemoryPieceId":"79"})");
}

// The back key takes the memory piece's detail popup, then the skill popup its skill button
// opens, each on its own press, before it leaves the screen.
TEST_F(SupportSelectAtOnceLayerTest, TheBackKeyClosesTheMemoryPiecesPopupsBeforeLeaving) {
    ASSERT_NE(open(1, false), nullptr);
    // The popups are looked up by name among the layer's direct children, which is where the
    // editor puts them.
    auto shown = [&](const std::string& name) { return layer->getChildByName(name) != nullptr; };
    layer->showMemopiSimpleDetailPopup(kPiece);
    ASSERT_TRUE(shown(MemopiSimpleDetailPopup::kNodeName));
    layer->showMemopiSimpleDetailPopup(kPiece); // a second long tap opens no second popup
    // A lookup by name answers only whether a popup exists, so duplicates have to be counted child
    // by child.
    int detailPopups = 0;
    for (engine::Node* child : layer->getChildren())
        if (child->getName() == MemopiSimpleDetailPopup::kNodeName) ++detailPopups;
    EXPECT_EQ(detailPopups, 1);
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(shown(MemopiSimpleDetailPopup::kNodeName));
    EXPECT_FALSE(layer->hasCaptionEndAction());

    layer->showMemopiSimpleDetailPopup(kPiece);
    auto* detail =
        dynamic_cast<MemopiSimpleDetailPopup*>(layer->getChildByName(MemopiSimpleDetailPopup::kNodeName));
    ASSERT_NE(detail, nullptr);
    // The skill button is pressed through its event name. One frame later the detail popup has
    // made way for the skill popup, so the two are not stacked.
    detail->invokeButtonEvent("btn_skill_detail");
    frames(1);
    EXPECT_FALSE(shown(MemopiSimpleDetailPopup::kNodeName));
    ASSERT_NE(testsupport::TestAccess::memopiSkillPopupOf(*layer), nullptr);
    // Lets the skill popup finish opening before the back key is pressed.
    frames(30);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::memopiSkillPopupOf(*layer), nullptr);
    EXPECT_FALSE(shown(MemopiSkillPopup::kNodeName));
    EXPECT_FALSE(layer->hasCaptionEndAction());

    // No popup is left, so this press reaches the screen itself.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
}

} // namespace
