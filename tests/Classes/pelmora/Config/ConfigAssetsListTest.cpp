#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigAssetsList.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/scene/Director.h"

namespace {

TEST(ConfigAssetsList, BodyAndReply) {
    PlatformUtils::_resourceVersion = "12";
    ConfigAssetsList list;
    EXPECT_EQ(list.putBack().at("minResourceVersion").asString(), "12");
    list.setAllVersions(true);
    EXPECT_EQ(list.putBack().at("minResourceVersion").asString(), "");

    ASSERT_TRUE(
        list.fromJSON(R"({"status":0,"result":{"versionCodeList":[7,"8",9],"resourceVersion":"13"}})"));
    ASSERT_EQ(list.getVersionCodeList().size(), 3u);
    EXPECT_EQ(list.getVersionCodeList()[1].asString(), "8");
    EXPECT_EQ(list.getResourceVersion(), "13");
    list.removeCurrent();
    ASSERT_EQ(list.getVersionCodeList().size(), 2u);
    EXPECT_EQ(list.getVersionCodeList()[0].asString(), "8");

    // The next reply replaces both; missing members leave them empty.
    ASSERT_TRUE(list.fromJSON(R"({"result":{"versionCodeList":[1]}})"));
    EXPECT_EQ(list.getVersionCodeList().size(), 1u);
    EXPECT_EQ(list.getResourceVersion(), "");
    ASSERT_TRUE(list.fromJSON(R"({"status":0})"));
    EXPECT_TRUE(list.getVersionCodeList().empty());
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

} // namespace
