// The still viewer: the arrows by the page it opens on, the controls a tap hides and shows,
// when the voice button is offered, the title of a still, and the pictures released two
// pages away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageView.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Stores the master row of one still, named by its id, so the title a page must show is known in
// advance: id 4 gives "still 4". Calling it again for an id that SetUp has already stored replaces
// that row, which is how the voice test gives stills 1 to 3 their voices.
void still(int id, std::int64_t voiceId = 0) {
    MStill s;
    s.stillId = id;
    s.stillName = "still " + std::to_string(id);
    s.voiceId = voiceId;
    MStillDao::updateEntity(s);
}

// Ties a still to a card, one row for each pair. A still tied to two different cards is one shared
// by two princes.
void cardStill(std::int64_t cardId, int stillId) {
    MCardStill c;
    c.cardId = cardId;
    c.stillId = stillId;
    MCardStillDao::updateEntity(c);
}

class PrinceGalleryDetailLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The obtained rows of the voice test carry account id 5, so the account set here has to
        // stay the same number.
        PlatformUtils::set64AccoutId("5");
        for (int id = 1; id <= 5; ++id)
            still(id);
    }
    // Opens the viewer on the still `first` of the list and lets it settle. Returns null when the
    // layout does not load as this class, so callers assert before use. A card id of 0 stands for
    // a viewer that was not opened from a prince's gallery. The shared parameter is overwritten by
    // each call, so tests remove the earlier layer before they open another.
    PrinceGalleryDetailLayer* viewer(std::vector<int> stillIds, int first, std::int64_t cardId = 0) {
        parameter.cardId = cardId;
        parameter.stillId = first;
        parameter.stillIds = std::move(stillIds);
        auto* layer =
            dynamic_cast<PrinceGalleryDetailLayer*>(PartsBase::loadUI(PrinceGalleryDetailLayer::kLayout));
        if (!layer) return nullptr;
        // The parameter is set before the layer joins the scene, so it is in place when the layer
        // is entered.
        layer->setSceneParameter(&parameter);
        addToScene(layer);
        frames(30);
        return layer;
    }
    // Kept in the fixture and not in viewer(), because the layer is handed its address and goes on
    // living after viewer() returns.
    PrinceGalleryDetailLayerParameter parameter;
};

TEST_F(PrinceGalleryDetailLayerTest, TheArrowsShowTheWaysThereAreFromTheFirstPage) {
    struct Case {
        std::vector<int> stills;
        int first;
        int page;
        bool left, right;
    };
    // An arrow is expected only where a neighbour exists: of {1, 2, 3}, still 2 opens on page
    // index 1 with both arrows, while the lone still 4 has neither.
    const Case cases[] = {
        {{1, 2, 3}, 1, 0, false, true},
        {{1, 2, 3}, 2, 1, true, true},
        {{1, 2, 3}, 3, 2, true, false},
        {{4}, 4, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        PrinceGalleryDetailLayer* layer = viewer(c.stills, c.first);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(testsupport::TestAccess::menuShownOf(*layer));
        EXPECT_EQ(layer->getPageView()->getCurPageIndex(), c.page);
        EXPECT_EQ(layer->getNodeVisible("ccb_left"), c.left);
        EXPECT_EQ(layer->getNodeVisible("ccb_right"), c.right);
        EXPECT_EQ(layer->getText("txt_title2"), "still " + std::to_string(c.first));
        layer->removeFromParent();
    }
}

TEST_F(PrinceGalleryDetailLayerTest, ATapHidesTheControlsAndASecondShowsThemAgain) {
    // The middle still is opened so that both arrows are visible to begin with; from an end page
    // one of them would be hidden anyway and prove nothing.
    PrinceGalleryDetailLayer* layer = viewer({1, 2, 3}, 2);
    ASSERT_NE(layer, nullptr);
    PrinceGalleryPageView* view = layer->getPageView();
    ASSERT_NE(view->getCallbackOnClick(), nullptr);
    // The page view's click callback is called directly, so the test does not depend on touch
    // positions.
    view->getCallbackOnClick()(view);
    EXPECT_FALSE(testsupport::TestAccess::menuShownOf(*layer));
    for (const char* node : {"node_back", "node_title", "node_voice", "ccb_left", "ccb_right"})
        EXPECT_FALSE(layer->getNodeVisible(node)) << node;
    view->getCallbackOnClick()(view);
    EXPECT_TRUE(testsupport::TestAccess::menuShownOf(*layer));
    // node_voice is left out of this second list: the stills stored by SetUp have voice id 0, so
    // there is no voice button to bring back.
    for (const char* node : {"node_back", "node_title", "ccb_left", "ccb_right"})
        EXPECT_TRUE(layer->getNodeVisible(node)) << node;
}

TEST_F(PrinceGalleryDetailLayerTest, TheVoiceButtonNeedsAnObtainedStillWithAVoice) {
    // Three stills take the conditions apart: 1 is obtained and its voice 70 exists, 2 has the
    // same voice but is not obtained, and 3 is obtained but names voice 71, which has no row. Only
    // still 1 may offer the button.
    MVoice voice;
    voice.voiceId = 70;
    voice.voiceFileId = "vo_70";
    MVoiceDao::updateEntity(voice);
    still(1, 70);
    still(2, 70);
    still(3, 71); // no such voice
    for (int id : {1, 3}) {
        TGetStill got;
        got.accountId = 5;
        got.stillId = id;
        TGetStillDao::updateEntity(got);
    }
    struct Case {
        int still;
        bool offered;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.still);
        PrinceGalleryDetailLayer* layer = viewer({c.still}, c.still);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getNodeVisible("node_voice"), c.offered);
        layer->removeFromParent();
    }
}

TEST_F(PrinceGalleryDetailLayerTest, AStillOfOnePrinceIsTitledWithItsBaseFormsNameAndStory) {
    MCard prince;
    prince.cardId = 10;
    prince.name = "Aurel";
    MCardDao::updateEntity(prince);
    MStory story;
    story.storyId = 500;
    story.storySubtitle = "First Snow";
    MStoryDao::updateEntity(story);
    for (int id : {1, 2}) {
        MStoryStill row;
        row.storyId = 500;
        row.stillId = id;
        MStoryStillDao::updateEntity(row);
    }
    cardStill(10, 1);
    cardStill(10, 2);
    cardStill(11, 2); // shared by two princes

    PrinceGalleryDetailLayer* layer = viewer({1, 2}, 1);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getNodeVisible("txt_title1"));
    // Still 1 belongs to card 10 alone, so the upper title joins that card's name and the story's
    // subtitle with a space: "Aurel" and "First Snow".
    EXPECT_EQ(layer->getText("txt_title1"), "Aurel First Snow");
    EXPECT_EQ(layer->getNodePosition("txt_title2"), engine::Vec2(0, -11));
    layer->removeFromParent();

    layer = viewer({1, 2}, 2);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getNodeVisible("txt_title1"));
    // Without the upper title the still's own name sits higher, at -3 instead of -11.
    EXPECT_EQ(layer->getNodePosition("txt_title2"), engine::Vec2(0, -3));
    layer->removeFromParent();

    // The same shared still 2, now with card 10 given: the viewer knows which prince is meant, so
    // the upper title is back.
    layer = viewer({1, 2}, 2, 10); // opened from the prince's gallery
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getNodeVisible("txt_title1"));
}

TEST_F(PrinceGalleryDetailLayerTest, PagesTwoAwayLetTheirPicturesGo) {
    PrinceGalleryDetailLayer* layer = viewer({1, 2, 3, 4, 5}, 1);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(testsupport::TestAccess::pageImageOf(*layer, 0), nullptr);
    ASSERT_NE(testsupport::TestAccess::pageImageOf(*layer, 1), nullptr);
    EXPECT_EQ(testsupport::TestAccess::pageImageOf(*layer, 2), nullptr)
        << "only the shown page and its neighbours";
    // Each arrow press gets its own 30 frames, so the first scroll is over before the second
    // begins: page 0 to 1, then 1 to 2.
    layer->onArrow(1);
    frames(30);
    layer->onArrow(1);
    frames(30);
    EXPECT_EQ(layer->getPageView()->getCurPageIndex(), 2);
    // The release is called directly rather than waited for. The image node of page 0 is still
    // there afterwards, since the check below dereferences it.
    layer->releaseUnusePageResource();
    // Page 0 is two away: nothing of it is awaited any more.
    EXPECT_EQ(testsupport::TestAccess::loadingReasonsOf(*testsupport::TestAccess::pageImageOf(*layer, 0)), 0);
    // Page 3 is next to the shown page 2, so it must have been given an image by now.
    EXPECT_NE(testsupport::TestAccess::pageImageOf(*layer, 3), nullptr);
}

TEST_F(PrinceGalleryDetailLayerTest, BackGoesBackOnceAndAnEmptyListShowsNothing) {
    // An empty list with still id 0 must still build a layer; there is no entry to show, so the
    // arrows and the title stay hidden.
    PrinceGalleryDetailLayer* layer = viewer({}, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getEntries().empty());
    EXPECT_FALSE(layer->getNodeVisible("ccb_left"));
    EXPECT_FALSE(layer->getNodeVisible("ccb_right"));
    EXPECT_FALSE(layer->getNodeVisible("node_title"));
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr); // a second press while the scene changes
    EXPECT_TRUE(layer->getIsMovePage());
}

} // namespace
