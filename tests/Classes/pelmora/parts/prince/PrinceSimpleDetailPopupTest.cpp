// The short prince detail read from its layout: status with the dearness bonus, the
// material and non-prince cards, the voice actor line, the skills and their cut details,
// another player's card, and the detail, skill and close buttons with the back key.
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using iconstest::skill;

// Long on purpose: the cut test needs a detail that overflows two lines in either skill block, and
// it compares the shown length with this one. Shortening it could let the text fit, and then
// nothing would be cut.
const std::string kLong = "A very long skill description that goes on and on about what the skill does to "
                          "every single panel of the board, and then some more words so that it cannot fit "
                          "into two lines of the popup whatever the font";

// The popup's own layout from the game's resources; the texts and pictures of the fixture.
class PrinceSimpleDetailPopupTest : public PrincePartsFixture {
protected:
    // Prepares what the cases share. The account id equals accountId in owned(), which makes that
    // card the player's own. Card 42 gets attribute 2 and cost 1234, both read back from the
    // layout later. The base set-up runs first, and the voice actor tables are emptied here so
    // that a case without voiceActor() really has no actor.
    void SetUp() override {
        PrincePartsFixture::SetUp();
        PlatformUtils::set64AccoutId("100001");
        MCvDao::getInstance()->resetEntities(nullptr, false, false);
        MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
        iconstest::card(42, 4, 2, 0, 1234);
        // The row is copied, changed and written back, because the popup reads card 42 from the
        // table. With deckAssignType 1 the card counts as a prince; with 0 its figures show as
        // "--".
        MCard prince = MCardDao::selectById(42);
        prince.deckAssignType = 1;
        MCardDao::updateEntity(prince);
    }
    // The tables and the account id outlive a single test, so they are put back here; otherwise an
    // actor linked to card 42 would turn up in the next case. The base tear-down comes last,
    // mirroring SetUp().
    void TearDown() override {
        MCvDao::getInstance()->resetEntities(nullptr, false, false);
        MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::set64AccoutId("");
        PrincePartsFixture::TearDown();
    }
    // The player's own card with figures that are easy to trace: level "70/80", breaks "2/4", HP
    // "12,345". It has no skills and no lock set, so a test that needs either adds it to its copy.
    static TUserCard owned() {
        TUserCard c;
        c.userCardId = 7001;
        c.accountId = 100001;
        c.cardId = 42;
        c.cardLevel = 70;
        c.maxCardLevel = 80;
        c.limitBreakCount = 2;
        c.hp = 12345;
        c.attackPoint = 2000;
        c.recoveryPoint = 999;
        return c;
    }
    // The division decides the block: 1 fills the prince skill texts, 2 the support skill texts.
    static TUserCardSkill learned(std::int64_t id, int level, int division) {
        TUserCardSkill s;
        s.skillId = id;
        s.skillLevel = level;
        s.skillDivision = division;
        return s;
    }
    // Writes one row for each level from 1 to levels. The number of rows is the total shown after
    // the slash, and level + 10 gives each row its own piece count, so a wrong row is noticed:
    // level 3 must read 13.
    static void skillLevels(std::int64_t id, int levels) {
        for (int level = 1; level <= levels; ++level) {
            MCardSkillLevel row;
            row.skillId = id;
            row.skillLevel = level;
            row.activeConditionNum = level + 10;
            MCardSkillLevelDao::updateEntity(row);
        }
    }
    // The actor is reached in two steps, card to cvId and cvId to name, so both rows are needed
    // before the popup is created. Without them the actor line is hidden.
    static void voiceActor(std::int64_t cardId, int cvId, const char* name) {
        MCv cv;
        cv.cvId = cvId;
        cv.cvName = name;
        MCvDao::updateEntity(cv);
        MCvInside link;
        link.cvId = cvId;
        link.cardId = cardId;
        MCvInsideDao::updateEntity(link);
    }
    // Passes a null popup through unchanged, so the caller's ASSERT_NE reports a failed creation
    // instead of addChild receiving null.
    PrinceSimpleDetailPopup* show(PrinceSimpleDetailPopup* popup) {
        if (popup) scene->addChild(popup);
        return popup;
    }
};

// Goes through the ConfigSupporter form of createPopup(), which brings love and dearness level
// along with the card. The bonus of 1500 means 15 %: 12345 gains 1851.75, counted as 1852, giving
// 14,197; 2000 gains 300; 999 gains 149.85, counted as 150, giving 1,149.
TEST_F(PrinceSimpleDetailPopupTest, AnOwnPrinceWithTheDearnessBonusAndItsSkills) {
    iconstest::skill(1, "Blaze", "Burns a row.");
    iconstest::skill(2, "Lead", "Short.");
    skillLevels(1, 5);
    voiceActor(42, 3, "Someone");
    MDearnessLevel dearness;
    // Id and level are both 3, the same value as lent.dearnessLevel below, so the supporter's
    // level leads to this row.
    dearness.dearnessLevelId = 3;
    dearness.dearnessLevel = 3;
    dearness.dearnessQuestBonus = 1500;
    MDearnessLevelDao::updateEntity(dearness);
    ConfigSupporter lent; // the supporter form carries the love and the level
    lent.supportCardDto = owned();
    lent.supportCardDto.protectionExists = CARD_PROTECTION_LOCKED;
    // The support skill is listed first on purpose: the blocks must be filled by division and not
    // by position in the list.
    lent.supportCardDto.skillJson = {learned(2, 1, 2), learned(1, 3, 1)};
    lent.isLove = true;
    lent.dearnessLevel = 3;
    ASSERT_NE(show(PrinceSimpleDetailPopup::createPopup(lent)), nullptr);
    auto d = dump();
    EXPECT_EQ(d.image("img_prince"), "images/prince/pri_00042_s.png");
    EXPECT_EQ(d.image("img_attr"), "images/ui/ico_property_00002.png");
    EXPECT_TRUE(d.visible("_lockButton"));
    EXPECT_EQ(d.image("_lockButtonImage"), PrinceSimpleDetailPopup::kLockedImage);
    EXPECT_TRUE(d.visible("ccb_prince_rare"));
    EXPECT_FALSE(d.visible("ccb_prince_limit_break_rare"));
    EXPECT_EQ(d.text("txt_prince_name"), "Prince 42");
    EXPECT_EQ(d.text("txt_prince_nickname"), "the 42");
    EXPECT_EQ(d.text("txt_cv"), "CV:Someone");
    // With the actor line shown the name block stays at its own place; the case without an actor
    // expects it 14 points lower.
    EXPECT_EQ(d.number("node_prince_positioning", "y"), 0);
    EXPECT_EQ(d.text("txt_limit_breakValue"), "2/4");
    EXPECT_EQ(d.text("txt_prince_level"), "70/80");
    EXPECT_EQ(d.text("txt_costValue"), "1234");
    EXPECT_EQ(d.text("txt_prince_hp"), "14,197"); // 12345 + 15 % rounded up
    EXPECT_EQ(d.text("txt_prince_attack"), "2,300");
    EXPECT_EQ(d.text("txt_prince_cure"), "1,149");
    EXPECT_TRUE(d.visible("img_heart"));
    EXPECT_TRUE(d.visible("_dearnessLevelLabel"));
    EXPECT_EQ(d.text("_dearnessLevelLabel"), "3");
    EXPECT_TRUE(d.visible("node_prince_skill_piece"));
    EXPECT_EQ(d.text("txt_prince_skill_name"), "Blaze");
    EXPECT_EQ(d.text("txt_prince_skill_detail"), "Burns a row.");
    EXPECT_EQ(d.image("img_skill_attr"), "images/ui/ico_property_00007.png");
    EXPECT_EQ(d.text("txt_piece_num"), "Needs 13"); // the row of the learned level 3
    EXPECT_EQ(d.text("txt_lv_num"), "3/5");
    EXPECT_EQ(d.text("txt_support_skill_name"), "Lead");
    EXPECT_EQ(d.text("txt_support_skill_detail"), "Short.");
    EXPECT_FALSE(d.visible("node_skill_detail"));     // nothing was cut
    EXPECT_EQ(d.text("txt_support"), "Leader skill"); // the player's own card keeps the heading
}

// Two independent rules in one table. The lock button depends on enhanceType and shows only for 0;
// the figures depend on deckAssignType and turn into "--" for 0. The rows mix both, so neither
// rule can stand in for the other.
TEST_F(PrinceSimpleDetailPopupTest, MaterialsAndCardsThatAreNoPrinces) {
    const struct {
        int enhanceType;
        int deckAssignType;
        bool lock;
        const char* hp;
    } cases[] = {{0, 1, true, "12,345"}, {1, 1, false, "12,345"}, {0, 0, true, "--"}, {2, 0, false, "--"}};
    for (const auto& c : cases) {
        // Puts both values into one number for the failure message: enhanceType 1 with
        // deckAssignType 1 prints 11, and 2 with 0 prints 20.
        SCOPED_TRACE(c.enhanceType * 10 + c.deckAssignType);
        // Both fields are set in every round, before the popup is created, so nothing of the
        // previous round's card remains in the row.
        MCard card = MCardDao::selectById(42);
        card.enhanceType = c.enhanceType;
        card.deckAssignType = c.deckAssignType;
        MCardDao::updateEntity(card);
        PrinceSimpleDetailPopup* popup = show(PrinceSimpleDetailPopup::createPopup(owned()));
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        EXPECT_EQ(d.visible("_lockButton"), c.lock);
        EXPECT_EQ(d.text("txt_prince_hp"), c.hp);
        if (c.deckAssignType == 0) {
            for (const char* label : {"txt_limit_breakValue", "txt_prince_level", "txt_costValue",
                                      "txt_prince_attack", "txt_prince_cure"}) {
                EXPECT_EQ(d.text(label), "--") << label;
            }
        }
        // dump() is not told which popup to read, so the old one has to leave the scene before the
        // next round adds its own.
        popup->removeFromParent();
    }
}

// The opposite of the first test: a plain TUserCard without love, actor or skills, at 4 of 4
// breaks. The other rarity node takes over, and an empty skill list gives the "No skill yet" name
// with an empty detail, which also leaves nothing for the skill button to open.
TEST_F(PrinceSimpleDetailPopupTest, NoVoiceActorNoSkillsNoLoveAndAtTheMaximumBreaks) {
    MCardEvolution evolution; // card 42 is an evolved form
    evolution.cardId = 41;
    evolution.characterType = CharacterType::Sun;
    evolution.evoAfterCardId = 42;
    MCardEvolutionDao::updateEntity(evolution);
    TUserCard card = owned();
    card.limitBreakCount = 4;
    card.cardLevel = 80;
    ASSERT_NE(show(PrinceSimpleDetailPopup::createPopup(card)), nullptr);
    auto d = dump();
    EXPECT_FALSE(d.visible("txt_cv"));
    EXPECT_EQ(d.number("node_prince_positioning", "y"), -14);
    EXPECT_FALSE(d.visible("img_heart"));
    EXPECT_FALSE(d.visible("_dearnessLevelLabel"));
    EXPECT_TRUE(d.visible("ccb_prince_limit_break_rare"));
    EXPECT_FALSE(d.visible("ccb_prince_rare"));
    EXPECT_EQ(d.image("_lockButtonImage"), PrinceSimpleDetailPopup::kUnlockedImage);
    EXPECT_FALSE(d.visible("node_prince_skill_piece"));
    EXPECT_EQ(d.text("txt_prince_skill_name"), "No skill yet");
    EXPECT_EQ(d.text("txt_prince_skill_detail"), "");
    EXPECT_EQ(d.text("txt_support_skill_name"), "No skill yet");
    EXPECT_EQ(d.text("txt_support_skill_detail"), "");
    EXPECT_FALSE(d.visible("node_skill_detail"));
}

// One cut detail is enough to offer the skill button, whichever block it is in, so the long text
// moves from the prince skill to the support skill between the rounds. Account 200002 differs from
// the 100001 of SetUp(), which changes the support heading.
TEST_F(PrinceSimpleDetailPopupTest, ACutDetailOffersTheSkillButtonAndAnotherPlayersCardIsMarked) {
    for (bool leaderCut : {false, true}) {
        SCOPED_TRACE(leaderCut);
        // Both skill rows are written again in each round, since the long text of the first round
        // must not stay in the table for the second.
        iconstest::skill(1, "Blaze", leaderCut ? "Short." : kLong);
        iconstest::skill(2, "Lead", leaderCut ? kLong : "Short.");
        TUserCard card = owned();
        card.accountId = 200002;
        card.skillJson = {learned(1, 1, 1), learned(2, 1, 2)};
        PrinceSimpleDetailPopup* popup = show(PrinceSimpleDetailPopup::createPopup(card));
        ASSERT_NE(popup, nullptr);
        auto d = dump();
        EXPECT_TRUE(d.visible("node_skill_detail"));
        const std::string cut = d.text(leaderCut ? "txt_support_skill_detail" : "txt_prince_skill_detail");
        EXPECT_LT(cut.size(), kLong.size());
        // The mark at the end of a cut text is one character of three bytes in UTF-8, hence the
        // last three bytes of the string.
        EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
        EXPECT_EQ(d.text("txt_support"), "A friend's prince");
        popup->removeFromParent();
    }
}

// Hiding the detail button takes the lock button with it and disables the detail button.
// setLockButton(true) afterwards brings back the lock alone, so a caller that wants the lock
// without the detail button must call the two in this order.
TEST_F(PrinceSimpleDetailPopupTest, TheDetailButtonHidesWithTheLockForAnotherPlayersCard) {
    PrinceSimpleDetailPopup* popup = show(PrinceSimpleDetailPopup::createPopup(owned()));
    ASSERT_NE(popup, nullptr);
    popup->setDetailButtonVisible(false);
    auto d = dump();
    EXPECT_FALSE(d.visible("btn_detail"));
    EXPECT_FALSE(d.visible("_lockButton"));
    EXPECT_FALSE(popup->getBtnEnable("btn_detail"));
    popup->setLockButton(true);
    EXPECT_TRUE(dump().visible("_lockButton"));
    EXPECT_FALSE(dump().visible("btn_detail"));
}

TEST_F(PrinceSimpleDetailPopupTest, EachButtonActsOnceAndCloseWithoutACallbackHidesThePopup) {
    startSound();
    std::vector<std::string> log;
    auto make = [&] {
        PrinceSimpleDetailPopup* popup = show(PrinceSimpleDetailPopup::createPopup(owned()));
        // The end callback takes the popup off the screen itself. It also logs, so an "end" in the
        // log proves that the closing ran through.
        popup->callbackOnEnd = [&log](PrinceSimpleDetailPopup* p) {
            log.push_back("end");
            p->removeFromScreen();
        };
        // The opening has to finish before taps and the back key are tried.
        seconds(0.3f); // opened
        return popup;
    };
    // Taps at the buttons' places in the layout.
    PrinceSimpleDetailPopup* popup = make();
    // This callback leaves the popup open, so the second tap and the tap on close do reach a
    // living popup. The single entry in the log shows that the popup takes no further button after
    // the first.
    popup->callbackOnDetail = [&log](PrinceSimpleDetailPopup*) { log.push_back("detail"); };
    engine::input::tap(100, 99); // "btn_detail"
    engine::input::tap(100, 99);
    engine::input::tap(220, 99); // "btn_close": ignored after the first tap
    EXPECT_EQ(log, (std::vector<std::string>{"detail"}));
    popup->removeFromParent();

    log.clear();
    popup = make();
    popup->callbackOnSkillDetail = [&log](PrinceSimpleDetailPopup*) { log.push_back("skill"); };
    // owned() has no skills, so the node holding the skill button starts hidden; it must be shown
    // before a tap can reach the button.
    popup->setNodeVisible("node_skill_detail", true);
    engine::input::tap(270, 199); // "btn_skill_detail"
    EXPECT_EQ(log, (std::vector<std::string>{"skill"}));
    popup->removeFromParent();

    // Without a close callback: the back cue and the closing timeline, whose end reports.
    log.clear();
    popup = make();
    // Two presses in a row must give one "end" and one cue: a closing that has begun is not
    // started again.
    popup->keyBackClicked();
    popup->keyBackClicked();
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
    EXPECT_TRUE(scene->getChildren().empty()); // removed, and gone with the frame

    // With one: the owner decides.
    log.clear();
    popup = make();
    popup->callbackOnClose = [&log](PrinceSimpleDetailPopup*) { log.push_back("close"); };
    engine::input::tap(220, 99);
    // The same time let the closing above run to its end. No "end" in the log therefore means that
    // the popup did not start closing by itself once callbackOnClose was set.
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_EQ(cues(), (std::vector<std::string>{"11002"}));
}

} // namespace
