// The hostile mode's rewrite: the same for a seed and request, the numbers taken from the
// hostile set, the lists grown within the byte bound, status and server time kept.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "tests/support/HostileReply.h"

namespace {

using Doc = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Doc parse(const std::string& text) {
    return Doc(cJSON_Parse(text.c_str()), &cJSON_Delete);
}

// Every number and number text of the tree (tables inside texts included), as written.
void collect(const cJSON* item, std::multiset<std::string>& out) {
    if (cJSON_IsNumber(item)) {
        char* printed = cJSON_PrintUnformatted(item);
        out.insert(printed);
        cJSON_free(printed);
    } else if (cJSON_IsRaw(item)) {
        out.insert(item->valuestring);
    } else if (cJSON_IsString(item) && item->valuestring[0] == '{') {
        Doc inner = parse(item->valuestring);
        collect(inner.get(), out);
    } else if (cJSON_IsString(item) &&
               std::strspn(item->valuestring, "-0123456789.e") == std::strlen(item->valuestring)) {
        out.insert(item->valuestring);
    }
    for (const cJSON* c = item->child; c; c = c->next)
        collect(c, out);
}

const std::string kReply = R"({"status":0,"serverTime":"2026-01-01 00:00:00","result":{"lv":12,"coin":"300",)"
                           R"("list":[1,2,3,4,5,6,7,8],"rows":[{"id":1,"n":2},{"id":3,"n":4}],)"
                           R"("master":"{\"records\":[[1,2,3],[4,5,6]]}"}})";

TEST(HostileReplyTest, RewritesWithinTheHostileSetTheSameWayForASeed) {
    // As written, and as a table inside a text reads them back (2^53 + 1 then is a double).
    std::set<std::string> hostile(std::begin(fixture::kHostileNumbers), std::end(fixture::kHostileNumbers));
    for (const char* n : fixture::kHostileNumbers) {
        Doc d = parse(n);
        char* printed = cJSON_PrintUnformatted(d.get());
        hostile.insert(printed);
        cJSON_free(printed);
    }
    const std::multiset<std::string> original = [] {
        std::multiset<std::string> out;
        collect(parse(kReply).get(), out);
        return out;
    }();
    int rewritten = 0, grown = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        const fixture::HostileRewrite a = fixture::hostileReply(kReply, seed, "top", 1);
        const fixture::HostileRewrite b = fixture::hostileReply(kReply, seed, "top", 1);
        EXPECT_EQ(a.body, b.body);
        Doc doc = parse(a.body);
        ASSERT_TRUE(doc) << a.body;
        EXPECT_EQ(cJSON_GetObjectItem(doc.get(), "status")->valuedouble, 0);
        EXPECT_STREQ(cJSON_GetObjectItem(doc.get(), "serverTime")->valuestring, "2026-01-01 00:00:00");
        std::multiset<std::string> numbers;
        collect(cJSON_GetObjectItem(doc.get(), "result"), numbers);
        for (const std::string& n : numbers)
            EXPECT_TRUE(hostile.count(n) || original.count(n)) << n;
        EXPECT_LE(a.body.size(), kReply.size() + fixture::kHostileGrowthBytes + 64);
        rewritten += a.numbers;
        grown += a.lists;
    }
    EXPECT_GT(rewritten, 0);
    EXPECT_GT(grown, 0);
    // Another request of the path answers another rewrite.
    bool differs = false;
    for (int n = 2; n < 10 && !differs; ++n)
        differs = fixture::hostileReply(kReply, 7, "top", n).body !=
                  fixture::hostileReply(kReply, 7, "top", 1).body;
    EXPECT_TRUE(differs);
}

TEST(HostileReplyTest, AGrownListStopsAtTheByteBound) {
    // One list of 4,000 items of about 1 KiB: a thousand times as many would be 4 GB.
    std::string big = R"({"status":0,"result":{"list":[)";
    const std::string item = "\"" + std::string(1000, 'x') + "\"";
    for (int i = 0; i < 4000; ++i)
        big += (i ? "," : "") + item;
    big += "]}}";
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const fixture::HostileRewrite r = fixture::hostileReply(big, seed, "list", 1);
        EXPECT_LE(r.body.size(), big.size() + fixture::kHostileGrowthBytes + 64);
    }
    // Not JSON: as it came.
    EXPECT_EQ(fixture::hostileReply("<html>", 1, "x", 1).body, "<html>");
}

} // namespace
