// The notice board's title pictures fetched from the fixture server's asset folder: only
// the ones not cached yet, and the board called back in every case.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/parts/main/worldmap/InformationBannerLoader.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

namespace fsys = std::filesystem;

// Runs the loader against a local server that serves a temporary folder under /cdn/, then compares
// the files in the download cache. load takes a vector of this type, which carries just the
// picture name. The callback may come after load has returned, so each test pumps the loop until
// it has been counted.
struct Item {
    std::string titleImageName;
};

class InformationBannerLoaderTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        fsys::create_directories(path("served"));
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        server->mountFiles("/cdn/", path("served"));
        // The asset address has to match the /cdn/ mount above, or no picture would be found.
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        loader = new InformationBannerLoader();
    }
    void TearDown() override {
        // The loader is cancelled first, then the installer is resumed and pumped until idle, so
        // that no transfer is still running when the server stops.
        loader->cancelAll();
        loader->release();
        FileInstaller::getInstance()->resume();
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    std::string cached(const std::string& name) { return PelmoraDownloader::getCachePath() + name; }
    std::unique_ptr<fixture::FixtureServer> server;
    InformationBannerLoader* loader = nullptr;
};

TEST_F(InformationBannerLoaderTest, MissingPicturesAreFetchedCachedOnesKeptAndTheBoardCalledBack) {
    // Names are relative to volatile/ on the server and to the cache folder locally, so info/a.png
    // is served from volatile/info/a.png.
    fltest::writeFile(path("served/volatile/info/a.png"), std::string(400, 'a'));
    fltest::writeFile(path("served/volatile/info/b.png"), std::string(400, 'b'));
    fltest::writeFile(cached("info/b.png"), "old"); // already here: not fetched again
    int finished = 0;
    // The empty name must not hold up the callback for the rest of the list.
    loader->load(std::vector<Item>{{"info/a.png"}, {"info/b.png"}, {""}}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(fltest::readFile(cached("info/a.png")), std::string(400, 'a'));
    EXPECT_EQ(fltest::readFile(cached("info/b.png")), "old");
}

TEST_F(InformationBannerLoaderTest, NothingToFetchStillCallsTheBoardBack) {
    int finished = 0;
    // With an empty list no download can end and trigger the callback, so the loader has to make
    // the call by itself.
    loader->load(std::vector<Item>{}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
}

} // namespace
