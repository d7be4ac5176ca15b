// The guild top on a running director: drawn from the refreshed stores (labels, badges,
// facility slots by position, one to three figures), a player outside any guild led to the
// entrance, one way out at a time, and a failed item receipt that leaves the screen usable.
#include "Classes/pelmora/Scene/guild/basis/GuildTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kNow = 1780000000;

// A whole refresh answer, used both as the server's reply and to fill the stores directly. The
// player is an ordinary member and Aster the master; both joined in 2020, far more than three days
// before kNow. The argument is the text of a JSON array of facilities.
std::string memberReply(const std::string& facilities = "[]") {
    return R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":301,"guildName":"Rose","memberCount":2,
        "memberCountLimit":20,"facilityList":)" +
           facilities + R"(},"memberList":[
        {"accountId":"100001","nickName":"Me","guildRole":0,"joinedDate":"2020-01-01 00:00:00"},
        {"accountId":"200","nickName":"Aster","guildRole":1,"joinedDate":"2020-01-01 00:00:00"}],
        "chatList":[],"readChatId":"0","historyList":[],"visitList":[],"partyOpened":false,
        "guildEventDto":{"guildEventOpened":false}}})";
}

// Depth first, starting with the node itself, and the first match wins. Hidden nodes are found as
// well, which is what visible() relies on.
engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

class GuildTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // kNow is in seconds, the device clock in milliseconds.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // A test that took the screen down itself has set the pointer to null, and then there is
        // nothing left to remove.
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    GuildTopLayer* open(const std::string& reply) {
        // The reply has to be in place first, because the screen asks for its refresh by itself on
        // the way in.
        server->setReply("guild/organize/refresh", reply);
        layer = dynamic_cast<GuildTopLayer*>(PartsBase::loadUI(GuildTopLayer::kLayout));
        // Null when the layout yields no such layer, so the tests assert on the result before they
        // go on.
        if (!layer) return nullptr;
        layer->startPreloadResource();
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        // A request is waited for before the idle state: right after addChild nothing may be on
        // its way yet, and waitIdle could return before the refresh went out.
        pumpUntil([&] { return !server->apiPaths().empty(); }, 3s);
        waitIdle();
        frames(30); // the caption has come in
        return layer;
    }
    // Fires the button's actions directly, with no touch position involved. A missing button ends
    // only this helper, not the test.
    void tap(const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(find(layer, name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(32u);
    }
    // A missing node counts as not visible, so a false answer does not prove that the node exists.
    bool visible(const char* name) {
        engine::Node* node = find(layer, name);
        return node && node->isVisible();
    }
    std::string labelText(const char* name) {
        auto* label = dynamic_cast<engine::Label*>(find(layer, name));
        return label ? label->getString() : "<none>";
    }

    // Facility 1 in place 2, whose level 1 gives an item every 600 s.
    static void receivableFacility() {
        MFacility master;
        master.facilityId = 1;
        // The place decides the slot: this facility appears at getFacilityNode(2), whatever its
        // id.
        master.showPosition = 2;
        MFacilityDao::updateEntity(master);
        MFacilityBonus interval;
        interval.facilityId = 1;
        // The row is for level 1, so the facility in the reply has to be at level 1 for the
        // interval to apply.
        interval.facilityLevel = 1;
        interval.bonusType = FACILITY_BONUS_ITEM_INTERVAL;
        interval.bonusParam1 = 600;
        MFacilityBonusDao::updateEntity(interval);
    }

    // Whoever removes the screen within a test sets this to null, or TearDown would use it again.
    GuildTopLayer* layer = nullptr;
};

TEST_F(GuildTopLayerTest, DrawnFromTheRefreshedGuild) {
    // The figures are chosen from what the stores hold before the screen enters.
    ConfigGuildInclusive before;
    before.setup(CCJSONConverter::getInstance()->dictionaryFrom(memberReply().c_str()));
    ASSERT_NE(open(memberReply()), nullptr);
    EXPECT_EQ(labelText("_guildNameLabel"), "Rose");
    // The master's name is that of the member with role 1, not the player's.
    EXPECT_EQ(labelText("_masterNickNameLabel"), "Aster");
    EXPECT_EQ(labelText("_memberCountLabel"), "2/20");
    EXPECT_FALSE(visible("_guildEventNode"));
    // With two members the screen shows one or two figures, so only the bounds are fixed here.
    const std::size_t shown = testsupport::TestAccess::shownMembersOf(*layer).size();
    EXPECT_GE(shown, 1u);
    EXPECT_LE(shown, 2u);
    std::size_t figures = 0;
    // Goes over all slots: the visible ones must match the members chosen, and none may stay
    // visible without a member.
    for (std::size_t i = 0; i < GuildTopLayer::kSlotCount; ++i)
        figures += testsupport::TestAccess::selfyNodeOf(*layer, i)->isVisible() ? 1 : 0;
    EXPECT_EQ(figures, shown);
}

TEST_F(GuildTopLayerTest, Badges) {
    // The screen is opened once; the cases then change the stores and redraw it, with no further
    // refresh.
    ASSERT_NE(open(memberReply()), nullptr);
    struct Case {
        const char* what;
        std::int64_t joinedAgo;
        int role;
        bool entryWaits;
        bool memberBadge, managementBadge;
    };
    // Three days are 259,200 s: the member badge shows at 259,199 and is gone at 259,200. The
    // first two cases have an entry request waiting as well, yet an ordinary member gets no
    // management badge for it. The master has none either when nothing waits.
    const Case cases[] = {
        {"joined just under three days ago", 259199, 0, true, true, false},
        {"joined three days ago", 259200, 0, true, false, false},
        {"sub-master with an entry request", 259200, 2, true, false, true},
        {"master without anything waiting", 259200, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a copy, so the new join time and role reach the store only through update().
        GuildMemberDto me = GuildMemberDao::getInstance()->findMember(100001);
        me.joinedDate = kNow - c.joinedAgo;
        me.guildRole = c.role;
        GuildMemberDao::getInstance()->update(me);
        // Drops what an earlier case left in the inbox; the last case needs it empty right after
        // one that filled it.
        GuildEntryInboxDao::destroyInstance();
        if (c.entryWaits) {
            ConfigGuildInclusive state; // the member reply fills the entry inbox too
            state.setup(CCJSONConverter::getInstance()->dictionaryFrom(
                R"({"status":0,"result":{"joinedGuild":true,"entryInbox":[{"guildEntryId":"9"}]}})"));
            // Written once more after the load, so that the join time and role of the case are the
            // ones in the store when the screen is redrawn.
            GuildMemberDao::getInstance()->update(me);
        }
        layer->updateContent();
        EXPECT_EQ(visible("_memberButtonBadge"), c.memberBadge);
        EXPECT_EQ(visible("_managementButtonBadge"), c.managementBadge);
    }
}

TEST_F(GuildTopLayerTest, APlayerOutsideAnyGuildIsLedToTheEntrance) {
    // A successful answer, status 0, which merely says that the player has no guild: this is not
    // the error path.
    ASSERT_NE(open(R"({"status":0,"result":{"joinedGuild":false,"inviteInbox":[],"entryOutbox":[]}})"),
              nullptr);
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "guild-organize-inclusive");
    EXPECT_EQ(popup->getTexts().front(), "You are no longer in a guild.");
    // The way to the entrance begins with this button; until then the screen stays under the
    // popup.
    popup->pressButton(0);
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_ENTRANCE});
}

TEST_F(GuildTopLayerTest, OneWayOutAtATime) {
    ASSERT_NE(open(memberReply()), nullptr);
    // The first tap starts the way out and makes the screen busy at once, before any scene change
    // is recorded.
    tap("btn_chat");
    EXPECT_TRUE(layer->isBusy());
    tap("btn_member"); // the caption is on its way out: nothing
    layer->keyBackClicked(nullptr);
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    // A second change caused by the tap or the back key could come a little later; without these
    // frames the check would run too early to see it.
    frames(10);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_CHAT});
}

// A failed receipt that is not sent again leaves the screen busy until it is entered again.
TEST_F(GuildTopLayerTest, AFailedItemReceiptClosedWithoutRetryLeavesTheScreenInert) {
    // The master rows have to be stored before the screen opens and fills its slots.
    receivableFacility();
    // The two failures differ in their status. The second also carries a rewardList, to show that
    // the list is not used when the receipt is refused.
    struct Case {
        const char* what;
        const char* reply;
    } cases[] = {
        {"an error status", R"({"status":2,"result":{"errorCode":2,"errorMsg":"busy","closeAble":true}})"},
        // A refusal received nothing: no reward popup, whatever an earlier receipt left.
        {"refused in its answer", R"({"status":10,"result":{"errorCode":2,"rewardList":[{"o":1}]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("guild/facility/receiveItem", c.reply);
        // Level 1 matches the interval row of receivableFacility.
        ASSERT_NE(open(memberReply(R"([{"guildId":301,"facilityId":1,"facilityLevel":1,"investPoint":10}])")),
                  nullptr);
        // Emptied after opening, so that the check at the end covers only what follows the failed
        // receipt.
        manager->types.clear();
        GuildTopFacilityNode* slot = layer->getFacilityNode(2);
        ASSERT_TRUE(slot->isVisible()); // by its showPosition
        // The facility stands in place 2, so the first slot stays hidden.
        EXPECT_FALSE(layer->getFacilityNode(0)->isVisible());
        ASSERT_TRUE(slot->canReceiveItem()); // never received: due long ago
        slot->onClickedFacilityButton(nullptr, 32);
        // Busy from the press on, before the request has even been sent.
        EXPECT_TRUE(layer->isBusy());
        // The refresh of the opening is already on the list, so the last path is looked at rather
        // than whether there is any.
        pumpUntil([&] { return server->apiPaths().back() == "guild/facility/receiveItem"; }, 3s);
        waitIdle();
        frames(5);
        EXPECT_EQ(layer->getChildByName("pelmora-popup-PartyPopupItem"), nullptr);
        PelmoraPopupBase* error = layer->getCurrentPopup();
        ASSERT_NE(error, nullptr);
        const std::vector<std::string> labels = error->getButtonLabels();
        auto close = std::find(labels.begin(), labels.end(), "Close");
        // The closing button can be labelled either way; "Close" is looked for first and "OK" only
        // when there is none.
        if (close == labels.end()) close = std::find(labels.begin(), labels.end(), "OK");
        ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
        EXPECT_TRUE(layer->isBusy()); // while the error popup is open
        // The distance from the first label is the index pressButton expects. With the labels
        // "Retry" and "Close" it would be 1.
        error->pressButton(static_cast<std::size_t>(close - labels.begin()));
        frames(20);
        // Closing the error does not free the screen: it stays busy, and the tap on the chat
        // button below leads nowhere.
        EXPECT_TRUE(layer->isBusy());
        tap("btn_chat");
        frames(20);
        EXPECT_TRUE(manager->types.empty());
        // open() of this fixture does not remove an earlier screen, so each round has to take its
        // own down before the next.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The back key closes the guild's information over the received items first; only then
// the received items, which frees the screen.
TEST_F(GuildTopLayerTest, TheBackKeyTakesTheReceivedItemsAfterTheOtherPopups) {
    receivableFacility();
    server->setReply(
        "guild/facility/receiveItem",
        R"({"status":0,"result":{"rewardList":[{"objectType":2,"objectId":0,"rewardCount":10}]}})");
    ASSERT_NE(open(memberReply(R"([{"guildId":301,"facilityId":1,"facilityLevel":1,"investPoint":10}])")),
              nullptr);
    layer->getFacilityNode(2)->onClickedFacilityButton(nullptr, 32);
    // The popup comes only after the answer, so it is waited for by its name.
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName("pelmora-popup-PartyPopupItem"); }, 3s));
    ASSERT_TRUE(layer->isBusy());
    GuildInfoPopup* info = GuildInfoPopup::createFromFile();
    ASSERT_NE(info, nullptr);
    // The test builds this popup itself, so it gives it the name by which it is looked up below.
    info->setName("pelmora-popup-GuildInfoPopup");
    info->open();
    // The largest 32-bit order puts the information above the received items, as the one the back
    // key should meet first.
    layer->addChild(info, 2147483647);
    frames(20);
    layer->keyBackClicked(nullptr);
    // The information needs some frames to go away, so its end is waited for before the second
    // press.
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName("pelmora-popup-GuildInfoPopup"); }, 3s));
    EXPECT_NE(layer->getChildByName("pelmora-popup-PartyPopupItem"), nullptr);
    EXPECT_TRUE(layer->isBusy());
    layer->keyBackClicked(nullptr);
    // No frames run in between: the screen is free as soon as the second press has been handled.
    EXPECT_FALSE(layer->isBusy());
    // Neither press led out of the screen.
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(GuildTopLayerTest, AnOpenFacilityLeadsThroughItsInformationToTheInvestment) {
    MFacility master;
    master.facilityId = 1;
    master.showPosition = 0;
    // The investment is open from ten seconds before to ten seconds after the fixed clock, which
    // puts kNow inside the period.
    master.investStartDate = kNow - 10;
    master.investEndDate = kNow + 10;
    MFacilityDao::updateEntity(master);
    ASSERT_NE(open(memberReply(R"([{"guildId":301,"facilityId":1,"facilityLevel":0,"investPoint":0}])")),
              nullptr);
    GuildTopFacilityNode* slot = layer->getFacilityNode(0);
    ASSERT_TRUE(slot->canInvest());
    EXPECT_FALSE(slot->canReceiveItem()); // no item bonus at this level
    slot->onClickedFacilityButton(nullptr, 32);
    // Looked up without waiting: the information is there as soon as the press has been handled.
    auto* info = dynamic_cast<FacilityInfoPopup*>(layer->getChildByName("pelmora-popup-FacilityInfoPopup"));
    ASSERT_NE(info, nullptr);
    // The information's OK starts the way to the investment, so the screen is busy until the scene
    // changes.
    info->onClickedOkButton(nullptr, 32);
    EXPECT_TRUE(layer->isBusy());
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    // Asserted rather than expected, because back() below needs a recorded scene.
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_GUILD_FACILITY_INVEST});
    // The parameters are held by their base type; the cast shows that the right kind was passed,
    // and the check after it that it names the facility pressed.
    auto* parameter = dynamic_cast<FacilityInvestLayerParameter*>(manager->parameters.back().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->facilityId, 1);
}

TEST_F(GuildTopLayerTest, TheEventPanel) {
    ASSERT_NE(open(memberReply()), nullptr);
    // One ranking reward for event 44, the same event as in all the cases, so differences in the
    // rank come from type, status and ranking alone.
    MEventGuildPointReward reward;
    reward.planEventId = 44;
    reward.rewardType = RewardType::Ranking;
    MEventGuildPointRewardDao::updateEntity(reward);
    struct Case {
        int type, status, ranking;
        bool panel, rank;
        const char* rankText;
    };
    // Type 1 shows its rank in status 1 and 2 but not in 5. Status 1 reads "Counting"; status 2
    // depends on the ranking, where 0 reads "Not ranked yet" and 1234 reads "Rank 1,234". Type 3
    // has the panel without a rank, type 2 has no panel.
    const Case cases[] = {{1, 5, 0, true, false, ""},
                          {1, 1, 0, true, true, "Counting"},
                          {1, 2, 0, true, true, "Not ranked yet"},
                          {1, 2, 1234, true, true, "Rank 1,234"},
                          {3, 2, 0, true, false, ""},
                          {2, 2, 0, false, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        GuildEvent event;
        event.guildEventOpened = true;
        event.planEventId = 44;
        event.planEventType = c.type;
        event.eventStatus = c.status;
        event.ranking = c.ranking;
        event.point = 12345;
        // The event goes straight into the store, and updateContent then redraws the panel from it
        // without a request.
        GuildBelongingDao::getInstance()->setGuildEvent(event);
        layer->updateContent();
        EXPECT_EQ(visible("_guildEventNode"), c.panel);
        // With the panel hidden, its labels are of no interest and are not compared.
        if (!c.panel) continue;
        EXPECT_EQ(labelText("_guildPointLabel"), "12,345");
        EXPECT_EQ(visible("_guildRankingNode"), c.rank);
        // The text counts only while the rank is shown.
        if (c.rank) {
            EXPECT_EQ(labelText("_guildRankingLabel"), c.rankText);
        }
    }
}

TEST_F(GuildTopLayerTest, ARefreshWithALevelUpShowsItsPopupAfterTheRedraw) {
    std::string reply = memberReply();
    // The reply ends in three braces, for the event, the result and the whole. The last "}}"
    // begins at the one closing the result, so the list lands inside the result, right after the
    // event.
    reply.insert(reply.rfind("}}"),
                 R"(,"facilityLevelupList":[{"facilityId":1,"beforeLevel":0,"afterLevel":1}])");
    ASSERT_NE(open(reply), nullptr);
    auto* popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName("FacilityLevelupPopup"));
    ASSERT_NE(popup, nullptr);
    // The labels are already drawn while the popup is up, which shows that the redraw did not wait
    // for it.
    EXPECT_EQ(labelText("_guildNameLabel"), "Rose");
}

// A refresh that comes while earlier level-ups are shown waits for them, then shows its own.
TEST_F(GuildTopLayerTest, LevelUpsOfALaterRefreshFollowThoseStillShown) {
    // The same insertion for a chosen facility, so the two refreshes report different level-ups.
    auto withLevelUp = [this](int facility) {
        std::string reply = memberReply();
        reply.insert(reply.rfind("}}"), R"(,"facilityLevelupList":[{"facilityId":)" +
                                            std::to_string(facility) +
                                            R"(,"beforeLevel":0,"afterLevel":1}])");
        return reply;
    };
    ASSERT_NE(open(withLevelUp(1)), nullptr);
    // Collected anew from the screen's direct children at each call, since popups come and go
    // between the checks.
    auto levelUps = [this] {
        std::vector<FacilityLevelupPopup*> shown;
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<FacilityLevelupPopup*>(child)) shown.push_back(popup);
        return shown;
    };
    ASSERT_EQ(levelUps().size(), 1u);
    server->setReply("guild/organize/refresh", withLevelUp(2));
    // A second refresh on the same screen, while the popup of the first is still open.
    layer->reloadGuildInfo();
    waitIdle();
    frames(5);
    ASSERT_EQ(levelUps().size(), 1u) << "the later one waits";
    FacilityLevelupPopup* first = levelUps().front();
    // Calls the popup's OK handler directly; this is what lets the waiting level-up come up.
    first->invokeEventOkButton();
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Looks for a popup other than the first instead of counting, as the first may still
            // be there while it closes. The old pointer is only compared here, never followed.
            const std::vector<FacilityLevelupPopup*> shown = levelUps();
            return std::any_of(shown.begin(), shown.end(), [first](auto* p) { return p != first; });
        },
        std::chrono::seconds(3)));
}

} // namespace

namespace {

// A figure's speech opens the viewer of its member over the screen, once; a touch on it or
// the back key closes it.
TEST_F(GuildTopLayerTest, AFiguresSpeechOpensItsMembersViewerUntilATouchOrTheBackKey) {
    ConfigGuildInclusive before;
    // Filled before opening, because the figures are chosen from the stores as the screen enters.
    before.setup(CCJSONConverter::getInstance()->dictionaryFrom(memberReply().c_str()));
    ASSERT_NE(open(memberReply()), nullptr);
    // Which slots are filled varies from one opening to the next, so the first visible one is
    // taken.
    GuildTopSelfyNode* slot = nullptr;
    for (std::size_t i = 0; i < GuildTopLayer::kSlotCount && !slot; ++i)
        if (testsupport::TestAccess::selfyNodeOf(*layer, i)->isVisible())
            slot = testsupport::TestAccess::selfyNodeOf(*layer, i);
    ASSERT_NE(slot, nullptr);
    // The second round also shows that a viewer can be opened again after the first was closed.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        slot->onClickedSerifButton(nullptr, 32);
        slot->onClickedSerifButton(nullptr, 32); // one viewer, not two
        frames(2);
        std::vector<CharaDetailMotion*> viewers;
        for (engine::Node* child : layer->getChildren())
            if (auto* viewer = dynamic_cast<CharaDetailMotion*>(child)) viewers.push_back(viewer);
        // Two presses, one viewer: counted among the direct children, because a lookup by name
        // would return one even if there were two.
        ASSERT_EQ(viewers.size(), 1u);
        EXPECT_EQ(viewers[0]->getName(), GuildTopLayer::kCharaDetailMotionName);
        EXPECT_EQ(viewers[0]->getLocalZOrder(), 2147483647);
        const std::vector<EmotionalPrince*> pictures = guildscreen::nodesOf<EmotionalPrince>(viewers[0]);
        ASSERT_EQ(pictures.size(), 1u);
        // The picture is the leader card of the member in the slot that was pressed, not of
        // another figure.
        EXPECT_EQ(pictures[0]->getCardId(), static_cast<long>(slot->getDispData().leaderCardId));
        if (byBackKey) {
            layer->keyBackClicked(nullptr);
        } else {
            // The viewer has to claim the touch when it begins in order to get its end, and it is
            // the end that closes it.
            EXPECT_TRUE(viewers[0]->onTouchBegan(nullptr, nullptr));
            viewers[0]->onTouchEnded(nullptr, nullptr);
        }
        frames(2);
        EXPECT_EQ(layer->getChildByName(GuildTopLayer::kCharaDetailMotionName), nullptr);
        EXPECT_TRUE(manager->types.empty()); // the back key closed only the viewer
    }
}

} // namespace

namespace {

// A member's figure is his shown card's, except that a twice-evolved form walks as the card
// two steps before it; one step back only keeps the card's own.
TEST_F(GuildTopLayerTest, ATwiceEvolvedLeaderWalksAsTheCardTwoStepsBefore) {
    // Each row is one evolution step. 3001 to 3002 to 3003 makes 3003 a twice-evolved card that
    // walks as 3001; 4002 has a single step behind it and walks as itself.
    const struct {
        std::int64_t from, to;
        CharacterType type;
    } evolutions[] = {{3001, 3002, CharacterType::Sun},
                      {3002, 3003, CharacterType::Twinkle},
                      {4001, 4002, CharacterType::Twinkle}};
    for (const auto& e : evolutions) {
        MCardEvolution row;
        row.cardId = e.from;
        row.evoAfterCardId = e.to;
        row.characterType = e.type;
        MCardEvolutionDao::updateEntity(row);
    }
    std::string reply = memberReply();
    // The count is the length of the text replaced: 10 for the quoted key, 1 for the colon, 4 for
    // the quoted name and 1 for the comma make 16. With "Aster" it is 19.
    reply.replace(reply.find(R"("nickName":"Me",)"), 16, R"("nickName":"Me","leaderCardId":3003,)");
    reply.replace(reply.find(R"("nickName":"Aster",)"), 19, R"("nickName":"Aster","leaderCardId":4002,)");
    ConfigGuildInclusive before;
    before.setup(CCJSONConverter::getInstance()->dictionaryFrom(reply.c_str()));
    // Pairs of the member's leader card and the card his figure was drawn as.
    std::vector<std::pair<std::int64_t, std::int64_t>> figures;
    // The screen shows one or two of the members, drawn at random: open it until both were seen.
    for (int visit = 0; visit < 20 && figures.size() < 2; ++visit) {
        ASSERT_NE(open(reply), nullptr);
        for (std::size_t i = 0; i < GuildTopLayer::kSlotCount; ++i) {
            GuildTopSelfyNode* slot = testsupport::TestAccess::selfyNodeOf(*layer, i);
            // An empty slot may give no body at all, and nodesOf answers an empty list for a null
            // node, so the test for null can follow below.
            const std::vector<ChibiSelfy*> bodies = guildscreen::nodesOf<ChibiSelfy>(slot);
            ChibiSelfy* figure = bodies.empty() ? nullptr : bodies.front();
            if (!slot || !slot->isVisible() || !figure) continue;
            // The card drawn is read from the figure's dumped state, where it is text and has to
            // be turned into a number.
            const std::pair<std::int64_t, std::int64_t> seen{
                slot->getDispData().leaderCardId, std::stoll(testsupport::dumpedField(figure, "card"))};
            // A pair seen before is left out, so a size of two means that both members were seen
            // and ends the visits.
            if (std::find(figures.begin(), figures.end(), seen) == figures.end()) figures.push_back(seen);
        }
        // The screen is taken down before the next visit, since open() would put another beside
        // it.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    // The members turn up in random order, so the pairs are sorted before they are compared.
    std::sort(figures.begin(), figures.end());
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{{3003, 3001}, {4002, 4002}};
    EXPECT_EQ(figures, expected);
}

} // namespace
