/*
 * Checks the static helpers of PartsBaseObj and the named forms on PartsBase: number and text
 * handling, reads from a value map, and the arranging, tiling and clipping of nodes. The text and
 * map tests are plain tests that pass values in and compare what comes back. The composition tests
 * run on PartsFixture, build small node trees by hand and then read positions, parents and child
 * counts from the tree the helper leaves behind. The named forms need one more step: a node must
 * first be registered with onAssignCCBMemberVariable, since the helper looks it up by that name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

// The sign flag decides about both signs: with it a positive value gets a plus and a negative one
// its minus, without it the minus is dropped too, so -1234 gives "1,234". Zero takes no sign
// either way.
TEST(PartsHelpersTest, NumbersWithSeparators) {
    struct Case {
        long long value;
        bool sign;
        const char* expected;
    };
    // INT64_MIN is the edge case: its magnitude, 9223372036854775808, is one more than a signed
    // 64-bit value can hold, so plain negation would overflow.
    for (Case c : {Case{0, true, "0"}, Case{999, false, "999"}, Case{1000, false, "1,000"},
                   Case{1234567, false, "1,234,567"}, Case{1234567, true, "+1,234,567"},
                   Case{-1000, true, "-1,000"}, Case{-1234, false, "1,234"}, Case{100000, true, "+100,000"},
                   Case{3000000000LL, false, "3,000,000,000"}, // past 32 bits
                   Case{INT64_MIN, true, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(PartsBaseObj::longToStringWithComma(c.value, c.sign), c.expected) << c.value;
}

// The result is a code: 0 accepts the text, 1 means empty, 2 means nothing but spaces, 3 means
// longer than the limit.
TEST(PartsHelpersTest, TypedTextChecks) {
    // The UTF-8 bytes of U+3000, the full-width space, which the check must treat as blank just
    // like the ASCII one.
    const std::string ideo = "\xE3\x80\x80";
    struct Case {
        std::string text;
        int max;
        int code;
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    // Length is counted in UTF-16 units, not in characters or bytes. With a limit of 10, nine
    // letters and the emoji make 9 + 2 = 11 and fail, while eight letters make 8 + 2 = 10 and
    // pass. A limit of -1 turns the length check off.
    for (const Case& c :
         {Case{"", 10, 1}, Case{ideo + ideo + ideo, 10, 2}, Case{" " + ideo + " ", 10, 2},
          Case{"abcdefghijk", 10, 3}, Case{"abcdefghij", 10, 0}, Case{"abcdefghi" + emoji, 10, 3},
          Case{"abcdefgh" + emoji, 10, 0}, Case{"abcdefghijk", -1, 0},
          // invalid UTF-8 still counts against the limit
          Case{"abcdefghijk\xFF", 10, 3}, Case{std::string(11, '\x80'), 10, 3}, Case{"abc\xFF", 10, 0}})
        EXPECT_EQ(PartsBaseObj::Dastrel_CheckInputString(c.text.c_str(), c.max), c.code) << c.text;
    // Both kinds of space go from the ends, even when mixed, and the tab between the letters
    // stays.
    EXPECT_EQ(PartsBaseObj::Dastrel_TrimSpaceString(ideo + " a\tb " + ideo), "a\tb");
    EXPECT_EQ(PartsBaseObj::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(PartsBaseObj::trim(" \n "), "");
}

// The helpers count characters but cut by bytes, so the cases watch the places where the two
// differ: a byte order mark, a three-byte kana and broken sequences.
TEST(PartsHelpersTest, Utf8Counting) {
    const std::string bom = "\xEF\xBB\xBF";
    // Five bytes in three characters: 1 + 3 + 1. The literal is split because a hex escape takes
    // as many hex digits as follow it, and the letter b would be read as part of \x82.
    const std::string text = "a\xE3\x81\x82"
                             "b"; // a, a kana, b
    EXPECT_EQ(PartsBaseObj::wlen(text.c_str()), 3);
    EXPECT_EQ(PartsBaseObj::wlen((bom + text).c_str()), 3);
    EXPECT_EQ(PartsBaseObj::wlen(nullptr), 0);
    // A continuation byte with no lead byte before it counts as one character, so broken text
    // still has a length.
    EXPECT_EQ(PartsBaseObj::wlen("\x80\x80"), 2); // lone continuation bytes
    EXPECT_EQ(PartsBaseObj::wlentobyte(text.c_str(), 0), 0);
    // Zero characters still cover the three bytes of the mark, so a cut at the returned offset
    // never falls inside it.
    EXPECT_EQ(PartsBaseObj::wlentobyte((bom + text).c_str(), 0), 3);
    // Two characters end after the kana: 1 + 3 = 4 bytes. Asking for nine, more than there are,
    // stops at the full length of 5.
    EXPECT_EQ(PartsBaseObj::wlentobyte(text.c_str(), 2), 4);
    EXPECT_EQ(PartsBaseObj::wlentobyte(text.c_str(), 9), 5);
    // The lead byte announces three bytes and only two are there, so the result is 2 and not 3.
    EXPECT_EQ(PartsBaseObj::wlentobyte("\xE3\x81", 1), 2); // truncated: never past the end
    // The break goes in after the second character, at byte 4, and so does not split the kana. A
    // width equal to the length adds no break at the end, and a width of 0 leaves the text alone
    // instead of breaking without end.
    EXPECT_EQ(PartsBaseObj::insertNewLine(text.c_str(), 2), "a\xE3\x81\x82\nb");
    EXPECT_EQ(PartsBaseObj::insertNewLine(text.c_str(), 3), text);
    EXPECT_EQ(PartsBaseObj::insertNewLine(text.c_str(), 0), text);
}

// Each reader converts the stored value to its own type and falls back to a zero or empty value
// when the key is absent, so callers need no check of their own.
TEST(PartsHelpersTest, TypedMapReadsWithDefaults) {
    engine::ValueMap map;
    map["n"] = engine::Value(7);
    // A text read as a number gives its leading digits, here 12, and a text with none, such as the
    // one under "s", gives 0.
    map["ll"] = engine::Value("12ab");
    map["f"] = engine::Value(1.5f);
    map["b"] = engine::Value(true);
    map["s"] = engine::Value("text");
    map["v"] = engine::Value(engine::ValueVector{engine::Value(1), engine::Value(2)});
    EXPECT_EQ(PartsBaseObj::getDataInt(map, "n"), 7);
    EXPECT_EQ(PartsBaseObj::getDataLL(map, "ll"), 12);
    EXPECT_EQ(PartsBaseObj::getDataLL(map, "s"), 0);
    EXPECT_EQ(PartsBaseObj::getDataFloat(map, "f"), 1.5f);
    EXPECT_TRUE(PartsBaseObj::getDataBool(map, "b"));
    EXPECT_EQ(PartsBaseObj::getDataStr(map, "s"), "text");
    EXPECT_EQ(PartsBaseObj::getDataVec(map, "v").size(), 2u);
    for (const char* missing : {"none", ""}) {
        EXPECT_EQ(PartsBaseObj::getDataInt(map, missing), 0);
        EXPECT_EQ(PartsBaseObj::getDataLL(map, missing), 0);
        EXPECT_EQ(PartsBaseObj::getDataFloat(map, missing), 0.f);
        EXPECT_FALSE(PartsBaseObj::getDataBool(map, missing));
        EXPECT_EQ(PartsBaseObj::getDataStr(map, missing), "");
        // Addresses are compared, not contents: the readers return references, and for a missing
        // key these must point at the shared _retVec and _retMap, which outlive the call, and not
        // at a temporary.
        EXPECT_EQ(&PartsBaseObj::getDataVec(map, missing), &PartsBaseObj::_retVec);
        EXPECT_EQ(&PartsBaseObj::getDataMap(map, missing), &PartsBaseObj::_retMap);
    }
}

class PartsCompositionTest : public PartsFixture {};

// The row is centred on x = 0. A single node lands there whatever the gap, because a gap is
// counted only between two nodes.
TEST_F(PartsCompositionTest, CentresARowOfNodes) {
    auto* a = engine::Node::create();
    a->setContentSize(engine::Size(100, 10));
    a->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    PartsBaseObj::nodeCentering(std::vector<engine::Node*>{a}, 5);
    EXPECT_EQ(a->getPositionX(), 0.f);
    auto* b = engine::Node::create();
    b->setContentSize(engine::Size(50, 10));
    b->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The scaled width has to count: 50 x 2 = 100. The row is then 100 + 10 + 100 = 210 wide and
    // starts at -105, which puts the two centres at -55 and 55.
    b->setScale(2);
    PartsBaseObj::nodeCentering(std::vector<engine::Node*>{a, b}, 10); // total 200 + 10
    EXPECT_EQ(a->getPositionX(), -55.f);
    EXPECT_EQ(b->getPositionX(), 55.f);
}

// The source sprite serves as a pattern: it is hidden and a clip under the area holds the fill.
// The expected counts are one more than the rounded-up quotient on each side, so 100 / 30 gives 4
// + 1 = 5 and the square 25; for 520 x 760 at 64 it is 10 by 13.
TEST_F(PartsCompositionTest, TilesASpriteOverAnArea) {
    struct Case {
        const char* what;
        float areaW, areaH;
        bool missing;  // the sprite's picture is not there: its layout size tiles
        float laidOut; // the size its layout gives a missing picture
        // The real picture is 8 x 4, so 30 / 8 and 30 / 4 make a 30 x 30 tile. The scales 0.25 and
        // 0.5 make one of 2 x 2, which would need about a hundred thousand sprites over 520 x 760.
        float scaleX, scaleY;
        std::size_t tiles; // 0: one stretched picture instead
    } cases[] = {
        {"a 30 x 30 tile of a real picture", 100, 100, false, 0, 30.f / 8, 30.f / 4, 25},
        {"a missing picture tiles at its layout size", 520, 760, true, 64, 1, 1, 10 * 13},
        // Without a size its stand-in's pixel would tile: one stretched picture instead.
        {"a missing picture of no size", 300, 500, true, 0, 1, 1, 0},
        {"a tiny picture over a big area is one stretched picture", 520, 760, false, 0, 0.25f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* area = engine::Node::create();
        area->setContentSize(engine::Size(c.areaW, c.areaH));
        scene->addChild(area);
        engine::Sprite* tile = nullptr;
        if (c.missing) {
            tile = engine::Sprite::create();
            tile->setContentSize(engine::Size(c.laidOut, c.laidOut)); // as the layout gives it
            tile->setMissingArt("images/ui/not_there.png");
        } else {
            tile = engine::Sprite::create("images/ui/test_8x4.png");
        }
        ASSERT_NE(tile, nullptr);
        tile->setScale(c.scaleX, c.scaleY);
        area->addChild(tile);
        PartsBaseObj::convertTileNode(tile, area);
        EXPECT_FALSE(tile->isVisible());
        engine::ClippingNode* clip = nullptr;
        // The tile is a child of the area as well, so the clip is found by its type and not by its
        // index.
        for (engine::Node* n : area->getChildren())
            if (auto* cn = dynamic_cast<engine::ClippingNode*>(n)) clip = cn;
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->getChildren().size(), 1u);
        engine::Node* fill = clip->getChildren().at(0);
        if (c.tiles > 0) {
            auto* batch = dynamic_cast<engine::SpriteBatchNode*>(fill);
            ASSERT_NE(batch, nullptr);
            EXPECT_EQ(batch->getChildren().size(), c.tiles);
            if (c.missing) {
                auto* first = dynamic_cast<engine::Sprite*>(batch->getChildren().at(0));
                ASSERT_NE(first, nullptr);
                EXPECT_EQ(first->getContentSize().width, 64.f); // the placeholder keeps the layout's size
                EXPECT_EQ(first->getMissingArt(), "images/ui/not_there.png");
            }
        } else {
            auto* stretched = dynamic_cast<engine::Sprite*>(fill);
            ASSERT_NE(stretched, nullptr);
            // The size on screen is the content size times the scale, and that product has to
            // match the area on both sides, whatever the picture's own size is.
            EXPECT_FLOAT_EQ(stretched->getContentSize().width * stretched->getScaleX(), c.areaW);
            EXPECT_FLOAT_EQ(stretched->getContentSize().height * stretched->getScaleY(), c.areaH);
        }
    }
}

// The clip takes the place of the content under the old parent, with the content as its child and
// the mask as its stencil.
TEST_F(PartsCompositionTest, ClipsContentByAMask) {
    auto* parent = engine::Node::create();
    auto* mask = engine::Sprite::create();
    auto* content = engine::Node::create();
    parent->addChild(mask);
    parent->addChild(content);
    PartsBaseObj::createClipNode(mask, content, 0.5f);
    auto* clip = dynamic_cast<engine::ClippingNode*>(content->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), parent);
    EXPECT_EQ(clip->getStencil(), mask);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.5f);
    auto* loose = engine::Sprite::create();
    PartsBaseObj::createClipNode(loose, engine::Node::create(), 0.5f); // no parent: nothing
    // With no parent there is no place to put a clip, so the call must leave the mask unattached
    // and return.
    EXPECT_EQ(loose->getParent(), nullptr);
}

// A layout may lack some members, so the named forms must skip a name that was not registered as
// well as one registered with null.
TEST_F(PartsCompositionTest, NamedFormsUseOnlyTheMembersThatExist) {
    PartsBase* part = PartsBase::create();
    scene->addChild(part);
    auto node = [](float width) {
        auto* n = engine::Node::create();
        n->setContentSize(engine::Size(width, 10));
        n->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        return n;
    };
    engine::Node* a = node(100);
    engine::Node* b = node(100);
    part->addChild(a);
    part->addChild(b);
    part->onAssignCCBMemberVariable("a", a);
    part->onAssignCCBMemberVariable("b", b);
    part->onAssignCCBMemberVariable("empty", nullptr);
    // The two skipped names add neither width nor gap: 100 + 20 + 100 = 220, starting at -110, so
    // the centres are at -60 and 60. Had they counted as nodes of no width, two more gaps would
    // push a and b apart.
    part->nodeCentering(std::vector<std::string>{"a", "missing", "empty", "b"}, 20);
    EXPECT_EQ(a->getPositionX(), -60.f);
    EXPECT_EQ(b->getPositionX(), 60.f);
    // A null in a list of nodes is left out of the row instead of being dereferenced.
    PartsBaseObj::nodeCentering(std::vector<engine::Node*>{nullptr, a}, 20);
    EXPECT_EQ(a->getPositionX(), 0.f);

    // The mask member is shown and becomes the stencil of a clip around the content.
    auto* mask = engine::Sprite::create();
    // Hidden on purpose, so that the checks can tell whether the call made the mask visible.
    mask->setVisible(false);
    engine::Node* content = node(10);
    part->addChild(mask);
    part->addChild(content);
    part->onAssignCCBMemberVariable("mask", mask);
    part->onAssignCCBMemberVariable("content", content);
    part->convertMaskNode("mask", "missing", 0.5f); // no content: only shown
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->getParent(), part);
    part->convertMaskNode("mask", "content", 0.25f);
    auto* clip = dynamic_cast<engine::ClippingNode*>(content->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), part);
    EXPECT_EQ(clip->getStencil(), mask);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.25f);
}

// The count of tiles depends on the side lengths as seen on screen, so a rotation of 90 or 270
// degrees exchanges width and height, while 180 leaves them as they are.
TEST_F(PartsCompositionTest, TilesSwapTheirSidesWhenTheSpriteIsTurned) {
    // A 30 x 20 tile over 100 x 60: 5 x 4 tiles; turned a quarter, 20 x 30: 6 x 3.
    struct Case {
        float rotation;
        std::size_t tiles;
    };
    for (Case c : {Case{0, 20}, Case{90, 18}, Case{270, 18}, Case{180, 20}}) {
        PartsBase* part = PartsBase::create();
        scene->addChild(part);
        auto* area = engine::Node::create();
        area->setContentSize(engine::Size(100, 60));
        engine::Sprite* tile = engine::Sprite::create("images/ui/test_8x4.png");
        ASSERT_NE(tile, nullptr);
        tile->setScale(30.f / 8, 20.f / 4);
        tile->setRotation(c.rotation);
        part->addChild(area);
        part->addChild(tile);
        part->onAssignCCBMemberVariable("area", area);
        part->onAssignCCBMemberVariable("tile", tile);
        part->convertTileNode("tile", "area");
        // Here the tile hangs under the part and not under the area, so the clip must be the
        // area's one child and can be taken by index.
        ASSERT_EQ(area->getChildren().size(), 1u) << c.rotation;
        auto* clip = dynamic_cast<engine::ClippingNode*>(area->getChildren().at(0));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getChildren().at(0)->getChildren().size(), c.tiles) << c.rotation;
        EXPECT_FALSE(tile->isVisible());
    }
}
