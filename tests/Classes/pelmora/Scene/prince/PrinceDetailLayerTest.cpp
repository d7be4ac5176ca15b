// The prince detail read from its layout against the fixture server: what each kind of
// card sends and shows on entry (the release list under its cover for an own deck prince,
// the other player's status, previews from the master row), a refused or failed reply that
// must not leave the cover up or the screen busy, the lock's outcomes with the row after,
// and the back button by the previous scene.
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigOthersStatus.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kAccount = 100001;
constexpr const char* kOk = R"({"status":0,"result":{}})";

class PrinceDetailTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        TAccountDao::updateEntity(a);
        master(10001, 1); // a deck prince
        master(90001, 0); // a material
        own(1001, 10001, 0);
        own(1003, 90001, 0);
        server->setReply("card/archive/getNonReleaseList", R"({"status":0,"result":[]})");
        server->setReply("card/detail/protect", kOk);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        ScreenRequestTest::TearDown();
        ConfigCardReleaseInfo::destroyInstance();
    }
    static void clearTables() {
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void master(std::int64_t cardId, int deckAssignType) {
        MCard c;
        c.cardId = cardId;
        c.name = "P" + std::to_string(cardId);
        c.deckAssignType = deckAssignType;
        c.maxCardLevel = 20;
        c.baseHp = 500;
        c.baseAttackPoint = 50;
        c.baseRecoveryPoint = 10;
        MCardDao::updateEntity(c);
    }
    static void own(std::int64_t userCardId, std::int64_t cardId, int locked) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = 3;
        c.maxCardLevel = 10;
        c.hp = 600;
        c.protectionExists = locked;
        TUserCardDao::updateEntity(c);
    }
    PrinceDetailLayer* open(int dispType, std::int64_t targetId, std::int64_t subTargetId = 0) {
        parameter = std::make_unique<PrinceDetailLayerParameter>();
        parameter->dispType = dispType;
        parameter->targetId = targetId;
        parameter->subTargetId = subTargetId;
        layer = dynamic_cast<PrinceDetailLayer*>(PartsBase::loadUI(PrinceDetailLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter.get());
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
        manager->types.clear();
        manager->parameters.clear();
    }
    bool covered() const {
        LoadingLayerModule* loading = layer->getLoadingLayerModule();
        return loading && loading->getFadeLayer() && loading->getFadeLayer()->getParent();
    }
    std::vector<std::string> sent() {
        std::vector<std::string> paths;
        for (const std::string& p : server->apiPaths())
            if (p != "load/data/cardStory") paths.push_back(p);
        return paths;
    }

    PrinceDetailLayer* layer = nullptr; // the running scene holds it
    std::unique_ptr<PrinceDetailLayerParameter> parameter;
};

TEST_F(PrinceDetailTest, EachKindOfCardAsksForWhatItNeeds) {
    struct Case {
        const char* name;
        int dispType;
        std::int64_t target;
        std::vector<std::string> requests;
        std::vector<int> scenes; // changes asked for at once or after the caption
        const char* level;
        bool lockShown;
    };
    const std::vector<Case> cases = {
        {"own deck prince", 0, 1001, {"card/archive/getNonReleaseList"}, {}, "3/10", true},
        {"own material", 0, 1003, {}, {}, "--/--", false},
        {"own prince without master row", 0, 1009, {}, {SCENE_PRINCE_LIST_ALL}, "", false},
        {"card preview", 2, 10001, {}, {}, "1/20", false},
        {"reward preview", 3, 10001, {}, {}, "1/20", false},
        {"unknown NPC", 4, 77, {}, {SCENE_TOP_PAGE}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        ASSERT_NE(open(c.dispType, c.target), nullptr);
        waitIdle();
        pumpUntil([&] { return manager->types.size() >= c.scenes.size(); }, 3s);
        EXPECT_EQ(sent(), c.requests);
        EXPECT_EQ(manager->types, c.scenes);
        if (c.scenes.empty()) {
            EXPECT_EQ(layer->getText("_cardLvLabel"), c.level);
            EXPECT_FALSE(covered()) << "the release list's reply takes the cover away";
            EXPECT_EQ(layer->getNodeVisible("_lockButton"), c.lockShown);
        }
        close();
    }
}

TEST_F(PrinceDetailTest, AnotherPlayersPrinceComesFromTheStatusReply) {
    master(10021, 1);
    server->setReply("account/status",
                     R"({"status":0,"result":{"nickName":"Other","lv":30,"friend":false,"isLove":true,)"
                     R"("dearnessLevel":2,"leaderUserCard":{"userCardId":"7001","cardId":"10021",)"
                     R"("cardLevel":5,"maxCardLevel":20,"hp":900}}})");
    ASSERT_NE(open(1, 200002, 7001), nullptr);
    EXPECT_TRUE(layer->isBusy()) << "nothing works until the other prince is in";
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !layer->isBusy(); }, 3s));
    std::string body = "<not sent>";
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "account/status") body = homefixture::ownFields(r);
    EXPECT_EQ(body, R"({"targetAccountId":"200002","targetUserCardId":"7001"})");
    EXPECT_EQ(layer->getUserCard().userCardId, 7001);
    EXPECT_EQ(layer->getText("_cardLvLabel"), "5/20");
    EXPECT_FALSE(layer->getNodeVisible("_lockButton"));
    close();

    // A reply without a prince sends the player home.
    server->setReply("account/status", R"({"status":0,"result":{"leaderUserCard":{"userCardId":"0"}}})");
    ASSERT_NE(open(1, 200002, 7001), nullptr);
    waitIdle();
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

TEST_F(PrinceDetailTest, ARefusedReplyLeavesTheScreenFreeToLeave) {
    struct Case {
        const char* path;
        int dispType;
        std::int64_t target;
    };
    for (const Case& c :
         {Case{"card/archive/getNonReleaseList", 0, 1001}, Case{"account/status", 1, 200002}}) {
        SCOPED_TRACE(c.path);
        server->setReply(c.path, R"({"status":10,"result":{"errorCode":10}})");
        ASSERT_NE(open(c.dispType, c.target), nullptr);
        waitIdle();
        frames(2);
        EXPECT_FALSE(covered());
        EXPECT_FALSE(layer->isBusy());
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_TRUE(c.dispType != 0 || ConfigCardReleaseInfo::getInstance()->getDelegate() == nullptr)
            << "the release list lets the screen go";
        layer->hidePopup(false);
        frames(10);
        layer->pressedBack(nullptr);
        EXPECT_TRUE(layer->isBusy());
        // The caption hides and runs the way back.
        EXPECT_TRUE(pumpUntil([&] { return !layer->hasCaptionEndAction(); }, 3s));
        close();
    }
}

TEST_F(PrinceDetailTest, TheLockStaysOnlyWhenTheServerTookIt) {
    struct Case {
        const char* name;
        const char* reply; // null: the reply is dropped
        int after;
    };
    const std::vector<Case> cases = {
        {"taken", kOk, 1},
        {"refused", R"({"status":10,"result":{"errorCode":10}})", 0},
        {"lost", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own(1001, 10001, 0);
        if (c.reply) {
            server->setReply("card/detail/protect", c.reply);
        } else {
            fixture::Fault drop;
            drop.kind = fixture::FaultKind::Drop;
            drop.count = 100;
            server->setFault("card/detail/protect", drop);
        }
        ASSERT_NE(open(0, 1001), nullptr);
        waitIdle();
        layer->onClickedLockButton(nullptr, 32);
        // The lock counts at once, before the answer.
        EXPECT_EQ(TUserCardDao::selectById(1001).protectionExists, 1);
        waitIdle();
        frames(2);
        EXPECT_EQ(TUserCardDao::selectById(1001).protectionExists, c.after);
        EXPECT_EQ(layer->getUserCard().protectionExists, c.after);
        server->clearFault("card/detail/protect");
        close();
    }
}

TEST_F(PrinceDetailTest, BackFollowsThePreviousScreen) {
    ASSERT_NE(open(0, 1001), nullptr);
    waitIdle();
    layer->pressedBack(nullptr);
    EXPECT_TRUE(layer->hasCaptionEndAction());
    EXPECT_FALSE(layer->menuSelected(SCENE_TOP_PAGE)) << "busy: the first way out stands";
    EXPECT_TRUE(pumpUntil([&] { return !layer->hasCaptionEndAction(); }, 3s));
    frames(10);
    EXPECT_TRUE(manager->types.empty()) << "back with no history stays";
    close();

    // The full view goes at once and leaves the screen busy behind it.
    ASSERT_NE(open(0, 1001), nullptr);
    waitIdle();
    layer->onClickedExpandButton(nullptr, 32);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_FULL});
    EXPECT_TRUE(layer->isBusy());
    layer->pressedBack(nullptr);
    EXPECT_EQ(manager->types.size(), 1u) << "the full view made the screen busy";
}

} // namespace
