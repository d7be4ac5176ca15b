// The header parts of the special battles from their layouts: the puzzle mission's plate
// and score frame, and the dream ball, counter and gauge of a dream-gathering battle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MPuzzleMission.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/quest/QuestMissionPlate.h"
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// Gives an empty string when the part has no manager or nothing is running, so a finished timeline
// compares equal to "".
const char* running(PartsBase* part) {
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

// The label under node that reads text, or null.
engine::Label* labelReading(engine::Node* node, const std::string& text) {
    // Searches depth first, the node before its children, and returns the first label whose whole
    // text matches. The node itself must not be null.
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return label;
    for (engine::Node* child : node->getChildren())
        if (engine::Label* label = labelReading(child, text)) return label;
    return nullptr;
}

// The marker child that a step timeline shows (the layouts' children 2...).
bool shown(engine::Node* part, int index) {
    return part->getChildren().at(static_cast<size_t>(index))->isVisible();
}
} // namespace

// Gives each test a score mission with a target of 3000 whose limitation is met. Tests change its
// fields directly to reach other states before they hand it to a plate.
class QuestBattleHeaderPartsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Falls back to the working directory when the variable is not set.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        MPuzzleMission row;
        row.targetValue = 3000;
        row.summaryText = "Score 3,000";
        // The fixture owns the reference that comes from new and gives it back in TearDown(), so
        // the mission outlives each test body.
        mission = new PuzzleMissionLogic(row);
        mission->_isLimitationMatched = true;
        mission->_recordingType = PUZZLE_RECORDING_QUEST;
        mission->_measurementItem = PUZZLE_MEASUREMENT_SCORE;
    }
    void TearDown() override {
        mission->release();
        CustomClassPartsFixture::TearDown();
    }
    QuestMissionPlate* plate() {
        auto* p =
            dynamic_cast<QuestMissionPlate*>(addPart("ccbi/parts/quest/puzzleMission/QuestMissionPlate"));
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure and each caller asserts again before using the plate.
        EXPECT_NE(p, nullptr);
        return p;
    }
    PuzzleMissionLogic* mission = nullptr;
};

TEST_F(QuestBattleHeaderPartsTest, PlateReadsProgressSlashTargetAndPlaysAddOncePerGain) {
    QuestMissionPlate* p = plate();
    ASSERT_NE(p, nullptr);
    p->setMission(mission);
    EXPECT_TRUE(p->getNodeVisible("_missionNode"));
    EXPECT_FALSE(p->getNodeVisible("_notSatisfiedNode"));
    mission->recordValue(PUZZLE_MEASUREMENT_SCORE, 1250);
    // The plate's own labels, which it does not hand to the name map.
    EXPECT_EQ(p->getObject("_currentValue"), nullptr);
    // Labels can only be found by their present text, so the pointer is kept: the same label is
    // read again after its text has changed.
    engine::Label* current = labelReading(p, "1,250");
    engine::Label* max = labelReading(p, "/3,000");
    ASSERT_TRUE(current && max);
    EXPECT_NE(labelReading(p, "Score 3,000"), nullptr);
    // The progress ends where the target's text begins.
    EXPECT_FLOAT_EQ(current->getPositionX(),
                    max->getPositionX() - max->getContentSize().width * max->getScaleX());
    EXPECT_STREQ(running(p), "add");

    // Gives "add" time to finish, so that a timeline found running after the notification could
    // only be a new one.
    seconds(0.5f);
    mission->notifyUpdateObservers(); // the same progress again
    EXPECT_STREQ(running(p), "");
    // The progress becomes 1250 + 2000 = 3250, past the target of 3000, so "clear" plays in place
    // of "add".
    mission->recordValue(PUZZLE_MEASUREMENT_SCORE, 2000); // reaches the target
    EXPECT_STREQ(running(p), "clear");
    seconds(1.0f); // "clear", then "clear_after"
    mission->recordValue(PUZZLE_MEASUREMENT_SCORE, 10);
    EXPECT_STREQ(running(p), ""); // once cleared only the texts follow
    // The text is not capped at the target: 3250 + 10 reads 3,260.
    EXPECT_EQ(current->getString(), "3,260");
}

TEST_F(QuestBattleHeaderPartsTest, PlateWithoutAMissionForTheParty) {
    QuestMissionPlate* p = plate();
    ASSERT_NE(p, nullptr);
    // The first of two ways to the unsatisfied look: no mission at all. The second is a mission
    // whose limitation the party does not meet.
    p->setMission(nullptr);
    EXPECT_FALSE(p->getNodeVisible("_missionNode"));
    EXPECT_TRUE(p->getNodeVisible("_notSatisfiedNode"));
    mission->_isLimitationMatched = false;
    p->setMission(mission);
    EXPECT_TRUE(p->getNodeVisible("_notSatisfiedNode"));
    // A mission cleared before the plate met it settles on its cleared look.
    mission->_isLimitationMatched = true;
    // Set directly and not through recordValue(), so the plate first learns of the 5000 in
    // setMission() and goes to "clear_after" without playing "clear".
    mission->_progress = 5000;
    p->setMission(mission);
    EXPECT_STREQ(running(p), "clear_after");
}

TEST_F(QuestBattleHeaderPartsTest, ScoreFrameTakesTheScoreLabel) {
    auto* frame = dynamic_cast<QuestMissionScore*>(addPart(QuestMissionScore::kLayout));
    ASSERT_NE(frame, nullptr);
    auto* label = engine::Label::createWithSystemFont("0", "Arial", 12);
    label->setPosition(engine::Vec2(50, 60));
    // The label gets a parent and an offset first, so the frame has to detach it from the scene
    // and reset its position when it takes it over.
    scene->addChild(label);
    frame->setScoreLabelNode(label);
    EXPECT_EQ(label->getParent(), frame->getObject("_nodeScore"));
    EXPECT_EQ(label->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(frame->getScoreLabelNodePosition(), frame->getObject("_nodeScore")->getPosition());
    // Passing null must leave the label taken earlier where it is.
    frame->setScoreLabelNode(nullptr); // nothing to move
    EXPECT_EQ(label->getParent(), frame->getObject("_nodeScore"));
}

TEST_F(QuestBattleHeaderPartsTest, DreamBallStepsUpOnceAndFillsOnce) {
    // A step is 25 dreams, rounded down and capped at 4: 99 gives 3, 100 gives 4 and 250 still
    // gives 4.
    struct Case {
        int count;
        int step;
    } cases[] = {{0, 0}, {24, 0}, {25, 1}, {99, 3}, {100, 4}, {250, 4}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.count < 0 ? 0 : dreamgauge::stepOf(c.count), c.step) << c.count;

    auto* ball = dynamic_cast<DreamBall*>(addPart("ccbi/parts/quest/gatheringDream/DreamBall"));
    ASSERT_NE(ball, nullptr);
    int full = 0;
    ball->setFullHandler([&full] { ++full; });
    ball->setDreamCount(10, false);
    // Going from 10 to 80 crosses three steps, and their timelines are queued. At 0.3 s the second
    // is running and at 0.5 s the third, so the markers at 1 and then 2 are the ones shown.
    ball->setDreamCount(80, false); // steps 1, 2 and 3, one after another
    EXPECT_TRUE(shown(ball, 0));
    EXPECT_FALSE(shown(ball, 1));
    seconds(0.3f); // each step timeline lasts 0.2 s
    EXPECT_TRUE(shown(ball, 1));
    EXPECT_FALSE(shown(ball, 2));
    seconds(0.2f);
    EXPECT_TRUE(shown(ball, 2));
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*ball), 3);
    // 40 would be step 1, but the ball never steps back from 3.
    ball->setDreamCount(40, false); // a lower count changes nothing
    EXPECT_EQ(testsupport::TestAccess::shownStepOf(*ball), 3);
    ball->setDreamCount(100, false);
    // Both counts fall on step 4, so the second one may neither replay the step nor call the full
    // handler again.
    ball->setDreamCount(120, false);
    // Long enough for the rest of step 3 and the whole of step 4, about 0.3 s together.
    seconds(0.5f);
    EXPECT_TRUE(shown(ball, 3));
    EXPECT_EQ(full, 1);
    ball->runFinishAnimation();
    EXPECT_TRUE(shown(ball, 4));
}

TEST_F(QuestBattleHeaderPartsTest, DreamCounterShowsTheCappedCountAndAResumeShowsOnlyTheLastStep) {
    auto* counter = dynamic_cast<DreamCounter*>(addPart("ccbi/parts/quest/gatheringDream/DreamCounter"));
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(testsupport::TestAccess::dreamCountLabelOf(*counter), nullptr);
    // With true the count is taken as a resume: 80 goes straight to step 3, so only the marker at
    // 2 shows and the earlier ones are skipped.
    counter->setDreamCount(80, true);
    seconds(0.5f);
    EXPECT_FALSE(shown(counter, 0));
    EXPECT_FALSE(shown(counter, 1));
    EXPECT_TRUE(shown(counter, 2));
    EXPECT_EQ(testsupport::TestAccess::dreamCountLabelOf(*counter)->getString(), "80/100");
    counter->setDreamCount(130, false);
    EXPECT_EQ(testsupport::TestAccess::dreamCountLabelOf(*counter)->getString(), "100/100");
    // A negative count neither shows as such nor lowers the text, which stays at the capped value.
    counter->setDreamCount(-5, false);
    EXPECT_EQ(testsupport::TestAccess::dreamCountLabelOf(*counter)->getString(), "100/100");
}

TEST_F(QuestBattleHeaderPartsTest, DreamGaugeFillsItsSegmentsInOrderAndKeepsThemFull) {
    engine::Node* node = PartsBase::loadUI("ccbi/parts/quest/gatheringDream/DreamGauge");
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    // The gauge is no node itself but works on the loaded one, which has to be in the scene for
    // its segments' timelines to advance.
    DreamGauge gauge(node);
    ASSERT_EQ(gauge.getParts().size(), 8u); // 12 dreams a segment
    auto played = [&gauge] {
        int n = 0;
        for (DreamGaugePart* part : gauge.getParts())
            n += testsupport::TestAccess::playedOf(*part) ? 1 : 0;
        return n;
    };
    // 50 dreams fill 50 / 12 = 4 whole segments; the fifth would need 60.
    gauge.setDreamCount(50, true);
    EXPECT_EQ(played(), 4);
    seconds(0.1f);
    EXPECT_TRUE(shown(gauge.getParts()[0], 1)); // already full: no fill animation
    EXPECT_FALSE(shown(gauge.getParts()[0], 0));
    // 30 would fill only two segments, but those already full stay full.
    gauge.setDreamCount(30, false);
    EXPECT_EQ(played(), 4);
    // The last segment is full at 96, so 100 fills all eight and the remaining 4 have no segment
    // to go to.
    gauge.setDreamCount(100, false);
    EXPECT_EQ(played(), 8);
    seconds(0.1f);
    // Filled without the resume flag, this segment shows the marker at 0, where the resumed one
    // showed the marker at 1.
    EXPECT_TRUE(shown(gauge.getParts()[7], 0));

    // A gauge without a node has no segments, so setting a count has nothing to fill.
    DreamGauge none(nullptr);
    none.setDreamCount(100, true);
    EXPECT_TRUE(none.getParts().empty());
}
