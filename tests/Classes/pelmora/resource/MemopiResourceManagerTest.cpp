// Memory-piece images: versions in the catalogue, update checks, deletion order.
#include <string>

#include "Classes/pelmora/core/MemopiModeSelection.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"

namespace {

// Checks the manager of memory-piece images: its catalogue of versions, its deletion passes and
// its list of protected pieces. Each test writes piece rows, and version rows where needed, puts
// images of a chosen size on disk and then calls the manager. Dropping the singleton in mid-test
// separates what was saved to the catalogue file from what lived in memory alone. The fixture
// drops it around each test too, so no catalogue carries over.
class MemopiResourceManagerTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Comes before the first mm() call, so the instance used by the test is created after the
        // base SetUp has prepared its surroundings.
        MemopiResourceManager::destroyInstance();
        // The app makes the folder at start.
        std::filesystem::create_directories(mm()->getMemopiFolderPath());
    }
    void TearDown() override {
        MemopiResourceManager::destroyInstance();
        ResourceTest::TearDown();
    }
    MemopiResourceManager* mm() { return MemopiResourceManager::getInstance(); }
    static void piece(std::int64_t id, int rare, int version = 0) {
        MMemoryPiece p;
        p.memoryPieceId = id;
        p.rare = static_cast<MemoryPieceRarityType>(rare);
        MMemoryPieceDao::updateEntity(p);
        // With version 0 no version row is written at all, which is how a test gets a piece
        // without a known version.
        if (version) {
            MObjectResourceVersion v;
            v.objectId = id;
            v.objectType = GameObjectType::MemoryPiece;
            v.imageResourceVersion = version;
            MObjectResourceVersionDao::updateEntity(v);
        }
    }
    void image(std::int64_t id, size_t size) {
        fltest::writeFile(mm()->getMemopiImagePath(id), std::string(size, 'i'));
    }
    bool onDisk(std::int64_t id) { return std::filesystem::exists(mm()->getMemopiImagePath(id)); }
};

TEST_F(MemopiResourceManagerTest, VersionsDecideTheUpdateCheck) {
    piece(1, 1);
    piece(2, 1, 4);
    EXPECT_EQ(mm()->getMemopiImagePath(1), root + "/pelmora/memopi/images/mp/mp_00001.png");
    EXPECT_EQ(mm()->getMemopiImageUrl(1), "http://127.0.0.1:1/volatile/images/mp/mp_00001.png");
    EXPECT_TRUE(mm()->updateCheck(1)); // no entry, no image: nothing saved
    EXPECT_FALSE(std::filesystem::exists(mm()->getMemopiCatalogFileName()));
    mm()->update(1); // version 0: recorded, not saved
    EXPECT_FALSE(mm()->updateCheck(1));
    MemopiResourceManager::destroyInstance();
    // The record made by update(1) lived in the dropped instance alone, so the new one knows
    // nothing of piece 1 and asks for an update again.
    EXPECT_TRUE(mm()->updateCheck(1));

    image(2, 10);
    // Records version 4 from the row written by piece(2, 1, 4). Raising the row to 5 below is what
    // makes this record outdated.
    mm()->update(2);
    EXPECT_FALSE(mm()->updateCheck(2));
    MObjectResourceVersion v;
    v.objectId = 2;
    v.objectType = GameObjectType::MemoryPiece;
    v.imageResourceVersion = 5;
    MObjectResourceVersionDao::updateEntity(v);
    // The check is not a plain query: on finding version 4 against 5 it deletes the image and the
    // entry before it returns true.
    EXPECT_TRUE(mm()->updateCheck(2)); // outdated: image deleted, entry gone
    EXPECT_FALSE(onDisk(2));
    EXPECT_EQ(mm()->getCatalog().count("2"), 0u);
}

TEST_F(MemopiResourceManagerTest, DeletionPassesTakeLowRarityFirstAndKeepEmptyFiles) {
    piece(10, 3);
    piece(11, 1);
    piece(12, 1);
    piece(13, 1);
    image(10, 100);
    image(11, 100);
    image(12, 0); // empty: never deleted by the passes
    image(13, 100);
    std::map<std::int64_t, std::string> infos;
    // Piece 11 frees 100, which is short of 150, and piece 13 brings it to 200, so the pass ends
    // before it gets to piece 10 of rarity 3. The result can exceed the target because images are
    // deleted whole.
    EXPECT_EQ(mm()->deleteTemporaryMemoryPieceResource(150, infos), 200);
    EXPECT_FALSE(onDisk(11));
    EXPECT_TRUE(onDisk(12));
    EXPECT_FALSE(onDisk(13));
    EXPECT_TRUE(onDisk(10));

    // Owned pieces by level, protected ones never.
    TUserMemoryPiece u;
    u.userMemoryPieceId = 1;
    u.memoryPieceId = 10;
    u.memoryPieceLevel = 1;
    TUserMemoryPieceDao::updateEntity(u);
    // Piece 10 is owned at level 1. Named in the protected list it frees 0, asked for with level 2
    // and true it frees 0, and with level 1 and false its 100 bytes go.
    EXPECT_EQ(mm()->deleteLevelMemoryPieceResource({10}, 1000, infos, 1, false), 0);
    EXPECT_EQ(mm()->deleteLevelMemoryPieceResource({}, 1000, infos, 2, true), 0);
    EXPECT_EQ(mm()->deleteLevelMemoryPieceResource({}, 1000, infos, 1, false), 100);
    EXPECT_FALSE(onDisk(10));

    // Clearing everything takes the empty image 12 as well, which the passes had left alone.
    mm()->clearCacheAll();
    EXPECT_FALSE(onDisk(12));
    EXPECT_TRUE(mm()->getCatalog().empty());
}

TEST_F(MemopiResourceManagerTest, PiecesInADeckOrASavedMemoryModeRowAreProtected) {
    for (std::int64_t id : {20, 21, 22, 23})
        piece(id, 1);
    TUserMemoryPiece owned;
    owned.userMemoryPieceId = 7;
    owned.memoryPieceId = 20;
    // The deck refers to user piece 7, and this row turns that into piece 20, the id expected in
    // the list.
    TUserMemoryPieceDao::updateEntity(owned);
    TUserDeck deck;
    deck.accountId = 1;
    deck.deckNo = 1;
    TUserDeckMemoryPiece inDeck;
    inDeck.userMemoryPieceId = 7;
    TUserDeckMemoryPiece gone; // names no piece the player holds
    gone.userMemoryPieceId = 99;
    deck.deckMemoryPieceList = {inDeck, gone};
    TUserDeckDao::updateEntity(deck);
    memopimode::saveSelection(memopimode::kNormalKey, {21, 0, 0, 0, 0});
    memopimode::saveSelection(memopimode::kHighKey, {0, 22, 404, 0, 0}); // 404: no such piece
    // Zeros in the saved rows are empty places and add nothing. User piece 99 and piece 404 lead
    // to no row and are left out, and piece 23 is used nowhere. The comparison is on vectors, so
    // the order counts.
    EXPECT_EQ(mm()->setupForbiddenMemoryPieceIdList(), (std::vector<std::int64_t>{20, 21, 22}));
    // The deck and both saved rows are emptied by hand so that they protect nothing in a later
    // test. The check above is an EXPECT, so this is reached even when it fails.
    TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    memopimode::saveSelection(memopimode::kNormalKey, {0, 0, 0, 0, 0});
    memopimode::saveSelection(memopimode::kHighKey, {0, 0, 0, 0, 0});
}

// A list of updates saves the catalogue only when a version was raised; the cache clear
// reads the file again and removes the images of pieces nobody owns.
TEST_F(MemopiResourceManagerTest, UpdateListSavesOnlyRaisedVersionsAndClearCacheKeepsOwnedPieces) {
    piece(1, 1, 3);
    piece(2, 1, 3);
    mm()->updateList({1, 2});
    ASSERT_TRUE(std::filesystem::exists(mm()->getMemopiCatalogFileName()));
    // With the file removed, its return can only mean that the manager wrote it again.
    std::filesystem::remove(mm()->getMemopiCatalogFileName());
    mm()->updateList({1, 2}); // nothing raised: nothing written
    EXPECT_FALSE(std::filesystem::exists(mm()->getMemopiCatalogFileName()));
    mm()->updateList({});
    EXPECT_FALSE(std::filesystem::exists(mm()->getMemopiCatalogFileName()));
    // Raises piece 2 from 3 to 4 while piece 1 stays at 3. One raised version in the list is
    // enough for a save.
    piece(2, 1, 4);
    mm()->updateList({1, 2});
    ASSERT_TRUE(std::filesystem::exists(mm()->getMemopiCatalogFileName()));

    image(1, 10);
    image(2, 10);
    TUserMemoryPiece u;
    u.userMemoryPieceId = 11;
    u.memoryPieceId = 1;
    TUserMemoryPieceDao::updateEntity(u);
    mm()->clearCache();
    EXPECT_TRUE(onDisk(1));
    EXPECT_FALSE(onDisk(2));
    EXPECT_EQ(mm()->getCatalog().count("1"), 1u);
    EXPECT_EQ(mm()->getCatalog().count("2"), 0u);
    MemopiResourceManager::destroyInstance(); // the file says the same
    EXPECT_EQ(mm()->getCatalog().count("1"), 1u);
    EXPECT_EQ(mm()->getCatalog().count("2"), 0u);
}

// Without the memory-piece folder the catalogue is not written, and no folder is made.
TEST_F(MemopiResourceManagerTest, ACatalogueWithoutItsFolderWritesNothing) {
    piece(1, 1, 3);
    // SetUp made this folder, so it is taken away to leave the save without a place to write.
    std::filesystem::remove_all(mm()->getMemopiFolderPath());
    mm()->updateList({1});
    EXPECT_FALSE(std::filesystem::exists(mm()->getMemopiFolderPath()));
    EXPECT_EQ(mm()->getCatalog().count("1"), 1u); // the working copy stays
}

} // namespace
