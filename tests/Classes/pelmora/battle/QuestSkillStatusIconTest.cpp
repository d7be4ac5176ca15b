/*
 * Checks how a unit's skill corrections become a set of status icons and how those icons take
 * turns on display. A correction table is filtered to chosen slots and reduced to icon types, and
 * updateStatus hands such a set to an icon, which shows one type per blink. The icons follow one
 * shared animation node that goes away with the last icon and is made anew for the next, so the
 * timing tests step the scene at 30 frames a second and compare icons against that node.
 */
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/logic/DebugParam.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// The tag of the icons' shared animation.
constexpr int kAnimActionTag = 123;
using Set = std::set<QuestSkillStatusIconType>;

// The value is a signed percentage: 20 means +20 %, -50 means half. The attribute list stays empty
// unless a case needs one.
QuestSkill::SkillCorrectInfo rec(int type, int kind, int val, std::vector<std::int32_t> attrs = {}) {
    QuestSkill::SkillCorrectInfo r;
    r.skillType = type;
    r.targetKind = kind;
    r.val = val;
    r.attrList = std::move(attrs);
    return r;
}
} // namespace

class QuestSkillStatusIconTest : public BattleLayoutFixture {};

TEST_F(QuestSkillStatusIconTest, IconSetOfATable) {
    struct Case {
        std::vector<QuestSkill::SkillCorrectInfo> records;
        Set icons;
    };
    // Corrections of one target kind multiply, each as 100 + val, and the product is compared with
    // 10000. The first case gives 120 x 50 = 6000, so the down icon; the second gives 200 x 50 =
    // 10000, no change and no icon. Different target kinds are judged apart, so the third case
    // yields three icons.
    const Case cases[] = {
        {{rec(1, 0, 20), rec(2, 0, -50)}, {kStatusIconAttackDown}}, // 1.2 x 0.5
        {{rec(1, 0, 100), rec(2, 0, -50)}, {}},                     // exactly 10000
        {{rec(1, 2, 10), rec(2, 4, -10), rec(3, 1, 30)},
         {kStatusIconRecoveryUp, kStatusIconHpDown, kStatusIconDefenseUp}},
        {{rec(8, 8, -50, {1}), rec(9, 8, -50, {9999})}, {kStatusIconDamageCutRed, kStatusIconDamageCut}},
        {{rec(1036, 4, 50)}, {}},              // a type that never shows
        {{rec(40, 4, 50)}, {kStatusIconHpUp}}, // the same record under another type
        {{rec(50, 36, 300)}, {kStatusIconDamageLimit}},
    };
    for (const Case& c : cases) {
        SkillCorrectTable table;
        // The inner key is the skill type, so two records of one type in a case would overwrite
        // each other; the cases keep their types distinct.
        for (const auto& r : c.records)
            table[3][r.skillType] = r;
        // This record is added to each case, yet no expected set mentions it. The filter takes
        // slots 0 and 3 only, which is what keeps it out.
        table[5][77] = rec(77, 0, 90); // slot 5 never shows on a unit
        EXPECT_EQ(QuestSkillStatusIcon::createIconTypeSet(
                      testsupport::TestAccess::filteredTableOf<QuestSkillStatusIcon>(table, {0, 3})),
                  c.icons)
            << c.records.size() << " records, first type " << c.records[0].skillType;
    }
}

TEST_F(QuestSkillStatusIconTest, TwoIconsSwitchInStep) {
    auto* a = QuestSkillStatusIcon::create();
    auto* b = QuestSkillStatusIcon::create();
    scene->addChild(a);
    scene->addChild(b);
    frames(1);
    a->updateStatus({kStatusIconAttackUp, kStatusIconDefenseUp});
    // A single icon has nothing to alternate with, which makes b the control: its type must stay
    // put while a changes, and both must still share one opacity.
    b->updateStatus({kStatusIconRecoveryUp});
    // These two checks are fatal because the lines below look entries up with at() and dereference
    // parts.
    ASSERT_EQ(testsupport::TestAccess::loadedIconsOf(*a).size(), 2u);
    ASSERT_NE(testsupport::TestAccess::loadedIconsOf(*a).at(kStatusIconAttackUp).parts, nullptr);
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a),
              kStatusIconAttackUp); // shown at once, at full opacity
    // While this flag is set the icon keeps its own full opacity instead of the shared one, which
    // may be near 0 at that moment. It clears during the first blink, and from then on a and b
    // must match.
    EXPECT_TRUE(testsupport::TestAccess::switchingOf(*a));
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_TRUE(testsupport::TestAccess::loadedIconsOf(*a).at(kStatusIconAttackUp).parts->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::loadedIconsOf(*a).at(kStatusIconDefenseUp).parts->isVisible());

    frames(50); // past the fade-out of the first blink
    EXPECT_FALSE(testsupport::TestAccess::switchingOf(*a));
    EXPECT_EQ(a->getOpacity(), b->getOpacity());
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a), kStatusIconAttackUp);
    // 1 + 50 + 20 = 71 frames is about 2.37 s, just into the second blink, so a has moved on to
    // its second type.
    frames(20); // the next blink starts at 2.2 s
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a), kStatusIconDefenseUp);
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*b), kStatusIconRecoveryUp);
    EXPECT_EQ(a->getOpacity(), b->getOpacity());
    // 66 frames are one whole 2.2 s cycle, so a set of two types wraps round to the first.
    frames(66);
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a), kStatusIconAttackUp);

    // Removing the icon on display shows the next one at once.
    a->updateStatus({kStatusIconDefenseUp});
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a), kStatusIconDefenseUp);
    EXPECT_TRUE(testsupport::TestAccess::loadedIconsOf(*a).at(kStatusIconDefenseUp).parts->isVisible());
    // An empty set leaves nothing to show, and asking for the next icon must cope with that and
    // stay at none.
    a->updateStatus({});
    a->switchNextIcon();
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*a), kStatusIconNone);

    // The shared node has to outlive a because b still follows it; only the second removal may
    // take it away.
    a->removeFromParent();
    EXPECT_NE(testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>(), nullptr);
    b->removeFromParent();
    EXPECT_EQ(testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>(), nullptr);
    scene->addChild(QuestSkillStatusIcon::create());
    ASSERT_NE(testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>(), nullptr);
    // The new node runs its own blink cycle from the start.
    EXPECT_NE(testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>()->getActionByTag(kAnimActionTag),
              nullptr);
    EXPECT_EQ(QuestSkillStatusIcon::getAnimNodeOpacity(), 0);
    // Nine frames are half of the 0.6 s fade-in, so the opacity must lie strictly between its two
    // ends.
    frames(9); // 0.3 s into its fade-in
    EXPECT_GT(QuestSkillStatusIcon::getAnimNodeOpacity(), 0);
    EXPECT_LT(QuestSkillStatusIcon::getAnimNodeOpacity(), 255);
}

TEST_F(QuestSkillStatusIconTest, MissingIconLayoutsLeaveTheCycleWorking) {
    // Without layouts no icon part can be loaded, so the choice of the type on display must not
    // depend on the parts.
    useNoLayouts();
    auto* icon = QuestSkillStatusIcon::create();
    scene->addChild(icon);
    icon->updateStatus({kStatusIconAttackUp, kStatusIconHpUp});
    EXPECT_EQ(testsupport::TestAccess::dispIconTypeOf(*icon), kStatusIconAttackUp);
    // 140 frames are about 4.67 s, more than two 2.2 s cycles, so the switch runs with parts
    // missing more than once.
    frames(140);
    EXPECT_NE(testsupport::TestAccess::dispIconTypeOf(*icon), kStatusIconNone);
}

// The blink's four times are the tuning table's, a zero one included; only a cycle of no
// length at all keeps the defaults.
TEST_F(QuestSkillStatusIconTest, TheBlinkTakesItsTimesFromTheTuningTable) {
    // The times are text in seconds, and cycle is their sum: 1.0 + 0 + 0.5 + 0 = 1.5. The last row
    // sums to 0 and so expects the default 2.2.
    struct Case {
        const char *fadeIn, *stay, *fadeOut, *hide;
        float cycle;
    } cases[] = {
        {"0000.6000", "0000.8000", "0000.6000", "0000.2000", 2.2f},
        {"0001.0000", "0000.0000", "0000.5000", "0000.0000", 1.5f}, // a zero stay stays zero
        {"0000.0000", "0000.0000", "0000.0000", "0000.0000", 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        DebugParam::getInstance()->setup(this,
                                         {{"IconFadeInD", c.fadeIn, {}},
                                          {"IconStayD", c.stay, {}},
                                          {"IconFadeOutD", c.fadeOut, {}},
                                          {"IconHideD", c.hide, {}}},
                                         0, 0);
        auto* icon = QuestSkillStatusIcon::create();
        scene->addChild(icon);
        // Builds the blink again from the values just set up, so the check does not rest on when
        // the node was created.
        QuestSkillStatusIcon::setupAnimNodeAction();
        auto* blink = dynamic_cast<engine::RepeatForever*>(
            testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>()->getActionByTag(kAnimActionTag));
        ASSERT_NE(blink, nullptr);
        // The repeating action has no end of its own; the length of one blink is that of the
        // action inside it.
        EXPECT_NEAR(blink->getInnerAction()->getDuration(), c.cycle, 1e-4f);
        // Taking out the only icon drops the shared node, so the next case starts with a new one.
        icon->removeFromParent();
    }
    // A change in the tuning menu rebuilds the running blink with the new times.
    auto* icon = QuestSkillStatusIcon::create();
    scene->addChild(icon);
    // 0.5 + 2.0 + 0.5 + 0 = 3.0 s, a length no earlier case has, so a blink left over from before
    // would be noticed.
    DebugParam::getInstance()->setup(this,
                                     {{"IconFadeInD", "0000.5000", {}},
                                      {"IconStayD", "0002.0000", {}},
                                      {"IconFadeOutD", "0000.5000", {}},
                                      {"IconHideD", "0000.0000", {}}},
                                     0, 0);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        QuestSkillStatusIcon::kEventAnimChange);
    // The action is looked up after the event, since the rebuild may replace the one that ran
    // before.
    auto* blink = dynamic_cast<engine::RepeatForever*>(
        testsupport::TestAccess::animNodeOf<QuestSkillStatusIcon>()->getActionByTag(kAnimActionTag));
    ASSERT_NE(blink, nullptr);
    EXPECT_NEAR(blink->getInnerAction()->getDuration(), 3.0f, 1e-4f);
    icon->removeFromParent();
    // The tuning values live in a singleton that was also given this fixture, so it is destroyed
    // before the test object goes.
    DebugParam::destroyInstance();
}
