// The shop's pictures before a coin list: every sale's banner, then the caller's names, under
// "images/ui/"; a name that would leave the cache is refused, and a cache that already holds
// everything ends the load inside the call.
#include "Classes/pelmora/parts/shop/ShopImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MSaleDao.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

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

TEST_F(ShopImageLoaderTest, SaleBannersComeFirstThenTheNamesAndNothingIsFolded) {
    EXPECT_EQ(ShopImageLoader::imagePaths({"", "extra.png", "sale_a.png"}),
              (std::vector<std::string>{"images/ui/sale_a.png", "images/ui/sale_b.png", "images/ui/extra.png",
                                        "images/ui/sale_a.png"}));
    EXPECT_EQ(ShopImageLoader::imagePaths({}),
              (std::vector<std::string>{"images/ui/sale_a.png", "images/ui/sale_b.png"}));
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
