// The medal exchange screen against the fixture server: the exchange sent once (a second
// press, a second OK and any press before the answer send nothing), too few medals refused
// without a request, a lost reply not sent again but the state asked for anew, the remembered tab against
// resetTab with an empty tab's note, short and long lists restored, the reply's route (a prince to the draw,
// in a set to the set's result, whose back key goes to the party once), and a refused top whose error the
// back key closes towards the start.
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "engine/base/Ref.h"
#include "engine/events/Touch.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/HeldReply.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using Layer = EventPuzzleMissionExchangeLayer;

// Only the id and the price vary. The price is in item 60001, the same item top() puts in the
// player's stock, so cost alone decides whether the prize can be afforded.
std::string prize(int prizeId, int cost) {
    return R"({"prizeId":)" + std::to_string(prizeId) +
           R"(,"changeableStatus":1,"maxExchangeCount":0,"exchangeCount":0,"seq":1,"prizeDetailDtoList":[)"
           R"({"objectType":2,"objectId":3,"ammount":1,"seqNo":1}],"needItemList":[{"itemId":60001,"seq":1,"needNums":[)" +
           std::to_string(cost) + "]}]}";
}

// Ids run upwards from 11, so prizes(12, 10) holds 11 to 22. With n = 0 the result is empty, which
// top() turns into an empty category.
std::string prizes(int n, int cost) {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += (i ? "," : "") + prize(11 + i, cost);
    return list;
}

// The player holds 50 medals: a price of 10 can be paid and one of 60 cannot. The first list fills
// tab 0 and the second tab 1; an empty string leaves that tab without prizes. A status other than
// 0 refuses the reply although the body stays the same.
std::string top(const std::string& first, const std::string& second, int status = 0) {
    return R"({"status":)" + std::to_string(status) +
           R"(,"result":{"itemList":[{"itemId":60001,"num":50,"seq":1}],"title":"Medals",)"
           R"("showEndDateFlg":false,"dateBoundaryMinute":240,"bgImageId":"","exchangeEventId":7,)"
           R"("categoryList":[{"categoryId":1,"categoryText":"A","seq":1,"prizeList":[)" +
           first + R"(]},{"categoryId":2,"categoryText":"B","seq":2,"prizeList":[)" + second + "]}]}}";
}

class EventPuzzleMissionExchangeLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The tab is a static member that outlives the layer, so each test has to start from a
        // known one.
        Layer::_dispType = Layer::DISP_EVENT;
    }
    // The layer goes before the fixture beneath it is taken down, and the shared configs go last.
    // A test that removed its layer itself has set the pointer to null, so it is not removed twice
    // here.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        ConfigGacha::destroyInstance();
        ConfigJewelExchangeTop::destroyInstance();
        ConfigJewelExchangeExchange::destroyInstance();
    }
    // The reply and the parameter must be in place before the layer enters the scene. The wait
    // wants exactly one top request, so a test that opens twice has to clear the recorded requests
    // in between or the wait runs its full 10 seconds. Its outcome is not checked, which lets the
    // refused top use this helper too.
    Layer* open(const std::string& reply, bool resetTab = false) {
        server->setReply("event/exchange-event/top", reply);
        // This is 2^32 + 1: an id cut to 32 bits anywhere on the way would arrive as 1, and the
        // check of the sent fields would fail.
        parameter.eventId = 4294967297LL;
        parameter.resetTab = resetTab;
        layer = dynamic_cast<Layer*>(PartsBase::loadUI(Layer::kLayout));
        if (!layer) return nullptr;
        // The layer is handed the address of a fixture member, which lives until after TearDown()
        // has removed the layer.
        layer->setSceneParameter(&parameter);
        addToScene(layer);
        pumpUntil(
            [this] { return layer->getNodeVisible("node_base") && count("event/exchange-event/top") == 1; },
            10s);
        frames(5);
        return layer;
    }
    // Null when the tab has no table, the table has no cell at that index, or the cell holds
    // something else. Tests that use the result unchecked rely on having put a prize there.
    EventPuzzleMissionExchangeCell* cellAt(int tab, ssize_t index) {
        PelmoraTableView* table = layer->getTableView(tab);
        engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<EventPuzzleMissionExchangeCell*>(cell->getChildByTag(Layer::kCellTag))
                    : nullptr;
    }
    // Looked up afresh on each call, so null means that no confirmation is up at that moment.
    ReleaseConfirmationPopup* confirmation() {
        return dynamic_cast<ReleaseConfirmationPopup*>(layer->getChildByName("popup_exchange_prize"));
    }
    EventPuzzleMissionExchangeLayerParameter parameter;
    Layer* layer = nullptr;
};

// The shipped layout binds its members cleanly; one given as none or as another kind, and
// each one a layout leaves out, is logged with the screen's source.
TEST_F(EventPuzzleMissionExchangeLayerTest, AMissingOrWrongMemberIsLoggedWithTheScreensSource) {
    const char* const source = "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer";
    {
        // A capture of its own, in its own block, so that lines logged while the shipped layout
        // loads are not counted with those of the bare layer below.
        ErrorLines errors;
        ASSERT_NE(open(top(prizes(1, 5), "")), nullptr);
        for (const std::string& line : errors.lines)
            EXPECT_FALSE(ErrorLines::isMemberReport(line, source)) << line;
    }
    engine::RefPtr<Layer> fresh(Layer::create());
    ErrorLines errors;
    // Both calls must return true, since the name is known even when the node is unusable. One
    // line is expected for the missing node and one for the wrong kind, and the wrong node must
    // not be kept.
    EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), "node_base", nullptr));
    EXPECT_TRUE(fresh->onAssignCCBMemberVariable(fresh.get(), "img_bg", engine::Node::create()));
    EXPECT_EQ(fresh->getObject("img_bg"), nullptr);
    ASSERT_EQ(errors.lines.size(), 2u);
    errors.lines.clear();
    // The two members reported above must not be reported again: 2 + 7 makes nine bound members.
    // Binding another one in the layer changes the 7.
    layoutmembers::checkAfterLoad(fresh.get()); // the other seven were never bound
    EXPECT_EQ(errors.lines.size(), 7u);
    for (const std::string& line : errors.lines)
        EXPECT_TRUE(ErrorLines::isMemberReport(line, source)) << line;
}

TEST_F(EventPuzzleMissionExchangeLayerTest, AnExchangeIsSentOnceAndNothingElseStartsBeforeItsAnswer) {
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    // The first recorded request is the top, which must carry the full event id, as a string.
    const auto requests = server->requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requestfixture::ownFields(requests.front()).find(R"("exchangeEventId":"4294967297")"),
              std::string::npos)
        << requestfixture::ownFields(requests.front());
    EventPuzzleMissionExchangeCell* cell = cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // The answer is held until the tap before it has been tried: a quick answer must not race it.
    fixture::HeldReply answer(R"({"status":0,"result":{"gachaResultItemDtos":[{"itemId":2001,"num":2}]}})");
    server->setHandler("event/exchange-event/exchange", answer.handler());
    cell->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    ReleaseConfirmationPopup* confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    cell->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside); // a double tap
    // Counted by hand because a lookup by name finds one child and would hide a second popup of
    // the same name.
    int confirmations = 0;
    for (engine::Node* child : layer->getChildren())
        confirmations += child->getName() == "popup_exchange_prize";
    EXPECT_EQ(confirmations, 1);
    frames(20);
    confirm->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // The second OK comes without a frame in between, so the first has to block it at once.
    // Whether it did shows in the request count after the answer.
    confirm->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(layer->isExchanging());
    frames(20);
    // The reply is still held, so the exchange is under way and this press must not bring up a new
    // confirmation. The null below also shows that the first one has closed.
    cell->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside); // before the answer
    EXPECT_EQ(confirmation(), nullptr);
    answer.release();
    ASSERT_TRUE(pumpUntil([this] { return !layer->isExchanging(); }, 10s));
    EXPECT_EQ(count("event/exchange-event/exchange"), 1);
    for (const fixture::RecordedRequest& r : server->requests()) {
        if (r.apiPath != "event/exchange-event/exchange") continue;
        EXPECT_NE(requestfixture::ownFields(r).find(R"("prizeId":"11")"), std::string::npos)
            << requestfixture::ownFields(r);
    }
    // Waited for separately, as the exchanging state may end before the result popup is added.
    ASSERT_TRUE(pumpUntil([this] { return layer->getChildByName("popup_exchange_result") != nullptr; }, 5s));
}

// Nothing to fetch: the list is up at once and no cover is left over it (the route's caption
// back then answers).
TEST_F(EventPuzzleMissionExchangeLayerTest, AListWithNothingToFetchIsLeftUncovered) {
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    frames(30);
    bool covered = false;
    // Only a visible cover counts; a hidden one may stay among the children.
    for (engine::Node* child : layer->getChildren())
        covered |= dynamic_cast<PelmoraLoading*>(child) && child->isVisible();
    EXPECT_FALSE(covered) << "a loading cover is left over the list";
}

TEST_F(EventPuzzleMissionExchangeLayerTest, TooFewMedalsAreRefusedWithoutARequest) {
    // The price is 60 against a stock of 50, so the press must lead to a message in place of the
    // confirmation.
    ASSERT_NE(open(top(prize(11, 60), "")), nullptr);
    EventPuzzleMissionExchangeCell* cell = cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    cell->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(confirmation(), nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
    frames(20);
    EXPECT_EQ(count("event/exchange-event/exchange"), 0);
    layer->keyBackClicked(nullptr); // closes the message and stays
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(EventPuzzleMissionExchangeLayerTest, TheTabIsRememberedUnlessReset) {
    struct Case {
        const char* name;
        bool resetTab;
        int tab;
        bool note;
    } cases[] = {{"the fairy tab again", false, Layer::DISP_FAIRY, true},
                 {"reset to the event tab", true, Layer::DISP_EVENT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands for an earlier visit that ended on the fairy tab. Only resetTab may override it.
        Layer::_dispType = Layer::DISP_FAIRY;
        ASSERT_NE(open(top(prize(11, 10), ""), c.resetTab), nullptr);
        EXPECT_EQ(Layer::_dispType, c.tab);
        EXPECT_EQ(layer->getNodeVisible("node_fairy_tab"), c.tab == Layer::DISP_FAIRY);
        EXPECT_EQ(layer->getNodeVisible("node_event_tab"), c.tab == Layer::DISP_EVENT);
        EXPECT_EQ(layer->getNodeVisible("label_info"), c.note) << "the fairy category is empty";
        layer->removeFromParent();
        layer = nullptr;
        // open() waits for a request count of exactly 1, so the first round's top must be
        // forgotten before the second.
        server->clearRequests();
    }
}

TEST_F(EventPuzzleMissionExchangeLayerTest, ShortListsKeepTheirTopAndLongOnesComeBackInBounds) {
    // Positions as an earlier visit might have left them, one for each tab. The first must be
    // brought back to the end of its list, and the second must be ignored because that list is too
    // short to scroll.
    parameter.scrollPositions[0] = 100000; // past any end
    parameter.scrollPositions[1] = 500;
    ASSERT_NE(open(top(prizes(12, 10), prize(30, 10))), nullptr);
    PelmoraTableView* list = layer->getTableView(0);
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0) << "scrolled to its end, not past it";
    layer->onClickedFairyButton(nullptr, PartsBase::kTouchUpInside);
    PelmoraTableView* shortList = layer->getTableView(1);
    ASSERT_NE(shortList, nullptr);
    // Negative when the cells do not fill the view. With cells 100 high in a view of 400 it is
    // -300, and the offset has to be 300: the content is raised by the free space so that its
    // first cell touches the top. An offset of 0 would leave it at the bottom.
    const float overflow = shortList->getContentSize().height - shortList->getViewSize().height;
    ASSERT_LT(overflow, 0);
    EXPECT_FLOAT_EQ(shortList->getContentOffset().y, -overflow) << "its first cell at the top";
}

// A tab pressed while its list still glides stops that list: coming back, it stands where it
// was left instead of gliding on from there.
TEST_F(EventPuzzleMissionExchangeLayerTest, ATabLeftWhileItsListGlidesComesBackStill) {
    ASSERT_NE(open(top(prizes(12, 10), prizes(12, 10))), nullptr);
    PelmoraTableView* list = layer->getTableView(0);
    ASSERT_NE(list, nullptr);
    // View height less content height is the top of a long list. Starting there leaves the whole
    // list to glide through.
    list->setContentOffset(engine::Vec2(0, list->getViewSize().height - list->getContentSize().height));
    const engine::Rect area = list->getViewRect();
    engine::Touch finger;
    finger.setTouchInfo(1, engine::Vec2(area.getMidX(), area.getMidY()));
    ASSERT_TRUE(list->onTouchBegan(&finger, nullptr));
    // Four moves of 12 points, 48 in all, so that the finger is still travelling when it lifts and
    // the list glides on.
    for (int step = 1; step <= 4; ++step) {
        finger.setTouchInfo(1, engine::Vec2(area.getMidX(), area.getMidY() + 12.f * step));
        list->onTouchMoved(&finger, nullptr);
    }
    list->onTouchEnded(&finger, nullptr);
    frames(1);
    // Without a glide at this point the rest of the test would pass for nothing.
    ASSERT_TRUE(list->isDecelerating());
    layer->onClickedFairyButton(nullptr, PartsBase::kTouchUpInside);
    layer->onClickedEventButton(nullptr, PartsBase::kTouchUpInside);
    // Read right after coming back, with no frame since the tab was left. Any movement in the 40
    // frames that follow means the glide went on.
    const float placed = list->getContentOffset().y;
    frames(40);
    EXPECT_FALSE(list->isDecelerating());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, placed);
}

TEST_F(EventPuzzleMissionExchangeLayerTest, APrinceGoesToTheDrawUnlessItCameInASet) {
    // The stored card decides what a result is: 10002 with enhanceType 0 counts as a prince and
    // 10003 with 1 as a fairy. The replies below name only the card ids.
    MCard prince;
    prince.cardId = 10002;
    prince.enhanceType = 0;
    MCardDao::updateEntity(prince);
    MCard fairy;
    fairy.cardId = 10003;
    fairy.enhanceType = 1;
    MCardDao::updateEntity(fairy);
    // The first two results hold the same card and differ only in parcelName, so that field alone
    // must turn the draw into the set popup.
    struct Case {
        const char* name;
        std::string result;
        bool drawn;
        const char* popup;
    } cases[] = {
        {"a prince alone",
         R"("gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":"10002"},"newFlg":1}])", true,
         nullptr},
        {"the same prince in a set",
         R"("parcelName":"Box","gachaResultCardDtos":[{"tUserCard":{"userCardId":"1","cardId":"10002"},"newFlg":1}])",
         false, "popup_exchange_set_result"},
        {"a fairy is no prince",
         R"("gachaResultCardDtos":[{"tUserCard":{"userCardId":"2","cardId":"10003"},"newFlg":1}])", false,
         "popup_exchange_result"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
        server->setReply("event/exchange-event/exchange", R"({"status":0,"result":{)" + c.result + "}}");
        cellAt(0, 0)->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
        ASSERT_NE(confirmation(), nullptr);
        frames(20);
        confirmation()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
        ASSERT_TRUE(pumpUntil([this] { return !layer->isExchanging(); }, 10s));
        frames(5);
        // The list of scene types may be empty, so that is tested before back() is called.
        const bool drawn = !manager->types.empty() && manager->types.back() == SCENE_GACHA_ANIM;
        EXPECT_EQ(drawn, c.drawn);
        if (c.popup) {
            EXPECT_NE(layer->getChildByName(c.popup), nullptr);
        }
        layer->removeFromParent();
        layer = nullptr;
        // The first case leaves the draw as the last recorded scene; kept, it would make the later
        // cases look drawn as well.
        manager->types.clear();
        server->clearRequests();
    }
}

// A prince in a set whose welcome party is due: the back key on the set's result goes to the
// party once, though it is pressed again while the result closes.
TEST_F(EventPuzzleMissionExchangeLayerTest, TheSetResultsBackKeyGoesToThePartyOnce) {
    MCard prince;
    prince.cardId = 10002;
    prince.enhanceType = 0;
    MCardDao::updateEntity(prince);
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    // The welcome party reward inside the card's result is what makes a party due.
    server->setReply(
        "event/exchange-event/exchange",
        R"({"status":0,"result":{"parcelName":"Box","gachaResultCardDtos":[{"tUserCard":{"userCardId":"1",)"
        R"("cardId":"10002"},"newFlg":1,"cardStoryPartyResultDto":{"welcomePartyRewardDto":{"rewardId":1}}}]}})");
    cellAt(0, 0)->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(confirmation(), nullptr);
    frames(20);
    confirmation()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(
        pumpUntil([this] { return layer->getChildByName("popup_exchange_set_result") != nullptr; }, 10s));
    // Confirms that the party is waiting before the back key is tried; with none due, the count
    // below would say nothing about the key.
    ASSERT_FALSE(ConfigGacha::getInstance()->getPartyList().empty());
    frames(20);
    manager->types.clear();
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr); // while it closes
    frames(5);
    int parties = 0;
    // Counts party scenes alone. Both key presses come before the next frame, so the second one
    // meets a result that is still closing.
    for (int type : manager->types)
        parties += type == SCENE_PARTY_ANIM;
    EXPECT_EQ(parties, 1);
}

TEST_F(EventPuzzleMissionExchangeLayerTest, ALostExchangeReplyIsNotSentAgainAndLeadsToTheTitle) {
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    // Only one reply is dropped. A resend would get through and show up as a second exchange
    // request.
    fixture::Fault lost;
    lost.kind = fixture::FaultKind::Drop;
    lost.count = 1;
    server->setFault("event/exchange-event/exchange", lost);
    cellAt(0, 0)->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(confirmation(), nullptr);
    frames(20);
    confirmation()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(
        pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 15s));
    // Leaves time for a late resend before the requests are counted.
    frames(30);
    EXPECT_EQ(count("event/exchange-event/exchange"), 1) << "the server may have charged";
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"To title"}))
        << "no close, no retry";
    layer->getCurrentPopup()->pressButton(0); // to title
    frames(5);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    frames(30);
    EXPECT_EQ(count("event/exchange-event/exchange"), 1);
    // Still the one from opening: unlike the refusal that can be closed, a lost reply does not
    // fetch the lists again here.
    EXPECT_EQ(count("event/exchange-event/top"), 1);
}

TEST_F(EventPuzzleMissionExchangeLayerTest, ARefusedExchangesCloseAsksForTheStateAnew) {
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    // closeAble adds the second button, so Close is index 1 and the way to the title stays index
    // 0.
    server->setReply("event/exchange-event/exchange",
                     R"({"status":2,"result":{"errorCode":7,"errorMsg":"no","closeAble":true}})");
    cellAt(0, 0)->onClickedExchangeButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(confirmation(), nullptr);
    frames(20);
    confirmation()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(
        pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_FALSE(layer->isExchanging());
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"To title", "Close"}));
    layer->getCurrentPopup()->pressButton(1); // close
    // Closing asks for the top a second time, so the count goes from 1 to 2. The exchange itself
    // must stay at 1, and the cell found afterwards shows that the list is up again.
    ASSERT_TRUE(pumpUntil([this] { return count("event/exchange-event/top") == 2; }, 10s));
    frames(10);
    EXPECT_EQ(count("event/exchange-event/exchange"), 1);
    EXPECT_NE(cellAt(0, 0), nullptr);
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(EventPuzzleMissionExchangeLayerTest, ARefusedTopShowsTheErrorAndItsBackKeyLeadsToTheStart) {
    ASSERT_NE(open(top("", "", 3)), nullptr);
    ASSERT_TRUE(
        pumpUntil([this] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
    EXPECT_NE(layer->getLastResultCode(), 0);
    // Here the back key leaves for the start, whereas on the message about too few medals it only
    // closes the popup and stays.
    layer->keyBackClicked(nullptr);
    frames(5);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
}

// The memory-piece chain after an exchange: each limit break in turn, then the items granted
// over the limit, and the lists refreshed (the kept memory-piece result cleared) at its end.
TEST_F(EventPuzzleMissionExchangeLayerTest, TheMemoryPieceChainShowsEachNoticeInTurnThenRefreshes) {
    ASSERT_NE(open(top(prize(11, 10), "")), nullptr);
    MemopiInfo info;
    // Two limit breaks and one granted item, so three notices are expected one after the other.
    info.limitBreakPieceList.resize(2);
    info.limitBreakPieceList[1].memoryPieceId = 70002;
    info.overLimitBreakGrantItemList.push_back({70003, 1});
    // Saves a result that differs from an empty MemopiInfo, as the next line confirms. Otherwise
    // the final comparison would hold even if nothing had been cleared.
    ConfigMemopiInfo::getInstance()->save(engine::ValueMap{{"grantItemPieceCount", engine::Value(1)}});
    ASSERT_NE(ConfigMemopiInfo::getInstance()->load(), MemopiInfo());
    // Counts every child of that name, so a notice left behind when the next one opens shows up as
    // 2.
    auto named = [this](const char* name) {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            if (child->getName() == name) ++n;
        return n;
    };
    // Starts at index 0. Each notice's closing brings the next: 0, then 1, then the granted items
    // once the list has run out.
    layer->displayMemopiLimitBreakPopup(info, 0);
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_EQ(named(Layer::kMemopiLimitBreak), 1);
        EXPECT_EQ(named(Layer::kMemopiGrantItem), 0);
        auto* notice = dynamic_cast<MemopiLimitBreakPopup*>(layer->getChildByName(Layer::kMemopiLimitBreak));
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->callbackOnClosed);
        // Called directly in place of a press on the popup. The notice is not touched after this
        // and is looked up anew in the next round, because its callback takes it off the layer.
        notice->callbackOnClosed(notice);
    }
    EXPECT_EQ(named(Layer::kMemopiLimitBreak), 0);
    auto* grant = dynamic_cast<MemopiGrantItemPopup*>(layer->getChildByName(Layer::kMemopiGrantItem));
    ASSERT_NE(grant, nullptr);
    ASSERT_TRUE(grant->callbackOnClosed);
    grant->callbackOnClosed(grant);
    EXPECT_EQ(named(Layer::kMemopiGrantItem), 0);
    EXPECT_EQ(ConfigMemopiInfo::getInstance()->load(), MemopiInfo()) << "the chain ends in the refresh";
}

} // namespace
