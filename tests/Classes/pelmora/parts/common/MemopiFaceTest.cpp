// The memory-piece face icons and the item icon read from their layouts.
#include "Classes/pelmora/parts/common/MemopiFace.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"

namespace {

using iconstest::piece;
// Stands before counts in the expected texts; written as escaped bytes so that the comparison does
// not depend on the encoding of this source.
constexpr const char* kTimes = "\xC3\x97";

// Registers the loaders of the icon classes, without which their layouts could not create them.
// CommonItemIcon is included because CommonItemIconTest inherits this setup.
class MemopiFaceTest : public iconstest::IconsFixture {
protected:
    void SetUp() override {
        IconsFixture::SetUp();
        registerLoader<MemopiFace>("MemopiFace");
        registerLoader<MemopiFaceMini>("MemopiFaceMini");
        registerLoader<CommonItemIcon>("CommonItemIcon");
    }
};

TEST_F(MemopiFaceTest, FacePictureTintAndSilentButtonsWithoutCallback) {
    startSound();
    piece(5, 3, 0); // a picture of its own: png
    auto* face = load<MemopiFace>("ccbi/parts/common/TestMemopiFace");
    ASSERT_NE(face, nullptr);
    // The flag asks for the grey tint. An untinted node has an empty colour in the dump, as the
    // next call shows.
    face->setDispData(5, true);
    auto d = dump();
    EXPECT_EQ(d.image("img_memory"), "images/mp/mp_00005_s.png");
    EXPECT_EQ(d.color("img_memory"), "#808080");
    face->setDispData(5, false);
    EXPECT_EQ(dump().color("img_memory"), "");
    // The tint is requested here too, so a colour that stays empty proves that an unknown id stops
    // the call before the tint is applied.
    face->setDispData(404, true); // unknown: unchanged
    EXPECT_EQ(dump().color("img_memory"), "");
    face->setGradationVisible(false);
    EXPECT_FALSE(dump().visible("img_gradation"));

    // With no callbacks set, taps on both buttons must not even play a sound; with them set, each
    // tap gives one call and one cue.
    engine::input::tap(30, 30);
    engine::input::tap(100, 100);
    EXPECT_TRUE(cues().empty());
    std::vector<std::string> calls;
    face->setCallbackInfo([&](MemopiFace*) { calls.push_back("info"); });
    face->setCallbackIcon([&](MemopiFace*) { calls.push_back("icon"); });
    engine::input::tap(30, 30);
    engine::input::tap(100, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"info", "icon"}));
    EXPECT_EQ(cues(), (std::vector<std::string>{"11001", "11001"}));
}

TEST_F(MemopiFaceTest, MiniShowsStarsRelationAndTheEmptyLook) {
    piece(6, 3); // an equipped piece: jpg
    auto* face = load<MemopiFaceMini>("ccbi/parts/common/TestMemopiFaceMini");
    ASSERT_NE(face, nullptr);
    // The fourth flag asks for the empty look, and the last one matches the visibility of the base
    // frame in all three calls of this test.
    face->setMemopiImg(6, true, true, false, false, true);
    auto d = dump();
    EXPECT_EQ(d.image("img_bk"), "images/mp/mp_00006_s.jpg");
    // One character per star puts the whole row into a failure message; the piece was made with
    // rarity 3, hence 11100.
    std::string lit;
    for (int r = 1; r <= 5; ++r)
        lit += d.visible("img_rarity_" + std::to_string(r)) ? '1' : '0';
    EXPECT_EQ(lit, "11100");
    EXPECT_EQ(d.image("img_rarity_3"), "images/ui/ico_00177.png");
    EXPECT_TRUE(d.visible("node_rarity"));
    EXPECT_TRUE(d.visible("node_relation"));
    EXPECT_TRUE(d.visible("img_frame_base"));

    face->setMemopiImg(6, false, false, true, false, false); // stars set up, group hidden
    d = dump();
    EXPECT_EQ(d.image("img_rarity_1"), "images/ui/ico_00004.png");
    EXPECT_FALSE(d.visible("node_rarity"));
    EXPECT_FALSE(d.visible("node_relation"));
    EXPECT_FALSE(d.visible("img_frame_base"));

    face->setMemopiImg(6, false, true, false, true, true); // empty flag wins over an existing piece
    d = dump();
    for (const char* name :
         {"node_rarity", "node_status", "node_possession_count", "img_bk", "node_relation"})
        EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_TRUE(d.visible("img_frame_base"));

    // Star 5 is not lit for this piece and its group is hidden at this point, yet it takes the
    // colour, so tinting does not depend on visibility.
    face->setMemopiImgColor(PartsBaseObj::_color3BGray);
    EXPECT_EQ(dump().color("img_rarity_5"), "#808080");
}

TEST_F(MemopiFaceTest, MiniStatusLineOfNormalAndMaterialPieces) {
    piece(6, 3);
    piece(8, 1, 0, 1); // material
    auto* face = load<MemopiFaceMini>("ccbi/parts/common/TestMemopiFaceMini");
    ASSERT_NE(face, nullptr);
    face->setMemopiImg(6, false, false, false, false, true);
    // The count has reached its limit, 4 of 4, and the text has a colour of its own for that.
    face->setStatusToLimitBreak(4, 4, -1);
    auto d = dump();
    EXPECT_EQ(d.text("txt_statusValue"), "MP 4/4");
    EXPECT_EQ(d.color("txt_statusValue"), "#15e374");
    // The value shown is not the argument: 3 goes in and 7 comes out.
    face->setStatusToCost(3);
    EXPECT_EQ(dump().text("txt_statusValue"), "7");

    face->setMemopiImg(8, false, false, false, false, true);
    // For a material piece the 1 of 4 is not shown; the third argument decides. With -1 the line
    // reads none, with 4 it becomes a count and the caption is emptied.
    face->setStatusToLimitBreak(1, 4, -1);
    EXPECT_EQ(dump().text("txt_statusValue"), "MP none");
    face->setStatusToLimitBreak(1, 4, 4);
    d = dump();
    EXPECT_EQ(d.text("txt_statusCaption"), "");
    EXPECT_EQ(d.text("txt_statusValue"), std::string(kTimes) + "4");
    // A material piece has no level to show, so 3 and 9 are replaced by dashes while the caption
    // stays.
    face->setStatusToLevel(3, 9, -1);
    d = dump();
    EXPECT_EQ(d.text("txt_statusCaption"), "Lv:");
    EXPECT_EQ(d.text("txt_statusValue"), "--");

    // Centred on 0 rather than 4.2.
    const float w =
        face->getNodeContentSizeWidth("txt_statusCaption") + face->getNodeContentSizeWidth("txt_statusValue");
    ASSERT_LE(w, 32.f);
    EXPECT_NEAR(dump().number("txt_statusCaption", "x"), -w / 2, 1e-3);

    // The configured maximum is 10, so an amount of 11 is shown as 10 with a plus sign. The
    // possession count takes the place of the status line, which is hidden.
    iconstest::appConfig("card_material_block_max_count", "10");
    face->setStatusToItemAmount(11, 0);
    d = dump();
    EXPECT_EQ(d.text("txt_possession_count"), std::string(kTimes) + "10");
    EXPECT_TRUE(d.visible("txt_plus"));
    EXPECT_FALSE(d.visible("node_status"));
}

class CommonItemIconTest : public MemopiFaceTest {
protected:
    // Adds the icon to the scene so that the dumps contain it. A failed load is returned as null,
    // which callers must check.
    CommonItemIcon* icon() {
        auto* i = CommonItemIcon::createFromCcb();
        if (i) scene->addChild(i);
        return i;
    }
    // The image name is built from the id, so item 501 gets ite_501.png, the picture expected
    // further down.
    static void item(std::int64_t id, int type) {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.itemImageId = "ite_" + std::to_string(id) + ".png";
        MItemDao::updateEntity(i);
    }
};

TEST_F(CommonItemIconTest, AmountAndUnitByObjectType) {
    item(501, 5);
    piece(6, 3, 1);    // equipped piece: no amount through the first form
    piece(9, 1, 0, 1); // material piece
    auto* i = icon();
    ASSERT_NE(i, nullptr);
    // Amounts get thousands separators, and the unit depends on the type: 2 adds pcs, 3 and 6 show
    // the bare number. Zero is still shown. Type 16 depends on the piece as well: the equipped
    // piece 6 shows nothing, the material piece 9 shows 12pcs.
    struct Case {
        int type;
        std::int64_t id;
        int amount;
        std::string text;
        bool shown;
    } cases[] = {
        {2, 501, 1234567, "1,234,567pcs", true},
        {2, 501, 0, "0pcs", true},
        {3, 0, 2500, "2,500", true},
        {6, 0, 10, "10", true},
        {1, 42, 1, "", false},
        {15, 77, 1, "", false},
        {26, 3, 1, "", false},
        {16, 6, 2, "", false},
        {16, 9, 12, "12pcs", true},
    };
    // One icon serves all cases, so the last one also shows that the amount node comes back after
    // four cases that hid it.
    for (const Case& c : cases) {
        i->setAmountLabel(GameObjectDto("", static_cast<GameObjectType>(c.type), c.id, c.amount), true);
        auto d = dump();
        EXPECT_EQ(d.text("_itemAmountLabel"), c.text) << c.type;
        EXPECT_EQ(d.visible("_itemAmountNode"), c.shown) << c.type;
    }
    const GameObjectDto prince("", GameObjectType::Card, 42, 3);
    i->setAmountLabel(prince, true, true); // the second form writes what it is asked
    EXPECT_EQ(dump().text("_itemAmountLabel"), "3princes");
    i->setAmountLabel(prince, false, true);
    EXPECT_FALSE(dump().visible("_itemAmountNode"));
    // Starts with the node hidden by the call before: the text loses its unit, but the node stays
    // hidden although the first flag is true.
    i->setAmountLabel(prince, true, false);
    auto d = dump();
    EXPECT_EQ(d.text("_itemAmountLabel"), "3");
    EXPECT_FALSE(d.visible("_itemAmountNode")); // neither shown nor hidden by it
}

// Without the frame's picture the icon still shows the prince on its tab.
TEST_F(CommonItemIconTest, AMissingFramePictureCostsOnlyTheFrame) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Redirects the frame's file name to a picture that does not exist. The path and texture
    // caches are emptied afterwards, as a frame found or loaded earlier would otherwise still be
    // used.
    files->setFilenameLookupDictionary(
        {{"images/ui/fra_00012.png", engine::Value("images/ui/no-such-frame.png")}});
    files->purgeCachedEntries();
    engine::TextureCache::getInstance()->removeAllTextures();
    iconstest::card(42, 3);
    auto* i = icon();
    ASSERT_NE(i, nullptr);
    CommonItemIcon::Parameter p;
    p.gameObject = GameObjectDto("", GameObjectType::Card, 42, 1);
    i->setData(p);
    auto d = dump();
    // Restored right after the dump and before the assertions, because a failing ASSERT leaves the
    // test at once and the redirection would reach later tests. The cached paths are dropped again
    // for the same reason.
    files->setFilenameLookupDictionary({});
    files->purgeCachedEntries();
    const cJSON* picture = d.byTag(101);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItem(picture, "visible")));
    EXPECT_NE(
        std::string(cJSON_GetObjectItem(picture, "image")->valuestring).find("images/prince/pri_00042_s.png"),
        std::string::npos);
    // The frame's node is still created when its picture is missing.
    EXPECT_NE(d.byTag(102), nullptr);
}

TEST_F(CommonItemIconTest, PrincesAndPiecesSitOnATabUnderAFrame) {
    item(501, 5);
    iconstest::card(42, 3);
    auto* i = icon();
    ASSERT_NE(i, nullptr);
    CommonItemIcon::Parameter p;
    p.gameObject = GameObjectDto("", GameObjectType::Card, 42, 1);
    p.isAmountVisible = true;
    p.isGrayOut = true;
    // Taken before setData, which raises the amount node by 2.
    const int zBefore = i->getObject("_itemAmountNode")->getLocalZOrder();
    i->setData(p);
    auto d = dump();
    // The icon's own image becomes the tab, while the prince's picture and the frame are separate
    // nodes found by the tags 101 and 102.
    EXPECT_EQ(d.image("_itemImage"), "images/ui/tab_00154.png");
    const cJSON* picture = d.byTag(101);
    const cJSON* frame = d.byTag(102);
    // Both must exist before their fields are read, since the lookups below use the returned items
    // without a check.
    ASSERT_TRUE(picture && frame);
    EXPECT_TRUE(cJSON_IsTrue(cJSON_GetObjectItem(picture, "visible")));
    EXPECT_NE(
        std::string(cJSON_GetObjectItem(picture, "image")->valuestring).find("images/prince/pri_00042_s.png"),
        std::string::npos);
    EXPECT_NE(std::string(cJSON_GetObjectItem(frame, "image")->valuestring).find("images/ui/fra_00012.png"),
              std::string::npos);
    EXPECT_STREQ(cJSON_GetObjectItem(frame, "color")->valuestring, "#808080");
    EXPECT_EQ(d.color("_itemImage"), "#808080");
    EXPECT_EQ(i->getObject("_itemAmountNode")->getLocalZOrder(), zBefore + 2);
    EXPECT_FALSE(d.visible("_styleLabel"));

    // The same icon is reused for an item, which needs neither picture nor frame: both nodes stay
    // in the scene but are hidden, and the grey tint is taken back.
    p.gameObject = GameObjectDto("", GameObjectType::Item, 501, 4);
    p.isGrayOut = false;
    i->setData(p);
    d = dump();
    EXPECT_EQ(d.image("_itemImage"), "images/ui/ite_501.png");
    EXPECT_FALSE(cJSON_IsTrue(cJSON_GetObjectItem(d.byTag(101), "visible")));
    EXPECT_FALSE(cJSON_IsTrue(cJSON_GetObjectItem(d.byTag(102), "visible")));
    EXPECT_EQ(d.color("_itemImage"), "");

    p.imageName = "special.png"; // a named image wins whatever the type
    p.gameObject = GameObjectDto("", GameObjectType::PrinceStyle, 77, 1);
    i->setData(p);
    d = dump();
    EXPECT_EQ(d.image("_itemImage"), "images/ui/special.png");
    EXPECT_TRUE(d.visible("_styleLabel"));

    // The name has to be cleared, or it would win again and the unknown type would never be
    // consulted.
    p.imageName.clear(); // a type without a picture leaves everything as it was
    p.gameObject = GameObjectDto("", static_cast<GameObjectType>(4242), 1, 1);
    i->setData(p);
    EXPECT_EQ(dump().image("_itemImage"), "images/ui/special.png");
}

// An icon from plain create() has no layout members, so setting an image, even a named one, must
// return without adding a child.
TEST_F(CommonItemIconTest, AnIconWithoutItsLayoutShowsNothing) {
    auto* bare = CommonItemIcon::create();
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->setIconImage(GameObjectDto("", GameObjectType::Item, 501, 1), "special.png", false);
    EXPECT_TRUE(bare->getChildren().empty());
}

} // namespace
