// One unit's script lines: the reply read into lines, send item, animations and item rows,
// and every request and scene-change event of the loader passed on to its listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/GameRequestFixture.h"

namespace {

// Writes down every event it hears, by name.
class RecordingListener : public INetworkManager, public IWaitManager {
public:
    // Network events, scene events and the completion callback all write to this one list, so
    // their order relative to each other can be compared in a single check.
    std::vector<std::string> heard;
    void eventConnectionStart(std::string path) override { heard.push_back("start " + path); }
    void eventConnectionEnd(std::string path, engine::Ref*) override { heard.push_back("end " + path); }
    void eventConnectionError(std::string path, engine::Ref*) override { heard.push_back("error " + path); }
    void eventConnectionReview() override { heard.push_back("review"); }
    void eventConnectionUpdateApplication() override { heard.push_back("application"); }
    void eventConnectionUpdateResource() override { heard.push_back("resource"); }
    // The flag becomes part of the text, so a loader that passed on the event but lost its
    // argument would be noticed.
    void eventConnectionUpdateMaster(bool flag) override { heard.push_back(flag ? "master 1" : "master 0"); }
    void eventConnectionMaintenance(const engine::ValueMap&) override { heard.push_back("maintenance"); }
    void eventConnectionRetryNotify(engine::Ref*, bool) override { heard.push_back("retry"); }
    // Only the kind of scene call is written down. The scene info itself is not compared.
    void waitrunWithScene(const SceneBuildInfo&) override { heard.push_back("run"); }
    void waitchangeScene(const SceneBuildInfo&) override { heard.push_back("change"); }
    void waitPushScene(const SceneBuildInfo&) override { heard.push_back("push"); }
    void waitPopScene() override { heard.push_back("pop"); }
    void waitChangePreviousScene() override { heard.push_back("previous"); }
};

class MStoryTextLoaderTest : public coretest::CoreTest {
protected:
    // Item rows read from a reply go into the shared item table. Dropping it here keeps rows such
    // as 90001 from being found by a later test.
    void TearDown() override {
        MItemDao::destroyInstance();
        CoreTest::TearDown();
    }
};

TEST_F(MStoryTextLoaderTest, TheReplyIsReadInItsOwnOrder) {
    // A row under an id that the reply also carries, so that replacing can be told apart from
    // merely adding.
    MItem old;
    old.itemId = 90001;
    old.itemName = "old";
    MItemDao::updateEntity(old);
    // The RefPtr holds its own reference, so the request outlives the autorelease pool for as long
    // as the test uses it.
    engine::RefPtr<ConfigStoryTextLoad> request(ConfigStoryTextLoad::create());
    // Ids come both as strings and as bare numbers, and the lines come as 3, 1, 2, so neither a
    // sort nor a strict type check would go unnoticed.
    ASSERT_TRUE(request->fromJSON(R"({"status":0,"result":{
        "storyTextList":[{"unitId":"700101","seqNo":3,"textString":"c"},{"unitId":"700101","seqNo":1},
                         {"unitId":"700101","seqNo":2,"choiceNextUnitId2":700102}],
        "sendItem":{"unitId":"700101","seqNo":2,"lotteryId":"5","soundEffect3":"s3"},
        "animationList":[{"unitId":"700101","startSeqNo":1,"endSeqNo":3,"animationId":"77"}],
        "mItemList":[{"itemId":"90001","itemName":"new"},{"itemId":"90002","itemName":"two"}]}})"));
    ASSERT_EQ(request->storyTextList.size(), 3u);
    EXPECT_EQ(request->storyTextList[0].seqNo, 3) << "lines stay in the reply's order";
    EXPECT_EQ(request->storyTextList[1].seqNo, 1);
    // The numbered keys count from 1 and the arrays from 0: choiceNextUnitId2 lands at index 1,
    // and soundEffect3 below at index 2.
    EXPECT_EQ(request->storyTextList[2].choiceNextUnitId[1], 700102);
    EXPECT_EQ(request->sendItem.unitId, 700101);
    EXPECT_EQ(request->sendItem.seqNo, 2);
    EXPECT_EQ(request->sendItem.soundEffect[2], "s3");
    ASSERT_EQ(request->animationList.size(), 1u);
    EXPECT_EQ(request->animationList[0].animationId, 77);
    EXPECT_EQ(MItemDao::selectById(90001).itemName, "new") << "an item row is replaced";
    EXPECT_TRUE(MItemDao::isById(90002));
    // The records hold the unit id as a number, but putBack gives it as a string, the form it has
    // in the reply.
    EXPECT_EQ(request->putBack().at("unitId").getType(), engine::Value::Type::STRING);
}

// Each line is broken into rows as it is shown: a unit of a line longer than a message box
// holds, or of more lines than a unit has, is refused (the error road) and keeps no line.
TEST_F(MStoryTextLoaderTest, AUnitPastWhatAUnitHoldsIsRefused) {
    engine::RefPtr<ConfigStoryTextLoad> request(ConfigStoryTextLoad::create());
    auto reply = [](const std::string& lines) {
        return R"({"status":0,"result":{"storyTextList":[)" + lines + "]}}";
    };
    // Each 'a' is one byte, so the text has exactly the number of bytes asked for.
    auto line = [](std::size_t bytes) {
        return R"({"unitId":"700101","seqNo":1,"textString":")" + std::string(bytes, 'a') + R"("})";
    };
    // The limit itself is still allowed; only a longer line is refused.
    EXPECT_TRUE(request->fromJSON(reply(line(replylimits::kMaxStoryLineBytes))));
    EXPECT_EQ(request->storyTextList.size(), 1u);
    // The same request object is used again. It held one line from the reply before, and this
    // reply opens with a good line, so the empty list shows that neither is left behind after a
    // refusal.
    EXPECT_FALSE(request->fromJSON(reply(line(1) + "," + line(1 << 20))));
    EXPECT_TRUE(request->storyTextList.empty());
    std::string many;
    // The <= is deliberate: it builds kMaxStoryLines + 1 lines, one more than allowed, each short
    // enough to pass by itself.
    for (std::size_t i = 0; i <= replylimits::kMaxStoryLines; ++i)
        many += (i ? "," : "") + line(1);
    EXPECT_FALSE(request->fromJSON(reply(many)));
    EXPECT_TRUE(request->storyTextList.empty());
}

TEST_F(MStoryTextLoaderTest, WithoutLinesNothingElseOfTheReplyIsRead) {
    engine::RefPtr<ConfigStoryTextLoad> request(ConfigStoryTextLoad::create());
    // The reply counts as read, since fromJSON returns true, but without a line list the send item
    // keeps its default id 0 and the item row is not stored.
    ASSERT_TRUE(request->fromJSON(R"({"status":0,"result":{
        "sendItem":{"unitId":"700101","seqNo":2},"mItemList":[{"itemId":"90003"}]}})"));
    EXPECT_TRUE(request->storyTextList.empty());
    EXPECT_EQ(request->sendItem.unitId, 0);
    EXPECT_FALSE(MItemDao::isById(90003));
}

TEST_F(MStoryTextLoaderTest, EveryEventReachesTheListeners) {
    // The events are called on the loader directly, as a request or a scene would, so no server is
    // involved and the order is fixed by the test.
    engine::RefPtr<MStoryTextLoader> loader(MStoryTextLoader::create());
    RecordingListener listener;
    int completed = 0;
    // Writing "lines" into the listener's list shows where completion falls among the forwarded
    // events.
    loader->setCallbackOnComplete([&](const std::vector<MStoryText>&) {
        ++completed;
        listener.heard.push_back("lines");
    });
    // The loader has separate listeners for request events and scene events. One recorder serves
    // as both.
    loader->setConnectionEventLister(&listener);
    loader->setWaitEventListener(&listener);
    const SceneBuildInfo info(9, nullptr);
    loader->eventConnectionStart(MStoryTextLoader::kPath);
    loader->eventConnectionError(MStoryTextLoader::kPath, nullptr);
    loader->eventConnectionRetryNotify(nullptr, true);
    loader->eventConnectionReview();
    loader->eventConnectionUpdateApplication();
    loader->eventConnectionUpdateResource();
    loader->eventConnectionUpdateMaster(true);
    // A maintenance notice of a unit's request reaches the screen too, or its loading
    // screen would wait for a reply that never comes.
    loader->eventConnectionMaintenance({});
    loader->waitrunWithScene(info);
    loader->waitchangeScene(info);
    loader->waitPushScene(info);
    loader->waitPopScene();
    loader->waitChangePreviousScene();
    // The end of another path is still forwarded, but it must not count as the lines having
    // arrived.
    loader->eventConnectionEnd("load/data/other", nullptr);
    EXPECT_EQ(completed, 0) << "another path's end is no reply of the loader";
    // Completion depends on the path, not on the object passed along, which is null here.
    loader->eventConnectionEnd(MStoryTextLoader::kPath, nullptr);
    EXPECT_EQ(completed, 1);
    // Each event appears once, in the order called. "lines" stands before the loader's own "end",
    // so the callback has already run by the time the listener hears that the request ended.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"start load/data/storyText", "error load/data/storyText", "retry",
                                        "review", "application", "resource", "master 1", "maintenance", "run",
                                        "change", "push", "pop", "previous", "end load/data/other", "lines",
                                        "end load/data/storyText"}));
    EXPECT_FALSE(loader->isLoading());

    // Without listeners the lines still arrive.
    loader->setConnectionEventLister(nullptr);
    // Both listeners are now null, so each forwarding method has to check before it calls. The
    // completion callback is separate from them and is still set, which is why the count goes up
    // to 2.
    loader->setWaitEventListener(nullptr);
    loader->eventConnectionEnd(MStoryTextLoader::kPath, nullptr);
    loader->waitPopScene();
    EXPECT_EQ(completed, 2);
}

// Against the fixture server: only a loader's last request reaches it, none reaches a loader
// that is gone, and a unit that did not arrive completes nothing.
using namespace std::chrono_literals;
class MStoryTextLoaderRequestTest : public requestfixture::GameRequestTest {};

TEST_F(MStoryTextLoaderRequestTest, OnlyTheLastRequestReachesTheLoaderAndNoneALoaderGone) {
    // Every request to this path gets the same reply, so requests are told apart by what was sent
    // and not by what came back.
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":"700101","seqNo":1,"textString":"a"}]}})");
    engine::RefPtr<MStoryTextLoader> loader(MStoryTextLoader::create());
    int completed = 0;
    loader->setCallbackOnComplete([&](const std::vector<MStoryText>&) { ++completed; });
    loader->loadTextUnit(700101);
    // The loader moves on to a new request with the next loadTextUnit. This reference keeps the
    // first one alive so its delegate can be looked at afterwards.
    engine::RefPtr<ConfigStoryTextLoad> first(loader->getRequest());
    EXPECT_TRUE(loader->isLoading());
    loader->loadTextUnit(700102);
    EXPECT_EQ(first->getDelegate(), nullptr) << "the first request no longer reports to the loader";
    EXPECT_EQ(loader->getRequest()->getDelegate(), loader.get());
    // Both requests do reach the server, since replacing a request does not call it back. The wait
    // for idle then gives a stray second completion time to arrive before the count is checked.
    ASSERT_TRUE(pumpUntil([&] { return server->requests().size() == 2 && completed > 0; }, 10s));
    waitIdle();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(loader->isLoading());
    const auto sent = server->requests();
    ASSERT_EQ(sent.size(), 2u);
    // The second entry belongs to the later call, and its unit id is sent as a string.
    EXPECT_EQ(requestfixture::ownFields(sent[1]), R"({"unitId":"700102"})");

    // Gone while its request is on its way: the reply finds nobody to call.
    loader->loadTextUnit(700103);
    // Held so that the request can be examined once its loader no longer exists.
    engine::RefPtr<ConfigStoryTextLoad> orphan(loader->getRequest());
    loader = nullptr;
    // The pool may still hold a reference from create(). Until it is cleared, setting the pointer
    // to null would not destroy the loader.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(orphan->getDelegate(), nullptr);
    // The request itself goes on to the server; only its way back to the loader is cut.
    ASSERT_TRUE(pumpUntil([&] { return server->requests().size() == 3; }, 10s));
    waitIdle();
    EXPECT_EQ(completed, 1);

    // A unit that did not arrive: still loading, nothing completed.
    fixture::Fault drop;
    // From here on the server drops requests to this path, so the loader hears an error and no
    // reply.
    drop.kind = fixture::FaultKind::Drop;
    server->setFault("load/data/storyText", drop);
    engine::RefPtr<MStoryTextLoader> failing(MStoryTextLoader::create());
    int errors = 0;
    failing->setCallbackOnComplete([&](const std::vector<MStoryText>&) { ++completed; });
    failing->setCallbackOnError([&] { ++errors; });
    failing->loadTextUnit(700104);
    ASSERT_TRUE(pumpUntil([&] { return errors > 0; }, 20s));
    // An error does not end the loading state, so code that watches isLoading has to handle the
    // error callback as well.
    EXPECT_TRUE(failing->isLoading());
    EXPECT_EQ(completed, 1);
    // The callbacks refer to counters local to this test, so the request is cut off from the
    // loader before they go out of scope.
    failing->getRequest()->setDelegate(nullptr);
}

} // namespace
