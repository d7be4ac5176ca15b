/*
 * Runs the preloader singleton through whole scene loads and checks how many items it counts, how
 * its progress moves and what its caches hold afterwards. A test first stores quest, deck and card
 * rows and fills the ConfigQuest singleton, because preloadSceneItems builds its list from them
 * during the call. It then steps frames with a short real sleep between them until isFinished says
 * the load is over. TearDown waits in the same way before it clears the caches, so that no load
 * runs on into the next test.
 */
#include <chrono>
#include <thread>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/renderer/TextureCache.h"
#include "file-magic-pro/FilePreloader.h"
#include "tests/engine/2d/WidgetFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class PreloaderTest : public EngineFixture {
protected:
    // The wait comes first, while the engine can still run frames. Only then are the held items
    // dropped and the engine taken down by the base class.
    void TearDown() override {
        waitUntilFinished();
        PelmoraPreloader::getInstance()->removeAll();
        EngineFixture::TearDown();
    }
    // Gives up after 5000 rounds, which is at least five seconds of sleep, and does so without
    // failing. A test that depends on the end of the load therefore has to check isFinished itself
    // afterwards.
    void waitUntilFinished() {
        auto* p = PelmoraPreloader::getInstance();
        for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(PreloaderTest, OnlyTheBattleTypesHaveAList) {
    auto* p = PelmoraPreloader::getInstance();
    // With nothing queued the progress is 1, not 0, so a loading screen that waits for a full bar
    // is not stuck. Scene type 9 has no list and must leave it there.
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    p->preloadSceneItems(9);
    EXPECT_TRUE(p->isFinished());
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    // The two tables together give the fixed part of a type 12 load, 162 + 55 = 217. A row added
    // to either table changes the 217 in the other totals of these tests as well.
    EXPECT_EQ(testsupport::TestAccess::questBattleTexturesOf<PelmoraPreloader>().size(), 162u);
    EXPECT_EQ(testsupport::TestAccess::questBattleItemsOf<PelmoraPreloader>().size(), 55u);
    p->preloadSceneItems(12);
    // The fixed part, and the four files of card 0: no quest is set, so no deck and no supporter.
    EXPECT_EQ(testsupport::TestAccess::totalItemsOf(*p), 217 + 4);
    EXPECT_FALSE(p->isFinished());
    // Progress may stand still for a frame in which nothing completes, so it is compared with GE;
    // it may not go back.
    float last = p->getProgress();
    for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
        frames(1);
        EXPECT_GE(p->getProgress(), last);
        last = p->getProgress();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(p->isFinished()); // missing files complete too
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
}

// A second call before the first completed counts only its own items.
TEST_F(PreloaderTest, BackToBackCallsCountPerCall) {
    auto* p = PelmoraPreloader::getInstance();
    p->preloadSceneItems(12);
    // The first call's 221 items are still on their way here. The total must read 221 and not 442,
    // and the first call's completions must not be taken off the second call's count, or pending
    // would drop below zero and progress rise above 1.
    p->preloadSceneItems(12);
    EXPECT_EQ(testsupport::TestAccess::totalItemsOf(*p), 217 + 4);
    for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
        frames(1);
        EXPECT_GE(testsupport::TestAccess::pendingItemsOf(*p), 0);
        EXPECT_LE(p->getProgress(), 1.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(p->isFinished());
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    // Late completions of both calls have all arrived: nothing goes below zero.
    frames(20);
    EXPECT_EQ(testsupport::TestAccess::pendingItemsOf(*p), 0);
}

// The quest's own part: puzzle-mission layouts, three backgrounds, each monster image once and
// each card of the deck and the supporter once, with four files a card.
TEST_F(PreloaderTest, TheQuestAddsItsBackgroundMonstersAndParty) {
    testsupport::TempFileRoot root;
    // The account is text here and a number in the deck row below; both must name the same account
    // for the deck to be found.
    PlatformUtils::set64AccoutId("100001");
    MQuest row;
    row.questId = 77;
    row.questBackgroundId = "bgq_00003";
    MQuestDao::updateEntity(row);
    // The deck holds ids of owned cards, 11 and 12. Their rows lead to the cards 500 and 501, and
    // the file names are made from those, padded to five digits.
    for (const auto& [userCard, card] : {std::pair<std::int64_t, std::int64_t>{11, 500}, {12, 501}}) {
        TUserCard c;
        c.userCardId = userCard;
        c.cardId = card;
        TUserCardDao::updateEntity(c);
    }
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 2;
    deck.deckCardList.resize(2);
    deck.deckCardList[0].userCardId = 11;
    deck.deckCardList[1].userCardId = 12;
    TUserDeckDao::updateEntity(deck);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questId = 77;
    quest->deckNo = 2;
    // The supporter is the same card as the second one of the deck, so three places give only two
    // different cards.
    quest->configSupporter.supportCardDto.cardId = 501;
    // Three monsters with two different images: the repeated one may be queued only once.
    quest->monsterList.resize(3);
    quest->monsterList[0].monsterImageId = "ch_zako_RE_017.png";
    quest->monsterList[1].monsterImageId = "ch_Boss_PU_001.png";
    quest->monsterList[2].monsterImageId = "ch_zako_RE_017.png";
    const std::vector<std::string> expected = {
        "images/backgrounds/bgq_00003_01.png",
        "images/backgrounds/bgq_00003_02.png",
        "images/backgrounds/bgq_00003_03.png",
        "images/monsters/ch_Boss_PU_001.png",
        "images/monsters/ch_zako_RE_017.png",
        "pelmora/images/players/sd_00500.png",
        "images/players/sd_00500.json",
        "images/players/sd_00500.atlas",
        "images/prince/pri_00500.png",
        "pelmora/images/players/sd_00501.png",
        "images/players/sd_00501.json",
        "images/players/sd_00501.atlas",
        "images/prince/pri_00501.png",
        "ccbi/parts/quest/puzzleMission/PointLanding.ccbi",
        "ccbi/parts/quest/puzzleMission/PointStarting.ccbi",
        "ccbi/parts/quest/puzzleMission/ChainEfe.ccbi",
    };
    // A one-letter body is enough even for the pictures, as the test asks only whether the file
    // preloader holds data for the path, not whether it decodes.
    for (const std::string& path : expected)
        root.write(path, "x");

    auto* p = PelmoraPreloader::getInstance();
    // Without the puzzle mission the total is 217 + 3 backgrounds + 2 monsters + 2 cards of 4
    // files = 230. The three layouts bring it to 233.
    const struct {
        bool puzzleMission;
        int total;
    } cases[] = {{false, 217 + 3 + 2 + 2 * 4}, {true, 217 + 3 + 3 + 2 + 2 * 4}};
    for (const auto& c : cases) {
        quest->isPuzzleMission = c.puzzleMission;
        p->preloadSceneItems(12);
        EXPECT_EQ(testsupport::TestAccess::totalItemsOf(*p), c.total) << c.puzzleMission;
        waitUntilFinished();
        ASSERT_TRUE(p->isFinished());
        for (const std::string& path : expected) {
            // The left side says whether the file is held, the right side whether it should be:
            // the layouts only in the puzzle round, everything else in both.
            const bool puzzleItem = path.find("puzzleMission") != std::string::npos;
            EXPECT_EQ(!FilePreloader::getInstance()->getData(path).isNull(), !puzzleItem || c.puzzleMission)
                << path << " " << c.puzzleMission;
        }
        // Empties the caches so that the second round has to load its files again. The round
        // without layouts runs first, so none can be left over from the other one.
        p->removeAll();
    }
}

// A quest whose files are not on the device still queues and counts every one of them, card id
// 0 (no supporter) included, and the loading ends.
TEST_F(PreloaderTest, TheQuestsMissingFilesAreCountedAndTheLoadingEnds) {
    testsupport::TempFileRoot root;
    PlatformUtils::set64AccoutId("100001");
    MQuest row;
    row.questId = 78;
    row.questBackgroundId = "bgq_09999";
    MQuestDao::updateEntity(row);
    TUserCard c;
    c.userCardId = 21;
    c.cardId = 9500;
    TUserCardDao::updateEntity(c);
    TUserDeck deck;
    deck.accountId = 100001;
    deck.deckNo = 3;
    deck.deckCardList.resize(1);
    deck.deckCardList[0].userCardId = 21;
    TUserDeckDao::updateEntity(deck);
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->questId = 78;
    quest->deckNo = 3;
    // Set outright because ConfigQuest is a singleton and could still hold the true of an earlier
    // test, which would add three layouts to the total.
    quest->isPuzzleMission = false;
    // Id 0 takes a place of its own beside card 9500, which makes 2 * 4 card files and a total of
    // 229.
    quest->configSupporter.supportCardDto.cardId = 0;
    quest->monsterList.resize(1);
    quest->monsterList[0].monsterImageId = "ch_none_00.png";
    auto* p = PelmoraPreloader::getInstance();
    p->preloadSceneItems(12);
    // Three backgrounds, one monster, four files for each of cards 0 and 9500.
    EXPECT_EQ(testsupport::TestAccess::totalItemsOf(*p), 217 + 3 + 1 + 2 * 4);
    waitUntilFinished();
    EXPECT_TRUE(p->isFinished());
    EXPECT_FLOAT_EQ(p->getProgress(), 1.0f);
    p->removeAll();
}

// Each fixed picture is made in the format its row names, and the default format is put
// back after each, so pictures loaded later keep theirs.
TEST_F(PreloaderTest, FixedPicturesTakeTheirRowsFormatAndLeaveTheDefault) {
    testsupport::TempFileRoot root;
    using PF = engine::Texture2D::PixelFormat;
    std::map<PF, std::string> firstOfFormat;
    // emplace keeps the entry that is already there, so the map ends with the first path of each
    // format. One real picture per format is enough to see which format was applied.
    for (const PelmoraPreloader::TextureEntry& t :
         testsupport::TestAccess::questBattleTexturesOf<PelmoraPreloader>())
        firstOfFormat.emplace(t.format, t.path);
    // With fewer formats the test would hardly show that the setting is switched from row to row.
    ASSERT_GE(firstOfFormat.size(), 3u);
    for (const auto& [format, path] : firstOfFormat) {
        std::filesystem::create_directories(std::filesystem::path(root.file(path)).parent_path());
        // The alpha of 128 matters: the default that is switched applies to pictures with an alpha
        // channel.
        ASSERT_TRUE(widgets_test::writePng(root.file(path), 2, 2, [](int, int) {
            return widgets_test::Rgba{10, 20, 30, 128};
        }));
    }
    // The starting point for the last check, which can only prove that the default was put back if
    // it was this one before the load.
    ASSERT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), PF::RGBA8888);
    PelmoraPreloader::getInstance()->preloadSceneItems(12);
    waitUntilFinished();
    ASSERT_TRUE(PelmoraPreloader::getInstance()->isFinished());
    for (const auto& [format, path] : firstOfFormat) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_EQ(texture->getPixelFormat(), format) << path;
    }
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), PF::RGBA8888);
}

} // namespace
