// The gacha road against the fixture server: from home into the gacha top, which asks for
// its lists; a draw is sent once however often it is asked for, a reply of status 0 plays
// the animation and leads to the result list, and a lost or refused draw stays on the top
// with its buttons back only once its error popup is closed, asking for the lists again.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupDecision.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailScreens.h"
#include "Classes/pelmora/analytics/AdwareManager.h"
#include "Classes/pelmora/analytics/IAdwareObject.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/HeldReply.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;
// The paths are matched whole, both by count() against the server's request log and as the key of
// setReply, clearReply, setHandler and setFault. A path that differs by one character would count
// 0 and leave the scenario's own reply in force, so a test could pass or fail for the wrong
// reason.
constexpr const char* kDraw = "gacha/play/playGacha";
constexpr const char* kList = "gacha/disp/listAll";
// This bounds the loop of shownViews, which reads every view without a null check. The page view
// test therefore asserts first that view 7, the last index, exists.
constexpr int kPageViewCount = 8; // the gacha top's page views, one per tab index

// Looks through the direct children of the running scene, in child order, and returns the first
// that casts to T. A layer nested deeper is not found, and a base type such as engine::Layer
// matches whichever layer comes first. It looks afresh on each call, so wait loops call it again
// and again instead of keeping a pointer that a scene change could leave behind.
template <class T> T* topLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

// The draw record as a cell hands it over, with the id as text. After a draw of "1102" the tests
// read the number 1102 back from getReturnGachaId, so the text has to be a plain decimal number.
engine::ValueMap drawOf(const char* gachaId) {
    engine::ValueMap record;
    record["gachaId"] = engine::Value(gachaId);
    return record;
}

// The draw's milestone reports, in order.
struct DrawReports : IAdwareObject {
    // One entry for each report, in call order, so one comparison of the whole vector checks which
    // reports came, how often and in what order. The callbacks with empty bodies leave no trace
    // here: a login or purchase report in between would not disturb the comparison.
    std::vector<std::string> log;
    void setDebugMode(bool) override {}
    void appDidFinishLaunching() override {}
    void appDidEnterBackground() override {}
    void appWillEnterForeground() override {}
    void completeLogin() override {}
    void completeTutorial() override {}
    void completePurchase(const char*, const char*, const char*, double, int, const char*) override {}
    void completeRankUp() override {}
    void completeFirstCoinPaidGacha() override { log.push_back("first paid"); }
    // The id is copied into the entry, so the log does not depend on how long the caller's text
    // lives. A draw of gacha 1102 is logged as "gacha 1102".
    void playGacha(const char* id) override { log.push_back(std::string("gacha ") + id); }
    void playBeginnerGacha() override { log.push_back("beginner"); }
    void playBeginnerGachaOnce() override { log.push_back("beginner once"); }
    void completePurchaseOnce(const char*, const char*, const char*, double, int, const char*) override {}
    void requestTrackingAuthorization(void (*)(int)) override {}
};

// The first node of the class at or below the node.
template <class T> T* findBelow(engine::Node* node) {
    // The search goes depth first and tests the node itself before its children, so with nested
    // matches the outermost one wins. A null node gives null, which lets callers pass on the
    // result of a lookup that found nothing.
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Node* child : node->getChildren())
        if (T* found = findBelow<T>(child)) return found;
    return nullptr;
}

class GachaRoadTest : public StartupRoadFixture {
protected:
    // The base fixture is set up first and the road's screens are added to it. A test that goes on
    // to another screen, such as the dream animation, the prince detail or the pickup choice, adds
    // that scene type to `registered` itself before it changes the scene.
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registerGachaScreens();
        registered.insert(registered.end(), {SCENE_TOP_PAGE, SCENE_GACHA_TOP, SCENE_GACHA_ANIM,
                                             SCENE_GACHA_RESULT, SCENE_GACHA_EXCHANGE, SCENE_GACHA_SELECT});
    }
    // ConfigGacha, ConfigGachaList and AdwareManager outlive a screen, so the gacha mode, the
    // result list, the return gacha id and the registered reporters would carry over into the next
    // test. Some tests also call TearDown() and SetUp() between the passes of a loop and count on
    // starting each pass with fresh singletons.
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigGacha::destroyInstance();
        ConfigGachaList::destroyInstance();
        AdwareManager::destroyInstance();
    }
    // Counts the requests the server has logged up to now for exactly this path; each comparison
    // adds 0 or 1. A request still on its way is not in the log yet, so a test that expects no
    // request runs some frames before it counts. After server->clearRequests() the count starts
    // from 0 again.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // Home, then the gacha top once its lists are shown.
    // `beforeTop` runs at home, once the master and player tables are in.
    GachaLayer* openTop(const std::string& scenario = "gacha-shop",
                        const std::function<void()>& beforeTop = nullptr,
                        GachaLayerParameter* parameter = nullptr) {
        // The road returns null at the first step that does not come about. Google Test's ASSERT
        // macros need a function returning void, so the check is left to the caller, which asserts
        // that the returned layer is not null.
        startServer(scenario);
        // An empty asset list. It has to be in place before openTitle() sets the road going, since
        // the login follows straight after it.
        server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
        openTitle();
        tapAndLogIn();
        if (!reach(SCENE_TOP_PAGE)) return nullptr;
        if (!pumpUntil([&] { return named("btn_quest") && idle(); }, 10s)) return nullptr;
        frames(30);
        // This is the last moment at which a changed list reply, a stored gacha mode or a return
        // gacha id can still take effect: the next line opens the top, which asks for its lists at
        // once. Master rows changed here are not overwritten by the login, because that is already
        // over.
        if (beforeTop) beforeTop();
        // A parameter made with `new` by a test is handed over here and not deleted by the test
        // afterwards. With the default of null the top opens without one.
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, parameter));
        // Three conditions are needed together. The layer exists before its lists have come,
        // isReady() turns true once they are taken in, and idle() waits for the rest of the work
        // to settle. A list without a usable reply leaves isReady() false, so this wait would end
        // after 15 seconds with null.
        if (!pumpUntil([&] { return topLayer<GachaLayer>() && topLayer<GachaLayer>()->isReady() && idle(); },
                       15s))
            return nullptr;
        return topLayer<GachaLayer>();
    }
    // The screen of that type once it is up and its transition has ended.
    template <class T> T* arrive(int type) {
        // The scene type and the layer class are given separately and have to belong together.
        // When reach(type) succeeds but the scene holds no T, the second wait runs its 10 seconds
        // and the result is null, just as when the scene never came.
        if (!reach(type)) return nullptr;
        if (!pumpUntil([&] { return topLayer<T>() && idle(); }, 10s)) return nullptr;
        return topLayer<T>();
    }
    // The result screen over one result, and its first row's item (null when either is missing).
    GachaCellItem* resultRowOf(const engine::ValueMap& one, GachaResultLayer** screen) {
        // getResultList() hands out the list itself, so the assignment replaces what the result
        // screen will read. It has to come before the scene change. The return scene is the gacha
        // top, which gives the ordinary list with one result a row.
        ConfigGacha::getInstance()->getResultList() = engine::ValueVector{engine::Value(one)};
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = SCENE_GACHA_TOP;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        GachaResultLayer* layer = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
        *screen = layer;
        // The lookups are chained so that each takes a null from the one before: no layer gives no
        // table, no table gives no row, and the cast of a null child gives null. The caller has to
        // check both the screen and the returned item.
        auto* table = layer ? findBelow<PelmoraTableView>(layer) : nullptr;
        // The row is asked for through the screen's own table callback, as the table does when it
        // needs a cell, so it does not matter whether the row is scrolled into view.
        engine::TableViewCell* row = table ? layer->tableCellAtIndex(table, 0) : nullptr;
        return dynamic_cast<GachaCellItem*>(row ? row->getChildByTag(GachaResultLayer::kCellTag) : nullptr);
    }
    // Takes a null screen, so that it can be used in wait conditions that run before the top has
    // been found.
    PelmoraPopupBase* popupOf(GachaLayer* top) const { return top ? top->getCurrentPopup() : nullptr; }
    // The frames before the press give the popup time to open, those after it time to close and
    // run what its button started. The ASSERT leaves just this helper: the calling test goes on,
    // so its later checks have to notice when no popup was there.
    void closePopup(GachaLayer* top, std::size_t button) {
        frames(10);
        ASSERT_NE(popupOf(top), nullptr);
        popupOf(top)->pressButton(button);
        frames(15);
    }
    // Records the cell's buttons as the screen turns them.
    std::vector<bool> enables;
    // Gives the callback through which the screen switches the drawing cell's buttons. One `false`
    // in `enables` means they went off and have not come back; `false, true` means they were given
    // back. The callback holds `this`, and a test that draws in several passes clears the vector
    // between them.
    GachaLayer::CellEnable recorder() {
        return [this](bool on) { enables.push_back(on); };
    }
};

// Follows one draw all the way round: top, animation, result list and top again. The counters at
// the end tie it together: one draw request in all, and two list requests, one for each time the
// top was opened.
TEST_F(GachaRoadTest, ADrawIsSentOnceAndItsResultsLeadToTheResultListAndBack) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(count(kList), 1);
    EXPECT_EQ(top->getGachaMode(), 0);
    // Two taps in one frame and the back key before the reply: one draw, no leaving.
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    // This second tap is swallowed without a word to the cell. Had it been handled as a draw of
    // its own or been refused aloud, `enables` would hold a second entry.
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    top->keyBackClicked(nullptr);
    // Checked before a single frame has run, so the buttons go off inside the call that sends the
    // draw. Waiting for the reply would leave a gap in which a second tap could be taken.
    EXPECT_EQ(enables, std::vector<bool>{false});
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    EXPECT_EQ(count(kDraw), 1);
    // The draw remembers which gacha it was for. The top opened after the results reads this id,
    // which is checked again at the very end of the test.
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1102);

    ASSERT_NE(anim, nullptr);
    // The scenario's reply brings ten results, so indexes run from 0 to 9. The opening layout is
    // picked once for the whole draw and stands at the front of the list.
    EXPECT_EQ(testsupport::TestAccess::animCountOf(*anim), 10);
    EXPECT_EQ(testsupport::TestAccess::animLayoutListOf(*anim).front(),
              "ccbi/parts/anim/gacha/PrinceGatyastar4");
    // SCENE_LAST means that no next screen has been settled yet. It turns into the result screen
    // once the skip has reached the last result.
    EXPECT_EQ(anim->getNextSceneType(), SCENE_LAST);
    // Skip: the new rarity-4 prince (the tenth) is the one worth a stop.
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::animStepOf(*anim) >= 1; }, 5s));
    anim->skipScene();
    // The index counts from 0, so 9 is the tenth result. The nine before it are passed over by a
    // single skip.
    EXPECT_EQ(testsupport::TestAccess::shownIndexOf(*anim), 9);
    EXPECT_EQ(testsupport::TestAccess::playingLayoutOf(*anim), "ccbi/parts/anim/gacha/GachaResultStar4");
    EXPECT_EQ(anim->getNextSceneType(), SCENE_GACHA_RESULT);
    // The first skip put the tenth prince on the screen and his reveal has to finish. The second
    // skip then ends the show instead of jumping to a result.
    ASSERT_TRUE(pumpUntil([&] { return !anim->isAnimating(); }, 5s));
    anim->skipScene();
    // The shown prince went to the present box: the notice, then on.
    ASSERT_TRUE(pumpUntil([&] { return anim->getCurrentPopup() != nullptr; }, 5s));
    frames(10);
    anim->getCurrentPopup()->pressButton(0);
    GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getReturnSceneType(), SCENE_GACHA_TOP);
    // The list holds all ten results, including those the skip passed over and the one that went
    // to the present box.
    EXPECT_EQ(result->getCellCount(), 10u);
    EXPECT_TRUE(TUserCardDao::isById(5010)) << "in the table until the result list is left";
    // The result screen holds its buttons back while its automatic popups are due, so the OK has
    // to wait until that phase is over.
    ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::autoPopupShowingOf(*result); }, 5s));
    auto* ok = dynamic_cast<engine::Control*>(result->getObject("btn_ok"));
    ASSERT_NE(ok, nullptr);
    result->btnEvent(ok, PartsBase::kTouchUpInside);
    // A second OK in the same frame. The card removal and the move to the top are set off by the
    // first one, and the list count of 2 further down shows that the top was opened once more, not
    // twice.
    result->btnEvent(ok, PartsBase::kTouchUpInside);
    // Read without running a frame: the card leaves the table within the OK itself, before the
    // next screen can count it among the player's cards. The cards without the present-box flag
    // stay.
    EXPECT_FALSE(TUserCardDao::isById(5010)) << "the present-box card is not the player's yet";
    EXPECT_TRUE(TUserCardDao::isById(5001));
    EXPECT_TRUE(TUserCardDao::isById(5009));
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<GachaLayer>() && topLayer<GachaLayer>()->isReady() && idle(); }, 15s));
    // One list request for each opening of the gacha top, before and after the draw. The draw
    // itself is not repeated on the way back.
    EXPECT_EQ(count(kList), 2);
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(testsupport::TestAccess::returnGachaIdOf(*topLayer<GachaLayer>()), 1102);
}

// A draw confirmed on another cell while a draw is out is not sent, and that cell gets its
// buttons back; the drawing cell's stay off.
TEST_F(GachaRoadTest, ADrawOfAnotherCellWhileOneIsOutIsNotSentAndGivesItsButtonsBack) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // Both values are 0 on purpose: it is the addresses that tell the two cells apart, since
    // cellDraw takes a pointer as the identity of the cell that draws. Two plain numbers side by
    // side are enough for that.
    const int first = 0, second = 0;
    std::vector<bool> other;
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder(),
                                      &first);
    // The same cell asks for another gacha while its draw is out. This counts as a further tap on
    // the drawing cell, so it is dropped and the cell's buttons stay off.
    testsupport::TestAccess::cellDraw(*top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder(),
                                      &first);
    // A different cell asks. Its buttons were off for its own confirmation and no reply will ever
    // answer it, so it gets its one `true` at once while the first cell goes on waiting.
    testsupport::TestAccess::cellDraw(
        *top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, [&](bool on) { other.push_back(on); },
        &second);
    EXPECT_EQ(enables, std::vector<bool>{false});
    EXPECT_EQ(other, std::vector<bool>{true});
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    EXPECT_EQ(count(kDraw), 1);
    // The dropped requests for 1101 left no mark: the gacha to return to is still the one whose
    // draw was sent.
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1102);
}

// A draw that cannot be sent (no path for its type, or refused while the request's earlier
// paying send is still on its way) gets no answer: its cell's buttons come back at once and
// the screen can draw again; nothing is sent for it later.
TEST_F(GachaRoadTest, ADrawThatCannotBeSentGivesItsButtonsBackAndTheNextDrawGoes) {
    // Two ways in which a send is refused before it leaves. Type 8 has no path to send to. In the
    // other case an exchange by the same ConfigGacha is still unanswered, and a paying send is not
    // doubled.
    const struct {
        const char* name;
        int type;
        bool earlierSendOut;
    } cases[] = {
        {"a type without a path", 8, false},
        {"an earlier paying send still out", ConfigGacha::API_TYPE_GACHA_PLAY, true},
    };
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enables.clear();
        const int drawsBefore = count(kDraw);
        // Keeps the exchange's reply back until release() is called, so the earlier send is
        // certain to be in flight while the draw is tried. It is made anew in each pass, and the
        // handler set on the server belongs to this pass's object.
        auto held = std::make_unique<fixture::HeldReply>(R"({"status":0,"result":{}})");
        server->setHandler("exchange/object/exchange", held->handler());
        // The exchange goes first and through the same ConfigGacha instance, because the block is
        // per sender: PayingSend::isInFlight is asked about that very instance further down.
        if (c.earlierSendOut) {
            ConfigGacha::getInstance()->sendApiGacha(
                ConfigGacha::API_TYPE_OBJECT_EXCHANGE,
                engine::ValueMap{{"objectExchangeId", engine::Value(12)}});
        }
        testsupport::TestAccess::cellDraw(*top, drawOf("1102"), c.type, recorder());
        // Off and on again within one call and without a frame. The screen must not wait for a
        // reply here, since none will come, and its own drawing flag has to be down again as well,
        // or no later draw could start.
        EXPECT_EQ(enables, (std::vector<bool>{false, true}));
        EXPECT_FALSE(top->isGachaRequesting());
        if (c.earlierSendOut) {
            // The refused draw must not write its type or its values over those of the exchange.
            // The reply still to come is read by this type, and a retry would send these values
            // again.
            EXPECT_EQ(ConfigGacha::getInstance()->getApiType(), ConfigGacha::API_TYPE_OBJECT_EXCHANGE)
                << "the request on its way keeps its kind, read by its reply and a retry";
            EXPECT_EQ(ConfigGacha::getInstance()->getValueMapSendValue().count("objectExchangeId"), 1u);
        }
        // In the first pass nothing is waiting for this reply and the release changes nothing. In
        // the second it lets the exchange finish, and the draw at the end of the test needs that
        // to get through.
        held->release();
        ASSERT_TRUE(pumpUntil([] { return !PayingSend::isInFlight(ConfigGacha::getInstance()); }, 5s));
        // A few more frames after the sender is free again, so that a draw kept back for later
        // would have had its chance to go out and be counted.
        frames(5);
        EXPECT_EQ(count(kDraw), drawsBefore) << "the refused draw is not sent later";
    }
    // The same screen draws again after both refusals. The total of 1 covers the whole test, so it
    // shows as well that neither refused draw reached the server.
    enables.clear();
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    EXPECT_EQ(enables, std::vector<bool>{false});
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    EXPECT_EQ(count(kDraw), 1);
}

// Every pickup-custom prince of the prince list is loaded once, unseen, for his face anchor
// before the lists show; the pictures go again once measured.
TEST_F(GachaRoadTest, ThePickupPrincesFaceAnchorsAreTakenBeforeTheListsShow) {
    // The prince list's first record offers cards 10001, 10002 and 10001 once more under another
    // sequence number; the second record has an empty pickup part. Three entries must therefore
    // lead to two measurements, and the empty part to none.
    GachaLayer* top = openTop("gacha-shop", [this] {
        server->setReply(kList,
                         R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)"
                         R"({"gachaId":"1101","gachaParentId":"1100","displayPriority":3,)"
                         R"("gachaSubType":99,"gachaExpendType":2,"gachaDetailType":1,)"
                         R"("oneExpendAmount":30,"userGachaCount":1,"gachaName":"P",)"
                         R"("pickupCustomGachaDto":{"pickupCustomGachaId":"77",)"
                         R"("pickupCustomGachaPrinceList":[{"cardId":"10001","seqNo":1},)"
                         R"({"cardId":"10002","seqNo":2},{"cardId":"10001","seqNo":3}]}},)"
                         R"({"gachaId":"1102","gachaParentId":"1100","displayPriority":3,)"
                         R"("gachaSubType":99,"gachaExpendType":2,"gachaDetailType":2,)"
                         R"("oneExpendAmount":30,"userGachaCount":10,"gachaName":"P",)"
                         R"("pickupCustomGachaDto":{}}]},)"
                         R"("memoryPieceGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]},)"
                         R"("friendPointGachaListDto":{"gachaList":[]},)"
                         R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})");
    });
    ASSERT_NE(top, nullptr);
    std::vector<std::int64_t> cards;
    // Just the keys are compared, not the measured points. The expected order also relies on the
    // map handing out its keys in rising order.
    for (const auto& [card, point] : testsupport::TestAccess::pickupFaceAnchorMapOf(*top))
        cards.push_back(card);
    EXPECT_EQ(cards, (std::vector<std::int64_t>{10001, 10002})) << "each prince once";
    // No measurement is still due when the screen says it is ready. A list shown earlier would
    // have to place a prince whose anchor is not known yet.
    EXPECT_EQ(testsupport::TestAccess::pendingPrinceLoadsOf(*top), 0);
    // The pictures are looked for among the layer's direct children, where one left over would
    // stay on the screen behind the lists.
    for (engine::Node* child : top->getChildren())
        EXPECT_EQ(dynamic_cast<EmotionalPrince*>(child), nullptr) << "the measuring pictures are gone";
}

// The back key closes the lesson's item popups before it leaves the screen.
TEST_F(GachaRoadTest, TheBackKeyClosesTheLessonsItemPopupFirst) {
    // The two popups are put on the layer by hand, with nothing but their name and their parent to
    // tell the screen about them. The back key has to find them from that.
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    const struct {
        const char* name;
        std::function<PelmoraPopupBase*()> create;
    } cases[] = {
        {"beginnerDistribution", [] { return DistributionPopup::createPopup(); }},
        {"beginnerDistributionReceived", [] { return DistributionReceivedPopup::createPopup(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PelmoraPopupBase* popup = c.create();
        ASSERT_NE(popup, nullptr);
        popup->setName(c.name);
        top->addChild(popup, GachaLayer::kPopupZOrder);
        popup->open();
        // The popup needs its opening frames first; the key is meant to meet an open popup, not
        // one that is still coming in.
        frames(15);
        top->keyBackClicked(nullptr);
        EXPECT_FALSE(popup->isOpen());
        // getIsMovePage() would be true once the screen has begun to leave. It is read in the same
        // frame as the key, so one press cannot both close the popup and leave. The frames after
        // it let the closed popup go before the next pass.
        EXPECT_FALSE(top->getIsMovePage()) << "the screen stays";
        frames(15);
    }
}

// A notice opened over the draw confirmation stands on the scene: the back key closes it first.
TEST_F(GachaRoadTest, TheBackKeyClosesANoticeOverTheConfirmationBeforeTheConfirmation) {
    // Two popups lie over each other on the scene itself and not on the gacha layer. The key has
    // to close them from the top down, one for each press.
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    GachaPopupBase* confirm = GachaPopupBase::createFromFile();
    InformationPopup* notice = InformationPopup::createFromFile();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(notice, nullptr);
    confirm->setName("GachaPopupConfirm");
    // The confirmation is a child of the running scene at the popup height, and the notice is
    // added one step higher, the way a notice opened from the confirmation lies above it.
    running->addChild(confirm, GachaLayer::kPopupZOrder);
    bool confirmClosed = false;
    // The confirmation is never opened here, so its open state would say nothing. The close
    // callback tells reliably whether the key got through to it.
    confirm->setCloseCallback([&] { confirmClosed = true; });
    notice->setName("InformationPopup");
    running->addChild(notice, GachaLayer::kPopupZOrder + 1);
    notice->openPopup();
    frames(30);
    ASSERT_TRUE(notice->isOpen());

    top->keyBackClicked(nullptr);
    // The first press has its frames to finish before the second one comes, so the second meets a
    // confirmation with no notice above it.
    frames(30);
    EXPECT_FALSE(notice->isOpen());
    EXPECT_FALSE(confirmClosed) << "the confirmation waits for the next press";

    top->keyBackClicked(nullptr);
    frames(60);
    EXPECT_TRUE(confirmClosed);
    EXPECT_FALSE(top->getIsMovePage()) << "the screen stays";
}

// The reselection confirmation over the top: the back key closes it, and a second press while
// it closes is still its own, so the screen is not left.
TEST_F(GachaRoadTest, TheBackKeyWhileTheReselectionConfirmationClosesKeepsTheScreen) {
    // A closing popup is an in-between state: isClosed() is already true while the node is still
    // on the scene. If the key went by isClosed() alone, a quick second press would fall through
    // to the screen and leave it.
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    PickupCustomGachaPopup* reselect =
        PickupCustomGachaPopup::createPopup(PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM);
    ASSERT_NE(reselect, nullptr);
    reselect->setName(GachaPrinceNormal::kReselectionConfirmName);
    running->addChild(reselect, GachaLayer::kPopupZOrder);
    frames(15);
    top->keyBackClicked(nullptr);
    EXPECT_TRUE(reselect->isClosed());
    // Proves that the test really is in that state before it presses again. Had the popup gone
    // already, the second press would be an ordinary one and would show nothing.
    ASSERT_EQ(running->getChildByName(GachaPrinceNormal::kReselectionConfirmName), reselect)
        << "still closing";
    top->keyBackClicked(nullptr);
    EXPECT_FALSE(top->getIsMovePage()) << "the screen stays";
    // Long enough for the popup to finish closing. Checking again afterwards catches a press that
    // was merely put off until the popup was gone.
    frames(60);
    EXPECT_FALSE(top->getIsMovePage());
}

// The friend-point list: scrolled to the gacha it returns to, found as its cells are made, and
// its cells' information button opens the gacha's information, as a prince cell's does.
TEST_F(GachaRoadTest, TheFriendPointListShowsItsReturnGachaAndItsCellsInformation) {
    // The reply holds two friend-point groups. 3101 has priority 2 and comes first, 3201 has
    // priority 1 and comes second, so returning to 3201 means scrolling past one cell.
    GachaLayer* top = openTop("gacha-shop", [this] {
        server->setReply(
            kList, R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)"
                   R"({"gachaId":"1101","gachaParentId":"1100","displayPriority":3,)"
                   R"("gachaSubType":99,"gachaExpendType":2,"gachaDetailType":1,)"
                   R"("oneExpendAmount":30,"userGachaCount":1,"gachaName":"P"}]},)"
                   R"("memoryPieceGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]},)"
                   R"("friendPointGachaListDto":{"gachaList":[{"gachaId":"3101","gachaParentId":"3100",)"
                   R"("displayPriority":2,"gachaSubType":99,"gachaExpendType":3,"gachaDetailType":1,)"
                   R"("oneExpendAmount":200,"userGachaCount":1,"gachaName":"F","headerInformationId":77},)"
                   R"({"gachaId":"3201","gachaParentId":"3200","displayPriority":1,"gachaSubType":99,)"
                   R"("gachaExpendType":3,"gachaDetailType":1,"oneExpendAmount":200,"userGachaCount":1,)"
                   R"("gachaName":"G","headerInformationId":78}]},)"
                   R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})");
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(3)); // opens on that tab
        // The id to return to belongs to the second group. It has to be set together with the
        // mode, before the top is opened, since the scroll is worked out while that tab's list is
        // built.
        ConfigGacha::getInstance()->setReturnGachaId(3201);
    });
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->getGachaMode(), 3);
    auto* list = dynamic_cast<PelmoraTableView*>(findNamed(top, "gacha_table"));
    ASSERT_NE(list, nullptr);
    // The distance is the height of one friend-point cell, 317. The swipe hint belongs to the
    // start of the list, so it is hidden at this place and comes back when the list is moved to
    // its first offset.
    EXPECT_FLOAT_EQ(list->getScrollPosition(), 317) << "past the first friend-point cell";
    EXPECT_FALSE(top->getNodeVisible("node_swipe_down")) << "not at the list's start";
    list->setContentOffset(list->minContainerOffset());
    EXPECT_TRUE(top->getNodeVisible("node_swipe_down")) << "two cells at the start: the hint";

    // Takes the part inside the first cell of the current tab. The cast also checks that the
    // friend tab builds its own kind of cell and not a prince cell.
    auto* cell =
        dynamic_cast<GachaFriendNormal*>(testsupport::TestAccess::cellPartOf(*top, top->getGachaMode(), 0));
    ASSERT_NE(cell, nullptr);
    // The callback is a function object, and calling an empty one would throw. Asserting here
    // turns a cell that was never wired up into a readable failure.
    ASSERT_TRUE(cell->getNodeInfoCallback()) << "the cell's information button must lead somewhere";
    // 77 is the information id the reply gives the first group. The popup is then looked for by
    // name on the layer, where the screen puts it.
    cell->getNodeInfoCallback()(77);
    EXPECT_NE(top->getChildByName("InformationPopup"), nullptr);
}

// One gacha record of the list reply.
std::string gachaJson(const char* id, const char* parent, int subType) {
    // The fields that no test varies are fixed, among them the priority. Groups made here
    // therefore tie on priority, and the larger parent id comes first: 1300 before 1200 before
    // 1100. The text begins with the opening brace, which one test relies on to insert a further
    // field right behind it.
    return PelmoraFormat::format(R"({"gachaId":"%s","gachaParentId":"%s","displayPriority":1,)"
                                 R"("gachaSubType":%d,"gachaExpendType":2,"gachaDetailType":1,)"
                                 R"("oneExpendAmount":30,"userGachaCount":1,"gachaName":"G"})",
                                 id, parent, subType);
}

// The tests below share one set of lists, of which the friend-point one is empty, and the helpers
// to tap a tab and read its state. ConfigGacha is put on the first tab each time, so no test
// depends on where another one ended.
class GachaTabListTest : public GachaRoadTest {
protected:
    // Three prince groups, two memory-piece groups, one event group and no friend-point gacha.
    GachaLayer* openTabs(std::int64_t returnGachaId = 0, int friendPoints = 0,
                         GachaLayerParameter* parameter = nullptr) {
        // With returnGachaId at 0 no list has a gacha to scroll to, so each tab starts at its top.
        // friendPoints ends up in the reply as ownFriendPoint, from where it reaches the player's
        // account when the list is taken in.
        return openTop(
            "gacha-shop",
            [=, this] {
                // The order matters little within this block, but all of it has to happen before
                // the top opens: the reply is asked for right afterwards, and the mode, the return
                // id and the read introductions are looked at while the first tab is built.
                server->setReply(
                    kList, R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" +
                               gachaJson("1101", "1100", 99) + "," + gachaJson("1201", "1200", 99) + "," +
                               gachaJson("1301", "1300", 99) +
                               R"(]},"memoryPieceGachaListDto":{"gachaList":[)" +
                               gachaJson("2101", "2100", 99) + "," + gachaJson("2201", "2200", 99) +
                               R"(]},"eventGachaListDto":{"gachaList":[)" + gachaJson("4101", "4100", 70) +
                               R"(]},"friendPointGachaListDto":{"gachaList":[]},)" +
                               R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":)" +
                               std::to_string(friendPoints) + "}}}");
                ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(0));
                ConfigGacha::getInstance()->setReturnGachaId(returnGachaId);
                introductionsRead();
            },
            parameter);
    }
    // The tabs' introductions are read: one would lock the tabs until its finish.
    static void introductionsRead() {
        // These are the introduction numbers of the tabs, which are not the tab indexes: the first
        // tab uses 0, the memory tab 3 and the friend tab 1. The event tab has none, so 2 does not
        // occur here.
        for (int option : {0, 1, 3})
            fixture::setSectionTutorialFinished(SCENE_GACHA_TOP, option, true);
    }
    // Gives false both for a button that is disabled and for a name that leads to no control.
    // Expecting `false` from it does not prove that the button exists.
    bool enabled(GachaLayer* top, const char* name) const {
        auto* button = dynamic_cast<engine::Control*>(top->getObject(name));
        return button && button->isEnabled();
    }
    // Taps by calling the screen's button handler directly, so the control's own enabled state is
    // not asked. It waits first until no introduction locks the tabs and afterwards until the new
    // tab has loaded. False means that the tab was not found or one of the two waits ran out.
    bool tapTab(GachaLayer* top, const char* name) {
        auto* tab = dynamic_cast<engine::Control*>(top->getObject(name));
        if (!tab || !pumpUntil([&] { return !top->isSectionTutorial() && idle(); }, 5s)) return false;
        top->btnEvent(tab, PartsBase::kTouchUpInside);
        return pumpUntil([&] { return !top->isTabLoading() && idle(); }, 10s);
    }
};

// The lists are built one at a time, so the scroll position cannot live in the list. The test
// leaves a tab, sees its list and cells gone, comes back and finds a new list at the old place.
TEST_F(GachaTabListTest, EachTabHasItsOwnListAndATabComesBackToWhereItWasLeft) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({139});
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    PelmoraTableView* prince = top->getTableView(0);
    ASSERT_NE(prince, nullptr);
    // The trailing cell is added to the number of groups in each list: 3 groups give 4 cells here
    // and the 2 memory groups give 3 below.
    EXPECT_EQ(prince->getDataSource()->numberOfCellsInTableView(prince), 4)
        << "three groups and the trailing cell";
    const engine::Vec2 start = prince->getContentOffset();
    prince->setContentOffset(engine::Vec2(start.x, start.y + 200));
    // The position is noted as the list itself reports it and compared with the rebuilt list at
    // the end. It has to be above 0, or coming back to the start would pass as coming back to the
    // old place.
    const float left = prince->getScrollPosition();
    ASSERT_GT(left, 0);

    ASSERT_TRUE(tapTab(top, "btn_memory"));
    ASSERT_EQ(top->getGachaMode(), 1);
    // The former list and its cell parts go together. A part kept beyond its list would be reached
    // by the screen through a pointer to something no longer there.
    EXPECT_EQ(top->getTableView(0), nullptr) << "only the current tab's list is built";
    EXPECT_EQ(testsupport::TestAccess::cellPartOf(*top, 0, 0), nullptr)
        << "the prince cells went with their list";
    ASSERT_NE(top->getTableView(1), nullptr);
    EXPECT_EQ(top->getTableView(1)->getDataSource()->numberOfCellsInTableView(top->getTableView(1)), 3);
    EXPECT_FLOAT_EQ(top->getTableView(1)->getScrollPosition(), 0) << "a tab never scrolled starts at the top";
    // The cast shows that the second tab fills its cells with memory-piece parts, so the tab's
    // index chose the cell type as well as the records.
    EXPECT_NE(dynamic_cast<GachaMemory*>(testsupport::TestAccess::cellPartOf(*top, 1, 0)), nullptr);

    ASSERT_TRUE(tapTab(top, "btn_prince"));
    ASSERT_NE(top->getTableView(0), nullptr);
    EXPECT_EQ(top->getTableView(1), nullptr);
    // This is a new list object, so the equal position can come just from what the screen saved
    // when the tab was left.
    EXPECT_FLOAT_EQ(top->getTableView(0)->getScrollPosition(), left);
}

// The exchange button opens the exchange choice from its layout: with no exchange open it
// says so, and a tap outside its window closes it.
TEST_F(GachaTabListTest, TheExchangeButtonOpensTheExchangeChoiceAndATapOutsideClosesIt) {
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    // An introduction would lock the screen's buttons, so the press has to wait until none is
    // running and the screen has settled.
    ASSERT_TRUE(pumpUntil([&] { return !top->isSectionTutorial() && idle(); }, 5s));
    top->btnEvent(top->getObject("btn_exchange"), PartsBase::kTouchUpInside);
    frames(30);
    auto* popup = dynamic_cast<ExchangeSelectPopup*>(top->getChildByName("ExchangeSelectPopup"));
    ASSERT_NE(popup, nullptr) << "ccbi/parts/common/ExchangeSelectPopup opened nothing";
    EXPECT_TRUE(popup->isOpen());
    // None of the lists brings an open exchange, so the popup falls back to its text for an empty
    // choice instead of showing a window with nothing in it.
    EXPECT_TRUE(popup->getNodeVisible("_emptyText"));
    // Two buttons share the work: one lies behind the window and takes the taps beside it, the
    // other fills the window and takes the taps on it. Without the second one, a tap between the
    // window's own buttons would reach the first and close the popup.
    auto* outside = dynamic_cast<engine::ControlButton*>(StartupRoadFixture::findNamed(popup, "btn_dummy"));
    auto* window =
        dynamic_cast<engine::ControlButton*>(StartupRoadFixture::findNamed(popup, "btn_dummy_flame"));
    ASSERT_NE(outside, nullptr);
    ASSERT_NE(window, nullptr);
    popup->btnEvent(window, PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(top->getChildByName("ExchangeSelectPopup"), popup) << "a tap on the window is absorbed";
    popup->btnEvent(outside, PartsBase::kTouchUpInside);
    frames(30);
    EXPECT_EQ(top->getChildByName("ExchangeSelectPopup"), nullptr);
}

// Two rules meet in one row of buttons: the current tab is off because it is already open, and a
// tab whose list is empty is off because there would be nothing to show. Changing the tab moves
// the first rule along while the second stays with the friend tab.
TEST_F(GachaTabListTest, TheCurrentTabAndTabsWithoutGachasCannotBeChosen) {
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    const char* tabs[] = {"btn_prince", "btn_memory", "btn_event", "btn_friend"};
    // The states come in the order of `tabs`, so an expected row reads prince, memory, event,
    // friend.
    auto states = [&] {
        std::vector<bool> on;
        for (const char* tab : tabs)
            on.push_back(enabled(top, tab));
        return on;
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, false}))
        << "on the prince tab, no friend gacha";
    ASSERT_TRUE(tapTab(top, "btn_memory"));
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, false}));
    // A disabled tab that is tapped anyway changes nothing.
    engine::Node* friendTab = top->getObject("btn_friend");
    ASSERT_NE(friendTab, nullptr);
    // The tap is made in world coordinates at the middle of the button and goes through the
    // engine's input. Unlike tapTab, this way does pass the control's enabled state, which is the
    // thing to be checked.
    const engine::Vec2 at = friendTab->convertToWorldSpace(
        engine::Vec2(friendTab->getContentSize().width * 0.5f, friendTab->getContentSize().height * 0.5f));
    engine::input::tap(at.x, at.y);
    frames(5);
    EXPECT_EQ(top->getGachaMode(), 1);
}

TEST_F(GachaTabListTest, TheFriendTabCountsTheDrawsThePlayersFriendPointsPayFor) {
    // A draw costs 200 points, so 450 points pay for 2 draws and leave 50 over; the badge shows
    // the whole draws. The points reach the account through the list reply.
    GachaLayer* top = openTabs(0, 450);
    ASSERT_NE(top, nullptr);
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(top->getObject("_fGachaCountNode"));
    ASSERT_TRUE(badge && testsupport::TestAccess::badgeLabelOf(*badge));
    EXPECT_TRUE(top->getNodeVisible("_countNode")) << "450 points at 200 a draw";
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(testsupport::TestAccess::badgeLabelOf(*badge)->getString(), "2");
    EXPECT_FALSE(top->getNodeVisible("node_newFriend"));

    // Each row gives the points, whether the tab has a new gacha, and what must be seen
    // afterwards. 150 is below the price, 200 hits it exactly and gives 1 draw, and in the last
    // row the new mark wins although 450 points would pay for two draws.
    const struct {
        const char* name;
        int points;
        bool newGacha;
        bool newShown, countShown;
    } cases[] = {
        {"not enough for one draw: nothing changes", 150, false, false, false},
        {"exactly one draw", 200, false, false, true},
        {"a new friend gacha shows its mark, no count", 450, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both nodes are hidden before each case, since setNewIconOfTab leaves them as they are
        // when the points do not suffice. Without this the first case would still see the count
        // shown when the screen opened.
        top->setNodeVisible("_countNode", false);
        badge->setVisible(false);
        // The account row is read, changed and written back, so its other fields stay.
        // setNewIconOfTab then works from the stored points.
        TAccount account = TMyAccountDao::selectMyTAccount();
        account.freeGachaPoint = c.points;
        TAccountDao::updateEntity(account);
        top->setNewIconOfTab(c.newGacha, "node_newFriend");
        EXPECT_EQ(top->getNodeVisible("node_newFriend"), c.newShown);
        EXPECT_EQ(top->getNodeVisible("_countNode"), c.countShown);
        EXPECT_EQ(badge->isVisible(), c.countShown);
    }
}

TEST_F(GachaTabListTest, ThePrinceListsCellsAreTallerFirstAndItScrollsToTheReturnGacha) {
    // The list shows the newest group first: 1101 is in the third.
    GachaLayer* top = openTabs(1101);
    ASSERT_NE(top, nullptr);
    PelmoraTableView* prince = top->getTableView(0);
    ASSERT_NE(prince, nullptr);
    // The groups come newest first, so the cells are 1300, 1200, 1100 and the trailing one. The
    // first cell is 350 high, those after it 370, and the trailing one 30.
    std::vector<float> heights;
    for (ssize_t i = 0; i < prince->getDataSource()->numberOfCellsInTableView(prince); ++i)
        heights.push_back(prince->getDataSource()->tableCellSizeForIndex(prince, i).height);
    EXPECT_EQ(heights, (std::vector<float>{350, 370, 370, 30}));
    // The distance to a cell is the sum of the cells above it: 350 + 370 = 720 for index 2.
    // Counting each cell with one and the same height would miss the group by 20.
    EXPECT_FLOAT_EQ(prince->getScrollPosition(), 720) << "the third group starts below 350 + 370";
}

// The friend list finds its return gacha as its cells are made, also when it comes back to a
// saved position; that distance is not carried to the next tab's list.
TEST_F(GachaTabListTest, AFriendListBackAtItsSavedPlaceLeavesNoScrollForThePrinceList) {
    // Two things could scroll a newly built list: the return gacha found while its cells are made,
    // and a saved position. The test sets up both for the friend tab and then looks at the prince
    // tab, which should get neither.
    GachaLayer* top = openTop("gacha-shop", [this] {
        server->setReply(
            kList, R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" +
                       gachaJson("1101", "1100", 99) + "," + gachaJson("1201", "1200", 99) + "," +
                       gachaJson("1301", "1300", 99) +
                       R"(]},"memoryPieceGachaListDto":{"gachaList":[]},)"
                       R"("eventGachaListDto":{"gachaList":[]},"friendPointGachaListDto":{"gachaList":[)" +
                       gachaJson("3101", "3100", 99) + "," + gachaJson("3201", "3200", 99) +
                       R"(]},"userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})");
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(3));
        ConfigGacha::getInstance()->setReturnGachaId(
            3101); // the second group: both have one priority, the larger parent first
        introductionsRead();
    });
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->getGachaMode(), 3);
    PelmoraTableView* friends = top->getTableView(3);
    ASSERT_NE(friends, nullptr);
    EXPECT_FLOAT_EQ(friends->getScrollPosition(), 317) << "past the first friend-point cell";
    const engine::Vec2 start = friends->getContentOffset();
    // Lowering the y offset moves back towards the start, and 317 - 217 = 100. This place is
    // neither the start nor the return gacha's cell, so the later check can tell which of them was
    // used.
    friends->setContentOffset(engine::Vec2(start.x, start.y - 217));
    ASSERT_FLOAT_EQ(friends->getScrollPosition(), 100);

    ASSERT_TRUE(tapTab(top, "btn_prince"));
    ASSERT_NE(top->getTableView(0), nullptr);
    // The prince tab was never scrolled and 3101 is not in its list, so it begins at 0.
    EXPECT_FLOAT_EQ(top->getTableView(0)->getScrollPosition(), 0);
    ASSERT_TRUE(tapTab(top, "btn_friend"));
    ASSERT_NE(top->getTableView(3), nullptr);
    // The saved place wins over the return gacha, which would have put the list at 317 again. The
    // cells are made anew all the same, so the return gacha is found once more on the way.
    EXPECT_FLOAT_EQ(top->getTableView(3)->getScrollPosition(), 100) << "its saved place";
    ASSERT_TRUE(tapTab(top, "btn_prince"));
    ASSERT_NE(top->getTableView(0), nullptr);
    // The second visit to the prince tab is the telling one: it follows a friend list that found
    // its return gacha but did not use the distance. A distance kept in the screen until some list
    // takes it would show up here.
    EXPECT_FLOAT_EQ(top->getTableView(0)->getScrollPosition(), 0) << "no friend distance left over";
}

TEST_F(GachaTabListTest, TheBackKeyOnTheExpiredPopupGoesHomeAndOtherwiseJustCloses) {
    // Both popups have the same text, the same button and an action that does nothing; just the
    // last argument, the name, differs. So it is the name that decides what the back key does.
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    top->viewSingleButtonPopup("m", "ok", engine::CallFunc::create([] {}), "SomeNotice");
    frames(10);
    ASSERT_NE(popupOf(top), nullptr);
    top->keyBackClicked(nullptr);
    frames(15);
    // Either no popup is left or one is left that has closed; both count as closed. The layer is
    // still the same one, so the screen was not rebuilt.
    EXPECT_FALSE(popupOf(top) && popupOf(top)->isOpen()) << "any other popup just closes";
    EXPECT_EQ(topLayer<GachaLayer>(), top);

    top->viewSingleButtonPopup("m", "ok", engine::CallFunc::create([] {}), "pelmora-popup-Time-Expired");
    frames(10);
    top->keyBackClicked(nullptr);
    // The popup's own action is empty, so the way home comes from the key handling itself. Asking
    // for engine::Layer accepts whichever layer the home scene shows.
    EXPECT_NE(arrive<engine::Layer>(SCENE_TOP_PAGE), nullptr);
}

// The event tab whose gachas have ended by the next list: the notice takes the player to the
// first tab, which loads afresh, and the voice playing meanwhile plays on.
TEST_F(GachaTabListTest, AnEndedEventTabSaysSoAndItsButtonMovesToTheFirstTabLeavingTheVoice) {
    // The tab is opened while its list still has an entry. The list is then replaced under the
    // open screen by one whose event part is empty.
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(tapTab(top, "btn_event"));
    ASSERT_EQ(top->getGachaMode(), 2);
    // The new list is given straight to ConfigGachaList without a request, so the screen keeps
    // showing the old cells until dispPopup() compares the current tab with the new data.
    ConfigGachaList::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        (R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" + gachaJson("1101", "1100", 99) +
         R"(]},"memoryPieceGachaListDto":{"gachaList":[]},"eventGachaListDto":{"gachaList":[]},)"
         R"("friendPointGachaListDto":{"gachaList":[]},)"
         R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})")
            .c_str()));
    // True means that a popup was put up. The text is checked next, because the screen has more
    // than one reason for a notice.
    ASSERT_TRUE(top->dispPopup());
    frames(10);
    PelmoraPopupBase* notice = popupOf(top);
    ASSERT_NE(notice, nullptr);
    const std::vector<std::string> texts = notice->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), cnlang::lang("00266")), texts.end());
    SoundCues cues({{1, "v001", 60000, false, 2, 0}, {2, "11001", 500, false, 1, 0}});
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // The voice is started before the button is pressed, so that both the press and the tab change
    // that follows have something to cut off by mistake.
    sound->playVOICE("v001");
    ASSERT_TRUE(sound->isPlayingVOICE());
    notice->pressButton(0);
    ASSERT_TRUE(pumpUntil([&] { return top->getGachaMode() == 0; }, 5s)) << "the notice closes first";
    // The stored mode follows the screen's mode. If it stayed on the ended tab, the next opening
    // of the top would go there again.
    EXPECT_EQ(static_cast<int>(ConfigGacha::getInstance()->getGachaMode()), 0);
    EXPECT_TRUE(sound->isPlayingVOICE()) << "the notice's button leaves the voice";
    // The voice is checked a second time after the first tab has loaded, since stopping the sound
    // is a usual part of building a screen and could come that late.
    EXPECT_TRUE(pumpUntil([&] { return !top->isTabLoading() && idle(); }, 10s));
    EXPECT_TRUE(sound->isPlayingVOICE());
    // The sound manager is not among the singletons TearDown destroys, so the voice is ended here.
    sound->stopVOICE();
}

TEST_F(GachaTabListTest, BackTowardsTheEventTopGoesBackThroughTheHistory) {
    auto* parameter = new GachaLayerParameter();
    // The screen is told that it came from the event top. Since it was in fact opened from home,
    // the two ways of going back lead to different places, and the place reached shows which was
    // taken.
    parameter->backSceneType = SCENE_EVENT_TOP;
    GachaLayer* top = openTabs(0, 0, parameter);
    ASSERT_NE(top, nullptr);
    top->pressedBack(nullptr);
    // The event top is not among this test's screens: only the history leads home.
    EXPECT_TRUE(reach(SCENE_TOP_PAGE));
}

TEST_F(GachaTabListTest, ThePrinceTabTellsTheHomeScreenThatABeginnerGachaIsOffered) {
    // The flag is put on the second gacha, so a look at the first record alone would not find it.
    // insert(1, ...) writes it just behind the opening brace, giving
    // {"beginnerFlg":"1","gachaId":"1201", and so on; the inserted text therefore ends with a
    // comma.
    std::string second = gachaJson("1201", "1200", 99);
    second.insert(1, R"("beginnerFlg":"1",)");
    GachaLayer* top = openTop("gacha-shop", [&] {
        server->setReply(kList, R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" +
                                    gachaJson("1101", "1100", 99) + "," + second +
                                    R"(]},"memoryPieceGachaListDto":{"gachaList":[]},)"
                                    R"("eventGachaListDto":{"gachaList":[]},)"
                                    R"("friendPointGachaListDto":{"gachaList":[]},)"
                                    R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})");
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(0));
        ConfigGacha::getInstance()->setReturnGachaId(0);
        // The home screen's flag is cleared first, so a `true` at the end can come just from this
        // list.
        ConfigMypage::getInstance()->setIsBeginnerGachaExist(false);
    });
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(ConfigMypage::getInstance()->getIsBeginnerGachaExist());
}

// The tab's background: the first gacha's step-up picture, else its master row's, else none.
TEST_F(GachaTabListTest, TheTopGachaTakesItsStepUpBackgroundBeforeItsOwn) {
    // The row is read and its id set again, so the update works whether or not the fixture's
    // master data already holds gacha 1101.
    MGacha row = MGachaDao::selectById(1101);
    row.gachaId = 1101;
    row.backgroundImageId = "bgg_00010.jpg";
    MGachaDao::updateEntity(row);
    // Builds the nested form getGachaTopData expects: a list of groups, each of them a list of
    // records. The step-up key is left out when its text is empty, so the case is a record without
    // the key and not one with an empty value.
    auto listOf = [](const char* id, const char* stepUp) {
        engine::ValueMap gacha{{"gachaId", engine::Value(id)}};
        if (*stepUp) gacha["stepUpBackgroundImageId"] = engine::Value(stepUp);
        return engine::ValueVector{engine::Value(engine::ValueVector{engine::Value(gacha)})};
    };
    // The step-up picture wins, then the master row's. Gacha 999 has no picture of either kind, so
    // its path stays empty while its id is still reported; callers have to handle an id without a
    // path.
    struct Case {
        const char* id;
        const char* stepUp;
        std::int64_t gachaId;
        const char* path;
    } cases[] = {{"1101", "bgg_00020.jpg", 1101, "images/backgrounds/bgg_00020.jpg"},
                 {"1101", "", 1101, "images/backgrounds/bgg_00010.jpg"},
                 {"999", "", 999, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto [gachaId, path] = GachaLayer::getGachaTopData(listOf(c.id, c.stepUp));
        EXPECT_EQ(gachaId, c.gachaId);
        EXPECT_EQ(path, c.path);
    }
    // With no group at all the id is 0, so the function has to look before it takes the first
    // entry of the list.
    EXPECT_EQ(GachaLayer::getGachaTopData({}).first, 0);
}

// A gacha with its own effect shows it behind and in front of the list instead of the default;
// a master layout outside the layouts' folder is not read, even when it names the same file.
class GachaOwnEffectTest : public GachaTabListTest, public ::testing::WithParamInterface<const char*> {};

// The same picture of the screen is checked for both layouts: two holders, one behind and one in
// front of the list, and the default effect. Just the number of children in the holders depends on
// the layout.
TEST_P(GachaOwnEffectTest, AGachasOwnEffectReplacesTheDefaultOne) {
    const std::string layout = GetParam();
    // rfind with start position 0 tests the beginning of the text. The second parameter contains
    // "ccbi/" too, but further in, so it counts as outside.
    const bool inside = layout.rfind("ccbi/", 0) == 0;
    GachaLayer* top = openTop("gacha-shop", [&] {
        MGacha row = MGachaDao::selectById(1101);
        row.gachaId = 1101;
        // The layout's path goes into the master row before the top is opened, as the effect is
        // chosen when the first tab is built. With position type 3 the effect is expected in both
        // holders.
        row.effectDataId = layout;
        row.effectDataPositionType = 3;
        MGachaDao::updateEntity(row);
        server->setReply(kList, R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" +
                                    gachaJson("1101", "1100", 99) +
                                    R"(]},"memoryPieceGachaListDto":{"gachaList":[]},)"
                                    R"("eventGachaListDto":{"gachaList":[]},)"
                                    R"("friendPointGachaListDto":{"gachaList":[]},)"
                                    R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":0}}})");
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(0));
        ConfigGacha::getInstance()->setReturnGachaId(0);
    });
    ASSERT_NE(top, nullptr);
    for (const char* holder : {"effect_background_node", "effect_foreground_node"}) {
        engine::Node* node = top->getObject(holder);
        ASSERT_NE(node, nullptr) << holder;
        // One child means that the layout was read once and added once to each holder. The
        // visibility is looked at just for the layout that was read, as an empty holder may be in
        // either state.
        EXPECT_EQ(node->getChildrenCount(), inside ? 1u : 0u) << holder;
        if (inside) {
            EXPECT_TRUE(node->isVisible()) << holder;
        }
    }
    // The default is hidden in both cases: naming an effect of its own is enough to replace the
    // default, even if that effect is then not read.
    EXPECT_FALSE(top->getNodeVisible("default_ccb_effect"));
}

// Both paths can lead to the same layout file, so the different outcomes come from the check of
// the path's beginning and not from a file that is not there.
INSTANTIATE_TEST_SUITE_P(Layouts, GachaOwnEffectTest,
                         ::testing::Values("ccbi/parts/anim/scenario/ScenarioCutinManga",
                                           "../resources/ccbi/parts/anim/scenario/ScenarioCutinManga"));

// The views stay in the screen for every tab, so being hidden has to be tested view by view. The
// second half moves through the pages and checks that the arrows match the page that is shown.
TEST_F(GachaTabListTest, OnlyTheEventTabShowsItsPageViewAndTheArrowsFollowItsPages) {
    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getPageView(kPageViewCount - 1), nullptr);
    // A view counts as shown when it is visible and at full scale; one that is visible but scaled
    // down counts as hidden. The result lists the tab indexes, so the event tab alone gives {2}.
    auto shownViews = [&] {
        std::vector<int> shown;
        for (int i = 0; i < kPageViewCount; ++i) {
            ImprovedPageView* view = top->getPageView(i);
            if (view->isVisible() && view->getScale() == 1.f) shown.push_back(i);
        }
        return shown;
    };
    EXPECT_EQ(shownViews(), std::vector<int>{});
    EXPECT_FALSE(top->getNodeVisible("ccb_left"));
    EXPECT_FALSE(top->getNodeVisible("ccb_right"));

    ASSERT_TRUE(tapTab(top, "btn_event"));
    ASSERT_EQ(top->getGachaMode(), 2);
    EXPECT_EQ(shownViews(), std::vector<int>{2});

    ImprovedPageView* view = top->getPageView(2);
    auto* left = dynamic_cast<SwipeLeft*>(top->getObject("ccb_left"));
    auto* right = dynamic_cast<SwipeRight*>(top->getObject("ccb_right"));
    // The arrow parts carry their action in a public callback. All four conditions are asserted
    // together, since the cases below call the callbacks without checking them again.
    ASSERT_TRUE(left && right && left->callback && right->callback);
    // The cases build on each other: each step starts on the page where the previous one ended, in
    // the order 0, 0, 0, 1, 2, 2, 1. They cannot be reordered or run singly.
    const struct {
        const char* name;
        int pages;
        std::function<void()> step;
        int page;
        bool leftShown, rightShown;
    } cases[] = {
        {"one page: no arrow", 1, [&] { top->setArrowBtn(); }, 0, false, false},
        {"first of three: right only", 3, [&] { top->setArrowBtn(); }, 0, false, true},
        {"left at the first page stays", 3, [&] { left->callback(left); }, 0, false, true},
        {"right: the middle shows both", 3, [&] { right->callback(right); }, 1, true, true},
        {"right again: the last, left only", 3, [&] { right->callback(right); }, 2, true, false},
        {"right past the end stays", 3, [&] { right->callback(right); }, 2, true, false},
        {"left: back to the middle", 3, [&] { left->callback(left); }, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pages are added until the case's number is reached and none are taken away, so the
        // numbers in the table may not fall. The view goes from one page to three at the second
        // case and stays there.
        while (static_cast<int>(view->getPages().size()) < c.pages)
            view->addPage(engine::Layout::create());
        c.step();
        // A step scrolls the view, so the page index and the arrows are read after the movement
        // has come to rest.
        frames(30);
        EXPECT_EQ(view->getCurPageIndex(), c.page);
        EXPECT_EQ(top->getNodeVisible("ccb_left"), c.leftShown);
        EXPECT_EQ(top->getNodeVisible("ccb_right"), c.rightShown);
    }

    ASSERT_TRUE(tapTab(top, "btn_prince"));
    // The pages added by hand went as well, so leaving the tab clears the view completely. `view`
    // itself is still the screen's object and may be used.
    EXPECT_TRUE(view->getPages().empty()) << "a list build empties the page views";
    EXPECT_EQ(shownViews(), std::vector<int>{});
}

TEST_F(GachaTabListTest, ATabChangeLetsTheCacheDropTheFormerTabsPicturesAndLoadsThemAgainOnReturn) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({139});
    // The two tabs' backgrounds as real files, so that a return has something to load again.
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath() + "tab-pictures/";
    // saveToFile needs the folder to exist, and the part below `dir` has to repeat the resource
    // path, because the pictures are asked for by their relative names.
    std::filesystem::create_directories(dir + "images/backgrounds");
    // One opaque pixel is enough. The test asks whether a texture is in the cache, not what it
    // looks like.
    unsigned char px[4] = {10, 20, 30, 255};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px, 1, 1));
    const std::string prince = "images/backgrounds/bgg_00001.jpg",
                      memory = "images/backgrounds/bgg_00027.jpg";
    ASSERT_TRUE(image.saveToFile(dir + prince));
    ASSERT_TRUE(image.saveToFile(dir + memory));
    // The folder goes to the front of the search paths, so these files are found before others of
    // the same name. The remembered lookups are purged afterwards, or a name already looked up
    // would keep its earlier answer.
    engine::FileUtils::getInstance()->addSearchPath(dir, true);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    // Looks a texture up without loading it, so asking does not change what is being measured. The
    // key is the relative resource name under which the screen asked for it.
    auto cached = [](const std::string& key) {
        return engine::TextureCache::getInstance()->getTextureForKey(key) != nullptr;
    };

    GachaLayer* top = openTabs();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(cached(prince));

    ASSERT_TRUE(tapTab(top, "btn_memory"));
    // The drop needs a moment after the tab is done: the former list and its nodes have to let go
    // of the picture before the cache may remove it. Pictures still in use stay.
    frames(2);
    EXPECT_FALSE(cached(prince)) << "the prince tab's background went once its list was gone";
    EXPECT_TRUE(cached(memory));

    ASSERT_TRUE(tapTab(top, "btn_prince"));
    frames(2);
    // The picture was gone from the cache a moment ago, so it has been read from its file again.
    EXPECT_TRUE(cached(prince)) << "coming back loads it again";
    EXPECT_FALSE(cached(memory));
    auto* background = dynamic_cast<engine::Sprite*>(top->getObject("img_bk"));
    ASSERT_NE(background, nullptr);
    // The shown sprite uses the very texture the cache now holds. A sprite still pointing at the
    // dropped one would mean two copies in memory.
    EXPECT_EQ(background->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(prince));
}

// A list without a usable reply: the three silent re-sends each go to the next server line
// (no other line leads to this server here), then the player is asked: one popup with a
// retry, nothing sent while it waits, and the retry sends the list once.
TEST_F(GachaRoadTest, AListWithoutUsableReplyAsksThePlayerOnceWithARetry) {
    // openTop cannot be used here: it waits for isReady(), which does not come with this fault,
    // and would return null after its time is up. The road to home is therefore walked by hand.
    GachaLayer* top = nullptr;
    startServer("gacha-shop");
    server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    ASSERT_TRUE(pumpUntil([&] { return named("btn_quest") && idle(); }, 10s));
    frames(30);
    // The reply comes, but cannot be read. The fault is set after the login, so just the gacha's
    // list is hit by it.
    fixture::Fault missing;
    missing.kind = fixture::FaultKind::Malformed;
    server->setFault(kList, missing);
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
    // Counts the popups among the layer's own children that can be seen. A popup put up for each
    // failed send would lie over the others and be easy to overlook through getCurrentPopup()
    // alone.
    auto popups = [&] {
        int n = 0;
        for (engine::Node* child : top->getChildren())
            n += dynamic_cast<PelmoraPopupBase*>(child) != nullptr && child->isVisible();
        return n;
    };
    ASSERT_TRUE(pumpUntil(
        [&] {
            top = topLayer<GachaLayer>();
            return top && popupOf(top) && popupOf(top)->isOpen();
        },
        15s));
    // Time for further failures to put up popups of their own or for a re-send to arrive, so the
    // counts of 1 below mean that it stays that way.
    frames(120);
    EXPECT_EQ(count(kList), 1) << "sent once here; the re-sends went to the other lines";
    EXPECT_EQ(popups(), 1) << "one popup, not one per failure";
    // Without its lists the screen has nothing to show and must not claim to be ready; that state
    // is reached after the retry.
    EXPECT_FALSE(top->isReady());
    const std::vector<std::string> labels = popupOf(top)->getButtonLabels();
    // The button is found by its label and not by a fixed number, because the reply decides which
    // buttons the popup has. The distance from the beginning of the labels is the number
    // pressButton needs.
    const auto retry = std::find(labels.begin(), labels.end(), "Retry");
    ASSERT_NE(retry, labels.end()) << ::testing::PrintToString(labels);

    // The player's retry, on a line that answers now.
    server->clearFault(kList);
    // The silent re-sends have moved the client on to another line. It is pointed back at the
    // fixture server here; with the fault cleared as well, the retry can succeed.
    ConfigEnvironment::getInstance()->setSettings(
        {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
    popupOf(top)->pressButton(static_cast<std::size_t>(retry - labels.begin()));
    // The same screen object recovers: it becomes ready and builds the current tab's list without
    // being opened again.
    ASSERT_TRUE(pumpUntil([&] { return top->isReady() && idle(); }, 15s));
    EXPECT_EQ(count(kList), 2) << "the retry sends it once";
    EXPECT_NE(top->getTableView(top->getGachaMode()), nullptr);
}

TEST_F(GachaRoadTest, ALostDrawIsNotSentAgainAndLeadsToTheTitle) {
    // The scenario lets the list through and loses the draw's reply. The client cannot know
    // whether the draw took place, which is why it behaves differently from a list that failed.
    GachaLayer* top = openTop("gacha-draw-lost");
    ASSERT_NE(top, nullptr);
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    ASSERT_TRUE(pumpUntil([&] { return popupOf(top) != nullptr; }, 15s));
    // Enough frames for a silent re-send to show up in the count that follows.
    frames(30);
    EXPECT_EQ(count(kDraw), 1) << "the server may have charged";
    EXPECT_EQ(popupOf(top)->getButtonLabels(), (std::vector<std::string>{"To title"}))
        << "no close, no retry";
    // The drawing flag stays up and the buttons stay off for as long as the outcome is open.
    // Giving them back would let the player pay a second time for a draw that may already have
    // gone through.
    EXPECT_TRUE(top->isGachaRequesting()) << "nothing comes back while the popup is up";
    EXPECT_EQ(enables, std::vector<bool>{false});
    closePopup(top, 0); // to title
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    frames(30);
    // Counted again after the title has been reached, since leaving the screen is a further
    // occasion on which a pending request could be sent.
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(count(kList), 1);
}

// A first paid-coin draw of a beginner gacha reports all three milestones, then the draw of a
// prince gacha with its id.
TEST_F(GachaRoadTest, ADrawReportsItsMilestonesBeforeItsAnimation) {
    GachaLayer* top = openTop("gacha-shop", [] {
        // The beginner flag is taken from the master row and not from the reply, so it is set on
        // 1102 before the top opens. The paid-coin milestone comes from the reply's
        // isFirstCoinPaidGacha instead.
        MGacha row = MGachaDao::selectById(1102);
        row.beginnerFlg = 1;
        MGachaDao::updateEntity(row);
    });
    ASSERT_NE(top, nullptr);
    DrawReports reports;
    // Registered by address and after the top is open, so the log begins with the draw and does
    // not hold reports from the login.
    AdwareManager::getInstance()->addAdware(&reports);
    server->setReply(kDraw, R"({"status":0,"result":{"gachaResultCardDtos":[{"tUserCard":)"
                            R"({"userCardId":"5101","cardId":"20004","accountId":"100001","level":1},)"
                            R"("newFlg":1,"sendPresentBoxFlg":0}],"updateTUserCardList":[],)"
                            R"("isFirstCoinPaidGacha":true}})");
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    // One comparison covers the number and the order of the reports. It is made once the
    // animation's scene is reached, so the reports do not wait for the player to watch the show.
    EXPECT_EQ(reports.log,
              (std::vector<std::string>{"first paid", "beginner", "beginner once", "gacha 1102"}));
}

// A refused draw (a status of its own, or an error status the base popup answers) shows no
// results it did not bring. Without "banshu_gacha_limit" its close leaves the draw flag set
// and the drawing cell's buttons off: no list is asked for and no later draw is sent, while
// the back key still leaves the screen.
TEST_F(GachaRoadTest, AnUnlistedDrawStatusIsAnErrorAndNeverShowsTheLastResults) {
    // The first reply has a status the draw does not list, the second carries the error fields a
    // popup reads its buttons from. Both have to end in the same state, so they share the checks.
    const char* replies[] = {
        R"({"status":10,"result":{}})",
        R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,"loginAble":false}})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        enables.clear();
        GachaLayer* top = openTop();
        ASSERT_NE(top, nullptr);
        // Declared inside the loop and registered by address, so the manager that holds the
        // address has to go before this object does. The TearDown() at the end of the pass sees to
        // that.
        DrawReports reports;
        AdwareManager::getInstance()->addAdware(&reports);
        server->setReply(kDraw, reply);
        testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
        ASSERT_TRUE(pumpUntil([&] { return popupOf(top) != nullptr; }, 15s));
        frames(30);
        EXPECT_EQ(topLayer<GachaLayer>(), top) << "no animation of results the reply did not bring";
        // The list was emptied for this draw. Results kept from an earlier draw would otherwise be
        // there for an animation to show.
        EXPECT_TRUE(ConfigGacha::getInstance()->getResultList().empty());
        EXPECT_EQ(count(kDraw), 1);
        EXPECT_EQ(popupOf(top)->getButtonLabels(), std::vector<std::string>{"Close"});
        EXPECT_TRUE(top->isGachaRequesting()) << "nothing comes back while the popup is up";
        EXPECT_TRUE(reports.log.empty()) << "a refused draw reports nothing";
        closePopup(top, 0);
        frames(30);
        // The flag is compared before and after the close, because that is where this draw differs
        // from one under "banshu_gacha_limit": there the refusal itself puts the flag down and
        // gives the buttons back.
        EXPECT_TRUE(top->isGachaRequesting());
        EXPECT_EQ(enables, std::vector<bool>{false}) << "the drawing cell's buttons stay off";
        EXPECT_EQ(count(kList), 1) << "no list asked for again";
        // The server would answer a draw normally again from here on. That the next draw is not
        // counted is therefore the client's doing and not a leftover of the refusal.
        server->clearReply(kDraw);
        // Another gacha is tried, so the block covers the whole screen and not just the gacha
        // whose draw was refused.
        testsupport::TestAccess::cellDraw(*top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
        frames(30);
        EXPECT_EQ(count(kDraw), 1) << "no later draw is sent";
        EXPECT_EQ(topLayer<GachaLayer>(), top);
        top->keyBackClicked(nullptr);
        EXPECT_TRUE(reach(SCENE_TOP_PAGE)) << "the player can still leave";
        TearDown(); // the adware manager goes with the reports it holds
        // Each pass starts from a new fixture. After the last pass this leaves one set up again,
        // which the framework's own TearDown() then takes down.
        SetUp();
    }
}

// A list naming both an undecided choice and an undecided pickup opens the choice, with its
// candidates in order; the pickup is left for a later list.
TEST_F(GachaRoadTest, AnUndecidedChoiceGoesBeforeAnUndecidedPickup) {
    // The top does not stay in this scenario but passes the player on, so openTop, which waits for
    // the top to be ready, cannot be used. The road is walked by hand up to the scene change.
    startServer("gacha-both-undecided");
    server->setReply("/json/json_6009_uo.json", R"({"assetslist": []})");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    ASSERT_TRUE(pumpUntil([&] { return named("btn_quest") && idle(); }, 10s));
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
    // Asking for the choice screen, while the top was the scene opened, is the check of the
    // redirect itself. The list count of 1 shows that the first list already caused it.
    ASSERT_NE(arrive<GachaSelectLayer>(SCENE_GACHA_SELECT), nullptr);
    EXPECT_EQ(count(kList), 1);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    EXPECT_EQ(gacha->getGachaConditionId(), 88);
    // The choice screen reads its candidates from ConfigGacha. The list's order has to be kept
    // with each card's sequence number, because the decision sends that number back to the server.
    const auto candidates = gacha->getSelectCardDtoList();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].cardId, 20003);
    EXPECT_EQ(candidates[0].seqNo, 1);
    EXPECT_EQ(candidates[1].cardId, 20004);
    EXPECT_EQ(candidates[1].seqNo, 2);
    ConfigGachaList* lists = ConfigGachaList::getInstance();
    // The choice is taken out of the lists when it is handed over, so the next opening of the top
    // does not lead there again. The pickup is still present and gets its turn then.
    EXPECT_TRUE(lists->getUndecidedChoicePrinceInfo().empty());
    EXPECT_FALSE(lists->getUndecidedCustomPrinceInfo().empty()) << "left for a later list";
}

// A stored mode past the four tabs opens the prince tab.
TEST_F(GachaRoadTest, AStoredModePastTheTabsOpensThePrinceTab) {
    // The mode is kept in a singleton and shared by other screens, so a value with no tab of its
    // own can be there when the top opens. The stored value is corrected along with the screen's,
    // or the same mismatch would come back.
    GachaLayer* top = openTop("gacha-shop", [] {
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(7));
    });
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getGachaMode(), 0);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaMode(), 0);
}

// A distribution reply without entries does nothing; with one, the free gacha points grow by
// its count and the lists are asked for again.
TEST_F(GachaRoadTest, ADistributionReplyGivesItsFirstEntrysPointsOrNothing) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // `lists` is one more than the number of requests expected after the log is cleared, as it
    // counts the request of the opening. The case without entries comes first: it expects no
    // popup, and the one from the other case would still be on the layer.
    const struct {
        int entries;
        int gained;
        int lists;
    } cases[] = {{0, 0, 1}, {1, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        engine::ValueVector list;
        for (int i = 0; i < c.entries; ++i) {
            engine::ValueMap entry;
            entry["objectType"] = engine::Value(3);
            entry["count"] = engine::Value(5);
            list.emplace_back(entry);
        }
        // The entries go into the repository, where the screen looks for them when the reply's
        // path is reported. The reply itself is not needed, so the call below passes null.
        BeginnerLessonInfoRepository::getInstance()->updateDistributionInfo(list);
        const int before = TMyAccountDao::selectMyTAccount().freeGachaPoint;
        // From here on the count holds just what the reply sets off, without the request that
        // opened the top.
        server->clearRequests();
        // The end of the connection is reported by hand; no distribution request was sent. This
        // runs the screen's handling of that path and nothing before it.
        top->eventConnectionEnd(ConfigBeginnerLesson::API_GET_DISTRIBUTION, nullptr);
        // Two seconds of the app's clock at most, the network's own time not counted.
        pumpUntil([&] { return count(kList) > 0 && idle(); }, 2s);
        // The points are compared with the value read just before: 5 more for the one entry, none
        // for the empty list. An empty list must not be read for its first entry.
        EXPECT_EQ(TMyAccountDao::selectMyTAccount().freeGachaPoint, before + c.gained);
        EXPECT_EQ(count(kList), c.lists - 1) << "lists asked for by the reply";
        EXPECT_EQ(top->getChildByName("beginnerDistribution") != nullptr, c.entries > 0);
    }
}

// With "banshu_gacha_limit" on, an error gives the prince cells their draw buttons back at
// once; not while a draw is still out, whose buttons wait for its answer.
TEST_F(GachaRoadTest, TheBanshuSwitchGivesThePrinceCellsButtonsBackOnAnError) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // The switch is a row in the app's config table, written under the key that belongs to the
    // enum value. It is read when an error arrives, so it may be set after the screen has opened.
    MAppConfig banshu;
    banshu.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_BANSHU_GACHA_LIMIT);
    banshu.val = "1";
    MAppConfigDao::updateEntity(banshu);
    // Takes the row out again when the test ends, also when an ASSERT leaves it early. The switch
    // would otherwise stay on in the table and change how later tests' errors are handled.
    struct SwitchOff {
        MAppConfig row;
        ~SwitchOff() { MAppConfigDao::deleteEntity(row); }
    } switchOff{banshu};
    auto* cell = dynamic_cast<GachaPrinceNormal*>(testsupport::TestAccess::cellPartOf(*top, 0, 0));
    ASSERT_NE(cell, nullptr);
    // The button has to start enabled, or the later `true` could be its starting state instead of
    // something given back.
    ASSERT_TRUE(cell->getBtnEnable("btn_normal"));

    // Another request fails while the draw is out.
    server->setReply(kDraw, R"({"status":2,"result":{}})");
    // The cell's own buttons are switched off by hand, as a tap on them would do. The recorder
    // follows the drawing cell's callback, so the test sees both ways in which buttons are
    // switched.
    cell->setEnableBtn(false);
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    // An error of the list request while the draw is out. Since the switch is on, it would give
    // the buttons back; that the draw is unanswered has to take precedence.
    top->eventConnectionError(kList, nullptr);
    EXPECT_TRUE(top->isGachaRequesting());
    EXPECT_FALSE(cell->getBtnEnable("btn_normal"));
    EXPECT_EQ(enables, std::vector<bool>{false});

    // The draw is refused and offered no retry: everything back while its popup is up.
    ASSERT_TRUE(pumpUntil([&] { return popupOf(top) != nullptr; }, 15s));
    // This error belongs to the draw itself, so there is nothing left to wait for. The flag goes
    // down and both kinds of buttons come back before the popup is closed.
    EXPECT_FALSE(top->isGachaRequesting());
    EXPECT_TRUE(cell->getBtnEnable("btn_normal"));
    EXPECT_EQ(enables, (std::vector<bool>{false, true}));

    // Any other request's error, no draw out.
    cell->setEnableBtn(false);
    // The path has nothing to do with drawing. With no draw out, an error of whatever request is
    // enough to give the buttons back.
    top->eventConnectionError("mission/beginner-lesson/getDistributeItem", nullptr);
    EXPECT_TRUE(cell->getBtnEnable("btn_normal"));
    EXPECT_EQ(count(kDraw), 1);
}

} // namespace

namespace {

// Drives the choice screen through its crystals and its OK button. The test access reaches the
// state, the chosen card and the buttons, so a test can tell a tap that was ignored from one that
// was taken.
class GachaChoiceTest : public GachaRoadTest {
protected:
    using TA = testsupport::TestAccess;
    static int stateOf(const GachaSelectLayer* c) { return TA::animationStateOf(*c); }
    static std::int64_t chosenOf(const GachaSelectLayer* c) { return TA::selectedCardIdOf(*c); }
    // `at` throws for an index past the crystals instead of reading beyond the list. An entry can
    // still be null, so the tests check the pointer before they use it.
    static GachaSelectButton* crystal(const GachaSelectLayer* c, std::size_t i) {
        return TA::selectButtonsOf(*c).at(i);
    }
    // A finger lifted in the middle of the crystal's touchable area.
    static void tap(GachaSelectButton* button) {
        // The four marker nodes surround the touchable area. Their world positions are added up,
        // and a quarter of the sum is their middle, whatever the crystal's place or scale is at
        // that moment.
        engine::Vec2 sum;
        for (const char* corner :
             {"touchable_area_left", "touchable_area_right", "touchable_area_top", "touchable_area_bottom"}) {
            engine::Node* n = button->getObject(corner);
            ASSERT_NE(n, nullptr) << corner;
            sum = sum + n->getParent()->convertToWorldSpace(n->getPosition());
        }
        engine::Touch touch;
        touch.setTouchInfo(0, sum * 0.25f);
        // The button's handler is called directly, so no other node can take the touch first. The
        // crystal still decides for itself whether the point lies within its area and whether it
        // may be chosen now.
        button->onTouchEnded(&touch, nullptr);
    }
    // The candidate's crystal tapped; nothing when no crystal holds it.
    static void tapCandidate(const GachaSelectLayer* c, std::int64_t cardId, int seqNo) {
        // Card id and sequence number are both compared, since one card can be offered more than
        // once. The test of `b` skips crystals that do not exist, and without a match the call
        // does nothing, so a test has to check the outcome.
        for (GachaSelectButton* b : TA::selectButtonsOf(*c))
            if (b && b->getCardId() == cardId && b->getSeqNo() == seqNo) return tap(b);
    }
    static void pressOk(const GachaSelectLayer* c) {
        BlackBannerButton* ok = TA::okButtonOf(*c);
        ASSERT_NE(ok, nullptr);
        ok->onClickedButton(nullptr, PartsBase::kTouchUpInside);
    }
    // The decision is sent once, fails, and the choice screen stays with its OK button back.
    void expectTheChoiceBack() {
        // A single candidate with sequence number 7, so the number does not coincide with its
        // position in the list. The caller has set the failing reply beforehand.
        ConfigGacha::getInstance()->setSelectCardDtoList({{20003, 7}});
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
        GachaSelectLayer* choice = arrive<GachaSelectLayer>(SCENE_GACHA_SELECT);
        // A first touch on the screen sends the crystals out; candidates can be taken once the
        // screen has reached its selecting state.
        choice->onTouchEnded(nullptr, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return stateOf(choice) == GachaSelectLayer::STATE_SELECT; }, 5s));
        tapCandidate(choice, 20003, 7);
        pressOk(choice);
        pressOk(choice); // blocked: one paid decision
        // The screen is asked first: a draw shown in its place would have taken it away.
        ASSERT_TRUE(pumpUntil(
            [&] { return topLayer<GachaSelectLayer>() != choice || choice->getCurrentPopup() != nullptr; },
            10s));
        ASSERT_EQ(topLayer<GachaSelectLayer>(), choice) << "no draw is shown";
        // Two presses, one request: the OK is locked from the first press until the failure is
        // known.
        EXPECT_EQ(count("gacha/play/decideChoiceGacha"), 1);
        // A second request is the proof that the button works again. Looking at its enabled state
        // would not show whether the screen's own lock had been lifted too.
        pressOk(choice); // the OK button is back: the player may send again
        EXPECT_TRUE(pumpUntil([&] { return count("gacha/play/decideChoiceGacha") == 2; }, 10s));
    }
};

TEST_F(GachaChoiceTest, TheDecisionIsSentOnceAndTheChosenPrinceIsDrawnInModeTwelve) {
    ASSERT_NE(openTop(), nullptr);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // The value is stored as a number and expected as the text "-42" in the request. A negative
    // one also shows that the sign is kept on the way.
    gacha->setGachaConditionId(-42);
    gacha->setSelectCardDtoList({{20003, 1}, {20004, 2}});
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
    GachaSelectLayer* choice = arrive<GachaSelectLayer>(SCENE_GACHA_SELECT);
    ASSERT_NE(choice, nullptr);
    tapCandidate(choice, 20004, 2);
    // The screen ignores crystals until its opening is over. A card chosen that early would be
    // carried into the selection without the player having seen it.
    EXPECT_EQ(chosenOf(choice), 0) << "no choice before the crystals are out";
    choice->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(stateOf(choice), GachaSelectLayer::STATE_RING);
    ASSERT_TRUE(pumpUntil([&] { return stateOf(choice) == GachaSelectLayer::STATE_SELECT; }, 5s));
    // Two taps one after the other without a frame between them. The first crystal begins to open,
    // and as long as it does, the second tap is ignored.
    tapCandidate(choice, 20003, 1);
    tapCandidate(choice, 20004, 2);
    EXPECT_EQ(chosenOf(choice), 20003) << "the first crystal is still opening";
    GachaSelectButton* first = crystal(choice, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return first->getButtonStatus() == GachaSelectButton::STATUS_OPEN; }, 5s));
    tapCandidate(choice, 20004, 2);
    // The choice may be changed as long as it has not been sent: once the first crystal is open,
    // the second tap replaces 20003 by 20004.
    EXPECT_EQ(chosenOf(choice), 20004);
    pressOk(choice);
    pressOk(choice);
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    EXPECT_EQ(count("gacha/play/decideChoiceGacha"), 1);
    // The decision is shown by the ordinary draw animation, told by this mode to present a chosen
    // prince.
    EXPECT_EQ(gacha->getGachaAnimMode(), 12);
    std::string body;
    // The last matching request wins; as one was counted above, it is that one. The sequence
    // number goes out as a number and the condition id as quoted text, and the two searches below
    // differ accordingly.
    for (const auto& r : server->requests())
        if (r.apiPath == "gacha/play/decideChoiceGacha") body = r.paramText;
    EXPECT_NE(body.find("\"seqNo\":2"), std::string::npos) << body;
    EXPECT_NE(body.find("\"gachaConditionId\":\"-42\""), std::string::npos) << body;
    ASSERT_NE(anim, nullptr);
    // No opening can show itself in two ways, as an empty list or as a list whose first entry is
    // empty, and both are accepted. The order of the two tests matters, because front() of an
    // empty list may not be read.
    EXPECT_TRUE(testsupport::TestAccess::animLayoutListOf(*anim).empty() ||
                testsupport::TestAccess::animLayoutListOf(*anim).front().empty())
        << "the choice shows its prince without an opening";
}

TEST_F(GachaChoiceTest, TheCrystalsComeOutOneByOneAndAGoldPrinceShakesTheScreenOnlyOnItsFirstTouch) {
    ASSERT_NE(openTop(), nullptr);
    // 20003 is the plain prince and 20004 the gold one. The first two of the five crystals hold
    // them, and the others have card id 0.
    ConfigGacha::getInstance()->setSelectCardDtoList({{20003, 1}, {20004, 2}});
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_SELECT, nullptr));
    GachaSelectLayer* choice = arrive<GachaSelectLayer>(SCENE_GACHA_SELECT);
    ASSERT_NE(choice, nullptr);
    GachaSelectButton* plain = crystal(choice, 0);
    GachaSelectButton* gold = crystal(choice, 1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getName(), "selectButton1");
    EXPECT_EQ(gold->getSeqNo(), 2);
    EXPECT_EQ(crystal(choice, 4)->getCardId(), 0) << "no candidate for the fifth crystal";
    choice->onTouchEnded(nullptr, nullptr);
    // The selecting state begins with the first crystal and not with the last, so the second one
    // is still invisible at this point.
    ASSERT_TRUE(pumpUntil([&] { return stateOf(choice) == GachaSelectLayer::STATE_SELECT; }, 5s));
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(gold->isVisible()) << "the next crystal comes 0.3 s later";
    // Four more crystals at 0.3 s each follow the first, which makes 1.2 s. The wait covers that
    // with a little to spare.
    frames(45);
    EXPECT_TRUE(crystal(choice, 4)->isVisible()) << "all five out within 1.5 s";
    EXPECT_TRUE(gold->isVisible());

    tap(gold);
    // The shake runs through a helper node on the layer and a timeline of the screen's layout. The
    // node's presence is what the test uses below to tell whether the screen is shaking.
    EXPECT_NE(choice->getChildByName("layerUpdater"), nullptr);
    EXPECT_EQ(std::string(choice->getAnimationManager()->getRunningSequenceName()), "quake_gold");
    // The largest int lifts the gold crystal above everything beside it while it opens. The plain
    // crystal keeps its own height.
    EXPECT_EQ(gold->getLocalZOrder(), 2147483647);
    EXPECT_EQ(plain->getLocalZOrder(), 0);
    ASSERT_TRUE(pumpUntil([&] { return gold->getButtonStatus() == GachaSelectButton::STATUS_OPEN; }, 5s));
    ASSERT_TRUE(pumpUntil([&] { return choice->getChildByName("layerUpdater") == nullptr; }, 5s));
    // The shake moves the whole layer, so its end has to put the position back to zero. A
    // remainder would leave the screen off its place and add up with further shakes.
    EXPECT_EQ(choice->getPosition(), engine::Vec2::ZERO);
    // A crystal that is already open can be tapped again, but it brings no new shake. The plain
    // one is then chosen as usual.
    tap(gold);
    EXPECT_EQ(choice->getChildByName("layerUpdater"), nullptr) << "no second shake";
    tap(plain);
    EXPECT_EQ(chosenOf(choice), 20003);
    EXPECT_EQ(choice->getChildByName("layerUpdater"), nullptr) << "a rarity-3 prince never shakes";
}

TEST_F(GachaChoiceTest, AFailedDecisionGivesTheOkButtonBack) {
    ASSERT_NE(openTop(), nullptr);
    // The error fields stand beside the status here and there is no result part. The helper
    // expects the choice screen to stay, so a popup has to come from this form as well.
    server->setReply("gacha/play/decideChoiceGacha", R"({"status":2,"errorCode":1,"closeAble":true})");
    expectTheChoiceBack();
}

// A refusal the server answers with its own code draws nothing either.
TEST_F(GachaChoiceTest, ARefusedDecisionGivesTheOkButtonBack) {
    ASSERT_NE(openTop(), nullptr);
    // This reply has a status of its own and a result without a drawn card. Taking each readable
    // reply for a success would show an animation with nothing to reveal.
    server->setReply("gacha/play/decideChoiceGacha", R"({"status":40,"result":{"errorCode":40}})");
    expectTheChoiceBack();
}

} // namespace

namespace {

// A battle's drops, five princes a row: the last row shows only what it has, and a prince opens
// its detail.
TEST_F(GachaRoadTest, TheBattleResultsShowFivePrincesARowEachOpeningItsDetail) {
    ASSERT_NE(openTop(), nullptr);
    // The parameter belongs to the scene change and may be gone by the time the checks run, so its
    // content is copied into `shown` while the recorder has it. The pointer is kept just to tell
    // whether a parameter came at all.
    SceneParameter* detail = nullptr;
    PrinceDetailLayerParameter shown;
    recordScreen(SCENE_PRINCE_DETAIL, [&](SceneParameter* p) {
        detail = p;
        if (auto* d = dynamic_cast<PrinceDetailLayerParameter*>(p)) shown = *d;
    });
    engine::ValueVector results;
    // Six results at five a row make two rows. The sixth, 7105, stands alone in the second row and
    // is also the one marked as new.
    for (int i = 0; i < 6; ++i) {
        TUserCard card;
        card.userCardId = 7100 + i;
        card.cardId = 20003;
        TUserCardDao::updateEntity(card);
        engine::ValueMap m;
        m["userCardId"] = engine::Value(static_cast<long long>(card.userCardId));
        m["newFlg"] = engine::Value(i == 5 ? 1 : 0);
        results.push_back(engine::Value(m));
    }
    ConfigGacha::getInstance()->getResultList() = results;
    auto* parameter = new GachaResultLayerParameter();
    // Coming from the quest list puts the result screen into list mode 1, the one with five
    // princes a row. The gacha top as return scene would give one result a row.
    parameter->returnSceneType = SCENE_QUEST_LIST;
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
    GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(testsupport::TestAccess::listModeOf(*result), 1);
    EXPECT_EQ(result->getCellCount(), 2u);
    auto* table = findBelow<PelmoraTableView>(result);
    ASSERT_NE(table, nullptr);
    // The second row is asked for directly, so it does not have to be scrolled into view.
    engine::TableViewCell* last = result->tableCellAtIndex(table, 1);
    ASSERT_NE(last, nullptr);
    auto* first = dynamic_cast<PrinceBookItem*>(last->getChildByTag(GachaResultLayer::kCellTag));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getTUserCard().userCardId, 7105);
    // The places of a row exist in each cell, tagged from kCellTag upwards, and are reused. Those
    // without a result have to be hidden, or they would show what an earlier row left in them.
    for (int k = 1; k < 5; ++k) {
        engine::Node* item = last->getChildByTag(GachaResultLayer::kCellTag + k);
        ASSERT_NE(item, nullptr) << k;
        EXPECT_FALSE(item->isVisible()) << k;
    }
    // The item's own callback is called as a tap would do it, with the item as its argument. The
    // detail is then expected to ask for the player's own card by its user card id, not by the
    // card's master id.
    first->getCallbackOnClick()(first);
    ASSERT_TRUE(reach(SCENE_PRINCE_DETAIL));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(shown.targetId, 7105);
    EXPECT_EQ(shown.dispType, PrinceDetailLayerParameter::kDispOwnPrince);
}

// A memory piece's row opens its detail and its skills; the back key closes each.
TEST_F(GachaRoadTest, AMemoryPieceRowOpensItsDetailAndSkillsAndTheBackKeyClosesThem) {
    ASSERT_NE(openTop(), nullptr);
    // The row needs both tables: the master row for what the piece is and the player's row for the
    // piece he owns. The result record names both ids.
    MMemoryPiece master;
    master.memoryPieceId = 300;
    MMemoryPieceDao::updateEntity(master);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 7300;
    piece.memoryPieceId = 300;
    TUserMemoryPieceDao::updateEntity(piece);
    engine::ValueMap m;
    m["userMemoryPieceId"] = engine::Value(7300LL);
    m["memoryPieceId"] = engine::Value(300LL);
    GachaResultLayer* result = nullptr;
    GachaCellItem* item = resultRowOf(m, &result);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(item, nullptr);
    // Name and callback are copied into each case, so opening and removing one popup does not
    // depend on the row's item for the other. The callback is checked before it is called, as an
    // empty one would throw.
    struct Case {
        const char* label;
        GachaCellItem::Callback open;
        std::string name;
        bool backCloses; // the skill popup is closed by its own button only
    };
    for (const Case& c :
         {Case{"detail", item->getCallbackOnInfo(), MemopiSimpleDetailPopup::kNodeName, true},
          Case{"skills", item->getCallbackOnSkillDetail(), MemopiSkillPopup::kNodeName, false}}) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(c.open);
        c.open();
        ASSERT_NE(result->getChildByName(c.name), nullptr);
        frames(30);
        result->keyBackClicked(nullptr);
        if (c.backCloses) {
            EXPECT_TRUE(pumpUntil([&] { return !result->getChildByName(c.name); }, 3s));
        } else {
            frames(30);
            EXPECT_NE(result->getChildByName(c.name), nullptr);
            // The back key leaves this popup alone, so it is taken off by hand to end the pass.
            result->getChildByName(c.name)->removeFromParent();
        }
        // In both cases the key must not have left the result list, whether it closed something or
        // not.
        EXPECT_EQ(currentType(), SCENE_GACHA_RESULT);
    }
    // The table outlives the screen, so the piece added here is cleared again for the tests that
    // follow.
    TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
}

// A prince row's detail hands over to his skills: the detail goes as the skill popup comes,
// from inside its own button's press, and the screen holds no other reference to it.
TEST_F(GachaRoadTest, APrinceRowsDetailGivesWayToHisSkills) {
    ASSERT_NE(openTop(), nullptr);
    TUserCard card;
    card.userCardId = 7500;
    card.cardId = 20003;
    TUserCardDao::updateEntity(card);
    engine::ValueMap m;
    m["userCardId"] = engine::Value(7500LL);
    m["cardId"] = engine::Value(20003LL);
    GachaResultLayer* result = nullptr;
    GachaCellItem* item = resultRowOf(m, &result);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->getCallbackOnInfo());
    // Both calls come in one frame, before the first detail has finished opening, so the screen
    // has to notice the popup by its presence and not by its open state.
    item->getCallbackOnInfo()();
    item->getCallbackOnInfo()(); // a second tap stacks no second detail
    auto* detail = dynamic_cast<GachaPrinceSimpleDetailPopup*>(
        result->getChildByName(GachaPrinceSimpleDetailPopup::kName));
    ASSERT_NE(detail, nullptr);
    // The popup takes presses once it is open; until then the button would do nothing.
    ASSERT_TRUE(pumpUntil([&] { return detail->isOpen(); }, 3s));
    auto* button = dynamic_cast<engine::Control*>(testsupport::findNamed(detail, "btn_skill_detail"));
    ASSERT_NE(button, nullptr);
    // The event goes through the control, so the handler runs inside the button's own press, with
    // the popup still on the call stack. This is the situation in which removing the popup could
    // destroy it too early.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // Off the screen, yet alive until the frame's end: its own press was still running.
    EXPECT_EQ(detail->getParent(), nullptr);
    EXPECT_EQ(result->getChildByName(GachaPrinceSimpleDetailPopup::kName), nullptr);
    // The popup held for the rest of the frame is released now, so `detail` and `button` may not
    // be used after this line. The skill popup has taken its place on the same layer.
    frames(2);
    EXPECT_NE(result->getChildByName("pelmora-popup-PrinceSkillPopup"), nullptr);
    EXPECT_EQ(currentType(), SCENE_GACHA_RESULT);
}

// The OK button leads on by the scene the draw came from, with what that scene needs: the
// exchange's tab by the first result, the jewel exchange's own kept parameter, the event's id;
// the quest scenes only in the quest-result animation mode.
TEST_F(GachaRoadTest, TheOkButtonLeadsOnByTheSceneTheDrawCameFrom) {
    ASSERT_NE(openTop(), nullptr);
    // The two cards differ in enhanceType, which decides the exchange's tab: the card with 1 leads
    // to tab 1, the plain one to tab 0.
    MCard plain, grown;
    plain.cardId = 30001;
    grown.cardId = 30002;
    grown.enhanceType = 1;
    MCardDao::updateEntity(plain);
    MCardDao::updateEntity(grown);
    ConfigEvent::getInstance()->setEventId(7001);
    // One result with a single id. Which key it has tells the screen what kind of thing was drawn,
    // and the exchange's tab follows from the first result's kind.
    auto results = [](const char* key, long long id) {
        engine::ValueMap m;
        m[key] = engine::Value(id);
        return engine::ValueVector{engine::Value(m)};
    };
    // Each row gives the scene the draw came from, the animation mode and the first result, then
    // the scene changes expected and one value from the new scene's parameter. An empty list of
    // changes means that the OK leads nowhere, as for the quest scenes outside mode 7.
    const struct {
        const char* what;
        int back, animMode;
        engine::ValueVector results;
        std::vector<int> changes;
        int detail; // the exchange's tab, the party's next scene, or the event id
    } cases[] = {
        {"exchange after an item", SCENE_GACHA_EXCHANGE, 0, results("itemId", 5), {SCENE_GACHA_EXCHANGE}, 1},
        {"exchange after a plain prince",
         SCENE_GACHA_EXCHANGE,
         0,
         results("cardId", 30001),
         {SCENE_GACHA_EXCHANGE},
         0},
        {"exchange after a grown prince",
         SCENE_GACHA_EXCHANGE,
         0,
         results("cardId", 30002),
         {SCENE_GACHA_EXCHANGE},
         1},
        {"exchange after a style",
         SCENE_GACHA_EXCHANGE,
         0,
         results("princeStyleId", 3),
         {SCENE_GACHA_EXCHANGE},
         0},
        {"jewel exchange", SCENE_JEWEL_EXCHANGE, 0, results("itemId", 5), {SCENE_JEWEL_EXCHANGE}, 9001},
        {"puzzle exchange",
         SCENE_PUZZLE_MISSION_EXCHANGE,
         0,
         results("itemId", 5),
         {SCENE_PUZZLE_MISSION_EXCHANGE},
         7001},
        {"party from a quest",
         SCENE_PARTY_ANIM,
         7,
         results("itemId", 5),
         {SCENE_PARTY_ANIM},
         SCENE_QUEST_MAP_DETAIL},
        {"party from the gacha",
         SCENE_PARTY_ANIM,
         0,
         results("itemId", 5),
         {SCENE_PARTY_ANIM},
         SCENE_GACHA_TOP},
        {"quest list in mode 7", SCENE_QUEST_LIST, 7, results("cardId", 30001), {SCENE_QUEST_LIST}, 0},
        {"quest list otherwise", SCENE_QUEST_LIST, 0, results("cardId", 30001), {}, 0},
        {"correlative detail in mode 7",
         SCENE_PRINCE_CORRELATIVE_DETAIL,
         7,
         results("itemId", 5),
         {SCENE_PRINCE_CORRELATIVE_DETAIL},
         0},
        {"correlative detail otherwise", SCENE_PRINCE_CORRELATIVE_DETAIL, 0, results("itemId", 5), {}, 0},
        {"ticket exchange mode", SCENE_GACHA_TOP, 10, results("itemId", 5), {SCENE_TICKET_EXCHANGE}, 0},
    };
    // The real scene manager is kept so that it can be put back each time the recorder has been in
    // place. The result screen has to be opened by the real one to exist at all.
    ISceneManager* real = app->getSceneManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRecorder recorder;
        // The recorder returns this scene for a change it accepts. The reference keeps the scene
        // alive for the whole pass, as nothing else holds it.
        engine::RefPtr<engine::Scene> kept(engine::Scene::create());
        if (c.back == SCENE_JEWEL_EXCHANGE) {
            // The jewel exchange left for the draw: its parameter stays in the history.
            auto* jewel = new JewelExchangeLayerParameter();
            // Values the checks can recognise: 9001 differs from the current event 7001, so the id
            // shows whether the kept parameter or a new one was used.
            jewel->eventId = 9001;
            // Both flags are set on the parameter that is kept and expected to be false when the
            // OK uses it again. Left standing, they would reset the exchange the player comes back
            // to.
            jewel->flag = jewel->resetTab = true;
            jewel->scrollPositions[2] = -40;
            recorder.accepted = kept.get();
            app->setSceneManager(&recorder);
            app->changeSceneExec(SceneBuildInfo(SCENE_JEWEL_EXCHANGE, jewel));
            // Putting the real manager back and clearing the recorder separates this preparation
            // from the change the OK makes, which is recorded in the same object later.
            app->setSceneManager(real);
            recorder.accepted = nullptr;
            recorder.changes.clear();
        }
        ConfigGacha::getInstance()->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(c.animMode));
        ConfigGacha::getInstance()->getResultList() = c.results;
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = c.back;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
        ASSERT_NE(result, nullptr);
        // The OK has to find the automatic popups done, or it would be ignored and no change
        // recorded.
        ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::autoPopupShowingOf(*result); }, 5s));
        int detail = 0;
        bool flags = false, keep = false;
        float scroll = 0;
        // Looks at the parameter while the change is being made, as it may not outlive it, and
        // takes out the one value that counts for its type. Scene types without a case here leave
        // `detail` at 0, which is what their rows expect.
        recorder.seen = [&](int, SceneParameter* p) {
            if (auto* e = dynamic_cast<GachaExchangeLayerParameter*>(p)) {
                detail = e->tab;
                keep = e->keepScrollOffset;
            } else if (auto* j = dynamic_cast<JewelExchangeLayerParameter*>(p)) {
                detail = static_cast<int>(j->eventId);
                flags = j->flag || j->resetTab;
                scroll = j->scrollPositions[2];
            } else if (auto* q = dynamic_cast<EventPuzzleMissionExchangeLayerParameter*>(p)) {
                detail = static_cast<int>(q->eventId);
                flags = q->flag || q->resetTab;
            } else if (auto* party = dynamic_cast<PartyAnimLayerParameter*>(p)) {
                // For the party the value is the scene after the party's own animation: the quest
                // map's detail when the draw came from a quest in mode 7, otherwise the gacha top.
                detail = party->nextSceneType;
            } else if (auto* t = dynamic_cast<TicketExchangeLayerParameter*>(p)) {
                keep = t->reloadFlag;
            }
        };
        // From here the OK's change is written down instead of carried out, so the result screen
        // stays and can be pressed a second time.
        app->setSceneManager(&recorder);
        auto* ok = dynamic_cast<engine::Control*>(result->getObject("btn_ok"));
        ASSERT_NE(ok, nullptr);
        result->btnEvent(ok, PartsBase::kTouchUpInside);
        result->btnEvent(ok, PartsBase::kTouchUpInside); // once only
        // The real manager goes back before the first check, so the recorder, which ends with this
        // pass, is not left in the app.
        app->setSceneManager(real);
        EXPECT_EQ(recorder.changes, c.changes);
        EXPECT_EQ(detail, c.detail);
        // Covers the kept parameter of the jewel exchange, whose flags were set to true above, and
        // the new one of the puzzle exchange.
        EXPECT_FALSE(flags);
        // Coming back to an exchange keeps the player's scroll place, and in mode 10 the ticket
        // exchange is told to load again; both arrive in `keep`.
        if (c.back == SCENE_GACHA_EXCHANGE || c.animMode == 10) {
            EXPECT_TRUE(keep);
        }
        if (c.back == SCENE_JEWEL_EXCHANGE) {
            EXPECT_EQ(scroll, -40);
        }
    }
    // The last case leaves mode 10 behind. It is put back so that whatever runs before TearDown()
    // sees no exchange mode.
    ConfigGacha::getInstance()->setGachaAnimMode(ConfigGacha::GACHA_ANIM_MODE_NONE);
}

// An exchange's results (the point exchange, gacha mode 4 back to the exchange) show as one row
// of the first result's kind times the results; the mode goes back to the plain gacha.
TEST_F(GachaRoadTest, AnExchangesResultsShowAsOneRowOfTheFirstKind) {
    ASSERT_NE(openTop(), nullptr);
    // Each record carries the number 3, also those whose kind has no use for it. The cases can
    // therefore show for which kind the number counts.
    auto results = [](const char* key, long long id, int n) {
        engine::ValueVector out;
        for (int i = 0; i < n; ++i) {
            engine::ValueMap m;
            m[key] = engine::Value(id);
            m["num"] = engine::Value(3);
            out.push_back(engine::Value(m));
        }
        return out;
    };
    // Four item results of 3 each become one row with 3 for each result and 4 results. For a
    // prince, a style or a clothes group the number in the record is ignored and the row has 0
    // there.
    const struct {
        const char* what;
        engine::ValueVector results;
        unsigned type;
        long long id;
        int count, resultCount;
    } cases[] = {
        {"a prince", results("cardId", 20003, 2), 1, 20003, 0, 2},
        {"a style", results("princeStyleId", 7, 1), 15, 7, 0, 1},
        {"a clothes group", results("hideoutClothesGroupId", 9, 3), 26, 9, 0, 3},
        {"an item", results("itemId", 5, 4), 2, 5, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because the result screen puts the mode back to 0 when it
        // opens, as the last check of the pass shows.
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(4));
        ConfigGacha::getInstance()->getResultList() = c.results;
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = SCENE_GACHA_EXCHANGE;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getCellCount(), 1u);
        const RingExchangeMultiDto& row = testsupport::TestAccess::ringExchangeMultiDtoOf(*result);
        EXPECT_EQ(row.objectType, c.type);
        EXPECT_EQ(row.objectId, c.id);
        EXPECT_EQ(row.countPerResult, c.count);
        EXPECT_EQ(row.resultCount, c.resultCount);
        EXPECT_EQ(static_cast<int>(ConfigGacha::getInstance()->getGachaMode()), 0);
    }
}

// A new prince with a meeting story: a moment after the list shows, the story popup, and after
// its OK the popup of the hideout voices he opened; the back key on the story popup ends both.
TEST_F(GachaRoadTest, TheNewStoryPopupComesFirstThenTheVoicePopupUnlessTheBackKeyEndsThem) {
    ASSERT_NE(openTop(), nullptr);
    // The story needs the card and sequence number 1 to count as his meeting story. The voice row
    // names the same card as the one that opens it.
    MCardStory meeting;
    meeting.cardId = 20003;
    meeting.cardStorySeqNo = 1;
    MCardStoryDao::updateEntity(meeting);
    MHideoutPrinceAction voice;
    voice.hideoutPrinceActionId = 1;
    voice.openCardId = 20003;
    MHideoutPrinceActionDao::updateEntity(voice);
    // The two passes differ in one action and share the rest: OK moves on to the next popup, the
    // back key gives up all that were due.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key on the story popup" : "OK on the story popup");
        ConfigGacha* gacha = ConfigGacha::getInstance();
        // Puts the voice this card opens on ConfigGacha's list, from which the second popup is
        // made. The list is emptied when that popup comes, so each pass has to fill it again.
        gacha->checkHideoutVoivceOpen(20003);
        TUserCard card;
        card.userCardId = 7400;
        card.cardId = 20003;
        TUserCardDao::updateEntity(card);
        engine::ValueMap m;
        m["userCardId"] = engine::Value(7400LL);
        m["cardId"] = engine::Value(20003LL);
        m["newFlg"] = engine::Value(1);
        gacha->getResultList() = engine::ValueVector{engine::Value(m)};
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = SCENE_GACHA_TOP;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
        ASSERT_NE(result, nullptr);
        // True already now, although no popup is on the layer yet: the flag covers the waiting
        // time, too. A tap on OK in that gap would otherwise leave before the popup comes.
        EXPECT_TRUE(testsupport::TestAccess::autoPopupShowingOf(*result));
        auto storyPopup = [&] {
            return dynamic_cast<GachaStoryPopup*>(result->getChildByName("GachaStoryPopup"));
        };
        ASSERT_TRUE(pumpUntil([&] { return storyPopup() != nullptr; }, 5s));
        GachaStoryPopup* story = storyPopup();
        // Mode 0 is the story's. The same popup class and the same name serve for both, so the
        // mode in ConfigGacha tells which of them is up.
        EXPECT_EQ(static_cast<int>(gacha->getPopupMode()), 0);
        ASSERT_TRUE(pumpUntil([&] { return story->isOpen(); }, 3s));
        if (backKey) {
            result->keyBackClicked(nullptr);
        } else {
            story->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
        }
        frames(2);
        // The story popup may still be closing beside a new one of the same name.
        GachaStoryPopup* next = nullptr;
        // A search by name would return the first match, which may be the popup on its way out.
        // Leaving out `story` finds the new one.
        for (engine::Node* child : result->getChildren())
            if (child != story && child->getName() == "GachaStoryPopup")
                next = dynamic_cast<GachaStoryPopup*>(child);
        if (backKey) {
            // The key also ends the waiting phase, so the result list's own buttons work at once
            // and no popup comes later.
            EXPECT_FALSE(testsupport::TestAccess::autoPopupShowingOf(*result));
            EXPECT_EQ(next, nullptr) << "no voice popup after the back key";
        } else {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(static_cast<int>(gacha->getPopupMode()), 1) << "the hideout voices";
            EXPECT_TRUE(gacha->gethideoutVoiceList().empty());
            EXPECT_TRUE(testsupport::TestAccess::autoPopupShowingOf(*result));
            ASSERT_TRUE(pumpUntil([&] { return next->isOpen(); }, 3s));
            next->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            // The flag goes down within the last OK, not after the popup's closing movement.
            EXPECT_FALSE(testsupport::TestAccess::autoPopupShowingOf(*result));
        }
        // Leaves the result screen by a scene change, so the next pass opens a new one with its
        // automatic popups still due.
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
        ASSERT_NE(arrive<GachaLayer>(SCENE_GACHA_TOP), nullptr);
    }
    // Later tests draw the same card and expect no story or voice popup for it, so the two tables
    // are cleared again.
    MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
}

// The caption's back is a second way off the screen, beside the OK. Both have to do the same
// cleaning up, or the way chosen would decide whether present-box cards count as the player's.
TEST_F(GachaRoadTest, LeavingTheResultListByItsCaptionAlsoTakesThePresentBoxCardsOut) {
    ASSERT_NE(openTop(), nullptr);
    TUserCard kept;
    kept.userCardId = 7001;
    kept.cardId = 20003;
    // A copy that differs just in its id, so the flag in the result record is the one thing that
    // tells the two cards apart for the screen.
    TUserCard boxed = kept;
    boxed.userCardId = 7002;
    TUserCardDao::updateEntity(kept);
    TUserCardDao::updateEntity(boxed);
    engine::ValueVector results;
    for (const TUserCard& c : {kept, boxed}) {
        engine::ValueMap m;
        m["userCardId"] = engine::Value(static_cast<long long>(c.userCardId));
        m["cardId"] = engine::Value(static_cast<long long>(c.cardId));
        m["sendPresentBoxFlg"] = engine::Value(c.userCardId == 7002 ? 1 : 0);
        results.push_back(engine::Value(m));
    }
    ConfigGacha::getInstance()->getResultList() = results;
    auto* parameter = new GachaResultLayerParameter();
    parameter->returnSceneType = SCENE_GACHA_TOP;
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
    GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    ASSERT_NE(result, nullptr);
    result->pressedBack(nullptr);
    // The second press comes before the scene has changed and has to be ignored. The table is read
    // right afterwards, so the cards were taken out within the first press.
    result->pressedBack(nullptr);
    EXPECT_FALSE(TUserCardDao::isById(7002));
    EXPECT_TRUE(TUserCardDao::isById(7001));
    ASSERT_TRUE(reach(SCENE_GACHA_TOP));
}

} // namespace

namespace {

// The same card stands in the results and in the list of updated cards: the first is what the
// animation shows, the second is what puts card 5101 into the player's table. It is new and did
// not go to the present box.
constexpr const char* kSingleDrawReply =
    R"({"status":0,"result":{"gachaResultCardDtos":[{"tUserCard":{"userCardId":"5101","cardId":"20004",)"
    R"("accountId":"100001","level":1},"newFlg":1,"sendPresentBoxFlg":0}],"updateTUserCardList":[)"
    R"({"userCardId":"5101","cardId":"20004","accountId":"100001","level":1}],"isFirstCoinPaidGacha":false}})";

// The draw's prince rows: each a card of 20004 with the present-box flag given.
std::string drawReply(const std::vector<std::pair<const char*, int>>& cards, const char* extra = "") {
    // Each card is written twice, as a result row and as an updated card. For two cards the result
    // has two rows and two updates, joined by commas that are added before every entry but the
    // first.
    std::string rows, updates;
    for (const auto& [userCardId, boxed] : cards) {
        const std::string card = std::string(R"({"userCardId":")") + userCardId +
                                 R"(","cardId":"20004","accountId":"100001","level":1})";
        if (!rows.empty()) rows += ",";
        if (!updates.empty()) updates += ",";
        rows +=
            R"({"tUserCard":)" + card + R"(,"newFlg":0,"sendPresentBoxFlg":)" + std::to_string(boxed) + "}";
        updates += card;
    }
    // `extra` is put in behind the last field of the result object, so it has to begin with a
    // comma, as in ,"afterGachaStoryIds":["9101"].
    return R"({"status":0,"result":{"gachaResultCardDtos":[)" + rows + R"(],"updateTUserCardList":[)" +
           updates + R"(],"isFirstCoinPaidGacha":false)" + extra + "}}";
}

// Two results that went to the present box: one notice at the end, counting both.
TEST_F(GachaRoadTest, TwoResultsSentToThePresentBoxGiveOneNoticeCountingBoth) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // Both cards have the present-box flag, and neither is new. The number in the notice has to
    // come from the flags, so 2 is expected in its text.
    server->setReply(kDraw, drawReply({{"5101", 1}, {"5102", 1}}));
    testsupport::TestAccess::cellDraw(*top, drawOf("1102"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(testsupport::TestAccess::animCountOf(*anim), 2);
    // Each result shown in turn by its taps, up to the notice.
    int notices = 0;
    std::vector<std::string> texts;
    // The wait does the tapping as well. In each frame it looks for the notice first and then
    // taps, but just when a step has begun and its animation is over, as the player would do to go
    // on to the next result.
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (PelmoraPopupBase* notice = anim->getCurrentPopup(); notice && notice->isOpen()) {
                ++notices;
                texts = notice->getTexts();
                return true;
            }
            if (testsupport::TestAccess::animStepOf(*anim) >= 1 && !anim->isAnimating())
                anim->btnEvent(anim->getObject("btn_dummy"), PartsBase::kTouchUpInside);
            return false;
        },
        20s));
    // The expected text is built from the same language entry as the notice, with 2 filled in, so
    // the check does not depend on the wording.
    const std::string message =
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00246"), 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end());
    frames(10);
    // One press leads on to the result list. A second notice for the other card would stand in the
    // way of arriving there.
    anim->getCurrentPopup()->pressButton(0);
    ASSERT_NE(arrive<GachaResultLayer>(SCENE_GACHA_RESULT), nullptr);
    EXPECT_EQ(notices, 1);
}

// A story road whose stories are gone by its end, and the drawn card without a meeting story:
// the results follow, instead of a screen that takes no tap and changes to nothing.
TEST_F(GachaRoadTest, AStoryRoadWithoutAnyStoryGoesOnToTheResults) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // The story id in the reply makes the animation head for the story scene, which is confirmed
    // below before the stories are taken away.
    server->setReply(kDraw, drawReply({{"5101", 0}}, R"(,"afterGachaStoryIds":["9101"])"));
    testsupport::TestAccess::cellDraw(*top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->getNextSceneType(), SCENE_SCENARIO_SECOND_TOP);
    // The ids vanish while the show is running, after the next scene has been settled. At its end
    // the animation has to look again instead of trusting its earlier decision.
    ConfigGacha::getInstance()->clearAfterGachaStoryIds();
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The layer is looked up anew in each round, since it may leave between two frames.
            // Skipping goes on until the result scene has come.
            if (auto* still = topLayer<GachaAnimLayer>();
                still && testsupport::TestAccess::animStepOf(*still) >= 1 && !still->isAnimating())
                still->skipScene();
            return currentType() == SCENE_GACHA_RESULT;
        },
        15s));
}

TEST_F(GachaRoadTest, ASingleNewPrinceGoesToItsDetailAndFromThereBackToTheTop) {
    // The detail's screens are not part of the gacha road and are registered just for this test,
    // before the road begins.
    registerPrinceDetailScreens();
    registered.push_back(SCENE_PRINCE_DETAIL);
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    server->setReply(kDraw, kSingleDrawReply);
    testsupport::TestAccess::cellDraw(*top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    // The second tap uses the default identity, the same as the first, so it is one more tap on
    // the drawing cell and sends nothing.
    testsupport::TestAccess::cellDraw(*top, drawOf("1101"), ConfigGacha::API_TYPE_GACHA_PLAY, recorder());
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_EQ(testsupport::TestAccess::animCountOf(*anim), 1);
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::animStepOf(*anim) >= 1; }, 5s));
    anim->skipScene();
    // A draw with one new prince is not worth a list: the next screen is his detail. The draw of
    // ten in the first test goes to the result list instead.
    EXPECT_EQ(anim->getNextSceneType(), SCENE_PRINCE_DETAIL);
    // The skip may already have left; a show still on is skipped once more.
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The pointer `anim` is not used any more, since the first skip may already have led
            // away from it. The layer is looked for again and skipped just while it is still
            // there.
            if (auto* still = topLayer<GachaAnimLayer>(); still && !still->isAnimating()) still->skipScene();
            return topLayer<PrinceDetailLayer>() && idle();
        },
        10s));
    PrinceDetailLayer* detail = topLayer<PrinceDetailLayer>();
    ASSERT_NE(detail, nullptr);
    // The draw screen notes that it left for the detail. When it is opened again, this tells it
    // that the show is over and it has to go on to the top; there the note is back at 0.
    EXPECT_EQ(ConfigGacha::getInstance()->getPreviousSceneIndex(), SCENE_PRINCE_DETAIL);
    EXPECT_TRUE(TUserCardDao::isById(5101));
    // Its OK leaves the detail for the draw screen, which finds the show over and goes back.
    detail->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(pumpUntil(
        [&] { return topLayer<GachaLayer>() && topLayer<GachaLayer>()->isReady() && idle(); }, 20s));
    EXPECT_EQ(ConfigGacha::getInstance()->getPreviousSceneIndex(), 0);
    // The second list comes from the top being opened again. The draw's count stays at 1, so
    // passing through the draw screen on the way back did not draw again.
    EXPECT_EQ(count(kList), 2);
    EXPECT_EQ(count(kDraw), 1);
    EXPECT_TRUE(TUserCardDao::isById(5101));
}

} // namespace

// The pickup result choice: the earned prince is chosen, confirmed and sent once; a refused
// or lost decision gives the choice back; the screen is reached from the gacha top's list and
// from the gauge's decision.
namespace {

// The decision's path, used for its replies, its faults and its count. Its reply has a single
// result object where a draw has a list of them.
constexpr const char* kDecide = "gacha/play/decideCustomGacha";
constexpr const char* kDecideReply =
    R"({"status":0,"result":{"gachaResultCardDto":{"tUserCard":{"userCardId":9001,"cardId":20004},"newFlg":1}}})";

// Makes the candidate list the pickup choice receives, in the order given. The cell's index in the
// choice is the index here, so in openChoice() cell 0 is 20003 and cell 1 is 20004.
engine::ValueVector candidates(std::initializer_list<const char*> ids) {
    engine::ValueVector list;
    for (const char* id : ids) {
        engine::ValueMap m;
        m["cardId"] = engine::Value(id); // the server sends ids as text
        list.push_back(engine::Value(m));
    }
    return list;
}

class GachaPickupResultTest : public GachaRoadTest {
protected:
    // The choice's scene is added in SetUp() and not in each test, so it is there again when a
    // test calls TearDown() and SetUp() between its passes.
    void SetUp() override {
        GachaRoadTest::SetUp();
        registered.push_back(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    }
    // Comes to the choice directly, without a list that asks for it. The reply set here is the
    // successful one; tests that need a failure replace it or lay a fault over it after this call.
    PickupResultPrinceSelectLayer* openChoice(const std::string& scenario = "gacha-shop") {
        if (!openTop(scenario)) return nullptr;
        server->setReply(kDecide, kDecideReply);
        app->changeSceneExec(
            SceneBuildInfo(SCENE_PICKUP_RESULT_PRINCE_SELECT,
                           new PickupResultPrinceSelectLayerParameter(77, candidates({"20003", "20004"}))));
        return arrive<PickupResultPrinceSelectLayer>(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    }
    // Found by name among the layer's own children and null when there is none, so it also serves
    // to ask whether the confirmation is open. The pointer ends with the popup.
    static PickupCustomGachaPopup* confirmOf(PickupResultPrinceSelectLayer* layer) {
        return dynamic_cast<PickupCustomGachaPopup*>(
            layer->getChildByName(PickupResultPrinceSelectLayer::kConfirmName));
    }
    // getChildByName would stop at the first confirmation, so a second one lying over it is found
    // by counting the names.
    static int confirmCount(PickupResultPrinceSelectLayer* layer) {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += child->getName() == PickupResultPrinceSelectLayer::kConfirmName;
        return n;
    }
    // Reports the touch to the screen as the list would, without a finger. The cell is taken from
    // the list, so the index has to be one that is shown at the moment.
    void touch(PickupResultPrinceSelectLayer* layer, ssize_t index) {
        layer->tableCellTouched(layer->getTableView(), layer->getTableView()->cellAtIndex(index));
    }
    void pressOk(PickupCustomGachaPopup* popup) {
        popup->btnEvent(popup->getObject("btn_right"), PartsBase::kTouchUpInside);
    }
    // The text of the last decision sent, or empty when there was none. After a repeated decision
    // it is the newest that counts.
    std::string decideBody() const {
        std::string body;
        for (const auto& r : server->requests())
            if (r.apiPath == kDecide) body = r.paramText;
        return body;
    }
};

TEST_F(GachaPickupResultTest, TheChoiceIsConfirmedSentOnceAndThePrinceIsDrawnInModeFourteen) {
    PickupResultPrinceSelectLayer* layer = openChoice();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 2);
    EXPECT_EQ(layer->getScrollBar(), nullptr) << "two candidates fit the list";
    PelmoraTableView* list = layer->getTableView();
    EXPECT_TRUE(list->isScrollLock()) << "a list that fits stays still";
    // A finger on the first cell, as the player taps it: the list takes the touch.
    engine::TableViewCell* first = list->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    // Half the cell's width and 50 units above its lower edge, turned into world coordinates for
    // the input functions.
    const engine::Vec2 centre =
        first->convertToWorldSpace(engine::Vec2(first->getContentSize().width * 0.5f, 50));
    const engine::Vec2 offset = list->getContentOffset();
    // A drag that begins and ends over the list. It is checked twice: the locked list keeps its
    // offset, and the finger's end does not count as a tap on the cell.
    engine::input::touchBegan(0, centre.x, centre.y);
    engine::input::touchMoved(0, centre.x, centre.y - 60);
    engine::input::touchEnded(0, centre.x, centre.y - 60);
    EXPECT_EQ(list->getContentOffset(), offset) << "a drag does not move it";
    EXPECT_EQ(confirmOf(layer), nullptr) << "a drag is no tap";
    engine::input::tap(centre.x, centre.y);
    ASSERT_NE(confirmOf(layer), nullptr) << "a tapped candidate opens its confirmation";
    // A touch on the other cell while the first confirmation is up. It may neither add a second
    // confirmation nor take the place of the first.
    touch(layer, 1);
    EXPECT_EQ(confirmCount(layer), 1) << "one confirmation at a time";
    // The back key closes the confirmation, never the screen; another prince can be chosen.
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return confirmOf(layer) == nullptr; }, 5s));
    // With no popup open there is nothing to close, and neither the back key nor the caption may
    // leave: the prince has been earned and has to be chosen here.
    layer->keyBackClicked(nullptr);
    layer->pressedBack(nullptr);
    frames(10);
    EXPECT_EQ(topLayer<PickupResultPrinceSelectLayer>(), layer);
    // A candidate's info opens the prince profile, one at a time.
    layer->openProfile(20003);
    auto* profile =
        dynamic_cast<ProfilePopup*>(layer->getChildByName(PickupResultPrinceSelectLayer::kProfilePopupName));
    ASSERT_NE(profile, nullptr);
    layer->openProfile(20004);
    int profiles = 0;
    for (engine::Node* child : layer->getChildren())
        if (child->getName() == PickupResultPrinceSelectLayer::kProfilePopupName) ++profiles;
    EXPECT_EQ(profiles, 1);
    // Taken off by hand, because the next touch on a candidate is meant to meet a screen without
    // popups.
    profile->removeFromParent();
    touch(layer, 1);
    PickupCustomGachaPopup* confirm = confirmOf(layer);
    ASSERT_NE(confirm, nullptr);
    // The OK may take the confirmation off the layer, and the test still presses it and asks for
    // its parent afterwards. The reference keeps the object alive for that.
    engine::RefPtr<PickupCustomGachaPopup> keep(confirm);
    frames(30);
    // A double tap, then touches and the back key while the decision is on its way.
    pressOk(confirm);
    // The second press meets the same popup object. The screen's sent flag has to stop it, since
    // the popup may still be there and take the tap.
    pressOk(confirm);
    EXPECT_TRUE(layer->isSent());
    touch(layer, 0);
    // The confirmation may already be gone or still be closing, so the expected number is 1 or 0
    // accordingly. Either way the touch has added none.
    EXPECT_EQ(confirmCount(layer), confirm->getParent() == layer ? 1 : 0);
    layer->keyBackClicked(nullptr);
    layer->openProfile(20003);
    EXPECT_EQ(layer->getChildByName(PickupResultPrinceSelectLayer::kProfilePopupName), nullptr);
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(count(kDecide), 1);
    const std::string body = decideBody();
    // Both ids go out as quoted text. 20004 is the second candidate, so the decision follows the
    // last choice and not the first one confirmed and closed.
    EXPECT_NE(body.find("\"pickupCustomGachaId\":\"77\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"cardId\":\"20004\""), std::string::npos) << body;
    ConfigGacha* gacha = ConfigGacha::getInstance();
    EXPECT_EQ(gacha->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_PICKUP_CUSTOM);
    // The prince comes to the animation as the single entry of the result list, and his card 9001
    // is already in the player's table by then.
    ASSERT_EQ(gacha->getResultList().size(), 1u);
    EXPECT_TRUE(TUserCardDao::isById(9001));
}

// A refused decision: sent once, the choice comes back when the popup closes.
TEST_F(GachaPickupResultTest, ARefusedDecisionIsNotSentAgainAndTheChoiceComesBack) {
    PickupResultPrinceSelectLayer* layer = openChoice();
    ASSERT_NE(layer, nullptr);
    // The fault holds for one request. The successful reply set by openChoice() lies beneath it
    // and answers the second decision without further preparation.
    fixture::Fault refuse;
    refuse.replyStatus = 10;
    refuse.count = 1;
    server->setFault(kDecide, refuse);
    touch(layer, 0);
    ASSERT_NE(confirmOf(layer), nullptr);
    frames(30);
    pressOk(confirmOf(layer));
    // The refusal is said: its error popup, with no retry; the choice stays sent until it closes.
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 15s));
    frames(30);
    EXPECT_EQ(count(kDecide), 1) << "never re-sent behind the player's back";
    // The flag stays up behind the popup, so no cell can be touched through it. It comes down when
    // the popup is closed.
    EXPECT_TRUE(layer->isSent());
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    const std::vector<std::string> labels = popup->getButtonLabels();
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "Retry"), labels.end()) << "no retry";
    // The label is looked up, because the button's number depends on which buttons the reply
    // allows.
    const auto close = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
    popup->pressButton(static_cast<std::size_t>(close - labels.begin()));
    ASSERT_TRUE(pumpUntil([&] { return !layer->isSent(); }, 5s));
    frames(30);
    EXPECT_EQ(topLayer<PickupResultPrinceSelectLayer>(), layer);
    // The old confirmation has to be gone first; the next touch would otherwise be ignored as a
    // second one.
    ASSERT_TRUE(pumpUntil([&] { return confirmOf(layer) == nullptr; }, 5s));
    touch(layer, 1);
    ASSERT_NE(confirmOf(layer), nullptr);
    frames(30);
    pressOk(confirmOf(layer));
    ASSERT_NE(arrive<GachaAnimLayer>(SCENE_GACHA_ANIM), nullptr);
    EXPECT_EQ(count(kDecide), 2);
    // The new decision carries the new choice, 20004. A resend of the kept request would still
    // name 20003.
    EXPECT_NE(decideBody().find("\"cardId\":\"20004\""), std::string::npos);
}

// A lost decision: sent once, its popup says so and offers only the title.
TEST_F(GachaPickupResultTest, ALostDecisionIsNotSentAgainAndLeadsToTheTitle) {
    PickupResultPrinceSelectLayer* layer = openChoice();
    ASSERT_NE(layer, nullptr);
    // The connection ends without a reply, so it is open whether the server has decided. That is
    // why this failure offers the title where a refusal offers to close.
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    drop.count = 1;
    server->setFault(kDecide, drop);
    touch(layer, 0);
    ASSERT_NE(confirmOf(layer), nullptr);
    frames(30);
    pressOk(confirmOf(layer));
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() != nullptr; }, 15s));
    frames(30);
    EXPECT_EQ(count(kDecide), 1) << "never re-sent behind the player's back";
    EXPECT_TRUE(layer->isSent()) << "no second choice while its popup is up";
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr) << "a lost decision says so";
    EXPECT_EQ(popup->getButtonLabels(), (std::vector<std::string>{"To title"})) << "no close, no retry";
    layer->keyBackClicked(nullptr); // the back key goes the title button's way
    // The title is reached without a button having been pressed, and the count afterwards shows
    // that this way out did not send the decision once more.
    ASSERT_TRUE(reach(SCENE_APP_TOP));
    frames(30);
    EXPECT_EQ(count(kDecide), 1);
}

// A failed decision whose popup offers a retry: the retried decision the server takes leads
// to the prince's draw animation.
TEST_F(GachaPickupResultTest, ARetriedDecisionThatSucceedsShowsThePrince) {
    PickupResultPrinceSelectLayer* layer = openChoice();
    ASSERT_NE(layer, nullptr);
    // retryAble is what gives this popup its retry button. The request is kept by the client, so
    // the retry sends the same choice without passing through the confirmation again.
    server->setReply(kDecide, R"({"status":2,"result":{"errorCode":2,"errorMsg":"10024","retryAble":true,)"
                              R"("closeAble":true,"loginAble":false}})");
    touch(layer, 1);
    ASSERT_NE(confirmOf(layer), nullptr);
    frames(30);
    pressOk(confirmOf(layer));
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() != nullptr; }, 15s));
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    // A press on a popup that is still opening would be lost, so the test waits for its open state
    // and not just for its presence.
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    const std::vector<std::string> labels = popup->getButtonLabels();
    const auto retry = std::find(labels.begin(), labels.end(), "Retry");
    ASSERT_NE(retry, labels.end()) << ::testing::PrintToString(labels);
    EXPECT_TRUE(layer->isSent()) << "no second choice while the retry is offered";
    // The reply is changed while the popup is up; the retry is the next request and meets the
    // success.
    server->setReply(kDecide, kDecideReply);
    popup->pressButton(static_cast<std::size_t>(retry - labels.begin()));
    ASSERT_NE(arrive<GachaAnimLayer>(SCENE_GACHA_ANIM), nullptr);
    // One request for the player's OK and one for his retry, none in between. The success of a
    // retried request has to be handled like that of a first one.
    EXPECT_EQ(count(kDecide), 2);
    EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_PICKUP_CUSTOM);
}

// A stamp card's re-registration on the pickup picker: its Yes sends at once, without the
// reset question; a failure keeps the screen and its OK; the retry the server takes leaves
// for the gacha top.
TEST_F(GachaPickupResultTest, AStampReRegistrationIsSentAtOnceAndItsRetriedSuccessLeaves) {
    registered.push_back(SCENE_PICKUP_PRINCE_SELECT);
    ASSERT_NE(openTop(), nullptr);
    constexpr const char* kRegister = "gacha/disp/registerCustom";
    // One card of rarity 5 and one of rarity 4, matching the two counts of 1 in the master record
    // below. A full selection needs both.
    for (auto [id, rare] : {std::pair{61, 5}, std::pair{62, 4}}) {
        MCard card;
        card.cardId = id;
        card.rare = rare;
        card.attr = 1;
        MCardDao::updateEntity(card);
    }
    engine::ValueMap master;
    master["pickupCustomGachaId"] = engine::Value(77);
    master["sRareNeedSelectCnt"] = engine::Value(1);
    master["highRareNeedSelectCnt"] = engine::Value(1);
    master["resetableCnt"] = engine::Value(3);
    engine::ValueVector offered;
    for (const char* id : {"61", "62"}) {
        engine::ValueMap m;
        m["cardId"] = engine::Value(id);
        offered.push_back(engine::Value(m));
    }
    engine::ValueVector earlier;
    // The earlier selection has card 61 in place 1 and card id 0, an empty place, in place 2. The
    // picker therefore opens half filled.
    for (int seq : {1, 2}) {
        engine::ValueMap m;
        m["seqNo"] = engine::Value(seq);
        m["cardId"] = engine::Value(seq == 1 ? 61 : 0);
        earlier.push_back(engine::Value(m));
    }
    engine::ValueMap dto;
    dto["mPickupCustomGacha"] = engine::Value(master);
    dto["mPickupCustomGachaPrinceList"] = engine::Value(offered);
    dto["pickupCustomGachaPrinceList"] = engine::Value(earlier);
    // One reset has been used of the three allowed. An ordinary change would ask about the reset
    // at this point; the re-registration from a stamp card does not, which is checked after the
    // Yes.
    dto["resetCnt"] = engine::Value(1);
    server->setReply(kRegister, R"({"status":2,"result":{"errorCode":2,"errorMsg":"10024","retryAble":true,)"
                                R"("closeAble":true,"loginAble":false}})");
    app->changeSceneExec(SceneBuildInfo(SCENE_PICKUP_PRINCE_SELECT,
                                        new PickupPrinceSelectLayerParameter(1101, {}, dto, true)));
    auto* layer = arrive<PickupPrinceSelectLayer>(SCENE_PICKUP_PRINCE_SELECT);
    ASSERT_NE(layer, nullptr);
    // Fills the empty place with 62. The selection is complete now, so the OK opens its
    // confirmation.
    ASSERT_TRUE(layer->setSelectPrince(62));
    layer->btnEvent(layer->getObject("btn_ok"), PartsBase::kTouchUpInside);
    auto* confirm =
        dynamic_cast<GachaAnswerPopup*>(layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
    ASSERT_NE(confirm, nullptr);
    frames(30);
    // The Yes sends the registration itself. The name looked for next is that of the question an
    // ordinary change would put in between.
    confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getChildByName("PickupPrinceReselectionConfirmPopup"), nullptr) << "no reset question";
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() != nullptr; }, 15s));
    EXPECT_EQ(count(kRegister), 1);
    EXPECT_EQ(topLayer<PickupPrinceSelectLayer>(), layer);
    // The popup still holds a request that can be repeated. An OK given back now could send the
    // same registration a second time beside it.
    EXPECT_FALSE(layer->getBtnEnable("btn_ok")) << "OK stays off: the retry sends the choice again";
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    const std::vector<std::string> labels = popup->getButtonLabels();
    const auto retry = std::find(labels.begin(), labels.end(), "Retry");
    ASSERT_NE(retry, labels.end()) << ::testing::PrintToString(labels);
    server->setReply(kRegister, R"({"status":0,"result":{}})");
    popup->pressButton(static_cast<std::size_t>(retry - labels.begin()));
    ASSERT_TRUE(reach(SCENE_GACHA_TOP));
    EXPECT_EQ(count(kRegister), 2);
    // 1101 is the gacha given to the picker in its parameter, so the top opens at the gacha whose
    // princes were just registered.
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1101);
}

TEST_F(GachaPickupResultTest, TheTopSendsAnUndecidedPickupToTheChoiceWithItsCandidates) {
    // The second list names an undecided pickup prince.
    ASSERT_NE(openTop("gacha-pickup-undecided"), nullptr);
    // The first list of this scenario let the top open. Opening it once more asks for the second
    // list, and this one leads on to the choice.
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
    auto* layer = arrive<PickupResultPrinceSelectLayer>(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(count(kList), 2);
    // The id and the three candidates come from the list and reach the choice through its
    // parameter. The list's own copy is then emptied, so a later opening of the top does not lead
    // here again.
    EXPECT_EQ(layer->getParameter().pickupCustomGachaId, 77);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 3);
    EXPECT_TRUE(ConfigGachaList::getInstance()->getUndecidedCustomPrinceInfo().empty());
}

// The gauge's decision (result list and prince detail): a prince the server decided is shown
// at once, else it is chosen on 232 and the pickup state is emptied.
TEST_F(GachaPickupResultTest, TheGaugeDecisionShowsADecidedPrinceOrOpensTheChoice) {
    for (bool decidedByServer : {true, false}) {
        SCOPED_TRACE(decidedByServer ? "decided" : "to choose");
        ASSERT_NE(openTop(), nullptr);
        // Builds the reply in the nested form the server uses: master row, reached status and
        // candidates, and in the first pass also the prince already decided. It is fed to
        // ConfigGacha directly, without a request.
        engine::ValueMap master;
        master["pickupCustomGachaId"] = engine::Value(78);
        engine::ValueMap pickup;
        pickup["mPickupCustomGacha"] = engine::Value(master);
        pickup["reachStatus"] = engine::Value(2);
        pickup["pickupCustomGachaPrinceList"] = engine::Value(candidates({"20004"}));
        if (decidedByServer) {
            engine::ValueMap card;
            card["userCardId"] = engine::Value(9002);
            card["cardId"] = engine::Value(20004);
            engine::ValueMap decided;
            decided["tUserCard"] = engine::Value(card);
            pickup["decideResultDto"] = engine::Value(decided);
        }
        engine::ValueMap result;
        result["pickupCustomGachaDto"] = engine::Value(pickup);
        engine::ValueMap reply;
        reply["result"] = engine::Value(result);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->setupPickupCustomGacha(reply);
        // Taken as a copy. The decision may empty ConfigGacha's own state, as the second pass
        // checks, and must not lose its input while it runs.
        const engine::ValueMap state = gacha->getPickupCustomGachaDto();
        pickupdecision::decide(state, PickupCustomGachaLogic::getMPickupCustomGacha(state));
        if (decidedByServer) {
            // With a decided prince there is nothing to ask: he becomes the single result and the
            // animation shows him. No decision is sent to the server on this way.
            ASSERT_NE(arrive<GachaAnimLayer>(SCENE_GACHA_ANIM), nullptr);
            EXPECT_EQ(gacha->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_PICKUP_CUSTOM);
            EXPECT_EQ(gacha->getResultList().size(), 1u);
        } else {
            auto* layer = arrive<PickupResultPrinceSelectLayer>(SCENE_PICKUP_RESULT_PRINCE_SELECT);
            ASSERT_NE(layer, nullptr);
            // The parameter carries the id 78 and the one candidate from the state, which has been
            // handed over and is therefore empty afterwards.
            EXPECT_EQ(layer->getParameter().pickupCustomGachaId, 78);
            EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 1);
            EXPECT_TRUE(gacha->getPickupCustomGachaDto().empty());
        }
        // Both passes change singletons and end on different screens, so the second starts from a
        // new fixture.
        TearDown();
        SetUp();
    }
}

} // namespace

// The top's guides: a tab's introduction locks the tabs until it is read; one that cannot
// start goes and keeps the tabs locked, and the player can still leave; a beginner lesson's
// arrow step is shown and recorded once.
namespace {

class GachaGuideTest : public GachaRoadTest {
protected:
    // The guides keep their progress in two more singletons. They go after the base's TearDown(),
    // so a lesson or an introduction begun in one test is not still running in the next.
    void TearDown() override {
        GachaRoadTest::TearDown();
        BeginnerLessonInfoRepository::destroyInstance();
        ConfigSectionTutorial::destroyInstance();
    }
    // Gives the prince tab's introduction its text: the tutorial row names story unit 9001, and a
    // test that wants the lines answers the text request with that unit. Without this row the
    // introduction can be started but has nothing to say.
    static void introductionLines() {
        MTutorial row;
        row.tutorialId = static_cast<int>(ConfigTutorialState::getTutorialIdBySceneType(SCENE_GACHA_TOP, 0));
        row.storyUnitId = 9001;
        MTutorialDao::updateEntity(row);
    }
    // The introduction and the lesson's arrow are the same class under different tags, so the tag
    // tells which of them is up. Null means there is none.
    static TutorialMessageParts* overlay(GachaLayer* top, int tag) {
        return dynamic_cast<TutorialMessageParts*>(top->getChildByTag(tag));
    }
    // Taps without waiting for the tabs to be free, unlike the helper of the tab list tests. That
    // is what allows a tap on a tab that is locked.
    void tapTab(GachaLayer* top, const char* name) {
        if (auto* tab = dynamic_cast<engine::Control*>(top->getObject(name)))
            top->btnEvent(tab, PartsBase::kTouchUpInside);
    }
};

TEST_F(GachaGuideTest, ThePrinceTabsIntroductionLocksTheTabsUntilItIsRead) {
    // The text reply and the tutorial row are both in place before the top opens, as the
    // introduction begins as soon as the screen is up.
    GachaLayer* top = openTop("gacha-shop", [this] {
        introductionLines();
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
    });
    ASSERT_NE(top, nullptr);
    // The start is on its way once the screen is up; the server logs it when it arrives.
    EXPECT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 5s));
    EXPECT_TRUE(top->isSectionTutorial());
    TutorialMessageParts* parts = nullptr;
    // The overlay can be there before its text has arrived, so the wait asks for its messages as
    // well. Advancing an overlay without messages would not show anything about reading them.
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = overlay(top, GachaLayer::kTutorialTag);
            return parts && !parts->getMessageList().empty();
        },
        5s));
    tapTab(top, "btn_friend");
    // Read straight after the tap. The lock has to be in the button handler, since the tap did not
    // go through the control.
    EXPECT_EQ(top->getGachaMode(), 0) << "the tabs wait for the introduction";
    // Goes on until the finish has been logged, with at most four steps, so the test does not
    // depend on how many steps one line of text takes. The frames let the request leave.
    for (int i = 0; i < 4 && count("tutorial/exec/finish") == 0; ++i) {
        parts->advanceMessage();
        frames(2);
    }
    // The lock is lifted when the finish has been answered, not when it is sent, so this is waited
    // for.
    ASSERT_TRUE(pumpUntil([&] { return !top->isSectionTutorial() && idle(); }, 5s));
    EXPECT_EQ(count("tutorial/exec/finish"), 1);
    EXPECT_EQ(overlay(top, GachaLayer::kTutorialTag), nullptr);
}

// A finish the server refuses shows no error popup: the introduction goes and the tabs unlock.
TEST_F(GachaGuideTest, ARefusedFinishShowsNoPopupAndUnlocksTheTabs) {
    GachaLayer* top = openTop("gacha-shop", [this] {
        introductionLines();
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
    });
    ASSERT_NE(top, nullptr);
    // The fault is laid on the finish alone. The start and the text have already been asked for or
    // come through normally.
    fixture::Fault refuse;
    refuse.replyStatus = 2;
    server->setFault("tutorial/exec/finish", refuse);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = overlay(top, GachaLayer::kTutorialTag);
            return parts && !parts->getMessageList().empty();
        },
        5s));
    for (int i = 0; i < 4 && count("tutorial/exec/finish") == 0; ++i) {
        parts->advanceMessage();
        frames(2);
    }
    // The refusal has to unlock the tabs like a success. Waiting for a good answer would keep the
    // player out of the other tabs because of a mere record of what was read.
    ASSERT_TRUE(pumpUntil([&] { return !top->isSectionTutorial() && idle(); }, 5s));
    frames(30);
    EXPECT_EQ(count("tutorial/exec/finish"), 1);
    EXPECT_EQ(overlay(top, GachaLayer::kTutorialTag), nullptr);
    EXPECT_FALSE(popupOf(top) && popupOf(top)->isOpen()) << "no error popup";
    tapTab(top, "btn_friend");
    // The tap on the friend tab is the real proof: the tab does change, and no invisible overlay
    // or popup swallows it.
    ASSERT_TRUE(pumpUntil([&] { return top->getGachaMode() == 3 && idle(); }, 10s));
}

TEST_F(GachaGuideTest, AnIntroductionWithoutItsLinesGoesAndTheScreenCanStillBeLeft) {
    GachaLayer* top = openTop();
    ASSERT_NE(top, nullptr);
    // No tutorial row and no text were prepared here. The start is sent all the same, and the
    // introduction fails when it looks for its lines.
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1 && idle(); }, 5s));
    frames(30);
    EXPECT_EQ(overlay(top, GachaLayer::kTutorialTag), nullptr);
    // The overlay has gone, but the introduction still counts as running, as that ends with a
    // finish and none was sent. The tap below therefore changes nothing.
    EXPECT_TRUE(top->isSectionTutorial()) << "no finish has cleared it";
    tapTab(top, "btn_friend");
    frames(10);
    EXPECT_EQ(top->getGachaMode(), 0) << "the tabs stay locked";
    EXPECT_EQ(count("tutorial/exec/finish"), 0);
    // The introduction numbers by tab index: tab 2 has none and gives -1, tab 1 gives 3 and tab 3
    // gives 1. The two numberings are easy to mix up, so they are pinned down here.
    EXPECT_EQ(testsupport::TestAccess::sectionOptionOf<GachaLayer>(2), -1)
        << "the event tab has no introduction";
    EXPECT_EQ(testsupport::TestAccess::sectionOptionOf<GachaLayer>(1), 3);
    EXPECT_EQ(testsupport::TestAccess::sectionOptionOf<GachaLayer>(3), 1);
    top->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_TOP_PAGE)) << "the player can still leave";
}

TEST_F(GachaGuideTest, ALessonsArrowToTheFriendTabIsShownAndItsStepRecordedOnce) {
    GachaLayer* top = openTop("gacha-shop", [this] {
        // An introduction could run on this tab as well, since its row is there. That none is
        // started shows that the lesson was preferred.
        introductionLines();
        MBeginnerLessonGuide arrow;
        arrow.beginnerLessonId = 5;
        arrow.seq = 1;
        arrow.sceneId = "SCENE_GACHA_TOP";
        arrow.guideType = BeginnerLessonInfoRepository::kGuideTypeArrow;
        MBeginnerLessonGuideDao::updateEntity(arrow);
        BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
        // Lesson 5 with no step guided yet. The guide row has to be in its table before
        // updateGuideInfo() collects the lesson's steps, and the guiding flag makes the screen
        // look at them.
        testsupport::TestAccess::setLesson(*lesson, 5, 0);
        lesson->updateGuideInfo();
        lesson->setNowGuidingFlg(true);
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    });
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->nowGuidingTargetLesson());
    // The arrow comes with the screen, so it is there without waiting. Its 180 degrees are checked
    // because the friend tab's arrow has to be turned the other way round.
    TutorialMessageParts* parts = overlay(top, GachaLayer::kLessonTag);
    ASSERT_NE(parts, nullptr) << "the arrow at the friend-point tab";
    ASSERT_NE(parts->getGuideArrow(0), nullptr);
    EXPECT_EQ(parts->getGuideArrow(0)->getRotation(), 180.0f);
    EXPECT_EQ(count("tutorial/exec/start"), 0) << "a lesson goes before the introduction";
    ASSERT_TRUE(pumpUntil([&] { return count("mission/beginner-lesson/guideSeq") == 1 && idle(); }, 5s));
    // The progress moves from 0 to 1 once the server has taken the step. One request is counted,
    // so showing the arrow for longer does not report it again.
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getGuidedSeq(), 1);
    EXPECT_EQ(overlay(top, GachaLayer::kLessonTag), parts) << "the arrow stays until its target is tapped";
    // Past its prince-tab steps the lesson no longer guides there.
    BeginnerLessonInfoRepository::getInstance()->setGuidedSeq(4);
    // The boundary lies between 3 and 4: with step 3 done the lesson still guides on this tab,
    // with step 4 done it does not. Both sides are set by hand and asked at once.
    EXPECT_FALSE(top->nowGuidingTargetLesson());
    BeginnerLessonInfoRepository::getInstance()->setGuidedSeq(3);
    EXPECT_TRUE(top->nowGuidingTargetLesson());
}

// A lesson's distribution past its fifth step asks for its items once; the points it grants
// join the player's friend points and stop at the limit.
TEST_F(GachaGuideTest, ALessonsDistributionAddsItsPointsWithoutPassingTheLimit) {
    GachaLayer* top = openTop("gacha-shop", [this] {
        // The grant is step 6 and step 5 is recorded as done, so it is the next step when the top
        // opens. This makes the screen ask for the items by itself.
        MBeginnerLessonGuide grant;
        grant.beginnerLessonId = 6;
        grant.seq = 6;
        grant.sceneId = "SCENE_GACHA_TOP";
        grant.guideType = BeginnerLessonInfoRepository::kGuideTypeDistribution;
        MBeginnerLessonGuideDao::updateEntity(grant);
        BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*lesson, 6, 0); // the prince tab's lesson
        lesson->updateGuideInfo();
        lesson->setNowGuidingFlg(true);
        lesson->setGuidedSeq(5);
        TAccount account = TMyAccountDao::selectMyTAccount();
        // 647 below the largest int. The grant of 1000 would pass it: 2147483000 + 1000 =
        // 2147484000 against 2147483647, so an unchecked sum would overflow.
        account.freeGachaPoint = 2147483000;
        TAccountDao::updateEntity(account);
        // The first list keeps the friend points where they were; the list asked for after the
        // grant is refused, so that the points seen afterwards are the grant's alone.
        const std::string list = R"({"status":0,"result":{"princeGachaListDto":{"gachaList":[)" +
                                 gachaJson("1101", "1100", 99) +
                                 R"(]},"memoryPieceGachaListDto":{"gachaList":[]},)"
                                 R"("eventGachaListDto":{"gachaList":[]},)"
                                 R"("friendPointGachaListDto":{"gachaList":[]},)"
                                 R"("userGachaDto":{"coin":100,"fCoin":300,"ownFriendPoint":2147483000}}})";
        // The handler lives on in the server after this function has returned, so it holds its own
        // copy of the list and shares the counter. The first request gets the list, each later one
        // the refusal.
        auto lists = std::make_shared<int>(0);
        server->setHandler(kList, [list, lists](const fixture::RecordedRequest&) {
            return fixture::Reply::json(++*lists == 1 ? list : R"({"status":1,"result":{}})");
        });
        // Count and type are what matter here: the one entry brings 1000 and is added to the
        // friend points when the reply comes.
        server->setReply(
            ConfigBeginnerLesson::API_GET_DISTRIBUTION,
            R"({"status":0,"result":{"itemDtoList":[{"objectType":2,"mItem":{"itemId":7},"count":1000}]}})");
    });
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return count(ConfigBeginnerLesson::API_GET_DISTRIBUTION) == 1 && idle(); }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return count(kList) >= 2 && idle(); }, 10s))
        << "the lists are asked for again";
    // The sum stops exactly at the largest int. The second list was refused and could not
    // overwrite the points, so this value is the client's own.
    EXPECT_EQ(TMyAccountDao::selectMyTAccount().freeGachaPoint, 2147483647);
    EXPECT_EQ(count(ConfigBeginnerLesson::API_GET_DISTRIBUTION), 1);
}

} // namespace

// The dream animation: the dream plays untouchable, then the white-out waits for one touch
// (or the back key), which returns to the draw animation to reveal the dream prince.
namespace {

// The screen has two phases, and the same action has to mean nothing in the first and one step
// back in the second. The tests pass in the action, a touch or the back key.
class GachaDreamTest : public GachaRoadTest {
protected:
    GachaDreamAnimLayer* openDream() {
        if (!openTop()) return nullptr;
        registered.push_back(SCENE_GACHA_DREAM_ANIM);
        // The mode is set before the scene change, as the dream screen is entered in the middle of
        // a draw. It is 18 once the dream has been left, and with that the draw screen knows to
        // reveal the prince.
        ConfigGacha::getInstance()->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(17));
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_DREAM_ANIM, new GachaDreamAnimLayerParameter(20004)));
        return arrive<GachaDreamAnimLayer>(SCENE_GACHA_DREAM_ANIM);
    }
    // The dream ignores `leave`; the first one in the wait goes back, a second does nothing.
    void leavesOnceAfterTheDream(const std::function<void(GachaDreamAnimLayer*)>& leave) {
        GachaDreamAnimLayer* dream = openDream();
        ASSERT_NE(dream, nullptr);
        // The dream may already be over by the time the screen has settled. Its first phase is
        // checked just when it is still running, so the test does not depend on the speed.
        if (testsupport::TestAccess::animStateOf(*dream) == GachaDreamAnimLayer::STATE_DREAM) {
            leave(dream);
            EXPECT_EQ(topLayer<GachaDreamAnimLayer>(), dream) << "the dream cannot be left";
            EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 17);
        }
        // canTouch() turns true with the waiting phase. The wait is a real one, since the dream
        // has to play to its end by itself.
        ASSERT_TRUE(pumpUntil([&] { return dream->canTouch(); }, 10s));
        EXPECT_EQ(testsupport::TestAccess::animStateOf(*dream), GachaDreamAnimLayer::STATE_WHITEOUT_WAIT);
        leave(dream);
        // The second call comes in the same frame, before the scene has changed. The mode and
        // canTouch() show that the first one has already settled the matter.
        leave(dream);
        EXPECT_FALSE(dream->canTouch());
        EXPECT_EQ(ConfigGacha::getInstance()->getGachaAnimMode(), 18);
        ASSERT_TRUE(reach(SCENE_GACHA_ANIM));
    }
};

TEST_F(GachaDreamTest, OnlyTheFirstTouchAfterTheDreamGoesBackToRevealThePrince) {
    leavesOnceAfterTheDream([](GachaDreamAnimLayer* dream) { dream->onTouchEnded(nullptr, nullptr); });
}

TEST_F(GachaDreamTest, TheBackKeyActsAsATouch) {
    leavesOnceAfterTheDream([](GachaDreamAnimLayer* dream) { dream->keyBackClicked(nullptr); });
}

// The break comes after character position + 21. Position 5 gives 26, so 30 characters are split
// into 26 and 4; position 9 gives 30, and nothing is left to put on a second line; position -20
// gives 1.
TEST(GachaDreamAnimTest, TheVoiceLineBreaksAfterItsPositionPlusTwentyOne) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(GachaDreamAnim::voiceTextOf(thirty, 5), thirty.substr(0, 26) + "\n" + thirty.substr(26));
    EXPECT_EQ(GachaDreamAnim::voiceTextOf(thirty, 9), thirty) << "30 characters fit before the break";
    EXPECT_EQ(GachaDreamAnim::voiceTextOf("\xe5\xa4\xa2\xe5\xa4\xa2", -20), "\xe5\xa4\xa2\n\xe5\xa4\xa2")
        << "counted in characters, not bytes";
    // Adding 21 to the largest int would overflow an int, so the sum needs a wider type or a
    // check. The text is shorter than such a break point and stays whole.
    EXPECT_EQ(GachaDreamAnim::voiceTextOf(thirty, 2147483647), thirty) << "a break point past the int limit";
}

} // namespace

// Which results the draw animation reveals, and how.
namespace {

// Enters the draw animation with results and a mode set by hand, so each mode can be tried without
// a draw of that kind. The road to the top is still needed for the master data.
class GachaAnimShowTest : public GachaRoadTest {
protected:
    // The list, the mode and the index all have to be set before the scene change. The index says
    // at which result the show begins; a value left by an earlier show would skip results.
    GachaAnimLayer* enterAnim(int mode, const engine::ValueVector& results) {
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->getResultList() = results;
        gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(mode));
        gacha->setGachaAnimeIndex(0);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        return arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    }
    // A record with nothing but one id. The key tells the animation whether it is a prince, a
    // style or a memory piece.
    static engine::Value resultOf(const char* key, std::int64_t id) {
        engine::ValueMap m;
        m[key] = engine::Value(static_cast<long long>(id));
        return engine::Value(m);
    }
};

// An event draw of only styles, an exchange of only memory pieces: no layout is chosen for
// them, and the show ends as after its last result instead of waiting for a tap it refuses.
TEST_F(GachaAnimShowTest, AShowWithoutLayoutsEndsAsAfterItsLastResult) {
    ASSERT_NE(openTop(), nullptr);
    MPrinceStyle style;
    style.princeStyleId = 8801;
    MPrinceStyleDao::updateEntity(style);
    MMemoryPiece piece;
    piece.memoryPieceId = 7301;
    piece.rare = MEMORY_PIECE_RARITY_3;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    struct Case {
        int mode;
        const char* key;
        // Each kind is tried in two modes: the styles in 8 and 9, the memory pieces in 11 and 13.
        // Two results are given each time, so the show cannot pass by treating a single one as the
        // last.
        std::int64_t id;
    } cases[] = {{8, "princeStyleId", 8801},
                 {9, "princeStyleId", 8801},
                 {11, "memoryPieceId", 7301},
                 {13, "memoryPieceId", 7301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GachaAnimLayer* anim = enterAnim(c.mode, {resultOf(c.key, c.id), resultOf(c.key, c.id)});
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(testsupport::TestAccess::animLayoutListOf(*anim).empty());
        // The pointer is just compared, not followed, as the layer may be gone. Leaving is the
        // expectation here; where it leads depends on the mode and is not checked.
        ASSERT_TRUE(pumpUntil([&] { return topLayer<GachaAnimLayer>() != anim; }, 5s)) << "the show leaves";
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
}

// Modes the screen does not animate leave for the title without showing anything.
TEST_F(GachaAnimShowTest, ModesWithoutAnimationLeaveForTheTitle) {
    // The prince is a valid result with a high rarity, so it is the mode alone that keeps the
    // screen from animating.
    for (int mode : {7, 20}) {
        SCOPED_TRACE(mode);
        ASSERT_NE(openTop(), nullptr);
        MCard card;
        card.cardId = 5302;
        card.rare = 5;
        MCardDao::updateEntity(card);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->getResultList() = engine::ValueVector{resultOf("cardId", 5302)};
        gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(mode));
        gacha->setGachaAnimeIndex(0);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        ASSERT_TRUE(reach(SCENE_APP_TOP));
        frames(10);
        // Ten frames after the title has come there is still no animation layer, so the screen did
        // not put itself back on top.
        EXPECT_EQ(topLayer<GachaAnimLayer>(), nullptr);
    }
}

// In a memory-piece gacha, a drawn card is no memory piece: it is revealed as a prince, by
// its own name, not as an empty memory piece.
TEST_F(GachaAnimShowTest, AMemoryGachasCardIsRevealedAsAPrince) {
    ASSERT_NE(openTop(), nullptr);
    MCard card;
    card.cardId = 5301;
    card.name = "Card 5301";
    card.rare = 3;
    MCardDao::updateEntity(card);
    // Mode 15 is a memory-piece mode, and the result has a card id and no memory-piece id. The
    // kind has to be judged result by result and not by the mode.
    GachaAnimLayer* anim = enterAnim(15, {resultOf("cardId", 5301)});
    ASSERT_NE(anim, nullptr);
    // The opening wall comes in this mode whatever was drawn. The tap is refused until the wall is
    // up, so it is waited for.
    ASSERT_TRUE(pumpUntil([&] { return anim->isMemoryWallReady(); }, 5s));
    anim->btnEvent(anim->getObject("btn_dummy"), PartsBase::kTouchUpInside);
    ASSERT_EQ(testsupport::TestAccess::playingLayoutOf(*anim), "ccbi/parts/anim/gacha/MemoryResultStar3");
    // The reveal is put below "node_anim" when the layout has that node, and otherwise on the
    // layer itself. The tag is the same in both places.
    engine::Node* holder = anim->getObject("node_anim");
    auto* star = dynamic_cast<PartsBase*>((holder ? holder : anim)->getChildByTag(GachaAnimLayer::kAnimTag));
    ASSERT_NE(star, nullptr);
    // The name comes from the card's master row. The layout is the memory gacha's own one for
    // rarity 3, filled here with a prince.
    EXPECT_EQ(star->getText("txt_name"), "Card 5301");
    EXPECT_TRUE(anim->getNodeVisible("node_skip"));
}

} // namespace

// A memory-piece draw's opening: the wall of 18 tiles, its drawn pieces by rarity and the
// backgrounds around them; taps wait until the wall is up.
namespace {

class GachaMemoryWallTest : public GachaRoadTest {};

TEST_F(GachaMemoryWallTest, FivePiecesMakeAWallOfEighteenTilesThatIsUpAfterItsKeyframe) {
    // Five pieces go into a wall of 18 places, so 18 - 5 = 13 places are left for backgrounds. The
    // test follows both numbers from the list of tiles to the nodes of the layout.
    ASSERT_NE(openTop(), nullptr);
    engine::ValueVector results;
    for (int i = 0; i < 5; ++i) {
        MMemoryPiece piece;
        piece.memoryPieceId = 7001 + i;
        // One piece of rarity 5 and four of rarity 3, so the size by rarity can be told by
        // counting: exactly one tile may have the full size.
        piece.rare = static_cast<MemoryPieceRarityType>(i == 0 ? 5 : 3);
        piece.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(piece);
        engine::ValueMap m;
        m["memoryPieceId"] = engine::Value(7001 + i);
        results.push_back(engine::Value(m));
    }
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->getResultList() = results;
    gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(16));
    gacha->setGachaAnimeIndex(0);
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    const auto& tiles = testsupport::TestAccess::memopiAnimInfoListOf(*anim);
    ASSERT_EQ(tiles.size(), 18u);
    int pieces = 0, rareScale = 0;
    // Type 0 marks a drawn piece. The second sum adds 1 just for pieces at scale 1, so backgrounds
    // of that size are not counted.
    for (const auto& tile : tiles) {
        pieces += tile.type == 0;
        rareScale += tile.type == 0 && tile.scale == 1.0f;
    }
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(rareScale, 1) << "the rarity-5 piece at full size, the others at 0.77";
    auto* opening = dynamic_cast<PartsBase*>(anim->getChildByTag(GachaAnimLayer::kAnimTag));
    if (!opening)
        if (engine::Node* holder = anim->getObject("node_anim"))
            opening = dynamic_cast<PartsBase*>(holder->getChildByTag(GachaAnimLayer::kAnimTag));
    ASSERT_NE(opening, nullptr);
    int shownPieces = 0, shownBackgrounds = 0;
    // The layout has two nodes for each place, numbered from 001 to 018: the piece and the
    // background. Each place shows one of them, which makes 5 and 13.
    for (int k = 1; k <= 18; ++k) {
        shownPieces += opening->getNodeVisible(PelmoraFormat::format("img_mp_%03d", k));
        shownBackgrounds += opening->getNodeVisible(PelmoraFormat::format("img_mp_bg_%03d", k));
    }
    EXPECT_EQ(shownPieces, 5);
    EXPECT_EQ(shownBackgrounds, 13);
    // The wall has been laid out but is still coming in. Its readiness follows from a keyframe of
    // the timeline, so it has to be false first and turn true by itself.
    EXPECT_FALSE(anim->isMemoryWallReady());
    ASSERT_TRUE(pumpUntil([&] { return anim->isMemoryWallReady(); }, 5s)) << "its callFunc2 keyframe";
}

// After the wall, a rarity-5 piece got for the first time plays its first-get timeline with
// the skip button away, then its appearance with the skip button back; one already owned
// appears at once and shows no new mark.
TEST_F(GachaMemoryWallTest, AFirstRareFivePieceShowsItsFirstGetBeforeItAppears) {
    ASSERT_NE(openTop(), nullptr);
    // The same piece is drawn twice with the record's flag changed. The later steps are shared, so
    // both ways have to end in the same state except for the new mark.
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "new" : "owned");
        MMemoryPiece piece;
        piece.memoryPieceId = 7101;
        piece.rare = MEMORY_PIECE_RARITY_5;
        piece.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(piece);
        engine::ValueMap m;
        m["memoryPieceId"] = engine::Value(7101);
        m["isNew"] = engine::Value(isNew ? 1 : 0);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->getResultList() = engine::ValueVector{engine::Value(m)};
        gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(16));
        gacha->setGachaAnimeIndex(0);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
        GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
        ASSERT_NE(anim, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return anim->isMemoryWallReady(); }, 5s));
        // The tap follows the wall and starts the reveal. Its effect is read in the same frame,
        // before the first-get timeline can have ended.
        anim->btnEvent(anim->getObject("btn_dummy"), PartsBase::kTouchUpInside);
        ASSERT_EQ(testsupport::TestAccess::playingLayoutOf(*anim), "ccbi/parts/anim/gacha/MemoryResultStar5");
        engine::Node* holder = anim->getObject("node_anim");
        auto* star =
            dynamic_cast<PartsBase*>((holder ? holder : anim)->getChildByTag(GachaAnimLayer::kAnimTag));
        ASSERT_NE(star, nullptr);
        if (isNew) {
            EXPECT_TRUE(star->getNodeVisible("node_first_get"));
            EXPECT_FALSE(star->getNodeVisible("node_memory_appear"));
            // Without the skip button the player cannot jump over the first-get part. The button's
            // return is also the sign that this part is over.
            EXPECT_FALSE(anim->getNodeVisible("node_skip"));
            ASSERT_TRUE(pumpUntil([&] { return anim->getNodeVisible("node_skip"); }, 5s))
                << "the first-get timeline ends";
        }
        // Both ways meet here. For an owned piece the state is reached without a frame, for a new
        // one after its timeline.
        EXPECT_TRUE(anim->getNodeVisible("node_skip"));
        EXPECT_TRUE(star->getNodeVisible("node_memory_appear"));
        EXPECT_FALSE(star->getNodeVisible("node_first_get"));
        EXPECT_EQ(star->getNodeVisible("node_new"), isNew);
    }
}

// Without the wall's timeline no keyframe says it is up, and without the first-get timeline
// its end never comes: the draw still takes the tap, then shows the piece with the skip.
TEST_F(GachaMemoryWallTest, ADrawWhoseLayoutsLackTheirTimelinesStillGoesOn) {
    ASSERT_NE(openTop(), nullptr);
    // The named timelines are taken out of the two layouts for as long as these objects live. They
    // are made before the animation screen, because the layouts are read when it opens.
    const testsupport::LayoutWithoutTimelines wall("ccbi/parts/anim/gacha/MemoryGatyastar5",
                                                   {"Default Timeline"});
    const testsupport::LayoutWithoutTimelines firstGet("ccbi/parts/anim/gacha/MemoryFirstGet",
                                                       {"FirstGetTimeline"});
    // Had the layouts not been changed, the screen would go on in the ordinary way and the test
    // would pass without having tried anything.
    ASSERT_TRUE(wall.ok() && firstGet.ok());
    MMemoryPiece piece;
    piece.memoryPieceId = 7201;
    piece.rare = MEMORY_PIECE_RARITY_5;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    engine::ValueMap m;
    m["memoryPieceId"] = engine::Value(7201);
    m["isNew"] = engine::Value(1);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->getResultList() = engine::ValueVector{engine::Value(m)};
    gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(15));
    gacha->setGachaAnimeIndex(0);
    app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
    GachaAnimLayer* anim = arrive<GachaAnimLayer>(SCENE_GACHA_ANIM);
    ASSERT_NE(anim, nullptr);
    // No keyframe comes in this case, so the screen has to report the wall as up by some other
    // means. The player could not tap at all otherwise.
    ASSERT_TRUE(pumpUntil([&] { return anim->isMemoryWallReady(); }, 5s));
    anim->btnEvent(anim->getObject("btn_dummy"), PartsBase::kTouchUpInside);
    ASSERT_EQ(testsupport::TestAccess::playingLayoutOf(*anim), "ccbi/parts/anim/gacha/MemoryResultStar5");
    // The first-get part has no end to wait for, and the screen has to go on to the piece by
    // itself. Both conditions are asked together, as the skip comes back with the end of the
    // animation.
    ASSERT_TRUE(pumpUntil([&] { return !anim->isAnimating() && anim->getNodeVisible("node_skip"); }, 5s));
    engine::Node* holder = anim->getObject("node_anim");
    auto* star = dynamic_cast<PartsBase*>((holder ? holder : anim)->getChildByTag(GachaAnimLayer::kAnimTag));
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->getNodeVisible("node_memory_appear"));
    EXPECT_FALSE(star->getNodeVisible("node_first_get"));
}

} // namespace

// The result list after a stamp gacha's draw: the stamp button takes the OK's place, marked
// when the draw completed a card; the card's popup, and its OK on to the reward or the top.
namespace {

// The draw is replaced by a prepared reply, so the progress before and after it can be chosen
// freely. A card is complete when the progress passes a multiple of 10: from 8 to 12 one is
// completed, from 10 to 12 none.
class GachaStampResultTest : public GachaRoadTest {
protected:
    // The card's first stamp gives an object of `firstType`; `granted` are the princes the
    // reply grants by the card.
    GachaResultLayer* openResult(int before, int after, int firstType = 2,
                                 const engine::ValueVector& granted = {}) {
        if (!openTop()) return nullptr;
        MStampCard card;
        card.stampCardId = 800;
        // Ten stamps fill a card, and the card can be filled twice. The progress counts on beyond
        // the first card, so 12 stands for one full card and two stamps.
        card.stampPushCount = 10;
        card.loopNumber = 2;
        MStampCardDao::updateEntity(card);
        // Five rewards on the first card. The kind of the first can be chosen by the test, and the
        // others are items, so the first is the one a test looks at.
        for (int seq = 1; seq <= 5; ++seq) {
            MStampCardDetail slot;
            slot.stampCardDetailId = seq;
            slot.stampCardId = 800;
            slot.cardNumber = 1;
            slot.seq = seq;
            slot.gameObjectType = static_cast<GameObjectType>(seq == 1 ? firstType : 2);
            slot.objectId = 2001;
            slot.objectCount = 1;
            MStampCardDetailDao::updateEntity(slot);
        }
        // One state of the card. The two states differ in their progress alone, and the result
        // screen compares them to see whether a card was completed.
        auto state = [](int progress) {
            engine::ValueMap m;
            m["stampCardId"] = engine::Value(800);
            m["progressCount"] = engine::Value(progress);
            m["displayCardNumber"] = engine::Value(1);
            return engine::Value(m);
        };
        engine::ValueMap result;
        result["beforeGachaStampCardDto"] = state(before);
        result["afterGachaStampCardDto"] = state(after);
        result["gachaResultStampCardDtos"] = engine::Value(granted);
        engine::ValueMap reply;
        reply["result"] = engine::Value(result);
        // Fed to ConfigGacha before the result screen opens, which decides while it is built
        // whether the stamp button takes the place of the OK.
        ConfigGacha::getInstance()->setupStampGacha(reply);
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = SCENE_GACHA_TOP;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        return arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
    }
    // Waits out the automatic popups, taps the stamp button and lets its detail popup settle.
    StampAchivementDetailPopup* openStampPopup(GachaResultLayer* result) {
        // ADD_FAILURE marks the test as failed and goes on, which works in a function that returns
        // a value. The null returned afterwards lets the caller's ASSERT end the test.
        auto* button = dynamic_cast<PartsBase*>(result->getObject("StampAchievementButton"));
        if (button == nullptr) {
            ADD_FAILURE() << "no stamp button";
            return nullptr;
        }
        if (!pumpUntil([&] { return !testsupport::TestAccess::autoPopupShowingOf(*result); }, 5s)) {
            ADD_FAILURE() << "the automatic popups stay";
            return nullptr;
        }
        // The event is set off by the button's name within its part, so the screen's own callback
        // runs. The popup is there at once; the frames let it settle before it is used.
        button->invokeButtonEvent("btn_stamp");
        auto* popup = dynamic_cast<StampAchivementDetailPopup*>(
            result->getChildByName(StampAchivementDetailPopup::kName));
        if (popup != nullptr) frames(15);
        return popup;
    }
    // The button, marked or not; its popup's OK (twice) leads to the top once.
    void stampButtonLeadsToTheTop(int before, int after, bool achieved) {
        // One road for both kinds of draw. What differs is the mark on the button, the notice in
        // between and whether the card's states are used up at the end.
        GachaResultLayer* result = openResult(before, after);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(testsupport::TestAccess::stampAchievedOf(*result), achieved);
        auto* button = dynamic_cast<PartsBase*>(result->getObject("StampAchievementButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(result->getNodeVisible("node_ok"));
        EXPECT_EQ(button->getNodeVisible("node_Achievement"), achieved);
        StampAchivementDetailPopup* popup = openStampPopup(result);
        ASSERT_NE(popup, nullptr);
        popup->onClickedOkButton(nullptr, 32);
        // Each way on is pressed twice. A second OK may neither give the reward again nor change
        // the scene a second time.
        popup->onClickedOkButton(nullptr, 32);
        if (achieved) {
            // An item reward is announced first; the back key is its OK.
            auto* reward = dynamic_cast<MissionClearPopup*>(result->getChildByName("stampRewardPopup"));
            ASSERT_NE(reward, nullptr);
            frames(2);
            // The key acts on the notice, and the second press comes while the notice is already
            // answered. The top is then reached once.
            result->keyBackClicked(nullptr);
            result->keyBackClicked(nullptr);
        }
        ASSERT_TRUE(reach(SCENE_GACHA_TOP));
        // The states are emptied just with a reward. Without one they are still there when the top
        // is reached, which is why the emptiness is compared with `achieved` instead of being
        // expected.
        EXPECT_EQ(ConfigGacha::getInstance()->getAfterGachaStampCardDto().empty(), achieved)
            << "the states go once the reward is given";
    }
};

TEST_F(GachaStampResultTest, ADrawThatCompletesACardGivesItsRewardAndGoesToTheTop) {
    // 8 / 10 = 0 and 12 / 10 = 1 in whole numbers, so the draw went past the end of the first
    // card.
    stampButtonLeadsToTheTop(8, 12, true);
}

TEST_F(GachaStampResultTest, ADrawThatCompletesNoCardStillShowsTheButtonAndItsOkGoesToTheTop) {
    // 10 / 10 and 12 / 10 are both 1: the first card was already full before this draw, so it must
    // not be rewarded again.
    stampButtonLeadsToTheTop(10, 12, false);
}

// A completed card's prince rewards: a choice gacha goes to its picker, granted princes to
// their draw animation (the granted list then emptied), a pickup prince to the pickup choice.
TEST_F(GachaStampResultTest, APrinceRewardLeadsToItsScreen) {
    registered.push_back(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    struct Case {
        int type;
        int scene;
    };
    // The reward's type decides the screen: 24 the choice, 25 the animation of the princes the
    // reply granted, 17 the pickup choice. The granted prince is in the reply each time, so the
    // screen is chosen by the type and not by his presence.
    for (const Case& c : {Case{24, SCENE_GACHA_SELECT}, Case{25, SCENE_GACHA_ANIM},
                          Case{17, SCENE_PICKUP_RESULT_PRINCE_SELECT}}) {
        SCOPED_TRACE(c.type);
        engine::ValueMap card;
        card["userCardId"] = engine::Value(9301);
        card["cardId"] = engine::Value(20004);
        engine::ValueMap granted;
        granted["tUserCard"] = engine::Value(card);
        GachaResultLayer* result = openResult(8, 12, c.type, {engine::Value(granted)});
        ASSERT_NE(result, nullptr);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        // The pickup reward needs the gauge's state, which says which princes can be chosen. It is
        // set after the result screen has opened, so that screen does not show the gauge's own
        // button in place of the stamp button.
        if (c.type == 17) {
            engine::ValueMap master;
            master["pickupCustomGachaId"] = engine::Value(79);
            engine::ValueMap pickup;
            pickup["mPickupCustomGacha"] = engine::Value(master);
            pickup["reachStatus"] = engine::Value(0);
            pickup["pickupCustomGachaPrinceList"] = engine::Value(candidates({"20003", "20004"}));
            engine::ValueMap state;
            state["pickupCustomGachaDto"] = engine::Value(pickup);
            engine::ValueMap reply;
            reply["result"] = engine::Value(state);
            gacha->setupPickupCustomGacha(reply);
        }
        StampAchivementDetailPopup* popup = openStampPopup(result);
        ASSERT_NE(popup, nullptr);
        popup->onClickedOkButton(nullptr, 32);
        ASSERT_TRUE(reach(c.scene));
        EXPECT_EQ(result->getChildByName("stampRewardPopup"), nullptr);
        EXPECT_TRUE(gacha->getAfterGachaStampCardDto().empty());
        if (c.type == 25) {
            // The granted princes move from the card's list to the result list the animation
            // reads. Left in place, they could be shown a second time.
            EXPECT_TRUE(gacha->getGachaResultStampCardDtos().empty()) << "the granted list goes";
            EXPECT_EQ(gacha->getResultList().size(), 1u) << "the granted prince is drawn";
        }
        if (c.type == 17) {
            auto* choice = arrive<PickupResultPrinceSelectLayer>(SCENE_PICKUP_RESULT_PRINCE_SELECT);
            ASSERT_NE(choice, nullptr);
            // 79 is the id from the state prepared above, handed over through the parameter. The
            // state is then emptied like after a decision by the gauge.
            EXPECT_EQ(choice->getParameter().pickupCustomGachaId, 79);
            EXPECT_TRUE(gacha->getPickupCustomGachaDto().empty());
        }
        TearDown();
        SetUp();
        // SetUp() of this fixture does not add the pickup choice, so it is added again for the
        // next pass.
        registered.push_back(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    }
}

// A full pickup gauge: its button takes the OK's place with the draws of the reached
// threshold; its popup's OK and the back key (its left button's road) go on to the decision, once.
TEST_F(GachaStampResultTest, AFullGaugeLeadsToItsDecisionByAnyOfThePopupsWays) {
    registered.push_back(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    struct Case {
        const char* how;
        int reach;
        bool decided;
    };
    // The two ways of answering are crossed with the two possible outcomes, and the reached status
    // is varied along with them. The status decides the number on the button, `decided` the screen
    // that follows.
    for (const Case& c :
         {Case{"ok", 2, true}, Case{"ok", 1, false}, Case{"back", 1, false}, Case{"back", 2, true}}) {
        SCOPED_TRACE(c.how);
        ASSERT_NE(openTop(), nullptr);
        engine::ValueMap master;
        master["pickupCustomGachaId"] = engine::Value(79);
        // Two thresholds of 30 and 60 draws. The count of 60 in the state is the same in each
        // pass, so the number on the button has to come from the reached status.
        master["highRareNeedPlayCnt"] = engine::Value(30);
        master["sRareNeedPlayCnt"] = engine::Value(60);
        engine::ValueMap pickup;
        pickup["mPickupCustomGacha"] = engine::Value(master);
        pickup["reachStatus"] = engine::Value(c.reach);
        pickup["playCnt"] = engine::Value(60);
        pickup["pickupCustomGachaPrinceList"] = engine::Value(candidates({"20004"}));
        if (c.decided) {
            engine::ValueMap card;
            card["userCardId"] = engine::Value(9302);
            card["cardId"] = engine::Value(20004);
            engine::ValueMap decided;
            decided["tUserCard"] = engine::Value(card);
            pickup["decideResultDto"] = engine::Value(decided);
        }
        engine::ValueMap state;
        state["pickupCustomGachaDto"] = engine::Value(pickup);
        engine::ValueMap reply;
        reply["result"] = engine::Value(state);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->setupPickupCustomGacha(reply);
        auto* parameter = new GachaResultLayerParameter();
        parameter->returnSceneType = SCENE_GACHA_TOP;
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_RESULT, parameter));
        GachaResultLayer* result = arrive<GachaResultLayer>(SCENE_GACHA_RESULT);
        ASSERT_NE(result, nullptr);
        auto* button = dynamic_cast<PartsBase*>(result->getObject("PickupCustomGageAchievementButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(result->getNodeVisible("node_ok"));
        // Status 2 shows 60 and status 1 shows 30, put into the same language entry the button
        // uses.
        EXPECT_EQ(button->getText("titleLabel"),
                  PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00283"),
                                        c.reach == 2 ? 60 : 30));
        // The gauge's button is held back like the OK until the automatic popups are over.
        ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::autoPopupShowingOf(*result); }, 5s));
        button->invokeButtonEvent("btn_pickup");
        auto* popup =
            dynamic_cast<PickupCustomGachaPopup*>(result->getChildByName(pickupdecision::kGetPopupName));
        ASSERT_NE(popup, nullptr);
        frames(15);
        const std::string how = c.how;
        if (how == "back") {
            // The key is pressed twice and must lead to the decision once. It does not merely
            // close the popup, as the earned prince would then be left without a decision.
            result->keyBackClicked(nullptr);
            result->keyBackClicked(nullptr);
        } else {
            popup->btnEvent(popup->getObject("btn_ok"), PartsBase::kTouchUpInside);
            popup->btnEvent(popup->getObject("btn_ok"), PartsBase::kTouchUpInside);
            popup->close(); // the left button's road, after an answer: nothing more
        }
        // A prince decided by the server goes to his animation, otherwise the choice opens. Both
        // ways of answering reach both of them, so the key and the button share one decision.
        if (c.decided) {
            ASSERT_NE(arrive<GachaAnimLayer>(SCENE_GACHA_ANIM), nullptr);
            EXPECT_EQ(gacha->getGachaAnimMode(), ConfigGacha::GACHA_ANIM_MODE_PICKUP_CUSTOM);
        } else {
            auto* choice = arrive<PickupResultPrinceSelectLayer>(SCENE_PICKUP_RESULT_PRINCE_SELECT);
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(choice->getParameter().pickupCustomGachaId, 79);
        }
        TearDown();
        SetUp();
        registered.push_back(SCENE_PICKUP_RESULT_PRINCE_SELECT);
    }
}

// The back key on the card's popup: an open notice of the card closes first, alone, and the
// popup stays; then the key is the popup's OK: the reward of a completed card, else the top.
TEST_F(GachaStampResultTest, TheBackKeyOnTheCardsPopupClosesItsNoticeFirst) {
    struct Case {
        int before;
        int after;
        bool noticeOpen;
    };
    for (const Case& c : {Case{8, 12, true}, Case{10, 12, true}, Case{8, 12, false}, Case{10, 12, false}}) {
        // The same whole-number comparison of full cards that the screen has to make: 8 to 12
        // gives 1 > 0 and is a completed card, 10 to 12 gives 1 > 1 and is none.
        const bool achieved = c.after / 10 > c.before / 10;
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after) +
                     (c.noticeOpen ? ", notice open" : ""));
        GachaResultLayer* result = openResult(c.before, c.after);
        ASSERT_NE(result, nullptr);
        // The card's row gets an information id after the result screen has opened and before the
        // popup is made, so the popup's info button has a notice to open.
        MStampCard row = MStampCardDao::selectById(800);
        row.informationId = 77;
        MStampCardDao::updateEntity(row);
        StampAchivementDetailPopup* popup = openStampPopup(result);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
        if (c.noticeOpen) {
            GachaPopupStampCard* part = popup->getCardPart();
            ASSERT_NE(part, nullptr);
            auto* card = dynamic_cast<GachaStampCard*>(part->getObject("_gachaStampCard"));
            ASSERT_NE(card, nullptr);
            // The info button lies deep inside the popup, so its handler is called directly. The
            // notice is then held by the popup's card part and not by the result screen, which has
            // to ask the part about it.
            card->pressedInfoButton(nullptr, PartsBase::kTouchUpInside);
            ASSERT_NE(part->getInformationPopup(), nullptr);
            // Made just before the key, so the cues it has heard are those of this one press. A
            // single close sound shows that the key was not handled twice, for the notice and for
            // the popup.
            SoundCues cues;
            result->keyBackClicked(nullptr);
            EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
            // Runs until the notice is gone, two seconds' worth or so of frames being the limit.
            // The next line then tells whether it went.
            for (int i = 0; i < 120 && part->getInformationPopup(); ++i)
                frames(1);
            EXPECT_EQ(part->getInformationPopup(), nullptr) << "the notice closes";
            EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen) << "the card's popup stays";
            EXPECT_EQ(result->getChildByName("stampRewardPopup"), nullptr);
            EXPECT_FALSE(ConfigGacha::getInstance()->getAfterGachaStampCardDto().empty()) << "no reward yet";
            EXPECT_EQ(topLayer<GachaResultLayer>(), result);
        }
        // With the notice gone, or never opened, the same key now answers the popup. For a
        // completed card this brings the reward notice, whose OK is one more press.
        result->keyBackClicked(nullptr);
        if (achieved) {
            ASSERT_NE(result->getChildByName("stampRewardPopup"), nullptr);
            // The states are emptied when the notice is shown and not when it is answered, so
            // leaving by another way cannot give the reward twice.
            EXPECT_TRUE(ConfigGacha::getInstance()->getAfterGachaStampCardDto().empty());
            frames(2);
            result->keyBackClicked(nullptr);
        }
        ASSERT_TRUE(reach(SCENE_GACHA_TOP));
        TearDown();
        SetUp();
    }
}

// A reward notice that cannot be read: nothing is shown and the screen stays, its states
// already emptied; the caption's back still leads to the top.
TEST_F(GachaStampResultTest, ARewardWithoutItsNoticeKeepsTheScreen) {
    GachaResultLayer* result = openResult(8, 12);
    ASSERT_NE(result, nullptr);
    StampAchivementDetailPopup* popup = openStampPopup(result);
    ASSERT_NE(popup, nullptr);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The real paths are kept, since the whole app finds its files through them. They are put back
    // after two frames, before another screen has to be built.
    const std::vector<std::string> paths = files->getSearchPaths();
    // With no folder to look in, the notice's layout cannot be read and its creation fails. The
    // press on OK is the one thing that happens in this state.
    files->setSearchPaths({"/nonexistent/"});
    popup->onClickedOkButton(nullptr, 32);
    frames(2);
    files->setSearchPaths(paths);
    EXPECT_EQ(result->getChildByName("stampRewardPopup"), nullptr);
    frames(30);
    EXPECT_EQ(topLayer<GachaResultLayer>(), result) << "the screen stays";
    // The reward was taken as given before the notice was tried, so the card cannot be rewarded
    // again although nothing was shown.
    EXPECT_TRUE(ConfigGacha::getInstance()->getAfterGachaStampCardDto().empty());
    result->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(topLayer<GachaResultLayer>(), result) << "the back key has nothing to close";
    // The caption is the way out that is left: the card's popup has been answered, and the stamp
    // button stands in the place of the OK.
    result->pressedBack(nullptr);
    ASSERT_TRUE(reach(SCENE_GACHA_TOP));
}

// The reward notice names the reward by its kind: a prince style after "02248", coins and stones
// by their count alone, anything else by its name and count; titled "03074" with the stamp's
// number, in the middle of the window.
TEST_F(GachaStampResultTest, TheRewardNoticeNamesTheRewardByItsKind) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    // Gives the count with its unit for one object of the kind, by the same helper for each case.
    // The tests add a name in front of it where the kind has one.
    auto count = [](int type) {
        return PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(type), 1, 2001,
                                                                 false);
    };
    // Each kind with the text expected for it. The style has the prefix and its name but no count,
    // kinds 3 and 6 have the count and no name, and the item has both, its name directly followed
    // by the count.
    const struct {
        int type;
        std::string name;
    } cases[] = {
        {15, texts->getCNLang("02248") +
                 PelmoraResourceUtil::getObjectName(GameObjectType::PrinceStyle, 2001, false)},
        {3, count(3)},
        {6, count(6)},
        {2, "Ribbon" + count(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GachaResultLayer* result = openResult(8, 12, c.type);
        ASSERT_NE(result, nullptr);
        // The item's name is read when the notice is made, so the row can be written after the
        // result screen has opened. The id is the one the card's rewards point to.
        MItem item;
        item.itemId = 2001;
        item.itemName = "Ribbon";
        MItemDao::updateEntity(item);
        StampAchivementDetailPopup* popup = openStampPopup(result);
        ASSERT_NE(popup, nullptr);
        popup->onClickedOkButton(nullptr, 32);
        auto* reward = dynamic_cast<MissionClearPopup*>(result->getChildByName("stampRewardPopup"));
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->getText("itemNameLabel"), c.name);
        auto* title = dynamic_cast<engine::Label*>(reward->getObject("clearMessageLabel"));
        ASSERT_NE(title, nullptr);
        // The 1 is the sequence number of the rewarded stamp: from 8 to 12 the draw goes on to the
        // second round, and the first stamp is the one with the kind under test.
        EXPECT_EQ(title->getString(), PelmoraFormat::format(texts->getCNLang("03074"), 1));
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // The notice is placed by the middle of the window's size and not by a fixed point, so it
        // is centred whatever the window measures.
        EXPECT_EQ(reward->getPosition(), engine::Vec2(window.width / 2, window.height / 2));
        frames(2);
        // The key answers the notice and leads to the top, so each kind of reward ends the same
        // way. A new fixture then follows for the next kind.
        result->keyBackClicked(nullptr);
        ASSERT_TRUE(reach(SCENE_GACHA_TOP));
        TearDown();
        SetUp();
    }
}

} // namespace
