// The hideout calls against the fixture server: each call type's path and body, the
// cover per loading type, the fan-out to the registered screens, a refusal that reaches them
// as a failure, and a failed call that is retried through the request or freed with its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Api = HideoutApiRequest::ApiType;
using Loading = HideoutApiRequest::LoadingType;
using engine::Value;
using engine::ValueMap;
using namespace std::chrono_literals;

// A screen that records what reaches it and keeps its errors to itself (no popup).
class RecordingLayer : public PelmoraCoreLayer {
public:
    // The layer comes back autoreleased, so the pool keeps a reference until it is cleared. Tests
    // that need a screen to die the moment it leaves its parent clear the pool first.
    static RecordingLayer* create() {
        auto* layer = new RecordingLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // The event is written down before the hook runs, so whatever the hook sets off comes later in
    // the list.
    void eventConnectionEnd(std::string path, engine::Ref*) override {
        events->push_back(name + " end " + path);
        if (onEnd) onEnd();
    }
    // Keeps the failed request without owning it. The pointer serves twice: tests wait for it to
    // become set, and the retry test hands it to sendRetry().
    void eventConnectionError(std::string path, engine::Ref* request) override {
        events->push_back(name + " error " + path);
        lastFailed = request;
        if (onError) onError();
    }
    using PelmoraCoreLayer::sendRetry;
    bool covered() const { return testsupport::TestAccess::coverUpOf(getLoadingLayerModule()); }

    std::string name;
    // The fixture's list, shared by its screens, so the order of events across screens can be
    // compared. It must be set before an event arrives, which addLayer() sees to.
    std::vector<std::string>* events = nullptr;
    std::function<void()> onEnd;
    std::function<void()> onError;
    engine::Ref* lastFailed = nullptr;
};

// Fixture with a running scene, the parts layouts from the test folder and the loaders registered.
// addLayer() puts recording screens into the scene, and seconds() moves the engine's clock on by
// whole frames, which the timed removal of a cover needs.
class HideoutApiRequestTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        scene = startTestScene();
        // Without this variable the layouts are looked for below the working directory, so the
        // tests then have to be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        // The screens go first, while the server and the loaders are still there; a failed request
        // still waiting for a retry goes with its last screen.
        scene->removeAllChildren();
        GameRequestTest::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    // The scene owns the screen once it is added, so the returned pointer is good for as long as
    // the screen stays in the scene.
    RecordingLayer* addLayer(const std::string& name) {
        RecordingLayer* layer = RecordingLayer::create();
        layer->name = name;
        layer->events = &events;
        scene->addChild(layer);
        return layer;
    }
    // Counts 30 frames to the second. Adding 0.5 rounds to the nearest frame, so 0.3 s gives 9
    // frames even if the float product falls just short of 9.
    void seconds(float s) { engine::Director::getInstance()->stepFrames(static_cast<int>(s * 30.f + 0.5f)); }

    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};

TEST_F(HideoutApiRequestTest, EachCallTypeSendsItsPathAndBody) {
    // The table fixes what happens to zero and empty values: a date item id of 0 leaves the body
    // empty, while giving 0 points and 0 items sends both fields, and an empty bed time is sent as
    // empty text. The numbers past 32 bits show a narrowing at once, as 4294967297 would become 1
    // and 4294967296 would become 0.
    const struct {
        Api type;
        ValueMap parameters;
        const char* path;
        const char* body;
    } cases[] = {
        {Api::Top, {}, "hideout/information/top", "{}"},
        {Api::Prince, HideoutApiRequestParameterFactory::createChangePrince("c001", 4294967296LL),
         "hideout/information/prince", R"({"cardId":4294967296,"characterId":"c001"})"},
        {Api::GetPoint, {}, "hideout/information/getPoint", "{}"},
        {Api::Send, HideoutApiRequestParameterFactory::createGiveDearnessPoint(0, 0),
         "hideout/information/send", R"({"useItem":0,"usePoint":0})"},
        {Api::Send, HideoutApiRequestParameterFactory::createGiveDearnessPoint(4294967297LL, 4294967296LL),
         "hideout/information/send", R"({"useItem":4294967296,"usePoint":4294967297})"},
        {Api::LifeStyle, HideoutApiRequestParameterFactory::createChangeLifeTime("07:00", ""),
         "hideout/information/lifeStyle", R"({"bedTime":"","wakeUpTime":"07:00"})"},
        {Api::Present, {}, "hideout/information/present", "{}"},
        {Api::GoodMorning, {}, "hideout/information/goodMorning", "{}"},
        {Api::GoodNight, {}, "hideout/information/goodNight", "{}"},
        {Api::PresentBonus, {}, "hideout/information/presentBonus", "{}"},
        {Api::PrinceClothes, HideoutApiRequestParameterFactory::createPrinceClothes("c001", 3),
         "hideout/information/princeClothes", R"({"characterId":"c001","hideoutClothesId":3})"},
        {Api::DateTop, {}, "hideout/date/top", "{}"},
        {Api::DateBonus, {}, "hideout/date/bonus", "{}"},
        {Api::DateReserve, {}, "hideout/date/reserve", "{}"},
        {Api::DatePlayStart, HideoutApiRequestParameterFactory::createDatePlayStart(0),
         "hideout/date/playStart", "{}"},
        {Api::DatePlayStart, HideoutApiRequestParameterFactory::createDatePlayStart(4294967297LL),
         "hideout/date/playStart", R"({"dateItemId":4294967297})"}, // past 32 bits
        {Api::DateQuestStart, HideoutApiRequestParameterFactory::createDateQuestStart(8),
         "hideout/date/questStart", R"({"dateSpotId":8})"},
        {Api::DateQuestFinish, HideoutApiRequestParameterFactory::createDateQuestFinish(14),
         "hideout/date/questFinish", R"({"heartPoint":14})"},
        {Api::DatePlayFinish, {}, "hideout/date/playFinish", "{}"},
        {Api::DatePlayCancel, {}, "hideout/date/playCancel", "{}"},
    };
    RecordingLayer* screen = addLayer("room");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(HideoutApiRequest::toTag(c.type), c.path);
        server->setReply(c.path, R"({"status":0,"result":{"feverNeedPiece":10}})");
        // The test keeps just a plain pointer. The request frees itself once its reply has been
        // handled, so it must not be touched after waitIdle().
        HideoutApiRequest* request = HideoutApiRequest::create(c.type, Loading::Dim, c.parameters);
        ASSERT_TRUE(request->addTargetScene(screen));
        int succeeded = 0;
        request->successCallback = [&succeeded] { ++succeeded; };
        ASSERT_TRUE(request->sendRequest());
        waitIdle();
        EXPECT_EQ(lastApiPath(), c.path);
        EXPECT_EQ(lastBody(), c.body);
        EXPECT_EQ(succeeded, 1);
        // Checked per case, so a call type that leaves its request behind is named by the trace.
        EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
    }
    // The table holds eighteen call types, so 18 is the first number past them. A number outside
    // gives an empty tag rather than a read past the end.
    for (int outside : {-1, 18, 1000})
        EXPECT_EQ(HideoutApiRequest::toTag(static_cast<Api>(outside)), "") << outside;
    // The value sent with each reply has reached the shared store.
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->feverNeedPiece, 10);
}

// A caller may leave the success callback empty: the reply still reaches the store and the
// screens, and the request still goes.
TEST_F(HideoutApiRequestTest, WithoutASuccessCallbackTheCallStillCompletesAndGoes) {
    server->setReply("hideout/date/top", R"({"status":0,"result":{"dateReservePrince":"c002"}})");
    RecordingLayer* room = addLayer("room");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::DateTop, Loading::Dim, {});
    ASSERT_TRUE(request->addTargetScene(room));
    ASSERT_TRUE(request->sendRequest());
    waitIdle();
    EXPECT_EQ(events, std::vector<std::string>{"room end hideout/date/top"});
    // The screens are not the last stop that matters: the reply must be in the store too, with no
    // callback there to read it.
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->dateReservePrince, "c002");
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
}

// Each loading type but None puts a cover on the screen. It goes up inside sendRequest(), is still
// there when the success callback runs, and comes down a little later, so a touch cannot slip
// through while the callback changes the screen.
TEST_F(HideoutApiRequestTest, TheCoverFollowsTheLoadingTypeAndComesDownAfterTheReply) {
    server->setReply("hideout/information/top", R"({"status":0,"result":{}})");
    for (Loading type : {Loading::None, Loading::Black, Loading::Dim, Loading::Clear}) {
        SCOPED_TRACE(static_cast<int>(type));
        RecordingLayer* screen = addLayer("room");
        HideoutApiRequest* request = HideoutApiRequest::create(Api::Top, type, {});
        request->addTargetScene(screen);
        bool coveredInCallback = false;
        request->successCallback = [&] { coveredInCallback = screen->covered(); };
        request->sendRequest();
        // Read before waiting, so the cover has to be up before the reply is handled.
        EXPECT_EQ(screen->covered(), type != Loading::None);
        waitIdle();
        // The cover swallows touches until 0.2 s after the reply.
        EXPECT_EQ(coveredInCallback, type != Loading::None);
        // Nine frames, which is past the 0.2 s the cover stays after the reply.
        seconds(0.3f);
        EXPECT_FALSE(screen->covered());
        // The next type starts with a new screen, so a cover left on this one could not be
        // mistaken for its own.
        screen->removeFromParent();
    }
}

TEST_F(HideoutApiRequestTest, EveryScreenGetsTheEndOnceThenTheCallbackRuns) {
    server->setReply("hideout/date/top", R"({"status":0,"result":{"dateReservePrince":"c001"}})");
    RecordingLayer* room = addLayer("room");
    RecordingLayer* popup = addLayer("popup");
    RecordingLayer* menu = addLayer("menu");
    RecordingLayer* board = addLayer("board");
    // Drops the pool's references, which leaves the scene as the owner of the screens. Without
    // this, removeFromParent() in the hook below would not destroy them, and they could still
    // receive the event.
    engine::AutoreleasePool::getInstance()->clear();
    HideoutApiRequest* request = HideoutApiRequest::create(Api::DateTop, Loading::None, {});
    // Null and a screen already on the list are both turned down, the latter because it would get
    // the same event twice.
    EXPECT_FALSE(request->addTargetScene(nullptr));
    EXPECT_TRUE(request->addTargetScene(room));
    EXPECT_FALSE(request->addTargetScene(room));
    EXPECT_TRUE(request->addTargetScene(popup));
    EXPECT_TRUE(request->addTargetScene(menu));
    EXPECT_TRUE(request->addTargetScene(board));
    // During the end event the first screen takes the second off and lets the third go, and
    // takes the fourth off and then lets it go: the one taken off still gets this pass's
    // event, the ones freed do not, and the callback runs after the pass with the store filled.
    room->onEnd = [request, popup, menu, board] {
        request->removeTargetScene(popup);
        menu->removeFromParent();
        // The board leaves the list before it dies, so taking it off the list cannot be what keeps
        // the running pass away from it; the pass must also notice that the screen is gone.
        request->removeTargetScene(board);
        board->removeFromParent();
    };
    // Writes into the same list as the screens, so its place there shows that it ran after them,
    // and the name shows that the store was already filled.
    request->successCallback = [this] {
        events.push_back("callback " + HideoutApiResponseManager::getInstance()->dateReservePrince);
    };
    request->sendRequest();
    waitIdle();
    // The popup was taken off but is alive, so it still hears the end. The menu and the board were
    // destroyed and do not appear.
    EXPECT_EQ(events, (std::vector<std::string>{"room end hideout/date/top", "popup end hideout/date/top",
                                                "callback c001"}));
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
}

// A failed request normally waits for a retry as long as it has a screen. Here both screens leave
// while the error is being handed round, so the request has to be freed, but not before the pass
// that is using it has ended.
TEST_F(HideoutApiRequestTest, AFailedCallWhoseLastScreenGoesDuringTheErrorGoesAfterThePass) {
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    server->setFault("hideout/information/present", drop);
    RecordingLayer* room = addLayer("room");
    RecordingLayer* popup = addLayer("popup");
    // As above, the popup must die on leaving its parent, before its turn in the pass comes.
    engine::AutoreleasePool::getInstance()->clear();
    HideoutApiRequest* request = HideoutApiRequest::create(Api::Present, Loading::Dim, {});
    request->addTargetScene(room);
    request->addTargetScene(popup);
    // The room leaves the call and lets the popup go: the request, now without screens and
    // not to be retried, goes once the pass has ended.
    room->onError = [request, room, popup] {
        // The two screens leave in different ways: the room is taken off the call and lives on,
        // the popup is destroyed. Both must count as gone.
        request->removeTargetScene(room);
        popup->removeFromParent();
    };
    request->sendRequest();
    // A dropped call brings no reply to wait for, so the loop is run until the error has reached
    // the room.
    ASSERT_TRUE(pumpUntil([&] { return room->lastFailed != nullptr; }, 5s));
    EXPECT_EQ(events, (std::vector<std::string>{"room error hideout/information/present"}));
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
}

TEST_F(HideoutApiRequestTest, ARefusalReachesTheScreensAsAFailureAndRunsNoSuccess) {
    // An accepted reply first puts c001 into the store, so the check below can tell a kept value
    // from one that was never there.
    server->setReply("hideout/date/top", R"({"status":0,"result":{"dateReservePrince":"c001"}})");
    HideoutApiRequest* first = HideoutApiRequest::create(Api::DateTop, Loading::None, {});
    first->addTargetScene(addLayer("room"));
    first->sendRequest();
    waitIdle();
    // Clears away the first call's end event, so the later comparison covers the refused call
    // alone.
    events.clear();
    // Refused: the store keeps the last accepted reply, the screens get the failure, and the
    // call's success road (a scene change, a closed popup) does not run.
    server->setReply("hideout/date/top",
                     R"({"status":10,"result":{"dateReservePrince":"c002","errorCode":2}})");
    RecordingLayer* room = addLayer("room2");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::DateTop, Loading::Dim, {});
    request->addTargetScene(room);
    bool ran = false;
    request->successCallback = [&ran] { ran = true; };
    request->sendRequest();
    waitIdle();
    EXPECT_FALSE(ran);
    // One error and no end event: an answered call with a refusing status takes the same way to
    // the screen as a lost one.
    EXPECT_EQ(events, (std::vector<std::string>{"room2 error hideout/date/top"}));
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->dateReservePrince, "c001");
    seconds(0.3f);
    // The cover comes down after a refusal as well, or the screen would stay blocked.
    EXPECT_FALSE(room->covered());
    // Unlike a call whose reply was lost, a refused one does not stay behind to be sent again.
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
}

// When the reply has no "result", the store reads its fields from the top level: here 5 and 3
// stand next to the status.
TEST_F(HideoutApiRequestTest, AReplyWithoutResultReachesTheStoreWhole) {
    server->setReply("hideout/date/questStart",
                     R"({"status":0,"goldAppearSeconds":5,"rainbowNeedGoldPiece":3})");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::DateQuestStart, Loading::None, {});
    request->addTargetScene(addLayer("reader"));
    request->sendRequest();
    waitIdle();
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->goldAppearSeconds, 5);
    EXPECT_EQ(HideoutApiResponseManager::getInstance()->rainbowNeedGoldPiece, 3);
}

// The same request object is sent twice. It keeps its screens and its callback over the failure,
// so the second send can finish what the first began, and the callback runs once in all.
TEST_F(HideoutApiRequestTest, ARetryAfterALostReplyRunsTheSuccessOnceAndUncovers) {
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    // One call is dropped; the second send on the same path gets the reply set below.
    drop.count = 1;
    server->setFault("hideout/date/playStart", drop);
    server->setReply("hideout/date/playStart",
                     R"({"status":0,"result":{"tAccountDateStatus":{"accountId":100001,"dateStatus":0}}})");
    RecordingLayer* room = addLayer("room");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::DatePlayStart, Loading::Dim, {});
    request->addTargetScene(room);
    int started = 0;
    request->successCallback = [&started] { ++started; };
    request->sendRequest();
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return room->lastFailed != nullptr; }, 5s));
    EXPECT_EQ(started, 0);
    // The cover stays up between the failure and the retry. The call names no date item, so it
    // spends nothing and may be sent again.
    EXPECT_TRUE(room->covered());
    // Stops the test here if the request is gone, since the next step uses the pointer to it.
    ASSERT_EQ(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().size(), 1u);

    // Goes through the screen's own retry, with the request that the error event handed over.
    room->sendRetry(room->lastFailed);
    waitIdle();
    EXPECT_EQ(started, 1);
    // The server saw both sends, the dropped one included.
    EXPECT_EQ(server->apiPaths().size(), 2u);
    seconds(0.3f);
    EXPECT_FALSE(room->covered());
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
}

// A call that spends what the player holds is never sent again from its error popup, so its
// cover comes down with the error; any other call keeps its cover for the resend.
TEST_F(HideoutApiRequestTest, ALostSpendingCallUncoversAtOnceAndAPlainOneStaysCovered) {
    struct Case {
        const char* what;
        Api type;
        const char* path;
        ValueMap parameters;
        bool coveredAfter;
    };
    // What counts is the amount in the parameters and not the call type alone: Send with 5 points
    // or item 2 spends something and uncovers, while Send with 0 points spends nothing and stays
    // covered. The date item goes by the same rule, compared with the retry test above, where no
    // item is named.
    const Case cases[] = {
        {"points given", Api::Send, "hideout/information/send", {{"usePoint", Value(5)}}, false},
        {"item given", Api::Send, "hideout/information/send", {{"useItem", Value(2)}}, false},
        {"nothing given", Api::Send, "hideout/information/send", {{"usePoint", Value(0)}}, true},
        {"date item", Api::DatePlayStart, "hideout/date/playStart", {{"dateItemId", Value(3)}}, false},
    };
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setFault(c.path, drop);
        RecordingLayer* room = addLayer(c.what);
        HideoutApiRequest* request = HideoutApiRequest::create(c.type, Loading::Dim, c.parameters);
        request->addTargetScene(room);
        request->sendRequest();
        ASSERT_TRUE(pumpUntil([&] { return room->lastFailed != nullptr; }, 5s));
        // Waits past the cover's usual delay, so a cover still up afterwards is one that stays and
        // not one about to come down.
        seconds(0.3f);
        EXPECT_EQ(room->covered(), c.coveredAfter);
        // The screen and the failed request waiting on it have to go before the next case. The
        // pool still holds a reference from create(), so it is cleared too.
        room->removeFromParent();
        engine::AutoreleasePool::getInstance()->clear();
    }
}

// The screens decide how long a failed request lives. It is kept after the error so that it can be
// sent again, and is freed when its last screen is destroyed, without running the success
// callback.
TEST_F(HideoutApiRequestTest, AFailedCallThatIsNotRetriedGoesWithItsScreen) {
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    server->setFault("hideout/information/present", drop);
    RecordingLayer* room = addLayer("room");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::Present, Loading::Dim, {});
    request->addTargetScene(room);
    bool ran = false;
    request->successCallback = [&ran] { ran = true; };
    request->sendRequest();
    ASSERT_TRUE(pumpUntil([&] { return room->lastFailed != nullptr; }, 5s));
    // Shows that the request outlived the error, so the empty list below is the work of the
    // screen's removal.
    ASSERT_EQ(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().size(), 1u);
    room->removeFromParent();
    // Leaving the scene does not yet destroy the screen while the pool holds it; clearing the pool
    // does, and the request follows.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
    EXPECT_FALSE(ran);
}

// The stub takes the normal way of an accepted call, with the cover, the end event, the callback
// and the request freed at the end, but without a reply being set up and without anything sent.
TEST_F(HideoutApiRequestTest, AStubSendRunsTheSuccessRoadWithoutTheServer) {
    RecordingLayer* room = addLayer("room");
    HideoutApiRequest* request = HideoutApiRequest::create(Api::GoodMorning, Loading::Dim, {});
    request->addTargetScene(room);
    int ran = 0;
    request->successCallback = [&ran] { ++ran; };
    EXPECT_TRUE(request->sendStub());
    EXPECT_TRUE(room->covered());
    // The stub answers later and not inside sendStub(), so 15 frames are run before the callback
    // is counted.
    seconds(0.5f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"room end hideout/information/goodMorning"}));
    EXPECT_TRUE(testsupport::TestAccess::liveRequestsOf<HideoutApiRequest>().empty());
    // An empty list of received paths shows that nothing went to the server.
    EXPECT_TRUE(server->apiPaths().empty());
}

} // namespace
