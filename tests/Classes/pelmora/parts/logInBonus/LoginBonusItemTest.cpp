// One login bonus reward from the app's layout: a member of another kind (a plain sprite for the
// count plate, which is nine-slice) is reported and stays empty, and the count still shows; a
// small icon is framed on its tab (and so is the effect picture when asked), under the count.
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class LoginBonusItemTest : public AppLayoutPartsFixture {
protected:
    // A one-pixel picture in the texture cache under `key`, as a loaded file would be.
    static engine::Texture2D* seed(const std::string& key) {
        engine::Image image;
        const unsigned char pixel[] = {1, 2, 3, 255};
        return image.initWithRawData(pixel, 1, 1) ? engine::TextureCache::getInstance()->addImage(&image, key)
                                                  : nullptr;
    }
    // The (z order, scale) of each sprite beside `sprite` that shows `texture`.
    static std::multiset<std::pair<int, float>> besideWith(engine::Sprite* sprite,
                                                           engine::Texture2D* texture) {
        std::multiset<std::pair<int, float>> out;
        for (engine::Node* n : sprite->getParent()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s != sprite && s->getTexture() == texture)
                out.insert({s->getLocalZOrder(), s->getScale()});
        return out;
    }
    // The count label as the layout bound it.
    static engine::Label* countLabel(LoginBonusItem& item) {
        return dynamic_cast<engine::Label*>(item.getObject("_itemCountLabel"));
    }
};

TEST_F(LoginBonusItemTest, AMemberOfAnotherKindIsReportedAndStaysEmpty) {
    struct Case {
        const char* member;
        const char* kind;
    };
    for (const Case& c : {Case{"_itemCountSprite", "Sprite"}, Case{"_itemSprite", "LabelTTF"},
                          Case{"_itemCountLabel", "Node"}}) {
        SCOPED_TRACE(c.member);
        const std::string doc = layoutWithMemberAs(LoginBonusItem::kLayout, c.member, c.kind);
        ASSERT_FALSE(doc.empty());
        LogLines asserts(
            "Classes/pelmora/parts/logInBonus/LoginBonusItem function:onAssignCCBMemberVariable line:");
        auto* item = dynamic_cast<LoginBonusItem*>(readLayoutText(doc));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(asserts.lines().size(), 1u);
        EXPECT_EQ(item->getObject(c.member), nullptr);
        item->setData("images/none_s.png", 1500, true);
        if (engine::Label* count = countLabel(*item)) {
            EXPECT_EQ(count->getString(), "×1,500");
        }
    }
    LogLines asserts(kMemberAssertion);
    auto* item = LoginBonusItem::createFromCcb();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(asserts.lines().empty());
    ASSERT_NE(item->getObject("_itemCountSprite"), nullptr);
    item->setData("images/none.png", 1500, false);
    ASSERT_NE(countLabel(*item), nullptr);
    EXPECT_EQ(countLabel(*item)->getString(), "×1,500");
}

// A small icon ("_s") stands framed on its tab: tab at 1.5, the icon at 1.3 above it, the frame
// above that, then the count plate and its label. The effect picture takes the same only when
// asked; a large picture is shown as it is on both.
TEST_F(LoginBonusItemTest, ASmallIconIsFramedOnItsTabUnderTheCount) {
    engine::Texture2D* tab = seed(LoginBonusItem::kTabImage);
    engine::Texture2D* frame = seed(LoginBonusItem::kFrameImage);
    engine::Texture2D* small = seed("images/item/coin_s.png");
    engine::Texture2D* large = seed("images/item/coin.png");
    ASSERT_TRUE(tab && frame && small && large);
    struct Case {
        const char* name;
        const char* path;
        bool withEffect;
        bool itemFramed, effectFramed;
    } cases[] = {
        {"small with effect", "images/item/coin_s.png", true, true, true},
        {"small without effect", "images/item/coin_s.png", false, true, false},
        {"large without effect", "images/item/coin.png", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginBonusItem* item = LoginBonusItem::createFromCcb();
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        engine::Sprite* picture = item->getItemSprite();
        engine::Sprite* effect = dynamic_cast<engine::Sprite*>(item->getObject("_itemEffectSprite"));
        ASSERT_TRUE(picture && effect);
        engine::Texture2D* effectBefore = effect->getTexture();
        item->setData(c.path, 1500, c.withEffect);
        EXPECT_EQ(countLabel(*item)->getString(), "×1,500");
        // Item and effect share a parent: the icons and frames beside them are counted together.
        std::multiset<std::pair<int, float>> icons, borders;
        for (auto [sprite, framed] : {std::pair{picture, c.itemFramed}, std::pair{effect, c.effectFramed}}) {
            if (!framed) continue;
            EXPECT_EQ(sprite->getTexture(), tab);
            EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
            icons.insert({sprite->getLocalZOrder() + 1, 1.3f});
            borders.insert({sprite->getLocalZOrder() + 2, 1.5f});
        }
        EXPECT_EQ(besideWith(picture, small), icons);
        EXPECT_EQ(besideWith(picture, frame), borders);
        if (c.itemFramed) {
            const int z = picture->getLocalZOrder();
            EXPECT_EQ(item->getObject("_itemCountSprite")->getLocalZOrder(), z + 3);
            EXPECT_EQ(countLabel(*item)->getLocalZOrder(), z + 4);
        } else {
            EXPECT_EQ(picture->getTexture(), large);
            EXPECT_EQ(effect->getTexture(), large) << "a large picture shows on the effect too";
        }
        if (std::string(c.name) == "small without effect") {
            EXPECT_EQ(effect->getTexture(), effectBefore);
        }
        item->removeFromParent();
    }
}

// The flash follows the appearing timeline only: another timeline's end, or one reported
// without a name, starts nothing.
TEST_F(LoginBonusItemTest, TheFlashFollowsOnlyTheAppearingTimeline) {
    auto* item = LoginBonusItem::createFromCcb();
    ASSERT_NE(item, nullptr);
    item->runInAnimation();
    engine::LayoutAnimationManager* animation = item->getAnimationManager();
    ASSERT_NE(animation, nullptr);
    auto running = [animation] {
        const char* name = animation->getRunningSequenceName();
        return std::string(name ? name : "");
    };
    const std::string before = running();
    for (const char* ended : {static_cast<const char*>(nullptr), "flash_timeline", "Default Timeline"}) {
        SCOPED_TRACE(ended ? ended : "<none>");
        item->completedAnimationSequenceNamed(ended);
        EXPECT_EQ(running(), before);
    }
    item->completedAnimationSequenceNamed("appear_timeline");
    EXPECT_EQ(running(), "flash_timeline");
}

} // namespace
