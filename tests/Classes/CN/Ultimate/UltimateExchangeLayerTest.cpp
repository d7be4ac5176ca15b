// The edition's exchange shop against the fixture server: the offers and the balance of its
// own list, an offer taken through the amount chooser and the confirmation and sent once with
// its count, the refusals before it, the back key on its popups, and a refused or lost reply.
#include "Classes/CN/Ultimate/UltimateExchangeLayer.h"

#include <chrono>
#include <functional>

#include <cjson/cJSON.h>

#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/HeldReply.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueMap;

// The limit of 5 and the 2 already made are fixed here, so each offer leaves 3 exchanges to take.
// `items` is spliced into the array as raw JSON: one object, several joined by commas, or an empty
// string for an offer that gives nothing.
std::string offer(int id, int price, int open, const std::string& items) {
    return R"({"objectExchangeId":)" + std::to_string(id) + R"(,"objectId":200000017,"objectCount":)" +
           std::to_string(price) + R"(,"openFlg":)" + std::to_string(open) +
           R"(,"maxExchangeCount":5,"userExchangeCount":2,"exchangeDateDispFlg":0,)"
           R"("exchangeStartDate":"2030-01-01 00:00:00","needClearList":[],"exchangeItems":[)" +
           items + "]}";
}
// Kept without brackets, because offer() puts the array around it.
const std::string kItem = R"({"objectType":2,"objectId":2001,"rewardCount":2})";

// 701 affordable, 702 closed, 703 dearer than the balance, 704 without rewards.
std::string list(int balance) {
    // The balance entry has the same objectId, 200000017, that offer() sets as the price of each
    // offer, so `balance` is what the prices are held against. The tests address offers by
    // position: row 0 is 701, row 1 is 702, row 2 is 703 and row 3 is 704. A new offer belongs at
    // the end, or those indexes shift.
    return R"({"status":0,"result":{"objectExchangeDtoList":[)" + offer(701, 100, 1, kItem) + "," +
           offer(702, 100, 0, kItem) + "," + offer(703, 5000000, 1, kItem) + "," + offer(704, 10, 1, "") +
           R"(],"userObjectDtoList":[{"objectId":200000017,"count":)" + std::to_string(balance) + "}]}}";
}

// Drives the real road from the title through log-in and home to the exchange screen, then looks
// at the running scene and at the requests the fixture server has recorded. open() has to succeed
// before the other helpers are of use, which is why each test asserts its result first.
class UltimateExchangeLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        // The tests wait for the home, draw and result scenes by their type. The challenge's main
        // screen, recorded below, is where the back key has to lead.
        registered.insert(registered.end(),
                          {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM, SCENE_GACHA_RESULT});
        recordScreen(SCENE_SCORE_MODE_ULTIMATE_MAIN);
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        // ConfigGacha keeps the animation mode that two tests read. Dropping the instance keeps a
        // 20 or 19 set by one test from satisfying the check in the next.
        ConfigGacha::destroyInstance();
        ConfigGachaExchange::destroyInstance();
    }
    // Looked up afresh on each call among the running scene's direct children, and null while
    // another screen runs. Comparing the result with the pointer from open() therefore shows
    // whether the player is still on the same layer.
    UltimateExchangeLayer* screen() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<UltimateExchangeLayer*>(child)) return layer;
        return nullptr;
    }
    // Counts exact matches over what the server has recorded so far. The number only grows during
    // a test, so a check for 1 late in a test also covers what happened earlier.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // Returns null when the home or the exchange screen does not come up in time. `balance` goes
    // into the offer list's reply; `atHome` runs once log-in is done and before the exchange
    // screen is built, the place for player data the screen should find when it opens.
    UltimateExchangeLayer* open(int balance = 1234567, const std::function<void()>& atHome = {}) {
        startServer("gacha-shop");
        // The replies are in place before the title opens, so no request on the way can be
        // answered without them.
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        server->setReply("exchange/object/nabilist", list(balance));
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE) || !pumpUntil([&] { return named("btn_quest") && idle(); }, 10s))
            return nullptr;
        frames(30);
        if (atHome) atHome();
        app->changeSceneExec(SceneBuildInfo(SCENE_ULTIMATE_EXCHANGE, nullptr));
        // The layer alone is not enough: the tests read rows and cells, so the wait also asks for
        // the table and for the loading to have ended.
        if (!pumpUntil([&] { return screen() && screen()->getTableView() && idle(); }, 15s)) return nullptr;
        frames(30);
        return screen();
    }
    // The cell part of the list's row `index`.
    static GachaCellExchangeStoryZaDu* cell(UltimateExchangeLayer* s, long index) {
        // Null when the table has no cell for the row or the cell holds no part of this kind, so
        // the tests assert the result before they use it.
        engine::TableViewCell* c = s->getTableView()->cellAtIndex(index);
        if (!c) return nullptr;
        for (engine::Node* child : c->getChildren())
            if (auto* part = dynamic_cast<GachaCellExchangeStoryZaDu*>(child)) return part;
        return nullptr;
    }
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        return testsupport::findNamed(node, name);
    }
    static void press(GachaCellExchangeStoryZaDu* part) {
        // Hands the cell its button event directly, so neither the touch position nor scrolling
        // plays a part in the test.
        part->btnEvent(part->getObject("btn_exchange"), PartsBase::kTouchUpInside);
    }
    // The popup of the kind named "GachaPopupConfirm" over the screen, once the others closed.
    template <class T> T* popup() {
        // The chooser, the confirmation and the shortage popup share one node name, so the name
        // alone cannot tell them apart. The cast rejects a popup of another kind and the polling
        // goes on until the wanted one stands under the name, for at most 5 seconds; after that
        // the result is null.
        T* found = nullptr;
        pumpUntil(
            [&] {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                found = scene ? dynamic_cast<T*>(scene->getChildByName(UltimateExchangeLayer::kPopupName))
                              : nullptr;
                return found != nullptr;
            },
            5s);
        frames(20);
        return found;
    }
    // The pointer leads into `sent`, which the next call overwrites, so it must not be kept across
    // calls. The loop runs to the end, and the latest matching request wins.
    const fixture::RecordedRequest* lastExchange() {
        sent = server->requests();
        const fixture::RecordedRequest* last = nullptr;
        for (const auto& r : sent)
            if (r.apiPath == "exchange/object/multipleExchange") last = &r;
        return last;
    }
    // Holds the copied requests alive for the pointer lastExchange() returns.
    std::vector<fixture::RecordedRequest> sent;
};

TEST(UltimateExchangeLayerCommas, TheBalanceIsGroupedByThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {1234567, "1,234,567"}};
    // The cases sit on both sides of a group's edge: 999 gets no comma, 1000 gets the first, and
    // 1234567 needs two.
    for (auto [value, text] : cases)
        EXPECT_EQ(UltimateExchangeLayer::intToCommaSeparateString(value), text) << value;
}

TEST_F(UltimateExchangeLayerTest, AnOfferIsChosenConfirmedAndSentOnceThenShowsTheResultList) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    // The edition asks its own list; a request to the other path would mean the common shop's
    // offers were loaded as well.
    EXPECT_EQ(count("exchange/object/nabilist"), 1);
    EXPECT_EQ(count("exchange/object/list"), 0);
    EXPECT_EQ(s->getText("zaduLabel"), "1,234,567");
    ASSERT_EQ(s->getRows().size(), 4u) << "a closed offer keeps its row";
    EXPECT_FALSE(s->getRows()[1].second);
    // A closed offer is shown with its button off.
    ASSERT_NE(cell(s, 1), nullptr);
    EXPECT_FALSE(cell(s, 1)->getBtnEnable("btn_exchange"));

    GachaCellExchangeStoryZaDu* first = cell(s, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getBtnEnable("btn_exchange"));
    press(first);
    auto* chooser = popup<RingExchangePopupZaDu>();
    ASSERT_NE(chooser, nullptr);
    auto* plus = dynamic_cast<engine::ControlButton*>(findNamed(chooser, "_buttonPlus"));
    ASSERT_NE(plus, nullptr);
    // The button going off ends the loop, and the cap of 10 keeps the test from hanging if it
    // never does. The limit decides here, not the balance: 1,234,567 would pay for 12,345
    // exchanges at 100 each, but 5 less the 2 made leaves 3.
    for (int i = 0; i < 10 && plus->isEnabled(); ++i)
        chooser->onClickedPlusButton(nullptr, 0);
    EXPECT_EQ(chooser->getAmount(), 3) << "2 of a limit of 5 made";
    chooser->onClickedOkButton(nullptr, 0);
    frames(30);
    auto* confirm = popup<CommonConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(count("exchange/object/multipleExchange"), 0) << "nothing before the confirmation";
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // The confirmation's OK has just started the first exchange. This second call comes before any
    // frame has run, so only the screen's own guard can turn it down.
    EXPECT_FALSE(s->sendExchange(s->getRows()[0].first, 1)) << "one exchange on its way at a time";
    ASSERT_TRUE(reach(SCENE_GACHA_RESULT));
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
    const fixture::RecordedRequest* body = lastExchange();
    ASSERT_NE(body, nullptr);
    // The id and the count are read from the recorded request, which shows that the 3 picked in
    // the chooser came through the confirmation unchanged.
    const cJSON* id = cJSON_GetObjectItemCaseSensitive(body->param.get(), "objectExchangeId");
    const cJSON* times = cJSON_GetObjectItemCaseSensitive(body->param.get(), "count");
    ASSERT_TRUE(id && times);
    EXPECT_EQ(id->valueint, 701);
    EXPECT_EQ(times->valueint, 3);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 20) << "an item only: the result list";
}

// A granted exchange that brings a prince plays the draw, not the result list.
TEST_F(UltimateExchangeLayerTest, AnExchangeThatBringsAPrincePlaysTheDraw) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    // Set after the screen is up and before the exchange, so only the exchange's answer changes.
    // The tUserCard record in it is what makes this result a prince.
    server->setReply(
        "exchange/object/multipleExchange",
        R"({"status":0,"result":{"gachaResultCardDtos":[{"tUserCard":{"cardId":1001,"userCardId":1}}]}})");
    press(cell(s, 0));
    auto* chooser = popup<RingExchangePopupZaDu>();
    ASSERT_NE(chooser, nullptr);
    chooser->onClickedOkButton(nullptr, 0);
    frames(30);
    auto* confirm = popup<CommonConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 19) << "the exchange's own draw";
}

TEST_F(UltimateExchangeLayerTest, ShortagesAndEmptyOffersSendNothingAndTheBackKeyClosesEachPopup) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    // These popups are children of the scene, not of the layer. The pointer stays good because the
    // scene changes only at the last step of the test.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A grey offer explains the shortage in the screen's own popup.
    GachaCellExchangeStoryZaDu* dear = cell(s, 2);
    ASSERT_NE(dear, nullptr);
    // 703 costs 5,000,000 against a balance of 1,234,567. This popup is the screen's current one,
    // while those further down are found by name on the scene.
    press(dear);
    ASSERT_TRUE(s->getCurrentPopup() && s->getCurrentPopup()->isOpen());
    s->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(s->getCurrentPopup() && s->getCurrentPopup()->isOpen());
    // Dearer than the balance when the exchange starts: the generic popup.
    s->dispConformPopup(s->getRows()[2].first);
    // The direct call skips the cell, so the check made when an exchange starts has to catch the
    // shortage by itself.
    auto* shortage = popup<GachaPopupBase>();
    ASSERT_NE(shortage, nullptr);
    s->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(scene->getChildByName(UltimateExchangeLayer::kPopupName), nullptr) << "hidden and gone";
    // Nothing to take: nothing opens.
    s->dispConformPopup(s->getRows()[3].first);
    // A popup that must not come cannot be waited for, so a few frames pass and the name is looked
    // up once.
    frames(5);
    EXPECT_EQ(scene->getChildByName(UltimateExchangeLayer::kPopupName), nullptr);
    // The chooser and the confirmation close on the back key.
    s->dispConformPopup(s->getRows()[0].first);
    auto* chooser = popup<RingExchangePopupZaDu>();
    ASSERT_NE(chooser, nullptr);
    s->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(scene->getChildByName(UltimateExchangeLayer::kPopupName), nullptr);
    // Opens the confirmation without going through the chooser, with an amount of 1.
    s->confirmExchange(s->getRows()[0].first, 1);
    auto* confirm = popup<CommonConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    s->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(scene->getChildByName(UltimateExchangeLayer::kPopupName), nullptr);
    EXPECT_EQ(count("exchange/object/multipleExchange"), 0);
    // With nothing open the key leads back to the challenge's top.
    s->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_SCORE_MODE_ULTIMATE_MAIN));
}

// Once the player has favourites the status bar fetches their figures with the screen's own
// preloader; a slow figure must not leave the list's loading cover up over the offers.
TEST_F(UltimateExchangeLayerTest, TheStatusBarsFavouriteDownloadLeavesNoCoverOverTheList) {
    UltimateExchangeLayer* s = open(1234567, [&] {
        auto [card, end] = TUserCardDao::selectAll();
        // A failure here leaves only the lambda: it is recorded, and open() carries on to the
        // exchange screen without the favourite.
        ASSERT_NE(card, end);
        TUserFavoritePrince row;
        row.accountId = card->second.accountId;
        row.seqNo = 1;
        TUserFavoritePrinceCard entry;
        entry.slotNo = 1;
        entry.userCardId = card->second.userCardId;
        entry.cardId = card->second.cardId;
        row.cardJson.push_back(entry);
        TUserFavoritePrinceDao::updateEntity(row);
        fixture::setSectionTutorialFinished(70, 2, true);
        // The delay is set on the picture file of the very card made favourite, and before the
        // screen opens, so the download is still running while the offer list arrives.
        fixture::Fault slow;
        slow.delay = 1500ms;
        server->setFault("/cdn/prince/cpk/pri_" +
                             std::to_string(CardStyleLogic::getDispCardId(card->second)) + ".cpk",
                         slow);
    });
    ASSERT_NE(s, nullptr);
    frames(60);
    bool covered = false;
    // A loading node may remain as a child of the layer as long as it is hidden; only a visible
    // one counts as a cover.
    for (engine::Node* child : s->getChildren())
        covered |= dynamic_cast<PelmoraLoading*>(child) && child->isVisible();
    EXPECT_FALSE(covered) << "a loading cover is left over the offers";
}

TEST_F(UltimateExchangeLayerTest, ARefusedExchangeLeavesThePlayerFreeToGoOn) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    server->setReply("exchange/object/multipleExchange", R"({"status":61,"result":{}})");
    // Sends without the chooser or the confirmation, since only the handling of the reply is
    // tested here.
    ASSERT_TRUE(s->sendExchange(s->getRows()[0].first, 1));
    ASSERT_TRUE(pumpUntil([&] { return s->getCurrentPopup() && s->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_EQ(s->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"OK"}));
    // A flag left standing would make each later sendExchange() return false, and the player could
    // exchange nothing more on this screen.
    EXPECT_FALSE(s->isExchanging());
    s->getCurrentPopup()->pressButton(0);
    frames(30);
    EXPECT_EQ(screen(), s);
    EXPECT_EQ(currentType(), SCENE_ULTIMATE_EXCHANGE);
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
}

// An exchange the request refuses to send (another paying send of it still out) goes nowhere
// and says so: nothing is sent or spent, the error popup tells the player, and once the other
// send has its answer the next exchange goes out once.
TEST_F(UltimateExchangeLayerTest, AnExchangeThatCannotBeSentIsOwnedUpToAndCanBeMadeAgain) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    // The reply is held back, so the send started below stays in flight until release(). It uses
    // the single exchange's path, which keeps it out of the count for multipleExchange.
    auto held = std::make_unique<fixture::HeldReply>(R"({"status":0,"result":{}})");
    server->setHandler("exchange/object/exchange", held->handler());
    ASSERT_TRUE(ConfigGacha::getInstance()->sendApiGacha(ConfigGacha::API_TYPE_OBJECT_EXCHANGE,
                                                         ValueMap{{"objectExchangeId", Value(12)}}));
    s->confirmExchange(s->getRows()[0].first, 1);
    auto* confirm = popup<CommonConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return s->getCurrentPopup() && s->getCurrentPopup()->isOpen(); }, 5s))
        << "the player is told";
    // The screen must drop its flag even though no reply will ever come for this exchange, or the
    // retry at the end would be refused too.
    EXPECT_FALSE(s->isExchanging());
    EXPECT_EQ(count("exchange/object/multipleExchange"), 0);
    frames(20);
    s->getCurrentPopup()->pressButton(0);
    held->release();
    // release() only lets the reply go; the paying send ends when the client has taken it in. An
    // exchange tried before that would be refused like the first.
    ASSERT_TRUE(pumpUntil([] { return !PayingSend::isInFlight(ConfigGacha::getInstance()); }, 5s));
    frames(30);
    EXPECT_EQ(screen(), s);
    ASSERT_TRUE(s->sendExchange(s->getRows()[0].first, 1));
    ASSERT_TRUE(reach(SCENE_GACHA_RESULT));
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
}

TEST_F(UltimateExchangeLayerTest, ALostExchangeReplyIsNotSentAgainAndLeadsToTheTitle) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    fixture::Fault lost;
    // The request still reaches the server and is recorded, but its answer is lost. With a count
    // of 1 a second send would be answered normally and would show up as a 2 in the checks below.
    lost.kind = fixture::FaultKind::Drop;
    lost.count = 1;
    server->setFault("exchange/object/multipleExchange", lost);
    ASSERT_TRUE(s->sendExchange(s->getRows()[0].first, 2));
    ASSERT_TRUE(pumpUntil([&] { return s->getCurrentPopup() && s->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1) << "the server may have charged";
    EXPECT_EQ(s->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"To title"}))
        << "no close, no retry";
    s->keyBackClicked(nullptr); // the back key goes the title button's way
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    frames(30);
    // Counted again at the title, as the way there must neither repeat the exchange nor fetch the
    // offers anew.
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
    EXPECT_EQ(count("exchange/object/nabilist"), 1);
}

TEST_F(UltimateExchangeLayerTest, ARefusalsCloseAsksForTheListAnew) {
    UltimateExchangeLayer* s = open();
    ASSERT_NE(s, nullptr);
    // closeAble is what this reply has for the second button: the popup offers Close beside the
    // way to the title.
    server->setReply("exchange/object/multipleExchange",
                     R"({"status":2,"result":{"errorCode":7,"errorMsg":"no","closeAble":true}})");
    ASSERT_TRUE(s->sendExchange(s->getRows()[0].first, 2));
    ASSERT_TRUE(pumpUntil([&] { return s->getCurrentPopup() && s->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_EQ(s->getCurrentPopup()->getButtonLabels(), (std::vector<std::string>{"To title", "Close"}));
    // Set before Close is pressed, because Close is what triggers the new request. The new balance
    // is 200 lower, two exchanges at 100 each, so the label can only show it if the second list
    // was read.
    server->setReply("exchange/object/nabilist", list(1234367));
    s->getCurrentPopup()->pressButton(1); // close
    ASSERT_TRUE(pumpUntil([&] { return count("exchange/object/nabilist") == 2 && idle(); }, 10s));
    // The server has the request; its reply may take a while on a loaded machine.
    pumpUntil([&] { return s->getText("zaduLabel") == "1,234,367"; }, 10s);
    // The wait above may run out without failing the test; the checks below then report what the
    // label really held.
    frames(60);
    EXPECT_EQ(screen(), s);
    EXPECT_EQ(s->getText("zaduLabel"), "1,234,367") << "the balance from the server";
    EXPECT_EQ(s->getRows().size(), 4u) << "the rows are replaced, not added to";
    EXPECT_FALSE(s->isExchanging());
    EXPECT_EQ(count("exchange/object/multipleExchange"), 1);
}

} // namespace
