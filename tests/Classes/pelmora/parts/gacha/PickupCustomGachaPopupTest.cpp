// The pickup gauge against its two thresholds, and the pickup popups: one confirm or close,
// each callback once, nothing after the popup began to close, and the chosen princes centred.
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// Makes a w by h picture of fully white, opaque pixels in memory, four bytes each, and puts it in
// the texture cache under key. A 4 by 4 icon takes 64 bytes. Given a real image path as key, it
// lets the test know which texture stands under that path.
engine::Texture2D* fakeImage(const std::string& key, int w, int h) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 255);
    engine::Image image;
    image.initWithRawData(rgba.data(), w, h);
    return engine::TextureCache::getInstance()->addImage(&image, key);
}

// Runs the popups and the gauge from their layouts, with both mark icons and three princes
// prepared in SetUp. The tests call the popup's methods directly and read the result back from
// named layout members.
class PickupCustomGachaPopupTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The two icons are kept as pointers because the gauge test tells them apart by texture
        // identity; their pixels are the same.
        reached = fakeImage("images/ui/ico_00376.png", 4, 4);
        open = fakeImage("images/ui/ico_00374.png", 4, 4);
        // The rarity comes from the id by integer division: 41 gives 4, while 51 and 52 give 5.
        // The name repeats the id, so a line that shows "P51" can only come from card 51.
        for (int id : {41, 51, 52}) {
            MCard card;
            card.cardId = id;
            card.rare = id / 10;
            card.name = "P" + std::to_string(id);
            card.shortDetail = "S";
            MCardDao::updateEntity(card);
        }
    }
    void TearDown() override {
        // The class loader library is shared between tests, so what SetUp registered there is
        // purged again, after the base fixture has gone down.
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // May return null when the mode yields no popup, so callers assert on the result before using
    // it.
    PickupCustomGachaPopup* popup(int mode) {
        PickupCustomGachaPopup* p = PickupCustomGachaPopup::createPopup(mode);
        if (p) scene->addChild(p);
        return p;
    }
    // Gives null when the member is missing or is not a button.
    static engine::ControlButton* button(PartsBase* part, const char* name) {
        return dynamic_cast<engine::ControlButton*>(part->getObject(name));
    }
    // The shown share of a fill segment's texture; -1 when hidden.
    static float fill(PartsBase* gauge, const char* member) {
        auto* sprite = dynamic_cast<engine::Sprite*>(gauge->getObject(member));
        // A missing member, or one that is not a sprite, also reads as -1, the same as a hidden
        // one.
        if (!sprite || !sprite->isVisible()) return -1;
        return sprite->getTextureRect().size.width / sprite->getTexture()->getContentSize().width;
    }
    engine::Texture2D* reached = nullptr;
    engine::Texture2D* open = nullptr;
};

TEST_F(PickupCustomGachaPopupTest, TheGaugeFillsItsTwoSegmentsAgainstTheThresholds) {
    // reached4 and reached5 are passed to the gauge beside the draw count; the fields from count
    // on are what the gauge must then show.
    struct Case {
        int draws, need4, need5;
        bool reached4, reached5;
        const char* count;
        bool mark4Shown;
        bool markReached;
        float fill4, fill5; // -1: hidden
    };
    // With thresholds 50 and 100, 30 draws fill 30/50 = 0.6 of the first segment and hide the
    // second; 70 fill the first and (70 - 50) / (100 - 50) = 0.4 of the second. At 120 both stop
    // at 1. The reached5 flag overrides 0 draws: the text says 100 and both segments are full. The
    // reached4 flag turns the mark back to the open icon at 70 draws but leaves the fills alone.
    // Without a rarity-4 threshold the split is 100 / 2 = 50, so 30 draws give 0.6 again.
    const Case cases[] = {
        {0, 50, 100, false, true, "100 draws", true, true, 1.0f, 1.0f},
        {30, 50, 100, false, false, "30 draws", true, false, 0.6f, -1},
        {70, 50, 100, false, false, "70 draws", true, true, 1.0f, 0.4f},
        {70, 50, 100, true, false, "70 draws", true, false, 1.0f, 0.4f},
        // No rarity-4 threshold: its mark goes and the bar is split at half the other.
        {30, 0, 100, false, false, "30 draws", false, false, 0.6f, -1},
        {120, 50, 100, false, false, "120 draws", true, true, 1.0f, 1.0f},
        // A master threshold at the end of the int range: the second span does not overflow.
        {70, 50, std::numeric_limits<int>::min(), false, false, "70 draws", true, true, 1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.draws) + "/" + std::to_string(c.need4) + (c.reached4 ? " r4" : "") +
                     (c.reached5 ? " r5" : ""));
        auto* gauge = dynamic_cast<PartsBase*>(PartsBase::loadUI(PickupCustomGachaPopup::kGaugeLayout));
        ASSERT_NE(gauge, nullptr);
        // Both segments get a picture 100 wide before the gauge is set, so fill() divides by a
        // known width: a texture rect 60 wide reads as 0.6.
        for (const char* member : {"gage_in_4", "gage_in_5"})
            gauge->setImg(member, fakeImage(std::string("gauge-") + member, 100, 10));
        PickupCustomGachaPopup::setPickupCustomGage(gauge, c.draws, c.need4, c.need5, c.reached4, c.reached5);
        EXPECT_FALSE(gauge->getNodeVisible("gacha_play_node"));
        EXPECT_EQ(gauge->getText("txt"), c.count);
        EXPECT_EQ(gauge->getText("txt_gage_5"), std::to_string(c.need5));
        EXPECT_EQ(gauge->getNodeVisible("gage_ico_4"), c.mark4Shown);
        EXPECT_EQ(gauge->getNodeVisible("txt_gage_4"), c.mark4Shown);
        auto* mark = dynamic_cast<engine::Sprite*>(gauge->getObject("gage_ico_4"));
        // The icon is compared even in the row whose mark is hidden; there it is the open one.
        EXPECT_EQ(mark->getTexture(), c.markReached ? reached : open);
        EXPECT_NEAR(fill(gauge, "gage_in_4"), c.fill4, 1e-4);
        EXPECT_NEAR(fill(gauge, "gage_in_5"), c.fill5, 1e-4);
    }
    // No part: nothing to draw, nothing breaks.
    PickupCustomGachaPopup::setPickupCustomGage(nullptr, 1, 2, 3, false, false);
}

TEST_F(PickupCustomGachaPopupTest, ConfirmAndCloseRunOnceAndThePopupLeavesAfterItsTimeline) {
    // Each button gets a popup of its own, since the first press settles the outcome for good.
    for (const char* press : {"btn_right", "btn_left"}) {
        SCOPED_TRACE(press);
        PickupCustomGachaPopup* p = popup(PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getMode(), PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM);
        ASSERT_NE(p->getObject("PickupCustomGage"), nullptr);
        int confirms = 0;
        int closes = 0;
        p->callbackConfirm = [&] { ++confirms; };
        p->callbackClose = [&] { ++closes; };
        // The closing timeline takes the popup out of the scene. This reference keeps it alive so
        // that getParent() can still be read after that.
        engine::RefPtr<PickupCustomGachaPopup> keep(p);
        // Only this first press may count. The two button events and the direct close() after it
        // arrive while the popup is closing and must not run either callback.
        p->btnEvent(button(p, press), PartsBase::kTouchUpInside);
        p->btnEvent(button(p, "btn_right"), PartsBase::kTouchUpInside);
        p->btnEvent(button(p, "btn_left"), PartsBase::kTouchUpOutside);
        p->close();
        const bool confirmed = std::string(press) == "btn_right";
        EXPECT_EQ(confirms, confirmed ? 1 : 0);
        EXPECT_EQ(closes, confirmed ? 0 : 1);
        // The closed state holds at once, while the removal from the scene waits for the timeline,
        // which one second is enough to finish.
        EXPECT_TRUE(p->isClosed());
        seconds(1);
        EXPECT_EQ(p->getParent(), nullptr) << "the closing timeline removes the popup";
    }
}

TEST_F(PickupCustomGachaPopupTest, EachFormShowsOnlyItsOwnData) {
    PickupCustomGachaPopup* get = popup(PICKUP_CUSTOM_MODE_GET);
    ASSERT_NE(get, nullptr);
    // The popup is in the GET mode, so data meant for the result selection must be dropped without
    // writing to its labels.
    get->setDispDataResultSelectMode(51);
    EXPECT_EQ(get->getText("txt_prince_1"), "") << "another form's data leaves this one alone";
    PickupCustomGachaPopup* result = popup(PICKUP_CUSTOM_MODE_RESULT_SELECT);
    ASSERT_NE(result, nullptr);
    result->setDispDataResultSelectMode(51);
    // The line is a star with the rarity, the short detail and the name, parted by full-width
    // spaces (U+3000).
    EXPECT_EQ(result->getText("txt_prince"), "\u2605 5\u3000S\u3000P51");
}

TEST_F(PickupCustomGachaPopupTest, ChosenPrincesAreCentredAndUnknownOnesTakeNoPlace) {
    PickupCustomGachaPopup* list = popup(PICKUP_CUSTOM_MODE_SELECT);
    ASSERT_NE(list, nullptr);
    // The spacing must be measured before setDispDataSelectMode moves the nodes. It serves the
    // second popup below as well.
    const float d = list->getNodePositionX("prince_2") - list->getNodePositionX("prince_1");
    // Card 999 has no row, so slot 2 is hidden and two princes remain, at -d/2 and d/2. The data
    // stay with their slot: card 41 is still shown by prince_3 and does not move up to prince_2.
    list->setDispDataSelectMode({{1, 51}, {2, 999}, {3, 41}}, 0);
    EXPECT_FLOAT_EQ(list->getNodePositionX("prince_1"), -d / 2);
    EXPECT_FLOAT_EQ(list->getNodePositionX("prince_3"), d / 2);
    EXPECT_FALSE(list->getNodeVisible("prince_2"));
    EXPECT_EQ(list->getText("txt_prince_3"), "\u2605 4\u3000S\u3000P41");
    EXPECT_FALSE(list->getNodeVisible("node_reset_warning"));
    EXPECT_TRUE(list->getNodeVisible("node_no_reset_warning"));
    // Three known princes: one spacing apart around the middle.
    PickupCustomGachaPopup* three = popup(PICKUP_CUSTOM_MODE_SELECT);
    ASSERT_NE(three, nullptr);
    three->setDispDataSelectMode({{1, 51}, {2, 52}, {3, 41}}, 2);
    EXPECT_FLOAT_EQ(three->getNodePositionX("prince_1"), -d);
    EXPECT_FLOAT_EQ(three->getNodePositionX("prince_2"), 0);
    EXPECT_FLOAT_EQ(three->getNodePositionX("prince_3"), d);
    EXPECT_EQ(three->getText("txt_reset_cnt"), "2");
    EXPECT_TRUE(three->getNodeVisible("node_reset_warning"));
    EXPECT_FALSE(three->getNodeVisible("node_no_reset_warning"));
    // The reset line is centred as one inside its node.
    const float left = three->getNodePositionX("txt_reset_cnt_left");
    const float end = three->getNodePositionX("txt_reset_cnt_right") +
                      three->getNodeContentSizeWidth("txt_reset_cnt_right");
    EXPECT_NEAR(left + end, three->getNodeContentSizeWidth("node_reset_warning"), 1e-3);
    // The count begins exactly where the left text ends, so the pieces read as one line whatever
    // their widths.
    EXPECT_FLOAT_EQ(three->getNodePositionX("txt_reset_cnt"),
                    left + three->getNodeContentSizeWidth("txt_reset_cnt_left"));
}

} // namespace
