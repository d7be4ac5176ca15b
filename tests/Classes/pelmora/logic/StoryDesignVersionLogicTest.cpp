// The design rules: a line's forced version (4 draws as 3; 0 and unknown values keep the
// story's) and the files and switches each version gives.
#include <gtest/gtest.h>

#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"

namespace {

using L = StoryDesignVersionLogic;

// Lets the tables below hold plain ints, so a row can also carry a number that the design rules do
// not list.
DesignVersion v(int value) {
    return static_cast<DesignVersion>(value);
}

TEST(StoryDesignVersionLogicTest, ALineForcesItsDesignOnlyWithAKnownValue) {
    // The expected flags are those after the line's value is applied to the story's. One column
    // can serve two queries: lineBreak also answers for the position of two princes, partTwo also
    // for message window scaling. A rule that separates such a pair needs a column of its own.
    struct Case {
        int story, force;
        bool stillDesign, lineBreak, reminiscence, partTwo;
    } cases[] = {
        {1, 4, true, false, false, false},  // drawn as 3
        {1, 0, false, false, false, false}, // the story's own
        {1, 8, false, false, false, false}, {1, -1, false, false, false, false},
        {1, 6, true, true, true, true},     {0, 0, false, true, false, false}, // an unlisted story version
        {7, 5, false, false, true, false},  {3, 0, true, false, false, false},
    };
    // A known force replaces the story's version completely: story 7 with force 5 is reminiscence
    // and no longer part two. Values 8 and -1 fall back to the story, so story 1 gives four false
    // flags, just as it does with force 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "story " << c.story << " force " << c.force);
        EXPECT_EQ(L::needToChangeStillDesign(v(c.story), c.force), c.stillDesign);
        EXPECT_EQ(L::needToCheckLineBreak(v(c.story), c.force), c.lineBreak);
        EXPECT_EQ(L::needToAdjustTwoPrincesPosition(v(c.story), c.force), c.lineBreak);
        EXPECT_EQ(L::isDesignVersionReminiscence(v(c.story), c.force), c.reminiscence);
        EXPECT_EQ(L::isDesignVersionPartTwo(v(c.story), c.force), c.partTwo);
        EXPECT_EQ(L::isMessageWindowScalingDesign(v(c.story), c.force), c.partTwo);
    }
    // The size is looked up from the story's version alone. A line forced to 6 inside story 1
    // therefore keeps 17, although version 6 itself has 12.
    EXPECT_EQ(L::findStoryTextSize(v(1)), 17.f) << "the text size ignores lines";
    // Forced to 6, player and prince share one name frame.
    EXPECT_EQ(L::findPlayerSpeakerNameBgImg(v(1), 6), "images/ui/fra_storyName_reminiscence02.png");
    EXPECT_EQ(L::findPrinceSpeakerNameBgImg(v(1), 6), "images/ui/fra_storyName_reminiscence02.png");
    EXPECT_EQ(L::findPrinceSpeakerNameBgImg(v(7), 0), "images/ui/fra_storyName_prince.png");
    EXPECT_EQ(L::findPlayerSpeakerNameBgImg(v(0), 0), "images/ui/tab_00101.png");
}

TEST(StoryDesignVersionLogicTest, EachVersionHasItsFiles) {
    struct Case {
        int version;
        const char *reader, *top, *chapter, *clear;
        float textSize;
        bool defaultSe, fullTop;
    } cases[] = {
        {0, "ccbi/scene/scenario/ScenarioLayer", "ccbi/scene/scenario/ScenarioTopLayer",
         "ccbi/parts/anim/scenario/storystart_rabel", "ccbi/parts/anim/scenario/storyclear", 17.f, true,
         true},
        {1, "ccbi/scene/scenario/ScenarioLayer", "ccbi/scene/scenario/ScenarioTopLayer",
         "ccbi/parts/anim/scenario/storystart_rabel", "ccbi/parts/anim/scenario/storyclear", 17.f, true,
         false},
        {6, "ccbi/scene/scenario/ScenarioPartTwoLayer", "ccbi/scene/scenario/ScenarioPartTwoTopLayer",
         "ccbi/parts/anim/scenario/storystart_label_part_two", "ccbi/parts/anim/scenario/storyclear_part_two",
         12.f, false, true},
        {7, "ccbi/scene/scenario/ScenarioPartTwoLayer", "ccbi/scene/scenario/ScenarioPartThreeTopLayer",
         "ccbi/parts/anim/scenario/storystart_label_part_three",
         "ccbi/parts/anim/scenario/storyclear_part_three", 12.f, false, true},
    };
    // Versions 0 and 1 differ only in the full top animation. Versions 6 and 7 share the reader
    // layer and text size but have their own top, chapter and clear files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(L::findScenarioLayerCcbFile(v(c.version)), c.reader);
        EXPECT_EQ(L::findScenarioTopLayerCcbFile(v(c.version)), c.top);
        EXPECT_EQ(L::findChapterCellCcbFile(v(c.version)), c.chapter);
        EXPECT_EQ(L::findMainStoryClearEffectFile(v(c.version)), c.clear);
        EXPECT_EQ(L::findStoryTextSize(v(c.version)), c.textSize);
        EXPECT_EQ(L::isDefaultStartSeDesign(v(c.version)), c.defaultSe);
        EXPECT_EQ(L::needToRunScenarioTopFullAnimation(v(c.version)), c.fullTop);
    }
    // The bare conversion turns 0 into part three, while the queries above treat a force of 0 as
    // the story's own version. A caller has to handle 0 before converting.
    EXPECT_EQ(L::convertForceDesignVersionToDesignVersion(0), DESIGN_VERSION_PART_THREE);
    EXPECT_EQ(L::convertForceDesignVersionToDesignVersion(4), DESIGN_VERSION_FIRST_NEW_STILL);
    // 4 counts as known even though it is drawn as 3; 8 is refused, which is why it leaves the
    // story's design in place above.
    EXPECT_TRUE(L::isDesignVersion(4));
    EXPECT_FALSE(L::isDesignVersion(8));
}

} // namespace
