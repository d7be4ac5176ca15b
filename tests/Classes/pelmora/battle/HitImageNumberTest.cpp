/*
 * Checks the picture numbers of the battle by reading back the sprites they draw: frame names for
 * what is shown, x positions for the layout, colour and opacity for the look. SetUp puts small
 * made-up frames into the shared sprite frame cache, and a number's setNumber turns its value into
 * sprites from them. Modes, kerning and alignment are therefore set before setNumber.
 * HitImageNumber rebuilds at every setNumber, while ImageNumber and ImageNumWithSum keep their
 * sprites when the number is unchanged. The last test feeds the sprites of an old number into a
 * new one through a pool.
 */
#include "Classes/pelmora/battle/HitImageNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/ImageNumTime.h"
#include "Classes/pelmora/battle/ImageNumWithSum.h"
#include "Classes/pelmora/battle/ImageNumber.h"
#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"

class HitImageNumberTest : public EngineFixture {
protected:
    // The drawn sprites: the number's sprite children, in the order they were drawn.
    static std::vector<engine::Sprite*> sprites(const engine::Node* number) {
        // Children of other types are passed over. The pointers are borrowed from the number, so
        // they should be fetched again after a rebuild.
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : number->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
        return out;
    }
    // Frames of the given names, 20 x 10 each, straight into the cache.
    void frames20(const std::vector<std::string>& names) {
        std::vector<unsigned char> pixels(20 * 10 * 4, 255);
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(),
                                          engine::Texture2D::PixelFormat::RGBA8888, 20, 10,
                                          engine::Size(20, 10)));
        // All the frames share one texture and one rectangle, so only the frame name tells their
        // sprites apart.
        for (const std::string& name : names)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 10)), name);
        // Gives back the reference from new. By now the frames hold the texture, so it lives as
        // long as they do.
        texture->release();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<std::string> names{"turn_17.png", "chain_17.png", "chain_plus.png", "chain_minus.png"};
        // Here the digit 0 is picture 10, not 00, so the loop runs from 1 to 10. 105 is drawn as
        // 01, 10, 05.
        for (int d = 1; d <= 10; ++d) {
            char n[32];
            std::snprintf(n, sizeof n, "_%02d.png", d);
            names.push_back(std::string("turn") + n);
            names.push_back(std::string("chain") + n);
        }
        // The "img" pictures are named by the digit itself, without padding, so these start at 0.
        for (int d = 0; d <= 9; ++d)
            names.push_back("img_" + std::to_string(d) + ".png");
        names.push_back("img_colon.png");
        names.push_back("img_plus.png");
        names.push_back("img_minus.png");
        names.push_back("img_slash.png");
        frames20(names);
    }
    static std::vector<std::string> names(const HitImageNumber* n) {
        std::vector<std::string> out;
        for (engine::Sprite* s : sprites(n))
            out.push_back(s->getSpriteFrameName());
        return out;
    }
    static std::vector<float> xs(const std::vector<engine::Sprite*>& sprites) {
        std::vector<float> out;
        for (engine::Sprite* s : sprites)
            out.push_back(s->getPositionX());
        return out;
    }
};

// Pictures are listed in drawing order: the turn icon or the sign comes before the digits and the
// chain suffix after them. Zero gets no sign even with the sign switched on.
TEST_F(HitImageNumberTest, PicturesByMode) {
    struct Case {
        const char* prefix;
        bool remain, sign, chain;
        int number;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"turn", true, false, false, 0, {"turn_17.png", "turn_10.png"}},
        {"chain",
         false,
         true,
         false,
         105,
         {"chain_plus.png", "chain_01.png", "chain_10.png", "chain_05.png"}},
        {"chain", false, true, false, -3, {"chain_minus.png", "chain_03.png"}},
        {"chain", false, true, false, 0, {"chain_10.png"}},
        {"chain", false, false, true, 12, {"chain_01.png", "chain_02.png", "chain_17.png"}},
        {"point", false, false, false, 7, {}}, // pictures missing from the sheet are left out
    };
    for (const Case& c : cases) {
        HitImageNumber* n = HitImageNumber::create(c.prefix);
        n->setRemainMode(c.remain);
        n->setSignedMark(c.sign);
        n->setChainMode(c.chain);
        // Draws the sprites, so the three modes have to be set before it.
        n->setNumber(c.number);
        EXPECT_EQ(names(n), c.pictures) << c.prefix << " " << c.number;
    }
}

TEST_F(HitImageNumberTest, LayoutAndColour) {
    HitImageNumber* n = HitImageNumber::create("chain");
    n->setKerning(2);
    n->setTextAlignment(engine::TextHAlignment::CENTER);
    n->setNumber(123);
    // Kerning is taken off the width: each 20-wide digit takes 18, the three take 54, and the
    // block starts at -27. Sprites are placed by their middles, so the first is at -27 + 10 = -17.
    EXPECT_EQ(xs(sprites(n)), (std::vector<float>{-17, 1, 19}));
    n->setColorOfNumber(engine::Color3B(255, 225, 20));
    EXPECT_EQ(sprites(n)[0]->getColor(), engine::Color3B(255, 225, 20));
    n->setNumber(123); // the same number rebuilds, in white
    EXPECT_EQ(sprites(n)[0]->getColor(), engine::Color3B(255, 255, 255));

    ImageNumber* plain = ImageNumber::create("img");
    plain->setKerning(2);
    plain->setTextAlignment(engine::TextHAlignment::CENTER);
    plain->setNumber(123);
    // The same block of 54, but the plain number puts its first digit at the block's start, -27,
    // without adding half a width.
    EXPECT_EQ(xs(sprites(plain)), (std::vector<float>{-27, -9, 9}));
    // The colour serves as a mark: it would be lost if the next setNumber made the sprite anew.
    sprites(plain)[0]->setColor(engine::Color3B(1, 2, 3));
    plain->setNumber(123); // unchanged: no rebuild
    EXPECT_EQ(sprites(plain)[0]->getColor(), engine::Color3B(1, 2, 3));
}

// The turn icon and the suffix are placed by what was drawn: a picture missing from the sheet
// takes no place, and one dropped from the sheet after drawing keeps its place on a later layout.
TEST_F(HitImageNumberTest, IconAndSuffixPlacedByWhatWasDrawn) {
    struct Case {
        const char* prefix;
        bool remain, chain;
        int number;
        const char* missing;
        bool dropAfterDrawing;
        std::vector<float> xs;
    };
    // A drawn turn icon takes its full 20, without kerning, which moves the digit from 10 to 30.
    // The suffix starts after the last digit's right edge and the chain space: 28 + 10 + 5, plus
    // half its own width, gives 53.
    const Case cases[] = {
        {"chain", false, true, 12, "chain_17.png", false, {10, 28}},
        {"turn", true, false, 3, "turn_17.png", false, {10}},
        {"chain", false, true, 12, "chain_17.png", true, {10, 28, 53}},
        {"turn", true, false, 3, "turn_17.png", true, {10, 30}},
    };
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        HitImageNumber* n = HitImageNumber::create(c.prefix);
        n->setRemainMode(c.remain);
        n->setChainMode(c.chain);
        n->setKerning(2);
        n->setChainSpace(5);
        if (!c.dropAfterDrawing) cache->removeSpriteFrameByName(c.missing);
        n->setNumber(c.number);
        if (c.dropAfterDrawing) {
            cache->removeSpriteFrameByName(c.missing);
            // Runs the layout alone, with no new drawing, while the cache no longer has the
            // picture. A layout that asked the cache for the width would lose the place.
            n->adjustSprites();
        }
        EXPECT_EQ(xs(sprites(n)), c.xs) << c.missing << (c.dropAfterDrawing ? " dropped" : " missing");
        // Puts the removed frame back, because a later case uses the same name and has to draw it
        // before dropping it.
        frames20({c.missing});
    }
}

// The plain number's pictures with and without its sign, and its digits' entrance one
// twelfth of a second apart after the delay.
TEST_F(HitImageNumberTest, PlainNumberSignsAndStaggersItsDigits) {
    // The minus sign is a picture of its own and the digits come from the absolute value, so -7
    // without the sign is drawn just like 7.
    struct Case {
        bool sign;
        int number;
        std::vector<std::string> pictures;
    } cases[] = {
        {true, 0, {"img_0.png"}},
        {true, 12, {"img_plus.png", "img_1.png", "img_2.png"}},
        {true, -7, {"img_minus.png", "img_7.png"}},
        {false, -7, {"img_7.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ImageNumber* n = ImageNumber::create("img");
        n->setSignedMark(c.sign);
        n->setNumber(c.number);
        std::vector<std::string> shown;
        for (engine::Sprite* s : sprites(n))
            shown.push_back(s->getSpriteFrameName());
        EXPECT_EQ(shown, c.pictures);
    }
    ImageNumber* n = ImageNumber::create("img");
    n->setNumber(123);
    scene->addChild(n);
    // The digits are already drawn and the number is already in the scene, so the frames run below
    // move their entrance on.
    n->doDecorationAction(0.5f);
    // The digits come in at 0.5, 0.583 and 0.667 s.
    const float interval = engine::Director::getInstance()->getAnimationInterval();
    auto visible = [n] {
        int count = 0;
        // A digit still waiting for its entrance is already a child with opacity 0, so counting
        // the sprites alone would give 3 from the start.
        for (engine::Sprite* s : sprites(n))
            count += s->getOpacity() > 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(visible(), 0);
    // Each time lies between two entrances, not on one, so rounding to whole frames cannot change
    // the count.
    const struct {
        float time;
        int shown;
    } steps[] = {{0.45f, 0}, {0.55f, 1}, {0.63f, 2}, {0.72f, 3}};
    int at = 0;
    for (const auto& s : steps) {
        // The frame is worked out from the start, and only the difference is run, so the rounding
        // does not add up over the steps. At 1/60 s a frame, 0.63 s is frame 37 and 0.72 s is
        // frame 43, so 6 frames are run between them.
        const int frame = static_cast<int>(s.time / interval);
        frames(frame - at);
        at = frame;
        EXPECT_EQ(visible(), s.shown) << "at " << s.time << " s";
    }
}

TEST_F(HitImageNumberTest, RemainTurnCounterColoursItsDigits) {
    QuestMonsterRemainTurn* counter =
        QuestMonsterRemainTurn::createQuestMonsterRemainTurn(3, 0.7f, engine::Vec2(5, 6));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(names(counter->getHitImageNumberNode()),
              (std::vector<std::string>{"turn_17.png", "turn_03.png"}));
    counter->setColorToConditionAddTurnColor();
    EXPECT_EQ(counter->getRemainCountNode()->getColor(), engine::Color3B(255, 225, 20));
    // The first sprite is the turn icon, which must stay white while the count beside it is
    // coloured.
    EXPECT_EQ(sprites(counter->getHitImageNumberNode())[0]->getColor(), engine::Color3B(255, 255, 255));
    counter->setNumber(2);
    // The count node is fetched again after setNumber, because the rebuild may have replaced it.
    // The new count starts out white.
    EXPECT_EQ(counter->getRemainCountNode()->getColor(), engine::Color3B(255, 255, 255));
    // The position is in the number's own space: neither the scale 0.7 nor the offset (5, 6) given
    // at creation enters into it.
    EXPECT_FLOAT_EQ(counter->getRemainTurnPosition().x, 30); // after the 20-wide icon, kerning 2: 20 + 10
}

TEST_F(HitImageNumberTest, TimeAndSumNumbers) {
    auto frameNames = [](const std::vector<engine::Sprite*>& sprites) {
        std::string out;
        // Cuts the 4 characters of "img_" from the front and the 4 of ".png" from the end, so
        // "img_colon.png" becomes "colon".
        for (engine::Sprite* s : sprites)
            out += s->getSpriteFrameName().substr(4, s->getSpriteFrameName().size() - 8) + " ";
        return out;
    };
    ImageNumTime* time = ImageNumTime::create("img");
    // The last field counts sixtieths of a second: 75.5 s is 1 minute, 15 seconds and 0.5 x 60 =
    // 30. Below a minute the minutes are left out, so 9.25 s reads 9 and 15.
    double t = 75.5;
    time->update(nullptr, 0, &t);
    EXPECT_EQ(frameNames(sprites(time)), "1 colon 1 5 colon 3 0 ");
    time->setTime(9.25);
    EXPECT_EQ(frameNames(sprites(time)), "9 colon 1 5 ");
    EXPECT_FLOAT_EQ(sprites(time)[1]->getPositionX(), 20);
    // A negative time reads 0:00; one that is no number or past the digits reads as 0.
    struct Case {
        double t;
        const char* drawn;
    };
    // The odd values have to be caught before the time is split into digits, since converting NaN,
    // an infinity or 1.0e300 to an integer has no defined result in C++.
    for (const Case& c : {Case{-0.5, "0 colon 0 0 "}, Case{std::nan(""), "0 colon 0 0 "},
                          Case{1.0e300, "0 colon 0 0 "}, Case{-1.0 / 0.0, "0 colon 0 0 "}}) {
        // Draws another time first, so that zeros left over from the case before cannot pass for
        // the result.
        time->setTime(9.25);
        time->setTime(c.t);
        EXPECT_EQ(frameNames(sprites(time)), c.drawn) << c.t;
    }

    ImageNumWithSum* sum = ImageNumWithSum::create("img");
    sum->setTotalNumber(10);
    sum->setNumber(3, false);
    EXPECT_EQ(frameNames(sprites(sum)), "3 slash 1 0 ");
    sum->setTotalNumber(12);
    sum->setNumber(3, false); // unchanged number: no redraw
    EXPECT_EQ(frameNames(sprites(sum)), "3 slash 1 0 ");
    // The second argument forces the redraw, and only then does the new total 12 appear.
    sum->setNumber(3, true);
    EXPECT_EQ(frameNames(sprites(sum)), "3 slash 1 2 ");
}

// A number set up from the sprites of one taken down must be the number set up from nothing:
// each sprite takes its new picture, size, name and colour, whatever it was before.
TEST_F(HitImageNumberTest, PooledSpritesMakeTheSameNumber) {
    // A wider suffix on a texture of its own, so a digit turned suffix must change both.
    {
        std::vector<unsigned char> pixels(40 * 12 * 4, 255);
        auto* texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(),
                                          engine::Texture2D::PixelFormat::RGBA8888, 40, 12,
                                          engine::Size(40, 12)));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 12)), "chain_17.png");
        texture->release();
    }
    // The defaulted comparison covers every field, and the floats have to match exactly. Opacity
    // is held twice because a parent that passes its opacity on changes the displayed value while
    // the sprite's own stays the same.
    struct Look {
        std::string frame, name;
        float x, y, width, height;
        unsigned char opacity, displayedOpacity;
        engine::Color3B colour;
        engine::Texture2D* texture;
        bool visible;
        bool operator==(const Look&) const = default;
    };
    auto lookOf = [](const HitImageNumber* n) {
        std::vector<Look> look;
        for (engine::Sprite* s : sprites(n))
            look.push_back({s->getSpriteFrameName(), s->getName(), s->getPositionX(), s->getPositionY(),
                            s->getContentSize().width, s->getContentSize().height, s->getOpacity(),
                            s->getDisplayedOpacity(), s->getColor(), s->getTexture(), s->isVisible()});
        // Sprites must be the only children; a node of another type left behind would not show up
        // in the list of looks.
        EXPECT_EQ(n->getChildrenCount(), sprites(n).size());
        return look;
    };
    struct Setup {
        int number;
        bool sign, chain;
    };
    auto setUp = [](HitImageNumber* n, const Setup& s) {
        n->setSignedMark(s.sign);
        n->setChainMode(s.chain);
        n->setKerning(3);
        n->setTextAlignment(engine::TextHAlignment::CENTER);
        n->setNumber(s.number);
    };
    struct Case {
        Setup before, after;
    };
    const Case cases[] = {
        {{12, false, false}, {13, false, false}}, // the guide count going up
        {{9, false, false}, {10, false, false}},  // one more digit than the pool has
        {{105, true, true}, {7, false, true}},    // a sign and a suffix become a digit and a suffix
        {{7, false, true}, {-20, true, false}},   // the wide suffix becomes a digit, a digit the sign
    };
    for (const Case& c : cases) {
        HitImageNumber* fresh = HitImageNumber::create("chain");
        setUp(fresh, c.after);
        const std::vector<Look> wanted = lookOf(fresh);

        // Keeps the old number under a parent of its own for the length of the case, apart from
        // the scene.
        engine::RefPtr<engine::Node> holder = engine::Node::create();
        HitImageNumber* old = HitImageNumber::create("chain");
        setUp(old, c.before);
        holder->addChild(old);
        // Leaves traces on the old sprites, a colour and an opacity handed down from the parent.
        // The new number must show neither.
        old->setColorOfNumber(engine::Color3B(255, 225, 20));
        old->setCascadeOpacityEnabled(true);
        old->setOpacity(40);
        // Counted before recycling, which takes all the sprites out of the old number.
        const std::size_t taken = sprites(old).size();
        HitImageNumber::SpritePool pool;
        old->recycleSprites(pool);
        EXPECT_EQ(old->getChildrenCount(), 0u);
        EXPECT_TRUE(sprites(old).empty());
        ASSERT_EQ(pool.size(), taken);

        HitImageNumber* reused = HitImageNumber::create("chain");
        // The number is given a pointer to a local pool, so it has to be set before the drawing in
        // setUp and cleared before the pool goes out of scope.
        reused->setSpritePool(&pool);
        setUp(reused, c.after);
        reused->setSpritePool(nullptr);
        EXPECT_EQ(lookOf(reused), wanted) << c.before.number << " -> " << c.after.number;
        // Sprites beyond those needed stay in the pool: 105 with sign and suffix gives 5, 7 with
        // its suffix takes 2, and 3 are left. When the pool is too small, as from 9 to 10, it ends
        // up empty and the missing sprite is made new.
        EXPECT_EQ(pool.size(), taken > wanted.size() ? taken - wanted.size() : 0u);
        // A later rebuild without the pool does not touch what is left in it.
        reused->setNumber(c.after.number);
        EXPECT_EQ(lookOf(reused), wanted);
    }
}
