// The shop's pictures before a coin list: every sale's banner, then the caller's names, under
// "images/ui/"; a name that would leave the cache is refused, and a cache that already holds
// everything ends the load inside the call.
#include "Classes/pelmora/parts/shop/ShopImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

class ShopImageLoaderTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        MSaleDao::destroyInstance();
        for (auto [id, image] : {std::pair<int, const char*>{2, "sale_b.png"}, {1, "sale_a.png"}, {3, ""}}) {
            MSale sale;
            sale.saleId = id;
            sale.saleImageId = image;
            MSaleDao::updateEntity(sale);
        }
    }
    void TearDown() override {
        MSaleDao::destroyInstance();
        FileLayerTest::TearDown();
    }
};

// What load asks the server for, in order: every sale's banner, then the names, a repeated one
// fetched again when it is not there yet; with no names, the banners alone.
TEST_F(ShopImageLoaderTest, SaleBannersComeFirstThenTheNamesAndNothingIsFolded) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> asked;
    } cases[] = {
        {{"", "extra.png", "sale_a.png"},
         {"/cdn/volatile/images/ui/sale_a.png", "/cdn/volatile/images/ui/sale_b.png",
          "/cdn/volatile/images/ui/extra.png", "/cdn/volatile/images/ui/sale_a.png"}},
        {{}, {"/cdn/volatile/images/ui/sale_a.png", "/cdn/volatile/images/ui/sale_b.png"}},
    };
    std::filesystem::create_directories(path("served"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.size());
        fixture::FixtureServer server;
        ASSERT_TRUE(server.start());
        server.mountFiles("/cdn/", path("served"));
        ConfigEnvironment::getInstance()->setSettings(
            {server.baseUrl(), "pelmora", server.baseUrl(), server.baseUrl() + "cdn/", ""});
        auto* loader = new ShopImageLoader();
        int done = 0;
        loader->load(c.names, [&] { ++done; });
        ASSERT_TRUE(pumpUntil([&] { return done > 0; }));
        std::vector<std::string> asked;
        for (const fixture::RecordedRequest& r : server.requests())
            asked.push_back(r.path);
        EXPECT_EQ(asked, c.asked);
        loader->cancelAll();
        loader->release();
        FileInstaller::getInstance()->resume();
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server.stop();
        ConfigEnvironment::destroyInstance();
    }
}

TEST_F(ShopImageLoaderTest, ACachedSetEndsInsideTheCallAndAnEscapingNameIsNotFetched) {
    for (const char* name : {"images/ui/sale_a.png", "images/ui/sale_b.png", "images/ui/extra.png"})
        fltest::writeFile(PelmoraDownloader::getCachePath() + name, "x");
    auto* loader = new ShopImageLoader();
    int done = 0;
    loader->load({"extra.png", "../../../outside.png"}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loader->isBusy());
    EXPECT_FALSE(std::filesystem::exists(PelmoraDownloader::getCachePath() + "../outside.png"));
    loader->cancelAll();
    loader->release();
}

} // namespace
