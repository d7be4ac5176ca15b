// The storage adjustment runs the deletion passes until the downloads are back under
// the buffer; the main archives bind in name order and broken ones are remembered.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

using restest::card;
using CRM = CardResourceManager;

// Checks the storage adjustment, the listing and clean-up of download folders, and the binding of
// main and preload archives. For the adjustment a test sets limits through app config rows, fills
// the card folder with threeCards and looks at which files survive. The account row decides
// between the low and the high limits, so the fixture sets the player id to match it. For binding,
// a test packs archives, lets a ResourceManager bind them and reads the bound paths from its
// binder in order, then unbinds them before it ends.
class ResourceManagerTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        restest::clearTable<MAppConfigDao>();
        restest::clearTable<TAccountDao>();
        PlatformUtils::set64AccoutId("1"); // the player of the tests' account rows
        MemopiResourceManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        // Both values count in MiB. Going over the limit starts the deletion, and the buffer is
        // the size at which it ends.
        setConfig(APP_CONFIG_PRINCE_RESOURCE_LIMIT_LOW, "1");
        setConfig(APP_CONFIG_PRINCE_RESOURCE_BUFFER_LOW, "1");
    }
    void TearDown() override {
        restest::clearTable<MAppConfigDao>();
        restest::clearTable<TAccountDao>();
        PlatformUtils::set64AccoutId("");
        MemopiResourceManager::destroyInstance();
        ResourceTest::TearDown();
    }
    // The row's name comes from the key through getConfigKeyString, so tests use the same names as
    // the lookup. Setting a key again replaces its value.
    static void setConfig(PelmoraAppConfigKey key, const std::string& value) {
        MAppConfig row;
        row.name = PelmoraAppConfig::getConfigKeyString(key);
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // Three unowned cards of 512 KiB each: 1.5 MiB against a limit and buffer of 1 MiB.
    void threeCards(size_t size = 512 * 1024) {
        for (std::int64_t id : {500, 501, 502}) {
            card(id, 1, 1);
            cardFile(id, CRM::CPK, size);
            // The record is needed as well as the file, because card removal skips files that the
            // catalogue does not know.
            crm()->updateCatalog(id, CRM::CPK);
        }
    }
};

TEST_F(ResourceManagerTest, AdjustmentDeletesUntilUnderTheBuffer) {
    threeCards();
    ResourceManager manager;
    // 3 x 524288 = 1572864 bytes are over the limit of 1048576. Deleting 500 leaves exactly
    // 1048576, which already satisfies the buffer, so 501 and 502 stay.
    manager.adjustCardResource();
    EXPECT_FALSE(onDisk(500, CRM::CPK));
    EXPECT_TRUE(onDisk(501, CRM::CPK));
    EXPECT_TRUE(onDisk(502, CRM::CPK));
    // The catalogue was saved without the deleted card's archive.
    CardResourceManager::destroyInstance();
    // The entry of 500 is still in the saved catalogue, without its "CPK" record.
    EXPECT_EQ(crm()->getCatalog().at("500").asValueMap().count("CPK"), 0u);
    EXPECT_EQ(crm()->getCatalog().at("501").asValueMap().count("CPK"), 1u);
}

TEST_F(ResourceManagerTest, BelowTheLimitOrWithTheOptionOffNothingIsDeleted) {
    threeCards(349525); // 3 x 349525 = 1 MiB - 1 byte
    ResourceManager manager;
    manager.adjustCardResource();
    for (std::int64_t id : {500, 501, 502})
        EXPECT_TRUE(onDisk(id, CRM::CPK)) << id;

    // Runs the base part of the fixture again for a second round within the test. The limits are
    // then set anew, and threeCards now uses its full default size.
    restest::ResourceTest::TearDown();
    restest::ResourceTest::SetUp();
    setConfig(APP_CONFIG_PRINCE_RESOURCE_LIMIT_LOW, "1");
    setConfig(APP_CONFIG_PRINCE_RESOURCE_BUFFER_LOW, "1");
    threeCards();
    // With this option off, the same 1.5 MiB that costs a card in the first test must stay
    // untouched.
    engine::UserDefault::getInstance()->setBoolForKey("pelmora:auto_resource_delete", false);
    manager.adjustCardResource();
    for (std::int64_t id : {500, 501, 502})
        EXPECT_TRUE(onDisk(id, CRM::CPK)) << id;
}

TEST_F(ResourceManagerTest, TheHighLimitsFromACapacityOf300) {
    threeCards();
    // High limit 2 MiB: 1.5 MiB stays.
    setConfig(APP_CONFIG_PRINCE_RESOURCE_LIMIT_HIGH, "2");
    // Account id 1 matches the player id set in SetUp, which is how the manager finds this row.
    TAccount me;
    me.accountId = 1;
    // 300 is the first capacity that uses the high limits. With 299 further down, the low limit of
    // 1 MiB applies to the same files and 500 is deleted.
    me.cardLimit = 300;
    TAccountDao::updateEntity(me);
    ResourceManager manager;
    bool changed = false;
    manager.adjustCardResource(changed);
    EXPECT_FALSE(changed);
    me.cardLimit = 299;
    TAccountDao::updateEntity(me);
    manager.adjustCardResource(changed);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(onDisk(500, CRM::CPK));
}

// Warehouses count with the server's capacity per warehouse; a huge capacity is still
// just a high capacity.
TEST_F(ResourceManagerTest, WarehousesRaiseTheCapacityWithoutOverflow) {
    threeCards();
    setConfig(APP_CONFIG_PRINCE_RESOURCE_LIMIT_HIGH, "2");
    // The capacity is 299 + 2 x 2147483647 = 4294967597 - 4 = 4294967593. Cut to 32 bits that
    // would be 297, below 300, and the low limit would delete a card. The sum therefore has to be
    // kept in a wider type or capped.
    setConfig(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, "2147483647");
    TAccount me;
    me.accountId = 1;
    me.cardLimit = 299;
    TAccountDao::updateEntity(me);
    for (int house : {1, 2}) {
        TUserCardWarehouse w;
        w.accountId = 1;
        w.houseId = house;
        TUserCardWarehouseDao::updateEntity(w);
    }
    ResourceManager manager;
    bool changed = false;
    manager.adjustCardResource(changed);
    // TearDown of this fixture does not clear the warehouse table, so it is done here, ahead of
    // the checks, to keep the rows from raising the capacity in other tests.
    restest::clearTable<TUserCardWarehouseDao>();
    EXPECT_FALSE(changed); // high limit 2 MiB: the 1.5 MiB stay
    EXPECT_TRUE(onDisk(500, CRM::CPK));
}

TEST_F(ResourceManagerTest, ListingsAndMainArchiveChecks) {
    // A file counts when ".cpk" occurs anywhere in its name, so main.cpk.bak is enough. An archive
    // in a subfolder does not count, nor does a sound bank.
    struct Case {
        std::vector<std::string> files;
        bool have;
    } cases[] = {{{"main01.cpk"}, true},
                 {{"main.cpk.bak"}, true},
                 {{"sub/main.cpk"}, false},
                 {{"maincn.acb"}, false},
                 {{}, false}};
    ResourceManager manager;
    for (const Case& c : cases) {
        // Each case starts with an empty folder, as a file left from the case before could make
        // the check true.
        std::filesystem::remove_all(path("pelmora/main"));
        std::filesystem::create_directories(path("pelmora/main"));
        for (const auto& f : c.files)
            fltest::writeFile(path("pelmora/main/" + f), "x");
        EXPECT_EQ(manager.checkMainCpkHave(), c.have) << (c.files.empty() ? "(empty)" : c.files[0]);
    }
    fltest::writeFile(path("pelmora/story/a.cpk"), "x");
    fltest::writeFile(path("pelmora/story/a.acb"), "x");
    fltest::writeFile(path("pelmora/story/b.tmp"), "x");
    // In the story folder the archive stays and the sound bank and partial file go, unlike in the
    // main folder, where archives are removed as well.
    manager.removeDownloadStoryResources();
    EXPECT_TRUE(std::filesystem::exists(path("pelmora/story/a.cpk")));
    EXPECT_FALSE(std::filesystem::exists(path("pelmora/story/a.acb")));
    EXPECT_FALSE(std::filesystem::exists(path("pelmora/story/b.tmp")));
}

// A link into a parent folder is not followed (it would list without end); a link to a
// file is listed as the file, and a broken one by its name.
TEST_F(ResourceManagerTest, AListingFollowsNoLinkIntoAFolder) {
    fltest::writeFile(path("pelmora/links/a.txt"), "x");
    fltest::writeFile(path("pelmora/links/sub/b.txt"), "x");
    // The target is relative to the link's own folder, so up leads from links/sub back to links.
    // Following it would enter sub again and again.
    std::filesystem::create_directory_symlink("..", path("pelmora/links/sub/up"));
    std::filesystem::create_directory_symlink(path("pelmora"), path("pelmora/links/root"));
    std::filesystem::create_symlink("a.txt", path("pelmora/links/same.txt"));
    std::filesystem::create_symlink("gone.txt", path("pelmora/links/broken.txt"));
    ResourceManager manager;
    std::vector<std::string> listed = manager.getDirContents(path("pelmora/links"));
    // The order of a directory listing is not fixed, so it is sorted before the comparison.
    std::sort(listed.begin(), listed.end());
    // Names are relative to the listed folder, and folders are not listed themselves. The links up
    // and root are missing because they lead to folders.
    EXPECT_EQ(listed, (std::vector<std::string>{"a.txt", "broken.txt", "same.txt", "sub/b.txt"}));
}

TEST_F(ResourceManagerTest, MainArchivesBindInNameOrderAndBrokenOnesAreRemembered) {
    std::filesystem::create_directories(path("pelmora/main"));
    fltest::writeFile(path("src/a.txt"), "a");
    // Packed before maincn_a and also listed before it below, so the bound order a, b can come
    // from neither the creation nor the list.
    pack("src", "pelmora/main/maincn_b.cpk");
    pack("src", "pelmora/main/maincn_a.cpk");
    fltest::writeFile(path("pelmora/main/maincn_c.cpk"), "broken archive bytes that are not an archive");
    // On disk but absent from the list: it must be neither bound nor reported as broken, and the
    // deletion at the end must leave it.
    pack("src", "pelmora/main/maincn_unlisted.cpk");
    // Listed, yet only a broken link on disk: recorded as broken, and nothing to remove.
    std::filesystem::create_symlink("gone.cpk", path("pelmora/main/maincn_d.cpk"));
    ConfigAllFileData::destroyInstance();
    ConfigAllFileData* list = ConfigAllFileData::getInstance();
    ResourceManager manager;
    auto entry = [](const std::string& file) {
        engine::ValueMap m;
        m["file"] = file;
        m["md5"] = "0123456789abcdef0123456789abcdef";
        m["path"] = "main/";
        return engine::Value(m);
    };
    ASSERT_TRUE(list->CreateJsonFileWithList(
        {entry("maincn_b.cpk"), entry("maincn_a.cpk"), entry("maincn_c.cpk"), entry("maincn_d.cpk")}));
    // Two broken entries make the result false, yet the pass goes on and the two good archives are
    // bound.
    EXPECT_FALSE(manager.bindResources());
    // Copied to a vector so that the order can be compared. The two iterators come from separate
    // calls, which works because boundArchivesOf hands out the same container each time.
    const std::vector<std::string> bound(
        testsupport::TestAccess::boundArchivesOf(testsupport::TestAccess::binderOf(manager)).begin(),
        testsupport::TestAccess::boundArchivesOf(testsupport::TestAccess::binderOf(manager)).end());
    EXPECT_EQ(bound, (std::vector<std::string>{root + "/pelmora/main/maincn_a.cpk",
                                               root + "/pelmora/main/maincn_b.cpk"}));
    // An ASSERT, since the lines below index both elements.
    ASSERT_EQ(testsupport::TestAccess::brokenFilesOf(manager).size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::brokenFilesOf(manager)[0].asString(),
              root + "/pelmora/main/maincn_c.cpk");
    EXPECT_EQ(testsupport::TestAccess::brokenFilesOf(manager)[1].asString(),
              root + "/pelmora/main/maincn_d.cpk");
    manager.deleteBreakenFile();
    EXPECT_FALSE(std::filesystem::exists(path("pelmora/main/maincn_c.cpk")));
    // exists would follow the link and report false for its missing target, so the link itself is
    // tested.
    EXPECT_TRUE(std::filesystem::is_symlink(path("pelmora/main/maincn_d.cpk"))) << "nothing there to remove";
    EXPECT_TRUE(std::filesystem::exists(path("pelmora/main/maincn_unlisted.cpk")));
    manager.unbindAll();
    ConfigAllFileData::destroyInstance();
}

// The preload cards are bound from the end of their table in a per-frame step that
// unschedules itself and calls its callback once; no callback is no fault.
TEST_F(ResourceManagerTest, PreloadCardsBindFromTheEndAndCallBackOnce) {
    fltest::writeFile(path("src/a.txt"), "a");
    std::filesystem::create_directories(testsupport::TestAccess::resourceDirectoryOf(*crm()));
    std::vector<std::string> archives;
    for (std::int64_t id : {42, 43, 44}) {
        card(id, 1, 1);
        restest::preload(id);
        archives.push_back(crm()->getFilename(id, CRM::CPK));
        // pack takes a path relative to the test root, so the root and the slash after it are cut
        // from the full name.
        pack("src", archives.back().substr(root.size() + 1));
    }
    ResourceManager manager;
    int called = 0;
    // The callback holds a reference to called, which must therefore live until the frames below
    // have run.
    manager.bindPreloadCardResourcesAsync([&] { ++called; });
    EXPECT_EQ(called, 0); // the step runs on the next frame
    // More frames than one callback needs: a step that stayed scheduled would raise the count
    // above 1.
    engine::Director::getInstance()->stepFrames(3);
    EXPECT_EQ(called, 1);
    const std::vector<std::string> bound(
        testsupport::TestAccess::boundArchivesOf(testsupport::TestAccess::binderOf(manager)).begin(),
        testsupport::TestAccess::boundArchivesOf(testsupport::TestAccess::binderOf(manager)).end());
    // Preload rows were added as 42, 43, 44, and binding from the end gives 44, 43, 42.
    EXPECT_EQ(bound, (std::vector<std::string>{archives[2], archives[1], archives[0]}));
    manager.unbindAll();

    ResourceManager quiet;
    // A null callback must not stop the work: the three archives are still bound within the two
    // frames below.
    quiet.bindPreloadCardResourcesAsync(nullptr);
    engine::Director::getInstance()->stepFrames(2);
    EXPECT_EQ(testsupport::TestAccess::boundArchivesOf(testsupport::TestAccess::binderOf(quiet)).size(), 3u);
    quiet.unbindAll();
}

// Removing the downloads empties the main folder of archives, sound banks and partial
// files, and nothing else.
TEST_F(ResourceManagerTest, RemovingTheDownloadsKeepsOtherFiles) {
    // The flag says whether the file must survive. Archives, both kinds of sound bank file and
    // .tmp files go; the list and the text file stay.
    const std::pair<const char*, bool> files[] = {{"maincn_a.cpk", false}, {"bgm.acb", false},
                                                  {"bgm.awb", false},      {"part.tmp", false},
                                                  {"list.json", true},     {"notes.txt", true}};
    for (const auto& [name, kept] : files)
        fltest::writeFile(path(std::string("pelmora/main/") + name), "x");
    ResourceManager manager;
    manager.removeDownloadResources();
    for (const auto& [name, kept] : files)
        EXPECT_EQ(std::filesystem::exists(path(std::string("pelmora/main/") + name)), kept) << name;
}

} // namespace
