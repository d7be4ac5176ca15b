// The story archive's story rows: white once their story is read, grey otherwise, whichever
// row shows it; the side story's chapter; the relation row's key prince and info button.
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/archive/story/StoryArchivePartsFixture.h"

namespace {

using namespace storyarchivetest;

class ArchiveStoryCellBaseTest : public StoryArchivePartsFixture {
protected:
    // Gives the label's colour without its alpha, so it compares directly with a node's Color3B. A
    // missing member or one that is not a label comes back as black, which is neither tint used
    // below, so the comparison fails instead of crashing.
    static engine::Color3B textColour(PartsBase* cell, const char* member) {
        auto* label = dynamic_cast<engine::Label*>(cell->getObject(member));
        if (!label) return engine::Color3B::BLACK;
        const engine::Color4B c = label->getTextColor();
        return engine::Color3B(c.r, c.g, c.b);
    }
};

TEST_F(ArchiveStoryCellBaseTest, EveryStoryRowIsWhiteOnlyOnceItsStoryIsRead) {
    const engine::Color3B white(255, 255, 255), grey(128, 128, 128);
    MStory s;
    s.storyId = 101;
    s.storyTitle = "T";
    MQuestGroup group;
    group.questGroupImageId = "que_00006.png";
    using Make = std::function<ArchiveStoryCellBase*()>;
    // Each row class takes different arguments in setData, so a lambda per class hides that and
    // the loop can treat them all as the base class. The lambdas capture s and group by reference;
    // both outlive the loop.
    const struct {
        const char* cell;
        Make make;
    } cells[] = {
        {"side",
         [&] {
             auto* c = SideStoryCell::createFromFile();
             if (c) c->setData(s, 3, 12);
             return c;
         }},
        {"one-day",
         [&] {
             auto* c = OneDayPrinceStoryCell::createFromFile();
             if (c) c->setData(group, s);
             return c;
         }},
        {"relation",
         [&] {
             auto* c = CorrelativeStoryCell::createFromFile();
             if (c) c->setData(s);
             return c;
         }},
    };
    // Status 2 alone earns white: a story merely opened (1) stays as grey as one without a row.
    const struct {
        int playStatus; // -1: no status row
        engine::Color3B tint;
    } statuses[] = {{-1, grey}, {1, grey}, {2, white}};
    for (const auto& c : cells)
        for (const auto& st : statuses) {
            SCOPED_TRACE(std::string(c.cell) + " " + std::to_string(st.playStatus));
            // Drops the status row of the pass before, without which the -1 case of the next row
            // class would still find status 2. The new status has to be written before make(),
            // because setData runs inside it.
            TStoryStatusDao::destroyInstance();
            if (st.playStatus >= 0) status(101, st.playStatus);
            ArchiveStoryCellBase* cell = c.make();
            ASSERT_NE(cell, nullptr);
            scene->addChild(cell);
            EXPECT_EQ(cell->getObject("_imgBackground")->getColor(), st.tint);
            EXPECT_EQ(cell->getObject("_imgQuestIcon")->getColor(), st.tint);
            EXPECT_EQ(textColour(cell, "_textTitle"), st.tint);
            EXPECT_EQ(cell->getText("_textTitle"), "T");
        }
    auto* side = SideStoryCell::createFromFile();
    ASSERT_NE(side, nullptr);
    side->setData(s, 3, 12);
    EXPECT_EQ(side->getText("_textChapter"), "3-12");
}

// The cases run in this order on purpose: met() is not undone inside the loop, so the unmet case
// has to come first.
TEST_F(ArchiveStoryCellBaseTest, ARelationRowShowsItsTextOnceTheKeyPrinceIsMetAndItsInfoOnTheFirstStory) {
    relationGroup(1, 1, kPastSeconds, 10001, 10001);
    archivetest::card(10001);
    struct Case {
        bool met;
        int seqNo;
    } cases[] = {{false, 1}, {true, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.met) + " " + std::to_string(c.seqNo));
        if (c.met) archivetest::met(10001);
        MStory s;
        s.storyId = 101;
        s.correlationStoryGroupId = 1;
        s.correlationGroupSeqNo = c.seqNo;
        s.correlationStoryText = "short";
        auto* cell = CorrelativeStoryCell::createFromFile();
        ASSERT_NE(cell, nullptr);
        cell->setData(s);
        EXPECT_EQ(cell->getNodeVisible("_nodeUnreleased"), !c.met);
        EXPECT_EQ(cell->getNodeVisible("_textStory"), c.met);
        if (c.met) {
            EXPECT_EQ(cell->getText("_textStory"), "short");
        }
        // The button depends on the seq number and not on the prince: case {false, 1} shows it and
        // {true, 2} does not.
        EXPECT_EQ(cell->getNodeVisible("_btnInfo"), c.seqNo == 1);
        int asked = 0;
        // Adds 1 per call that carries story 101, so a total of 1 means one call with the right
        // story. The handler is called directly, so it answers even in the case where the button
        // is hidden.
        cell->setCallbackOnClickedInfo([&](const MStory& story) { asked += story.storyId == 101; });
        cell->onClickedInfo(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(asked, 1);
    }
}

} // namespace
