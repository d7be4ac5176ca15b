// The point exchange: the entries of its two tabs from the exchange records, and the
// exchange sent once with the count of exchanges.
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

#include <chrono>

#include <cjson/cJSON.h>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// One reward as it stands in a record's `exchangeItems`. The type picks the table the id belongs
// to, so the same id may mean different things under two types.
ValueMap reward(int type, long long id, int count) {
    ValueMap m;
    m["objectType"] = Value(type);
    m["objectId"] = Value(id);
    m["rewardCount"] = Value(count);
    return m;
}

// The split is by reward, not by record: the open record's three rewards and the closed one's two
// become five entries, and one record can feed both tabs. Prince 41 is offered by both records and
// is listed twice, not merged.
TEST(GachaExchangeLayerTest, EntriesGoToTheirTabsWithTheirRecordsState) {
    MCard prince;
    prince.cardId = 41;
    MCard material;
    material.cardId = 42;
    // Both cards are rewards of type 1. This field alone sends card 42 to the other tab, so the
    // tab cannot be told from the reward type without the card's row.
    material.enhanceType = 1;
    MCardDao::updateEntity(prince);
    MCardDao::updateEntity(material);
    ValueMap open;
    open["objectExchangeId"] = Value(501);
    open["objectId"] = Value(1203);
    open["objectCount"] = Value(10);
    open["openFlg"] = Value(1);
    open["maxExchangeCount"] = Value(5);
    // The flag comes as text here and must be read as the number 1; the closed record's "x" is no
    // number and must end as 0.
    open["exchangeDateDispFlg"] = Value("1");
    open["exchangeItems"] =
        Value(ValueVector{Value(reward(1, 41, 1)), Value(reward(1, 42, 1)), Value(reward(15, 7, 1))});
    ValueMap closed;
    closed["objectExchangeId"] = Value(502);
    closed["objectCount"] = Value(20);
    closed["openFlg"] = Value(0);
    closed["exchangeStartDate"] = Value("2030-01-01 00:00:00");
    closed["exchangeDateDispFlg"] = Value("x");
    // The list is empty but present. The closed prince's entry must still carry the key, so its
    // presence counts and not its length.
    closed["needClearList"] = Value(ValueVector{});
    closed["exchangeItems"] = Value(ValueVector{Value(reward(1, 41, 1)), Value(reward(2, 2001, 3))});

    std::vector<GachaExchangeLayer::Entry> princes, others;
    testsupport::TestAccess::buildEntries<GachaExchangeLayer>(ValueVector{Value(open), Value(closed)},
                                                              princes, others);
    ASSERT_EQ(princes.size(), 3u); // the open prince, the style, the closed prince
    ASSERT_EQ(others.size(), 2u);  // the material card, the closed item
    // An entry is a pair: `first` holds the values the row shows, `second` tells whether the
    // exchange is open.
    EXPECT_TRUE(princes[0].second);
    EXPECT_EQ(princes[0].first.at("objectExchangeId").asInt(), 501);
    EXPECT_EQ(princes[0].first.at("objectCount").asInt(), 10);
    EXPECT_EQ(princes[0].first.at("exchangeDateDispFlg").asInt(), 1);
    // The record's `objectId` names what is paid with, while an entry's own `objectId` names the
    // reward. The price object therefore moves to `exchangeObjectId`: 1203 here, beside reward 42
    // in the material's entry.
    EXPECT_EQ(princes[0].first.at("exchangeObjectId").asInt(), 1203);
    EXPECT_EQ(princes[1].first.at("objectType").asInt(), 15);
    // A closed prince shows its conditions, no price and no exchange id.
    EXPECT_FALSE(princes[2].second);
    EXPECT_TRUE(princes[2].first.count("needClearList"));
    EXPECT_FALSE(princes[2].first.count("objectExchangeId"));
    EXPECT_FALSE(princes[2].first.count("objectCount"));
    // Another closed reward shows when it opens and its price.
    EXPECT_EQ(others[1].first.at("nextReleaseDate").asString(), "2030-01-01 00:00:00");
    EXPECT_EQ(others[1].first.at("objectCount").asInt(), 20);
    EXPECT_EQ(others[1].first.at("exchangeDateDispFlg").asInt(), 0);
    EXPECT_EQ(others[0].first.at("objectId").asInt(), 42);
}

// Runs the screen on the real road: title, login, home, then the exchange, with a local server
// answering. Tests begin with `open()` and must check its result, which is null when a step times
// out.
class GachaExchangeRoadTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM,
                                             SCENE_GACHA_RESULT, SCENE_GACHA_EXCHANGE});
    }
    // The configs are singletons and would carry one test's exchange list or animation mode into
    // the next, so they are destroyed once the base fixture has been taken down.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigGacha::destroyInstance();
        ConfigGachaExchange::destroyInstance();
    }
    // Looks among the running scene's direct children and gives null while another screen is up.
    // Waiting code calls it afresh, because a pointer from before a scene change may be stale.
    GachaExchangeLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<GachaExchangeLayer*>(child)) return layer;
        return nullptr;
    }
    // Counts the recorded requests whose path equals `path` exactly; this is how the tests prove
    // that something was sent once or not at all.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // `list`: the exchange list's reply instead of the scenario's.
    GachaExchangeLayer* open(const std::string& list = "") {
        // The replies are set between the server's start and the title's opening, so they are in
        // place before the first request goes out.
        startServer("gacha-shop");
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        if (!list.empty()) server->setReply("exchange/object/list", list);
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE) || !pumpUntil([&] { return named("btn_quest") && idle(); }, 10s))
            return nullptr;
        frames(30);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_EXCHANGE, nullptr));
        // The screen exists before its list has arrived, so the wait is for a filled second tab. A
        // custom `list` therefore needs at least one reward for that tab; with princes alone this
        // would time out and return null.
        if (!pumpUntil(
                [&] {
                    return screen() && !testsupport::TestAccess::othersItemListOf(*screen()).empty() &&
                           idle();
                },
                15s))
            return nullptr;
        return screen();
    }
};

// The holdings show with thousands commas up to their cap, and a "+" beyond it.
TEST_F(GachaExchangeRoadTest, TheHoldingsStopAtTheirCapWithAPlus) {
    GachaExchangeLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    struct Case {
        std::int64_t itemId;
        int num;
        const char* label;
        // The cap depends on the item: 999,999 for the rings and 999 for the love pieces. A
        // holding equal to the cap shows no plus, one more does, and zero is written as "0". The
        // rings run down to 1,234 again after the capped case, so an old plus must not stay.
        const char* shown;
    } cases[] = {{50000001, 999999, "label_ring", "999,999"}, {50000001, 1000000, "label_ring", "999,999+"},
                 {50000001, 1234, "label_ring", "1,234"},     {50000002, 1000, "label_love", "999+"},
                 {50000005, 999, "label_birthday", "999"},    {50000058, 0, "label_stardust", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TUserItem item;
        // The row is written under the current account's id, since holdings are kept by account.
        // `setupPieceData` then fills the labels from the stored rows again.
        item.accountId = PlatformUtils::getAccountId<long long>();
        item.itemId = c.itemId;
        item.num = c.num;
        TUserItemDao::updateEntity(item);
        layer->setupPieceData();
        EXPECT_EQ(layer->getText(c.label), c.shown);
    }
}

TEST_F(GachaExchangeRoadTest, AnExchangeIsSentOnceAsACountOfExchangesAndLeadsToTheResultList) {
    GachaExchangeLayer* exchange = open();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(count("exchange/object/list"), 1);
    // This is a copy, so the count set below changes what is sent and not the screen's own list.
    ValueMap entry = testsupport::TestAccess::othersItemListOf(*exchange).front().first;
    entry["rewardCount"] = Value(1);
    // No frame runs between the two calls, so the second is refused by the screen's own state and
    // not by an answer from the server.
    EXPECT_TRUE(exchange->sendExchange(entry, 2));
    EXPECT_FALSE(exchange->sendExchange(entry, 2)) << "one exchange on its way at a time";
    ASSERT_TRUE(reach(SCENE_GACHA_RESULT));
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
    // Kept in a local because `sent` points into this vector and is read until the end of the
    // test.
    const std::vector<fixture::RecordedRequest> requests = server->requests();
    const fixture::RecordedRequest* sent = nullptr;
    for (const auto& r : requests)
        if (r.apiPath == "exchange/object/multipleExchange") sent = &r;
    ASSERT_NE(sent, nullptr);
    // cJSON returns null for a missing key, hence the check before the values are read. `valueint`
    // stays 0 for a text value, so these comparisons also prove that both were sent as numbers.
    const cJSON* id = cJSON_GetObjectItemCaseSensitive(sent->param.get(), "objectExchangeId");
    const cJSON* times = cJSON_GetObjectItemCaseSensitive(sent->param.get(), "count");
    ASSERT_TRUE(id && times);
    EXPECT_EQ(id->valueint, 501);
    EXPECT_EQ(times->valueint, 2);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 20)
        << "an item only: straight to the result list";
}

TEST_F(GachaExchangeRoadTest, TheSectionTutorialStartsOnceAndShowsItsMessageWhenAnswered) {
    GachaExchangeLayer* exchange = open();
    ASSERT_NE(exchange, nullptr);
    // The message depends on the answer to this request, so the request is awaited first and the
    // node with the tutorial tag after it. The count is taken again at the end, when a second
    // start would show.
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1 && idle(); }, 10s));
    ASSERT_TRUE(pumpUntil(
        [&] { return screen() && screen()->getChildByTag(GachaExchangeLayer::kTutorialTag) != nullptr; },
        5s));
    EXPECT_EQ(screen()->getChildByTag(GachaExchangeLayer::kTutorialTag)->getLocalZOrder(),
              GachaExchangeLayer::kTutorialZOrder);
    EXPECT_EQ(count("tutorial/exec/start"), 1);
}

TEST_F(GachaExchangeRoadTest, WithoutABannerTheListTakesTheBannersRoom) {
    GachaExchangeLayer* exchange = open();
    ASSERT_NE(exchange, nullptr);
    // The layout moves are expected for a screen without a banner, so that is settled before any
    // position is compared.
    ASSERT_EQ(exchange->getBanner().bannerId, 0);
    // The layout as it was read, beside the screen as it was built.
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::RefPtr<engine::Node> fresh(reader->readNodeGraphFromFile(
        GachaExchangeLayer::kLayout, nullptr, engine::Director::getInstance()->getWinSize()));
    // The reader was made with `new` and holds one reference, which is given back here. The nodes
    // it read live on through `fresh`.
    reader->release();
    auto* laid = dynamic_cast<GachaExchangeLayer*>(fresh.get());
    ASSERT_NE(laid, nullptr);
    const float banner = laid->getNodeContentSizeHeight("node_banner");
    // `d` is the height of the base left over by the scroll area and the pieces. With heights of,
    // say, 500, 300 and 40 it is 160: the tabs move up by 160 and their background grows by as
    // much, while the pieces move by the banner's height alone.
    const float d = laid->getNodeContentSizeHeight("node_base") -
                    laid->getNodeContentSizeHeight("node_baseScroll") -
                    laid->getNodeContentSizeHeight("node_piece");
    EXPECT_FLOAT_EQ(exchange->getObject("node_piece")->getPositionY(),
                    laid->getObject("node_piece")->getPositionY() + banner);
    EXPECT_FLOAT_EQ(exchange->getObject("tabNode")->getPositionY(),
                    laid->getObject("tabNode")->getPositionY() + d);
    EXPECT_FLOAT_EQ(exchange->getNodeContentSizeHeight("imgTabBackground"),
                    laid->getNodeContentSizeHeight("imgTabBackground") + d);
}

TEST_F(GachaExchangeRoadTest, ASoldOutExchangeStaysOnTheListAndMayBeTriedAgain) {
    GachaExchangeLayer* exchange = open();
    ASSERT_NE(exchange, nullptr);
    // Set after `open()`, so the screen and its list load normally and just the exchange is turned
    // down.
    server->setReply("exchange/object/multipleExchange", R"({"status":61})");
    ValueMap entry = testsupport::TestAccess::othersItemListOf(*exchange).front().first;
    ASSERT_TRUE(exchange->sendExchange(entry, 1));
    // The exchanging state has to end on a refusal as well; while it lasts, `sendExchange` returns
    // false and no second try would be possible.
    ASSERT_TRUE(pumpUntil([&] { return !exchange->isExchanging(); }, 10s));
    frames(30);
    // The same pointer means that no scene change took place, neither to the result nor to a
    // rebuilt exchange screen.
    EXPECT_EQ(screen(), exchange);
    ASSERT_NE(exchange->getCurrentPopup(), nullptr);
    EXPECT_EQ(exchange->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{"OK"});
    EXPECT_EQ(testsupport::TestAccess::othersItemListOf(*exchange).size(), 1u) << "the list is kept";
}

// A tab pressed while the list still glides ends the glide: coming back, the list stands
// where it was left instead of gliding on from there.
TEST_F(GachaExchangeRoadTest, ATabLeftWhileTheListGlidesComesBackStill) {
    // Twenty offers, 600 to 619, each with one item of type 2, so they land in the second tab. At
    // 130 a row they are 2600 high, which leaves the list room to glide.
    std::string offers;
    for (int i = 0; i < 20; ++i)
        offers += std::string(i ? "," : "") + R"({"objectExchangeId":)" + std::to_string(600 + i) +
                  R"(,"objectId":1203,"objectCount":10,"openFlg":1,"maxExchangeCount":5,)" +
                  R"("exchangeItems":[{"objectType":2,"objectId":2001,"rewardCount":1}]})";
    GachaExchangeLayer* exchange = open(R"({"status":0,"result":{"objectExchangeDtoList":[)" + offers +
                                        R"(],"userObjectDtoList":[{"objectId":1203,"count":30}]}})");
    ASSERT_NE(exchange, nullptr);
    // A press switches to the other tab, whichever is shown. One press leaves the prince tab, and
    // the two presses further down lead away and back again.
    if (testsupport::TestAccess::tabIndexOf(*exchange) == 0)
        exchange->onClickedTabButton(nullptr, PartsBase::kTouchUpInside);
    PelmoraTableView* list = exchange->getTableView();
    ASSERT_NE(list, nullptr);
    ASSERT_LT(list->getContentOffset().y, 0) << "the items are taller than the view";
    const engine::Rect area = list->getViewRect();
    // The drag is played by hand on the list: one touch id throughout, four moves of 12 up, 48 in
    // all, then the release that starts the glide.
    engine::Touch finger;
    finger.setTouchInfo(1, engine::Vec2(area.getMidX(), area.getMidY()));
    ASSERT_TRUE(list->onTouchBegan(&finger, nullptr));
    for (int step = 1; step <= 4; ++step) {
        finger.setTouchInfo(1, engine::Vec2(area.getMidX(), area.getMidY() + 12.f * step));
        list->onTouchMoved(&finger, nullptr);
    }
    list->onTouchEnded(&finger, nullptr);
    frames(1);
    // Without a running glide the rest of the test would pass and prove nothing.
    ASSERT_TRUE(list->isDecelerating());
    exchange->onClickedTabButton(nullptr, PartsBase::kTouchUpInside);
    exchange->onClickedTabButton(nullptr, PartsBase::kTouchUpInside);
    // Measured after the return, not before the presses: what counts is that 40 more frames do not
    // move the list from where it was placed.
    const float placed = list->getContentOffset().y;
    frames(40);
    EXPECT_FALSE(list->isDecelerating());
    EXPECT_FLOAT_EQ(list->getContentOffset().y, placed);
}

} // namespace

// The rows: the item row's exchange button by price, holding and record state; the row
// sizes by tab; the prince row's skills in their order.
namespace {

// Builds the row into `cell` and finds it again by its tag. The result is null if no row was made
// or it is of another class.
GachaCellExchangeStory* itemRow(GachaExchangeLayer* screen, const GachaExchangeLayer::Entry& entry,
                                engine::TableViewCell* cell) {
    screen->makeCellItem(cell, entry, false, 300);
    return dynamic_cast<GachaCellExchangeStory*>(cell->getChildByTag(GachaExchangeLayer::kCellTag));
}

TEST_F(GachaExchangeRoadTest, AnItemRowExchangesOnlyWhatTheHoldingPays) {
    GachaExchangeLayer* exchange = open();
    ASSERT_NE(exchange, nullptr);
    // The cell is never added to a scene, so this reference is what keeps it alive through the
    // cases.
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    struct Case {
        const char* name;
        int price; // 30 held
        bool open;
        bool enabled;
        bool chooser; // the exchange opens the amount chooser, else the shortage popup or nothing
    } cases[] = {{"payable", 10, true, true, true},
                 {"the holding exactly", 30, true, true, true},
                 {"short by one", 31, true, true, false},
                 {"not open", 10, false, false, false}};
    // A row that is short by one keeps its button and answers with the shortage popup. Just the
    // closed row has its button off, and it has no callback either, so there is nothing to call
    // and the case ends early.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap map = testsupport::TestAccess::othersItemListOf(*exchange).front().first;
        map["objectCount"] = Value(c.price);
        // The cell is used again for the next case; an earlier row left inside would have the same
        // tag and could be found in place of the new one.
        cell->removeAllChildren();
        GachaCellExchangeStory* row = itemRow(exchange, {map, c.open}, cell.get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getBtnEnable("btn_exchange"), c.enabled);
        EXPECT_EQ(static_cast<bool>(row->getCallbackOnExchange()), c.open);
        if (!row->getCallbackOnExchange()) continue;
        row->getCallbackOnExchange()(row);
        frames(2);
        // The amount chooser hangs on the running scene, while the shortage popup is the layer's
        // current popup, so the two are looked up in different places.
        engine::Node* chooser =
            engine::Director::getInstance()->getRunningScene()->getChildByName("GachaPopupConfirm");
        EXPECT_EQ(chooser != nullptr, c.chooser);
        EXPECT_EQ(exchange->getCurrentPopup() != nullptr, !c.chooser) << "the shortage popup";
        // Whichever popup opened is closed before the next case, or that case would find it and
        // take it for its own.
        if (chooser) chooser->removeFromParent();
        if (exchange->getCurrentPopup()) exchange->hidePopup(false);
        frames(10);
    }
    // Opening the chooser is not yet an exchange: after four cases nothing has been sent.
    EXPECT_EQ(count("exchange/object/multipleExchange"), 0);
}

TEST(GachaExchangeCellsTest, RowSizesFollowTheTabAndTheReward) {
    ValueMap style;
    style["objectType"] = Value(15);
    ValueMap prince;
    prince["objectType"] = Value(1);
    // The second tab has one size whatever the reward, even for a prince. In the first tab the
    // open state comes before the type: a closed prince is 95 high, an open style 209, an open
    // prince 287.
    EXPECT_EQ(GachaExchangeLayer::cellSizeOf(1, {prince, true}), engine::Size(300, 130));
    EXPECT_EQ(GachaExchangeLayer::cellSizeOf(0, {prince, false}), engine::Size(300, 95));
    EXPECT_EQ(GachaExchangeLayer::cellSizeOf(0, {style, true}), engine::Size(310, 209));
    EXPECT_EQ(GachaExchangeLayer::cellSizeOf(0, {prince, true}), engine::Size(310, 287));
}

TEST(GachaExchangeCellsTest, APrincesSkillsAreListedInTheirOrder) {
    EXPECT_TRUE(GachaExchangeLayer::skillListOf(4242).empty());
    // The rows are stored as 3, 1, 2, so a list in the order of storing would fail; the order has
    // to come from `seqNo`. The division repeats that number so that the order can be read from
    // the result.
    for (int seq : {3, 1, 2}) {
        MCardHaveSkill have;
        have.cardId = 4242;
        have.seqNo = seq;
        have.skillId = 9000 + seq;
        have.skillDivision = seq;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill skill;
        skill.skillId = 9000 + seq;
        skill.skillName = "skill " + std::to_string(seq);
        MCardSkillDao::updateEntity(skill);
    }
    const engine::ValueVector list = GachaExchangeLayer::skillListOf(4242);
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].asValueMap().at("skillDivision").asInt(), i + 1);
        EXPECT_EQ(list[i].asValueMap().at("master").asValueMap().at("skillName").asString(),
                  "skill " + std::to_string(i + 1));
    }
    // Both tables belong to shared DAO instances, so they are reset for the tests that run after
    // this one.
    MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
}

// A row is payable when the holding covers the price and the present time lies within the item's
// dates, both ends included.
TEST(GachaExchangeCellsTest, APrinceOrStyleRowCountsTheExchangeObjectOnlyWithinItsDates) {
    MItem dated;
    dated.itemId = 7001;
    dated.validStartDate = "2026-01-01 00:00:00";
    dated.validEndDate = "2026-01-31 00:00:00";
    MItemDao::updateEntity(dated);
    MItem undated;
    undated.itemId = 7002;
    MItemDao::updateEntity(undated);
    // Ten of each object are held. The ids come as text here but as numbers in the entries below,
    // and the two must still match.
    ASSERT_TRUE(ConfigGachaExchange::getInstance()->fromJSON(
        R"({"status":0,"result":{"objectExchangeDtoList":[],)"
        R"("userObjectDtoList":[{"objectId":"7001","count":10},{"objectId":"7002","count":10}]}})"));
    const std::int64_t start = DateUtil::timeValueOf(dated.validStartDate);
    const std::int64_t end = DateUtil::timeValueOf(dated.validEndDate);
    // At the start date a price of 10 passes and 11 does not, so there the price alone decides.
    // The undated object is asked for one second after the other's end and stays payable, as it
    // has no period to leave.
    const struct {
        const char* name;
        long long object;
        int price;
        std::int64_t now;
        bool payable;
    } cases[] = {
        {"before its start", 7001, 10, start - 1, false},
        {"at its start", 7001, 10, start, true},
        {"at its end", 7001, 10, end, true},
        {"after its end", 7001, 10, end + 1, false},
        {"more than the holding", 7001, 11, start, false},
        {"no dates", 7002, 10, end + 1, true},
    };
    // State kept from an earlier time sync is dropped first, so that the clock set in the loop
    // decides what "now" is.
    TimeSyncLogic::getInstance()->resetForTesting();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The date values are in seconds and the clock gives milliseconds, hence the factor. The
        // lambda keeps its own copy of `now` and does not depend on the loop's variable.
        TimeSyncLogic::setDeviceClockForTesting([now = c.now] { return now * 1000; });
        ValueMap entry;
        entry["exchangeObjectId"] = Value(c.object);
        entry["objectCount"] = Value(c.price);
        EXPECT_EQ(GachaExchangeLayer::infoPayable(entry), c.payable);
    }
    // The replaced clock is static and would stay in force for later tests, so it is taken away
    // again along with the holdings and the items.
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
    ConfigGachaExchange::destroyInstance();
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
