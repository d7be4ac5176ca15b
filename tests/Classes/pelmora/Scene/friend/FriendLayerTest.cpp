// The friend screen against the fixture server: the list order by each sort type (ties stay
// newest first), the reply codes and their messages, the searched id's checks (the own id,
// letters, ids past 64 bits, one past 2^53 sent exactly, a double tap), a refused removal that keeps the
// friend, the receive switch after a refusal, the applications refused here, and an open
// confirmation that lets no other request start.
#include "Classes/pelmora/Scene/friend/FriendLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigFriendList.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceDetailInfoPopup.h"
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TestAccess;

std::string entry(const char* id, const char* name, int rank, const char* played, int level) {
    return std::string(R"({"accountId":")") + id + R"(","nickName":")" + name + R"(","rank":)" +
           std::to_string(rank) + R"(,"message":"m","lastPlayTime":")" + played +
           R"(","card":{"cardId":0,"cardLevel":)" + std::to_string(level) + "}}";
}

std::string listReply(const std::vector<std::string>& friends, const std::vector<std::string>& received,
                      bool withSetting = true, int maxFriend = 30) {
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& e : v)
            s += (s.empty() ? "" : ",") + e;
        return s;
    };
    return R"({"status":0,"result":{"friendList":[)" + join(friends) + R"(],"receivedList":[)" +
           join(received) + "]" +
           (withSetting
                ? R"(,"setting":{"maxFriend":)" + std::to_string(maxFriend) + R"(,"maxMessageCount":10})"
                : "") +
           R"(,"receiveSwitch":1}})";
}

class FriendLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE);
        FriendLayer::_friendTypeNow = FriendLayer::FRIEND_TYPE_FRIEND;
        FriendLayer::_sortType = FriendLayer::SORT_TYPE_LAST_PLAY;
        FriendLayer::_dispType = 0;
        FriendLayer::_friendScrollOffsetY = 0;
        FriendLayer::_unapprovedScrollOffsetY = 0;
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
    }
    FriendLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<FriendLayer*>(child)) return layer;
        return nullptr;
    }
    // Home, then the friend screen with its list in.
    FriendLayer* open(const std::string& list) {
        startServer("startup");
        server->setReply("account/friend/friendList", list);
        openTitle();
        tapAndLogIn();
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        fixture::setSectionTutorialFinished(SCENE_FRIEND, 0, true);
        app->changeSceneExec(SceneBuildInfo(SCENE_FRIEND, nullptr));
        FriendLayer* layer = nullptr;
        EXPECT_TRUE(pumpUntil(
            [&] {
                return currentType() == SCENE_FRIEND && (layer = screen()) && idle() &&
                       !layer->isConnecting();
            },
            10s));
        server->clearRequests();
        return layer;
    }
    std::vector<std::int64_t> ids(const FriendLayer* layer) const {
        std::vector<std::int64_t> out;
        for (const FriendData& f : TestAccess::friendDataListOf(*layer))
            out.push_back(f.accountId);
        return out;
    }
    static std::string popupText(FriendLayer* layer) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // The search page's search button, as the page hands itself to the screen.
    static void pressSearch(FriendLayer* layer) {
        FriendSearch* page = TestAccess::searchPageOf(*layer);
        ASSERT_NE(page, nullptr);
        page->getCallbackSearch()(page);
    }
    void closePopup(FriendLayer* layer) {
        if (layer->getCurrentPopup()) layer->hidePopup(false);
        frames(10);
    }
    // Presses a button of the screen's popup once it takes touches.
    void press(FriendLayer* layer, std::size_t index) {
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = layer->getCurrentPopup();
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        layer->getCurrentPopup()->pressButton(index);
    }
    // The first node of that name under node, at any depth.
    static engine::Node* named(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = named(child, name)) return found;
        return nullptr;
    }
    static std::string labelText(engine::Node* node, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(named(node, name));
        return label ? label->getString() : "<no label " + name + ">";
    }
    // The application settings popup of the screen, opened and taking presses.
    FriendApplicationPopup* openApplicationSettings(FriendLayer* layer) {
        engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
        layer->btnFriendApplicationFunction(button.get(), PartsBase::kTouchUpOutside);
        auto* popup =
            dynamic_cast<FriendApplicationPopup*>(layer->getChildByName(FriendApplicationPopup::kNodeName));
        if (popup) frames(10);
        return popup;
    }
    static std::string text(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
    int count(const std::string& path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

TEST_F(FriendLayerTest, EachSortTypeOrdersTheFriendsAndTiesStayNewestFirst) {
    // 2 and 3 share a rank and a level; 3 played last.
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5),
                                         entry("3", "c", 40, "2026-12-03 10:00:00", 5),
                                         entry("4", "d", 10, "2026-12-02 10:00:00", 30)},
                                        {}));
    ASSERT_NE(layer, nullptr);
    struct Case {
        FriendLayer::SortType type;
        std::vector<std::int64_t> order;
        const char* label;
    } cases[] = {
        {FriendLayer::SORT_TYPE_LAST_PLAY, {3, 4, 2}, "Last played"},
        {FriendLayer::SORT_TYPE_RANK, {3, 2, 4}, "Rank"},
        {FriendLayer::SORT_TYPE_ATTRIBUTE, {3, 4, 2}, "Attribute"}, // no master rows: all equal
        {FriendLayer::SORT_TYPE_LEVEL, {4, 3, 2}, "Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        layer->sortFriendList(c.type);
        EXPECT_EQ(ids(layer), c.order);
        EXPECT_EQ(layer->getText("txt_sort"), c.label);
    }
    EXPECT_EQ(layer->getText("txt_friendnum"), "3/30");
    engine::Node* badge = layer->getObject("node_unapproved_badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible()) << "no request received";
}

// The attribute order reads the supporters' master rows, lowest attribute first; a card with
// no master row counts as attribute 0, and equal attributes stay newest first.
TEST_F(FriendLayerTest, TheAttributeOrderReadsTheMasterRows) {
    auto withCard = [](const char* id, const char* played, int cardId) {
        std::string e = entry(id, "f", 10, played, 1);
        const std::string from = R"("cardId":0)";
        return e.replace(e.find(from), from.size(), R"("cardId":)" + std::to_string(cardId));
    };
    FriendLayer* layer =
        open(listReply({withCard("1", "2026-12-04 10:00:00", 501), withCard("2", "2026-12-03 10:00:00", 502),
                        withCard("3", "2026-12-01 10:00:00", 503), withCard("4", "2026-12-05 10:00:00", 504)},
                       {}));
    ASSERT_NE(layer, nullptr);
    for (auto [cardId, attr] : {std::pair{501, 3}, std::pair{502, 1}, std::pair{504, 1}}) {
        MCard card;
        card.cardId = cardId;
        card.attr = attr;
        MCardDao::updateEntity(card);
    }
    layer->sortFriendList(FriendLayer::SORT_TYPE_ATTRIBUTE);
    EXPECT_EQ(ids(layer), (std::vector<std::int64_t>{3, 4, 2, 1}));
}

// The sort button turns on a release of a control button only, one step round the four
// orders at a time; the badge counts the received requests up to 99.
TEST_F(FriendLayerTest, TheSortButtonTurnsOnAReleaseAndTheBadgeCountsUpTo99) {
    std::vector<std::string> received;
    for (int i = 0; i < 150; ++i)
        received.push_back(entry(std::to_string(1000 + i).c_str(), "r", 10, "2026-12-02 10:00:00", 1));
    FriendLayer* layer = open(listReply(
        {entry("2", "b", 40, "2026-12-01 10:00:00", 5), entry("4", "d", 10, "2026-12-02 10:00:00", 30)},
        received));
    ASSERT_NE(layer, nullptr);
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(layer->getObject("node_unapproved_badge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    ASSERT_NE(testsupport::TestAccess::badgeLabelOf(*badge), nullptr);
    EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), "99+");

    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    struct Press {
        engine::Ref* sender;
        unsigned int event;
        const char* label; // after the press
        std::vector<std::int64_t> order;
    } presses[] = {
        {button.get(), 1, "Last played", {4, 2}},                        // a touch down
        {plain.get(), PartsBase::kTouchUpInside, "Last played", {4, 2}}, // no control button
        {button.get(), PartsBase::kTouchUpInside, "Rank", {2, 4}},
        {button.get(), PartsBase::kTouchUpOutside, "Attribute", {4, 2}},
        {button.get(), PartsBase::kTouchUpInside, "Level", {4, 2}},
        {button.get(), PartsBase::kTouchUpInside, "Last played", {4, 2}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.label);
        layer->btnSort(p.sender, p.event);
        EXPECT_EQ(layer->getText("txt_sort"), p.label);
        EXPECT_EQ(ids(layer), p.order);
    }
    EXPECT_EQ(FriendLayer::_sortType, FriendLayer::SORT_TYPE_LAST_PLAY);
}

// A limit below 0 is no limit the player can reach: it reads as 0, never as "1/-30".
TEST_F(FriendLayerTest, ANegativeFriendLimitShowsAsZero) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}, true, -30));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getText("txt_friendnum"), "1/0");
}

TEST_F(FriendLayerTest, ReplyCodesShowTheirMessages) {
    FriendLayer* layer = open(listReply({}, {}));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getText("txt_info"), "You have no friends yet."); // an empty list says so
    struct Case {
        const char* path;
        int code;
        const char* message; // "" no popup
    } cases[] = {
        {"account/friend/approach", 11, "No player has this ID."},
        {"account/friend/agree", 19, "This player's friend list is full."},
        {"account/friend/notAgree", 19, "Your friend list is full."},
        {"account/friend/approach", 25, "This player has too many requests."},
        {"account/friend/approach", 30, "The friend request was sent."},
        {"account/friend/approach", 32, "A request to this player is already on its way."},
        {"account/friend/approach", 7, "This could not be done."},
        {"account/friend/approach", 0, ""},
        {"account/friend/approach", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.code));
        layer->showErrorPopup(c.path, c.code);
        EXPECT_EQ(popupText(layer), c.message);
        closePopup(layer);
    }
}

TEST_F(FriendLayerTest, TheSearchedIdIsCheckedAndSentOnceAsAWholeNumber) {
    FriendLayer* layer = open(listReply({}, {}));
    ASSERT_NE(layer, nullptr);
    server->setReply(
        "account/friend/search",
        R"({"status":0,"result":{"accountId":"9007199254740993","nickName":"far","isFriend":false}})");
    FriendLayer::_friendTypeNow = FriendLayer::FRIEND_TYPE_FRIEND;
    layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
    ASSERT_NE(TestAccess::searchPageOf(*layer), nullptr);
    engine::EditBox* box = TestAccess::searchPageOf(*layer)->getInputBox();
    ASSERT_NE(box, nullptr);
    // The search button is dead until something is typed, and again once the box is emptied.
    auto* searchButton =
        dynamic_cast<engine::ControlButton*>(TestAccess::searchPageOf(*layer)->getObject("btn_search"));
    ASSERT_NE(searchButton, nullptr);
    EXPECT_FALSE(searchButton->isEnabled());
    // The page opens with the own id in plain decimal and no reset button.
    EXPECT_EQ(TestAccess::searchPageOf(*layer)->getText("txt_my_id"), "100001");
    engine::Node* resetGroup = TestAccess::searchPageOf(*layer)->getObject("node_search_reset");
    ASSERT_NE(resetGroup, nullptr);
    EXPECT_FALSE(resetGroup->isVisible());
    for (const char* typed : {"1", "", "42"}) {
        SCOPED_TRACE(typed);
        box->setText(typed);
        TestAccess::searchPageOf(*layer)->editBoxEditingDidEnd(box);
        EXPECT_EQ(searchButton->isEnabled(), *typed != '\0');
    }
    struct Case {
        const char* text;
        const char* message;
    } refused[] = {
        {"100001", "This is your own ID."},    // the player's own id
        {"100001abc", "This is your own ID."}, // its leading number, before the letters are looked at
        {"12a", "Enter digits only."},         // letters
        {"99999999999999999999", "Enter digits only."}, // 20 digits: past 64 bits
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        box->setText(c.text);
        pressSearch(layer);
        EXPECT_EQ(popupText(layer), c.message);
        EXPECT_FALSE(layer->isConnecting());
        closePopup(layer);
    }
    // 0 is the id of no search on its way: it is taken as already sent, with no popup.
    for (const char* zero : {"0", "00"}) {
        SCOPED_TRACE(zero);
        box->setText(zero);
        pressSearch(layer);
        EXPECT_EQ(popupText(layer), "");
        EXPECT_FALSE(layer->isConnecting());
    }
    EXPECT_EQ(count("account/friend/search"), 0);

    // 2^53 + 1 goes out as itself, and a second press while it is on its way sends nothing.
    box->setText("9007199254740993");
    pressSearch(layer);
    pressSearch(layer);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
    ASSERT_EQ(count("account/friend/search"), 1);
    const std::vector<fixture::RecordedRequest> sent = server->requests();
    auto search = std::find_if(sent.begin(), sent.end(), [](const fixture::RecordedRequest& r) {
        return r.apiPath == "account/friend/search";
    });
    ASSERT_NE(search, sent.end());
    EXPECT_NE(search->paramText.find(R"("searchAccountId":9007199254740993,)"), std::string::npos)
        << search->paramText;
    ASSERT_NE(TestAccess::searchResultCellOf(*layer), nullptr);
    EXPECT_EQ(FriendLayer::_searchAccountId, 9007199254740993LL);

    // The result swaps the page to its after-search form; the reset swaps it back and empties
    // the box, while the search button keeps what the last editing set.
    FriendSearch* page = TestAccess::searchPageOf(*layer);
    auto shown = [page](const char* name) {
        engine::Node* node = page->getObject(name);
        return node && node->isVisible();
    };
    EXPECT_FALSE(shown("node_my_id"));
    EXPECT_FALSE(shown("node_search"));
    EXPECT_TRUE(shown("node_search_reset"));
    auto* reset = dynamic_cast<engine::ControlButton*>(page->getObject("btn_reset"));
    ASSERT_NE(reset, nullptr);
    page->btnReset(reset, 32);
    EXPECT_TRUE(shown("node_my_id"));
    EXPECT_TRUE(shown("node_search"));
    EXPECT_FALSE(shown("node_search_reset"));
    EXPECT_TRUE(box->getText().empty());
    EXPECT_TRUE(searchButton->isEnabled()) << "emptied by code, not by editing";
}

// A refused list is no empty list: its message shows, and the screen is free again.
TEST_F(FriendLayerTest, ARefusedListShowsItsMessage) {
    FriendLayer* layer = open(R"({"status":12007,"result":{"errorMsg":"The list is closed."}})");
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "The list is closed."; }, 5s));
    EXPECT_TRUE(ids(layer).empty());
    EXPECT_FALSE(layer->isConnecting());
}

TEST_F(FriendLayerTest, ARefusedRemovalKeepsTheFriendAndFreesTheScreen) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    server->setReply("account/friend/dissolve", R"({"status":11,"result":{}})");
    const FriendData friendEntry = TestAccess::friendDataListOf(*layer).at(0);
    layer->confirmRemove(friendEntry);
    EXPECT_NE(popupText(layer).find("from your friends?"),
              std::string::npos); // a friend without a supporter: no crash
    press(layer, 1);
    ASSERT_TRUE(
        pumpUntil([&] { return count("account/friend/dissolve") == 1 && !layer->isConnecting(); }, 10s));
    EXPECT_EQ(count("account/friend/dissolve"), 1);
    EXPECT_EQ(popupText(layer), "No player has this ID.");
    closePopup(layer);
    EXPECT_EQ(ids(layer), std::vector<std::int64_t>{2});
    EXPECT_EQ(layer->getFriendList()->getFriendCount(), 1);
    EXPECT_EQ(layer->getText("txt_friendnum"), "1/30");

    // Accepted now: the friend goes with the reply, without a new list; the message only tells.
    server->setReply("account/friend/dissolve", R"({"status":0,"result":{}})");
    layer->confirmRemove(friendEntry);
    press(layer, 1);
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "The friend was removed."; }, 10s));
    EXPECT_TRUE(ids(layer).empty());
    EXPECT_EQ(layer->getText("txt_friendnum"), "0/30");
    EXPECT_FALSE(layer->isConnecting());
    press(layer, 0);
    EXPECT_EQ(count("account/friend/friendList"), 0);
}

// The removal's message closed by the back key or by its button: either way the friend is gone
// and the screen takes presses again.
TEST_F(FriendLayerTest, AnAcceptedRemovalFreesTheScreenHoweverItsMessageCloses) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5),
                                         entry("3", "c", 30, "2026-12-01 11:00:00", 5),
                                         entry("4", "d", 20, "2026-12-01 12:00:00", 5)},
                                        {}));
    ASSERT_NE(layer, nullptr);
    server->setReply("account/friend/dissolve", R"({"status":0,"result":{}})");
    std::size_t left = 3;
    for (bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        layer->confirmRemove(TestAccess::friendDataListOf(*layer).at(0));
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "The friend was removed."; }, 10s));
        if (backKey)
            layer->keyBackClicked(nullptr);
        else
            press(layer, 0);
        frames(30);
        --left;
        EXPECT_FALSE(layer->isConnecting());
        EXPECT_EQ(ids(layer).size(), left);
        EXPECT_EQ(layer->getFriendList()->getFriendCount(), static_cast<int>(left));
        EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    }
    EXPECT_EQ(count("account/friend/dissolve"), 2) << "the second removal was taken";
}

// A refused switch change leaves the switch inert until the screen is built again; the stored
// switch stays as it was.
TEST_F(FriendLayerTest, ARefusedSwitchChangeLeavesTheSwitchInert) {
    FriendLayer* layer = open(listReply({}, {entry("4", "d", 10, "2026-12-02 10:00:00", 30)}));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(CNUserDefault::getIntegerForKey(ConfigFriendList::kReceiveSwitchKey, 0), 1);
    server->setReply("account/friend/changeReceiveSwitch", R"({"status":12,"result":{}})");
    layer->showTab(FriendLayer::FRIEND_TYPE_UNAPPROVED);
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    layer->btnFriendApplicationFunction(button.get(), PartsBase::kTouchUpInside);
    auto* popup =
        dynamic_cast<FriendApplicationPopup*>(layer->getChildByName(FriendApplicationPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    frames(10);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup->onClickedSwitch(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(TestAccess::switchChangingOf(*layer));
        ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
        EXPECT_TRUE(TestAccess::switchChangingOf(*layer));
    }
    EXPECT_EQ(count("account/friend/changeReceiveSwitch"), 1) << "the second press did nothing";
    EXPECT_EQ(CNUserDefault::getIntegerForKey(ConfigFriendList::kReceiveSwitchKey, 0), 1);
}

// Answering all requests from the settings popup: with nothing pending the choice says so and
// its confirmation only hides itself; with requests pending it answers
// them all as account 0, by the stored choice.
TEST_F(FriendLayerTest, AnsweringAllWithNothingPendingSendsNothing) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    layer->showTab(FriendLayer::FRIEND_TYPE_UNAPPROVED);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
    server->clearRequests();
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        FriendApplicationPopup* popup = openApplicationSettings(layer);
        ASSERT_NE(popup, nullptr);
        if (yes)
            popup->onClickedYes(nullptr, PartsBase::kTouchUpInside);
        else
            popup->onClickedNo(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(popup->isPopupVisible());
        EXPECT_EQ(labelText(popup, "txt_popup"), text(yes ? "10380" : "10383"));
        EXPECT_EQ(CNUserDefault::getIntegerForKey(FriendApplicationPopup::kYesOrNoKey, -1), yes ? 1 : 0);
        popup->onClickedPopupOk(nullptr, PartsBase::kTouchUpInside);
        EXPECT_FALSE(popup->isPopupVisible());
        EXPECT_TRUE(popup->isOpen()) << "only the confirmation went";
        popup->onClickedClose(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(FriendApplicationPopup::kNodeName); }, 5s));
    }
    frames(30);
    EXPECT_TRUE(server->apiPaths().empty());
    EXPECT_FALSE(layer->isConnecting());
}

TEST_F(FriendLayerTest, AnsweringAllWithRequestsPendingAnswersAccountZero) {
    const std::vector<std::string> received = {entry("4", "d", 10, "2026-12-02 10:00:00", 30),
                                               entry("5", "e", 10, "2026-12-02 11:00:00", 30)};
    FriendLayer* layer = open(listReply({}, received));
    ASSERT_NE(layer, nullptr);
    layer->showTab(FriendLayer::FRIEND_TYPE_UNAPPROVED);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
    server->setReply("account/friend/agree", R"({"status":0,"result":{}})");
    server->setReply("account/friend/notAgree", R"({"status":0,"result":{}})");
    struct Case {
        bool yes;
        const char* label;
        const char* path;
    } cases[] = {{true, "10379", "account/friend/agree"}, {false, "10382", "account/friend/notAgree"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server->clearRequests();
        FriendApplicationPopup* popup = openApplicationSettings(layer);
        ASSERT_NE(popup, nullptr);
        if (c.yes)
            popup->onClickedYes(nullptr, PartsBase::kTouchUpInside);
        else
            popup->onClickedNo(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(labelText(popup, "txt_popup"), text(c.label));
        popup->onClickedPopupOk(nullptr, PartsBase::kTouchUpInside);
        EXPECT_TRUE(layer->isConnecting());
        ASSERT_TRUE(pumpUntil([&] { return count(c.path) == 1; }, 10s));
        const std::vector<fixture::RecordedRequest> sent = server->requests();
        auto answer = std::find_if(sent.begin(), sent.end(),
                                   [&](const fixture::RecordedRequest& r) { return r.apiPath == c.path; });
        ASSERT_NE(answer, sent.end());
        EXPECT_NE(answer->paramText.find(R"("applyAccountId":"0")"), std::string::npos) << answer->paramText;
        ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(FriendApplicationPopup::kNodeName); }, 5s));
        ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
        closePopup(layer); // the answer's message
    }
}

// The back key closes a supporter's detail or skill popup and stays on the screen.
TEST_F(FriendLayerTest, TheBackKeyClosesTheDetailAndSkillPopupsFirst) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* label;
        std::function<engine::Node*()> add;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"supporter detail at its tag",
         [&]() -> engine::Node* {
             // Its layout is not shipped: the bare part, whose back key does nothing, stays.
             // 200 is the tag the screen gives its prince detail.
             PrinceDetailInfoPopup* info = PrinceDetailInfoPopup::create();
             if (info) layer->addChild(info, 2147483646, 200);
             return info;
         },
         false},
        {"prince skills",
         [&]() -> engine::Node* { return PrinceSkillPopup::openOn(layer, 0, TUserCard(), true); }, true},
        {"memory-piece skills",
         [&]() -> engine::Node* {
             MemopiSkillPopup* skills = MemopiSkillPopup::createPopup();
             if (!skills) return nullptr;
             skills->setName(MemopiSkillPopup::kNodeName);
             skills->setCallbackOnClosed([](MemopiSkillPopup* shown) { shown->removeFromScreen(); });
             layer->addChild(skills, 2147483646);
             return skills;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RefPtr<engine::Node> popup(c.add());
        ASSERT_NE(popup.get(), nullptr);
        frames(30);
        layer->keyBackClicked(nullptr);
        if (c.closes) {
            EXPECT_TRUE(pumpUntil([&] { return popup->getParent() == nullptr; }, 3s));
        }
        frames(30);
        EXPECT_EQ(currentType(), SCENE_FRIEND) << "the key went to the popup";
        if (popup->getParent()) popup->removeFromParent();
    }
}

// A player's supporters: one request at a time, none while their popup is up; the reply puts
// the popup over the screen, and its closing takes it off so that the next request goes.
TEST_F(FriendLayerTest, SupportersAreAskedOnceAtATimeAndNotWhileTheirPopupIsUp) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    const std::string path = "account/attribute-support/others";
    server->setReply(path, R"({"status":0,"result":{}})");
    layer->requestSupporters(2);
    layer->requestSupporters(2); // while the first is on its way
    EXPECT_TRUE(layer->isConnecting());
    auto popup = [&] {
        return dynamic_cast<SupporterInfoPopup*>(layer->getChildByName(FriendLayer::kSupporterPopupName));
    };
    ASSERT_TRUE(pumpUntil([&] { return popup() && !layer->isConnecting(); }, 10s));
    EXPECT_EQ(count(path), 1);
    EXPECT_EQ(popup()->getLocalZOrder(), 2147483646);
    const std::vector<fixture::RecordedRequest> sent = server->requests();
    auto asked = std::find_if(sent.begin(), sent.end(),
                              [&](const fixture::RecordedRequest& r) { return r.apiPath == path; });
    ASSERT_NE(asked, sent.end());
    EXPECT_NE(asked->paramText.find(R"("otherAccountId")"), std::string::npos) << asked->paramText;

    layer->requestSupporters(2); // the popup is up
    frames(30);
    EXPECT_EQ(count(path), 1);
    EXPECT_FALSE(layer->isConnecting());

    popup()->completedAnimationSequenceNamed("end"); // its closing animation has ended
    EXPECT_EQ(popup(), nullptr);
    layer->requestSupporters(2);
    ASSERT_TRUE(pumpUntil([&] { return popup() && !layer->isConnecting(); }, 10s));
    EXPECT_EQ(count(path), 2);
}

TEST(FriendLayerIds, DigitsAndNumbers) {
    std::int64_t id = 0;
    EXPECT_TRUE(friendlayer::parseAccountId("0009", id));
    EXPECT_EQ(id, 9);
    EXPECT_TRUE(friendlayer::parseAccountId("9223372036854775807", id));
    EXPECT_EQ(id, INT64_MAX);
    EXPECT_FALSE(friendlayer::parseAccountId("9223372036854775808", id));
    EXPECT_FALSE(friendlayer::parseAccountId("", id));
    EXPECT_FALSE(friendlayer::parseAccountId("-5", id));
    EXPECT_EQ(friendlayer::leadingNumber("123abc"), 123);
    EXPECT_EQ(friendlayer::leadingNumber("x1"), 0);
    EXPECT_EQ(friendlayer::leadingNumber("99999999999999999999"), INT64_MAX);
    EXPECT_TRUE(FriendLayer::replace_all_string(""));
    EXPECT_FALSE(FriendLayer::replace_all_string("1 2"));
}

} // namespace

namespace {

// The answer popup sits in its frame: a touch inside it leaves it open and silent, one
// outside closes it with the back cue and answers nothing to the server.
TEST_F(FriendLayerTest, ATouchOutsideTheAnswerPopupClosesItAndOneInsideDoesNot) {
    FriendLayer* layer = open(listReply({}, {entry("4", "d", 10, "2026-12-02 10:00:00", 30)}));
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    layer->btnUnapproved(button.get(), PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting(); }, 10s));
    layer->showResponsePopup(layer->getFriendList()->getFriendUnApprovedList().at(0));
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    engine::RefPtr<PelmoraPopupBase> popup(layer->getCurrentPopup()); // outlives its removal
    ASSERT_EQ(popup->getName(), "friend-request");
    ASSERT_NE(popup->getFrame(), nullptr);
    const engine::Scale9Sprite* frame = popup->getFrame();
    const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
    const float top = centre.y + frame->getContentSize().height / 2;
    server->clearRequests();
    SoundCues sound;

    engine::input::tap(centre.x, top - 5); // inside the frame's top margin
    frames(10);
    EXPECT_EQ(layer->getCurrentPopup(), popup.get());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(sound.started(), std::vector<std::string>{});

    engine::input::tap(centre.x, top + 5);
    frames(10);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(!layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen())
        << "nothing below opened one";
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    EXPECT_TRUE(server->apiPaths().empty()) << "neither an approval nor a refusal";
}

// An approval: the home count drops at once, the screen stays busy (tabs do nothing) until the reloaded list
// arrives, and it then opens the tab again.
TEST_F(FriendLayerTest, AnApprovalKeepsTheScreenBusyUntilTheReloadedList) {
    const std::string applicant = entry("4", "d", 10, "2026-12-02 10:00:00", 30);
    FriendLayer* layer = open(listReply({}, {applicant}));
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    layer->btnUnapproved(button.get(), PartsBase::kTouchUpInside);
    ASSERT_EQ(FriendLayer::_friendTypeNow, FriendLayer::FRIEND_TYPE_UNAPPROVED);
    ASSERT_EQ(ConfigMypage::getInstance()->friendReceivedCount, 1);

    server->setReply("account/friend/agree", R"({"status":0,"result":{}})");
    server->setReply("account/friend/friendList", listReply({applicant}, {}));
    layer->showResponsePopup(layer->getFriendList()->getFriendUnApprovedList().at(0));
    press(layer, 1);
    ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == "You are now friends."; }, 10s));
    EXPECT_EQ(ConfigMypage::getInstance()->friendReceivedCount, 0);
    EXPECT_TRUE(layer->isConnecting());
    layer->btnFriend(button.get(), PartsBase::kTouchUpInside);
    EXPECT_EQ(FriendLayer::_friendTypeNow, FriendLayer::FRIEND_TYPE_UNAPPROVED) << "a tab waits for the list";

    ASSERT_TRUE(
        pumpUntil([&] { return count("account/friend/friendList") == 1 && !layer->isConnecting(); }, 10s));
    EXPECT_EQ(layer->getFriendList()->getFriendCount(), 1);
    closePopup(layer);
    layer->btnFriend(button.get(), PartsBase::kTouchUpInside);
    EXPECT_EQ(FriendLayer::_friendTypeNow, FriendLayer::FRIEND_TYPE_FRIEND);
}

// The display switch turns its text and builds the list again where it stood; a tab button
// marks where friend cells lead on any event, and only its release turns the tab.
TEST_F(FriendLayerTest, TheSwitchRebuildsTheListAndATabTurnsOnlyOnARelease) {
    FriendLayer* layer = open(listReply({entry("2", "b", 10, "2026-12-02 10:00:00", 30)}, {}));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting() && layer->getTableView(); }, 10s));
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    // Held, so that the new list cannot take the old one's freed address.
    engine::RefPtr<PelmoraTableView> before(layer->getTableView());
    layer->btnSwitch(button.get(), PartsBase::kTouchUpInside);
    EXPECT_EQ(FriendLayer::_dispType, 1);
    EXPECT_EQ(layer->getText("txt_switch"), CCINIParserManager::getInstance()->getCNLang("00517"));
    EXPECT_NE(layer->getTableView(), nullptr);
    EXPECT_NE(layer->getTableView(), before.get()) << "the list is built again";

    CNUserDefault::setIntegerForKey(FriendLayer::kFavoriteKey, 1);
    layer->btnSearch(button.get(), 1); // pressed down, not released
    EXPECT_EQ(CNUserDefault::getIntegerForKey(FriendLayer::kFavoriteKey, 1), 0);
    EXPECT_EQ(FriendLayer::_friendTypeNow, FriendLayer::FRIEND_TYPE_FRIEND);
    layer->btnSearch(button.get(), PartsBase::kTouchUpInside);
    EXPECT_EQ(FriendLayer::_friendTypeNow, FriendLayer::FRIEND_TYPE_SEARCH);
}

// Applying to the searched player is refused here, without a request, when he already is a
// friend or when the friend list is full.
TEST_F(FriendLayerTest, AnApplicationToAFriendOrWithAFullListSendsNothing) {
    FriendLayer* layer = open(listReply({entry("2", "b", 10, "2026-12-02 10:00:00", 30)}, {}, true, 1));
    ASSERT_NE(layer, nullptr);
    layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
    ASSERT_NE(TestAccess::searchPageOf(*layer), nullptr);
    engine::EditBox* box = TestAccess::searchPageOf(*layer)->getInputBox();
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* id;
        const char* reply;
        const char* message;
    } cases[] = {
        {"2", R"({"status":0,"result":{"accountId":"2","nickName":"b","isFriend":true}})",
         "This player is already your friend."},
        {"7", R"({"status":0,"result":{"accountId":"7","nickName":"g","isFriend":false}})",
         "Your friend list is full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        server->setReply("account/friend/search", c.reply);
        box->setText(c.id);
        pressSearch(layer);
        ASSERT_TRUE(pumpUntil([&] { return FriendLayer::_searchAccountId == std::stoll(c.id); }, 10s));
        ASSERT_NE(TestAccess::searchResultCellOf(*layer), nullptr);
        layer->showApplyFriendPopup();
        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return popupText(layer) == c.message; }, 5s));
        closePopup(layer);
        EXPECT_FALSE(layer->isConnecting());
        layer->resetNodeSearch();
    }
    EXPECT_EQ(count("account/friend/approach"), 0);
}

// While a removal or an application waits for its confirmation, nothing under the modal popup
// starts a request: taps all over the window around its frame (tabs, cells, their supporter
// buttons, the search page) send nothing. The confirmed action is then always sent.
TEST_F(FriendLayerTest, AnOpenConfirmationLetsNoRequestStartAndItsAnswerIsSent) {
    FriendLayer* layer = open(listReply(
        {entry("2", "b", 40, "2026-12-01 10:00:00", 5), entry("3", "c", 30, "2026-12-01 11:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isConnecting() && layer->getTableView(); }, 10s));
    server->setReply("account/friend/dissolve", R"({"status":0,"result":{}})");
    server->setReply("account/friend/search",
                     R"({"status":0,"result":{"accountId":"7","nickName":"g","isFriend":false}})");
    server->setReply("account/friend/approach", R"({"status":0,"result":{}})");
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* path;
    } cases[] = {
        {"remove", [&] { layer->confirmRemove(TestAccess::friendDataListOf(*layer).at(0)); },
         "account/friend/dissolve"},
        {"apply",
         [&] {
             layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
             ASSERT_NE(TestAccess::searchPageOf(*layer), nullptr);
             TestAccess::searchPageOf(*layer)->getInputBox()->setText("7");
             pressSearch(layer);
             ASSERT_TRUE(pumpUntil(
                 [&] { return FriendLayer::_searchAccountId == 7 && !layer->isConnecting(); }, 10s));
             ASSERT_NE(TestAccess::searchResultCellOf(*layer), nullptr);
             layer->showApplyFriendPopup();
         },
         "account/friend/approach"},
    };
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        engine::RefPtr<PelmoraPopupBase> popup(layer->getCurrentPopup());
        ASSERT_NE(popup->getFrame(), nullptr);
        const engine::Scale9Sprite* frame = popup->getFrame();
        const engine::Vec2 centre = frame->getParent()->convertToWorldSpace(frame->getPosition());
        const engine::Size size = frame->getContentSize();
        const engine::Rect inside(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                                  size.height);
        server->clearRequests();
        int taps = 0;
        for (float x = 8; x < window.width; x += 24)
            for (float y = 8; y < window.height; y += 24) {
                if (inside.containsPoint(engine::Vec2(x, y))) continue;
                engine::input::tap(x, y);
                frames(2);
                ++taps;
            }
        frames(30);
        ASSERT_GT(taps, 100);
        EXPECT_TRUE(server->apiPaths().empty());
        EXPECT_FALSE(layer->isConnecting());
        EXPECT_EQ(layer->getCurrentPopup(), popup.get());
        EXPECT_TRUE(popup->isOpen());

        press(layer, 1);
        ASSERT_TRUE(pumpUntil([&] { return count(c.path) == 1 && !layer->isConnecting(); }, 10s));
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen && p != popup.get();
            },
            10s));
        press(layer, 0);
        frames(30);
    }
}

// A removal answered with a code below 0 is no removal: the friend stays listed, the screen is
// free again, and the common message for the code says why.
TEST_F(FriendLayerTest, ARemovalAnsweredBelowZeroKeepsTheFriendAndSaysSo) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    server->setReply("account/friend/dissolve", R"({"status":-3,"result":{}})");
    layer->confirmRemove(TestAccess::friendDataListOf(*layer).at(0));
    press(layer, 1);
    ASSERT_TRUE(
        pumpUntil([&] { return count("account/friend/dissolve") == 1 && !layer->isConnecting(); }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return !popupText(layer).empty(); }, 5s));
    EXPECT_NE(popupText(layer), "The friend was removed.");
    closePopup(layer);
    EXPECT_EQ(ids(layer), std::vector<std::int64_t>{2});
    EXPECT_EQ(layer->getFriendList()->getFriendCount(), 1);
}

// The search page asks again for the last searched player; turned away from before the answer,
// the answer lays no result over the other tab's list.
TEST_F(FriendLayerTest, ASearchAnsweredAfterTheTabTurnedLeavesNoResult) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    server->setReply("account/friend/search",
                     R"({"status":0,"result":{"accountId":"42","nickName":"far","isFriend":false}})");
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("account/friend/search", slow);
    FriendLayer::_searchAccountId = 42; // searched before
    FriendLayer::_friendTypeNow = FriendLayer::FRIEND_TYPE_FRIEND;
    layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
    ASSERT_NE(TestAccess::searchPageOf(*layer), nullptr);
    frames(2);
    layer->showTab(FriendLayer::FRIEND_TYPE_FRIEND); // before the answer
    ASSERT_TRUE(pumpUntil(
        [&] {
            return count("account/friend/search") == 1 && HttpRequestCommon::getInstance()->queueSize() == 0;
        },
        10s));
    frames(10);
    EXPECT_EQ(TestAccess::searchResultCellOf(*layer), nullptr);
    EXPECT_EQ(ids(layer), std::vector<std::int64_t>{2});
    // Back on the search page the last player is asked for again and shown.
    layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
    ASSERT_TRUE(pumpUntil([&] { return TestAccess::searchResultCellOf(*layer) != nullptr; }, 10s));
}

// A search or a supporter request that fails says so in the screen's own popup; the list stays
// as it was, the next press is taken, and the back key still leaves.
TEST_F(FriendLayerTest, AFailedSearchOrSupporterRequestKeepsTheListAndTheWayOut) {
    FriendLayer* layer = open(listReply({entry("2", "b", 40, "2026-12-01 10:00:00", 5)}, {}));
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* path;
        std::function<void()> ask;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"account/friend/search",
         [&] {
             layer->showTab(FriendLayer::FRIEND_TYPE_SEARCH);
             ASSERT_NE(TestAccess::searchPageOf(*layer), nullptr);
             TestAccess::searchPageOf(*layer)->getInputBox()->setText("42");
             pressSearch(layer);
         },
         "00536", "00537"},
        {"account/attribute-support/others", [&] { layer->requestSupporters(2); }, "00198", "03097"},
    };
    fixture::Fault broken;
    broken.kind = fixture::FaultKind::Malformed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server->setFault(c.path, broken);
        for (int round = 1; round <= 2; ++round) { // a second try goes out again
            SCOPED_TRACE(round);
            c.ask();
            ASSERT_TRUE(pumpUntil([&] { return count(c.path) == round && !layer->isConnecting(); }, 10s));
            ASSERT_TRUE(pumpUntil(
                [&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
            const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), text(c.title)), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), text(c.message)), texts.end());
            EXPECT_EQ(TestAccess::searchResultCellOf(*layer), nullptr);
            EXPECT_EQ(layer->getChildByName(FriendLayer::kSupporterPopupName), nullptr);
            press(layer, 0);
            frames(10);
        }
        EXPECT_EQ(ids(layer), std::vector<std::int64_t>{2});
        EXPECT_EQ(layer->getFriendList()->getFriendCount(), 1);
        layer->showTab(FriendLayer::FRIEND_TYPE_FRIEND);
    }
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

} // namespace
