// The party screen's restriction and attribute popups from their layouts: which block
// shows, the offending princes' row, and which button runs what before the popup goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/quest/QuestMemberAttrPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

using Info = QuestMemberRestrictionPopup::RestrictionInvalidInfo;

// Loads the popups from their layouts into the scene and puts card pictures into the texture
// cache. The gap at card 3 lets a test try a picture that fails to load.
class QuestMemberPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Small pictures for cards 1, 2, 4, 5, 6 and 7; card 3 has none.
        std::vector<unsigned char> rgba(20 * 30 * 4, 200);
        for (int card : {1, 2, 4, 5, 6, 7}) {
            engine::Image image;
            image.initWithRawData(rgba.data(), 20, 30);
            // The key pads the id to five digits, so card 7 goes in as
            // images/prince/pri_00007_s.png; a popup asking for that path gets the cached picture
            // without a file.
            char key[64];
            std::snprintf(key, sizeof key, "images/prince/pri_%05d_s.png", card);
            engine::TextureCache::getInstance()->addImage(&image, key);
        }
    }
    // The scene keeps the popup alive once it is added. A layout that fails to load or holds
    // another class gives null and adds nothing, so callers can assert the result.
    template <class T> T* load(const char* layout) {
        auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
        if (popup) scene->addChild(popup);
        return popup;
    }
    // Reads the node's own flag, not its parents', and counts a member the layout lacks as not
    // shown.
    static bool shown(PartsBase* p, const std::string& member) {
        engine::Node* n = p->getObject(member.c_str());
        return n && n->isVisible();
    }
};

TEST_F(QuestMemberPopupsTest, RestrictionShowsTheBlockOfItsKind) {
    struct Case {
        int type;
        std::vector<std::int64_t> ids;
        const char* block; // null: none
    };
    // Kind 1 has two blocks: one for an empty list of card ids, the other for the row of princes.
    // All three blocks are checked each time, so a second one left visible would fail too.
    const Case cases[] = {
        {0, {}, nullptr}, {1, {}, "node_member_empty"}, {1, {1}, "node_member"}, {2, {}, "node_cost"}};
    for (const Case& c : cases) {
        auto* popup = load<QuestMemberRestrictionPopup>(QuestMemberRestrictionPopup::kLayout);
        ASSERT_NE(popup, nullptr);
        Info info;
        info.invalidType = c.type;
        info.invalidCardIds = c.ids;
        info.restrictionText = "Only Cool princes";
        info.totalCost = 120;
        info.costLimit = 100;
        popup->setDispData(info);
        for (const char* block : {"node_member_empty", "node_member", "node_cost"})
            EXPECT_EQ(shown(popup, block), c.block && std::string(c.block) == block)
                << c.type << " " << block;
        if (c.type == 2) {
            EXPECT_EQ(popup->getText("num_cost"), "120");
            EXPECT_EQ(popup->getText("num_limit"), "100");
        }
        if (c.type == 1 && c.ids.empty()) {
            EXPECT_EQ(popup->getText("txt_restriction_empty"), "Only Cool princes");
        }
    }
}

TEST_F(QuestMemberPopupsTest, OffendingPrincesAreCentredAndTheFrameNarrowsByTheirCount) {
    // This popup gets no data, so its widths are those of the layout.
    auto* ref = load<QuestMemberRestrictionPopup>(QuestMemberRestrictionPopup::kLayout);
    ASSERT_NE(ref, nullptr);
    const float laidOut = ref->getNodeContentSizeWidth("img_frame");
    const float thumbs = ref->getNodeContentSizeWidth("node_thumbs");
    ASSERT_GT(thumbs, 0);
    struct Case {
        std::vector<std::int64_t> ids;
        float frame;
        int holders;
    };
    // The frame is laid out for five thumbnails and changes by 53.75, a 48.75 wide place and a gap
    // of 5, for each id more or fewer: one id takes off 4 * 53.75 = 215, seven add 107.5. The ids
    // are counted, not the pictures, so card 3 still widens the frame though it fills no holder.
    const Case cases[] = {
        {{1}, laidOut - 4 * 53.75f, 1},
        {{1, 2, 4, 5, 6}, laidOut, 5},
        {{1, 3, 2}, laidOut - 2 * 53.75f, 2},             // a picture that fails takes no holder
        {{1, 2, 4, 5, 6, 7, 7}, laidOut + 2 * 53.75f, 5}, // more than five still widen the frame
    };
    for (const Case& c : cases) {
        auto* popup = load<QuestMemberRestrictionPopup>(QuestMemberRestrictionPopup::kLayout);
        Info info;
        info.invalidType = 1;
        info.invalidCardIds = c.ids;
        popup->setDispData(info);
        EXPECT_FLOAT_EQ(popup->getNodeContentSizeWidth("img_frame"), c.frame) << c.ids.size();
        const float n = static_cast<float>(c.ids.size());
        // Three ids span 3 * 48.75 + 2 * 5 = 156.25, so the row starts 78.125 left of the middle
        // of node_thumbs.
        const float start = thumbs * 0.5f - (n * 48.75f + (n - 1) * 5.f) * 0.5f;
        for (int k = 1; k <= 5; ++k) {
            const std::string holder = "node_card" + std::to_string(k);
            EXPECT_EQ(shown(popup, holder), k <= c.holders) << c.ids.size() << " " << holder;
            if (k > c.holders) continue;
            // Holders stand 53.75 apart, each moved right by 0.325 of its picture's width, so a
            // width of 20 adds 6.5.
            const float width = popup->getNodeContentSizeWidth("img_card" + std::to_string(k));
            EXPECT_FLOAT_EQ(popup->getNodePositionX(holder), start + (k - 1) * 53.75f + width * 0.325f)
                << holder;
        }
    }
}

TEST_F(QuestMemberPopupsTest, ButtonsRunTheirCallbackOnceAndTheEndRemovesThePopup) {
    auto* restriction = load<QuestMemberRestrictionPopup>(QuestMemberRestrictionPopup::kLayout);
    ASSERT_NE(restriction, nullptr);
    engine::RefPtr<QuestMemberRestrictionPopup> keep(restriction); // outlives its removal
    int centre = 0;
    restriction->setCallbackOnCenter([&](QuestMemberRestrictionPopup*) { ++centre; });
    engine::Node* button = restriction->getObject("btn_center");
    restriction->btnEvent(button, 1); // a touch-down is no press
    EXPECT_EQ(centre, 0);
    // Both 64 and 32 count as a press, so only the disabled button keeps the second event from
    // raising the count to 2.
    restriction->btnEvent(button, 64);
    restriction->btnEvent(button, 32); // disabled by the first
    EXPECT_EQ(centre, 1);
    // The popup leaves the scene when its closing has ended, not within btnEvent; half a second
    // covers that.
    seconds(0.5f);
    EXPECT_EQ(restriction->getParent(), nullptr);

    struct Case {
        const char* button;
        int right, left;
    };
    for (const Case& c : {Case{"btn_right", 1, 0}, Case{"btn_left", 0, 1}}) {
        auto* attr = load<QuestMemberAttrPopup>(QuestMemberAttrPopup::kLayout);
        ASSERT_NE(attr, nullptr);
        engine::RefPtr<QuestMemberAttrPopup> keepAttr(attr);
        int right = 0, left = 0;
        attr->setCallbackOnRight([&](QuestMemberAttrPopup*) { ++right; });
        attr->setCallbackOnLeft([&](QuestMemberAttrPopup*) { ++left; });
        // The callback has run by the time btnEvent returns, while the popup is still in the
        // scene, so a callback can still use the popup it is handed.
        attr->btnEvent(attr->getObject(c.button), 32);
        EXPECT_EQ(right, c.right) << c.button;
        EXPECT_EQ(left, c.left) << c.button;
        EXPECT_EQ(attr->getParent(), scene) << "closing runs first";
        seconds(0.5f);
        EXPECT_EQ(attr->getParent(), nullptr) << c.button;
    }
}

TEST_F(QuestMemberPopupsTest, AttributeShowsItsIconAndColoursOnlyALabel) {
    // The icon of attribute 3, so that the sprite's texture can be told apart.
    std::vector<unsigned char> rgba(16 * 16 * 4, 90);
    engine::Image image;
    image.initWithRawData(rgba.data(), 16, 16);
    // Cached under the path the popup asks for, so its sprite must end up with this very pointer.
    engine::Texture2D* icon = engine::TextureCache::getInstance()->addImage(
        &image, PelmoraResourceUtil::getCardAttrImagePath(3, 0));
    ASSERT_NE(icon, nullptr);
    // In the layout img_attr is a sprite, which the colour setter leaves alone, so the colours are
    // read from a second copy of the layout with img_attr turned into a label.
    const std::string asLabel = layoutWithMemberAs(QuestMemberAttrPopup::kLayout, "img_attr", "LabelTTF");
    ASSERT_FALSE(asLabel.empty());

    struct Case {
        int attr;
        std::optional<engine::Color4B> labelColour; // of "img_attr" laid out as a label; none: unchanged
    };
    // Values 1, 3 and 5 give a label a colour of their own; 0 and 6 have none, so the label keeps
    // the colour it had.
    const Case cases[] = {
        {1, engine::Color4B{193, 14, 1, 255}},
        {3, engine::Color4B{68, 153, 85, 255}},
        {5, engine::Color4B{224, 126, 232, 255}},
        {0, std::nullopt},
        {6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        auto* popup = load<QuestMemberAttrPopup>(QuestMemberAttrPopup::kLayout);
        ASSERT_NE(popup, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(popup->getObject("img_attr"));
        ASSERT_NE(sprite, nullptr);
        popup->setDispData(static_cast<CardAttr>(c.attr));
        if (c.attr == 3) {
            EXPECT_EQ(sprite->getTexture(), icon);
        }
        EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 255, 255))
            << "the colour setter leaves pictures alone";

        auto* labelled = dynamic_cast<QuestMemberAttrPopup*>(readLayoutText(asLabel));
        ASSERT_NE(labelled, nullptr);
        scene->addChild(labelled);
        auto* label = dynamic_cast<engine::Label*>(labelled->getObject("img_attr"));
        ASSERT_NE(label, nullptr);
        // Read before setDispData, as it is the expected colour when a case gives none.
        const engine::Color4B before = label->getTextColor();
        labelled->setDispData(static_cast<CardAttr>(c.attr));
        EXPECT_EQ(label->getTextColor(), c.labelColour.value_or(before));
    }
}

} // namespace
