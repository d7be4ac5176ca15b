#include "Classes/zelklib/node/CustomSkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/anim/Atlas.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

class CustomSkeletonAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/engine/anim/skeleton/"});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::FileUtils::destroyInstance();
    }
};

TEST_F(CustomSkeletonAnimationTest, LaterAtlasWinsASharedRegion) {
    std::shared_ptr<engine::Atlas> merged = CustomSkeletonAnimation::createSpAtlas(
        {{"figure.json", "figure.atlas"}, {"figure.json", "accessory.atlas"}});
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged->findRegion("hair"), nullptr);
    EXPECT_EQ(merged->findRegion("hair")->width, 10); // accessory's hair
    EXPECT_NE(merged->findRegion("body"), nullptr);
    EXPECT_EQ(CustomSkeletonAnimation::createSpAtlas({{"figure.json", "figure.atlas"},
                                                      {"figure.json", "clothes.atlas"},
                                                      {"figure.json", "none.atlas"}}),
              nullptr);
    EXPECT_EQ(CustomSkeletonAnimation::createSpAtlas({}), nullptr);
}

TEST_F(CustomSkeletonAnimationTest, AtlasTableAndAttachments) {
    CustomSkeletonAnimation* node = CustomSkeletonAnimation::createWithSpineDataList(
        {{"figure.json", "figure.atlas"}, {"figure.json", "accessory.atlas"}}, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isCustomSkeleton());
    EXPECT_TRUE(node->isPremultipliedAlpha());
    EXPECT_TRUE(node->hasAttachment("accessory.atlas", "hair"));
    EXPECT_FALSE(node->hasAttachment("accessory.atlas", "body"));
    EXPECT_FALSE(
        node->hasAttachment(engine::FileUtils::getInstance()->fullPathForFilename("figure.atlas"), "body"));
    node->changeSlotAttachment("hair", "hair2");
    EXPECT_EQ(node->getSkeleton()->findSlot("hair")->attachmentName, "hair2");
    node->changeSlotAttachment("hair", "nothing"); // unknown: stays
    EXPECT_EQ(node->getSkeleton()->findSlot("hair")->attachmentName, "hair2");
    node->changeSlotAttachment("nope", "hair");
    EXPECT_EQ(CustomSkeletonAnimation::createWithLoadData({"figure.json", "missing.atlas"}, 1), nullptr);
}

TEST_F(CustomSkeletonAnimationTest, MissingAnimationCompletesOneFrameLater) {
    CustomSkeletonAnimation* node =
        CustomSkeletonAnimation::createWithLoadData({"figure.json", "figure.atlas"}, 1);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    std::vector<int> types;
    int track = -1, loops = -1;
    node->setAnimationCallback(
        [&](int t, CustomSkeletonAnimationEventType type, const engine::SkeletonEvent*, int l) {
            types.push_back(type);
            track = t;
            loops = l;
        });
    EXPECT_EQ(node->setAnimation(0, "no-such", false), nullptr);
    EXPECT_TRUE(types.empty());
    frames(2);
    EXPECT_EQ(types, (std::vector<int>{kCustomSkeletonEventComplete}));
    EXPECT_EQ(track, 0);
    EXPECT_EQ(loops, 0);
}

TEST_F(CustomSkeletonAnimationTest, OverwriteTakesTheOtherFilesAnimations) {
    CustomSkeletonAnimation* node =
        CustomSkeletonAnimation::createWithLoadData({"figure.json", "figure.atlas"}, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->getSkeletonData()->findAnimation("wait"), nullptr);
    node->overwriteAnimation({"anim.json", "figure.atlas"}, 0);
    EXPECT_EQ(node->getSkeletonData()->findAnimation("wait"), nullptr);
    EXPECT_NE(node->getSkeletonData()->findAnimation("idle"), nullptr);
    node->overwriteAnimation({"missing.json", "figure.atlas"}, 1); // nothing changes
    EXPECT_NE(node->getSkeletonData()->findAnimation("idle"), nullptr);
}
