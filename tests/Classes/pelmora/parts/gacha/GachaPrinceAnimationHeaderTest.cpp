// The prince banner header from its layout: single or double evolution by the card's forms, a
// prince style, the rarity stars, the voice actor line and the raised first prince.
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

using Header = GachaPrinceAnimationHeader;

// Each helper writes one row through a DAO or builds one header, so a test states only the ids
// that matter to it. The cover carries just an id; what the header shows is looked up from the
// rows written before it is created, so those rows must come first.
class GachaPrinceAnimationHeaderTest : public GachaFixture {
protected:
    static void card(std::int64_t id, int rare, const std::string& name = "") {
        MCard c;
        c.cardId = id;
        c.rare = rare;
        c.name = name;
        MCardDao::updateEntity(c);
    }
    // One row stands for one form of the card. Calling it twice for the same card with different
    // types gives that card two forms.
    static void evolves(std::int64_t from, CharacterType type, std::int64_t into) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = into;
        MCardEvolutionDao::updateEntity(e);
    }
    // A null header is returned as it is, without touching the scene, so the caller's ASSERT_NE
    // reports the failed load. The header is built as no event banner and with an empty callback.
    Header* shown(const MGachaCover& cover) {
        Header* header = Header::createFromData(cover, false, [] {});
        if (header) scene->addChild(header);
        return header;
    }
    static MGachaCover coverOf(std::int64_t cardId, bool reverse = false) {
        MGachaCover cover;
        cover.cardId = cardId;
        cover.princeOrderReverseFlg = reverse;
        return cover;
    }
};

TEST_F(GachaPrinceAnimationHeaderTest, TheCardsFormsChooseSingleOrDoubleEvolution) {
    card(100, 4, "One form");
    evolves(100, CharacterType::Sun, 101);
    card(200, 5, "Two forms");
    evolves(200, CharacterType::Sun, 201);
    evolves(200, CharacterType::Moon, 202);
    struct Case {
        std::int64_t cardId;
        int kind;
    };
    // Card 100 has a single evolution row, Sun, and card 200 has two, Sun and Moon. The number of
    // rows picks the kind, not the rarity, which differs here as well.
    const Case cases[] = {{100, Header::kSingleEvolution}, {200, Header::kDoubleEvolution}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        Header* header = shown(coverOf(c.cardId));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->getDisplayKind(), c.kind);
        header->removeFromParent();
    }
}

TEST_F(GachaPrinceAnimationHeaderTest, StarsFollowTheRarityAndTheVoiceActorLineNeedsItsLink) {
    struct Case {
        int rare;
        bool voiced;
        const char* cv;
    };
    // Rarity 6 lights all six stars, 0 none, and 3 lights stars 1 to 3 and leaves 4 to 6 hidden.
    const Case cases[] = {{6, true, "CV:Voice"}, {0, false, ""}, {3, false, ""}};
    MCv cv;
    cv.cvId = 9;
    cv.cvName = "Voice";
    MCvDao::updateEntity(cv);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rare);
        // The link of the first, voiced case must go before the later ones. Card 300 is used in
        // every pass, so a link left behind would still give it the line "CV:Voice" where an empty
        // one is expected.
        MCvInsideDao::destroyInstance();
        card(300, c.rare, "P");
        if (c.voiced) {
            MCvInside link;
            link.cvId = 9;
            link.cardId = 300;
            MCvInsideDao::updateEntity(link);
        }
        Header* header = shown(coverOf(300));
        ASSERT_NE(header, nullptr);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(header->getNodeVisible("rarityStar" + std::to_string(n)), n <= c.rare) << n;
        EXPECT_EQ(header->getText("labelName"), "P");
        EXPECT_EQ(header->getText("labelCv"), c.cv);
        header->removeFromParent();
    }
}

TEST_F(GachaPrinceAnimationHeaderTest, AStyleTakesItsBaseCardsNameAndTheReverseFlagRaisesTheFirstPrince) {
    card(400, 5, "Base");
    MPrinceStyle style;
    style.princeStyleId = 9400;
    style.baseCardId = 400;
    MPrinceStyleDao::updateEntity(style);
    // The cover's card id holds a style id here. No card 9400 is written, so the name "Base" can
    // come only through the style's baseCardId, 400.
    Header* header = shown(coverOf(9400));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getDisplayKind(), Header::kStyle);
    EXPECT_EQ(header->getText("labelName"), "Base");
    header->removeFromParent();

    card(200, 5);
    evolves(200, CharacterType::Sun, 201);
    evolves(200, CharacterType::Moon, 202);
    // Only the raised order is fixed at 1. Without the flag the test accepts every local order but
    // 1, so the layout's own value may change freely.
    for (bool reverse : {false, true}) {
        Header* twins = shown(coverOf(200, reverse));
        ASSERT_NE(twins, nullptr);
        engine::Node* first = twins->getObject("nodePrinceDoubleEvolved1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getLocalZOrder() == 1, reverse);
        twins->removeFromParent();
    }
}

// Star and Twinkle share one image. A type without an icon gives an empty path, which a caller has
// to tell from a real one.
TEST_F(GachaPrinceAnimationHeaderTest, EachFormHasItsIconAndAnotherTypeNone) {
    EXPECT_EQ(Header::getIconPath(CharacterType::Sun), "images/effect/efe_00032.png");
    EXPECT_EQ(Header::getIconPath(CharacterType::Moon), "images/effect/efe_00043.png");
    EXPECT_EQ(Header::getIconPath(CharacterType::Star), "images/effect/efe_00344.png");
    EXPECT_EQ(Header::getIconPath(CharacterType::Twinkle), "images/effect/efe_00344.png");
    EXPECT_EQ(Header::getIconPath(CharacterType::None), "");
}

TEST_F(GachaPrinceAnimationHeaderTest, TheVoiceKeyframeSpeaksOnlyInItsOwnCellsGachaMode) {
    SoundCues sound({{1, "v007", 500, false, 2, 0}});
    card(1001, 4);
    MVoice voice;
    voice.voiceId = 7;
    voice.voiceFileId = "v007";
    MVoiceDao::updateEntity(voice);
    MGachaCover silent = coverOf(1001);
    Header* quiet = Header::createFromData(silent, false, [] {});
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->getCallFuncCcb()) << "no voice, no keyframe callback";

    MGachaCover voiced = coverOf(1001);
    voiced.playVoiceId = 7;
    struct Case {
        bool eventBanner;
        ConfigGacha::GachaMode mode;
        bool speaks;
    };
    // An ordinary header speaks in the prince mode and an event banner in the event mode; the
    // crossed pairs and the memory piece mode stay silent.
    for (const Case& c :
         {Case{false, ConfigGacha::GACHA_MODE_PRINCE, true},
          Case{false, ConfigGacha::GACHA_MODE_EVENT, false}, Case{true, ConfigGacha::GACHA_MODE_EVENT, true},
          Case{true, ConfigGacha::GACHA_MODE_PRINCE, false},
          Case{true, ConfigGacha::GACHA_MODE_MEMORY_PIECE, false}}) {
        SCOPED_TRACE(testing::Message() << "event banner " << c.eventBanner << ", mode " << c.mode);
        Header* header = Header::createFromData(voiced, c.eventBanner, [] {});
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(header->getCallFuncCcb());
        // The mode is set after the header is built, so the callback has to read it when the
        // keyframe fires. A mode remembered at creation would fail here.
        ConfigGacha::getInstance()->setGachaMode(c.mode);
        sound.started(); // forget what came before
        header->getCallFuncCcb()(header, header);
        EXPECT_EQ(sound.started(), c.speaks ? std::vector<std::string>{"v007"} : std::vector<std::string>{});
    }
    // The mode lives in a shared instance and outlasts the test, so it is put back to the prince
    // mode; the voice rows are reset for the same reason.
    ConfigGacha::getInstance()->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
    MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

} // namespace
