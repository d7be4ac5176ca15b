// The puzzle-mission ranking screen against the fixture server: the ranking asked for the
// whole event id, the friend tab when the guild list is empty, the board over the still,
// Next into the supporter choice with the puzzle flag (and the return to 208), and an orb
// gift sent once whose answer disables the row's heart.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Ref.h"
#include "engine/renderer/Image.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Above 2^32: its low 32 bits would name event 1.
constexpr std::int64_t kEvent = 4294967297LL;

// Every test works through the same few pieces: SetUp seeds the data, open() gives the server its
// ranking answer and loads the screen from its layout, and the checks read the screen, the
// server's requests and the scene changes collected in manager->types. The member layer names the
// screen now open. A test that opens several in a row has to remove each one and reset the pointer
// itself, because TearDown only takes away the last.
class EventPuzzleMissionRankingLayerTest
    : public screenrecord::RecordedScreenTest<QuestSupporterListParameter> {
protected:
    // Leaves each test with still 70 cut into 3 rows by 4 columns for event kEvent, three of its
    // pieces owned, a still image on disk and an account with one orb. All of it is seeded before
    // open(), so the screen finds it when it loads.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        MPuzzleEventStill still;
        still.puzzleEventStillId = 1;
        still.planEventId = kEvent;
        still.stillId = 70;
        still.numOfRows = 3;
        still.numOfCols = 4;
        MPuzzleEventStillDao::updateEntity(still);
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setEventId(kEvent);
        event->setPuzzleEventStillId(1);
        // Three owned out of 3 x 4 = 12, so the board has both shown and hidden pieces to check.
        event->setOwnedPiecesVector({engine::Value(0), engine::Value(1), engine::Value(2)});
        // The path comes from the loader itself, so the picture lands where still 70 will be
        // looked for. The folder is made first, so that the save has somewhere to write.
        const std::string path = ScenarioStillLoader::getStillImagePath(70);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // 160 x 200 pixels at four bytes each make 128,000 bytes, all of them 200: a flat picture,
        // since the tests look at which pieces show and not at what is on them.
        std::vector<unsigned char> rgba(160 * 200 * 4, 200);
        engine::Image image;
        image.initWithRawData(rgba.data(), 160, 200);
        image.saveToFile(path);
        // One orb is enough for Next to go straight on; tests about the recovery set it to 0 after
        // opening the screen.
        orbs(1);
    }
    void TearDown() override {
        // The screen goes before the base class tears down what it stands on. The pointer is null
        // when a test has already removed its screen or the layout failed to load.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Writes an account entity with only the id and the orb count filled in; the other fields hold
    // whatever a fresh TAccount has. The coin entities of the recovery tests use the same id,
    // 100001.
    static void orbs(int n) {
        TAccount account;
        account.accountId = 100001;
        account.orb = n;
        TAccountDao::updateEntity(account);
    }
    // One entry of a ranking list as the server would send it: the account id and the score travel
    // as strings, the rank and the orb status as numbers. row(100003, 0) is player P100003 with a
    // heart that can still be pressed. The rank is 1 for every row, so tests must tell rows apart
    // by account.
    static std::string row(long long account, int status) {
        return R"({"accountId":")" + std::to_string(account) + R"(","nickName":"P)" +
               std::to_string(account) + R"(","highScore":"1234567","ranking":1,"orbSendableStatus":)" +
               std::to_string(status) + "}";
    }
    // Both lists are given as the inside of a JSON array: row() results joined by commas, or an
    // empty string for an empty list. The reply is set before the screen is loaded, so that it is
    // waiting when the ranking is asked for. Null comes back only when the layout does not yield
    // this layer.
    EventPuzzleMissionRankingLayer* open(const std::string& guild, const std::string& friends,
                                         bool eventOpen = true) {
        server->setReply("puzzlemission/disp/ranking", R"({"status":0,"result":{"guildRankingList":[)" +
                                                           guild + R"(],"friendRankingList":[)" + friends +
                                                           R"(],"missionDescText":"Clear","targetAmount":10,)"
                                                           R"("progressAmount":3,"eventOpenFlg":)" +
                                                           (eventOpen ? "true" : "false") + "}}");
        layer = dynamic_cast<EventPuzzleMissionRankingLayer*>(
            PartsBase::loadUI(EventPuzzleMissionRankingLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        // The result of the wait is dropped, so a screen that never shows its base is still
        // returned after ten seconds; a test that depends on the base being visible has to check
        // that itself.
        pumpUntil([this] { return layer->getNodeVisible("node_base"); }, 10s);
        return layer;
    }
    // Finds a player's row among the cells the table holds at the moment, matching by account id.
    // Null means that the tab has no table or that no cell carries that player.
    EventPuzzleMissionRankingItem* shownRow(int tab, std::int64_t account) {
        PelmoraTableView* table = layer->getTable(tab);
        if (!table) return nullptr;
        // An entry may be null, and a cell may carry something other than a ranking row under the
        // tag; both are passed over.
        for (engine::TableViewCell* cell : table->getCellList())
            if (auto* item = cell ? dynamic_cast<EventPuzzleMissionRankingItem*>(
                                        cell->getChildByTag(EventPuzzleMissionRankingLayer::kRowTag))
                                  : nullptr)
                if (item->getAccountId() == account) return item;
        return nullptr;
    }
    EventPuzzleMissionRankingLayer* layer = nullptr;
};

// Only the screen's own members are bound here: another name is left to others, a member
// bound again takes the later node, and a part of another kind stays empty and is logged.
TEST_F(EventPuzzleMissionRankingLayerTest, OnlyItsMembersAreBoundAndTheLaterNodeHolds) {
    const char* const source = "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer";
    // Made with create() and not from the layout, so that the only bindings are the ones this test
    // makes. The RefPtr keeps it alive, as it never joins a scene.
    engine::RefPtr<EventPuzzleMissionRankingLayer> fresh(EventPuzzleMissionRankingLayer::create());
    ErrorLines errors;
    EXPECT_FALSE(fresh->onAssignCCBMemberVariable(fresh.get(), "node_other", engine::Node::create()));
    EXPECT_EQ(fresh->getObject("node_other"), nullptr);
    // The name is right this time but the target is not the screen itself, and that alone must be
    // enough to turn the binding down without a trace in the name map.
    EXPECT_FALSE(
        fresh->onAssignCCBMemberVariable(engine::Node::create(), "node_base", engine::Node::create()));
    EXPECT_EQ(fresh->getObject("node_base"), nullptr);

    engine::RefPtr<engine::Node> first(engine::Node::create());
    engine::RefPtr<engine::Node> later(engine::Node::create());
    // Taken before the first binding, so that the later comparison counts only the references the
    // screen adds.
    const unsigned held = first->getReferenceCount();
    EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), "node_base", first.get()));
    EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), "node_base", later.get()));
    EXPECT_EQ(fresh->getObject("node_base"), first.get()) << "the name map keeps the first";
    // The one extra reference is the name map's. Had the member kept the earlier node after the
    // second binding, the count would be held + 2.
    EXPECT_EQ(first->getReferenceCount(), held + 1) << "the screen's own member lets the earlier node go";
    EXPECT_GT(later->getReferenceCount(), 1u) << "and holds the later one";
    // Checked before the mismatched part is offered, so the single line expected below can only
    // come from that one.
    EXPECT_TRUE(errors.lines.empty());

    // A plain Node is not the kind this member needs. The answer is still true, because the name
    // belongs to the screen, but the node is not kept under it and one report is logged.
    EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), "ccb_heart", engine::Node::create()));
    EXPECT_EQ(fresh->getObject("ccb_heart"), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0], source)) << errors.lines[0];
}

// A closed event says so; its button and the back key each lead once to the event's top.
TEST_F(EventPuzzleMissionRankingLayerTest, AClosedEventsNoticeLeadsToTheTopByButtonOrBackKey) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        // The guild list has a row even here, so the notice comes from the closed flag and not
        // from an empty ranking.
        ASSERT_NE(open(row(100003, 0), "", false), nullptr);
        PelmoraPopupBase* notice = layer->getCurrentPopup();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getName(), "pelmora-popup-event-end");
        // The input is sent only after the notice reports itself open, so neither way out is tried
        // on a popup still on its way in.
        ASSERT_TRUE(pumpUntil([&] { return notice->isOpen(); }, 5s));
        if (backKey)
            layer->keyBackClicked(nullptr);
        else
            notice->pressButton(0);
        frames(30);
        layer->keyBackClicked(nullptr); // after the notice: the screen is already leaving
        frames(30);
        // Comparing the whole list and not just its last entry is what proves "once": a second
        // change from the extra back key would make it two entries long.
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_PUZZLE_MISSION_TOP});
        layer->removeFromParent();
        layer = nullptr;
        // The manager goes on collecting across rounds; left alone, the back-key round would start
        // with the button round's scene already in the list.
        manager->types.clear();
    }
}

TEST_F(EventPuzzleMissionRankingLayerTest, AnEmptyGuildListOpensOnTheFriendsOverTheBoard) {
    ASSERT_NE(open("", row(100002, 0)), nullptr);
    // open() does not report a timeout, so the visible base is asserted before anything on it is
    // examined.
    ASSERT_TRUE(layer->getNodeVisible("node_base"));
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    // The whole id as a number, not its low 32 bits.
    EXPECT_NE(requestfixture::ownFields(requests.front()).find(R"("eventId":4294967297)"), std::string::npos)
        << requestfixture::ownFields(requests.front());
    EXPECT_EQ(layer->getCurrentTab(), EventPuzzleMissionRankingLayer::kTabFriend);
    EXPECT_TRUE(layer->getNodeVisible("node_friend"));
    EXPECT_FALSE(layer->getNodeVisible("node_community"));
    EXPECT_NE(shownRow(EventPuzzleMissionRankingLayer::kTabFriend, 100002), nullptr);
    // The board is looked up by its type among the children of its base node; the loop would keep
    // the last one if there were several.
    JigsawPuzzleNode* board = nullptr;
    for (engine::Node* child : layer->getObject("node_jigsaw_base")->getChildren())
        if (auto* b = dynamic_cast<JigsawPuzzleNode*>(child)) board = b;
    ASSERT_NE(board, nullptr);
    // SetUp owns pieces 0, 1 and 2. Checking one shown place and one hidden place catches both a
    // board that shows everything and one that shows nothing.
    EXPECT_TRUE(board->isPieceVisible(2, 0));
    EXPECT_FALSE(board->isPieceVisible(3, 0));
}

// Relies on the single orb from SetUp; with none, the same press would offer the recovery instead.
TEST_F(EventPuzzleMissionRankingLayerTest, NextWithAnOrbGoesToTheSupportersForThePuzzle) {
    ASSERT_NE(open(row(100003, 0), ""), nullptr);
    layer->onClickedNextButton(nullptr, PartsBase::kTouchUpInside);
    pumpUntil([this] { return !manager->types.empty(); }, 5s);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_SELECT_SUPPORTER});
    // The way back is recorded twice, in the parameter handed to the supporter scene and in the
    // ConfigQuest singleton, and both must name the ranking.
    EXPECT_TRUE(manager->last.isPuzzleMission);
    EXPECT_EQ(manager->last.previousSceneId, SCENE_PUZZLE_MISSION_RANKING);
    EXPECT_EQ(ConfigQuest::getInstance()->getReturnSceneId(), SCENE_PUZZLE_MISSION_RANKING);
}

TEST_F(EventPuzzleMissionRankingLayerTest, AnOrbGiftIsSentOnceAndDisablesTheHeart) {
    ASSERT_NE(open(row(100003, 0), ""), nullptr);
    // The answer is set after the screen is open but before the heart is pressed, as the gift
    // request goes out once the popup is confirmed.
    server->setReply("scoremode/orb/send", R"({"status":0,"result":{}})");
    EventPuzzleMissionRankingItem* item = shownRow(EventPuzzleMissionRankingLayer::kTabGuild, 100003);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->getNodeVisible("img_heart_disable"));
    item->onClickedHeartButton(nullptr, PartsBase::kTouchUpInside);
    frames(2);
    ScoreModeOrbPresentPopup* popup = nullptr;
    // The popup may hang on the screen or on any node above it, so the search climbs from the
    // layer through its parents and looks for the name among the direct children at each level.
    for (engine::Node* n = layer; n && !popup; n = n->getParent())
        popup = dynamic_cast<ScoreModeOrbPresentPopup*>(
            n->getChildByName(ScoreModePopup::nameOf(ScoreModeOrbPresentPopup::kClass)));
    ASSERT_NE(popup, nullptr);
    // No frame is run between the two presses, so the second surely arrives while the first is
    // still unanswered.
    popup->invokeButtonEvent("btn_right");
    popup->invokeButtonEvent("btn_right"); // a second press before the answer sends nothing
    // A popup on the screen is the sign that the answer has been handled; the count and the
    // statuses are read only after that.
    pumpUntil([this] { return layer->getCurrentPopup() != nullptr; }, 5s);
    EXPECT_EQ(count("scoremode/orb/send"), 1);
    // The row is looked up again and the old pointer dropped, since handling the answer may have
    // rebuilt the cells.
    item = shownRow(EventPuzzleMissionRankingLayer::kTabGuild, 100003);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getOrbSendableStatus(), ORB_ALREADY_SENT);
    EXPECT_TRUE(item->getNodeVisible("img_heart_disable"));
    // The stored list is checked as well as the visible row: if only the row had changed, a cell
    // built later from the list would offer the heart again.
    EXPECT_EQ(
        testsupport::TestAccess::rankingRequestOf(*layer)->getGuildRankingList().front().orbSendableStatus,
        ORB_ALREADY_SENT);
}

// The gift's answer for the other rows and the receiver: a reached day limit turns off every
// heart of both lists; a receiver who can take no more is marked so and told with its own popup;
// a refused gift sent nothing and leaves the heart as it was, with the error shown.
TEST_F(EventPuzzleMissionRankingLayerTest, AGiftsAnswerMarksTheDayLimitAndAnInvalidReceiver) {
    // receiver is the status expected for 100003, who gets the gift; other is the one expected for
    // 100004 in the guild list and for 100005 in the friend list. sentNotice tells whether the
    // popup that follows is the one for a gift sent or a different one.
    struct Case {
        const char* name;
        std::string reply;
        int receiver, other;
        bool sentNotice;
    };
    const Case cases[] = {
        {"a plain gift", R"({"status":0,"result":{}})", ORB_ALREADY_SENT, ORB_SENDABLE, true},
        {"invalid receiver", R"({"status":87,"result":{}})", ORB_INVALID_RECEIVED, ORB_SENDABLE, false},
        {"refused", R"({"status":10,"result":{}})", ORB_SENDABLE, ORB_SENDABLE, false},
        // last: the flag stays with the day
        {"day limit reached", R"({"status":0,"result":{"orbSendDayLimitFlg":true}})", ORB_ALREADY_SENT,
         ORB_ALREADY_SENT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three players with sendable hearts: the receiver, a second guild member and one friend,
        // so a change that reaches too many rows, or only one of the two lists, is seen.
        ASSERT_NE(open(row(100003, 0) + "," + row(100004, 0), row(100005, 0)), nullptr);
        server->setReply("scoremode/orb/send", c.reply);
        EventPuzzleMissionRankingItem* item = shownRow(EventPuzzleMissionRankingLayer::kTabGuild, 100003);
        ASSERT_NE(item, nullptr);
        item->onClickedHeartButton(nullptr, PartsBase::kTouchUpInside);
        frames(2);
        ScoreModeOrbPresentPopup* popup = nullptr;
        for (engine::Node* n = layer; n && !popup; n = n->getParent())
            popup = dynamic_cast<ScoreModeOrbPresentPopup*>(
                n->getChildByName(ScoreModePopup::nameOf(ScoreModeOrbPresentPopup::kClass)));
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent("btn_right");
        ASSERT_TRUE(pumpUntil([this] { return layer->getCurrentPopup() != nullptr; }, 5s));
        PelmoraPopupBase* notice = layer->getCurrentPopup();
        EXPECT_EQ(notice->getName() == "orb-present", c.sentNotice);
        // This refers to data owned by the screen's request, so it must not be used once the layer
        // is removed at the end of the round.
        const auto& guild = testsupport::TestAccess::rankingRequestOf(*layer)->getGuildRankingList();
        ASSERT_EQ(guild.size(), 2u);
        EXPECT_EQ(guild[0].orbSendableStatus, c.receiver);
        EXPECT_EQ(guild[1].orbSendableStatus, c.other);
        EXPECT_EQ(testsupport::TestAccess::rankingRequestOf(*layer)
                      ->getFriendRankingList()
                      .front()
                      .orbSendableStatus,
                  c.other);
        EventPuzzleMissionRankingItem* other = shownRow(EventPuzzleMissionRankingLayer::kTabGuild, 100004);
        ASSERT_NE(other, nullptr);
        // The drawn heart has to agree with the stored status on a row that was never pressed,
        // which shows that the day limit reaches the cells already on screen.
        EXPECT_EQ(other->getNodeVisible("img_heart_disable"), c.other != ORB_SENDABLE);
        // The notice is closed and given some frames to go before its screen is removed, so the
        // next round starts without it.
        layer->hidePopup(false);
        frames(10);
        layer->removeFromParent();
        layer = nullptr;
        server->clearRequests();
    }
}

// A refused orb recovery restored nothing: the screen shows the error, not the recovered
// notice, and the offer can be taken again.
TEST_F(EventPuzzleMissionRankingLayerTest, ARefusedRecoveryShowsItsErrorAndNotTheRecoveredNotice) {
    ASSERT_NE(open(row(100003, 0), ""), nullptr);
    // Set after open(), so the screen came up with one orb and must look at the count anew when
    // Next is pressed.
    orbs(0);
    TCoin coin;
    coin.accountId = 100001;
    // Exactly the cost of 10 set below, the smallest amount that leads to the confirmation and not
    // to the shortage popup.
    coin.coin = 10;
    TCoinDao::updateEntity(coin);
    MAppConfig cost;
    cost.name = "recovery_orb_cost_amount";
    cost.val = "10";
    MAppConfigDao::updateEntity(cost);
    server->setReply("scoremode/orb/recovery", R"({"status":40,"errorCode":500,"result":{}})");
    // The two popups hang in different places: the recovery offer is a child of the layer, the
    // confirmation a child of the running scene under a name that starts with the layer's.
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    layer->onClickedNextButton(nullptr, PartsBase::kTouchUpInside);
    frames(2);
    auto* cure =
        dynamic_cast<ScoreModeOrbCurePopup*>(layer->getChildByName("pelmora-popup-ScoreModeOrbCurePopup"));
    ASSERT_NE(cure, nullptr);
    cure->btnEvent(cure->getObject("btn_right"), PartsBase::kTouchUpInside);
    cure->removeFromParent();
    auto* remind = dynamic_cast<CommonRemindPopup*>(
        root->getChildByName("EventPuzzleMissionRankingLayer:CommonRemindPopup"));
    ASSERT_NE(remind, nullptr);
    // Only this OK sends the recovery; the right button of the offer merely brought up the
    // confirmation.
    remind->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    remind->removeFromParent();
    // Waits for both signs together: the request alone would be seen before its answer, and a
    // popup alone would not prove that the server was asked.
    ASSERT_TRUE(
        pumpUntil([this] { return count("scoremode/orb/recovery") == 1 && layer->getCurrentPopup(); }, 5s));
    frames(10);
    // The notice's wording is fetched by its key, so the test need not repeat the text. No line of
    // the popup now shown may contain it.
    const std::string recovered = CCINIParserManager::getInstance()->getCNLang("00444");
    for (const std::string& text : layer->getCurrentPopup()->getTexts())
        EXPECT_EQ(text.find(recovered), std::string::npos) << text;
    EXPECT_EQ(manager->types, std::vector<int>{});
}

// Without an orb, Next offers the recovery on this screen. With the coins for it, the back key
// closes the confirmation and the screen stays; without them, the coin shop comes after the
// caption and the list have gone.
TEST_F(EventPuzzleMissionRankingLayerTest,
       TheRecoveryConfirmationTakesTheBackKeyAndTheShopWaitsForTheCaption) {
    for (const bool enoughCoins : {true, false}) {
        SCOPED_TRACE(enoughCoins);
        ASSERT_NE(open(row(100003, 0), ""), nullptr);
        orbs(0);
        TCoin coin;
        coin.accountId = 100001;
        // One coin to either side of the limit: with a cost of 10, ten coins bring the
        // confirmation and nine bring the shortage popup.
        coin.coin = enoughCoins ? 10 : 9;
        TCoinDao::updateEntity(coin);
        MAppConfig cost;
        cost.name = "recovery_orb_cost_amount";
        cost.val = "10";
        MAppConfigDao::updateEntity(cost);
        layer->onClickedNextButton(nullptr, PartsBase::kTouchUpInside);
        frames(2);
        auto* cure = dynamic_cast<ScoreModeOrbCurePopup*>(
            layer->getChildByName("pelmora-popup-ScoreModeOrbCurePopup"));
        ASSERT_NE(cure, nullptr);
        cure->btnEvent(cure->getObject("btn_right"), PartsBase::kTouchUpInside);
        frames(2);
        engine::Node* root = engine::Director::getInstance()->getRunningScene();
        if (enoughCoins) {
            auto* remind = dynamic_cast<CommonRemindPopup*>(
                root->getChildByName("EventPuzzleMissionRankingLayer:CommonRemindPopup"));
            ASSERT_NE(remind, nullptr);
            engine::RefPtr<CommonRemindPopup> keepRemind(remind); // it leaves once closed
            ASSERT_TRUE(pumpUntil([&] { return remind->isOpen(); }, 5s));
            // The key goes to the layer although the confirmation belongs to the scene, so the
            // layer has to hand it on to the popup and not act on it itself.
            layer->keyBackClicked(nullptr);
            frames(30);
            EXPECT_FALSE(remind->isOpen());
            // Closing by the back key counts as declining, so no recovery may have been requested.
            EXPECT_EQ(count("scoremode/orb/recovery"), 0);
            EXPECT_TRUE(manager->types.empty()) << "the back key left the screen under the confirmation";
        } else {
            // Here the popup is found by its type, the first match among the layer's own children.
            GachaPopupBase* found = nullptr;
            for (engine::Node* child : layer->getChildren())
                if (!found) found = dynamic_cast<GachaPopupBase*>(child);
            ASSERT_NE(found, nullptr) << "the shortage popup is on the screen";
            found->invokeButtonEvent("btn_right");
            // This and the next check run right after the press with no frame between: the list
            // must already be moving while the scene change is still held back.
            EXPECT_TRUE(manager->types.empty()) << "the coin shop waits for the caption";
            EXPECT_TRUE(layer->getTable(layer->getCurrentTab())->listItemMoving) << "the list leaves too";
            ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_SHOP_COIN});
        }
        layer->removeFromParent();
        layer = nullptr;
        manager->types.clear();
        // The confirmation hangs on the scene and does not go with the layer, so it is removed
        // separately. The loop walks a copy of the child list, because removing a child changes
        // the list being walked.
        for (engine::Node* child :
             std::vector<engine::Node*>(root->getChildren().begin(), root->getChildren().end()))
            if (dynamic_cast<CommonRemindPopup*>(child)) child->removeFromParent();
        server->clearRequests();
    }
}

// The list takes the scroll area's size; a list longer than it gets its bar two points to the
// right of the list, a short one none.
TEST_F(EventPuzzleMissionRankingLayerTest, TheListFillsTheScrollAreaAndOnlyALongOneHasABarBesideIt) {
    // Two rows are meant to fit the area and thirty to run past it, one round for each side of the
    // rule.
    for (const int rows : {2, 30}) {
        SCOPED_TRACE(rows);
        std::string guild;
        // A comma goes before every row but the first, so two rows give 200000 and 200001 with one
        // comma between them and no stray one at the ends.
        for (int i = 0; i < rows; ++i)
            guild += (i ? "," : "") + row(200000 + i, 0);
        ASSERT_NE(open(guild, ""), nullptr);
        PelmoraTableView* table = layer->getTable(EventPuzzleMissionRankingLayer::kTabGuild);
        ASSERT_NE(table, nullptr);
        const engine::Size area = layer->getObject("node_scroll")->getContentSize();
        EXPECT_FLOAT_EQ(table->getViewSize().width, area.width);
        EXPECT_FLOAT_EQ(table->getViewSize().height, area.height);
        // Stays null when no bar is among the children, which is just what the short list expects.
        SpriteBuilderScrollBar* bar = nullptr;
        for (engine::Node* child : layer->getObject("node_position")->getChildren())
            if (auto* b = dynamic_cast<SpriteBuilderScrollBar*>(child)) bar = b;
        if (rows == 2) {
            EXPECT_EQ(bar, nullptr);
        } else {
            ASSERT_NE(bar, nullptr);
            // The bar's left edge is counted from the list's right edge: a list at x 10 that is
            // 300 wide puts it at 312.
            EXPECT_FLOAT_EQ(bar->getPositionX(), table->getPositionX() + table->getViewSize().width + 2);
            EXPECT_FLOAT_EQ(bar->getPositionY(), table->getPositionY());
        }
        layer->removeFromParent();
        layer = nullptr;
        server->clearRequests();
    }
}

} // namespace
