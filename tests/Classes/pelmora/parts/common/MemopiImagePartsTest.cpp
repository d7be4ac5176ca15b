// Memory-piece pictures fetched on demand from the fixture asset server, catalogued by
// version and shown by the image part when they arrive.
#include "Classes/pelmora/parts/common/MemopiImageParts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MObjectResourceVersionDao.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every test gets a fresh temporary directory that is both the writable path and the parent of the
// folder the server serves from, so a download makes a real request and leaves a real file. Shared
// singletons are reset on both sides of a test because the catalogue and the settings would
// otherwise carry over.
class MemopiImagePartsTest : public iconstest::IconsFixture {
protected:
    void SetUp() override {
        IconsFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-memopi");
        dir = _tmp->path() + "/";
        engine::FileUtils::getInstance()->setWritablePath(dir);
        PlatformUtils::resetForTests();
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        fs::create_directories(dir + "served/volatile/images/mp");
        server->mountFiles("/assets/", dir + "served");
        ConfigEnvironment::Settings s;
        s.assetDownloadUrl = server->baseUrl() + "assets/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
        // Dropped only after the writable path and the download address are set, so that the next
        // getInstance() builds a catalogue under this test's directory instead of reusing one from
        // an earlier test.
        MemopiResourceManager::destroyInstance();
        registerLoader<MemopiImageParts>("MemopiImageParts");
        // Only the table rows are made here. A picture exists on the server once serve() has put
        // it there, which is why piece 7 can stand for a missing one.
        for (std::int64_t id : {5, 6, 7, 8, 9})
            iconstest::piece(id, 3, 0);
    }
    void TearDown() override {
        // Downloads still under way need the server and the directory, so the installer has to
        // fall idle before either goes. The result is ignored: a download that never ends costs
        // the frame limit but does not stop the clean-up.
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        ConfigEnvironment::destroyInstance();
        MemopiResourceManager::destroyInstance();
        PlatformUtils::resetForTests();
        IconsFixture::TearDown();
        _tmp.reset();
    }
    // Puts a fixture picture on the asset server as the piece's large picture.
    void serve(std::int64_t id, const char* fixture) {
        char name[64];
        // The number is padded to five digits, so id 5 becomes mp_00005.png, the name under which
        // the picture is requested.
        std::snprintf(name, sizeof name, "mp_%05lld.png", static_cast<long long>(id));
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Overwriting is allowed so that a test can serve a second picture for the same piece, as
        // the newer-version test does.
        fs::copy_file(std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/images/served/" + fixture,
                      dir + "served/volatile/images/mp/" + name, fs::copy_options::overwrite_existing);
    }
    // Arrivals are handled while frames run, so waiting means pumping frames. False means the
    // condition still did not hold after maxFrames; tests assert on it to avoid checking a picture
    // that never came.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return testsupport::runFramesUntil(done, maxFrames);
    }
    MemopiImageParts* part() { return load<MemopiImageParts>("ccbi/parts/common/TestMemopiImageParts"); }
    static MemopiResourceManager* catalog() { return MemopiResourceManager::getInstance(); }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir;
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(MemopiImagePartsTest, FetchesShowsAndFitsThePicture) {
    serve(5, "mp_200x300.png");
    auto* p = part();
    ASSERT_NE(p, nullptr);
    int shown = 0;
    p->setDispData(5, true, true, [&] { ++shown; });
    p->setMemopiImageMaxSize(engine::Size(100, 100)); // before arrival: kept
    auto d = dump();
    EXPECT_FALSE(d.visible("image_node"));
    EXPECT_TRUE(d.visible("dl_node"));
    EXPECT_FALSE(p->isMemopiImageDownloadFinish());

    ASSERT_TRUE(pumpUntil([&] { return p->isMemopiImageDownloadFinish(); }));
    EXPECT_EQ(shown, 1);
    d = dump();
    EXPECT_FALSE(d.visible("dl_node"));
    EXPECT_EQ(d.color("memopi_image"), "#808080");
    EXPECT_EQ(d.number("memopi_image", "w"), 200);
    // The tighter side decides: 100/200 is 1/2 and 100/300 is 1/3, so the 200x300 picture is shown
    // at 1/3. The limit was set while there was no picture, so it must be applied on arrival.
    EXPECT_NEAR(p->getNodeScale("memopi_image"), 1.0 / 3.0, 1e-5);
    EXPECT_TRUE(fs::exists(catalog()->getMemopiImagePath(5)));
    EXPECT_FALSE(catalog()->updateCheck(5)); // catalogued

    // Current now: shown before setDispData returns, without the mark.
    p->setDispData(5, false, false, [&] { ++shown; });
    EXPECT_EQ(shown, 2);
    d = dump();
    EXPECT_TRUE(d.visible("image_node"));
    EXPECT_EQ(d.color("memopi_image"), "");
    // Still the single request of the first call: the second one was answered from the file on
    // disk.
    EXPECT_EQ(server->requests().size(), 1u);
}

// A newer picture of a piece already shown in this run replaces the one the texture cache holds.
TEST_F(MemopiImagePartsTest, ANewerPictureReplacesTheCachedOne) {
    serve(5, "mp_200x300.png");
    auto* p = part();
    ASSERT_NE(p, nullptr);
    p->setDispData(5, false, false, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return p->isMemopiImageDownloadFinish(); }));
    EXPECT_EQ(dump().number("memopi_image", "w"), 200);

    // Raising the recorded version to 1 makes the catalogued picture outdated, so the next
    // setDispData has to fetch again although the file is already there.
    MObjectResourceVersion version;
    version.objectId = 5;
    version.objectType = GameObjectType::MemoryPiece;
    version.imageResourceVersion = 1;
    MObjectResourceVersionDao::updateEntity(version);
    serve(5, "mp_50x20.png");
    p->setDispData(5, false, false, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return p->isMemopiImageDownloadFinish(); }));
    EXPECT_EQ(server->requests().size(), 2u);
    // Width 50 instead of 200 shows that the texture was reloaded from the new file; the second
    // request alone would not prove that.
    EXPECT_EQ(dump().number("memopi_image", "w"), 50);
    // TearDown above does not touch this table, so the version row is removed here to keep piece 5
    // from looking newer in later tests.
    MObjectResourceVersionDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(MemopiImagePartsTest, SmallPicturesAreScaledUp) {
    serve(6, "mp_50x20.png");
    auto* p = part();
    ASSERT_NE(p, nullptr);
    p->setDispData(6, false, false, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return p->isMemopiImageDownloadFinish(); }));
    EXPECT_FLOAT_EQ(p->getNodeScale("memopi_image"), 1.0f); // no limit set yet
    p->setMemopiImageMaxSize(engine::Size(100, 100));
    // 100/50 is 2 and 100/20 is 5; the smaller factor wins, so the picture grows to 100x40.
    // Setting the limit after arrival rescales at once.
    EXPECT_FLOAT_EQ(p->getNodeScale("memopi_image"), 2.0f);
}

TEST_F(MemopiImagePartsTest, ALaterPieceWinsOverAnEarlierDownload) {
    serve(6, "mp_50x20.png");
    serve(5, "mp_200x300.png");
    // Piece 5 is made current by hand, with a catalogue entry and the file in place, so that it
    // can be shown without a download while 6 still needs one.
    catalog()->update(5);
    // copy_file does not create directories, so the target's parent has to exist first.
    fs::create_directories(fs::path(catalog()->getMemopiImagePath(5)).parent_path());
    fs::copy_file(dir + "served/volatile/images/mp/mp_00005.png", catalog()->getMemopiImagePath(5));
    auto* p = part();
    ASSERT_NE(p, nullptr);
    std::vector<int> shown;
    p->setDispData(6, false, true, [&] { shown.push_back(6); });
    p->setDispData(5, false, true, [&] { shown.push_back(5); });
    // Piece 5 reported before setDispData returned; the request for 6 is still open at this point.
    EXPECT_EQ(shown, (std::vector<int>{5}));
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    // Two more frames give a late callback for 6 the chance to run, so the unchanged list below
    // means it was dropped and not merely delayed.
    frames(2);
    EXPECT_EQ(shown, (std::vector<int>{5}));
    EXPECT_EQ(dump().number("memopi_image", "w"), 200); // still the picture of 5
    EXPECT_FALSE(catalog()->updateCheck(6));            // 6 was catalogued all the same
}

TEST_F(MemopiImagePartsTest, AMissingPictureCountsAsFetchedAndLeavesTheScaleAlone) {
    auto* p = part();
    ASSERT_NE(p, nullptr);
    int shown = 0;
    p->setDispData(7, false, true, [&] { ++shown; });
    p->setMemopiImageMaxSize(engine::Size(100, 100));
    ASSERT_TRUE(pumpUntil([&] { return shown == 1; })); // 404 finishes the download
    EXPECT_TRUE(p->isMemopiImageDownloadFinish());
    EXPECT_FALSE(catalog()->updateCheck(7)); // not asked for again until its version changes
    EXPECT_EQ(dump().number("memopi_image", "w"), 0);
    // Fitting a picture of width 0 would divide 100 by 0, so the scale must stay at 1 even though
    // a limit is set.
    EXPECT_FLOAT_EQ(p->getNodeScale("memopi_image"), 1.0f); // no division by the empty size
}

TEST_F(MemopiImagePartsTest, DestroyingThePartDropsItsArrival) {
    serve(8, "mp_200x300.png");
    int shown = 0;
    {
        auto* p = part();
        ASSERT_NE(p, nullptr);
        p->setDispData(8, false, true, [&] { ++shown; });
        // The download has been started but not waited for, so its completion comes after the part
        // and the captured callback are gone.
        p->removeFromParent(); // the last reference: destroyed here, its loader with it
    }
    frames(1);
    pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
    frames(2);
    EXPECT_EQ(shown, 0);
}

TEST_F(MemopiImagePartsTest, ListLoadFetchesTheOutdatedOnesInOneGroup) {
    serve(5, "mp_50x20.png");
    serve(8, "mp_50x20.png");
    serve(9, "mp_50x20.png");
    catalog()->update(9);
    fs::create_directories(fs::path(catalog()->getMemopiImagePath(9)).parent_path());
    fs::copy_file(dir + "served/volatile/images/mp/mp_00009.png", catalog()->getMemopiImagePath(9));
    auto loader = std::make_unique<MemopiLoader>();
    int loaded = 0;
    // Piece 8 is listed twice and 9 is already current, so four ids come down to two downloads and
    // one callback for the whole group.
    loader->load(std::vector<std::int64_t>{8, 5, 9, 8}, [&] { ++loaded; });
    EXPECT_EQ(loaded, 0);
    ASSERT_TRUE(pumpUntil([&] { return loaded == 1; }));
    // A callback made per picture instead of per group would raise the count during these extra
    // frames.
    frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(server->requests().size(), 2u); // 5 and 8, once each; 9 was current
    EXPECT_FALSE(catalog()->updateCheck(5));
    EXPECT_FALSE(catalog()->updateCheck(8));
    // Everything current: at once.
    loader->load(std::vector<std::int64_t>{5, 8, 9}, [&] { ++loaded; });
    EXPECT_EQ(loaded, 2);
    // An empty list with no callback must simply be accepted; there is nothing to check beyond
    // returning.
    loader->load(std::vector<std::int64_t>{}, nullptr);
}

} // namespace
