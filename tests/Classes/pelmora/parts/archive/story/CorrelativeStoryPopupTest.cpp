// The relation popup: the diagram chosen by the number of princes, its images and texts in
// their seq order, the group's text, and the back action that reaches its owner once.
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Classes/pelmora/parts/archive/story/StoryArchivePartsFixture.h"

namespace {

using namespace storyarchivetest;

class CorrelativeStoryPopupTest : public StoryArchivePartsFixture {
protected:
    // The relation group's princes (seq numbers counted down, so the table order is not theirs).
    static void princes(int group, int n) {
        for (int i = 1; i <= n; ++i) {
            MCorrelationStoryCard c;
            c.correlationGroupId = group;
            c.cardSeqNo = n + 1 - i;
            c.cardId = 10000 + c.cardSeqNo;
            MCorrelationStoryCardDao::updateEntity(c);
        }
    }
    static void texts(int group, int n) {
        for (int i = 1; i <= n; ++i) {
            MCorrelationText t;
            t.correlationGroupId = group;
            t.textSeqNo = i;
            t.correlationText = "line" + std::to_string(i);
            MCorrelationTextDao::updateEntity(t);
        }
    }
    static MStory storyOf(int group) {
        MStory s;
        s.storyId = group * 100;
        s.correlationGroupId = group;
        s.correlationStoryGroupId = group;
        return s;
    }
};

TEST_F(CorrelativeStoryPopupTest, TheDiagramFollowsThePrincesAndTheirTextsFillItsLabelsInOrder) {
    struct Case {
        int princes;
        int texts;
        const char* node; // none shown when null
    } cases[] = {
        {1, 1, nullptr}, {2, 1, "node_rela2"}, {3, 3, "node_rela3"}, {4, 3, "node_rela4"}, {5, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.princes);
        const int group = c.princes;
        princes(group, c.princes);
        texts(group, c.texts);
        CorrelativeStoryPopup* popup = CorrelativeStoryPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->setData(storyOf(group));
        for (const char* node : {"node_rela1", "node_rela2", "node_rela3", "node_rela4"})
            EXPECT_EQ(popup->getNodeVisible(node), c.node && std::string(node) == c.node) << node;
        if (!c.node) continue;
        const std::string prefix = "txt_title" + std::to_string(c.princes) + "_";
        for (int j = 1; j <= c.texts; ++j)
            EXPECT_EQ(popup->getText(prefix + std::to_string(j)), "line" + std::to_string(j));
        // Labels past the texts keep the layout's text.
        if (c.princes == 4) {
            EXPECT_EQ(popup->getText(prefix + "4"), "");
        }
    }
}

TEST_F(CorrelativeStoryPopupTest, TheGroupsTextIsShownAndBackReachesTheOwnerOnce) {
    relationGroup(7, 2, kPastSeconds, 10001);
    relationGroup(7, 1, kPastSeconds, 10001); // the smallest seq number speaks for the group
    MCorrelationStoryGroup first = MCorrelationStoryGroupDao::selectById(7, 1);
    first.storyText = "how they met";
    MCorrelationStoryGroupDao::updateEntity(first);
    CorrelativeStoryPopup* popup = CorrelativeStoryPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setData(storyOf(7));
    EXPECT_EQ(popup->getText("_textStory"), "how they met");

    int calls = 0;
    popup->setCallbackOnBack([&](CorrelativeStoryPopup* p) {
        EXPECT_EQ(p, popup);
        ++calls;
    });
    popup->onClickedBack(nullptr, PartsBase::kTouchUpInside);
    popup->keyBackClicked();
    popup->onClickedBack(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(calls, 1);
}

} // namespace
