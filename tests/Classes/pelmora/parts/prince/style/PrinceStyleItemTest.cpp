// One style icon: its frame by form, the dimmed look of a style not owned, the secret look
// of an unmet form, bad master data refused, and its tap detection against small moves.
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "tests/Classes/pelmora/parts/prince/style/StyleFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace styletest;

// Fills style icons from test master data and checks how they look and when a tap fires them. The
// data is written first through the fixture's helpers, then item() loads an icon and setDispInfo
// fills it from that data. frame() and grey() read the result back from the layout's nodes. The
// tap test sends begin, move and end to a fresh icon for each case.
class PrinceStyleItemTest : public StyleFixture {
protected:
    PrinceStyleItem* item() {
        auto* it = load<PrinceStyleItem>(PrinceStyleItem::kLayout);
        // The tap cases depend on this position. The touch square is 50 wide at scale 1, so around
        // (100, 100) it runs from 75 to 125 on both axes.
        if (it) it->setPosition(engine::Vec2(100, 100));
        return it;
    }
    static std::string frame(PrinceStyleItem* it) {
        auto* sprite = dynamic_cast<engine::Sprite*>(it->getObject("_frame"));
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    static bool grey(PrinceStyleItem* it, const char* member) {
        return it->getObject(member)->getColor() == PartsBaseObj::_color3BGray;
    }
};

TEST_F(PrinceStyleItemTest, FrameNameAndLookFollowTheStyle) {
    iconstest::card(100, 3);
    iconstest::card(10100, 4);
    iconstest::card(20100, 4);
    iconstest::card(30100, 5);
    evolution(100, 1, 10100);
    evolution(100, 2, 20100);
    evolution(100, 3, 30100);
    // The outfit names condition 7, and the next line gives that condition type 2, which
    // getStyleOpenType then reports.
    outfit(500, 100, 7);
    openCondition(7, 2);
    // The four forms are marked as met, so none takes the secret look and grey can only mean not
    // owned.
    for (std::int64_t id : {100, 10100, 20100, 30100})
        met(id);
    struct Case {
        std::int64_t id;
        bool owned;
        const char* frame;
        std::string name;
        int openType;
    };
    // The base form shows a fixed label instead of its prince name, while the other forms and the
    // outfit show their own. Each of the five styles has its own frame picture.
    const Case cases[] = {
        {100, true, "images/ui/btn_00120.png", "覚醒前", 0},
        {10100, true, "images/ui/btn_00304.png", "Prince 10100", 0},
        {20100, false, "images/ui/btn_00305.png", "Prince 20100", 0},
        {30100, true, "images/ui/btn_00324.png", "Prince 30100", 0},
        {500, false, "images/ui/btn_00299.png", "Outfit 500", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PrinceStyleItem* it = item();
        ASSERT_NE(it, nullptr);
        EXPECT_TRUE(it->setDispInfo(c.id, c.owned, false));
        // Only part of the path is compared, as the texture's path may carry a resource directory
        // in front.
        EXPECT_NE(frame(it).find(c.frame), std::string::npos) << frame(it);
        EXPECT_EQ(it->getStyleName(), c.name);
        EXPECT_EQ(it->getStyleOpenType(), c.openType);
        EXPECT_EQ(grey(it, "_frame"), !c.owned);
        EXPECT_EQ(grey(it, "_nodeIcon"), !c.owned);
        EXPECT_FALSE(it->getNodeVisible("node_secret"));
        EXPECT_FALSE(it->getNodeVisible("node_select"));
    }
}

TEST_F(PrinceStyleItemTest, AnUnmetSecretFormHidesItsPictureEvenWhenOwned) {
    iconstest::card(100, 3);
    iconstest::card(10100, 4);
    // The stored card is read, changed in one field and written back, so what iconstest::card set
    // up stays as it was.
    MCard secret = MCardDao::selectById(10100);
    secret.archiveViewType = 2;
    MCardDao::updateEntity(secret);
    evolution(100, 1, 10100);
    PrinceStyleItem* it = item();
    // The style is passed as owned, yet the frame must still turn grey: for an unmet secret form,
    // ownership doesn't lift the dimmed look. The selection mark shows regardless.
    ASSERT_TRUE(it->setDispInfo(10100, true, true));
    EXPECT_TRUE(it->getNodeVisible("node_secret"));
    EXPECT_FALSE(it->getNodeVisible("_nodeIcon"));
    EXPECT_TRUE(grey(it, "_frame"));
    EXPECT_TRUE(it->getNodeVisible("node_select"));

    met(10100); // once met, the form shows as any other
    PrinceStyleItem* again = item();
    ASSERT_TRUE(again->setDispInfo(10100, true, false));
    EXPECT_FALSE(again->getNodeVisible("node_secret"));
    EXPECT_TRUE(again->getNodeVisible("_nodeIcon"));
}

TEST_F(PrinceStyleItemTest, AnUnknownFormIsRefusedWithoutAnAbort) {
    iconstest::card(100, 3);
    iconstest::card(60100, 4);
    evolution(100, 6, 60100);
    PrinceStyleItem* it = item();
    EXPECT_FALSE(it->setDispInfo(60100, true, false));
    // The id is kept although the call returned false, so a caller can still tell which style was
    // refused.
    EXPECT_EQ(it->getStyleId(), 60100);
}

TEST_F(PrinceStyleItemTest, OnlyAShortTapInsideFiresTheItem) {
    outfit(500, 100);
    struct Case {
        const char* name;
        engine::Vec2 begin;
        engine::Vec2 end;
        bool fires;
    };
    // A move of 4 points still counts as a tap and one of 6 does not, even with both ends inside
    // the square. The last case also moves just 4 points, from 122 to 126, so it fails only
    // because it lifts beyond the edge at 125.
    const Case cases[] = {
        {"tap in the middle", {100, 100}, {100, 100}, true},
        {"moves 4 points", {100, 100}, {104, 100}, true},
        {"moves 6 points", {100, 100}, {106, 100}, false},
        {"starts outside the square", {130, 100}, {100, 100}, false},
        {"lifts outside the square", {122, 100}, {126, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinceStyleItem* it = item();
        it->setDispInfo(500, true, false);
        int fired = 0;
        it->setCallbackOnClicked([&](PrinceStyleItem* tapped) {
            EXPECT_EQ(tapped, it);
            ++fired;
        });
        engine::Touch touch;
        touch.setTouchInfo(0, c.begin);
        it->onTouchBegan(&touch);
        touch.setTouchInfo(0, c.end);
        it->onTouchMoved(&touch);
        it->onTouchEnded(&touch);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
        // The touch must be disarmed after every ending, fired or not, so that nothing carries
        // over into the next touch.
        EXPECT_FALSE(testsupport::TestAccess::touchArmedOf(*it));
    }
}

TEST_F(PrinceStyleItemTest, TheTouchSquareFollowsTheItemsScale) {
    PrinceStyleItem* it = item();
    it->setScale(2);
    const engine::Rect area = it->getTouchArea();
    // Scale 2 doubles the side from 50 to 100 and keeps the square centred on the item, so it
    // starts at 100 - 50 = 50 on both axes.
    EXPECT_TRUE(area.equals(engine::Rect(50, 50, 100, 100)));
}

} // namespace
