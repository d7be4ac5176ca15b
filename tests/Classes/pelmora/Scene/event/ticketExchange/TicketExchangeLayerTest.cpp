// The ticket exchange: the attribute filter of its list, the three answers of an exchange
// button, the exchange sent once with its id whole, the replies and failures that end it, and
// what the back key does while a message is open.
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/HeldReply.h"
#include "tests/support/PressSelector.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TestAccess;

// What the back key does while the screen's message is open: go home, only close it, nothing.
constexpr int kBackKeyModeHome = 0;
// These numbers are compared with what TestAccess::messageBackKeyModeOf reads from the screen, so
// they have to change together with the screen's own values.
constexpr int kBackKeyModeCloseOnly = 1;
constexpr int kBackKeyModeNone = 2;
constexpr int kSkillPopupTag = 102; // the tag of the screen's skill popup

// One target of the group's reply: prince `cardId` for `cost` of item 1203, `held` held.
std::string target(long long id, int type, long long cardId, int cost, int held) {
    // The object types are written as strings and the ids as numbers. The exchange is affordable
    // when `held` reaches `cost`: 3 held for a cost of 3 is enough, 2 held is short. The id is a
    // long long, so large ones are written with all their digits.
    return R"({"objectExchangeId":)" + std::to_string(id) + R"(,"objectType":")" + std::to_string(type) +
           R"(","objectId":)" + std::to_string(cardId) +
           R"(,"rewardCount":1,"useObjectType":"2","useObjectId":1203,"useObjectCount":)" +
           std::to_string(cost) + R"(,"currentObjectCount":)" + std::to_string(held) +
           R"(,"exchangeCount":0,"maxExchangeCount":1,"currentCardCount":0})";
}

// The targets are joined by the caller with commas and put in as raw JSON. The default end date
// lies far ahead, so a test has the period open unless it passes another date.
std::string group(const std::string& targets, const std::string& endDate = "2099-12-31 23:59:59") {
    return R"({"status":0,"result":{"exchangeGroupTitle":"T","exchangeEndDate":")" + endDate +
           R"(","exchangeDtoList":[)" + targets + "]}}";
}

class TicketExchangeLayerTest : public StartupRoadFixture {
protected:
    // The tests go beyond the exchange screen: they start from home, several end there, and a
    // successful exchange leads to the gacha animation. Those screens have to be registered
    // besides the exchange itself.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        registerTicketExchangeScreen();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM,
                                             SCENE_GACHA_RESULT, SCENE_TICKET_EXCHANGE});
    }
    // Both configs are singletons that keep state such as the selected attribute, the group id and
    // the draw results. Destroying them keeps one test's choices out of the next.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigGacha::destroyInstance();
        ConfigTicketExchange::destroyInstance();
    }
    // Looks in the running scene on each call, so after a scene change it gives the new screen, or
    // null in between. Tests compare it with the old pointer to see that the change has happened.
    TicketExchangeLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<TicketExchangeLayer*>(child)) return layer;
        return nullptr;
    }
    // Counts over the whole test, as nothing clears the record here. Where a screen is entered
    // repeatedly, compare with an earlier count instead of a fixed number.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // Home, then the exchange asking for a group that answers `reply`.
    TicketExchangeLayer* open(const std::string& reply) {
        // Logs in through the title, waits for home and only then enters the exchange. Returns
        // null if one of the waits runs out. It waits for exactly one group request on the server
        // started here, so a test calls it once and makes later visits through changeSceneExec.
        startServer("gacha-shop-ticket");
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        server->setReply("exchange/object/grouplist", reply);
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE) || !pumpUntil([&] { return named("btn_quest") && idle(); }, 10s))
            return nullptr;
        frames(30);
        // Set before the scene change, because the screen asks for its group while it is being
        // entered.
        ConfigTicketExchange::getInstance()->setExchangeGroupId(12);
        // With true the screen asks the server for the group; with false, as a later test does, it
        // works from the list already held.
        app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true)));
        if (!pumpUntil([&] { return screen() && count("exchange/object/grouplist") == 1 && idle(); }, 15s))
            return nullptr;
        frames(30);
        return screen();
    }
    // Joins the popup's lines with line breaks, so a test can compare the whole message with one
    // string.
    static std::string text(PelmoraPopupBase* popup) {
        std::string all;
        for (const std::string& line : popup->getTexts())
            all += (all.empty() ? "" : "\n") + line;
        return all;
    }
    // Gives the popup only while it is open, so one that is closing already counts as no message.
    PelmoraPopupBase* message(TicketExchangeLayer* s) const {
        PelmoraPopupBase* popup = s->getCurrentPopup();
        return popup && popup->isOpen() ? popup : nullptr;
    }
    // Also null while the confirmation closes, although the node may still be a child of the
    // screen. Tests that need it fully gone ask getChildByName instead.
    TicketExchangeConfirmPopup* confirmation(TicketExchangeLayer* s) const {
        auto* popup = dynamic_cast<TicketExchangeConfirmPopup*>(
            s->getChildByName(TicketExchangeLayer::kConfirmPopupName));
        return popup && popup->isOpen() ? popup : nullptr;
    }
};

TEST_F(TicketExchangeLayerTest, OnlyPrincesOfTheRememberedAttributeAreListedAndEmptyAttributesAreOff) {
    // 20003 is passion, 20004 cool; an item target is never listed.
    TicketExchangeLayer* s = open(
        group(target(1, 1, 20003, 1, 3) + "," + target(2, 1, 20004, 1, 3) + "," + target(3, 2, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    // The third target has the same object id as the first but type 2, so only the type can keep
    // it out of the list: one entry is shown, not two.
    EXPECT_EQ(TestAccess::selectedAttrOf(*s), CardAttr::Passion);
    ASSERT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
    EXPECT_EQ(TestAccess::shownTargetsOf(*s)[0].objectExchangeId, 1);
    for (const char* off : {"_extractGentleBtn", "_extractCuteBtn", "_extractSexyBtn"})
        EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(s->getObject(off))->isEnabled()) << off;
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(s->getObject("_extractCoolBtn"))->isEnabled());
    testsupport::pressSelector(s, "onClickedCoolButton", 0);
    // The choice is kept in the config and not just in the screen, which is what lets it outlast
    // this visit.
    EXPECT_EQ(ConfigTicketExchange::getInstance()->selectAttr, CardAttr::Cool)
        << "remembered for the next visit";
    ASSERT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
    EXPECT_EQ(TestAccess::shownTargetsOf(*s)[0].objectExchangeId, 2);
    EXPECT_FALSE(s->getObject("txt_exchangeable prince")->isVisible());
}

// The remembered attribute holds for a list fresh from the server; a list already held picks
// the first attribute with princes and remembers it.
TEST_F(TicketExchangeLayerTest, AReloadKeepsTheRememberedAttributeAndAHeldListPicksTheFirstWithPrinces) {
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3) + "," + target(2, 1, 20007, 1, 3)));
    ASSERT_NE(s, nullptr);
    // Cool has no prince in this group. Keeping it therefore has to give an empty list with its
    // notice, which a fall back to the first attribute with princes would not.
    ConfigTicketExchange::getInstance()->setSelectAttr(CardAttr::Cool);
    engine::RefPtr<TicketExchangeLayer> held(s); // the new screen cannot take its address
    app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true)));
    // screen() is null between two scenes and that also differs from s, so the pointer is fetched
    // again and asserted on after the wait.
    ASSERT_TRUE(
        pumpUntil([&] { return count("exchange/object/grouplist") == 2 && screen() != s && idle(); }, 15s));
    frames(30);
    s = screen();
    ASSERT_NE(s, nullptr);
    // A button that is missing counts as not enabled, so the checks for enabled buttons also prove
    // that the layout has them.
    auto enabled = [](TicketExchangeLayer* layer, const char* button) {
        auto* control = dynamic_cast<engine::ControlButton*>(layer->getObject(button));
        return control && control->isEnabled();
    };
    EXPECT_EQ(TestAccess::selectedAttrOf(*s), CardAttr::Cool);
    EXPECT_TRUE(TestAccess::shownTargetsOf(*s).empty());
    EXPECT_TRUE(s->getObject("txt_exchangeable prince")->isVisible());
    EXPECT_TRUE(enabled(s, "_extractPassionBtn"));
    EXPECT_FALSE(enabled(s, "_extractCoolBtn"));

    // 20007 is cute from here on: the list held now has passion and cute princes.
    MCard cute = MCardDao::selectById(20003);
    // Copies the row of 20003 and changes only the id and the attribute, so the new card is
    // complete in its other columns.
    cute.cardId = 20007;
    cute.attr = 4;
    MCardDao::updateEntity(cute);
    // Set to the empty attribute again, so that the change to Passion checked below must come from
    // the screen.
    ConfigTicketExchange::getInstance()->setSelectAttr(CardAttr::Cool);
    // Assigning lets go of the first screen and holds the second, whose address is the one
    // compared in the next wait.
    held = s; // the new screen cannot take its address
    app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(false)));
    ASSERT_TRUE(pumpUntil([&] { return screen() && screen() != s && idle(); }, 15s));
    frames(30);
    s = screen();
    EXPECT_EQ(TestAccess::selectedAttrOf(*s), CardAttr::Passion);
    EXPECT_EQ(ConfigTicketExchange::getInstance()->selectAttr, CardAttr::Passion);
    ASSERT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
    EXPECT_FALSE(s->getObject("txt_exchangeable prince")->isVisible());
    for (const char* off : {"_extractCoolBtn", "_extractGentleBtn", "_extractSexyBtn"})
        EXPECT_FALSE(enabled(s, off)) << off;
    for (const char* on : {"_extractPassionBtn", "_extractCuteBtn"})
        EXPECT_TRUE(enabled(s, on)) << on;
    EXPECT_EQ(count("exchange/object/grouplist"), 2) << "the held list is not asked for again";
}

// The period is checked before the holding: the first case could pay, with 3 held for a cost of 1,
// and is still turned down for its date. The third holds 2 of the 3 needed, and its message names
// the item.
TEST_F(TicketExchangeLayerTest, AnExchangeButtonAnswersByPeriodThenHolding) {
    MItem ticket;
    ticket.itemId = 1203;
    ticket.itemName = "%s%n ticket"; // a name is an argument, never the format
    struct Case {
        const char* what;
        std::string endDate;
        int cost, held;
        bool confirmation;
        std::string message;
        int backKeyMode;
    } cases[] = {
        {"period over", "2000-01-01 00:00:00", 1, 3, false, "由于交换时间已结束\n无法交换。",
         kBackKeyModeHome},
        {"affordable", "2099-12-31 23:59:59", 3, 3, true, "", kBackKeyModeNone},
        {"short", "2099-12-31 23:59:59", 3, 2, false, "由于没有\n%s%n ticket\n所以无法交换。",
         kBackKeyModeCloseOnly},
    };
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    // The message for a short holding takes the item's name from this row. Its percent signs must
    // come out unchanged, which fails if the name is ever used as a format string.
    MItemDao::updateEntity(ticket);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("exchange/object/grouplist", group(target(1, 1, 20003, c.cost, c.held), c.endDate));
        app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true)));
        // The count grows with each case, so the wait looks for one more than there is now.
        const int before = count("exchange/object/grouplist");
        ASSERT_TRUE(pumpUntil(
            [&] { return count("exchange/object/grouplist") > before && screen() && idle(); }, 15s));
        frames(30);
        s = screen();
        ASSERT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
        s->setLayerTouchEnable(false); // as the cell's callback leaves it
        // The index is a place in the filtered list, not an exchange id. With one target shown it
        // is 0.
        s->exchangeAction(0);
        frames(20);
        // Whichever answer was given, the touch that the cell's callback had switched off must be
        // on again, or the list would stay dead after the popup.
        EXPECT_TRUE(s->isLayerTouchEnable());
        EXPECT_EQ(confirmation(s) != nullptr, c.confirmation);
        PelmoraPopupBase* shown = message(s);
        EXPECT_EQ(shown ? text(shown) : "", c.message);
        EXPECT_EQ(TestAccess::messageBackKeyModeOf(*s), c.backKeyMode);
    }
    // Opening the confirmation sends nothing; the request waits for its button.
    EXPECT_EQ(count("exchange/object/exchange"), 0);
}

// The back key on a message: home after an end of the exchange, only closing it otherwise.
class TicketExchangeBackKeyTest : public TicketExchangeLayerTest, public testing::WithParamInterface<bool> {};

TEST_P(TicketExchangeBackKeyTest, OnAMessageGoesHomeOnlyAfterAnEndOfTheExchange) {
    const bool periodOver = GetParam();
    // 2 held of the 3 needed gives a message in both runs: the period's when it is over, the
    // missing item's when it is not. Only the kind of message differs, and with it what the back
    // key does.
    TicketExchangeLayer* s =
        open(group(target(1, 1, 20003, 3, 2), periodOver ? "2000-01-01 00:00:00" : "2099-12-31 23:59:59"));
    ASSERT_NE(s, nullptr);
    s->exchangeAction(0);
    frames(20);
    ASSERT_NE(message(s), nullptr);
    s->keyBackClicked(nullptr);
    if (periodOver) {
        EXPECT_TRUE(reach(SCENE_TOP_PAGE));
        // Home has replaced the exchange by now, so the checks on s below belong only to the other
        // run.
        return;
    }
    frames(30);
    EXPECT_EQ(screen(), s);
    EXPECT_EQ(message(s), nullptr);
    EXPECT_TRUE(s->isLayerTouchEnable()) << "the list stays usable";
}
INSTANTIATE_TEST_SUITE_P(Messages, TicketExchangeBackKeyTest, testing::Bool());

// The id 4503599627370497 is 2^52 + 1. It does not fit in 32 bits, and printing it with 15
// significant digits would end in 500 instead of 497, so a detour through int or a shortened
// decimal shows up in the request text.
TEST_F(TicketExchangeLayerTest, TheExchangeIsSentOnceAsAWholeNumberAndLeadsToTheAnimation) {
    TicketExchangeLayer* s = open(group(target(4503599627370497LL, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    s->exchangeAction(0);
    frames(20);
    TicketExchangeConfirmPopup* popup = confirmation(s);
    ASSERT_NE(popup, nullptr);
    popup->onClickedRightButton(nullptr, 0);
    // A second press straight after the first, with no frame between them, must not send the
    // exchange again.
    popup->onClickedRightButton(nullptr, 0);
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    EXPECT_EQ(count("exchange/object/exchange"), 1);
    for (const fixture::RecordedRequest& r : server->requests()) {
        if (r.apiPath != "exchange/object/exchange") continue;
        // The digits follow the colon directly, so the id is sent as a JSON number and not as a
        // quoted string.
        EXPECT_NE(r.paramText.find(R"("objectExchangeId":4503599627370497)"), std::string::npos)
            << r.paramText;
    }
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 10);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), 4);
}

// An exchange that cannot go out (a paying draw still on its way) gives the screen back: its
// cover down and its touch on, and it is not sent later by itself.
TEST_F(TicketExchangeLayerTest, AnExchangeThatCannotBeSentGivesTheScreenBack) {
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    // The paying draw's answer is held back until release(), which keeps that draw in flight for
    // as long as the test needs.
    fixture::HeldReply held(R"({"status":0,"result":{}})");
    server->setHandler(reqpath::Paying::playGacha, held.handler());
    ConfigGacha::getInstance()->sendApiGacha(ConfigGacha::API_TYPE_GACHA_PLAY, engine::ValueMap{});
    // The exchange is tried only after the draw has reached the server; before that nothing would
    // stand in its way for certain.
    ASSERT_TRUE(pumpUntil([&] { return count(reqpath::Paying::playGacha) == 1; }, 5s));
    s->exchangeAction(0);
    frames(20);
    TicketExchangeConfirmPopup* popup = confirmation(s);
    ASSERT_NE(popup, nullptr);
    popup->onClickedRightButton(nullptr, 0);
    frames(30);
    EXPECT_TRUE(s->isLayerTouchEnable());
    EXPECT_EQ(count("exchange/object/exchange"), 0);
    held.release();
    // Once the draw has ended nothing blocks the exchange any more. The frames after this give a
    // queued one the time to go out, so the count of 0 shows that none was kept.
    ASSERT_TRUE(pumpUntil([] { return !PayingSend::isInFlight(ConfigGacha::getInstance()); }, 5s));
    frames(10);
    EXPECT_EQ(count("exchange/object/exchange"), 0) << "not sent again by itself";
}

// A refused group reply leaves the list of the last group in place: the screen says the group
// could not be had and leads home instead of offering that list.
TEST_F(TicketExchangeLayerTest, ARefusedGroupIsNeverShownAsTheLastGroupsList) {
    struct Case {
        const char* what;
        const char* reply;
        const char* message;
    } cases[] = {
        {"refused", R"({"status":40})", "获得交换数据失败。"},
        {"period over", R"({"status":69})", "由于交换时间已结束\n无法交换。"},
    };
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    // The list of the last group must hold something first, or finding it empty after the refusals
    // would prove nothing.
    ASSERT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("exchange/object/grouplist", c.reply);
        engine::RefPtr<TicketExchangeLayer> held(s); // the new screen cannot take its address
        app->changeSceneExec(SceneBuildInfo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true)));
        const int before = count("exchange/object/grouplist");
        // Waits for a new request and a new screen together, since a count alone could be met
        // while the old screen is still found.
        ASSERT_TRUE(pumpUntil(
            [&] {
                return count("exchange/object/grouplist") > before && screen() && screen() != s && idle();
            },
            15s));
        frames(30);
        s = screen();
        // The screen must not fall back on the target held from the first visit. That list is
        // still a plausible one, so showing it would look like a normal group.
        EXPECT_TRUE(TestAccess::shownTargetsOf(*s).empty());
        ASSERT_NE(message(s), nullptr);
        EXPECT_EQ(text(message(s)), c.message);
        EXPECT_EQ(TestAccess::messageBackKeyModeOf(*s), kBackKeyModeHome);
    }
}

// A layout without one of the screen's members: the screen names it in its assertion line
// and opens all the same.
TEST_F(TicketExchangeLayerTest, AMemberTheLayoutLeavesOutIsReported) {
    // The same relative path is used for reading the shipped layout and for writing the changed
    // copy, so the copy takes the place of exactly this file.
    const std::string path = "ccbi/scene/event/ticketExchange/TicketExchangeLayer2.ccbi";
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + path);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The search includes the line break and indentation of the layout file. If the file is
    // formatted anew the text is not found, and the assertion below says so.
    const std::string member = R"("member": {
         "name": "_imgBarLeft")";
    const std::size_t at = layout.find(member);
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, member.size(), R"("member": {
         "name": "_imgBarLeftGone")");
    testsupport::TempDir dir("ticket-layout");
    dir.write(path, layout);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    // The temporary directory has to come before the normal paths, or the shipped layout would be
    // found first and nothing would be reported.
    files->addSearchPath(dir.path() + "/", true);
    // Has to exist before the screen is opened, since the report is written while the layout is
    // being loaded.
    ErrorLines errors;
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    // Put back before the first assertion, so that a failure cannot leave the changed layout in
    // the search path for later tests.
    files->setSearchPaths(paths);
    ASSERT_NE(s, nullptr);
    int reports = 0;
    for (const std::string& line : errors.lines)
        reports += ErrorLines::isMemberReport(
            line, "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer");
    // Exactly one report: the renamed member is named, and the members that are present raise
    // none.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(TestAccess::shownTargetsOf(*s).size(), 1u);
}

// A second back key while the skill popup closes stays on the list.
TEST_F(TicketExchangeLayerTest, ABackKeyWhileTheSkillPopupClosesStaysOnTheList) {
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    // Each step may give null, which ends at the assertion on `row` rather than in a crash.
    engine::TableViewCell* cell = s->getTableView() ? s->getTableView()->cellAtIndex(0) : nullptr;
    auto* row = cell ? dynamic_cast<TicketExchangeCell*>(cell->getChildByTag(TicketExchangeLayer::kCellTag))
                     : nullptr;
    ASSERT_NE(row, nullptr);
    // Its bottom 30 above the cell's, across the middle of the list.
    EXPECT_FLOAT_EQ(row->getPositionY(), 30);
    EXPECT_FLOAT_EQ(row->getPositionX(), 0.5f * s->getObject("_scrollNode")->getContentSize().width);
    // The box starts at the same height as the position, so the row is placed by its bottom edge.
    EXPECT_FLOAT_EQ(row->getBoundingBox().getMinY(), 30);
    // Calls the row's own callback with its index, the way a press on the skill button reaches the
    // screen.
    row->getCallbackOnSkillDetail()(0);
    frames(20);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(s->getChildByTag(kSkillPopupTag));
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->isOpen());
    s->keyBackClicked(nullptr);
    EXPECT_FALSE(skills->isOpen());
    // The popup no longer counts as open but is still on its way out. A key in this gap must not
    // be taken as one pressed on the bare list, which would leave for home.
    s->keyBackClicked(nullptr);
    frames(60);
    ASSERT_EQ(currentType(), SCENE_TICKET_EXCHANGE);
    ASSERT_EQ(screen(), s);
    // After 60 frames the closing has finished and the popup has been removed, so the gap is over.
    EXPECT_EQ(s->getChildByTag(kSkillPopupTag), nullptr);
    EXPECT_TRUE(s->isLayerTouchEnable()) << "the list stays usable";
}

// A second back key, or one after the cancel button, while the confirmation is still closing
// stays on the list; once it is gone the key leaves as usual.
class TicketExchangeClosingTest : public TicketExchangeLayerTest, public testing::WithParamInterface<bool> {};

// Both ways of closing the confirmation, the cancel button and a first back key, lead to the same
// gap, in which a further key must do nothing.
TEST_P(TicketExchangeClosingTest, ABackKeyWhileTheConfirmationClosesStaysOnTheList) {
    const bool byCancel = GetParam();
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    s->exchangeAction(0);
    frames(20);
    TicketExchangeConfirmPopup* popup = confirmation(s);
    ASSERT_NE(popup, nullptr);
    if (byCancel)
        popup->onClickedLeftButton(nullptr, 0);
    else
        s->keyBackClicked(nullptr);
    // Confirms that the closing has begun, so the next key falls while it runs.
    ASSERT_EQ(confirmation(s), nullptr);
    s->keyBackClicked(nullptr);
    frames(60);
    ASSERT_EQ(currentType(), SCENE_TICKET_EXCHANGE);
    ASSERT_EQ(screen(), s);
    // Asks for the node itself, as confirmation() would already be null while the popup is still
    // closing.
    EXPECT_EQ(s->getChildByName(TicketExchangeLayer::kConfirmPopupName), nullptr);
    EXPECT_TRUE(s->isLayerTouchEnable()) << "the list stays usable";
    EXPECT_EQ(count("exchange/object/exchange"), 0);
}
INSTANTIATE_TEST_SUITE_P(Closings, TicketExchangeClosingTest, testing::Bool());

struct EndCase {
    // Also used as the name of the generated test, so it may hold only letters and digits and must
    // differ from case to case.
    const char* what;
    const char* reply; // empty: the request reaches the server and its reply is lost
    const char* message;
};
class TicketExchangeEndTest : public TicketExchangeLayerTest, public testing::WithParamInterface<EndCase> {};

// Whatever ends the exchange, a refusal, a reply without a prince or no reply at all, the screen
// shows its message, the back key leads home and the request count stays at 1.
TEST_P(TicketExchangeEndTest, SaysWhyAndLeadsHomeWithoutSendingAgain) {
    const EndCase& c = GetParam();
    TicketExchangeLayer* s = open(group(target(1, 1, 20003, 1, 3)));
    ASSERT_NE(s, nullptr);
    if (*c.reply) {
        server->setReply("exchange/object/exchange", c.reply);
    } else {
        fixture::Fault lost;
        lost.kind = fixture::FaultKind::Drop;
        // Only the first request loses its reply. A repeat would get through and raise the count
        // checked at the end.
        lost.count = 1;
        server->setFault("exchange/object/exchange", lost);
    }
    // What an earlier draw left: a refusal never plays it as this exchange.
    engine::ValueMap earlier;
    // The leftover result is the same prince as the target, so a screen that looked only at the
    // result list would take it for this exchange and go on to the animation.
    earlier["cardId"] = engine::Value(20003);
    ConfigGacha::getInstance()->getResultList().push_back(engine::Value(earlier));
    s->exchangeAction(0);
    frames(20);
    ASSERT_NE(confirmation(s), nullptr);
    confirmation(s)->onClickedRightButton(nullptr, 0);
    // Ends on either outcome, a change of screen or a message, so a wrong turn is reported by the
    // next assertion instead of by a timeout.
    ASSERT_TRUE(pumpUntil([&] { return screen() != s || message(s) != nullptr; }, 15s));
    ASSERT_EQ(screen(), s) << "still on the exchange";
    EXPECT_EQ(text(message(s)), c.message);
    EXPECT_EQ(TestAccess::messageBackKeyModeOf(*s), kBackKeyModeHome);
    s->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(count("exchange/object/exchange"), 1) << "never sent again";
}
// NoPrince has status 0 but brings only an item, so a good status alone is not enough to go on to
// the animation. Only status 72 gives the text about the period; the other three share the general
// failure text.
INSTANTIATE_TEST_SUITE_P(
    Replies, TicketExchangeEndTest,
    testing::Values(EndCase{"PeriodOver72", R"({"status":72})", "由于交换时间已结束\n无法交换。"},
                    EndCase{"NoPrince",
                            R"({"status":0,"result":{"gachaResultItemDtos":[{"itemId":2001,"num":1}]}})",
                            "获得交换数据失败。"},
                    EndCase{"ReplyLost", "", "获得交换数据失败。"},
                    EndCase{"Refused", R"({"status":40})", "获得交换数据失败。"}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.what); });

} // namespace
