// The party screen's preload against the fixture server: every deck member's display card, the
// supporter's display card and the quest area's background are fetched, and the screen counts
// as ready only once they are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/TestAccess.h"

namespace {

using restest::card;
using restest::owned;

// Runs the party screen's preload against a local server whose "/assets/" mount answers from a
// directory of the test's own. SetUp points the asset download URL at that server, the test fills
// the tables and starts the preload, and requested() then looks through the server's recorded
// requests.
class QuestMemberLayerPreloadTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        std::filesystem::create_directories(path("served"));
        server->mountFiles("/assets/", path("served"));
        ConfigEnvironment::Settings s;
        // No slash is added here, so baseUrl() has to end in one for the URL to meet the
        // "/assets/" mount.
        s.assetDownloadUrl = server->baseUrl() + "assets/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
    }
    void TearDown() override {
        // The installer is a shared instance that outlives the test, so its downloads have to end
        // before the server they read from stops.
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        ConfigQuest::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MAreaDao::destroyInstance();
        ResourceTest::TearDown();
    }
    // Matches only the end of the path, so leading directories don't matter. The size check comes
    // first because the unsigned subtraction would wrap for a path shorter than the ending.
    bool requested(const std::string& ending) const {
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.path.size() >= ending.size() &&
                r.path.compare(r.path.size() - ending.size(), ending.size(), ending) == 0)
                return true;
        return false;
    }
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(QuestMemberLayerPreloadTest, TheDecksTheSupporterAndTheAreasBackgroundComeFirst) {
    for (std::int64_t id : {42, 43, 44})
        card(id);
    owned(1, 42);
    owned(2, 43);
    TUserDeck deck;
    deck.accountId = PlatformUtils::getAccountId<long long>();
    deck.deckNo = 1;
    // Slots hold user card ids, not card ids: 1 and 2 lead to cards 42 and 43, hence pri_00042.cpk
    // and pri_00043.cpk below.
    for (std::int64_t userCardId : {1, 2}) {
        TUserDeckCard slot;
        slot.slotNo = static_cast<int>(userCardId);
        slot.userCardId = userCardId;
        deck.deckCardList.push_back(slot);
    }
    TUserDeckDao::updateEntity(deck);
    // The background is found in steps: quest group 301 names area 50, and area 50 names
    // bg_area.png.
    MQuestGroup group;
    group.questGroupId = 301;
    group.areaId = 50;
    MQuestGroupDao::updateEntity(group);
    MArea area;
    area.areaId = 50;
    area.areaBackgroundImageId = "bg_area.png";
    MAreaDao::updateEntity(area);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questGroupId = 301;
    // Card 44 is in no deck slot, so a request for its archive shows that the supporter was
    // preloaded too.
    quest->configSupporter.supportCardDto.cardId = 44;
    // Holding the background back for 400 ms keeps the preload unfinished when it is checked right
    // after the start.
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(400);
    server->setFault("/assets/volatile/images/backgrounds/bg_area.png", slow);

    engine::RefPtr<QuestMemberLayer> layer(QuestMemberLayer::create());
    ASSERT_NE(layer, nullptr);
    layer->startPreloadResource();
    EXPECT_FALSE(layer->isFinishedPreloadResource()) << "the background is still on its way";
    ASSERT_TRUE(pumpUntil([&] { return layer->isFinishedPreloadResource(); }));
    EXPECT_EQ(testsupport::TestAccess::backgroundFileOf(*layer), "bg_area.png");
    EXPECT_TRUE(requested("/images/backgrounds/bg_area.png"));
    for (const char* archive : {"pri_00042.cpk", "pri_00043.cpk", "pri_00044.cpk"})
        EXPECT_TRUE(requested(std::string("/prince/cpk/") + archive)) << archive;
}

} // namespace
