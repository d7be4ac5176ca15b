// The layout file cache: a byte budget, oldest access out first; the layout reader
// reads through it once the file layer is installed.
#include <ctime>
#include <string>

#include "engine/base/Clock.h"
#include "engine/layout/LayoutReader.h"
#include "engine/network/HttpClient.h"
#include "file-magic-pro/CCBFileCache.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace {

using fltest::writeFile;

class CCBFileCacheTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        cache = CCBFileCache::getInstance();
        cache->clearCache();
        cache->setCacheSizeLimit(0);
        // Access times follow the app's clock, stepped here a second a read.
        engine::clock::useSteppedTime(1000);
        writeFile(path("A.ccbi"), std::string(60, 'a'));
        writeFile(path("B.ccbi"), std::string(30, 'b'));
        writeFile(path("C.ccbi"), std::string(40, 'c'));
        writeFile(path("big.ccbi"), std::string(101, 'g'));
        writeFile(path("exact.ccbi"), std::string(100, 'e'));
    }
    void TearDown() override {
        cache->clearCache();
        cache->setCacheSizeLimit(0);
        engine::clock::useWallTime();
        FileLayerTest::TearDown();
    }
    void read(const std::string& name) {
        engine::clock::advance(1);
        EXPECT_FALSE(cache->readData(name)->isNull()) << name;
    }
    CCBFileCache* cache = nullptr;
};

TEST_F(CCBFileCacheTest, NothingIsKeptWithoutABudget) {
    read("A.ccbi");
    EXPECT_FALSE(cache->isCached("A.ccbi"));
    EXPECT_EQ(cache->getCachedSize(), 0);
    EXPECT_TRUE(cache->readData("missing.ccbi")->isNull());
}

TEST_F(CCBFileCacheTest, EvictsOldestAccessFirst) {
    cache->setCacheSizeLimit(100);
    read("A.ccbi");
    read("B.ccbi");
    read("C.ccbi");
    EXPECT_FALSE(cache->isCached("A.ccbi"));
    EXPECT_EQ(cache->getCachedSize(), 70);

    cache->clearCache();
    read("A.ccbi");
    read("B.ccbi");
    read("A.ccbi");
    read("C.ccbi");
    EXPECT_TRUE(cache->isCached("A.ccbi"));
    EXPECT_FALSE(cache->isCached("B.ccbi"));
    EXPECT_EQ(cache->getCachedSize(), 100);

    cache->setCacheSizeLimit(50); // A (older) goes, C stays
    EXPECT_FALSE(cache->isCached("A.ccbi"));
    EXPECT_TRUE(cache->isCached("C.ccbi"));
    EXPECT_EQ(cache->getCachedSize(), 40);
}

TEST_F(CCBFileCacheTest, SizesAtTheLimit) {
    cache->setCacheSizeLimit(100);
    read("big.ccbi");
    EXPECT_FALSE(cache->isCached("big.ccbi"));
    read("B.ccbi");
    read("exact.ccbi");
    EXPECT_TRUE(cache->isCached("exact.ccbi"));
    EXPECT_FALSE(cache->isCached("B.ccbi"));
    EXPECT_EQ(cache->getCachedSize(), 100);

    // Cached data is served from memory until the cache is cleared.
    writeFile(path("exact.ccbi"), "changed");
    EXPECT_EQ(cache->readData("exact.ccbi")->getSize(), 100);
    cache->clearCache();
    EXPECT_EQ(cache->readData("exact.ccbi")->getSize(), 7);
}

TEST_F(CCBFileCacheTest, TheLayoutReaderReadsThroughTheCache) {
    cache->setCacheSizeLimit(1 << 20);
    std::string bytes;
    ASSERT_TRUE(engine::LayoutReader::readFileBytes("A.ccbi", bytes));
    EXPECT_EQ(bytes, std::string(60, 'a'));
    EXPECT_TRUE(cache->isCached("A.ccbi"));
    EXPECT_FALSE(engine::LayoutReader::readFileBytes("none.ccbi", bytes));
}

// Cookies handed to a web view come from the HTTP client's own matcher, which reads
// the cookie file through the file layer under the client's lock.
class CookiesForUrlTest : public fltest::FileLayerTest {};

TEST_F(CookiesForUrlTest, MatchHostAndSecureAndSkipMalformedLines) {
    writeFile(path("cookies.txt"), "# Netscape HTTP Cookie File\n"
                                   ".game.example\tTRUE\t/\tFALSE\t0\tsid\tabc\n"
                                   "#HttpOnly_game.example\tFALSE\t/\tFALSE\t0\thttp\tonly\n"
                                   "other.invalid\tFALSE\t/\tFALSE\t0\tno\tpe\n"
                                   ".game.example\tTRUE\t/shop\tFALSE\t0\tshop\t1\n"
                                   ".game.example\tTRUE\t/\tFALSE\t1\told\tgone\n"
                                   ".game.example\tTRUE\t/\tTRUE\t0\tsec\tret\n"
                                   "ample\tTRUE\t/\tFALSE\t0\tsub\tstring\n"
                                   "broken line without tabs\n"
                                   "\tTRUE\t/\tFALSE\t0\tempty\tdomain\n");
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->enableCookies(path("cookies.txt").c_str());
    struct Case {
        const char* url;
        const char* cookies;
    } cases[] = {
        {"http://game.example/", "sid=abc;http=only;shop=1;old=gone"},
        {"https://www.game.example/shop/item", "sid=abc;shop=1;old=gone;sec=ret"},
        {"http://other.invalid/", "no=pe"},
        {"http://notgame.example/", ""},
        {"http://sample/", ""},
        // The domain only in a foreign URL's path or query: refused on purpose.
        {"http://evil.invalid/game.example/", ""},
        {"https://evil.invalid/?to=.game.example", ""},
        // The game server's domain as the web view is given it (with its scheme).
        {"https://game.example/", "sid=abc;http=only;shop=1;old=gone;sec=ret"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client->getCookiesForUrl(c.url), c.cookies) << c.url;
    client->enableCookies(nullptr);
}

} // namespace
