// The friend request after a quest against the fixture server (the result sequence, empty
// here, ends at home): the reply codes that go
// straight on, the ones that explain themselves in a popup first, and a failed request,
// which must not leave the close button dead.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/main/HomeScreens.h"
#include "Classes/pelmora/Scene/quest/QuestFriendLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

engine::ControlButton* firstButton(engine::Node* node) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) return button;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* button = firstButton(child)) return button;
    return nullptr;
}

class QuestFriendLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        registerHomeScreens();
        registered.push_back(SCENE_TOP_PAGE);
        ConfigQuest::destroyInstance();
        QuestResultSequenceManager::destroyInstance();
    }
    void TearDown() override {
        StartupRoadFixture::TearDown();
        ConfigMypage::destroyInstance();
        ConfigQuest::destroyInstance();
        QuestResultSequenceManager::destroyInstance();
    }
    QuestFriendLayer* friendLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<QuestFriendLayer*>(child)) return layer;
        return nullptr;
    }
    QuestFriendLayer* openFriendRequest(bool friendFull = false) {
        ConfigSupporter& s = ConfigQuest::getInstance()->configSupporter;
        s = ConfigSupporter();
        s.isFriendFull = friendFull;
        s.accountId = 200001;
        s.nickname = "f";
        s.rank = 12;
        s.supportCardDto.cardId = 10002;
        s.supportCardDto.cardLevel = 7;
        app->changeSceneExec(SceneBuildInfo(SCENE_QUEST_FRIEND, nullptr));
        QuestFriendLayer* layer = nullptr;
        EXPECT_TRUE(pumpUntil(
            [&] { return currentType() == SCENE_QUEST_FRIEND && (layer = friendLayer()) && idle(); }, 10s));
        return layer;
    }
};

// A layout without "nodePrince" leaves the prince in no parent: the screen holds it, so the
// next set-up (a second entry) removes a live object, not a freed one.
TEST_F(QuestFriendLayerTest, APrinceWithoutItsPlaceIsHeldUntilTheNextSetUp) {
    engine::RefPtr<QuestFriendLayer> bare(QuestFriendLayer::create());
    ASSERT_TRUE(bare);
    bare->setupPrince(10002);
    engine::Director::getInstance()->mainLoop(); // the autorelease pool is drained
    bare->setupPrince(10002);
    engine::Director::getInstance()->mainLoop();
}

TEST_F(QuestFriendLayerTest, RepliesGoOnAtOnceOrAfterTheirPopup) {
    struct Case {
        int status;
        bool popup;
        bool tap; // the popup's button by a touch, not by the back key
    } cases[] = {
        {0, false, false}, {30, false, false}, {11, true, true}, {19, true, false}, {12, true, true}};
    startServer("startup");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server->setReply("account/friend/approach",
                         R"({"status":)" + std::to_string(c.status) + R"(,"result":{}})");
        QuestFriendLayer* layer = openFriendRequest();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getText("txt_user_name"), "f");
        EXPECT_EQ(layer->getText("txt_rank"), "12");
        EXPECT_EQ(layer->getText("txt_lv"), "7");
        EXPECT_EQ(layer->getText("txt_get"), "0");

        server->clearRequests();
        layer->onClickedRequestButton(nullptr, 32);
        layer->onClickedRequestButton(nullptr, 32); // a double tap sends once
        layer->onClickedCloseButton(nullptr, 32);   // ignored while the request runs
        EXPECT_EQ(currentType(), SCENE_QUEST_FRIEND);
        if (c.popup) {
            ASSERT_TRUE(pumpUntil(
                [&] {
                    return layer->getCurrentPopup() && layer->getCurrentPopup()->getName() == "friend_max";
                },
                10s));
            EXPECT_EQ(currentType(), SCENE_QUEST_FRIEND);
            // A full friend list on either side explains itself; another refusal has the title.
            const std::vector<PopupItemBase*>& items = layer->getCurrentPopup()->getItems();
            ASSERT_FALSE(items.empty());
            auto* first = dynamic_cast<PopupItemString*>(items.front());
            ASSERT_TRUE(first && first->getLabelObj());
            const bool titled =
                first->getLabelObj()->getString() == CCINIParserManager::getInstance()->getCNLang("01168");
            EXPECT_EQ(titled, c.status != 11 && c.status != 19);
            if (c.tap) {
                // The connecting cover is still up under the popup: the touch must reach its button.
                frames(30);
                engine::ControlButton* button = firstButton(layer->getCurrentPopup());
                ASSERT_NE(button, nullptr);
                const engine::Vec2 at = button->convertToWorldSpace(
                    engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
                engine::input::tap(at.x, at.y);
            } else {
                layer->keyBackClicked(nullptr); // the back key acts as the popup's button
            }
        }
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        // One request; home's own entry requests follow it.
        const std::vector<std::string> paths = server->apiPaths();
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths.front(), "account/friend/approach");
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "account/friend/approach"), 1);
    }
}

TEST_F(QuestFriendLayerTest, AFullFriendListAndTheCoinEarnedShowOnEntry) {
    startServer("startup");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    MAppConfig coin;
    coin.name = "get_coin_from_no_friend_support";
    coin.val = "200";
    MAppConfigDao::updateEntity(coin);
    TAccount account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    account.freeGachaPoint = 1200;
    TAccountDao::updateEntity(account);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "friend list full" : "room for a friend");
        QuestFriendLayer* layer = openFriendRequest(full);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getText("txt_get"), "200");
        EXPECT_EQ(layer->getText("txt_own"), "1,000") << "the balance less the coin";
        EXPECT_EQ(layer->getNodeVisible("node_center"), full);
        if (full) {
            EXPECT_FALSE(layer->getNodeVisible("node_left"));
            EXPECT_FALSE(layer->getNodeVisible("node_right"));
            EXPECT_EQ(layer->getText("txt_request"), CCINIParserManager::getInstance()->getCNLang("01167"));
            auto* request = dynamic_cast<engine::Label*>(layer->getObject("txt_request"));
            ASSERT_NE(request, nullptr);
            const engine::Color4B colour = request->getTextColor();
            const engine::Color3B& attention = PartsBaseObj::_color3BAttention;
            EXPECT_TRUE(colour.r == attention.r && colour.g == attention.g && colour.b == attention.b);
        }
    }
}

// The back key over another popup of the screen closes that popup only; then it leaves.
TEST_F(QuestFriendLayerTest, TheBackKeyClosesAnotherPopupFirstAndThenLeaves) {
    startServer("startup");
    openTitle();
    tapAndLogIn();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
    QuestFriendLayer* layer = openFriendRequest();
    ASSERT_NE(layer, nullptr);
    layer->viewSingleButtonPopup("note", "OK", nullptr, "other");
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 5s));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr; }, 5s));
    frames(10);
    EXPECT_EQ(currentType(), SCENE_QUEST_FRIEND) << "the screen stays";
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
}

// A failed request keeps the request flag (no second request from this screen), but once its
// error popup is closed without a retry the ways out work: the close button and the back key.
TEST_F(QuestFriendLayerTest, AFailedRequestKeepsItsFlagButTheWaysOutWork) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the close button");
        startServer("startup");
        openTitle();
        tapAndLogIn();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 10s));
        // An error status that offers no retry.
        server->setReply("account/friend/approach",
                         R"({"status":2,"result":{"errorCode":2,"retryAble":false,"closeAble":true,)"
                         R"("loginAble":false}})");
        QuestFriendLayer* layer = openFriendRequest();
        ASSERT_NE(layer, nullptr);
        layer->onClickedRequestButton(nullptr, 32);
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
        EXPECT_TRUE(layer->isRequesting()) << "the flag stays set";
        frames(20);
        layer->getCurrentPopup()->pressButton(0);
        ASSERT_TRUE(pumpUntil([&] { return layer->getCurrentPopup() == nullptr && idle(); }, 5s));
        frames(5);
        const std::size_t sent = server->apiPaths().size();
        layer->onClickedRequestButton(nullptr, 32);
        frames(5);
        EXPECT_EQ(server->apiPaths().size(), sent) << "no second request";
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            layer->onClickedCloseButton(nullptr, 32);
        ASSERT_TRUE(pumpUntil([&] { return currentType() == SCENE_TOP_PAGE && idle(); }, 10s));
        TearDown();
        SetUp();
    }
}

} // namespace
