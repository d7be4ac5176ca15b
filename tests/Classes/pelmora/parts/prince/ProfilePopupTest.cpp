// The card sheet of a prince given by its card id, read from its layout: the figures at full
// limit break, the voice-actor line and its absence, missing skills, the skill-detail area
// shown only when a skill text was cut, and the buttons with and without the owner's callbacks.
#include "Classes/pelmora/parts/prince/ProfilePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// The skill and voice helpers below attach their rows to this one card.
constexpr std::int64_t kCard = 42;

class ProfilePopupTest : public PrincePartsFixture {
protected:
    // The tables are emptied before anything is written, since the data objects are singletons and
    // could still hold rows from before. The card is then stored, read back and completed with the
    // fields the sheet shows.
    void SetUp() override {
        PrincePartsFixture::SetUp();
        clear();
        iconstest::card(kCard, 5, 2, 0, 18);
        MCard c = MCardDao::selectById(kCard);
        // Level 60 and 5 levels per limit break: with the four breaks the sheet shows, the top is
        // 60 + 4 * 5 = 80.
        c.maxCardLevel = 60;
        c.limitBreakLevelUpCount = 5;
        c.limitBreakMaxHp = 12345;
        c.limitBreakMaxAttackPoint = 6789;
        c.limitBreakMaxRecoveryPoint = 1001;
        c.backgroundStory = "Raised by the sea.";
        MCardDao::updateEntity(c);
        iconstest::skill(1, "Blaze", "Burns a row.");
        iconstest::skill(2, "Lead", "Raises attack.");
        // Skill 1 gets three levels that need 9, 8 and 7 pieces. The sheet is expected to use the
        // last one, which reads "3/3" and "7 to activate".
        for (int level = 1; level <= 3; ++level) {
            MCardSkillLevel row;
            row.skillId = 1;
            row.skillLevel = level;
            row.activeConditionNum = 10 - level;
            MCardSkillLevelDao::updateEntity(row);
        }
    }
    void TearDown() override {
        clear();
        PrincePartsFixture::TearDown();
    }
    // Empties the three tables that the tests fill themselves through has() and voicedBy(), so
    // that a test calling neither really has no skill and no voice actor.
    static void clear() {
        MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
        MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
        MCvDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The division decides the place on the sheet: 1 goes to the battle skill, 2 to the support
    // skill.
    static void has(int seqNo, std::int64_t skillId, int division) {
        MCardHaveSkill row;
        row.cardId = kCard;
        row.seqNo = seqNo;
        row.skillId = skillId;
        row.skillDivision = division;
        MCardHaveSkillDao::updateEntity(row);
    }
    // Two rows are needed: one holds the name, the other ties the actor to the card through the
    // same cvId.
    static void voicedBy(int cvId, const std::string& name) {
        MCv cv;
        cv.cvId = cvId;
        cv.cvName = name;
        MCvDao::updateEntity(cv);
        MCvInside inside;
        inside.cvId = cvId;
        inside.seqNo = 1;
        inside.cardId = kCard;
        MCvInsideDao::updateEntity(inside);
    }
    // The data is set before the popup joins the scene and opens. The order 7 matters to the skill
    // popup test, which expects its popup one above.
    ProfilePopup* show(const std::string& skillPopupName = "popup-skill") {
        ProfilePopup* popup = ProfilePopup::createFromFile();
        if (!popup) return nullptr;
        popup->setupDispData(kCard, skillPopupName);
        scene->addChild(popup, 7);
        popup->open();
        seconds(0.3f);
        return popup;
    }
    // Calls the handler directly with the button as sender, so no touch position or hit test plays
    // a part. That also lets a press reach a popup that is already closing.
    static void press(ProfilePopup* popup, const char* button) {
        popup->btnEvent(popup->getObject(button), PartsBase::kTouchUpInside);
    }
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

TEST_F(ProfilePopupTest, TheSheetShowsTheCardAtFullLimitBreak) {
    // The support skill is stored first on purpose: the sheet has to sort by division and not by
    // sequence number.
    has(1, 2, 2);
    has(2, 1, 1);
    voicedBy(3, "Aoi");
    ProfilePopup* popup = show();
    ASSERT_NE(popup, nullptr);
    // Taken once, after the opening; the checks below all read this one picture of the scene.
    auto d = dump();
    EXPECT_EQ(d.text("txt_prince_name"), "Prince 42");
    EXPECT_EQ(d.text("txt_prince_nickname"), "the 42");
    EXPECT_EQ(d.text("txt_cv"), "CV:Aoi");
    EXPECT_TRUE(d.visible("txt_cv"));
    EXPECT_EQ(d.number("node_prince_positioning", "y"), 0);
    EXPECT_EQ(d.text("txt_limit_breakValue"), "4/4");
    EXPECT_EQ(d.text("txt_prince_level"), "80/80") << "60 + 4 limit breaks of 5 levels";
    EXPECT_EQ(d.text("txt_costValue"), "18");
    EXPECT_EQ(d.text("txt_prince_hp"), "12,345");
    EXPECT_EQ(d.text("txt_prince_attack"), "6,789");
    EXPECT_EQ(d.text("txt_prince_cure"), "1,001");
    EXPECT_EQ(d.text("txt_prince_story"), "Raised by the sea.");
    EXPECT_EQ(d.text("txt_prince_skill_name"), "Blaze");
    EXPECT_EQ(d.text("txt_lv_num"), "3/3") << "the skill's highest level";
    EXPECT_EQ(d.text("txt_piece_num"), "7 to activate");
    EXPECT_TRUE(d.visible("node_prince_skill_piece"));
    EXPECT_EQ(d.text("txt_support_skill_name"), "Lead");
    EXPECT_EQ(d.text("txt_support_skill_detail"), "Raises attack.");
    EXPECT_FALSE(d.visible("node_skill_detail")) << "both texts fit";
}

TEST_F(ProfilePopupTest, NoVoiceActorAndNoSkills) {
    ProfilePopup* popup = show();
    ASSERT_NE(popup, nullptr);
    auto d = dump();
    EXPECT_FALSE(d.visible("txt_cv"));
    // Without the voice line the block stands at -14 instead of 0.
    EXPECT_EQ(d.number("node_prince_positioning", "y"), -14.f);
    EXPECT_EQ(d.text("txt_prince_skill_name"), lang("02323"));
    EXPECT_EQ(d.text("txt_support_skill_name"), lang("02323"));
    EXPECT_EQ(d.text("txt_prince_skill_detail"), "");
    EXPECT_EQ(d.text("txt_support_skill_detail"), "");
    EXPECT_FALSE(d.visible("node_prince_skill_piece"));
    EXPECT_FALSE(d.visible("node_skill_detail"));
}

TEST_F(ProfilePopupTest, TheSkillDetailAreaShowsWhenEitherSkillTextIsCut) {
    // Six hundred wide letters, far more than either skill text area is expected to hold.
    const std::string longText(600, 'w');
    const struct {
        const char* what;
        bool battleLong, supportLong;
    } cases[] = {
        {"battle skill cut", true, false}, {"support skill cut", false, true}, {"both cut", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both skills are written anew in each case, so a long text from the case before cannot
        // linger.
        iconstest::skill(1, "Blaze", c.battleLong ? longText : "Burns a row.");
        iconstest::skill(2, "Lead", c.supportLong ? longText : "Raises attack.");
        has(1, 1, 1);
        has(2, 2, 2);
        ProfilePopup* popup = show();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(dump().visible("node_skill_detail"));
        // The dump is taken without naming a popup, so the old sheet has to be gone before the
        // next case looks for the same nodes.
        popup->removeFromParent();
    }
}

TEST_F(ProfilePopupTest, CloseClosesOnceOrHandsOverToTheOwner) {
    startSound();
    ProfilePopup* popup = show();
    ASSERT_NE(popup, nullptr);
    int closes = 0;
    // While the owner has a callback, pressing close only calls it and the state stays open.
    popup->setCallbackOnClose([&closes](ProfilePopup*) { ++closes; });
    press(popup, "btn_close");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen) << "the owner closes it";

    // Taking the callback away brings back the popup's own closing.
    popup->setCallbackOnClose(nullptr);
    popup->btnEvent(popup->getObject("txt_prince_name"), PartsBase::kTouchUpInside); // no button
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    press(popup, "btn_close");
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
    EXPECT_TRUE(popup->getIsMovePage());
    // Close was pressed twice, yet there is one cue: the press handed to the owner made no sound.
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
    press(popup, "btn_skill_detail"); // closing: nothing acts any more
    seconds(0.5f);
    EXPECT_TRUE(scene->getChildren().empty()) << "no skill popup, and the closed popup is gone";
}

TEST_F(ProfilePopupTest, TheSkillButtonOpensTheSkillPopupBesideItUnlessTheOwnerTakesIt) {
    has(1, 1, 1);
    ProfilePopup* popup = show("beside");
    ASSERT_NE(popup, nullptr);
    int taken = 0;
    // The owner's callback replaces the skill popup, so nothing named "beside" may appear yet.
    popup->setSkillDetailPopup([&taken](ProfilePopup*) { ++taken; });
    press(popup, "btn_skill_detail");
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(scene->getChildByName("beside"), nullptr);

    popup->setSkillDetailPopup(nullptr);
    press(popup, "btn_skill_detail");
    auto* skill = dynamic_cast<PrinceSkillPopup*>(scene->getChildByName("beside"));
    ASSERT_NE(skill, nullptr) << "on the profile's parent";
    // One above the 7 at which show() placed the profile, so the new popup lies over it.
    EXPECT_EQ(skill->getLocalZOrder(), 8);
    seconds(0.3f);
    EXPECT_EQ(dump().text("txt_prince_skill_name"), "Blaze");
}

} // namespace
