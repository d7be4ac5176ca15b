// The key-quest list's music while an escort event plays this key quest: the partner's cue, the
// common music when that cue has no sound data.
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TempDir.h"

namespace {

TEST(KeyquestQuestListLayerMusic, PlaysThePartnersCueOrTheCommonMusicWhenItsSoundIsMissing) {
    // Made before the test's cues are loaded: making a screen drops them.
    engine::RefPtr<KeyquestQuestListLayer> layer(KeyquestQuestListLayer::create());
    ASSERT_NE(layer, nullptr);
    SoundCues sound({{1, "00002", 5000, true, 0, 0}, {2, "20001", 5000, true, 0, 0}});
    TimeSyncLogic::getInstance()->setServerTime("2026-06-01 12:00:00");
    cardtest::load<MEventCardSceneConfigDao>(
        R"({"meta":["eventCardId","eventTopBgmId"],"records":[["5","20001"],["6","29999"]]})");
    cardtest::load<MPlanEventDao>(
        R"({"meta":["planEventId","escortFlg","playKeyquestId","planEventStartDate","planEventEndDate"],
        "records":[[1,"1",3,"2026-01-01 00:00:00","2026-12-31 00:00:00"]]})");
    ConfigQuest::getInstance()->keyquestId = 3;
    const struct {
        std::int64_t eventCardId;
        std::vector<std::string> cues;
    } cases[] = {{5, {"20001"}}, {6, {"00002"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventCardId);
        ConfigEvent::getInstance()->setEventCardId(c.eventCardId);
        sound.started();
        layer->playQuestBgm();
        EXPECT_EQ(sound.started(), c.cues);
    }
}

// Back from the list by the scene it was opened from: the event screens and the hideout take
// the player back to themselves, the rest to the key quest's area, or to where the area came
// from when the area has no key quest left; a second press goes nowhere else.
class KeyquestQuestListBackTest : public screenfixture::ScreenRequestTest {};

TEST_F(KeyquestQuestListBackTest, BackGoesByTheSceneTheListWasOpenedFrom) {
    engine::RefPtr<screenfixture::HistoryRecorder> recorder = screenfixture::HistoryRecorder::install();
    const struct {
        const char* what;
        int previous, areaPrevious;
        std::vector<int> changes;
        bool toArea; // the change carries the area's parameter
    } cases[] = {
        {"the award event", SCENE_AWARD_EVENT_TOP, 0, {SCENE_AWARD_EVENT_TOP}, false},
        {"the event top", SCENE_EVENT_TOP, 0, {SCENE_EVENT_TOP}, false},
        {"another player's favourite", SCENE_OTHER_FAVORITE_PRINCE, 0, {SCENE_EVENT_TOP}, false},
        {"the hideout", SCENE_HIDEOUT, 0, {SCENE_HIDEOUT}, false},
        {"an area with no key quest left", SCENE_TOP_PAGE, SCENE_TOP_PAGE, {SCENE_TOP_PAGE}, false},
        {"the area itself", SCENE_TOP_PAGE, SCENE_KEYQUEST_AREA, {SCENE_KEYQUEST_AREA}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->types.clear();
        recorder->parameters.clear();
        recorder->standIn(c.previous, SCENE_KEYQUEST_QUEST_LIST);
        KeyquestAreaLayer::s_previoutSceneId = c.areaPrevious;
        engine::RefPtr<KeyquestQuestListLayer> layer(KeyquestQuestListLayer::create());
        ASSERT_NE(layer, nullptr);
        layer->pressedBack(nullptr);
        layer->pressedBack(nullptr);
        EXPECT_EQ(recorder->types, c.changes);
        if (c.toArea) {
            ASSERT_EQ(recorder->parameters.size(), 1u);
            auto* area = dynamic_cast<KeyquestAreaLayerParameter*>(recorder->parameters.front().get());
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->previousSceneId, SCENE_TOP_PAGE);
            EXPECT_EQ(area->keyquestTabType, 0);
        }
    }
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
    KeyquestAreaLayer::s_previoutSceneId = 0;
}

// The key quest's own background covers the window at the image's size; one that cannot be
// loaded only hides the background sprite.
TEST_F(KeyquestQuestListBackTest, TheKeyquestsBackgroundIsDrawnAtItsSizeCoveringTheWindow) {
    testsupport::TempDir art;
    art.write("images/backgrounds/kq_bg.png", [] {
        std::ifstream in(
            std::string(std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".") +
                "/resources/images/hideout/room/default/hideout_bg_001_day.png",
            std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }());
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    for (const char* file : {"kq_bg.png", "kq_missing.png"}) {
        SCOPED_TRACE(file);
        MKeyquest keyquest;
        keyquest.keyquestId = 3;
        keyquest.backgroundImageFile = file;
        MKeyquestDao::updateEntity(keyquest);
        ConfigQuest::getInstance()->keyquestId = 3;
        auto* layer = openScreen<KeyquestQuestListLayer>(KeyquestQuestListLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        layer->setupTableContents();
        auto* background = dynamic_cast<engine::Sprite*>(layer->getObject("img_background"));
        ASSERT_NE(background, nullptr);
        const bool loaded = std::string(file) == "kq_bg.png";
        EXPECT_EQ(background->isVisible(), loaded);
        if (loaded) {
            EXPECT_EQ(background->getContentSize(), engine::Size(8, 8));
            EXPECT_EQ(background->getTextureRect().size, engine::Size(8, 8));
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            EXPECT_FLOAT_EQ(background->getScale(), std::max(win.width / 8, win.height / 8));
            EXPECT_FALSE(layer->getNodeVisible("ccb_background"));
        }
        layer->removeFromParent();
    }
    MKeyquestDao::destroyInstance();
    ConfigQuest::destroyInstance();
}

// With no quest left the list says so: it names the key quest's area, and goes back there, while
// the area has other key quests.
TEST_F(KeyquestQuestListBackTest, NoPlayableQuestNamesTheAreaToReturnToWhileItHasOtherKeyquests) {
    MKeyquestArea area;
    area.keyquestAreaId = 7;
    area.keyquestAreaName = "Isle";
    MKeyquestAreaDao::updateEntity(area);
    server->setReply("quest/play/updateQuestLimitStatus", R"({"status":0,"result":{}})");
    const struct {
        const char* what;
        bool otherKeyquest;
    } cases[] = {{"alone in its area", false}, {"with another key quest", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MKeyquestDao::destroyInstance();
        MKeyquest own;
        own.keyquestId = 3;
        own.keyquestAreaId = 7;
        MKeyquestDao::updateEntity(own);
        if (c.otherKeyquest) {
            MKeyquest story; // a main story key quest is always active
            story.keyquestId = 4;
            story.keyquestAreaId = 7;
            story.worldId = 1;
            MKeyquestDao::updateEntity(story);
        }
        ConfigQuest::getInstance()->keyquestId = 3;
        auto* layer = openScreen<KeyquestQuestListLayer>(KeyquestQuestListLayer::kLayout);
        ASSERT_NE(layer, nullptr);
        frames(10);
        ASSERT_TRUE(layer->showNoPlayablePopup());
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        const std::vector<std::string> texts = layer->getCurrentPopup()->getTexts();
        const std::string expected =
            c.otherKeyquest
                ? PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("00723"), "Isle")
                : CCINIParserManager::getInstance()->getCNLang("00724");
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
        // Back from the event top: to the area only when the popup named it.
        waitIdle();
        engine::RefPtr<screenfixture::HistoryRecorder> recorder = screenfixture::HistoryRecorder::install();
        recorder->standIn(SCENE_EVENT_TOP, SCENE_KEYQUEST_QUEST_LIST);
        layer->pressedBack(nullptr);
        EXPECT_EQ(recorder->types, std::vector<int>{c.otherKeyquest ? SCENE_KEYQUEST_AREA : SCENE_EVENT_TOP});
        ApplicationManager::getInstance()->clearSceneHistory();
        ApplicationManager::getInstance()->setSceneManager(manager);
        layer->removeFromParent();
    }
    MKeyquestDao::destroyInstance();
    MKeyquestAreaDao::destroyInstance();
    ConfigQuest::destroyInstance();
}

} // namespace
