/*
 * Checks the request for the list of resource versions, the asset list document, and the step that
 * turns one asset entry into a download address and a local file name. Replies are given as JSON
 * text through fromJSON(), and each one replaces what the object held before. The version tests
 * then walk the list with removeCurrent(), while the entry tests pass each parsed map on to
 * assetEntryTarget(). No network or file access is asked for here.
 */
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigAssetsList.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

TEST(ConfigAssetsList, BodyAndReply) {
    // A static value shared with other tests, which is why the test ends with resetForTests().
    PlatformUtils::_resourceVersion = "12";
    ConfigAssetsList list;
    EXPECT_EQ(list.putBack().at("minResourceVersion").asString(), "12");
    // Asking for all versions sends an empty minimum in place of "12".
    list.setAllVersions(true);
    EXPECT_EQ(list.putBack().at("minResourceVersion").asString(), "");

    // The codes mix numbers and text on purpose; the list keeps their order and each can be read
    // as text.
    ASSERT_TRUE(
        list.fromJSON(R"({"status":0,"result":{"versionCodeList":[7,"8",9],"resourceVersion":"13"}})"));
    ASSERT_EQ(list.getVersionCodeList().size(), 3u);
    EXPECT_EQ(list.getVersionCodeList()[1].asString(), "8");
    EXPECT_EQ(list.getResourceVersion(), "13");
    // Takes the entry at the front: 7, "8", 9 becomes "8", 9.
    list.removeCurrent();
    ASSERT_EQ(list.getVersionCodeList().size(), 2u);
    EXPECT_EQ(list.getVersionCodeList()[0].asString(), "8");

    // The next reply replaces both; missing members leave them empty.
    ASSERT_TRUE(list.fromJSON(R"({"result":{"versionCodeList":[1]}})"));
    EXPECT_EQ(list.getVersionCodeList().size(), 1u);
    EXPECT_EQ(list.getResourceVersion(), "");
    // A reply with no result at all still parses, and it empties the list.
    ASSERT_TRUE(list.fromJSON(R"({"status":0})"));
    EXPECT_TRUE(list.getVersionCodeList().empty());
    // Called on an empty list, where there is no front entry to take; it has to return without
    // touching one.
    list.removeCurrent();
    PlatformUtils::resetForTests();
}

TEST(ConfigAssetsList, AssetListDocument) {
    ConfigAssetsJsonList doc;
    ASSERT_TRUE(doc.fromJSON(R"({"assetslist":[{"file":"a.cpk","md5":"x"},{"file":"b"}]})"));
    ASSERT_EQ(doc.getAssetsList().size(), 2u);
    EXPECT_EQ(doc.getAssetsList()[0].asValueMap().at("file").asString(), "a.cpk");
    ASSERT_TRUE(doc.fromJSON(R"({"assetslist":[]})"));
    EXPECT_TRUE(doc.getAssetsList().empty());
    engine::Director::destroyInstance();
}

// The list's "path" and "file" become the download address and the local file only
// when both are plain relative names; a NUL (which C strings would cut) fails the entry.
TEST(ConfigAssetsList, EntryNamesAreCheckedBeforeUse) {
    // The address is base + path + file, the local name is root + file. So "assets/x/" shows up in
    // the address but not in the destination, while the folder in "sub/b.cpk" shows up in both. A
    // missing path counts as an empty one; a missing or empty file fails the entry.
    const struct {
        const char* entry;
        bool taken;
        const char* url;
        const char* destination;
    } cases[] = {
        {R"({"file":"maincn_a.cpk","path":"assets/x/"})", true, "https://cdn/assets/x/maincn_a.cpk",
         "/root/main/maincn_a.cpk"},
        {R"({"file":"maincn_a.cpk","path":""})", true, "https://cdn/maincn_a.cpk", "/root/main/maincn_a.cpk"},
        {R"({"file":"maincn_a.cpk"})", true, "https://cdn/maincn_a.cpk", "/root/main/maincn_a.cpk"},
        {R"({"file":"sub/b.cpk","path":"p/"})", true, "https://cdn/p/sub/b.cpk", "/root/main/sub/b.cpk"},
        {R"({"file":"a.cpk","path":"../up/"})", false, "", ""},
        {R"({"file":"a.cpk","path":"p/../../"})", false, "", ""},
        {R"({"file":"a.cpk","path":"a\b/"})", false, "", ""},
        {R"({"file":"a.cpk","path":"/abs/"})", false, "", ""},
        {R"({"file":"a.cpk","path":"no-slash"})", false, "", ""},
        {R"({"file":"a.cpk","path":"p//"})", false, "", ""},
        {R"({"file":"a.cpk","path":"p\u0000/"})", false, "", ""},
        {R"({"file":"a\u0000b.cpk","path":""})", false, "", ""},
        {R"({"file":"../a.cpk","path":""})", false, "", ""},
        {R"({"file":"a\b.cpk","path":""})", false, "", ""},
        {R"({"file":"","path":"p/"})", false, "", ""},
        {R"({"path":"p/"})", false, "", ""},
    };
    for (const auto& c : cases) {
        ConfigAssetsJsonList doc;
        // Each entry goes through the real parser, so an escaped NUL reaches the check in the form
        // a downloaded list would give it.
        ASSERT_TRUE(doc.fromJSON(std::string(R"({"assetslist":[)") + c.entry + "]}")) << c.entry;
        ASSERT_EQ(doc.getAssetsList().size(), 1u) << c.entry;
        // Filled beforehand so that a taken entry has to overwrite both. For a refused entry the
        // test makes no demand on what they hold.
        std::string url = "untouched", destination = "untouched";
        const bool taken = VireDarodAraCommon::assetEntryTarget(
            doc.getAssetsList()[0].asValueMap(), "https://cdn/", "/root/main/", url, destination);
        EXPECT_EQ(taken, c.taken) << c.entry;
        if (c.taken) {
            EXPECT_EQ(url, c.url) << c.entry;
            EXPECT_EQ(destination, c.destination) << c.entry;
        }
    } // A cut name that cannot be found again (the second reader refuses the number): the
    // whole list is refused rather than one name taken cut.
    ConfigAssetsJsonList doc;
    // 1e400 is beyond the range of a double, which ends near 1.8e308.
    EXPECT_FALSE(doc.fromJSON(R"({"assetslist":[{"file":"a\u0000b.cpk","size":1e400}]})"));
    EXPECT_TRUE(doc.getAssetsList().empty());
}

} // namespace
