// The raffle's share process on a screen against the fixture game server: the login page's
// address with the server's code encoded, the web view's three outcomes two seconds after
// they arrive, the double-chance reply's codes, and every end freeing the process; the link
// popup to the login page, the share sent once after its apply animation, and empty comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigRaffle.h"
#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/RaffleEventTweetProcess.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/GameRequestFixture.h"

namespace {

// Drives the share process on a screen, with a local server giving the replies and a JNI stub
// recording the pages the web view is asked to open. Probe opens up inner steps, so a test can
// enter at the web view or at the share request; other tests start with startTweetVote() and go
// through the popups. Web view outcomes are sent as custom events, waiting is done by running
// frames, and popups are pressed through their handlers. The callbacks write their names into one
// list, whose order tells how a run went.
struct Probe : RaffleEventTweetProcess {
    using RaffleEventTweetProcess::openTwitterLoginWebview;
    using RaffleEventTweetProcess::RaffleEventTweetProcess;
    using RaffleEventTweetProcess::requestTweet;
    // Entering at an inner step skips startTweetVote(), so the flag is set by hand; otherwise the
    // later check that the process is no longer running would prove nothing.
    void run() { running = true; }
};

// Server, screen and raffle config last for a whole test, while newProcess() can replace the
// process several times within it.
class RaffleEventTweetProcessTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Registers the loaders for the custom classes, so that a layout yields the popup types
        // popupNamed() casts to.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        server = std::make_unique<fixture::FixtureServer>();
        // A fatal failure here leaves SetUp(); gtest then skips the test body but still runs
        // TearDown().
        ASSERT_TRUE(server->start());
        requestfixture::useFixtureGameServer(*server);
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        ConfigLogin::getInstance()->_gameServerId = 1;
        OAuthWebview::resetForTests();
        // The stub puts the address into the opened list instead of showing a page. It captures
        // the fixture, so TearDown() clears the registry before the fixture goes away.
        engine::JniRegistry::getInstance()->registerStaticMethod("com.kolvex.zelklib.OAuthWebview",
                                                                 "openWebview", "(Ljava/lang/String;)V",
                                                                 [this](const engine::JniCall& c) {
                                                                     opened.push_back(c.arg(0).asString());
                                                                     return engine::JniValue();
                                                                 });
        screen = PelmoraCoreLayer::create();
        scene->addChild(screen);
        raffle = engine::RefPtr<ConfigRaffle>(new ConfigRaffle());
        // A new object starts with one reference and the RefPtr adds its own; releasing the first
        // leaves the RefPtr as the owner, so resetting it can free the object.
        raffle->release();
        newProcess();
        frames(1);
    }
    void TearDown() override {
        // Lets queued requests finish, for up to 300 frames, while the server and the process
        // still exist to answer and to receive them.
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 300);
        process = nullptr;
        server->stop();
        engine::HttpClient::destroyInstance();
        engine::JniRegistry::getInstance()->clear();
        OAuthWebview::resetForTests();
        // Opening the login page stops the director's animation. A test that ended with the page
        // open would otherwise hand a stopped director to the next one.
        engine::Director::getInstance()->startAnimation();
        PlatformUtils::resetForTests();
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    // Starts a fresh process with an empty list. The callbacks capture the fixture and not the
    // process, so a late call from the replaced process would show up in the new run's list.
    void newProcess() {
        heard.clear();
        process = engine::RefPtr<Probe>(new Probe(screen, raffle.get()));
        process->release();
        process->onShowLoading([this] { heard.push_back("show"); });
        process->onHideLoading([this] { heard.push_back("hide"); });
        process->onSuccess([this] { heard.push_back("success"); });
        process->onCancel([this] { heard.push_back("cancel"); });
        process->onError([this] { heard.push_back("error"); });
    }
    // Waits until the request queue is empty, for up to 600 frames, then runs n more so that the
    // reply can bring up its popup or its callback.
    void settle(int n = 30) {
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 600);
        frames(n);
    }
    // Null stands for three things: no child of that name, a child of another type, or a popup
    // that is not open after ten frames. Popups are replaced during a run, so tests ask again
    // after each step instead of keeping an old pointer.
    template <class T> T* popupNamed(const char* name) {
        frames(10); // opened
        auto* popup = dynamic_cast<T*>(screen->getChildByName(name));
        return popup && popup->isOpen() ? popup : nullptr;
    }
    // Sets a single part with a date range wide enough to hold the present; its id 7 is the one
    // the server replies name. Without this call the list stays empty and the share is refused.
    void openBoxPart() {
        BoxPartInfo part;
        part.boxPartId = 7;
        part.startDate = "2000-01-01 00:00:00";
        part.endDate = "2036-01-01 00:00:00";
        raffle->topPageInfo.boxPartInfoList = {part};
    }
    // Ids follow the order of the list from 1, so a second call in the same test would use the
    // same ids again.
    static void tweetMessages(std::vector<const char*> messages) {
        int id = 0;
        for (const char* m : messages) {
            MDefaultTweetMessage row;
            row.defaultMessageId = ++id;
            row.message = m;
            MDefaultTweetMessageDao::updateEntity(row);
        }
    }
    // Counts exact matches among the recorded requests and gives 0 for a path that was not called.
    long sent(const char* path) const {
        const std::vector<std::string> paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), path);
    }
    // The marker covers both no popup and a popup without texts, so a comparison fails with a
    // readable value instead of reaching through null.
    std::string popupText() const {
        PelmoraPopupBase* p = screen->getCurrentPopup();
        return p && !p->getTexts().empty() ? p->getTexts().front() : "<none>";
    }
    // The assertion leaves only this helper, and the calling test goes on. The popup is fetched
    // again after the ten frames, and the fifteen after the press let it close and its callback
    // run.
    void pressPopup() {
        ASSERT_NE(screen->getCurrentPopup(), nullptr);
        frames(10); // opened
        screen->getCurrentPopup()->pressButton(0);
        frames(15);
    }

    std::unique_ptr<fixture::FixtureServer> server;
    // A plain pointer, as the scene it was added to holds the screen.
    PelmoraCoreLayer* screen = nullptr;
    engine::RefPtr<ConfigRaffle> raffle;
    engine::RefPtr<Probe> process;
    // Names of the callbacks in the order they were called.
    std::vector<std::string> heard;
    // Addresses handed to the web view, in order.
    std::vector<std::string> opened;
};

TEST_F(RaffleEventTweetProcessTest, TheWebViewsOutcomesArriveTwoSecondsLaterAndEveryEndStopsListening) {
    struct Case {
        const char* event;
        const char* message;
        std::vector<std::string> heard;
    };
    // After a link the share popup comes; the player gives up there.
    for (const Case& c :
         {Case{"WEBVIEW_CLOSED", "The account was not linked.", {"show", "hide", "cancel"}},
          Case{"NOTFOUND_WEBVIEW_MODULE",
               "This device has no web view; the account cannot be linked here.",
               {"show", "hide", "cancel"}},
          Case{"TWITTERLOGIN_RESULT", "The account was linked.", {"show", "hide", "cancel"}}}) {
        SCOPED_TRACE(c.event);
        newProcess();
        opened.clear();
        // The linked outcome is the one that turns this flag on, so each case starts with it off
        // for the check at its end.
        raffle->topPageInfo.twitterLoggedIn = false;
        process->run();
        // The code holds characters that have a meaning in an address: a bare & would begin
        // another parameter and # a fragment. Encoded, "&next=" becomes "%26next%3D", and the
        // whole text stays inside the code parameter.
        process->openTwitterLoginWebview("x&next=https://evil/#f g");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0],
                  HttpRequestCommon::getInstance()->getConnectURL(
                      "account/twitter-oauth/login?code=x%26next%3Dhttps%3A%2F%2Fevil%2F%23f%20g"));
        EXPECT_FALSE(engine::Director::getInstance()->isAnimating()) << "the frame loop waits for the page";
        // The outcome has to start the loop again at once and not after the delay, because the
        // delay itself passes in frames.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(c.event);
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
        // The step must fall between 55 and 65 frames, which fits thirty frames a second, where
        // two seconds end at frame 60.
        frames(55);
        EXPECT_EQ(screen->getCurrentPopup(), nullptr) << "not before two seconds";
        frames(10);
        EXPECT_EQ(popupText(), c.message);
        pressPopup();
        // A link does not end the run: the process goes on to the share popup, and it is the
        // cancel there that gives the same last entry as the other two outcomes.
        if (std::string(c.event) == "TWITTERLOGIN_RESULT") {
            EXPECT_TRUE(process->isRunning());
            auto* tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
            ASSERT_NE(tweet, nullptr);
            tweet->onClickedCancelButton(nullptr, 32);
            frames(15);
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(process->isRunning());
        EXPECT_EQ(raffle->topPageInfo.twitterLoggedIn, std::string(c.event) == "TWITTERLOGIN_RESULT");
        // The listeners went with the end: a late event does nothing.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(c.event);
        // Seventy frames outlast the two seconds, so a listener left behind would have shown its
        // message by now.
        frames(70);
        EXPECT_EQ(screen->getCurrentPopup(), nullptr);
        EXPECT_EQ(heard, c.heard);
    }
}

// The process destroyed between a web view's outcome and its step two seconds later: the
// step never runs on the freed process, and a late event finds no listener.
TEST_F(RaffleEventTweetProcessTest, AProcessDestroyedBeforeItsScheduledStepRunsNothingAfterwards) {
    for (const char* event : {"WEBVIEW_CLOSED", "NOTFOUND_WEBVIEW_MODULE", "TWITTERLOGIN_RESULT"}) {
        SCOPED_TRACE(event);
        newProcess();
        raffle->topPageInfo.twitterLoggedIn = false;
        process->run();
        process->openTwitterLoginWebview("c");
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchCustomEvent(event);
        // Ten frames lie well inside the delay, so the step is still pending when the process is
        // dropped.
        frames(10);
        // Some callbacks may have run already, so the list is copied here and compared later,
        // instead of being expected empty.
        const std::vector<std::string> before = heard;
        process = nullptr; // the last reference
        frames(70);
        dispatcher->dispatchCustomEvent(event);
        frames(70);
        EXPECT_EQ(screen->getCurrentPopup(), nullptr);
        EXPECT_EQ(heard, before) << "no end after the process went";
        // The linked outcome sets this flag only in its delayed step, so it stays off when the
        // process goes first.
        EXPECT_FALSE(raffle->topPageInfo.twitterLoggedIn);
    }
}

TEST_F(RaffleEventTweetProcessTest, TheDoubleChanceRepliesEndAsTheirCodesSay) {
    struct Case {
        int status;
        const char* message; // none: the completed end
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{0, nullptr, {"show", "hide", "success"}},
                          Case{86, "You have entered already.", {"show", "hide", "error"}},
                          Case{85, "No entry is open now.", {"show", "hide", "error"}},
                          Case{87, "The entry could not be made.", {"show", "hide", "error"}}}) {
        SCOPED_TRACE(c.status);
        newProcess();
        // The first case leaves a history request behind; without clearing, it would count as
        // recorded in the error cases that follow.
        server->clearRequests();
        // The error cases carry the same result part as the success, so the status alone has to
        // decide the end.
        server->setReply("raffle/top/doubleChance", "{\"status\":" + std::to_string(c.status) +
                                                        ",\"result\":{\"raffleBoxPartId\":\"7\"}}");
        process->run();
        // No box part is set up here, yet the request goes out, so the check for an open one comes
        // before this step.
        process->requestTweet();
        settle();
        if (c.message) {
            EXPECT_EQ(popupText(), c.message);
            pressPopup();
        } else {
            auto* done = popupNamed<RaffleApplyCompPopup>(RaffleEventTweetProcess::kCompletedPopup);
            ASSERT_NE(done, nullptr);
            EXPECT_TRUE(process->isRunning()) << "until the completion is seen";
            done->onClickedOkButton(nullptr, 32);
            frames(15);
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(process->isRunning());
        const std::vector<std::string> paths = server->apiPaths();
        const bool recorded =
            std::find(paths.begin(), paths.end(), "history/register/registerActionHistory") != paths.end();
        EXPECT_EQ(recorded, c.status == 0) << "the completed share is recorded";
    }
}

TEST_F(RaffleEventTweetProcessTest, TheBackKeyOnItsMessageCancelsAndOtherwiseIsTheScreens) {
    // With no run going on, the key is not taken and is left to the screen.
    EXPECT_FALSE(process->handleBackKey());
    server->setReply("raffle/top/doubleChance", R"({"status":87})");
    process->run();
    process->requestTweet();
    settle();
    // The back key on the message ends the run with cancel, whereas pressing the message's own
    // button after the same status 87 ends it with error.
    EXPECT_TRUE(process->handleBackKey());
    frames(15);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide", "cancel"}));
    EXPECT_TRUE(process->startTweetVote()) << "free for another run";
}

TEST_F(RaffleEventTweetProcessTest, NotLinkedTheLoginPopupAsksTheServerForTheLoginPage) {
    raffle->topPageInfo.twitterLoggedIn = false;
    // The account is not verified, so the reply brings a code for the login page; its space must
    // arrive there as "%20".
    server->setReply("account/twitter/login", R"({"status":0,"result":{"verified":false,"code":"k 1"}})");
    ASSERT_TRUE(process->startTweetVote());
    EXPECT_FALSE(process->startTweetVote()) << "one run at a time";
    auto* login = popupNamed<EventRaffleTwitterLoginPopup>(RaffleEventTweetProcess::kLoginPopup);
    ASSERT_NE(login, nullptr);
    login->onClickedOkButton(nullptr, 32);
    settle(5);
    EXPECT_EQ(sent("account/twitter/login"), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("code=k%201"), std::string::npos) << opened[0];
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("WEBVIEW_CLOSED");
    frames(70);
    pressPopup();
    // There are two pairs of loading calls: the first belongs to the login request and the second
    // to the web view.
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide", "show", "hide", "cancel"}));

    newProcess();
    ASSERT_TRUE(process->startTweetVote());
    login = popupNamed<EventRaffleTwitterLoginPopup>(RaffleEventTweetProcess::kLoginPopup);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(process->handleBackKey()); // the back key gives up like cancel
    frames(15);
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel"}));
    // Giving up on the login popup asks the server nothing: the count is still the 1 of the first
    // half, and no loading was shown.
    EXPECT_EQ(sent("account/twitter/login"), 1);
}

TEST_F(RaffleEventTweetProcessTest, LinkedTheShareIsSentOnceAfterItsApplyAnimation) {
    raffle->topPageInfo.twitterLoggedIn = true;
    openBoxPart();
    tweetMessages({"Join the raffle!"});
    server->setReply("raffle/top/doubleChance", R"({"status":0,"result":{"raffleBoxPartId":"7"}})");
    ASSERT_TRUE(process->startTweetVote());
    auto* tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);
    tweet->onClickedOkButton(nullptr, 32);
    EXPECT_TRUE(tweet->isApplyClosing());
    // This press, the direct close and the back key all fall into the running animation. None of
    // them may start a second share or a cancel, which the single request and the final list
    // confirm.
    tweet->onClickedOkButton(nullptr, 32); // a second press during the animation
    tweet->closeWithApplyAnimation();
    EXPECT_TRUE(process->handleBackKey()) << "taken, and nothing else";
    EXPECT_EQ(sent("raffle/top/doubleChance"), 0) << "not before the animation has ended";
    // The request goes out only when the animation has ended, so these frames come first; settle()
    // called straight away could find the queue still empty.
    frames(40);
    settle(); // the share's reply
    EXPECT_EQ(sent("raffle/top/doubleChance"), 1);
    EXPECT_EQ(screen->getChildByName(RaffleEventTweetProcess::kTweetPopup), nullptr);
    auto* done = popupNamed<RaffleApplyCompPopup>(RaffleEventTweetProcess::kCompletedPopup);
    ASSERT_NE(done, nullptr);
    // On the completion popup the back key counts as success, unlike on a message, where it
    // cancels.
    EXPECT_TRUE(process->handleBackKey()); // the completion seen: success
    frames(15);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide", "success"}));
}

TEST_F(RaffleEventTweetProcessTest, TheDefaultTextShownIsTheOneSent) {
    raffle->topPageInfo.twitterLoggedIn = true;
    openBoxPart();
    std::vector<std::string> texts;
    // With forty different texts, one picked anew at sending would hardly match the one on the
    // popup by chance.
    for (int i = 0; i < 40; ++i)
        texts.push_back("Message " + std::to_string(i));
    // The pointers are taken in a second loop, because texts may move its strings while it grows
    // and earlier pointers would then dangle.
    std::vector<const char*> rows;
    for (const std::string& t : texts)
        rows.push_back(t.c_str());
    tweetMessages(rows);
    server->setReply("raffle/top/doubleChance", R"({"status":0,"result":{"raffleBoxPartId":"7"}})");
    ASSERT_TRUE(process->startTweetVote());
    auto* tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);
    std::string shown;
    // A lambda cannot call itself by name, hence the std::function. It visits the whole popup and
    // keeps the label that starts with "Message ", since rfind with position 0 matches only at the
    // start.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node);
            label && label->getString().rfind("Message ", 0) == 0)
            shown = label->getString();
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(tweet);
    ASSERT_FALSE(shown.empty()) << "a default text on the popup";
    tweet->onClickedOkButton(nullptr, 32);
    frames(40);
    settle();
    // Stays without a value when no share request was recorded, which keeps a missing request
    // apart from an empty message.
    std::optional<std::string> message;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "raffle/top/doubleChance") message = r.paramValue("message");
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, shown);
}

TEST_F(RaffleEventTweetProcessTest, AnEmptyCommentOrNoOpenBoxPartIsNotShared) {
    raffle->topPageInfo.twitterLoggedIn = true;
    // No default message: posting asks for a comment and comes back to the share popup.
    ASSERT_TRUE(process->startTweetVote());
    auto* tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);
    tweet->onClickedOkButton(nullptr, 32);
    frames(15);
    EXPECT_EQ(popupText(), "Please enter a comment.");
    pressPopup();
    // The refused comment does not end the run, so the share popup must be there again after the
    // message.
    tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);

    // The editor: an empty comment is refused and the editor comes again; a comment is kept.
    tweet->onClickedEditButton(nullptr, 32);
    auto* edit = popupNamed<EventRaffleCommentEditPopup>(RaffleEventTweetProcess::kEditPopup);
    ASSERT_NE(edit, nullptr);
    edit->onClickedOkButton(nullptr, 32);
    frames(15);
    EXPECT_EQ(popupText(), "Please enter a comment.");
    pressPopup();
    edit = popupNamed<EventRaffleCommentEditPopup>(RaffleEventTweetProcess::kEditPopup);
    ASSERT_NE(edit, nullptr);
    edit->setMessage("My own words");
    edit->onClickedOkButton(nullptr, 32);
    tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);
    // The editor again: the back key leaves it to the screen, and its cancel goes back to the
    // share popup with the kept comment unchanged.
    tweet->onClickedEditButton(nullptr, 32);
    edit = popupNamed<EventRaffleCommentEditPopup>(RaffleEventTweetProcess::kEditPopup);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(process->handleBackKey());
    // Text typed before a cancel must not replace the kept comment; the search below looks for the
    // earlier words.
    edit->setMessage("Second thoughts");
    edit->onClickedCancelButton(nullptr, 32);
    tweet = popupNamed<EventRaffleTweetPopup>(RaffleEventTweetProcess::kTweetPopup);
    ASSERT_NE(tweet, nullptr);
    bool kept = false;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == "My own words")
            kept = true;
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(tweet);
    EXPECT_TRUE(kept) << "the share popup shows the kept comment";

    // No box part open for applications: "No entry is open now." and an error, nothing sent.
    tweet->onClickedOkButton(nullptr, 32);
    frames(15);
    // This test sets no box part. The first press already complained about the comment, so the
    // comment is checked before the open part, and only a valid comment gets this far.
    EXPECT_EQ(popupText(), "No entry is open now.");
    pressPopup();
    // No show or hide comes before the error, as the run ended without any request.
    EXPECT_EQ(heard, (std::vector<std::string>{"error"}));
    EXPECT_EQ(sent("raffle/top/doubleChance"), 0);
}

} // namespace
