// The voice archive: a tab per form (none for one form or a style), the form opened with
// chosen, a secret form not met shown without its picture, the way back to the archive's
// detail, and the player's volumes given back on leaving.
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/VoiceArchiveDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/Scene/archive/ArchiveTestRows.h"
#include "tests/support/FramePump.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using archivetest::card;
using archivetest::evolution;
using archivetest::met;

// Pushes only grow the history, so a way back can be set up.
class HistorySceneManager : public PelmoraSceneManager {
public:
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        delete parameter;
        return nullptr;
    }
    engine::Scene* pushScene(int, SceneParameter*) override {
        return engine::Director::getInstance()->getRunningScene();
    }
    std::vector<int> types;
};

class VoiceArchiveDetailLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        history = new HistorySceneManager();
        ApplicationManager::getInstance()->setSceneManager(history);
        // 10001 and its sun, moon and star forms; the star form is a secret.
        card(10001);
        card(10002);
        card(10003);
        card(10004, 3, 2);
        evolution(10001, CharacterType::Sun, 10002);
        evolution(10001, CharacterType::Moon, 10003);
        evolution(10001, CharacterType::Star, 10004);
        met(10001);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        ApplicationManager::getInstance()->clearSceneHistory();
        RecordedScreenTest::TearDown();
        history->release();
    }
    // The screen as the factory makes it, its tabs set up as on entry, not yet entered.
    void make(ArchiveType type, std::int64_t id) {
        if (layer) layer->removeFromParent();
        VoiceArchiveDetailLayerParameter parameter(type, id);
        layer = VoiceArchiveDetailLayer::createFromParameter(&parameter);
        ASSERT_NE(layer, nullptr);
        layer->setupTab();
    }
    bool shown(const char* name) {
        engine::Node* node = layer->getObject(name);
        return node && node->isVisible();
    }

    HistorySceneManager* history = nullptr;
    VoiceArchiveDetailLayer* layer = nullptr;
};

TEST_F(VoiceArchiveDetailLayerTest, TheTabGroupFollowsTheNumberOfForms) {
    struct Case {
        const char* what;
        ArchiveType type;
        std::int64_t id;
        std::size_t forms;
        const char* group;
    };
    card(20001);
    card(30001);
    card(30002);
    evolution(30001, CharacterType::Sun, 30002);
    const Case cases[] = {
        {"one form", ArchiveType::Card, 20001, 1, "nodeNoTab"},
        {"a style", ArchiveType::PrinceStyle, 900001, 0, "nodeNoTab"},
        {"two forms", ArchiveType::Card, 30002, 2, "nodeTab2"},
        {"four forms", ArchiveType::Card, 10001, 4, "nodeTab4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.type, c.id);
        EXPECT_EQ(testsupport::TestAccess::tabEntriesOf(*layer).size(), c.forms);
        for (const char* group : {"nodeNoTab", "nodeTab2", "nodeTab3", "nodeTab4"})
            EXPECT_EQ(shown(group), std::string(group) == c.group) << group;
    }
    // An evolved form's id opens on its own tab.
    make(ArchiveType::Card, 30002);
    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_EQ(testsupport::TestAccess::shownIdOf(*layer), 30002);
}

// Each tab selector selects its own tab, whatever button it is bound to; the tab shown already
// changes nothing.
TEST_F(VoiceArchiveDetailLayerTest, EachTabSelectorSelectsItsOwnTab) {
    const std::pair<const char*, int> selectors[] = {
        {"onClickTab4Base", 0},     {"onClickTab4Evolved1", 1}, {"onClickTab4Evolved2", 2},
        {"onClickTab4Evolved3", 3}, {"onClickTab3Base", 0},     {"onClickTab3Evolved1", 1},
        {"onClickTab3Evolved2", 2}, {"onClickTab2Base", 0},     {"onClickTab2Evolved", 1},
    };
    make(ArchiveType::Card, 10001);
    engine::Node stray; // a button of any name
    stray.setName("someButton");
    for (const auto& [name, tab] : selectors) {
        SCOPED_TRACE(name);
        const engine::SEL_CCControlHandler handler = layer->onResolveCCBCCControlSelector(layer, name);
        ASSERT_NE(handler, nullptr);
        layer->changeTab(tab == 0 ? 1 : 0);
        (layer->*handler)(&stray, PartsBase::kTouchUpInside);
        EXPECT_EQ(layer->getCurrentTab(), tab);
        (layer->*handler)(&stray, PartsBase::kTouchUpInside); // the tab shown: nothing
        EXPECT_EQ(layer->getCurrentTab(), tab);
    }
    EXPECT_EQ(layer->onResolveCCBCCControlSelector(layer, "onClickTab5Base"), nullptr);
    EXPECT_EQ(layer->onResolveCCBCCControlSelector(nullptr, "onClickTab4Base"), nullptr);
}

TEST_F(VoiceArchiveDetailLayerTest, ASecretFormNotMetShowsNoPictureAndBackShowsTheBaseFormInTheDetail) {
    ApplicationManager* app = ApplicationManager::getInstance();
    app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
    app->pushSceneExec(SceneBuildInfo(SCENE_VOICE_ARCHIVE, nullptr));
    make(ArchiveType::Card, 10001);
    layer->changeTab(3);
    EXPECT_EQ(testsupport::TestAccess::shownIdOf(*layer), 10004);
    EXPECT_TRUE(shown("nodeSecret"));
    ASSERT_NE(layer->getPicture(), nullptr);
    EXPECT_FALSE(layer->getPicture()->isVisible());
    EXPECT_TRUE(shown("nodeTab4BarEvolved3"));
    EXPECT_FALSE(shown("nodeTab4BarBase"));

    ArchivePrinceDetailParameter::getInstance()->setParameter(ArchiveType::Card, 10004);
    layer->pressedBack(nullptr);
    layer->pressedBack(nullptr); // once only
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getType(), ArchiveType::Card);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), 10001);
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_ARCHIVE_PRINCE_DETAIL}));
}

TEST_F(VoiceArchiveDetailLayerTest, BackToTheDetailShowsTheFormChosenHere) {
    ApplicationManager* app = ApplicationManager::getInstance();
    app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
    app->pushSceneExec(SceneBuildInfo(SCENE_VOICE_ARCHIVE, nullptr));
    make(ArchiveType::Card, 10001);
    layer->changeTab(1);
    EXPECT_FALSE(shown("nodeSecret"));
    layer->pressedBack(nullptr);
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), 10002);
}

// A tab past the forms (a four-tab button left enabled for fewer forms) is refused: the shown
// form stays, and the way back reads it.
TEST_F(VoiceArchiveDetailLayerTest, ATabPastTheFormsIsRefused) {
    card(20001);
    const struct {
        const char* what;
        std::int64_t id;
        int tab;
        std::int64_t shown;
    } cases[] = {
        {"one form, the fourth tab", 20001, 3, 20001},
        {"four forms, a fifth tab", 10001, 4, 10001},
        {"four forms, a tab before the first", 10001, -1, 10001},
    };
    ApplicationManager* app = ApplicationManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app->clearSceneHistory();
        app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
        app->pushSceneExec(SceneBuildInfo(SCENE_VOICE_ARCHIVE, nullptr));
        make(ArchiveType::Card, c.id);
        layer->changeTab(c.tab);
        EXPECT_EQ(layer->getCurrentTab(), 0);
        EXPECT_EQ(testsupport::TestAccess::shownIdOf(*layer), c.shown);
        layer->pressedBack(nullptr);
        layer->notifyCaptionEndComplete(nullptr);
        EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), c.shown);
    }
}

// The picture asked for by a tab the player has already left never lands over the tab chosen
// since: here the cover of a secret form not met.
TEST_F(VoiceArchiveDetailLayerTest, APictureOfATabLeftDoesNotCoverTheChosenOne) {
    server->setReply("card/archive/info", R"({"status":0,"result":{}})");
    VoiceArchiveDetailLayerParameter parameter(ArchiveType::Card, 10001);
    layer = VoiceArchiveDetailLayer::createFromParameter(&parameter);
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("/cdn/prince/cpk/pri_10002.cpk", slow);
    auto settled = [this] {
        return !FileInstaller::getInstance()->isBusy() && layer->getResourcePreloader()->isFinished();
    };
    ASSERT_TRUE(testsupport::runFramesUntil([this] { return count("card/archive/info") == 1; }, 120));
    ASSERT_TRUE(testsupport::runFramesUntil(settled, 240));
    layer->changeTab(1); // its picture is on its way
    ASSERT_FALSE(layer->getResourcePreloader()->isFinished());
    layer->changeTab(3); // the secret form, not met
    ASSERT_TRUE(testsupport::runFramesUntil(settled, 240));
    frames(5);
    EXPECT_EQ(testsupport::TestAccess::shownIdOf(*layer), 10004);
    EXPECT_TRUE(shown("nodeSecret"));
    EXPECT_FALSE(layer->getPicture()->isVisible());
}

TEST_F(VoiceArchiveDetailLayerTest, ThePlayersVolumesAreBackAfterLeaving) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->setVoiceVolume(0.3f);
    sound->setSEVolume(0.6f);
    make(ArchiveType::Card, 10001);
    addToScene(layer);
    frames(2);
    for (int i = 0; i < 2; ++i) {
        layer->playCardVoice(1);
        frames(2);
        EXPECT_FLOAT_EQ(sound->getVoiceVolume(), 1.0f);
    }
    layer->removeFromParent();
    layer = nullptr;
    EXPECT_FLOAT_EQ(sound->getVoiceVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sound->getSEVolume(), 0.6f);
}

TEST_F(VoiceArchiveDetailLayerTest, TheListWaitsForTheUnlockReplyAndBackDuringItLeavesOnce) {
    ApplicationManager* app = ApplicationManager::getInstance();
    app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
    app->pushSceneExec(SceneBuildInfo(SCENE_VOICE_ARCHIVE, nullptr));
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("card/archive/info", slow);
    server->setReply("card/archive/info", R"({"status":0,"result":{}})");
    VoiceArchiveDetailLayerParameter parameter(ArchiveType::Card, 10002);
    layer = VoiceArchiveDetailLayer::createFromParameter(&parameter);
    ASSERT_NE(layer, nullptr);
    addToScene(layer);
    // The picture is not asked for before the reply.
    EXPECT_FALSE(layer->getPicture()->isVisible());
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(testsupport::runFramesUntil([this] { return count("card/archive/info") == 1; }, 120));
    frames(5);
    const auto requests = server->requests();
    const auto sent = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& r) { return r.apiPath == "card/archive/info"; });
    ASSERT_NE(sent, requests.end());
    EXPECT_NE(sent->paramText.find(R"("cardId":"10001")"), std::string::npos) << sent->paramText;
    EXPECT_NE(sent->paramText.find(R"("isCard":"true")"), std::string::npos) << sent->paramText;
    // The reply still fills the form opened with, and the way back is taken once.
    EXPECT_EQ(layer->getCurrentTab(), 1);
    EXPECT_TRUE(layer->getIsMovePage());
    // The picture's download holds scene changes until it is done.
    ASSERT_TRUE(testsupport::runFramesUntil([app] { return !app->isLocked(); }, 120));
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_ARCHIVE_PRINCE_DETAIL}));
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), 10002);
}

} // namespace
