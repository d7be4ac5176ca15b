// The prince face icons read from their layouts: pictures, stars, attribute, heart,
// dearness, the status line and the information buttons.
#include "Classes/pelmora/parts/common/PrinceFace.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/common/PrinceFaceBig.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/IconsFixture.h"

namespace {

using iconstest::card;

// Puts the three kinds of prince face in a scene, feeds them card rows and checks the pictures,
// stars, texts and colours found in a dump. Card rows are written first, then the face is loaded,
// then its setters are called, and each check needs a fresh dump because the old one does not
// follow the face. Many tests call the setters repeatedly on one face, so they also prove that a
// later call undoes what an earlier one left behind.
class PrinceFaceTest : public iconstest::IconsFixture {
protected:
    void SetUp() override {
        IconsFixture::SetUp();
        registerLoader<PrinceFace>("PrinceFace");
        registerLoader<PrinceFaceBig>("PrinceFaceBig");
        registerLoader<PrinceFaceMini>("PrinceFaceMini");
    }
    // Which of the six single stars of a group are shown, as "110000".
    static std::string stars(const iconstest::Dump& d, const char* pattern, int count) {
        std::string out;
        for (int n = 1; n <= count; ++n) {
            // The pattern must hold exactly one integer placeholder. Numbering starts at 1, so
            // "img_rare%d" with a count of 6 asks for img_rare1 to img_rare6.
            char name[64];
            std::snprintf(name, sizeof name, pattern, n);
            out += d.visible(name) ? '1' : '0';
        }
        return out;
    }
};

TEST_F(PrinceFaceTest, StarGroupsFollowRarityAndLimitBreak) {
    // The second and third arguments are the rarity and the attribute: card 42 has three stars and
    // attribute 2.
    card(42, 3, 2);
    card(43, 7, 5);
    card(7, 9, 1); // a rarity outside 1 to 7 lights no star
    auto* face = load<PrinceFace>("ccbi/parts/common/TestPrinceFace");
    ASSERT_NE(face, nullptr);

    // After the card id come the limit-break flag, the heart flag, the dearness level and the flag
    // for rarity and attribute. A dearness level of 0 hides its label.
    face->setDispData(42, false, true, 0, true);
    auto d = dump();
    EXPECT_EQ(d.image("img_chara"), "images/prince/pri_00042_s.png");
    EXPECT_EQ(d.image("img_attr"), "images/ui/ico_property_00002.png");
    EXPECT_TRUE(d.visible("img_heart"));
    EXPECT_FALSE(d.visible("_dearnessLevelLabel"));
    EXPECT_TRUE(d.visible("node_rare"));
    EXPECT_FALSE(d.visible("node_limit_break_rare"));
    EXPECT_FALSE(d.visible("node_rare_7"));
    EXPECT_EQ(stars(d, "img_rare%d", 6), "111000");

    // Heart and dearness label are independent: here the label shows "1" while the heart is off,
    // the reverse of the call before.
    face->setDispData(42, true, false, 1, true);
    d = dump();
    EXPECT_FALSE(d.visible("node_rare"));
    EXPECT_TRUE(d.visible("node_limit_break_rare"));
    EXPECT_EQ(stars(d, "img_limit_break_rare%d", 6), "111000");
    EXPECT_TRUE(d.visible("_dearnessLevelLabel"));
    EXPECT_EQ(d.text("_dearnessLevelLabel"), "1");
    EXPECT_FALSE(d.visible("img_heart"));

    face->setDispData(43, false, false, 0, true); // seven stars: only the seven-star group
    d = dump();
    EXPECT_FALSE(d.visible("node_rare"));
    EXPECT_FALSE(d.visible("node_limit_break_rare"));
    EXPECT_TRUE(d.visible("node_rare_7"));
    EXPECT_FALSE(d.visible("node_limit_break_rare7"));
    face->setDispData(43, true, false, 0, true);
    d = dump();
    EXPECT_FALSE(d.visible("node_rare_7"));
    EXPECT_TRUE(d.visible("node_limit_break_rare7"));

    // The ordinary star group itself stays visible for rarity 9; it is just empty. This also shows
    // that the seven stars of the last card are undone.
    face->setDispData(7, false, false, 0, true);
    d = dump();
    EXPECT_TRUE(d.visible("node_rare"));
    EXPECT_EQ(stars(d, "img_rare%d", 6), "000000");

    face->setDispData(42, false, false, 0, false); // rarity flag off: every group and the attribute hidden
    d = dump();
    for (const char* name :
         {"node_rare", "node_rare_7", "node_limit_break_rare", "node_limit_break_rare7", "img_attr"})
        EXPECT_FALSE(d.visible(name)) << name;

    face->setDispData(9999, true, true, 5, true); // not in the table: nothing changes
    EXPECT_EQ(dump().image("img_chara"), "images/prince/pri_00042_s.png");
    // setStyleImg changes the picture alone and needs no card row, as there is none for 777. An id
    // of 0 is ignored and leaves the last picture in place.
    face->setStyleImg(777);
    EXPECT_EQ(dump().image("img_chara"), "images/prince/pri_00777_s.png");
    face->setStyleImg(0);
    EXPECT_EQ(dump().image("img_chara"), "images/prince/pri_00777_s.png");
}

TEST_F(PrinceFaceTest, InfoButtonSoundsEvenWithoutCallback) {
    startSound();
    card(42, 3);
    auto* face = load<PrinceFace>("ccbi/parts/common/TestPrinceFace");
    ASSERT_NE(face, nullptr);
    // The same spot is tapped before and after a callback is set. The sound belongs to the button,
    // so the cue list grows to two entries, while the callback receives the face that was touched.
    engine::input::tap(30, 30);
    EXPECT_EQ(cues(), (std::vector<std::string>{"11001"}));
    PrinceFace* touched = nullptr;
    face->setCallbackInfo([&](PrinceFace* f) { touched = f; });
    engine::input::tap(30, 30);
    EXPECT_EQ(touched, face);
    EXPECT_EQ(cues().size(), 2u);
    face->setInfoButtonVisible(false);
    EXPECT_FALSE(dump().visible("btn_info"));
}

TEST_F(PrinceFaceTest, BigFaceClipsItsPictureAndIsSilent) {
    startSound();
    card(42, 3, 4);
    auto* face = PrinceFaceBig::createFromFile();
    ASSERT_NE(face, nullptr);
    scene->addChild(face);
    // The picture now lies inside a clipping node under "_princeNode".
    auto d = dump();
    // The picture is moved from its holder into a clipping node at run time, so the holder's first
    // child must be that node and the picture its first child.
    const cJSON* holder = d.node("_princeNode");
    ASSERT_NE(holder, nullptr);
    const cJSON* clip = cJSON_GetArrayItem(cJSON_GetObjectItem(holder, "children"), 0);
    ASSERT_NE(clip, nullptr);
    EXPECT_STREQ(cJSON_GetObjectItem(clip, "type")->valuestring, "ClippingNode");
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(cJSON_GetObjectItem(clip, "children"), 0), "name")
                     ->valuestring,
                 "_princeSprite");

    // On this face the last argument controls the information button, not the stars: with false
    // the button is hidden and the three stars still show.
    face->setDispData(42, false, true, 0, false);
    d = dump();
    EXPECT_EQ(d.image("_princeSprite"), "images/prince/pri_00042_s.png");
    EXPECT_EQ(d.image("_attrSprite"), "images/ui/ico_property_00003.png"); // 3 and 4 swap
    EXPECT_EQ(stars(d, "_raritySprite%d", 6), "111000");
    EXPECT_EQ(d.image("_raritySprite1"), "images/ui/test_8x4.png"); // layout texture kept
    EXPECT_TRUE(d.visible("_heartSprite"));
    EXPECT_FALSE(d.visible("_dearnessLevelLabel"));
    EXPECT_FALSE(d.visible("_infoButton"));

    // There is no second star group to switch to here. Limit break replaces the texture of all six
    // stars instead, including the three that rarity 3 leaves hidden.
    face->setDispData(42, true, false, 1, true);
    d = dump();
    for (int n = 1; n <= 6; ++n) // hidden ones included
        EXPECT_EQ(d.image("_raritySprite" + std::to_string(n)), "images/ui/ico_00177.png") << n;
    EXPECT_TRUE(d.visible("_dearnessLevelLabel"));
    EXPECT_EQ(d.text("_dearnessLevelLabel"), "1");

    int pressed = 0;
    engine::input::tap(150, 150); // no callback: nothing, no sound
    face->setCallbackInfoButton([&] { ++pressed; });
    // The button is now shown and has a callback, which runs once. Unlike the plain face, this one
    // leaves the cue list empty.
    engine::input::tap(150, 150);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(cues().empty());
}

TEST_F(PrinceFaceTest, MiniFaceStarsFrameBadgeAndEmptySlot) {
    card(42, 5, 3);
    auto* face = load<PrinceFaceMini>("ccbi/parts/common/TestPrinceFaceMini");
    ASSERT_NE(face, nullptr);
    // The flags follow the same order as in setDispData, the last one covering the frame, the
    // stars and the heart together.
    face->setPrinceImg(42, true, true, 2, true);
    auto d = dump();
    EXPECT_EQ(d.image("bg_tmb_s"), "images/ui/bg_tmb_s.png");
    EXPECT_EQ(d.image("img_prince"), "images/prince/pri_00042_s.png");
    EXPECT_EQ(d.image("img_frame"), "images/ui/fra_gentle.png");
    EXPECT_EQ(stars(d, "img_rarity_%d", 7), "1111100");
    // Only lit stars get the limit-break texture: with rarity 5, star 5 changes and star 6 keeps
    // the one from the layout. The big face changes hidden stars too.
    EXPECT_EQ(d.image("img_rarity_5"), "images/ui/ico_00177.png");
    EXPECT_EQ(d.image("img_rarity_6"), "images/ui/test_8x4.png");
    EXPECT_TRUE(d.visible("node_frame") && d.visible("node_rarity") && d.visible("img_heart"));
    EXPECT_TRUE(d.visible("_dearnessPlusImage"));

    // The same card without limit break must bring back the ordinary star texture and hide the
    // heart and the dearness plus sign.
    face->setPrinceImg(42, false, false, 0, true);
    d = dump();
    EXPECT_EQ(d.image("img_rarity_1"), "images/ui/ico_00004.png");
    EXPECT_FALSE(d.visible("img_heart"));
    EXPECT_FALSE(d.visible("_dearnessPlusImage"));

    // The badge appears for the Twinkle type when sun and moon differ. The larger value picks the
    // image: 5 and 2 give the first, 2 and 5 the second, 3 and 3 no badge.
    struct Badge {
        CharacterType type;
        int sun, moon;
        bool shown, first, second;
    } badges[] = {
        {CharacterType::Twinkle, 3, 3, false, false, false},
        {CharacterType::Twinkle, 5, 2, true, true, false},
        {CharacterType::Twinkle, 2, 5, true, false, true},
        {CharacterType::Sun, 5, 2, false, false, false},
    };
    // The cases share one face and their order matters: the Sun case comes right after a visible
    // badge, so it proves that the badge is taken away again.
    for (const Badge& b : badges) {
        face->setBeforeEvolutionBadge(b.type, b.sun, b.moon);
        d = dump();
        EXPECT_EQ(d.visible("img_rea"), b.shown) << b.sun << "/" << b.moon;
        if (!b.shown) continue;
        EXPECT_EQ(d.visible("_reaimage01"), b.first);
        EXPECT_EQ(d.visible("_reaimage02"), b.second);
        EXPECT_FALSE(d.visible("_reaimage03"));
    }

    // An empty slot has no picture and no stars but may still carry a frame, which is chosen from
    // the attribute number without a card.
    face->setEmptyPrince();
    face->setCardAttrFrame(5);
    d = dump();
    EXPECT_FALSE(d.visible("img_prince"));
    EXPECT_EQ(d.image("bg_tmb_s"), "images/ui/btn_00207.png");
    EXPECT_FALSE(d.visible("img_rea"));
    EXPECT_TRUE(d.visible("node_frame"));
    EXPECT_FALSE(d.visible("node_rarity"));
    EXPECT_EQ(d.image("img_frame"), "images/ui/fra_sexy.png");

    // Filling the slot again must bring the picture back and, with the last flag off, also hide
    // the frame that was just set.
    face->setPrinceImg(42, false, false, 0, false); // no attribute group
    d = dump();
    EXPECT_TRUE(d.visible("img_prince"));
    EXPECT_FALSE(d.visible("node_frame") || d.visible("node_rarity") || d.visible("img_heart"));

    // The tint reaches the stars as well as the picture, even star 7, which rarity 5 does not
    // light.
    face->setPrinceImgColor(PartsBaseObj::_color3BGray);
    d = dump();
    EXPECT_EQ(d.color("img_prince"), "#808080");
    EXPECT_EQ(d.color("img_rarity_7"), "#808080");
}

TEST_F(PrinceFaceTest, MiniStatusLineOfNormalAndMaterialPrinces) {
    // The fourth argument marks a material prince and the fifth is the cost. The cost case below
    // expects this 23 although 9 is passed to the setter.
    card(42, 5, 1, 0, 23);
    card(43, 1, 1, 1, 5); // a material prince
    auto* face = load<PrinceFaceMini>("ccbi/parts/common/TestPrinceFaceMini");
    ASSERT_NE(face, nullptr);
    const std::string green = "#15e374";
    // The last argument of the status setters is a count, with -1 for none. An ordinary prince
    // ignores it: level 10 with count 3 still reads "10". A material prince shows the count in
    // place of the value, or "--" without one, except for limit break, which reads "LB none".
    struct Case {
        const char* what;
        std::int64_t cardId;
        std::function<void(PrinceFaceMini*)> set;
        std::string caption, value;
        bool isGreen;
    } cases[] = {
        {"level at max", 42, [](PrinceFaceMini* f) { f->setStatusToLevel(50, 50, -1); }, "Lv:", "50", true},
        {"level below max", 42, [](PrinceFaceMini* f) { f->setStatusToLevel(10, 50, 3); }, "Lv:", "10",
         false},
        {"skill level", 42, [](PrinceFaceMini* f) { f->setStatusToSkillLevel(3, 5, -1); }, "", "3/5", false},
        {"cost whatever the count", 42, [](PrinceFaceMini* f) { f->setStatusToCost(9); }, "", "23", false},
        {"limit break at max", 42, [](PrinceFaceMini* f) { f->setStatusToLimitBreak(4, 4, -1); }, "",
         "LB 4/4", true},
        {"attack", 42, [](PrinceFaceMini* f) { f->setStatusToAttack(1234, -1); }, "", "1234", false},
        {"skill count", 42, [](PrinceFaceMini* f) { f->setStatusToSkillCount(2, -1); }, "", "2", false},
        {"material level no count", 43, [](PrinceFaceMini* f) { f->setStatusToLevel(10, 50, -1); },
         "Lv:", "--", false},
        {"material level count", 43, [](PrinceFaceMini* f) { f->setStatusToLevel(10, 50, 3); }, "",
         "\xC3\x97"
         "3",
         false},
        {"material limit break", 43, [](PrinceFaceMini* f) { f->setStatusToLimitBreak(1, 4, -1); }, "",
         "LB none", false},
        {"material hp", 43, [](PrinceFaceMini* f) { f->setStatusToHP(100, 4); }, "",
         "\xC3\x97"
         "4",
         false},
        {"material recovery", 43, [](PrinceFaceMini* f) { f->setStatusToRecovery(100, -1); }, "", "--",
         false},
    };
    for (const Case& c : cases) {
        // The card has to be set before the status, since the status line depends on whether that
        // card is a material prince.
        face->setPrinceImg(c.cardId, false, false, 0, true);
        c.set(face);
        auto d = dump();
        EXPECT_TRUE(d.visible("node_status")) << c.what;
        EXPECT_FALSE(d.visible("node_possession_count")) << c.what;
        EXPECT_EQ(d.text("txt_statusCaption"), c.caption) << c.what;
        EXPECT_EQ(d.text("txt_statusValue"), c.value) << c.what;
        // Comparing the two truth values also catches a green left over from the case before:
        // level 10 of 50 directly follows the green 50 of 50.
        EXPECT_EQ(d.color("txt_statusValue") == green, c.isGreen)
            << c.what << " " << d.color("txt_statusValue");
    }
}

TEST_F(PrinceFaceTest, MiniStatusLineIsCentredAndShrunk) {
    card(42, 5);
    auto* face = load<PrinceFaceMini>("ccbi/parts/common/TestPrinceFaceMini");
    ASSERT_NE(face, nullptr);
    face->setPrinceImg(42, false, false, 0, true);
    // Widths below, between and above the two limits, then a narrow one again: the
    // reused cell gets its full scale back.
    for (int level : {1, 1234, 12345678, 1, 12345678, 1234}) {
        face->setStatusToLevel(level, 99999999, -1);
        const float wc = face->getNodeContentSizeWidth("txt_statusCaption");
        const float wv = face->getNodeContentSizeWidth("txt_statusValue");
        const float w = wc + wv;
        // The text is full size up to a width of 32, 0.9 between 32 and 40, and 0.8 from 40 on.
        // The width is that of caption and value together, before scaling.
        const float scale = w > 32 ? (w < 40 ? 0.9f : 0.8f) : 1.0f;
        auto d = dump();
        // The line is centred on 4.2. With a caption of 10 and a value of 26 the width is 36 and
        // the scale 0.9, so the caption is at -12.0 and the value at -2.0. The step between them
        // is the caption's unscaled width.
        EXPECT_NEAR(d.number("txt_statusCaption", "x"), 4.2 - w * scale / 2, 1e-3) << level;
        EXPECT_NEAR(d.number("txt_statusValue", "x"), 4.2 - w * scale / 2 + wc, 1e-3) << level;
        EXPECT_FLOAT_EQ(face->getNodeScale("txt_statusValue"), scale) << level << " width " << w;
    }
}

TEST_F(PrinceFaceTest, MiniCountLineIsCappedByTheBlockSize) {
    card(43, 1, 1, 1);
    auto* face = load<PrinceFaceMini>("ccbi/parts/common/TestPrinceFaceMini");
    ASSERT_NE(face, nullptr);
    face->setPrinceImg(43, false, false, 0, true);
    face->setStatusToItemAmount(5, 0); // no config row: the cap is 0
    auto d = dump();
    EXPECT_FALSE(d.visible("node_status"));
    EXPECT_TRUE(d.visible("node_possession_count"));
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // 0 would become part of the escape.
    EXPECT_EQ(d.text("txt_possession_count"), "\xC3\x97"
                                              "0");
    EXPECT_TRUE(d.visible("txt_plus"));

    // The plus sign means "more than shown": 99 equals the cap and has none, while 100 is shown as
    // 99 with the sign.
    iconstest::appConfig("card_material_block_max_count", "99");
    face->setStatusToItemAmount(99, 0);
    d = dump();
    EXPECT_EQ(d.text("txt_possession_count"), "\xC3\x97"
                                              "99");
    EXPECT_FALSE(d.visible("txt_plus"));
    face->setStatusToItemAmount(100, 0);
    d = dump();
    EXPECT_EQ(d.text("txt_possession_count"), "\xC3\x97"
                                              "99");
    EXPECT_TRUE(d.visible("txt_plus"));
}

TEST_F(PrinceFaceTest, MiniReleasesItsPictureWhenLeaving) {
    card(42, 5);
    auto* face = load<PrinceFaceMini>("ccbi/parts/common/TestPrinceFaceMini");
    ASSERT_NE(face, nullptr);
    face->setPrinceImg(42, false, false, 0, true);
    // The face is without a parent for a moment, so this reference keeps it alive until the scene
    // holds it again.
    face->retain();
    face->removeFromParent();
    scene->addChild(face);
    face->release();
    // Leaving the scene drops the picture, and coming back does not restore it; a face that is
    // added again needs setPrinceImg once more.
    EXPECT_EQ(dump().image("img_prince"), "");
}

} // namespace
