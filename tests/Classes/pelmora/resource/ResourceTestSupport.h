/*
 * Gives card tests their rows, files and a fresh manager. The free functions write single rows
 * straight into the DAO tables, and the fixture empties those tables and drops the
 * CardResourceManager before and after the test body, so rows and catalogue state do not pass from
 * one test to the next. A test first adds rows, then calls crm(), which brings up the manager on
 * first use.
 */
#pragma once
// The resource-layer tests: a scratch writable folder with the file layer installed,
// an environment named "test", and empty tables filled per test.
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/data/card/MPreloadCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace restest {

template <class Dao> void clearTable() {
    Dao::getInstance()->resetEntities(nullptr, false, false);
}

// A table a test fills but that is missing here keeps its rows for the next test, so a new row
// builder needs its DAO in this list.
inline void clearTables() {
    clearTable<MCardDao>();
    clearTable<MAlternativeCardDao>();
    clearTable<MCardEvolutionDao>();
    clearTable<MCharacterDao>();
    clearTable<MHideoutPrinceDao>();
    clearTable<MMemoryPieceDao>();
    clearTable<MObjectResourceVersionDao>();
    clearTable<MPreloadCardDao>();
    clearTable<MPrinceStyleDao>();
    clearTable<TUserCardDao>();
    clearTable<TUserCardWarehouseDao>();
    clearTable<TUserCardWarehouseStatusDao>();
    clearTable<TUserDeckDao>();
    clearTable<TUserFavoritePrinceDao>();
    clearTable<TUserMemoryPieceDao>();
    clearTable<TUserPrinceStyleDao>();
}

// Fields not set here keep the defaults of MCard; card(5) stores card 5 with rare 1 and
// enhanceType 0.
inline void card(std::int64_t id, int rare = 1, int enhanceType = 0) {
    MCard c;
    c.cardId = id;
    c.rare = rare;
    c.enhanceType = enhanceType;
    MCardDao::updateEntity(c);
}
inline void evolution(std::int64_t from, std::int64_t to, int characterType = 0) {
    MCardEvolution e;
    e.cardId = from;
    e.evoAfterCardId = to;
    e.characterType = static_cast<CharacterType>(characterType);
    MCardEvolutionDao::updateEntity(e);
}
inline void preload(std::int64_t id) {
    MPreloadCard p;
    p.cardId = id;
    MPreloadCardDao::updateEntity(p);
}
// Both ids have the same type, so swapping them still compiles: owned(100, 5) is user card 100
// holding card 5. No MCard row is added; call card(5) as well where the master data matters.
inline void owned(std::int64_t userCardId, std::int64_t cardId, int level = 1) {
    TUserCard u;
    u.userCardId = userCardId;
    u.cardId = cardId;
    u.cardLevel = level;
    TUserCardDao::updateEntity(u);
}

class ResourceTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        ConfigEnvironment::Settings s;
        // A loopback address, so a download started by a test stays on this machine.
        s.assetDownloadUrl = "http://127.0.0.1:1/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
        clearTables();
        // Comes last, so the next crm() starts with the settings and empty tables put in place
        // above.
        CardResourceManager::destroyInstance();
    }
    void TearDown() override {
        // The manager goes first, while the file layer it works on is still installed; the base
        // TearDown runs last.
        CardResourceManager::destroyInstance();
        clearTables();
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    CardResourceManager* crm() { return CardResourceManager::getInstance(); }
    // Writes a card file of the given size where the catalogue names it.
    void cardFile(std::int64_t id, CardResourceManager::CardResourceType type, size_t size = 10) {
        // The content is filler, so tests can rely on the file's presence and size but not on
        // reading it as an archive.
        fltest::writeFile(crm()->getFilename(id, type), std::string(size, 'x'));
    }
    // A card whose files are on disk and in the catalogue.
    void downloaded(std::int64_t id, size_t size, bool withSound = true) {
        // Each file exists before updateCatalog is called for it. downloaded(7, 10) leaves three
        // files, 30 bytes in all; without sound it leaves the CPK alone, 10 bytes.
        cardFile(id, CardResourceManager::CPK, size);
        crm()->updateCatalog(id, CardResourceManager::CPK);
        if (withSound) {
            cardFile(id, CardResourceManager::ACB, size);
            cardFile(id, CardResourceManager::AWB, size);
            crm()->updateCatalog(id, CardResourceManager::ACB);
            crm()->updateCatalog(id, CardResourceManager::AWB);
        }
    }
    // Asks the disk and not the catalogue, so a test can tell a deleted file from a dropped entry.
    bool onDisk(std::int64_t id, CardResourceManager::CardResourceType type) {
        return std::filesystem::exists(crm()->getFilename(id, type));
    }
};

} // namespace restest
