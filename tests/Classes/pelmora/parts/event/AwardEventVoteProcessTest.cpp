// One vote on a host screen against the fixture game server, as one table of roads through
// the counting, confirm, reward, extra-item and category popups: what was sent, which popup
// shows, how often the host hears cancel or success, and whether the screen may vote again.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/event/AwardVoteFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Larger than 4294967295, so a card id cut to 32 bits anywhere on the way would arrive as
// 705032705 and fail the comparison with the sent body.
constexpr long long kCard = 5000000001LL;

using awardvote::kMainItem;

// The process with its count chosen and confirmed, skipping the two popups.
struct Probe : AwardEventVoteProcess {
    using AwardEventVoteProcess::AwardEventVoteProcess;
    // Sets by hand the state that the counting and confirm popups would have left, then sends. The
    // request roads can so start at the reply, with no item count or popup timing involved.
    void vote(int count) {
        isVoting = true;
        voteCount = count;
        requestVoteApi();
    }
};

// Records the screens asked for; none is built.
struct RecordingScenes : SceneManager {
    // Callers get a null scene back, so a road that ends on the title leaves the host in place and
    // its state can still be checked.
    engine::Scene* changeScene(int type, SceneParameter*) override {
        built.push_back(type);
        return nullptr;
    }
    std::vector<int> built;
};

// A host screen: it forwards its request ends and back key, and counts what it hears.
struct Host : PelmoraCoreLayer {
    static Host* create() { return engine::createAutoreleased<Host>(); }
    // The process gets the first look at every finished request. Only the paths it declines reach
    // the list, which is how a road can prove that the vote's end was not passed on to the screen.
    void eventConnectionEnd(std::string path, engine::Ref* request) override {
        if (process && process->handleEventConnectionEnd(path, request)) return;
        ends.push_back(path);
    }
    // The process is built with a plain pointer to this host, so the fixture clears this reference
    // before it takes the host off the scene.
    engine::RefPtr<Probe> process;
    std::vector<std::string> ends;
    // The process's callbacks in the order they fired. Roads compare the whole list, so a doubled
    // "cancel" fails just as a lost one does.
    std::vector<std::string> heard;
};

class AwardEventVoteProcessTest : public EngineFixture {
protected:
    // The order matters: the server must be running before the game requests are pointed at it,
    // and the scene manager must be in place before the first host is made. Account 100001 and
    // event 12 are the ids the canned replies carry.
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable, resources are looked up from the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        requestfixture::useFixtureGameServer(*server);
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        ConfigLogin::getInstance()->_gameServerId = 1;
        event.awardEventId = 12;
        openEvent();
        // The test keeps the reference that new gives and returns it in TearDown, after the
        // application manager has let go of the pointer.
        scenes = new RecordingScenes();
        ApplicationManager::getInstance()->setSceneManager(scenes);
        newHost();
    }
    // A fresh screen with a fresh process, the server's record cleared.
    void newHost() {
        // Null on the call from SetUp. On later calls the old process goes first, while the host
        // it points to is still there.
        if (host) {
            host->process = nullptr;
            host->removeFromParent();
        }
        // Counts start from zero for each road, so a road that expects one send sees only its own.
        // Replies set earlier are not cleared here, which is why each road sets its own.
        server->clearRequests();
        server->clearFault("event/award/vote");
        ConfigAllFileData::getInstance()->resetChangeLineTimes();
        // The host is autoreleased, so it has to be added to the scene before the pool is next
        // drained.
        host = Host::create();
        scene->addChild(host);
        auto* p = new Probe(host);
        host->process = engine::RefPtr<Probe>(p);
        // The RefPtr has taken its own reference by now, so this gives back the one from new and
        // leaves the host as owner. Released before the RefPtr was made, the process would be
        // destroyed at once.
        p->release();
        // The callbacks capture the fixture and look up the host when they fire, so they write to
        // whichever host is current at that moment.
        p->onShowLoading([this] { host->heard.push_back("show"); });
        p->onHideLoading([this] { host->heard.push_back("hide"); });
        p->onSuccess([this] { host->heard.push_back("success"); });
        p->onCancel([this] { host->heard.push_back("cancel"); });
        frames(1);
    }
    // Requests still in the queue are given up to 300 frames to finish first, while the process,
    // the server and the HTTP client they use all exist. The base fixture is torn down last.
    void TearDown() override {
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 300);
        host->process = nullptr;
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        scenes->release();
        server->stop();
        engine::HttpClient::destroyInstance();
        PlatformUtils::resetForTests();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        EngineFixture::TearDown();
    }
    // Two waits in one: up to 600 frames for the queue to empty, then n more for what the reply
    // set off, such as the animation and a popup opening. An empty queue alone does not mean the
    // screen has come to rest.
    void settle(int n = 90) {
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 600);
        frames(n);
    }
    int requestsTo(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path;
        return n;
    }
    // The host's own popup, used for errors and notices. The vote's popups are plain children of
    // the host and are found with shown().
    PelmoraPopupBase* popup() const { return host->getCurrentPopup(); }
    static void openEvent() { awardvote::openEvent(); }
    static void own(int count) { awardvote::own(awardvote::kMainItem, count); }
    // Finds a child by type, name and open state together. A popup that is still closing may
    // remain a child but is passed over, so null means that none can be used now, not that none is
    // left in the tree.
    template <class T> T* shown(const char* name) const {
        for (engine::Node* child : host->getChildren())
            if (auto* p = dynamic_cast<T*>(child); p && child->getName() == name && p->isOpen()) return p;
        return nullptr;
    }
    // Counts closing popups too, unlike shown(), so a duplicate is noticed even when it is no
    // longer open.
    int childrenNamed(const char* name) const {
        int n = 0;
        for (engine::Node* child : host->getChildren())
            n += child->getName() == name;
        return n;
    }

    std::unique_ptr<fixture::FixtureServer> server;
    RecordingScenes* scenes = nullptr;
    Host* host = nullptr;
    AwardEventInfoDto event;
};

// Two reward steps reached (the second the last one: no next step), one extra item.
const char* kVoted = R"({"status":0,"result":{"voteCount":3,
    "votingStatus":{"accountId":"100001","awardEventId":12,"votingType":"1","votingSubType":"0",
                    "cardId":"5000000001","voteCount":7},
    "userItemList":[{"accountId":"100001","itemId":"94001","num":22}],
    "rewardList":[
      {"awardEventId":12,"votingType":1,"seqNo":2,"requiredVoteCount":20,
       "rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":5}]},
      {"awardEventId":12,"votingType":1,"seqNo":3,"requiredVoteCount":30,
       "rewardObjectList":[{"objectType":2,"objectId":"94002","rewardCount":9}]}],
    "subVoteItemList":[{"count":1,"itemId":"94002"}]}})";

// With both lists empty there is no reward or extra-item popup to wait for, so success follows the
// animation directly.
const char* kVotedPlain = R"({"status":0,"result":{"voteCount":1,"rewardList":[],"subVoteItemList":[]}})";

// Leaves the fault's kind at its default; the nonzero status alone marks the road as faulty.
fixture::Fault status(int code) {
    fixture::Fault f;
    f.replyStatus = code;
    return f;
}
// The result is the JSON object the error popup is built from; its closeAble flag is what gives
// the player a second button.
fixture::Fault refused(const char* result) {
    fixture::Fault f;
    f.replyStatus = 2;
    f.result = result;
    return f;
}
// Leaves the status at its default, so this fault is recognised by its kind alone.
fixture::Fault dropped() {
    fixture::Fault f;
    f.kind = fixture::FaultKind::Drop;
    return f;
}

// The request roads, from the chosen count on: the reply decides.
struct Road {
    const char* name;
    fixture::Fault fault; // on "event/award/vote"
    const char* reply;    // when no fault
    // "key key" sends the back key twice within one frame.
    const char* press;    // "button" of the host's popup, "key" the back key, or nothing
    std::vector<std::string> heard;
    // True where the host has heard neither success nor cancel, as after code 66 or a lost reply.
    bool stillVoting;
    int sends;
    std::vector<std::string> labels; // of the host's error popup; empty: not looked at
    std::vector<int> scenes;         // asked for
};

// Each road runs on a new host: set the reply or fault, vote, settle, press, settle again, then
// compare everything the host and the server recorded.
TEST_F(AwardEventVoteProcessTest, RequestRoads) {
    const Road roads[] = {
        // The animation, then no rewards and no extra item: success.
        {"voted", {}, kVotedPlain, nullptr, {"show", "hide", "success"}, false, 1, {}, {}},
        // Out of the voting term: the notice closes and the vote stays open, the host untold.
        {"code 66", status(66), nullptr, "button", {"show", "hide"}, true, 1, {}, {}},
        // Another refusal: the message's button cancels.
        {"code 69 button", status(69), nullptr, "button", {"show", "hide", "cancel"}, false, 1, {}, {}},
        {"code 69 back key", status(69), nullptr, "key", {"show", "hide", "cancel"}, false, 1, {}, {}},
        // A second key while the message closes cancels nothing more.
        {"code 69 back key twice",
         status(69),
         nullptr,
         "key key",
         {"show", "hide", "cancel"},
         false,
         1,
         {},
         {}},
        // A refusal the server lets the player close: closing the error popup cancels.
        {"refused, closeAble",
         refused(R"({"errorCode":7,"errorMsg":"no","closeAble":true})"),
         nullptr,
         "button",
         {"show", "hide", "cancel"},
         false,
         1,
         {"To title", "Close"},
         {}},
        // No reply: sent once (the vote spends items); the popup offers only the title.
        {"lost reply", dropped(), nullptr, "button", {"show"}, true, 1, {"To title"}, {SCENE_APP_TOP}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        newHost();
        if (road.reply) server->setReply("event/award/vote", road.reply);
        // A default fault has status 0 and kind None and means no fault. Both fields are tested
        // because a refusal sets only the status and a drop sets only the kind.
        if (road.fault.replyStatus || road.fault.kind != fixture::FaultKind::None) {
            // Replaces whatever body an earlier road left for this path, such as the plain vote of
            // the first one.
            server->setReply("event/award/vote", R"({"status":0,"result":{}})");
            server->setFault("event/award/vote", road.fault);
        }
        host->process->vote(3);
        settle();
        const std::string press = road.press ? road.press : "";
        // Cleared between the reply and the press, so the scenes compared below are those the
        // press itself asked for.
        scenes->built.clear();
        if (press == "button") {
            ASSERT_NE(popup(), nullptr);
            if (!road.labels.empty()) {
                EXPECT_EQ(popup()->getButtonLabels(), road.labels);
            }
            // Takes the last button, so the popup needs at least one. With "To title" and "Close"
            // that is index 1, which closes; with "To title" alone it is index 0, which leaves for
            // the title.
            popup()->pressButton(popup()->getButtonLabels().size() - 1);
        } else if (press == "key" || press == "key key") {
            EXPECT_TRUE(host->process->handleBackKey());
            if (press == "key key") {
                // No frame runs between the two keys, so the second one meets the closing message.
                // It must still be consumed, yet the road expects a single "cancel".
                EXPECT_TRUE(host->process->handleBackKey());
            }
        } else {
            EXPECT_FALSE(host->process->handleBackKey()) << "no popup of the vote is left";
        }
        settle(30);
        EXPECT_EQ(host->heard, road.heard);
        EXPECT_EQ(host->process->getIsVoting(), road.stillVoting);
        EXPECT_EQ(requestsTo("event/award/vote"), road.sends);
        EXPECT_EQ(scenes->built, road.scenes);
        EXPECT_TRUE(host->ends.empty()) << "the vote's end is the process's";
    }
}

// What the player does in the vote's popups, one step a word:
//   plus      "+" tapped in the counting popup     ok / cancel  the counting popup's buttons
//   yes / no  the confirm popup's OK / cancel      key          the back key
//   reward    the reward popup's OK                left / right the extra-item popup's buttons
//   cat5      category 5 chosen                    wait         the reply and the animation
struct PopupRoad {
    const char* name;
    // How many of the main item the player holds when the vote starts.
    int owned;
    std::vector<std::string> steps;
    std::vector<std::string> heard;
    int sends;
    // Looked at only when one vote was sent; the roads that send none leave it 0.
    int sentCount;               // "voteCount" of the one vote sent
    std::vector<int> categories; // the nominated lists asked for
};

TEST_F(AwardEventVoteProcessTest, PopupRoads) {
    // The count starts at 1 and each "plus" adds one, so "plus", "plus", "ok", "yes" sends 3. The
    // reply holds two rewards and one extra item, so a full road needs two "reward" steps before
    // "left" or "right".
    const PopupRoad roads[] = {
        {"cancel while counting", 25, {"cancel"}, {"cancel"}, 0, 0, {}},
        {"back key while counting", 25, {"key"}, {"cancel"}, 0, 0, {}},
        {"cancel while confirming", 25, {"ok", "no"}, {"cancel"}, 0, 0, {}},
        // The counting popup is still closing: the confirmation takes the key.
        {"back key while confirming", 25, {"ok", "key"}, {"cancel"}, 0, 0, {}},
        // Nothing to spend: OK does nothing and the popup stays until cancelled.
        {"zero owned", 0, {"ok", "cancel"}, {"cancel"}, 0, 0, {}},
        {"double OK while counting", 25, {"plus", "ok", "ok", "yes", "wait"}, {"show", "hide"}, 1, 2, {}},
        {"double OK while confirming", 25, {"ok", "yes", "yes", "wait"}, {"show", "hide"}, 1, 1, {}},
        {"rewards then close",
         25,
         {"plus", "plus", "ok", "yes", "wait", "reward", "reward", "left"},
         {"show", "hide", "success"},
         1,
         3,
         {}},
        {"back key on each",
         25,
         {"ok", "yes", "wait", "key", "key", "key"},
         {"show", "hide", "success"},
         1,
         1,
         {}},
        // The category's choice reports success, then asks for its list.
        {"a category chosen",
         25,
         {"ok", "yes", "wait", "reward", "reward", "right", "cat5"},
         {"show", "hide", "success"},
         1,
         1,
         {5}},
        // The back key closes the category popup: success at once and once more when it has closed.
        {"category closed by key",
         25,
         {"ok", "yes", "wait", "reward", "reward", "right", "key"},
         {"show", "hide", "success", "success"},
         1,
         1,
         {}},
    };
    for (const PopupRoad& road : roads) {
        SCOPED_TRACE(road.name);
        // A voted road ends with 22 items in the store, taken from the reply's userItemList, so
        // each road has to set its own number again.
        own(road.owned);
        newHost();
        server->setReply("event/award/vote", kVoted);
        std::vector<int> categories;
        host->process->setCallbackSceneChangeNominatedList(
            [&categories](VotingSubType c) { categories.push_back(static_cast<int>(c)); });
        // Starting succeeds even with nothing owned; in that road it is the OK button that does
        // nothing.
        ASSERT_TRUE(host->process->startItemVote(event, kCard, kCard, VotingType::Main, VotingSubType{}));
        frames(10);
        // A second OK in the same frame reaches the popup the first one is closing.
        AwardEventVoteCountingPopup* lastCounting = nullptr;
        AwardEventVoteConfirmPopup* lastConfirm = nullptr;
        // Popups are looked up again at each step, because the step before may have closed one and
        // opened another.
        for (const std::string& step : road.steps) {
            SCOPED_TRACE(step);
            auto* counting = shown<AwardEventVoteCountingPopup>(AwardEventVoteProcess::kCountingPopup);
            auto* confirm = shown<AwardEventVoteConfirmPopup>(AwardEventVoteProcess::kConfirmPopup);
            if (counting) lastCounting = counting;
            if (confirm) lastConfirm = confirm;
            // In "ok", "ok" the first press has already closed the popup, so shown() gives null
            // and the remembered pointer is used. It is still good because no frame has run since
            // that press. "cancel" has no such fallback, so "zero owned" also proves that OK left
            // the popup open.
            if (!counting && step == "ok") counting = lastCounting;
            if (!confirm && step == "yes") confirm = lastConfirm;
            auto* reward = shown<AwardEventRewardPopup>(AwardEventVoteProcess::kRewardPopup);
            auto* sub = shown<AwardEventGetSubItemPopup>(AwardEventVoteProcess::kSubItemPopup);
            auto* category = shown<AwardEventCategorySelectPopup>(AwardEventVoteProcess::kCategoryPopup);
            if (step == "plus") {
                ASSERT_NE(counting, nullptr);
                auto* plus = dynamic_cast<CommonPressButton*>(counting->getObject("_addButton"));
                ASSERT_NE(plus, nullptr);
                // Calls the button's callback directly, so no touch position or hit test is
                // involved.
                plus->getCallbackOnButton()(plus);
            } else if (step == "ok" || step == "cancel") {
                ASSERT_NE(counting, nullptr);
                if (step == "ok")
                    counting->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
                else
                    counting->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
                continue; // the next step comes in the same frame
            } else if (step == "yes" || step == "no") {
                ASSERT_NE(confirm, nullptr);
                if (step == "yes")
                    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
                else
                    confirm->onClickedCancelButton(nullptr, PartsBase::kTouchUpInside);
                // As with the counting popup, skipping the frames lets a second "yes" reach the
                // confirmation while it closes.
                continue;
            } else if (step == "key") {
                // In every road that uses it the key belongs to the process, even when no popup
                // has finished opening or closing.
                EXPECT_TRUE(host->process->handleBackKey());
            } else if (step == "reward") {
                ASSERT_NE(reward, nullptr);
                reward->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
            } else if (step == "left" || step == "right") {
                ASSERT_NE(sub, nullptr);
                if (step == "left")
                    sub->onClickedLeftButton(nullptr, PartsBase::kTouchUpInside);
                else
                    sub->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
            } else if (step == "cat5") {
                ASSERT_NE(category, nullptr);
                // The category is told by the node handed in; this one must come out of the
                // callback as 5.
                category->btnEvent(category->getObject("category_love_latter"), PartsBase::kTouchUpInside);
            } else if (step == "wait") {
                // Running out of frames is not an error here; a "reward" step that follows then
                // finds no popup and stops the road.
                testsupport::runFramesUntil(
                    [&] {
                        return shown<AwardEventRewardPopup>(AwardEventVoteProcess::kRewardPopup) != nullptr;
                    },
                    600);
            }
            frames(10);
        }
        // Needed by roads that end in "cancel" or "no": those steps skip the frames above, so
        // their popups have not had time to close yet.
        frames(10);
        EXPECT_EQ(host->heard, road.heard);
        EXPECT_EQ(requestsTo("event/award/vote"), road.sends);
        EXPECT_EQ(childrenNamed(AwardEventVoteProcess::kConfirmPopup), 0) << "every confirmation has closed";
        EXPECT_EQ(categories, road.categories);
        // With exactly one send, the loop below can only pick up that one body.
        if (road.sends == 1) {
            std::string body;
            for (const auto& r : server->requests())
                if (r.apiPath == "event/award/vote") body = requestfixture::ownFields(r);
            EXPECT_NE(body.find("\"voteCount\":" + std::to_string(road.sentCount)), std::string::npos)
                << body;
        }
        // A road is finished when the last thing heard is "success" or "cancel". Ending on "hide"
        // means that the vote's popups are still up, so the process must still count as voting and
        // refuse to be seen as done.
        const bool finished = !road.heard.empty() && road.heard.back() != "hide";
        EXPECT_EQ(host->process->getIsVoting(), !finished);
    }
}

TEST_F(AwardEventVoteProcessTest, EachRewardReachedShowsItsPopupAndTheNextStepWhenThereIsOne) {
    server->setReply("event/award/vote", kVoted);
    // The reply, not this count, decides the popups: kVoted lists steps 2 and 3, at 20 and 30
    // votes, so the first popup has a next step to show and the second has none.
    host->process->vote(3);
    testsupport::runFramesUntil(
        [&] { return shown<AwardEventRewardPopup>(AwardEventVoteProcess::kRewardPopup) != nullptr; }, 600);
    auto* first = shown<AwardEventRewardPopup>(AwardEventVoteProcess::kRewardPopup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), AwardEventVoteProcess::kPopupZOrder);
    // An absent label gives a marker text, so the comparison fails with a readable value instead
    // of a null access.
    auto text = [](engine::Node* p, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(testsupport::findNamed(p, name));
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_NE(testsupport::findNamed(first, "_nextPointBaseNode"), nullptr) << "step 3 follows step 2";
    // rfind with position 0 is a prefix test: the text must begin with "30", whatever unit
    // follows.
    EXPECT_EQ(text(first, "_nextPointLabel[1]").rfind("30", 0), 0u) << "the next step's count and unit";
    EXPECT_NE(text(first, "_titleLabel").find("20"), std::string::npos);
    first->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    frames(10);
    // Both reward popups have the same name; the open state is what tells this one from the first,
    // which has just been closed.
    auto* last = shown<AwardEventRewardPopup>(AwardEventVoteProcess::kRewardPopup);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(testsupport::findNamed(last, "_nextPointBaseNode"), nullptr)
        << "the last step: the short popup";
    last->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    frames(10);
    auto* sub = shown<AwardEventGetSubItemPopup>(AwardEventVoteProcess::kSubItemPopup);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getText("_titleLabel"), "White roseGET!");
    EXPECT_EQ(sub->getText("_obtainedItemLabel").rfind("White rose 1", 0), 0u);
    // A second press while it closes reaches nothing: one category popup.
    sub->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
    // Pressed with no frame in between, so the pointer is still good and the popup is only
    // starting to close.
    sub->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
    frames(10);
    EXPECT_EQ(childrenNamed(AwardEventVoteProcess::kCategoryPopup), 1);
}

TEST_F(AwardEventVoteProcessTest, AVoteSendsItsFieldsAndShowsTheTotalsInTheAnimation) {
    TVotingStatus before;
    before.accountId = 100001;
    before.awardEventId = 12;
    before.votingType = VotingType::Main;
    before.cardId = kCard;
    // Four votes before and three now give the 7 in the reply, so the animation's two totals agree
    // with the stored row and the server.
    before.voteCount = 4;
    TVotingStatusDao::updateEntity(before);
    server->setReply("event/award/vote", kVoted);
    host->process->startItemVote(event, kCard, kCard, VotingType::Main, VotingSubType{});
    frames(10);
    auto* counting = shown<AwardEventVoteCountingPopup>(AwardEventVoteProcess::kCountingPopup);
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(counting->getLocalZOrder(), AwardEventVoteProcess::kPopupZOrder);
    // Adds 2 to the starting count of 1, which makes the 3 found in the body below.
    counting->voteRose(2);
    counting->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // Found without running a frame: the confirmation is opened inside the counting popup's OK
    // handler.
    auto* confirm = shown<AwardEventVoteConfirmPopup>(AwardEventVoteProcess::kConfirmPopup);
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 600);
    // The card's art is fetched first (none on the fixture's asset server), then the animation.
    PartsBase* voted = nullptr;
    // The animation is recognised by a label only it is expected to hold. Checking on every frame
    // catches it while it plays, and since no frame runs after the match, the pointer stays good
    // for the checks that follow.
    testsupport::runFramesUntil(
        [&] {
            for (engine::Node* child : host->getChildren())
                if (auto* part = dynamic_cast<PartsBase*>(child);
                    part && part->getObject("_votedCountAfterLabel"))
                    voted = part;
            return voted != nullptr;
        },
        300);
    ASSERT_NE(voted, nullptr) << "the voted animation plays";
    EXPECT_EQ(voted->getLocalZOrder(), AwardEventVoteProcess::kVotedAnimZOrder);
    auto label = [voted](const char* name) {
        auto* l = dynamic_cast<engine::Label*>(voted->getObject(name));
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(label("_votedCountBeforeLabel"), "4");
    EXPECT_EQ(label("_votedCountAfterLabel"), "7");
    EXPECT_TRUE(voted->getNodeVisible("_nowVotedItemCountRedLabel"));
    EXPECT_FALSE(voted->getNodeVisible("_nowVotedItemCountWhiteLabel"));
    // The 22 comes from the reply's userItemList, which shows that the new item count was stored
    // before the last popup.
    EXPECT_EQ(TUserItemDao::selectById(100001, kMainItem).num, 22);
    EXPECT_TRUE(host->process->getIsVoting()) << "until the last popup";
    const auto reqs = server->requests();
    std::string body;
    for (const auto& r : reqs)
        if (r.apiPath == "event/award/vote") body = requestfixture::ownFields(r);
    // The whole text is compared, so an extra field, another key order or a card id sent as a
    // number instead of a string would fail here.
    EXPECT_EQ(body,
              R"({"awardEventId":12,"cardId":"5000000001","voteCount":3,"votingSubType":0,"votingType":1})");
}

} // namespace
