// The evolution profile read from its layout, its pictures asked of the fixture server: the
// two- or three-tab strip by family size, the
// opened card's tab selected and unpressable, every button off while a member loads, the met
// and not-met banners, and a card without battle skill or voice actor.
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/prince/style/StyleFixture.h"

namespace {

using namespace std::chrono_literals;
using styletest::evolution;
// Builds two card families in the shared data tables, 100 with the evolutions 10100 and 20100 and
// 200 with 10200, and opens the profile popup on their members. A test opens a popup, waits until
// its loading node is hidden, then reads tabs, buttons, texts and banners; loadResource then moves
// the same popup to another member. The tables are singletons, so they are emptied around each
// test, and the ownership rows carry the account number that SetUp sets.
constexpr long long kAccount = 100001;

class PrinceEvolutionProfilePopupTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        // Rows left by an earlier test in the same process could change a family's size or make a
        // card count as owned.
        clear();
        for (std::int64_t id : {100, 10100, 20100, 200, 10200})
            card(id);
        // The second argument is the step within the family. Two steps give 100 three members and
        // so the three-tab strip; the single step of 200 gives the two-tab strip.
        evolution(100, 1, 10100);
        evolution(100, 2, 20100);
        evolution(200, 1, 10200);
    }
    // Empties the tables and the account before the base fixture is torn down, the reverse of the
    // order in SetUp, so that neither reaches the next test.
    void TearDown() override {
        clear();
        PlatformUtils::set64AccoutId("");
        ScreenRequestTest::TearDown();
    }
    static void card(std::int64_t id) {
        MCard c;
        c.cardId = id;
        c.rare = 3;
        c.attr = 1;
        c.name = "Prince " + std::to_string(id);
        // The met banner prints this limit after the copy's own count, which gives 2 and 4 in the
        // banner test.
        c.maxLimitBreakCount = 4;
        MCardDao::updateEntity(c);
    }
    static void clear() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Returns null when the popup cannot be created. Otherwise the running scene holds it, so a
    // caller must not use the pointer after removeFromParent. It returns without waiting, while
    // the member's files may still be loading.
    PrinceEvolutionProfilePopup* open(long cardId) {
        PrinceEvolutionProfilePopup* popup = PrinceEvolutionProfilePopup::createFromId(cardId);
        if (!popup) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(popup);
        popup->open();
        return popup;
    }
    // Polls for at most 3 seconds and returns false on a timeout. The result has to be asserted
    // before texts or buttons are read, because until then they may belong to an unfinished load.
    bool loaded(PrinceEvolutionProfilePopup* popup) {
        return pumpUntil([popup] { return !popup->getNodeVisible("loading"); }, 3s);
    }
    // Expected texts are looked up by the same kind of id, so the tests do not depend on their
    // wording.
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

TEST_F(PrinceEvolutionProfilePopupTest, TheStripFollowsTheFamilyAndTheOpenedCardIsSelected) {
    struct Case {
        long cardId;
        bool three;
        int selected;
        const char* selectedTab;
        const char* otherTab;
    };
    // The selected index is the position in the family with the base form at 0: 20100 is step 2 of
    // 100, so 2; 10200 is step 1 of 200, so 1; 200 itself is a base, so 0.
    const Case cases[] = {
        {20100, true, 2, "tab3Evolved2", "tab3Base"},
        {10200, false, 1, "tab2Evolved", "tab2Base"},
        {200, false, 0, "tab2Base", "tab2Evolved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        PrinceEvolutionProfilePopup* popup = open(c.cardId);
        ASSERT_NE(popup, nullptr);
        // The strip is already settled when open returns, so it is checked before the wait. The
        // button checks have to come after it, since loading disables every button.
        EXPECT_EQ(popup->getNodeVisible("tab3"), c.three);
        EXPECT_EQ(popup->getNodeVisible("tab2"), !c.three);
        ASSERT_TRUE(loaded(popup));
        EXPECT_EQ(popup->getSelectedIndex(), c.selected);
        EXPECT_FALSE(popup->getBtnEnable(c.selectedTab)) << "the shown member's tab cannot be pressed";
        EXPECT_TRUE(popup->getBtnEnable(c.otherTab));
        EXPECT_TRUE(popup->getBtnEnable("buttonZoom"));
        EXPECT_EQ(popup->getText("textName"), "Prince " + std::to_string(c.cardId));
        popup->removeFromParent();
    }
}

TEST_F(PrinceEvolutionProfilePopupTest, SwitchingTabsLocksEverythingUntilTheMemberIsIn) {
    PrinceEvolutionProfilePopup* popup = open(100);
    ASSERT_TRUE(loaded(popup));
    // The base tab carries the name of type None alone, while an evolved tab adds a suffix to the
    // name of its type.
    EXPECT_EQ(popup->getText("text3Base"), CharacterTypeUtil::getName(CharacterType::None));
    EXPECT_EQ(popup->getText("text3Evolved1"), CharacterTypeUtil::getName(CharacterType::Sun) + "覚醒");
    // Stands in for a press on the second tab. No frame is pumped before the next checks, so the
    // loading node and the lock must be in place as soon as the call returns.
    popup->loadResource(1);
    EXPECT_TRUE(popup->getNodeVisible("loading")) << "the files are asked of the server";
    // The lock covers the tab being loaded, the other tabs and the zoom button. After the load
    // only the shown member's tab stays disabled.
    for (const char* button : {"tab3Base", "tab3Evolved1", "tab3Evolved2", "buttonZoom"})
        EXPECT_FALSE(popup->getBtnEnable(button)) << button;
    ASSERT_TRUE(loaded(popup));
    EXPECT_EQ(popup->getSelectedIndex(), 1);
    EXPECT_TRUE(popup->getBtnEnable("tab3Base"));
    EXPECT_FALSE(popup->getBtnEnable("tab3Evolved1"));
    EXPECT_EQ(popup->getText("textName"), "Prince 10100");
}

TEST_F(PrinceEvolutionProfilePopupTest, MetBannerSkillsAndVoiceActor) {
    // Only 10100 gets a book entry, an owned copy and a skill. The base form 100 gets none of
    // them, so one popup can show both outcomes in turn.
    TUserCardBook book;
    book.accountId = kAccount;
    book.cardId = 10100;
    TUserCardBookDao::updateEntity(book);
    TUserCard copy;
    copy.userCardId = 1;
    copy.accountId = kAccount;
    copy.cardId = 10100;
    copy.limitBreakCount = 2;
    TUserCardDao::updateEntity(copy);
    MCardSkill skill;
    skill.skillId = 900;
    skill.skillName = "Strike";
    skill.skillDetail = "Hits hard";
    MCardSkillDao::updateEntity(skill);
    MCardHaveSkill row;
    row.cardId = 10100;
    row.seqNo = 1;
    row.skillId = 900;
    // Division 1 fills the battle skill. No other row is added, so the leader skill must fall back
    // to its placeholder text.
    row.skillDivision = 1;
    MCardHaveSkillDao::updateEntity(row);

    PrinceEvolutionProfilePopup* popup = open(10100);
    ASSERT_TRUE(loaded(popup));
    EXPECT_TRUE(popup->getNodeVisible("bannerBgMet"));
    EXPECT_FALSE(popup->getNodeVisible("bannerBgNotMet"));
    // The owned copy has a limit break count of 2 and the card allows 4.
    EXPECT_EQ(popup->getText("textBannerMet"), PelmoraFormat::format(lang("10464"), 2, 4));
    EXPECT_EQ(popup->getText("textBattleSkillName"), "Strike");
    EXPECT_TRUE(popup->getNodeVisible("iconSkillAttribute"));
    EXPECT_EQ(popup->getText("textLeaderSkillName"), lang("10468"));
    // The card helper sets no voice actor, so the line is hidden.
    EXPECT_FALSE(popup->getNodeVisible("textCV"));

    popup->loadResource(0); // the base form: never owned, no skills
    ASSERT_TRUE(loaded(popup));
    // The same popup has just shown 10100, so these checks also prove that its banner, skill name,
    // icon and level were replaced and not left standing.
    EXPECT_FALSE(popup->getNodeVisible("bannerBgMet"));
    EXPECT_TRUE(popup->getNodeVisible("bannerBgNotMet"));
    EXPECT_EQ(popup->getText("textBannerMet"), lang("10465"));
    EXPECT_EQ(popup->getText("textBattleSkillName"), lang("10467"));
    EXPECT_FALSE(popup->getNodeVisible("iconSkillAttribute"));
    EXPECT_EQ(popup->getText("textSkillLevel"), "");
}

} // namespace

// Closed while its member's files are still on the way: the answer that arrives afterwards
// finds the popup gone and must not touch its freed loader.
TEST_F(PrinceEvolutionProfilePopupTest, APopupClosedWhileLoadingOutlivesTheAnswerSafely) {
    PrinceEvolutionProfilePopup* popup = open(100);
    ASSERT_NE(popup, nullptr);
    // Without a load still under way, removing the popup would prove nothing.
    ASSERT_TRUE(popup->getNodeVisible("loading"));
    // The scene held the popup, so the pointer must not be used from here on.
    popup->removeFromParent();
    // A second popup asked after it: once it is in, the first answer has come too.
    PrinceEvolutionProfilePopup* later = open(200);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(loaded(later));
    // Gives callbacks still waiting after the second load two more frames to run.
    frames(2);
}
