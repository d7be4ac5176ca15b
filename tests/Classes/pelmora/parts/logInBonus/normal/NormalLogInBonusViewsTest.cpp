// The series login bonus views from their layouts: what each hides on entry and shows on play,
// the day index on the label, the effects, the cursors and the greyed cells, the timeline end
// reported only for the view's own timeline, and the Wait view's framed small icon.
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The tests load each view from its layout, put it on the scene so that it enters, then call its
// setters and look at the resulting nodes. Day indexes count from 0, while labels and layout
// member names count from 1. The state of a row of cells is turned into a string by greyed, so a
// whole row is compared at once. Pictures are put into the shared texture cache beforehand, and
// nodes are later recognised by the texture they carry.
constexpr const char* kIn = "ccbi/parts/loginbonus/normal/NormalLoginBonusIn";
constexpr const char* kOut = "ccbi/parts/loginbonus/normal/NormalLoginBonusOut";
constexpr const char* kOutReturn = "ccbi/parts/loginbonus/normal/NormalLoginBonusOutReturn";
constexpr const char* kWait = "ccbi/parts/loginbonus/normal/NormalLoginBonusWait";
// The colour that greyed compares with exactly; a cell tinted in another shade counts as not
// greyed.
const engine::Color3B kGrey(166, 166, 166);

class NormalLogInBonusViewsTest : public PrincePartsFixture {
protected:
    // Adding to the scene runs the view's entry, so what it hides on entry is already hidden on
    // return. A layout that fails to load or gives another class returns null and adds nothing, so
    // callers check the result before use.
    template <class View> View* enter(const char* layout) {
        auto* view = dynamic_cast<View*>(PartsBase::loadUI(layout));
        if (view) scene->addChild(view);
        return view;
    }
    // How many of the row's cells, from the first, are greyed.
    static std::string greyed(LoginBonusItemList* list) {
        // Holds one character per cell in order, 'g' for greyed and '.' otherwise: with the first
        // three of ten greyed it reads "ggg.......". A gap or a greyed cell in the wrong place
        // therefore shows up too.
        std::string out;
        for (int k = 1; k <= LoginBonusItemList::kSlotCount; ++k) {
            auto* slot =
                list ? dynamic_cast<PartsBase*>(list->getObject(("_iconItem" + std::to_string(k)).c_str()))
                     : nullptr;
            // A missing list, slot or icon reads as '.', so the helper can be called with null.
            engine::Node* icon = slot ? slot->getObject("_icon") : nullptr;
            out += icon && icon->getColor() == kGrey ? 'g' : '.';
        }
        return out;
    }
    // Puts an opaque white square into the texture cache under the key, so a view asking for that
    // path needs no file. Size 8 takes 8 * 8 * 4 = 256 bytes, four per pixel. The helper returns
    // void because ASSERT macros need that, and a failure in it leaves only the helper, not the
    // calling test.
    static void picture(const std::string& key, int size) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size * size) * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), size, size));
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, key), nullptr);
    }
};

TEST_F(NormalLogInBonusViewsTest, EachViewHidesOnEntryWhatItShowsWhenItPlays) {
    auto* in = enter<NormalLogInBonusIn>(kIn);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->isVisible()) << "the In view stays as its layout made it";
    // The nodes are collected once and checked before and after playing, so the same three nodes
    // are seen to change from hidden to shown.
    const std::vector<engine::Node*> hidden{testsupport::TestAccess::titleSpriteOf(*in),
                                            testsupport::TestAccess::flearOf(*in), in->getDayLabel()};
    for (engine::Node* node : hidden) {
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isVisible());
    }
    in->playAnimation();
    for (engine::Node* node : hidden)
        EXPECT_TRUE(node->isVisible());

    auto* out = enter<NormalLogInBonusOut>(kOut);
    auto* back = enter<NormalLogInBonusOutReturn>(kOutReturn);
    auto* wait = enter<NormalLogInBonusWait>(kWait);
    // The three views share the base used here. A view that did not load stays null through the
    // conversion and is caught by the check inside the loop, under its own name.
    const std::pair<const char*, LogInBonusViewNode*> views[] = {
        {"out", out}, {"return", back}, {"wait", wait}};
    for (const auto& [name, view] : views) {
        SCOPED_TRACE(name);
        ASSERT_NE(view, nullptr);
        // Unlike the In view, which hides only some of its members, these three hide as a whole
        // until they play.
        EXPECT_FALSE(view->isVisible());
        view->playAnimation();
        EXPECT_TRUE(view->isVisible());
    }
}

TEST_F(NormalLogInBonusViewsTest, TheDayIndexSetsTheLabelTheMarksAndTheGreyedCells) {
    auto* in = enter<NormalLogInBonusIn>(kIn);
    auto* out = enter<NormalLogInBonusOut>(kOut);
    auto* back = enter<NormalLogInBonusOutReturn>(kOutReturn);
    ASSERT_TRUE(in && out && back);
    struct InCase {
        int day;
        const char* cells;
    } inCases[] = {{0, ".........."}, {3, "ggg......."}, {9, "ggggggggg."}};
    // For day 3 the label reads "4", only effect 3 is visible, cells 0 to 2 are greyed and the
    // cursor sits on "item_node_4". Today's own cell is not greyed, so day 9 leaves the tenth cell
    // clear. The same view takes all the days in turn, so each call must also undo the marks of
    // the one before.
    for (const InCase& c : inCases) {
        SCOPED_TRACE(c.day);
        in->setDate(c.day);
        EXPECT_EQ(in->getDayLabel()->getString(), std::to_string(c.day + 1));
        for (int i = 0; i < 10; ++i)
            if (engine::Sprite* effect = testsupport::TestAccess::iconEffectOf(*in, i)) {
                EXPECT_EQ(effect->isVisible(), i == c.day) << i;
            }
        EXPECT_EQ(greyed(in->getItemList()), c.cells);
        engine::Node* anchor =
            in->getItemList()->getObject(("item_node_" + std::to_string(c.day + 1)).c_str());
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(in->getCursor()->getPosition(), anchor->getPosition());
    }
    // Past the row the cursor stays where it was.
    const engine::Vec2 cursor = in->getCursor()->getPosition();
    // The row's last anchor is "item_node_10", which belongs to day 9. Day 10 has no anchor, so
    // the position saved after day 9 must remain.
    in->setDate(10);
    EXPECT_EQ(in->getCursor()->getPosition(), cursor);

    struct OutCase {
        int day;
        int cursor; // -1: none shown
        const char* cells;
    } outCases[] = {{0, 0, ".........."}, {4, 4, "gggg......"}, {9, -1, "ggggggggg."}};
    // The Out view has one cursor per day for days 0 to 8. Day 4 shows cursor 4 and greys four
    // cells; day 9 has no cursor of its own, so all nine must be hidden while nine cells are
    // greyed.
    for (const OutCase& c : outCases) {
        SCOPED_TRACE(c.day);
        out->setDate(c.day);
        EXPECT_EQ(out->getDayLabel()->getString(), std::to_string(c.day + 1));
        for (int i = 0; i < 9; ++i)
            if (engine::Sprite* shown = out->getCursor(i)) {
                EXPECT_EQ(shown->isVisible(), i == c.cursor) << i;
            }
        EXPECT_EQ(greyed(out->getItemList()), c.cells);
    }

    back->setDate(4);
    EXPECT_EQ(back->getDayLabel()->getString(), "5");
    // The first list of the pair is the current series and takes the greying for day 4, cells 0 to
    // 3; the second belongs to the next series.
    EXPECT_EQ(greyed(testsupport::TestAccess::itemListsOf(*back).first), "gggg......");
    EXPECT_EQ(greyed(testsupport::TestAccess::itemListsOf(*back).second), "..........")
        << "the next series is left as filled";
}

TEST_F(NormalLogInBonusViewsTest, OnlyTheViewsOwnTimelineEndCallsItsFinishEveryTime) {
    auto* in = enter<NormalLogInBonusIn>(kIn);
    ASSERT_NE(in, nullptr);
    in->completedAnimationSequenceNamed("in_timeline"); // no finish function yet: nothing
    int finished = 0;
    in->setFinishCallback([&finished] { ++finished; });
    // Neither another view's timeline name nor a null name may reach the callback, so the count is
    // still 0 before the view's own name is sent.
    in->completedAnimationSequenceNamed("out_timeline");
    in->completedAnimationSequenceNamed(nullptr);
    EXPECT_EQ(finished, 0);
    in->completedAnimationSequenceNamed("in_timeline");
    in->completedAnimationSequenceNamed("in_timeline");
    EXPECT_EQ(finished, 2) << "it stays for a second play";

    // Played for real, the timeline's end reaches it once.
    auto* out = enter<NormalLogInBonusOut>(kOut);
    ASSERT_NE(out, nullptr);
    int outFinished = 0;
    out->setFinishCallback([&outFinished] { ++outFinished; });
    out->playAnimation();
    // Runs at most 600 frames and stops at the first report, so a timeline that never ends fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 600 && outFinished == 0; ++i)
        frames(1);
    EXPECT_EQ(outFinished, 1);
}

TEST_F(NormalLogInBonusViewsTest, TheNextMessageNeedsItsLabelAndABareViewIgnoresEverything) {
    auto* out = enter<NormalLogInBonusOut>(kOut);
    ASSERT_NE(out, nullptr);
    out->setNextMessage("See you tomorrow");
    ASSERT_NE(testsupport::TestAccess::nextMessageOf(*out), nullptr);
    EXPECT_EQ(testsupport::TestAccess::nextMessageOf(*out)->getString(), "See you tomorrow");
    // A view whose layout lacks its members takes every call without effect.
    auto* bare = new NormalLogInBonusOut();
    // The view is made directly and not from a layout, so none of its members are bound.
    // autorelease gives up the creating reference, and the scene then keeps the view alive.
    bare->autorelease();
    scene->addChild(bare);
    bare->setNextMessage("x");
    bare->setDate(3);
    bare->setItem("a.png", 1, "b.png", 2);
    bare->setItemList({});
    EXPECT_EQ(bare->getDayLabel(), nullptr);
}

TEST_F(NormalLogInBonusViewsTest, TheWaitViewFramesASmallIconAndKeepsItsPictureOnAMissingOne) {
    // These must be cached before setItemGraph runs, as the checks below find each sprite by
    // comparing its texture with the cache entry for its key.
    picture("images/item/it_9_s.png", 8);
    picture("images/item/it_9.png", 8);
    picture(LoginBonusItem::kTabImage, 8);
    picture(LoginBonusItem::kFrameImage, 8);
    struct Case {
        const char* path;
        bool framed;
    } cases[] = {{"images/item/it_9_s.png", true}, {"images/item/it_9.png", false}};
    // Each round enters a new Wait view, so sprites added by the framed case cannot disturb the
    // child count of the plain one. What sets the two paths apart is the "_s" before the
    // extension.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* wait = enter<NormalLogInBonusWait>(kWait);
        ASSERT_NE(wait, nullptr);
        engine::Sprite* item = wait->getItemSprite();
        ASSERT_NE(item, nullptr);
        engine::Node* parent = item->getParent();
        const std::size_t before = parent->getChildren().size();
        // The child count and the z order are taken before the call, as the expectations are
        // offsets from them.
        const int z = item->getLocalZOrder();
        wait->setItemGraph(c.path);
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        // A plain picture goes straight onto the item sprite, with no sprites added around it.
        if (!c.framed) {
            EXPECT_EQ(item->getTexture(), cache->getTextureForKey(c.path));
            EXPECT_EQ(parent->getChildren().size(), before);
            continue;
        }
        // For the small icon the item sprite itself becomes the tab at scale 1.5, and two siblings
        // are added. With the item at z, the picture lies at z + 1 and scale 1.3, the frame at z +
        // 2 and scale 1.5, and the view's image sprite moves to z + 3 so that the frame does not
        // cover it.
        EXPECT_EQ(item->getTexture(), cache->getTextureForKey(LoginBonusItem::kTabImage));
        EXPECT_FLOAT_EQ(item->getScale(), 1.5f);
        ASSERT_EQ(parent->getChildren().size(), before + 2);
        int pictures = 0;
        // The order of the children is not relied on: each is recognised by its texture, and
        // children with other textures are passed over. The count afterwards proves that the scale
        // and z checks really ran for both the picture and the frame.
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (!sprite) continue;
            if (sprite->getTexture() == cache->getTextureForKey(c.path)) {
                EXPECT_FLOAT_EQ(sprite->getScale(), 1.3f);
                EXPECT_EQ(sprite->getLocalZOrder(), z + 1);
                ++pictures;
            } else if (sprite->getTexture() == cache->getTextureForKey(LoginBonusItem::kFrameImage)) {
                EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
                EXPECT_EQ(sprite->getLocalZOrder(), z + 2);
                ++pictures;
            }
        }
        EXPECT_EQ(pictures, 2);
        ASSERT_NE(testsupport::TestAccess::getImageSpriteOf(*wait), nullptr);
        EXPECT_EQ(testsupport::TestAccess::getImageSpriteOf(*wait)->getLocalZOrder(), z + 3);
    }
    // A picture that does not load leaves the view as it was.
    auto* wait = enter<NormalLogInBonusWait>(kWait);
    ASSERT_NE(wait, nullptr);
    engine::Texture2D* before = wait->getItemSprite()->getTexture();
    // The name has the small icon's ending but was never put into the cache. If the view set the
    // tab before knowing that the picture loads, the texture compared below would already have
    // changed.
    wait->setItemGraph("images/item/none_s.png");
    wait->setItemGraph(nullptr);
    EXPECT_EQ(wait->getItemSprite()->getTexture(), before);
}

} // namespace
