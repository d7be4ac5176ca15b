// The jewel exchange screen against the fixture server: its tabs and lists from the exchange's
// top, the exchange confirmed and sent once with its count, the refusals before it, the end of
// the term, the back key on its popups, and where each kind of exchange reply leads.
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <cjson/cJSON.h>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts//common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCellBase.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTableView.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "middleware/inspect/Sound.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/HeldReply.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// The node names the screen gives its popups.
constexpr const char* kReleaseConfirmation = "JewelExchangeLayer::ReleaseConfirmationPopup";
// These names must match what the screen gives its popups: popup() and childrenNamed() look them
// up by text, and a changed name would read as a popup that did not open.
constexpr const char* kNotEnoughJewel = "JewelExchangeLayer::NotEnoughJewel";
constexpr const char* kFinishTerm = "JewelExchangeLayer::FinishTerm";
constexpr const char* kExchangeResult = "JewelExchangeLayer::ExchangeResultPopup";
constexpr const char* kExchangeSetResult = "JewelExchangeLayer::ExchangeSetResultPopup";
constexpr const char* kPrinceStyleAlert = "JewelExchangeLayer::PrinceStyleAlertPopup";
constexpr const char* kJewelDetail = "JewelExchangeLayer::JewelDetailPopup";
constexpr const char* kProfile = "JewelExchangeLayer::ProfilePopup";
constexpr const char* kPrinceSkill = "JewelExchangeLayer::PrinceSkillPopup";
constexpr const char* kPrinceProfile = "JewelExchangeLayer::PrinceProfile";
constexpr const char* kSetInfo = "JewelExchangeLayer::JewelExchangeSetInfoPopup";
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Route = JewelExchangeLayer::ExchangeRoute;

// The same id is written as 60001 inside the JSON of prize() and top(), so all three have to
// change together.
constexpr long long kJewel = 60001;

// Gives one prize as JSON, with a single reward of the given type and id and a single price in
// jewels. The maxExchangeCount of 0 sets no limit of its own: at cost 10 with 50 jewels held, the
// confirmation allows 5.
std::string prize(int prizeId, int type, long long objectId, int cost) {
    return R"({"prizeId":)" + std::to_string(prizeId) +
           R"(,"changeableStatus":1,"maxExchangeCount":0,"exchangeCount":0,"seq":1,"prizeDetailDtoList":[)" +
           R"({"objectType":)" + std::to_string(type) + R"(,"objectId":)" + std::to_string(objectId) +
           R"(,"ammount":1,"seqNo":1}],"needItemList":[{"itemId":60001,"seq":1,"needNums":[)" +
           std::to_string(cost) + "]}]}";
}

// Builds the reply with two categories. Each argument is a comma-joined run of prize() texts, and
// an empty string gives a category with an empty prizeList. The term test looks for the literal
// showEndDateFlg text in here and replaces it.
std::string top(const std::string& first, const std::string& second) {
    return R"({"status":0,"result":{"itemList":[{"itemId":60001,"num":50,"seq":1}],"title":"Jewels",)"
           R"("showEndDateFlg":false,"dateBoundaryMinute":240,"bgImageId":"","exchangeEventId":7,)"
           R"("categoryList":[{"categoryId":1,"categoryText":"A","seq":1,"prizeList":[)" +
           first + R"(]},{"categoryId":2,"categoryText":"B","seq":2,"prizeList":[)" + second + "]}]}}";
}

// Drives the real road from title and log-in to the exchange screen against the fixture server. A
// test calls open() first, then acts on the screen by its handlers and reads the outcome from the
// node tree and from the recorded requests.
class JewelExchangeLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        registerJewelExchangeScreen();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM,
                                             SCENE_GACHA_RESULT, SCENE_JEWEL_EXCHANGE});
        // The current tab is static and kept between visits, so a tab chosen in an earlier test
        // would otherwise still be set.
        JewelExchangeLayer::_currentTab = -1;
    }
    // The base is torn down first, then the configuration singletons that held the replies are
    // dropped, so the next test starts without them.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigGacha::destroyInstance();
        ConfigJewelExchangeTop::destroyInstance();
        ConfigJewelExchangeExchange::destroyInstance();
    }
    // Looks among the direct children of the running scene. The result is null while another
    // screen is up, which open() uses as part of its wait.
    JewelExchangeLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<JewelExchangeLayer*>(child)) return layer;
        return nullptr;
    }
    // Counts exact matches of the path; each comparison adds 0 or 1.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // The top answered with reply, or by handler when one is given.
    JewelExchangeLayer* open(const std::string& reply, bool built = true,
                             fixture::FixtureServer::Handler handler = nullptr) {
        startServer("gacha-shop-ticket");
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        if (handler)
            server->setHandler("event/exchange-event/top", std::move(handler));
        else
            server->setReply("event/exchange-event/top", reply);
        // The screen is reached by way of title and home, so the player's data is loaded as in a
        // normal start and there is a previous screen for the back key to return to.
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE) || !pumpUntil([&] { return named("btn_quest") && idle(); }, 10s))
            return nullptr;
        frames(30);
        // Written after log-in has finished. The 50 jewels agree with the "num" in top() and fix
        // which prizes can be afforded: 10 each gives five, 100 gives none.
        TUserItem held;
        held.accountId = 100001;
        held.itemId = kJewel;
        held.num = 50;
        TUserItemDao::updateEntity(held);
        // Not deleted here; it is handed over with the SceneBuildInfo.
        auto* parameter = new JewelExchangeLayerParameter();
        parameter->eventId = 7;
        parameter->resetTab = true;
        app->changeSceneExec(SceneBuildInfo(SCENE_JEWEL_EXCHANGE, parameter));
        // The wait needs the top request to have been made once and, when built is true, the first
        // list to exist. Tests whose top is refused or held back pass false, as no list would
        // appear and the wait would run out.
        if (!pumpUntil(
                [&] {
                    return screen() && count("event/exchange-event/top") == 1 && idle() &&
                           (!built || list(screen(), 0));
                },
                15s))
            return nullptr;
        frames(30);
        return screen();
    }
    // The prize list of a tab: the lists are children of "_tableViewArea" in tab order.
    static JewelExchangeTableView* list(JewelExchangeLayer* s, int tab) {
        // A null screen or a missing area gives null, so the calls can be nested without checks in
        // between.
        engine::Node* area = s ? s->getObject("_tableViewArea") : nullptr;
        if (!area) return nullptr;
        // Only table views advance the index, so other children of the area do not shift the tab
        // numbers.
        int index = 0;
        for (engine::Node* child : area->getChildren())
            if (auto* found = dynamic_cast<JewelExchangeTableView*>(child))
                if (index++ == tab) return found;
        return nullptr;
    }
    // Reads the screen's internal flag that marks an exchange, popup or scene change under way;
    // while it is set, taps on tabs, prizes and the caption's back are ignored.
    static bool busy(JewelExchangeLayer* s) { return testsupport::TestAccess::movePageOf(*s); }
    // Gives null when the list, the row's cell or the named node inside it is missing. The prize
    // cell is a child of the table's cell, not that cell itself.
    static JewelExchangeCellBase* cell(JewelExchangeLayer* s, int tab, int row) {
        JewelExchangeTableView* shown = list(s, tab);
        engine::TableViewCell* c = shown ? shown->cellAtIndex(row) : nullptr;
        return c ? dynamic_cast<JewelExchangeCellBase*>(c->getChildByName("JewellCellNode")) : nullptr;
    }
    // Gives null both when no child has the name and when the child is of another type, so one
    // check covers name and kind.
    template <class P> static P* popup(JewelExchangeLayer* s, const char* name) {
        return dynamic_cast<P*>(s->getChildByName(name));
    }
};

TEST(JewelExchangeRouteTest, AReplyLeadsByItsFirstPrinceStyleOrMemoryPiece) {
    // Card 1 has no enhance type and counts as a prince; card 2 has one and counts as material.
    // Routing tells them apart by these rows, so both must be in the table before the cases run.
    MCard prince, material;
    prince.cardId = 1;
    material.cardId = 2;
    material.enhanceType = 1;
    MCardDao::updateEntity(prince);
    MCardDao::updateEntity(material);
    // One result entry with a single key, because the key (cardId, itemId, memoryPieceId and so
    // on) is what tells the kind of reward.
    auto reward = [](const char* key, long long id) { return Value(ValueMap{{key, Value(id)}}); };
    // The first entry that is a prince, style or memory piece decides: in "style" the plain item
    // before it is passed over, and in "memory piece" the piece wins over the card that follows.
    // With set true the route stays with the set results, even for a prince.
    struct Case {
        const char* what;
        ValueVector results;
        bool set;
        Route route;
    } cases[] = {
        {"prince", {reward("cardId", 1)}, false, Route::GachaAnim},
        {"card of an enhance type, then gold",
         {reward("cardId", 2), reward("gold", 1)},
         false,
         Route::Result},
        {"style", {reward("itemId", 5), reward("princeStyleId", 801)}, false, Route::GachaAnim},
        {"memory piece",
         {reward("memoryPieceId", 70001), reward("cardId", 1)},
         false,
         Route::ResultWithMemopi},
        {"set with a prince", {reward("cardId", 1)}, true, Route::SetResult},
        {"set with a memory piece", {reward("memoryPieceId", 70001)}, true, Route::SetResultWithMemopi},
        {"empty list", {}, false, Route::Result},
        {"empty set", {}, true, Route::SetResult},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::routeOfResults<JewelExchangeLayer>(c.results, c.set), c.route)
            << c.what;
    // This test has no fixture to clean up after it, so it drops its card rows itself.
    MCardDao::destroyInstance();
}

TEST_F(JewelExchangeLayerTest, TwoCategoriesGiveTwoTabsAndListsTheFirstShown) {
    JewelExchangeLayer* s =
        open(top(prize(11, 2, 2001, 10), prize(21, 2, 2002, 10) + "," + prize(22, 2, 2003, 10)));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(list(s, 1), nullptr);
    // Exactly as many lists as categories: index 2 would be a third.
    EXPECT_EQ(list(s, 2), nullptr);
    EXPECT_TRUE(list(s, 0)->isVisible());
    EXPECT_FALSE(list(s, 1)->isVisible());
    // Two tabs use the big button: the shown one's is off, the other's on.
    for (const auto& [tab, shown] : {std::pair{"_firstTab", true}, std::pair{"_secondTab", false}}) {
        auto* part = dynamic_cast<JewelExchangeTab*>(s->getObject(tab));
        ASSERT_NE(part, nullptr) << tab;
        auto* big = dynamic_cast<engine::ControlButton*>(part->getObject("_tabBigButton"));
        ASSERT_NE(big, nullptr) << tab;
        // The button of the tab being shown is disabled, so the expected state is the opposite of
        // "shown".
        EXPECT_EQ(big->isEnabled(), !shown) << tab;
    }
    s->onClickedTabButton(JEWEL_EXCHANGE_TAB_SECOND);
    EXPECT_TRUE(list(s, 1)->isVisible());
    EXPECT_EQ(JewelExchangeLayer::_currentTab, 1) << "kept for the next visit";
    // Two prizes were given to the second category and one to the first, so the count shows that
    // the second tab holds its own category's list.
    EXPECT_EQ(list(s, 1)->getDispData().prizeList.size(), 2u);
}

// While an exchange runs the tabs do nothing; otherwise a tab shows its list, and an empty
// category says so only while it is the one shown.
TEST_F(JewelExchangeLayerTest, TheTabsWaitWhileBusyAndAnEmptyCategorySaysSoWhileShown) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    // An empty category still gets a list; it has no rows, and the separate text tells the player
    // so.
    ASSERT_NE(list(s, 1), nullptr);
    auto emptyShown = [s] {
        engine::Node* text = s->getObject("_txtPrizeEmpty");
        return text && text->isVisible();
    };
    EXPECT_FALSE(emptyShown());
    // Sets the busy flag directly instead of starting an exchange, so that the tabs can be tested
    // without a request.
    testsupport::TestAccess::setMovePage(*s, true);
    s->onClickedTabButton(JEWEL_EXCHANGE_TAB_SECOND);
    // SetUp left -1 and opening the screen chose 0, so 0 here means that the tap changed nothing.
    EXPECT_EQ(JewelExchangeLayer::_currentTab, 0);
    EXPECT_TRUE(list(s, 0)->isVisible());
    testsupport::TestAccess::setMovePage(*s, false);
    s->onClickedTabButton(JEWEL_EXCHANGE_TAB_SECOND);
    EXPECT_EQ(JewelExchangeLayer::_currentTab, 1);
    EXPECT_TRUE(list(s, 1)->isVisible());
    EXPECT_FALSE(list(s, 0)->isVisible());
    EXPECT_TRUE(emptyShown());
    s->onClickedTabButton(JEWEL_EXCHANGE_TAB_FIRST);
    EXPECT_FALSE(emptyShown());
}

// Entering again (the same screen back on the scene) asks for the exchange anew; a change that
// built no screen gives the busy flag back.
TEST_F(JewelExchangeLayerTest, AnotherEnteringAsksAgainAndADroppedChangeEndsTheBusyState) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    engine::Node* parent = s->getParent();
    // Removing the screen from its parent could destroy it; the extra reference carries it over
    // until the parent holds it again, and is then given back.
    s->retain();
    s->removeFromParent();
    parent->addChild(s);
    s->release();
    // One request came from open() and the second from entering again.
    EXPECT_TRUE(pumpUntil([&] { return count("event/exchange-event/top") == 2 && idle(); }, 15s));
    testsupport::TestAccess::setMovePage(*s, true);
    s->sceneChangeDropped(SCENE_TOP_PAGE);
    EXPECT_FALSE(busy(s));
}

// The caption's back waits while an exchange runs; otherwise it leaves for the previous screen
// once the caption has closed.
TEST_F(JewelExchangeLayerTest, TheCaptionBackWaitsWhileBusyThenLeavesForThePreviousScreen) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    testsupport::TestAccess::setMovePage(*s, true);
    s->pressedBack(nullptr);
    // Sixty frames leave time for the caption to close and a scene change to begin, so still being
    // on this screen means that the press was ignored.
    frames(60);
    EXPECT_EQ(currentType(), SCENE_JEWEL_EXCHANGE);
    testsupport::TestAccess::setMovePage(*s, false);
    s->pressedBack(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

// A shown term reads its end date's month, day, weekday, hour and minute.
TEST_F(JewelExchangeLayerTest, TheTermShowsItsEndWithItsWeekday) {
    std::string reply = top(prize(11, 2, 2001, 10), "");
    const std::string hidden = R"("showEndDateFlg":false)";
    // Replaces the flag text from top() in place. The flag and the date go in together, so the
    // reply stays valid JSON.
    reply.replace(reply.find(hidden), hidden.size(),
                  R"("showEndDateFlg":true,"showEndDate":"2025-03-05 23:59:00.000+0900")"); // a Wednesday
    JewelExchangeLayer* s = open(reply);
    ASSERT_NE(s, nullptr);
    auto* term = dynamic_cast<engine::Label*>(s->getObject("_txtTerm"));
    ASSERT_NE(term, nullptr);
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // The expected text is built from the same language entries as the screen's, with month 3, day
    // 5, weekday index 3 (Wednesday), hour 23 and minute 59, as written in the reply.
    EXPECT_EQ(term->getString(),
              PelmoraFormat::format(texts->getCNLang("02846"), 3, 5, DateUtil::getWeekDayByIndex(3), 23, 59) +
                  texts->getCNLang("02790"));
    EXPECT_TRUE(s->getObject("_nodeTerm")->isVisible());
}

// Before the top reply the screen has no caption: the back key still leaves, and once.
TEST_F(JewelExchangeLayerTest, TheBackKeyBeforeTheTopReplyLeavesOnce) {
    fixture::HeldReply held(top(prize(11, 2, 2001, 10), ""), 20s);
    // The server holds the top reply back, so built is false: the screen exists and has asked, but
    // there is no list to wait for.
    JewelExchangeLayer* s = open("", false, held.handler());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(list(s, 0), nullptr) << "the reply is still held";
    // The second press comes before any frame has run and must not ask for another way back.
    s->keyBackClicked(nullptr);
    s->keyBackClicked(nullptr);
    held.release(); // the server answers the screen's other requests only after this one
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    // Further frames after reaching home, so that a second change of scene would show itself.
    frames(60);
    EXPECT_EQ(currentType(), SCENE_TOP_PAGE) << "no second way back";
}

// Nothing to fetch: the list is up at once and no cover is left over it.
TEST_F(JewelExchangeLayerTest, AListWithNothingToFetchIsLeftUncovered) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    frames(30);
    // Looks at the direct children for a loading cover that is still visible; a hidden one left in
    // place is allowed.
    bool covered = false;
    for (engine::Node* child : s->getChildren())
        covered |= dynamic_cast<PelmoraLoading*>(child) && child->isVisible();
    EXPECT_FALSE(covered) << "a loading cover is left over the list";
}

TEST_F(JewelExchangeLayerTest, AnExchangeIsConfirmedThenSentOnceWithItsCountAndShowsItsResult) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    server->setReply("event/exchange-event/exchange",
                     R"({"status":0,"result":{"gachaResultItemDtos":[{"itemId":2001,"num":2}]}})");
    s->onClickedExchange(cell(s, 0, 0));
    // The screen is busy from the moment the confirmation opens, before anything is sent.
    EXPECT_TRUE(busy(s));
    auto* confirm = popup<ReleaseConfirmationPopup>(s, kReleaseConfirmation);
    ASSERT_NE(confirm, nullptr);
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::maximumOf(*confirm), 5) << "50 jewels at 10 each";
    // The count starts at 1, so one step makes it the 2 that the request must carry.
    confirm->step(1);
    confirm->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // A second OK on the same popup must not send a second exchange; the count of 1 below covers
    // this and the tap on the prize that follows.
    confirm->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    s->onClickedExchange(cell(s, 0, 0)); // busy: nothing
    ASSERT_TRUE(pumpUntil([&] { return popup<JewelExchangeResultPopup>(s, kExchangeResult); }, 15s));
    EXPECT_EQ(count("event/exchange-event/exchange"), 1);
    // The count and the prize id travel as text, so they are compared as strings: "2" from the
    // step above and "11" from the first prize.
    for (const fixture::RecordedRequest& r : server->requests()) {
        if (r.apiPath != "event/exchange-event/exchange") continue;
        const cJSON* n = cJSON_GetObjectItemCaseSensitive(r.param.get(), "count");
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(r.param.get(), "prizeId");
        ASSERT_TRUE(n && id);
        EXPECT_STREQ(n->valuestring, "2");
        EXPECT_STREQ(id->valuestring, "11");
    }
    frames(20);
    s->keyBackClicked(nullptr); // the result's OK
    // The popup leaves only after its closing animation, so its absence is waited for and the busy
    // flag is read after it.
    ASSERT_TRUE(pumpUntil([&] { return !popup<JewelExchangeResultPopup>(s, kExchangeResult); }, 5s));
    EXPECT_FALSE(busy(s));
}

TEST_F(JewelExchangeLayerTest, ASetResultsOkTwiceStartsThePiecesPopupsOnce) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    // One limit-break piece is stored, so a chain started once shows one popup and a chain started
    // twice would show two.
    ConfigMemopiInfo::getInstance()->save(ValueMap{
        {"limitBreakPieceList", Value(ValueVector{Value(ValueMap{{"memoryPieceId", Value(70001)}})})}});
    s->openExchangeSetResultPopup(true);
    auto* result = popup<JewelExchangeSetResultPopup>(s, kExchangeSetResult);
    ASSERT_NE(result, nullptr);
    frames(20);
    result->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // The back key acts as the result's OK, so it would start the chain again if the closing popup
    // still answered.
    result->keyBackClicked(); // while it closes
    frames(5);
    // Counted by type among the screen's children, because looking one up by name would find a
    // single popup even if two were there.
    int pieces = 0;
    for (engine::Node* child : s->getChildren())
        pieces += dynamic_cast<MemopiLimitBreakPopup*>(child) != nullptr;
    EXPECT_EQ(pieces, 1) << "one chain of the pieces' popups";
    // This singleton is not among those dropped in TearDown, so the test that fills it also clears
    // it.
    ConfigMemopiInfo::destroyInstance();
}

TEST_F(JewelExchangeLayerTest, ALostExchangeReplyIsNotSentAgainAndLeadsToTheTitle) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    // The connection is dropped instead of answered. The client cannot know whether the jewels
    // were taken, so the request must not be repeated.
    fixture::Fault lost;
    lost.kind = fixture::FaultKind::Drop;
    lost.count = 1;
    server->setFault("event/exchange-event/exchange", lost);
    s->onClickedExchange(cell(s, 0, 0));
    auto* confirm = popup<ReleaseConfirmationPopup>(s, kReleaseConfirmation);
    ASSERT_NE(confirm, nullptr);
    frames(20);
    confirm->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return s->getCurrentPopup() && s->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_EQ(count("event/exchange-event/exchange"), 1) << "the server may have charged";
    // "To title" is the only button offered. Closing the popup or retrying from here could charge
    // the player twice.
    EXPECT_EQ(s->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"To title"}))
        << "no close, no retry";
    s->getCurrentPopup()->pressButton(0); // to title
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    frames(30);
    EXPECT_EQ(count("event/exchange-event/exchange"), 1);
    // The way to the title does not ask for the exchange's top again either.
    EXPECT_EQ(count("event/exchange-event/top"), 1);
}

TEST_F(JewelExchangeLayerTest, TooFewJewelsOrAStyleOwnedAreRefusedAndTheBackKeyFreesTheScreen) {
    // The first prize costs 100 with 50 jewels held, so it fails on the price. The second costs 1
    // and can be afforded, so its refusal has to come from the style 801 already being owned.
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 100) + "," + prize(12, 15, 801, 1), ""));
    ASSERT_NE(s, nullptr);
    // Owned once the player's tables are loaded.
    TUserPrinceStyle owned;
    owned.accountId = 100001;
    owned.princeStyleId = 801;
    TUserPrinceStyleDao::updateEntity(owned);
    s->onClickedExchange(cell(s, 0, 0));
    ASSERT_NE(popup<PelmoraPopupBase>(s, kNotEnoughJewel), nullptr);
    frames(20);
    s->keyBackClicked(nullptr);
    // The shortage popup frees the screen once it has closed, so this is waited for. After the
    // style alert below the screen is free at once.
    ASSERT_TRUE(pumpUntil([&] { return !busy(s); }, 5s));
    s->onClickedExchange(cell(s, 0, 1));
    ASSERT_NE(s->getCurrentPopup(), nullptr);
    EXPECT_EQ(s->getCurrentPopup()->getName(), kPrinceStyleAlert);
    frames(20);
    s->keyBackClicked(nullptr);
    EXPECT_FALSE(busy(s));
    // Both refusals happen on the client, before any request goes out.
    EXPECT_EQ(count("event/exchange-event/exchange"), 0);
    TUserPrinceStyleDao::destroyInstance();
}

TEST_F(JewelExchangeLayerTest, ARefusedTopEndsTheTermAndItsButtonGoesHome) {
    // A top reply with status 99 builds no list, so open() must not wait for one.
    JewelExchangeLayer* s = open(R"({"status":99})", false);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup<PelmoraPopupBase>(s, kFinishTerm); }, 10s));
    EXPECT_EQ(list(s, 0), nullptr) << "no view built";
    frames(20);
    s->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

} // namespace

namespace {

// Counts the direct children with this name. Unlike popup(), which returns a single child, it
// reveals a popup that was opened twice.
int childrenNamed(engine::Node* parent, const std::string& name) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        n += child->getName() == name;
    return n;
}

} // namespace

// The jewel's detail and a set's contents: a second tap while one is open opens nothing more,
// the screen stays busy until it has closed, and the back key closes it and frees the screen.
TEST_F(JewelExchangeLayerTest, ADetailPopupOpensOnceAndTheBackKeyClosesItAndFreesTheScreen) {
    JewelExchangeLayer* s = open(top(prize(11, 2, 2001, 10) + "," + prize(12, 2, 2002, 10), ""));
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* what;
        // Each case keeps its tap as a function, so one body can tap twice and run the same checks
        // for both popups.
        std::function<void()> tap;
        const char* popup;
    };
    const Case cases[] = {
        {"jewel detail", [&] { s->openJewelDetailPopup(kJewel); }, kJewelDetail},
        {"set contents", [&] { s->onClickedSetInfo(cell(s, 0, 0)); }, kSetInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(busy(s));
        // The first tap opens the popup and the next, five frames later, meets a busy screen. The
        // direct call after them tries the other kind of popup as well, which must be refused by
        // the same busy state.
        c.tap();
        frames(5);
        c.tap();
        s->openJewelDetailPopup(kJewel);
        frames(20);
        EXPECT_EQ(childrenNamed(s, c.popup), 1);
        // Adds up both kinds, so a jewel detail opened over the set's contents, or the reverse,
        // would give 2.
        EXPECT_EQ(childrenNamed(s, kJewelDetail) + childrenNamed(s, kSetInfo), 1)
            << "nothing else opened meanwhile";
        EXPECT_TRUE(busy(s));
        s->keyBackClicked(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !busy(s); }, 5s));
        // The screen may be free slightly before the node is gone, so some frames pass before the
        // children are counted.
        frames(20);
        EXPECT_EQ(childrenNamed(s, c.popup), 0);
        EXPECT_EQ(count("event/exchange-event/exchange"), 0);
    }
}

// A prince's details with its skill popup on top: the back key closes the skill popup first,
// then the details, and the screen is free again.
TEST_F(JewelExchangeLayerTest, TheBackKeyClosesThePrincesSkillThenItsDetails) {
    JewelExchangeLayer* s = open(top(prize(11, 1, 2001, 10), ""));
    ASSERT_NE(s, nullptr);
    s->onClickedPrinceDetail(cell(s, 0, 0));
    frames(20);
    auto* profile = popup<ProfilePopup>(s, kProfile);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(busy(s));
    // Called directly in place of a tap on the profile's skill button.
    profile->skillDetailPopupShow();
    frames(20);
    ASSERT_EQ(childrenNamed(s, kPrinceSkill), 1);
    s->keyBackClicked(nullptr);
    // The skill popup sits on the profile, so the first back key has to take it alone. The profile
    // stays and keeps the screen busy until the second.
    ASSERT_TRUE(pumpUntil([&] { return childrenNamed(s, kPrinceSkill) == 0; }, 5s))
        << "the skill popup leaves once closed";
    EXPECT_EQ(childrenNamed(s, kProfile), 1) << "the details stay";
    EXPECT_TRUE(busy(s));
    s->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !busy(s); }, 5s));
    frames(20);
    EXPECT_EQ(childrenNamed(s, kProfile), 0);
}

// A memory piece's detail: an id the master does not know opens nothing; a known one opens the
// detail, whose skill button puts the skill popup in its place; neither makes the screen busy.
TEST_F(JewelExchangeLayerTest, AMemoryPiecesDetailOpensOnlyForAKnownPieceAndGivesWayToItsSkill) {
    JewelExchangeLayer* s = open(top(prize(11, 16, 3001, 10) + "," + prize(12, 16, 3002, 10), ""));
    ASSERT_NE(s, nullptr);
    // Only piece 3002 gets a master row; 3001, the first prize, stays unknown on purpose.
    MMemoryPiece known;
    known.memoryPieceId = 3002;
    MMemoryPieceDao::updateEntity(known);
    s->onClickedMemopiDetail(cell(s, 0, 0));
    frames(10);
    EXPECT_EQ(childrenNamed(s, JewelExchangeLayer::kMemopiDetail), 0) << "unknown piece";
    s->onClickedMemopiDetail(cell(s, 0, 1));
    frames(20);
    auto* detail = popup<MemopiSimpleDetailPopup>(s, JewelExchangeLayer::kMemopiDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(busy(s));
    // The callback is set by the screen when it opens the detail; it is checked first, as calling
    // an empty one would throw.
    ASSERT_TRUE(detail->callbackOnSkillDetail);
    detail->callbackOnSkillDetail(detail);
    frames(10);
    // The detail is gone and the skill popup is there in its place: the two are swapped, not
    // stacked as with a prince's profile and its skill.
    EXPECT_EQ(childrenNamed(s, JewelExchangeLayer::kMemopiDetail), 0);
    EXPECT_EQ(childrenNamed(s, JewelExchangeLayer::kMemopiSkill), 1);
    EXPECT_FALSE(busy(s));
    MMemoryPieceDao::destroyInstance();
}

namespace {

// The texts of the labels under `node`.
std::vector<std::string> labelTexts(engine::Node* node) {
    // Collects the texts depth first, a node before its children. A null node gives an empty list.
    std::vector<std::string> texts;
    if (!node) return texts;
    if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->getString());
    for (engine::Node* child : node->getChildren())
        for (std::string& t : labelTexts(child))
            texts.push_back(std::move(t));
    return texts;
}

// The whole text of a label has to match; a label that merely contains the text does not count.
bool shows(engine::Node* node, const std::string& text) {
    const std::vector<std::string> texts = labelTexts(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

// A prince's profile reads the card's own detail, a style's the detail of its base card, and
// any other reward none, though the same id names a card and a style; closing it frees the screen.
TEST_F(JewelExchangeLayerTest, AProfileShowsTheCardsOrTheStylesBaseCardsDetail) {
    // All three prizes carry the object id 801 and differ only in type: 1 is a card, 15 a style
    // and 2 another reward. The type alone must decide where the detail is read.
    JewelExchangeLayer* s =
        open(top(prize(11, 1, 801, 10) + "," + prize(12, 15, 801, 10) + "," + prize(13, 2, 801, 10), ""));
    ASSERT_NE(s, nullptr);
    MCard own, base;
    own.cardId = 801;
    own.detail = "Own card";
    base.cardId = 2003;
    base.detail = "Base card";
    MCardDao::updateEntity(own);
    MCardDao::updateEntity(base);
    MPrinceStyle style;
    style.princeStyleId = 801;
    // The style points to card 2003, so its profile must show "Base card" although a card with the
    // style's own id exists.
    style.baseCardId = 2003;
    MPrinceStyleDao::updateEntity(style);
    struct Case {
        int row;
        const char* shown; // "": neither text
    };
    const Case cases[] = {{0, "Own card"}, {1, "Base card"}, {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        s->onClickedPrinceProfile(cell(s, 0, c.row));
        frames(20);
        auto* profile = popup<PrinceProfilePopup>(s, kPrinceProfile);
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(busy(s));
        // Both texts are checked in every case, so showing the wrong one fails as well as missing
        // the right one. For row 2 the popup opens with neither.
        for (const char* text : {"Own card", "Base card"})
            EXPECT_EQ(shows(profile, text), std::string(text) == c.shown) << text;
        // A second tap while the profile is open must not stack another one on the screen.
        s->onClickedPrinceProfile(cell(s, 0, c.row));
        frames(5);
        EXPECT_EQ(childrenNamed(s, kPrinceProfile), 1) << "one at a time";
        s->keyBackClicked(nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !busy(s); }, 5s));
        frames(20);
        EXPECT_EQ(childrenNamed(s, kPrinceProfile), 0);
    }
    MPrinceStyleDao::destroyInstance();
    MCardDao::destroyInstance();
}

// The voice button fetches the prince's voice bank, then plays the card's first introduction
// line (not a line of another kind); a second tap starts it anew over the first, and a prince
// without an introduction line plays nothing.
TEST_F(JewelExchangeLayerTest, TheVoiceButtonFetchesTheVoiceAndPlaysTheFirstIntroductionLine) {
    namespace sb = middleware::soundbank;
    // Prize 11's prince has two introduction lines, prize 12's has only a line of another kind,
    // and prize 13's has an introduction line whose voice is missing from the table.
    JewelExchangeLayer* s =
        open(top(prize(11, 1, 2001, 10) + "," + prize(12, 1, 2002, 10) + "," + prize(13, 1, 2003, 10), ""));
    ASSERT_NE(s, nullptr);
    SoundCues sound; // the sound library, heard by the test
    // One bank with all three cues serves for both princes that can be fetched, so the cue that
    // plays is decided by the tables and not by what the file happens to hold.
    sb::Bank bank;
    bank.name = "pri_02001";
    bank.cues = {{1, "v2001_intro1", 3000, false, 2, 0},
                 {2, "v2001_intro2", 3000, false, 2, 0},
                 {3, "v2001_touch", 3000, false, 2, 0}};
    sb::Bank wave;
    wave.kind = sb::Kind::WaveBank;
    const auto text = [](const std::vector<uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string acb = text(sb::encode(bank)), awb = text(sb::encode(wave));
    // Answers the voice files of princes 2001 and 2003 and gives 404 for any other prince sound.
    // Returning nullopt leaves a request to the server's other replies.
    server->setHandler("*", [&](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
        const auto binary = [](std::string body) {
            return fixture::Reply{200, std::move(body), "application/octet-stream", {}};
        };
        if (r.path.ends_with("/prince/sounds/android/pri_02001.acb")) return binary(acb);
        if (r.path.ends_with("/prince/sounds/android/pri_02001.awb")) return binary(awb);
        if (r.path.ends_with("/prince/sounds/android/pri_02003.acb")) return binary(acb);
        if (r.path.ends_with("/prince/sounds/android/pri_02003.awb")) return binary(awb);
        if (r.path.find("/prince/sounds/") != std::string::npos)
            return fixture::Reply{404, "", "text/plain", {}};
        return std::nullopt;
    });
    for (std::int64_t id : {2001, 2002, 2003}) {
        MCard prince;
        prince.cardId = id;
        MCardDao::updateEntity(prince);
    }
    const std::pair<std::int64_t, const char*> voices[] = {
        {9001, "v2001_intro1"}, {9002, "v2001_intro2"}, {9003, "v2001_touch"}};
    for (const auto& [id, file] : voices)
        testsupport::voiceRow(id, file);
    // Each line is card, kind, sequence and voice id. Kind 16 is the introduction. Card 2001 also
    // has a line of kind 5 with sequence 1, so picking by sequence alone could give the touch
    // voice 9003 instead of 9001.
    const std::tuple<std::int64_t, int, int, std::int64_t> lines[] = {
        {2001, 5, 1, 9003},
        {2001, 16, 1, 9001},
        {2001, 16, 2, 9002},
        {2002, 5, 1, 9003},
        {2003, 16, 1, 9099}}; // 9099 has no voice row
    for (const auto& [card, type, seq, voice] : lines)
        testsupport::cardVoiceLine(card, type, seq, voice);
    // The log keeps growing through the test, so the checks compare totals: 1 after the first tap,
    // 2 after the second, and still 2 at the end. Other sounds are filtered out by the cue's
    // prefix.
    const auto voiceStarts = [] {
        std::vector<std::string> cues;
        for (const middleware::inspect::SoundStart& start : middleware::inspect::soundStartLog())
            if (start.cue.starts_with("v2001")) cues.push_back(start.cue);
        return cues;
    };
    // A voice that is fading out is not counted, so this tells how many are really being played
    // on.
    const auto playing = [] {
        int n = 0;
        for (const middleware::inspect::SoundPlayback& p : middleware::inspect::soundPlaybacks())
            n += p.cue.starts_with("v2001") && !p.releasing;
        return n;
    };
    s->onClickedVoice(cell(s, 0, 0));
    ASSERT_TRUE(pumpUntil([&] { return voiceStarts().size() == 1; }, 10s));
    EXPECT_EQ(voiceStarts(), std::vector<std::string>{"v2001_intro1"});
    // Playing a voice leaves the screen free, unlike the detail popups.
    EXPECT_FALSE(busy(s));
    s->onClickedVoice(cell(s, 0, 0));
    ASSERT_TRUE(pumpUntil([&] { return voiceStarts().size() == 2; }, 10s));
    frames(5);
    EXPECT_EQ(voiceStarts(), (std::vector<std::string>{"v2001_intro1", "v2001_intro1"}));
    // Two starts but one voice playing: the second tap replaced the first voice and did not play
    // over it.
    EXPECT_EQ(playing(), 1) << "the first stopped at once";
    s->onClickedVoice(cell(s, 0, 1));
    // Nothing is expected to happen, so there is no condition to wait for; sixty frames give a
    // wrong start time to appear.
    frames(60);
    EXPECT_EQ(voiceStarts().size(), 2u) << "a prince without an introduction line";
    EXPECT_EQ(playing(), 1) << "and the voice playing goes on";
    // An introduction line whose voice row is missing still stops the voice playing.
    s->onClickedVoice(cell(s, 0, 2));
    // Prince 2003's bank can be fetched, so the tap gets as far as stopping the old voice. Voice
    // id 9099 then has no row and nothing new starts, which leaves the total at 2.
    ASSERT_TRUE(pumpUntil([&] { return playing() == 0; }, 10s));
    EXPECT_EQ(voiceStarts().size(), 2u);
    // The handler refers to the local acb and awb texts, so it is removed before they go out of
    // scope; the server is still running until TearDown.
    server->setHandler("*", nullptr);
    MCardVoiceDao::destroyInstance();
    MVoiceDao::destroyInstance();
    MCardDao::destroyInstance();
}
