// A finished story row of the finished-story popup from its layout: the form mark of the
// evolution that made the card, the episode label, and the held-back look that no selection
// changes.
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

constexpr std::int64_t kCard = 300;
constexpr std::int64_t kUserCard = 30;

// Builds finished-story cells from made-up row data. The cell reads evolution and owned card from
// the data stores, so a test writes those before it calls shown().
class PrinceFinishedStoryCellTest : public PrincePartsFixture {
protected:
    // Both numbers get the same value, and the secret and held-back flags keep their defaults.
    // Tests that need a flag change the returned copy.
    static PrinceFinishedStoryCellInfo info(int seq = 1) {
        PrinceFinishedStoryCellInfo i;
        i.userCardId = kUserCard;
        i.cardId = kCard;
        i.cardStorySeqNo = seq;
        i.cardStoryTotalSeqNo = seq;
        i.storyTitle = "T";
        return i;
    }
    PrinceFinishedStoryCell* shown(const PrinceFinishedStoryCellInfo& i) {
        // May be null, and is then not added to the scene. That is why the tests assert the result
        // before using it.
        PrinceFinishedStoryCell* cell = PrinceFinishedStoryCell::createFromData(i);
        if (cell) scene->addChild(cell); // drawn as it enters
        return cell;
    }
    // The mark's picture, or "-" when it is hidden.
    static std::string mark(PrinceFinishedStoryCell* cell) {
        // A node that is missing or not a sprite gives "?", distinct from the "-" of a hidden
        // mark, so a broken layout cannot pass for a card without an evolution.
        auto* sprite = dynamic_cast<engine::Sprite*>(cell->getObject("mark"));
        if (!sprite) return "?";
        if (!sprite->isVisible()) return "-";
        // A sprite whose picture was not found keeps the path it asked for. Reading that first
        // lets the test compare paths whether or not the art is installed.
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }
};

// For a card of one form the evolution's type picks the mark. For Twinkle the card's points
// decide: 3 sun and 5 moon give the moon, 4 and 4 give the star.
TEST_F(PrinceFinishedStoryCellTest, TheMarkFollowsTheEvolutionAndATwoFormCardItsLargerSide) {
    struct Case {
        const char* what;
        bool evolution;
        CharacterType type;
        int sun, moon;
        const char* shown;
    };
    const Case cases[] = {
        {"no evolution", false, CharacterType::Sun, 0, 0, "-"},
        {"sun", true, CharacterType::Sun, 0, 0, "images/ui/img_cellSun.png"},
        {"moon", true, CharacterType::Moon, 0, 0, "images/ui/img_cellMoon.png"},
        {"star", true, CharacterType::Star, 0, 0, "images/ui/img_cellStar.png"},
        {"two forms, even", true, CharacterType::Twinkle, 4, 4, "images/ui/img_cellStar.png"},
        {"two forms, more moon", true, CharacterType::Twinkle, 3, 5, "images/ui/img_cellMoon.png"},
        {"two forms, more sun", true, CharacterType::Twinkle, 5, 3, "images/ui/img_cellSun.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the evolution store, so a row written for the previous case cannot decide this
        // one.
        MCardEvolutionDao::destroyInstance();
        if (c.evolution) {
            MCardEvolution evo;
            evo.cardId = kCard - 1;
            // The cell's card has to be the result of the evolution, here 299 to 300, for the mark
            // to apply.
            evo.evoAfterCardId = kCard;
            evo.characterType = c.type;
            MCardEvolutionDao::updateEntity(evo);
        }
        TUserCard owned;
        owned.userCardId = kUserCard;
        owned.cardId = kCard;
        owned.characterSun = c.sun;
        owned.characterMoon = c.moon;
        // The points are stored before the cell is made, because it is drawn as soon as it enters
        // the scene.
        TUserCardDao::updateEntity(owned);
        PrinceFinishedStoryCell* cell = shown(info());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(mark(cell), c.shown);
        EXPECT_EQ(PrinceFinishedStoryCell::getEvolutionMarkPath(CharacterType::None), "");
        cell->removeFromParent();
    }
}

TEST_F(PrinceFinishedStoryCellTest, TheEpisodeLabelSaysSecretLastOrItsNumber) {
    // An evolved card with three episodes: the third is its last.
    MCardEvolution evo;
    evo.cardId = kCard - 1;
    evo.evoAfterCardId = kCard;
    evo.characterType = CharacterType::Sun;
    MCardEvolutionDao::updateEntity(evo);
    // Gives the card episodes 1 to 3, so number 2 is shown as a number and number 3 as the last.
    for (int seq = 1; seq <= 3; ++seq) {
        MCardStory s;
        s.cardId = kCard;
        s.cardStorySeqNo = seq;
        s.cardStoryTotalSeqNo = seq;
        MCardStoryDao::updateEntity(s);
    }
    PrinceFinishedStoryCell* second = shown(info(2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getText("labelEpisodes"), "第2話");
    EXPECT_EQ(second->getText("labelTitle"), "T");
    PrinceFinishedStoryCell* last = shown(info(3));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getText("labelEpisodes"), "最終話");
    // Uses the last episode's number on purpose: the secret label has to win over the last-episode
    // label.
    PrinceFinishedStoryCellInfo secretInfo = info(3);
    secretInfo.isSecretStory = true;
    PrinceFinishedStoryCell* secret = shown(secretInfo);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->getText("labelEpisodes"), "特別編");
}

TEST_F(PrinceFinishedStoryCellTest, AHeldBackStoryLooksDisabledAndIsNeverSelected) {
    PrinceFinishedStoryCellInfo held = info();
    held.isReadBack = true;
    PrinceFinishedStoryCell* cell = shown(held);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getNodeVisible("nodeDisable"));
    // 153 is 60 percent of 255.
    EXPECT_EQ(cell->getObject("maskDisable")->getOpacity(), 153);
    // The request is ignored for a held-back story: the flag stays false and the background keeps
    // its full opacity of 255.
    cell->setSelected(true);
    EXPECT_FALSE(cell->isSelected());
    EXPECT_EQ(cell->getObject("background")->getOpacity(), 255);

    PrinceFinishedStoryCell* plain = shown(info());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->getNodeVisible("nodeDisable"));
    plain->setSelected(true);
    EXPECT_TRUE(plain->isSelected());
    // 76 is about 30 percent of 255, the look of a selected row. Clearing the selection has to
    // bring back 255.
    EXPECT_EQ(plain->getObject("background")->getOpacity(), 76);
    plain->setSelected(false);
    EXPECT_EQ(plain->getObject("background")->getOpacity(), 255);
}

} // namespace
