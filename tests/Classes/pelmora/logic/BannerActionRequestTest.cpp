// Banner actions that ask the server first, end to end against the fixture server: what
// they send, what the screen that ran them is told, and what opens once the reply is in.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountInviteDao.h"
#include "Classes/pelmora/data/TIncentiveStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/NetworkHandleDelegate.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using requestfixture::GameRequestTest;

// Taps banners by name and follows each one through a fixture server to its effect. run() looks
// the action up and executes it with a Screen; the request goes out through NetworkHandleDelegate,
// which holds the screen as target and a completion to run on the reply. The outcome then shows in
// one of three recorders: scene changes in the manager, addresses handed to Java in opened, and
// connection events in the screen. Replies arrive while frames run, so a test calls settle()
// before it reads them; checks made before settle() show what happens at the tap itself. Several
// singletons outlive a test and are emptied in TearDown() or at the end of the test that filled
// them.
constexpr const char* kReview = "com/kolvex/pelmora/android/ReviewInterface";

// Takes the place of the real scene manager, so that a scene change is noted and not carried out.
// The screen under test therefore stays in the running scene.
class RecordingSceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        // Takes ownership of the parameter, which keeps it readable through last() after the
        // action has returned.
        parameters.emplace_back(parameter);
        return nullptr;
    }
    // Null when nothing was opened or when the newest parameter is of another type, so a non-null
    // result also proves the type.
    template <class T> T* last() const {
        return parameters.empty() ? nullptr : dynamic_cast<T*>(parameters.back().get());
    }
    std::vector<int> types;
    std::vector<std::unique_ptr<SceneParameter>> parameters;
};

// The screen that showed the banner: what it is told of the requests.
class Screen : public PelmoraCoreLayer {
public:
    void eventConnectionEnd(std::string path, engine::Ref*) override { events.push_back("end " + path); }
    void eventConnectionError(std::string path, engine::Ref*) override { events.push_back("error " + path); }
    std::vector<std::string> events;
};

class BannerActionRequestTest : public GameRequestTest {
protected:
    // The order is fixed: the server comes from the base class, and the screen can be added only
    // once a scene is running.
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The fixture files are found from the source tree, or from the working directory when the
        // variable is not set.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
        // The test keeps its own reference to the manager and gives it up in TearDown().
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        screen = new Screen();
        ASSERT_TRUE(screen->init());
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        // Drops the reference from new; the scene's addChild holds the screen from here on, so the
        // member is a plain pointer that is valid as long as the scene is.
        screen->release();
        // Stands in for the static Java method that opens a web page. The lambda writes to a
        // member of the fixture, so opened can be cleared between the steps of a test.
        engine::JniRegistry::getInstance()->registerStaticMethod(
            kReview, "openWebView", "(Ljava/lang/String;)V", [this](const engine::JniCall& c) {
                opened.push_back(c.arg(0).asString());
                return engine::JniValue();
            });
    }
    void TearDown() override {
        // The delegate goes first, since it keeps its last completion even after that has run, and
        // with it whatever the completion holds.
        testsupport::TestAccess::destroy<NetworkHandleDelegate>();
        GameRequestTest::TearDown();
        // Detached before the release below, so the application manager is not left pointing at a
        // deleted scene manager.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        // A stored claim makes a later questionnaire tap open its page without a request, so
        // claims must not pass from one test to the next.
        TIncentiveStatusDao::getInstance()->resetEntities(nullptr, false, false);
        engine::shutdownEngine();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    void run(const std::string& name, const std::string& param) {
        // The same path as a tap: the name and parameter select the action, and the screen is the
        // one that will be told of the request.
        BannerLogic::getBannerAction(name, param, 0).execute(screen);
    }
    // Paths of the API requests in the order they arrived. Empty entries are left out so that the
    // counts in the tests mean API calls. The list grows until clearRequests().
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const std::string& path : server->apiPaths())
            if (!path.empty()) out.push_back(path);
        return out;
    }
    // The transport idle, then the delegate's delayed completion.
    void settle() {
        // The order matters: the completion is delayed from the reply, so frames run before the
        // transport is idle would not count towards that delay.
        waitIdle();
        testsupport::runFrames(testsupport::framesIn(1.0));
    }
    RecordingSceneManager* manager = nullptr;
    Screen* screen = nullptr;
    std::vector<std::string> opened;
};

TEST_F(BannerActionRequestTest, TheLoginBonusReplayOpensTheKindOfItsFrontEvent) {
    // The flags are spliced in front of the event's other keys, which is why each set ends in a
    // comma. A null pointer stands for an empty event list, unlike the empty string, which is an
    // event without flags.
    struct Case {
        const char* flags;
        int kind; // -1: nothing opens
    } cases[] = {{"", 2},
                 {R"("isAdvent":true,)", 3},
                 {R"("isAdvent":true,"isGratefulAdvent":true,)", 4},
                 {nullptr, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags ? c.flags : "no event");
        // Only the types are cleared; old parameters stay in the manager. The check that a scene
        // was opened has to come before last() is read, or it could return the parameter of the
        // round before.
        manager->types.clear();
        const std::string events = c.flags ? std::string("[{") + c.flags +
                                                 R"("eventLoginBonusId":3,"nowBonus":[{"t":3,"c":1,"i":0}]}])"
                                           : "[]";
        server->setReply("campaign/login-bonus/replay",
                         R"({"status":0,"result":{"total":{},"series":{},"events":)" + events + "}}");
        run("SCENE_EVENT_LOGIN_BONUS", "");
        settle();
        if (c.kind < 0) {
            EXPECT_TRUE(manager->types.empty());
        } else {
            // Asserted, not expected: without a new scene the parameter below would be a stale
            // one.
            ASSERT_EQ(manager->types, std::vector<int>{SCENE_LOGIN_BONUS});
            ASSERT_TRUE(manager->last<LogInBonusParameter>());
            EXPECT_EQ(manager->last<LogInBonusParameter>()->type, static_cast<std::uint32_t>(c.kind));
        }
    }
    // A singleton, dropped here because TearDown() does not cover it.
    ConfigLogInBonus::destroyInstance();
}

TEST_F(BannerActionRequestTest, ASpecialEffectIsAskedForOnceAtATimeAndAFailureDoesNotBlockTheNext) {
    // The reply stays in force for the whole test until it is replaced; the faults below are laid
    // over it for a single request.
    server->setReply(
        "event/banner/specialEffect",
        R"({"status":0,"result":{"specialEffect":{"commonCcbFile":"c","baseCcbFile":"b","cardList":[{"cardId":5,"voiceId":"7","voiceText":"hi"}]}}})");
    fixture::Fault slow;
    // Holds the reply back so that the second tap surely falls while the first request is still
    // out.
    slow.delay = 300ms;
    slow.count = 1;
    server->setFault("event/banner/specialEffect", slow);
    run("SCENE_SPECIAL_EFFECT", "31");
    run("SCENE_SPECIAL_EFFECT", "31"); // a second tap while the first is on its way
    settle();
    // The second tap is dropped, not queued: even after everything has settled there is one
    // request and one scene.
    EXPECT_EQ(sent(), std::vector<std::string>{"event/banner/specialEffect"});
    EXPECT_EQ(lastBody(), R"({"specialEffectId":"31"})");
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SPECIAL_EFFECT});
    auto* effect = manager->last<SpecialEffectLayerParameter>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->returnKind, SpecialEffectLayerParameter::kReturnHome);
    ASSERT_EQ(effect->cardList.size(), 1u);
    // The reply has the voice id as the text "7"; the parameter holds it as a number.
    EXPECT_EQ(effect->cardList[0].voiceId, 7);
    // The completion, not the screen, saw the end.
    EXPECT_TRUE(screen->events.empty());

    // A single HTTP failure. It goes to the screen's error event and not to the completion, so the
    // scene count stays at 1.
    fixture::Fault broken;
    broken.httpStatus = 500;
    broken.count = 1;
    server->setFault("event/banner/specialEffect", broken);
    run("SCENE_SPECIAL_EFFECT", "32");
    settle();
    EXPECT_EQ(screen->events, std::vector<std::string>{"error event/banner/specialEffect"});
    EXPECT_EQ(manager->types.size(), 1u);
    // The fault is used up, so this request gets the good reply again. It shows that the failure
    // has released the lock that stopped the second tap above.
    run("SCENE_SPECIAL_EFFECT", "33");
    settle();
    // Effects 31, 32 and 33: the failed request counts as sent, the dropped tap does not.
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SPECIAL_EFFECT, SCENE_SPECIAL_EFFECT}));

    // A reply without a presentation leaves the player where they are, and the next tap sends.
    server->setReply("event/banner/specialEffect", R"({"status":0,"result":{}})");
    // The request succeeds but has nothing to show. No scene opens, and the tap after it must
    // still go out.
    run("SCENE_SPECIAL_EFFECT", "34");
    settle();
    EXPECT_EQ(manager->types.size(), 2u);
    run("SCENE_SPECIAL_EFFECT", "35");
    settle();
    // 31 to 35, one request each; a count of 4 would mean that the empty reply had left the action
    // blocked.
    EXPECT_EQ(sent().size(), 5u);
}

// Feeds reply maps straight to the conversion, so it needs neither the server nor the engine
// fixture.
TEST(SpecialEffectLogicTest, CardsKeepTheirOrderAndNumbersReadTheSameAsNumbersOrTexts) {
    // Four elements for four cases: an id as a number, the same id as text with an unreadable
    // voice id, a card with its id alone, and an element that is no map. The id 9000000001 does
    // not fit 32 bits, so a narrower read would show.
    const engine::ValueMap reply = {
        {"result",
         engine::Value(engine::ValueMap{
             {"specialEffect",
              engine::Value(engine::ValueMap{
                  {"commonCcbFile", engine::Value("ccbi/common")},
                  {"baseCcbFile", engine::Value("ccbi/base")},
                  {"cardList", engine::Value(engine::ValueVector{
                                   engine::Value(engine::ValueMap{{"cardId", engine::Value(9000000001LL)},
                                                                  {"voiceId", engine::Value(3)},
                                                                  {"voiceText", engine::Value("a")}}),
                                   engine::Value(engine::ValueMap{{"cardId", engine::Value("9000000001")},
                                                                  {"voiceId", engine::Value("x")},
                                                                  {"voiceText", engine::Value("b")}}),
                                   engine::Value(engine::ValueMap{{"cardId", engine::Value(2)}}),
                                   engine::Value("not a card")})}})}})}};
    // The caller owns the parameter that is returned, hence the unique_ptr. The later calls that
    // expect nullptr have nothing to free.
    std::unique_ptr<SpecialEffectLayerParameter> parameter(SpecialEffectLogic::createLayerParameter(reply));
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->commonCcbFile, "ccbi/common");
    EXPECT_EQ(parameter->baseCcbFile, "ccbi/base");
    // One card per element, in place: the element that is no map reads as empty.
    ASSERT_EQ(parameter->cardList.size(), 4u);
    // Bad elements become zeros and empty texts and are not skipped, so the position in the list
    // still matches the reply.
    EXPECT_EQ(parameter->cardList[3].cardId, 0);
    EXPECT_EQ(parameter->cardList[3].voiceId, 0);
    EXPECT_EQ(parameter->cardList[3].voiceText, "");
    EXPECT_EQ(parameter->cardList[0].cardId, 9000000001LL);
    EXPECT_EQ(parameter->cardList[1].cardId, 9000000001LL);
    EXPECT_EQ(parameter->cardList[2].cardId, 2);
    EXPECT_EQ(parameter->cardList[0].voiceId, 3);
    EXPECT_EQ(parameter->cardList[1].voiceId, 0); // not a number
    EXPECT_EQ(parameter->cardList[1].voiceText, "b");
    EXPECT_EQ(parameter->cardList[2].voiceText, "");

    // Without the effect, or with one of its keys missing, there is nothing to show.
    EXPECT_EQ(SpecialEffectLogic::createLayerParameter({}), nullptr);
    EXPECT_EQ(SpecialEffectLogic::createLayerParameter({{"result", engine::Value(engine::ValueMap{})}}),
              nullptr);
    // A copy, so erasing a key leaves the first reply as it was.
    engine::ValueMap partial = reply.at("result").asValueMap().at("specialEffect").asValueMap();
    partial.erase("baseCcbFile");
    EXPECT_EQ(SpecialEffectLogic::createLayerParameter(
                  {{"result", engine::Value(engine::ValueMap{{"specialEffect", engine::Value(partial)}})}}),
              nullptr);
    // An empty card list still opens the presentation.
    partial["baseCcbFile"] = engine::Value("ccbi/base");
    partial["cardList"] = engine::Value(engine::ValueVector{});
    std::unique_ptr<SpecialEffectLayerParameter> empty(SpecialEffectLogic::createLayerParameter(
        {{"result", engine::Value(engine::ValueMap{{"specialEffect", engine::Value(partial)}})}}));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->cardList.empty());
}

// Another request banner tapped while one's request is out sends nothing: the first keeps its
// completion and ends as it would alone (the special effect opens, the claim is stored and
// its page opened), and the banners work again afterwards.
TEST_F(BannerActionRequestTest, ARequestBannerWhileAnotherIsOutSendsNothing) {
    // The page address is looked up in the app configuration under this name, so the claim has
    // something to open.
    MAppConfig url;
    url.name = "orvanel_twitter_url";
    url.val = "https://t.invalid/pelmora";
    MAppConfigDao::updateEntity(url);
    server->setReply(
        "event/banner/specialEffect",
        R"({"status":0,"result":{"specialEffect":{"commonCcbFile":"c","baseCcbFile":"b","cardList":[{"cardId":5,"voiceId":"7","voiceText":"hi"}]}}})");
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    server->setReply("exchange/object/list", R"({"status":0,"result":{}})");
    fixture::Fault slow;
    slow.delay = 300ms;
    // Each row says what the first action should leave behind: one scene and no page, or no scene
    // and one page. The taps in between must add to neither.
    const struct {
        const char* what;
        std::function<void()> first;
        const char* path;
        int scenes;
        std::vector<std::string> opened;
    } cases[] = {
        {"a special effect",
         [this] { run("SCENE_SPECIAL_EFFECT", "31"); },
         "event/banner/specialEffect",
         1,
         {}},
        {"an incentive claim",
         [this] { BannerLogic::getBannerAction("ORVANEL_TWITTER_URL", "", 0).execute(screen); },
         "incentive/recieve",
         0,
         {"https://t.invalid/pelmora"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        manager->parameters.clear();
        opened.clear();
        // Each round starts without a stored claim, so the check at its end sees the one made in
        // that round.
        TIncentiveStatusDao::getInstance()->resetEntities(nullptr, false, false);
        // Requests are not cleared between rounds, so the check below counts from here.
        const std::size_t before = sent().size();
        slow.count = 1;
        server->setFault(c.path, slow);
        // This tap and the two after it run without a frame in between, so the first reply cannot
        // have been handled yet.
        c.first();
        run("SCENE_GACHA_EXCHANGE", "1");  // while the first is out
        run("SCENE_SPECIAL_EFFECT", "32"); // and again
        settle();
        // Asserted because the next line takes the last path, and one more request is what makes
        // that path the first action's.
        ASSERT_EQ(sent().size(), before + 1) << "only the first went out";
        EXPECT_EQ(sent().back(), c.path);
        EXPECT_EQ(manager->types.size(), static_cast<std::size_t>(c.scenes));
        EXPECT_EQ(opened, c.opened);
        // The claim is the row that opens no scene. Its status row, for incentive 6 and sequence
        // 1, is stored only if its own completion survived the two further taps.
        if (!c.scenes) {
            EXPECT_TRUE(TIncentiveStatusDao::isById(6, 1, PlatformUtils::getAccountId<long long>()))
                << "the granted claim is stored";
        }
        // The very tap that was dropped above now sends its request.
        run("SCENE_GACHA_EXCHANGE", "1");
        settle();
        EXPECT_EQ(sent().back(), "exchange/object/list") << "free again afterwards";
    }
}

// The parameter is compared as text: "01" would also select the second tab if it were read as a
// number.
TEST_F(BannerActionRequestTest, TheExchangeListOpensItsSecondTabOnlyForExactlyOne) {
    server->setReply("exchange/object/list", R"({"status":0,"result":{}})");
    struct Row {
        const char* param;
        int tab;
    };
    for (const Row& row : {Row{"1", 1}, Row{"01", 0}, Row{"", 0}}) {
        SCOPED_TRACE(row.param);
        run("SCENE_GACHA_EXCHANGE", row.param);
        settle();
        EXPECT_EQ(lastApiPath(), "exchange/object/list");
        // The manager's last parameter is the one from this row, since each tap opens a scene; the
        // count of 3 after the loop confirms it.
        ASSERT_NE(manager->last<GachaExchangeLayerParameter>(), nullptr);
        EXPECT_EQ(manager->last<GachaExchangeLayerParameter>()->tab, row.tab);
        EXPECT_FALSE(manager->last<GachaExchangeLayerParameter>()->keepScrollOffset);
    }
    EXPECT_EQ(manager->types.size(), 3u);
}

// A campaign whose top layout is known opens at once; another is fetched first and opens
// with the layout the reply gave it.
TEST_F(BannerActionRequestTest, ACampaignTopIsFetchedOnlyWhenItsLayoutIsUnknown) {
    server->setReply(
        "event/campaign-top/get",
        R"({"status":0,"result":{"list":[{"campaignId":31,"topCcbPath":"ccbi/campaign/c31"}]}})");
    run("SCENE_CAMPAIGN_TOP", "31");
    // Read before settle(), while the request is out: the scene must wait for the layout path in
    // the reply.
    EXPECT_TRUE(manager->types.empty()) << "not before the reply";
    settle();
    EXPECT_EQ(sent(), std::vector<std::string>{"event/campaign-top/get"});
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_CAMPAIGN_TOP});
    ASSERT_NE(manager->last<CampaignTopLayerParameter>(), nullptr);
    EXPECT_EQ(manager->last<CampaignTopLayerParameter>()->layoutPath, "ccbi/campaign/c31");
    EXPECT_EQ(manager->last<CampaignTopLayerParameter>()->campaignId, 31);
    // Once the reply has been handled the delegate must let go of the screen, which may be gone by
    // the next request.
    EXPECT_EQ(NetworkHandleDelegate::getInstance()->target, nullptr);

    // Clears the first fetch from the list, so an empty list below means that the second tap sent
    // nothing.
    server->clearRequests();
    run("SCENE_CAMPAIGN_TOP", "31");
    // Checked before any frame runs: the layout learned from the first reply lets the scene open
    // within execute().
    EXPECT_EQ(manager->types.size(), 2u) << "at once";
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(manager->last<CampaignTopLayerParameter>()->layoutPath, "ccbi/campaign/c31");
    // The campaign's layout is remembered here; left in place, campaign 31 would count as known in
    // a later test of this process.
    ConfigCampaign::destroyInstance();
}

TEST_F(BannerActionRequestTest, AnEndedTicketExchangeSaysSoAndStays) {
    fixture::Fault ended;
    // This status is read as the end of the exchange and gets a message of its own, while 68
    // further down is handled as an ordinary error.
    ended.replyStatus = 69;
    ended.count = 1;
    server->setFault("exchange/object/grouplist", ended);
    // An open notice board makes way for the message.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    // The board is built from a real layout file, so the resource folder is searched after the
    // fixtures.
    engine::FileUtils::getInstance()->setSearchPaths(
        {base + "/tests/fixtures/Classes/pelmora/", base + "/resources/"});
    // Must come before createFromFile(), which needs the custom classes to build the layout.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    InformationPopup* board = InformationPopup::createFromFile();
    ASSERT_NE(board, nullptr);
    screen->addChild(board, InformationPopup::getDefaultZOrder());
    board->openPopup();
    // The group id does not fit 32 bits; the body checked below shows that it is sent whole.
    run("SCENE_TICKET_EXCHANGE", "5000000007");
    EXPECT_NE(board->getPopupStatus(), InformationPopup::CLOSING) << "not before the reply";
    settle();
    // Both states are accepted, as the closing may or may not have finished within the frames that
    // settle() ran.
    EXPECT_TRUE(board->getPopupStatus() == InformationPopup::CLOSING ||
                board->getPopupStatus() == InformationPopup::CLOSED);
    // The board is taken off the screen before the loader library is purged, and before the
    // message popup is examined.
    board->removeFromParent();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    EXPECT_EQ(lastBody(), R"({"exchangeGroupId":5000000007})");
    EXPECT_TRUE(manager->types.empty());
    ASSERT_NE(screen->getCurrentPopup(), nullptr);
    EXPECT_EQ(screen->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{"确定"});
    const std::vector<std::string> texts = screen->getCurrentPopup()->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "由于交换时间已结束\n无法交换。"), texts.end());
    // The refusal was dealt with by the action itself, so the screen hears of neither an end nor
    // an error.
    EXPECT_TRUE(screen->events.empty());
    // Closes the message so that it does not stay open for the two taps that follow.
    screen->hidePopup(false);

    // Any other refusal is the screen's error, not an empty exchange.
    fixture::Fault refused;
    refused.replyStatus = 68;
    refused.count = 1;
    server->setFault("exchange/object/grouplist", refused);
    // Differs from the first tap in the status of the reply; the screen's error event is the
    // visible result.
    run("SCENE_TICKET_EXCHANGE", "7");
    settle();
    // Still empty after two refusals, so neither opened an exchange.
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(screen->events, std::vector<std::string>{"error exchange/object/grouplist"});

    // With an empty result the exchange opens all the same: what counts is the status.
    server->setReply("exchange/object/grouplist", R"({"status":0,"result":{}})");
    run("SCENE_TICKET_EXCHANGE", "7");
    settle();
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TICKET_EXCHANGE});
    // The exchange screen finds its group, the attribute to list and the way back.
    ConfigTicketExchange* exchange = ConfigTicketExchange::getInstance();
    // The scene gets its input through this singleton and not through a scene parameter, so the
    // values must be set by the time the scene is changed.
    EXPECT_EQ(exchange->exchangeGroupId, 7);
    EXPECT_EQ(exchange->selectAttr, CardAttr::Passion);
    // The recording manager never really changes scene, so its current type is still the one the
    // player came from.
    EXPECT_EQ(exchange->returnSceneType, manager->getCurrentPelmoraSceneType());
}

TEST_F(BannerActionRequestTest, AnIncentiveClaimOpensItsPageOnlyOnceTheServerHasIt) {
    MAppConfig url;
    url.name = "orvanel_twitter_url";
    url.val = "https://t.invalid/pelmora";
    MAppConfigDao::updateEntity(url);
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    fixture::Fault slow;
    slow.delay = 300ms;
    slow.count = 1;
    server->setFault("incentive/recieve", slow);
    // Fetched without run(), so that the action's type can be checked before it is executed.
    const BannerAction action = BannerLogic::getBannerAction("ORVANEL_TWITTER_URL", "", 0);
    EXPECT_EQ(action.type, BannerAction::Other);
    action.execute(screen);
    // Waits until the server has the request while its reply is held back for 300 ms. At that
    // point the page must not be open, which separates "sent" from "confirmed".
    ASSERT_TRUE(pumpUntil([this] { return !server->requests().empty(); }, 5s));
    EXPECT_TRUE(opened.empty());
    settle();
    EXPECT_EQ(lastBody(), R"({"incentiveId":6,"incentiveSeq":1})");
    EXPECT_EQ(opened, std::vector<std::string>{"https://t.invalid/pelmora"});
    // Here the screen does hear of the end, unlike with the special effect, whose completion keeps
    // it from the screen.
    EXPECT_EQ(screen->events, std::vector<std::string>{"end incentive/recieve"});
}

// The four address actions claim their incentive every time, each with its own id, and all
// but one close an open notice board as soon as the claim is sent.
TEST_F(BannerActionRequestTest, AddressActionsClaimTheirIncentiveAndMostCloseTheNoticeBoard) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    engine::FileUtils::getInstance()->setSearchPaths(
        {base + "/tests/fixtures/Classes/pelmora/", base + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader(); // the board's layout
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    // Incentive 6 is the one that leaves the board open; the other three close it.
    struct Row {
        const char* action;
        const char* key;
        int incentiveId;
        bool closesBoard;
    } rows[] = {
        {"ORVANEL_LINE_INVITE_URL", "orvanel_line_invite_url", 1, true},
        {"ORVANEL_TWITTER_URL", "orvanel_twitter_url", 6, false},
        {"BRUNMIS_IOS_INSTALL_URL", "brunmis_ios_install_url", 4, true},
        {"BRUNMIS_ANDROID_INSTALL_URL", "brunmis_android_install_url", 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // Each action reads its address from the configuration row named by key. The value ends in
        // the key, so a mix-up of rows would open a visibly wrong page.
        MAppConfig url;
        url.name = row.key;
        url.val = std::string("https://a.invalid/") + row.key;
        MAppConfigDao::updateEntity(url);
        // A fresh board for each row, since the one before may have been closed by its action.
        InformationPopup* board = InformationPopup::createFromFile();
        ASSERT_NE(board, nullptr);
        screen->addChild(board, InformationPopup::getDefaultZOrder());
        board->openPopup();
        // The board must be open to begin with, or finding it closed after the tap would prove
        // nothing.
        ASSERT_NE(board->getPopupStatus(), InformationPopup::CLOSED);
        opened.clear();
        // The first claim is stored once granted. The second round shows that these actions send
        // again regardless, where the questionnaire would skip the request.
        for (int claim = 0; claim < 2; ++claim) { // claimed before or not
            run(row.action, "");
            // Checked before settle(), so the closing is tied to the tap and not to the reply. In
            // the second round a closed board simply stays closed.
            EXPECT_EQ(board->getPopupStatus() == InformationPopup::CLOSING ||
                          board->getPopupStatus() == InformationPopup::CLOSED,
                      row.closesBoard);
            settle();
            EXPECT_EQ(lastBody(),
                      "{\"incentiveId\":" + std::to_string(row.incentiveId) + ",\"incentiveSeq\":1}");
        }
        // One page for each of the two claims, both at the address of this row.
        EXPECT_EQ(opened, std::vector<std::string>(2, url.val));
        board->removeFromParent();
    }
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

TEST_F(BannerActionRequestTest, TheQuestionnaireClaimsOnlyWithAnAddressAndBothNumbers) {
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    // The parameter is cut at commas into address, incentive id and sequence. In ",7,8" the empty
    // first piece is dropped, so "7" becomes the address and 8 is left as a lone number: the page
    // "7" opens without a claim. An id of 0 counts as missing, and {%accountID} is replaced by the
    // player's id.
    struct Row {
        const char* param;
        const char* body; // nullptr: nothing is sent
        // A null pointer means that no page opens, which is the case just for the empty parameter.
        const char* opened;
    };
    // Empty pieces are dropped before the pieces are read.
    const Row rows[] = {
        {"https://q.invalid/{%accountID}", nullptr, "https://q.invalid/100001"},
        {",7,8", nullptr, "7"},
        {"https://q.invalid/a,0,2", nullptr, "https://q.invalid/a"},
        {"https://q.invalid/b,3,2", R"({"incentiveId":3,"incentiveSeq":2})", "https://q.invalid/b"},
        {"", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.param);
        // Emptied for each row, since the rows without a body are checked by an empty request
        // list.
        server->clearRequests();
        opened.clear();
        run("ENQUETE_INCENTIVE", row.param);
        settle();
        if (row.body) {
            EXPECT_EQ(lastBody(), row.body);
        } else {
            EXPECT_TRUE(server->requests().empty());
        }
        // Whether or not there was something to claim, the address is opened once.
        EXPECT_EQ(opened, row.opened ? std::vector<std::string>{row.opened} : std::vector<std::string>{});
    }
}

TEST_F(BannerActionRequestTest, AClaimedQuestionnaireOpensItsPageWithoutAnotherRequest) {
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    // Id 4 and sequence 1; the two numbers and the player's account together form the key of the
    // stored claim.
    run("ENQUETE_INCENTIVE", "https://q.invalid/c,4,1");
    settle();
    ASSERT_EQ(1u, server->requests().size());
    // The claim is the player's own, stored as received.
    const long long me = PlatformUtils::getAccountId<long long>();
    // The reply's result is empty, so the status of 1 is not taken from it but set when the claim
    // succeeds.
    EXPECT_EQ(1, TIncentiveStatusDao::selectById(4, 1, me).incentiveStatus);
    // Another account on the same device has no claim, so its tap would still send one.
    EXPECT_FALSE(TIncentiveStatusDao::isById(4, 1, me + 1));

    // Both recorders are emptied, so that what follows comes from the second tap alone.
    server->clearRequests();
    opened.clear();
    run("ENQUETE_INCENTIVE", "https://q.invalid/c,4,1");
    settle();
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(opened, std::vector<std::string>{"https://q.invalid/c"});
    // Another sequence of the same incentive is still claimed first.
    run("ENQUETE_INCENTIVE", "https://q.invalid/c,4,2");
    settle();
    // The stored claim for sequence 1 does not cover sequence 2, so a request goes out again.
    EXPECT_EQ(lastBody(), R"({"incentiveId":4,"incentiveSeq":2})");
}

TEST_F(BannerActionRequestTest, AFailedIncentiveClaimOpensNothingAndTheNextTapClaimsAgain) {
    MAppConfig url;
    url.name = "orvanel_twitter_url";
    url.val = "https://t.invalid/pelmora";
    MAppConfigDao::updateEntity(url);
    server->setReply("incentive/recieve", R"({"status":0,"result":{}})");
    fixture::Fault broken;
    broken.httpStatus = 500;
    // Fails one request; the second tap below then gets the good reply set above.
    broken.count = 1;
    server->setFault("incentive/recieve", broken);
    run("ORVANEL_TWITTER_URL", "");
    settle();
    EXPECT_EQ(screen->events, std::vector<std::string>{"error incentive/recieve"});
    EXPECT_TRUE(opened.empty());
    // A claim is stored only on success. Storing it at the tap would leave a claim on the device
    // that the server does not have.
    EXPECT_FALSE(TIncentiveStatusDao::isById(6, 1, PlatformUtils::getAccountId<long long>()));
    // The failed claim's request goes with the next action (the leak check at exit sees it).
    run("ORVANEL_TWITTER_URL", "");
    settle();
    EXPECT_EQ(opened, std::vector<std::string>{"https://t.invalid/pelmora"});
    // The target is cleared when the request ends, but the completion stays until the next action
    // replaces it or the delegate is destroyed. A set completion is therefore no sign of a request
    // in progress.
    EXPECT_EQ(NetworkHandleDelegate::getInstance()->target, nullptr);
    EXPECT_TRUE(NetworkHandleDelegate::getInstance()->completion) << "kept after it has run";
}

TEST_F(BannerActionRequestTest, TheFriendReviewPopupReviewsWithoutTheScreenAndCopiesTheCode) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    engine::FileUtils::getInstance()->setSearchPaths(
        {base + "/tests/fixtures/Classes/pelmora/", base + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader(); // the popup's layout
    server->setReply("account/friend-invite/review", R"({"status":0,"result":{}})");
    // Two rounds, because the second works only if the first has released the delegate.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        run("FriendReviewPopup", "");
        FriendReviewPopup* popup = nullptr;
        // run() returns nothing, so the popup is picked out of the screen's children by its type.
        for (engine::Node* child : screen->getChildren())
            if (auto* p = dynamic_cast<FriendReviewPopup*>(child)) popup = p;
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->getCallbackOnOk());
        // Calls the callback directly, as pressing the button would.
        popup->getCallbackOnOk()(popup);
        // The popup is removed while the request is still out, so the completion must not depend
        // on it.
        popup->removeFromParent();
        // The request is on its way and the delegate still refers to the screen; after settle()
        // this must be null again.
        EXPECT_EQ(NetworkHandleDelegate::getInstance()->target, screen);
        settle();
        EXPECT_EQ(lastApiPath(), "account/friend-invite/review");
        EXPECT_EQ(lastBody(), R"({"inviteCd":""})");
        // The completion saw the end; the delegate no longer points at the screen.
        EXPECT_TRUE(screen->events.empty());
        EXPECT_EQ(NetworkHandleDelegate::getInstance()->target, nullptr);
    }

    // The copy button puts the player's invite code on the clipboard and says so, with one
    // button that only closes the message.
    TAccountInvite invite;
    // The player's own account id, so that the copy button finds this row.
    invite.accountId = 100001;
    invite.inviteCode = "AB12CD";
    TAccountInviteDao::updateEntity(invite);
    std::vector<std::string> copied;
    // A second static method on the same Java class as openWebView. The lambda refers to a local
    // vector, so it must not be called after this test body has ended.
    engine::JniRegistry::getInstance()->registerStaticMethod(
        kReview, "copyToClipBorad", "(Ljava/lang/String;)V", [&copied](const engine::JniCall& c) {
            copied.push_back(c.arg(0).asString());
            return engine::JniValue();
        });
    // Drops the two review requests, so the empty list near the end speaks for the copy button
    // alone.
    server->clearRequests();
    run("FriendReviewPopup", "");
    FriendReviewPopup* popup = nullptr;
    for (engine::Node* child : screen->getChildren())
        if (auto* p = dynamic_cast<FriendReviewPopup*>(child)) popup = p;
    ASSERT_NE(popup, nullptr);
    // One below the largest 32-bit integer, which puts the popup above the screen's other children
    // yet leaves room for one layer on top.
    EXPECT_EQ(popup->getLocalZOrder(), 2147483646);
    ASSERT_TRUE(popup->getCallbackOnCopy());
    popup->getCallbackOnCopy()(popup);
    EXPECT_EQ(copied, std::vector<std::string>{"AB12CD"});
    ASSERT_NE(screen->getCurrentPopup(), nullptr);
    const std::vector<std::string> texts = screen->getCurrentPopup()->getTexts();
    // Looks the text up by the same key as the code under test, so the check holds with or without
    // a language file.
    EXPECT_NE(std::find(texts.begin(), texts.end(), CCINIParserManager::getInstance()->getCNLang("01590")),
              texts.end());
    EXPECT_EQ(screen->getCurrentPopup()->getButtonLabels(),
              std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("10001")});
    // The message gets ten frames before the press and ten after it, as a popup opens and closes
    // over several frames; checked straight after the press it could still be there.
    testsupport::runFrames(10);
    screen->getCurrentPopup()->pressButton(0);
    testsupport::runFrames(10);
    EXPECT_EQ(screen->getCurrentPopup(), nullptr);
    // Copying is local: no request goes out and no scene changes, even after the message is
    // closed.
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(manager->types.empty());
    // TearDown() does not empty this DAO, so the invite code would otherwise be seen by later
    // tests.
    TAccountInviteDao::getInstance()->resetEntities(nullptr, false, false);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

} // namespace
