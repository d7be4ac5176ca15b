// One vote on a host screen against the fixture game server, as one table of roads: what was
// sent, which popup shows, how often the host hears cancel or success, and whether the screen
// may vote again (isVoting). The counting, confirm, reward and extra-item popups are still to
// come, so a road starts where the chosen count is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Config/HomeRequestFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"

namespace {

constexpr long long kCard = 5000000001LL;

// The process with its count chosen, as the counting and confirm popups will hand it over.
struct Probe : AwardEventVoteProcess {
    using AwardEventVoteProcess::AwardEventVoteProcess;
    void vote(int count) {
        isVoting = true;
        voteCount = count;
        requestVoteApi();
    }
};

// A host screen: it forwards its request ends and back key, and counts what it hears.
struct Host : PelmoraCoreLayer {
    static Host* create() { return engine::createAutoreleased<Host>(); }
    void eventConnectionEnd(std::string path, engine::Ref* request) override {
        if (process && process->handleEventConnectionEnd(path, request)) return;
        ends.push_back(path);
    }
    engine::RefPtr<Probe> process;
    std::vector<std::string> ends;
    std::vector<std::string> heard;
};

class AwardEventVoteProcessTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        homefixture::useFixtureGameServer(*server);
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        ConfigLogin::getInstance()->_gameServerId = 1;
        event.awardEventId = 12;
        newHost();
    }
    // A fresh screen with a fresh process, the server's record cleared.
    void newHost() {
        if (host) {
            host->process = nullptr;
            host->removeFromParent();
        }
        server->clearRequests();
        server->clearFault("event/award/vote");
        ConfigAllFileData::getInstance()->resetChangeLineTimes();
        host = Host::create();
        scene->addChild(host);
        auto* p = new Probe(host);
        host->process = engine::RefPtr<Probe>(p);
        p->release();
        p->onShowLoading([this] { host->heard.push_back("show"); });
        p->onHideLoading([this] { host->heard.push_back("hide"); });
        p->onSuccess([this] { host->heard.push_back("success"); });
        p->onCancel([this] { host->heard.push_back("cancel"); });
        frames(1);
    }
    void TearDown() override {
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 300);
        host->process = nullptr;
        server->stop();
        engine::HttpClient::destroyInstance();
        PlatformUtils::resetForTests();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        EngineFixture::TearDown();
    }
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
    PelmoraPopupBase* popup() const { return host->getCurrentPopup(); }

    std::unique_ptr<fixture::FixtureServer> server;
    Host* host = nullptr;
    AwardEventInfoDto event;
};

const char* kVoted = R"({"status":0,"result":{"voteCount":3,
    "votingStatus":{"accountId":"100001","awardEventId":12,"votingType":"1","votingSubType":"0",
                    "cardId":"5000000001","voteCount":7},
    "userItemList":[{"accountId":"100001","itemId":"94001","num":22}],
    "rewardList":[{"seqNo":1},{"seqNo":2}],
    "subVoteItemList":[{"count":1,"itemId":"94002"}]}})";

TEST_F(AwardEventVoteProcessTest, WithoutACountingPopupAStartedVoteEndsAtOnce) {
    EXPECT_TRUE(host->process->startItemVote(event, kCard, kCard, VotingType::Main, VotingSubType{}));
    settle(5);
    EXPECT_EQ(host->heard, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(host->process->getIsVoting());
    EXPECT_EQ(requestsTo("event/award/vote"), 0);
}

struct Road {
    const char* name;
    fixture::Fault fault; // on "event/award/vote"
    const char* reply;    // when no fault
    const char* press;    // "button" of the host's popup, "key" the back key, or nothing
    std::vector<std::string> heard;
    bool stillVoting;
    int sends;
};

fixture::Fault status(int code) {
    fixture::Fault f;
    f.replyStatus = code;
    return f;
}
fixture::Fault dropped() {
    fixture::Fault f;
    f.kind = fixture::FaultKind::Drop;
    return f;
}

TEST_F(AwardEventVoteProcessTest, Roads) {
    const Road roads[] = {
        // The animation, then the rewards and the extra item (their popups still to come), then success.
        {"voted", {}, kVoted, nullptr, {"show", "hide", "success"}, false, 1},
        // Out of the voting term: the host's notice; the vote stays open as the server refused it.
        {"code 66", status(66), nullptr, "button", {"show", "hide"}, true, 1},
        // Another refusal: the message's button cancels.
        {"code 69 button", status(69), nullptr, "button", {"show", "hide", "cancel"}, false, 1},
        {"code 69 back key", status(69), nullptr, "key", {"show", "hide", "cancel"}, false, 1},
        // No reply: sent once (the vote spends items), and closing the error popup cancels.
        {"lost reply", dropped(), nullptr, "button", {"show", "hide", "cancel"}, false, 1},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        newHost();
        if (road.reply) server->setReply("event/award/vote", road.reply);
        if (road.fault.replyStatus || road.fault.kind != fixture::FaultKind::None) {
            server->setReply("event/award/vote", R"({"status":0,"result":{}})");
            server->setFault("event/award/vote", road.fault);
        }
        host->process->vote(3);
        settle();
        const std::string press = road.press ? road.press : "";
        if (press == "button") {
            ASSERT_NE(popup(), nullptr);
            popup()->pressButton(popup()->getButtonLabels().size() - 1);
        } else if (press == "key") {
            EXPECT_TRUE(host->process->handleBackKey());
        } else {
            EXPECT_FALSE(host->process->handleBackKey()) << "no popup of the vote is left";
        }
        settle(30);
        EXPECT_EQ(host->heard, road.heard);
        EXPECT_EQ(host->process->getIsVoting(), road.stillVoting);
        EXPECT_EQ(requestsTo("event/award/vote"), road.sends);
        EXPECT_TRUE(host->ends.empty()) << "the vote's end is the process's";
    }
}

TEST_F(AwardEventVoteProcessTest, AVoteSendsItsFieldsAndShowsTheTotalsInTheAnimation) {
    TVotingStatus before;
    before.accountId = 100001;
    before.awardEventId = 12;
    before.votingType = VotingType::Main;
    before.cardId = kCard;
    before.voteCount = 4;
    TVotingStatusDao::updateEntity(before);
    server->setReply("event/award/vote", kVoted);
    host->process->startItemVote(event, kCard, kCard, VotingType::Main, VotingSubType{});
    host->heard.clear();
    host->process->vote(3);
    testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 600);
    // The card's art is fetched first (none on the fixture's asset server), then the animation.
    PartsBase* voted = nullptr;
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
    EXPECT_EQ(TUserItemDao::selectById(100001, 94001).num, 22);
    EXPECT_TRUE(host->process->getIsVoting()) << "until the animation ends";
    frames(60);
    EXPECT_EQ(host->heard, (std::vector<std::string>{"show", "hide", "success"}));
    EXPECT_FALSE(host->process->getIsVoting());
    const auto reqs = server->requests();
    std::string body;
    for (const auto& r : reqs)
        if (r.apiPath == "event/award/vote") body = homefixture::ownFields(r);
    EXPECT_EQ(body,
              R"({"awardEventId":12,"cardId":"5000000001","voteCount":3,"votingSubType":0,"votingType":1})");
}

} // namespace
