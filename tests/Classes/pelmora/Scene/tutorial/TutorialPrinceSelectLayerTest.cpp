// The tutorial's prince choice from its layouts: the page's status panel for the prince
// on it, its OK button, and the choice that goes back to the tutorial base once.
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr const char* kLayout = "ccbi/scene/tutorial/TutorialPrinceSelectLayer";

// Supplies one prince, card 46, with a different number for each stat, so a label filled from the
// wrong field shows up.
class TutorialPrinceSelectLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clear();
        MCard card;
        card.cardId = 46;
        card.maxCardLevel = 40;
        card.cost = 12;
        card.maxHp = 900;
        card.maxAttackPoint = 800;
        card.maxRecoveryPoint = 70;
        card.rare = 3;
        MCardDao::updateEntity(card);
        // The skills go in out of sequence, 2 before 1, so the page cannot pass by taking the
        // first row stored. The third has another division and must not appear as the leader
        // skill.
        skill(46, 2, 9002, 1, "Second");
        skill(46, 1, 9001, 1, "First");
        skill(46, 3, 9003, 3, "Other");
    }
    void TearDown() override {
        // OK stores the chosen card in this singleton, so it is reset to keep the choice out of
        // later tests.
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        ConfigPrincePicker::destroyInstance();
        clear();
        ScreenRequestTest::TearDown();
    }
    static void clear() {
        MCardDao::destroyInstance();
        MCardHaveSkillDao::destroyInstance();
        MCardSkillDao::destroyInstance();
    }
    // Writes the two rows one skill needs: the link from card to skill, with its order and
    // division, and the text. They are joined by skillId, and the detail is derived from the name,
    // as in "First detail".
    static void skill(long long cardId, int seqNo, long long skillId, int division, const char* name) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.seqNo = seqNo;
        have.skillId = skillId;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill row;
        row.skillId = skillId;
        row.skillName = name;
        row.skillDetail = std::string(name) + " detail";
        MCardSkillDao::updateEntity(row);
    }
};

TEST_F(TutorialPrinceSelectLayerTest, ThePageShowsThePrinceAtItsMaximumAndOkChoosesIt) {
    // The app's picker file names no first prince: the tutorial's own is offered.
    auto* screen = openScreen<TutorialPrinceSelectLayer>(kLayout);
    ASSERT_NE(screen, nullptr);
    TutorialPrinceSelectDetailPage* page = screen->getPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCardId(), 46);
    // Both halves come from maxCardLevel, 40: the prince is shown at full level, with HP and
    // attack at their maximum too.
    EXPECT_EQ(page->getText("_cardLvLabel"), "40/40");
    EXPECT_EQ(page->getText("_cardHpLabel"), "900");
    EXPECT_EQ(page->getText("_cardAttackLabel"), "800");
    // Two skills share division 1, with sequence numbers 2 and 1, and the page has to settle on
    // the latter.
    EXPECT_EQ(page->getText("_specificSkillName"), "First") << "the lower sequence number";
    EXPECT_EQ(page->getText("_specificSkillDetail"), "First detail");
    EXPECT_EQ(page->getText("_leaderSkillName"), "") << "no leader skill";
    EXPECT_NE(page->getSelfy(), nullptr);
    // The page's own selectors answer only for the page itself.
    for (const char* selector : {"onClickedOkButton", "onClickedSelfyButton"}) {
        SCOPED_TRACE(selector);
        // The same selector is resolved twice: with the page as target it yields a handler, with
        // the surrounding screen as target it yields null.
        EXPECT_NE(page->onResolveCCBCCControlSelector(page, selector), nullptr);
        EXPECT_EQ(page->onResolveCCBCCControlSelector(screen, selector), nullptr);
    }

    // OK with a sender that is no button still reports; the button turns itself off.
    auto* ok =
        dynamic_cast<engine::ControlButton*>(page->getChildByName("_contents")->getChildByName("okButton"));
    ASSERT_NE(ok, nullptr);
    page->onClickedOkButton(ok, 32);
    EXPECT_FALSE(ok->isEnabled());
    // Read before any frame runs, so the choice must be stored within the click itself and not
    // with the later scene change.
    EXPECT_EQ(ConfigTutorialInfo::getInstance()->getSelectPrinceCardId(), 46);
    frames(2);
    // Chooses the same prince again after the click has had two frames to take effect. The exact
    // list below then holds a single return to the base, so the second choice must not have queued
    // another.
    screen->choose(46);
    frames(2);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TUTORIAL_BASE})
        << "one change, however often it is chosen";
}

} // namespace
