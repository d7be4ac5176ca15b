// The archive's prince detail and its version selector: what a card form or a style shows,
// the evolution step, the hidden not-met prince, the back key over the selector, and the
// versions listed around a prince.
#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/navigation/StoryArchiveLayerParameter.h"
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "tests/Classes/pelmora/Scene/archive/ArchiveTestRows.h"
#include "tests/support/FramePump.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using archivetest::card;
using archivetest::evolution;
using archivetest::met;
using Ids = std::vector<long>;

// Drives one detail layer at a time. A test writes the rows it needs, calls open(), presses the
// layer's handlers directly with null senders, and reads the outcome from the layer itself, from
// the ArchivePrinceDetailParameter singleton, and from `manager`, which records in `types` the
// scene changes asked of it and in `last` the parameter given.
class ArchivePrinceDetailLayerTest : public screenrecord::RecordedScreenTest<PrinceFullLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        manager->accepts = true;
    }
    void TearDown() override {
        // The layer leaves its parent before the base class tears down. The release info is
        // destroyed too, because a list of unreleased ids set by one test would otherwise filter
        // the versions of the next.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
        ConfigCardReleaseInfo::destroyInstance();
    }
    // Writes two rows: an ordinary card with this id, and the link that makes it an alternative of
    // `main`. The main card is not created here, so the test adds it itself. `seqNo` decides the
    // place among the alternatives.
    static void alternative(std::int64_t id, std::int64_t main, int seqNo) {
        card(id);
        MAlternativeCard a;
        a.cardId = id;
        a.mainCardId = main;
        a.seqNo = seqNo;
        MAlternativeCardDao::updateEntity(a);
    }
    static void style(std::int64_t id, std::int64_t base) {
        MPrinceStyle s;
        s.princeStyleId = id;
        s.baseCardId = base;
        s.styleName = "style" + std::to_string(id);
        s.detail = "style profile";
        MPrinceStyleDao::updateEntity(s);
    }
    // createFromFile() takes no arguments, so the type and id have to be in the singleton before
    // it is called. A layer opened earlier is removed first, which lets a test loop over cases.
    // The ASSERT ends only this method, not the test that called it.
    void open(ArchiveType type, long id) {
        if (layer) layer->removeFromParent();
        ArchivePrinceDetailParameter::getInstance()->setParameter(type, id);
        layer = ArchivePrinceDetailLayer::createFromFile();
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        settle();
    }
    // The picture's resources (asked of the fixture server, which has none) and its load.
    void settle() {
        // Waits up to 300 frames for the page-move flag to drop. Running out of frames is not
        // reported here, so tests that need the layer unlocked assert getIsMovePage() themselves.
        testsupport::runFramesUntil([this] { return !layer->getIsMovePage(); }, 300);
    }
    // False for a hidden node and also for a name the layer does not know, so
    // EXPECT_FALSE(shown(...)) passes in both cases.
    bool shown(const char* name) {
        engine::Node* node = layer->getObject(name);
        return node && node->isVisible();
    }

    ArchivePrinceDetailLayer* layer = nullptr;
};

TEST_F(ArchivePrinceDetailLayerTest, AStyleShowsItsOwnButtonsAndIsNotMetUntilOwned) {
    // No met() row is written for either id, which is what makes the style count as not met.
    card(10001);
    style(900001, 10001);
    open(ArchiveType::PrinceStyle, 900001);
    EXPECT_EQ(layer->getCurrentCardId(), 900001);
    EXPECT_EQ(layer->getBaseId(), 900001);
    for (const char* name : {"_storyButtonNode", "_galleryButtonNode", "_nodeEvolutionButton"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : {"_nodeVersionButton", "img_style", "_textNotMeet"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("expand_button"));
    EXPECT_EQ(testsupport::TestAccess::profileTextOf(*layer), "style profile");
}

TEST_F(ArchivePrinceDetailLayerTest, TheEvolutionButtonCyclesTheFormsAndAnEvolvedFormNotMetIsGrey) {
    card(10001, 4);
    card(10002, 3);
    card(10003, 3);
    evolution(10001, CharacterType::Sun, 10002);
    evolution(10001, CharacterType::Moon, 10003);
    met(10001);
    open(ArchiveType::Card, 10001);
    ASSERT_EQ(testsupport::TestAccess::evolutionListOf(*layer).size(), 3u);
    EXPECT_TRUE(shown("_nodeEvolutionButton"));
    EXPECT_FALSE(shown("_nodeVersionButton"));
    EXPECT_FALSE(shown("_textNotMeet"));
    // Starts with the index before any press, so three presses give four entries: 0, 1, 2 and back
    // to 0.
    std::vector<int> seen{testsupport::TestAccess::evolutionIndexOf(*layer)};
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(layer->getIsMovePage()) << "the picture of step " << i << " never came";
        layer->onClickedEvolutionButton(nullptr, 0);
        settle();
        seen.push_back(testsupport::TestAccess::evolutionIndexOf(*layer));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    // The evolved forms are not met: grey, told so, no full view.
    layer->onClickedEvolutionButton(nullptr, 0);
    settle();
    EXPECT_EQ(layer->getCurrentCardId(), 10002);
    EXPECT_TRUE(shown("_textNotMeet"));
    EXPECT_FALSE(shown("expand_button"));
    EXPECT_EQ(testsupport::TestAccess::figureOf(*layer), nullptr);
}

TEST_F(ArchivePrinceDetailLayerTest, ANotMetHiddenPrinceShowsNoPictureAndLeavesTheButtonsUsable) {
    card(10001, 3, 2);
    open(ArchiveType::Card, 10001);
    EXPECT_TRUE(shown("_nodeHidden"));
    // With no picture to load, nothing will arrive later to unlock the layer; the move flag has to
    // be down already or the buttons stay dead.
    EXPECT_EQ(layer->getPicture(), nullptr);
    EXPECT_FALSE(layer->getIsMovePage());
    EXPECT_FALSE(shown("_profileDetailButtonNode")); // a one-line profile
}

TEST_F(ArchivePrinceDetailLayerTest, TheFullViewOpensOnceWithTouchesOff) {
    card(10001);
    met(10001);
    open(ArchiveType::Card, 10001);
    ASSERT_FALSE(layer->getIsMovePage());
    layer->onClickedExpandButton(nullptr, 0);
    // The second press comes before any frame has run and must be ignored, so exactly one change
    // is recorded. The ASSERT on the list keeps `last` from being read when there was none.
    layer->onClickedExpandButton(nullptr, 0);
    ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_FULL}));
    EXPECT_EQ(manager->last.cardId, 10001);
    EXPECT_FALSE(manager->last.isTouchEnabled);
}

// A way out the scene manager refuses (during a transition, a screen the program does not hold)
// leaves the screen usable: the back key still leaves.
TEST_F(ArchivePrinceDetailLayerTest, AWayOutTheSceneManagerRefusesLeavesTheScreenUsable) {
    card(10001);
    met(10001);
    using Press = void (ArchivePrinceDetailLayer::*)(engine::Ref*, unsigned int);
    enum class By { Button, Back, Menu };
    // `press` is set only for By::Button; the other two kinds go through keyBackClicked() and the
    // menu. `asked` is the exact list of changes requested while the manager refuses, and it is
    // empty where nothing may be asked.
    const struct {
        const char* what;
        By by;
        Press press;
        bool previous; // a screen stands before this one in the history
        std::vector<int> asked;
    } cases[] = {
        {"full view",
         By::Button,
         &ArchivePrinceDetailLayer::onClickedExpandButton,
         true,
         {SCENE_PRINCE_FULL}},
        {"stories", By::Button, &ArchivePrinceDetailLayer::onClickedStoryButton, true, {SCENE_STORY_ARCHIVE}},
        {"gallery",
         By::Button,
         &ArchivePrinceDetailLayer::onClickedGalleryButton,
         true,
         {SCENE_PRINCE_GALLERY}},
        {"voices", By::Button, &ArchivePrinceDetailLayer::onClickedVoiceButton, true, {SCENE_VOICE_ARCHIVE}},
        {"back", By::Back, nullptr, true, {SCENE_ARCHIVE_PRINCE_SELECT}},
        // Nothing to go back to: no change is asked, and the screen must not stay locked.
        {"back with nothing before", By::Back, nullptr, false, {}},
        // The menu clears the history and locks itself before the screen makes the change.
        {"menu", By::Menu, nullptr, true, {SCENE_TOP_PAGE}},
    };
    constexpr unsigned kTouchUpInside = 32;
    ApplicationManager* app = ApplicationManager::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(ArchiveType::Card, 10001);
        app->clearSceneHistory();
        if (c.previous) app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_SELECT, nullptr));
        app->pushSceneExec(SceneBuildInfo(SCENE_ARCHIVE_PRINCE_DETAIL, nullptr));
        PelmoraGlobalMenu* menu = layer->getGlobalMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(layer->caption, nullptr);
        // Cleared after the history is set up, so that only requests from the press onward are
        // compared. Refusal starts here too, once the layer has opened normally.
        manager->types.clear();
        manager->accepts = false;
        if (c.by == By::Button)
            (layer->*c.press)(nullptr, 0);
        else if (c.by == By::Back)
            layer->keyBackClicked(nullptr);
        else
            menu->pressedTop(nullptr, kTouchUpInside);
        // The case with no history asks for nothing and runs through the full 300 frames. The 30
        // that follow give a repeated request time to appear, and the layer, menu and caption time
        // to come back.
        testsupport::runFramesUntil([this] { return !manager->types.empty(); }, 300);
        frames(30);
        EXPECT_EQ(manager->types, c.asked);
        EXPECT_FALSE(layer->getIsMovePage()) << "the screen takes touches again";
        EXPECT_FALSE(menu->getIsMovePage()) << "the menu takes touches again";
        EXPECT_TRUE(layer->caption->isVisible() && !layer->caption->isHidden()) << "the caption is back";
        EXPECT_TRUE(layer->caption->getButtonEnable()) << "the caption's back button is on";
        manager->accepts = true;
        // With changes accepted again, one more way out must add exactly one entry. After the
        // refused gallery the list reads SCENE_PRINCE_GALLERY, SCENE_ARCHIVE_PRINCE_SELECT; after
        // the refused menu it reads SCENE_TOP_PAGE twice.
        std::vector<int> left = c.asked;
        // The menu case had a previous screen, but the menu has cleared the history by now, so it
        // belongs with the case that has nothing to go back to.
        if (c.previous && c.by != By::Menu) {
            layer->keyBackClicked(nullptr);
            left.push_back(SCENE_ARCHIVE_PRINCE_SELECT);
        } else {
            // With no history the back key stays; the menu still leads away.
            layer->keyBackClicked(nullptr);
            frames(30);
            EXPECT_FALSE(layer->getIsMovePage()) << "a back with nothing before stays usable";
            menu->pressedTop(nullptr, kTouchUpInside);
            left.push_back(SCENE_TOP_PAGE);
        }
        testsupport::runFramesUntil([&] { return manager->types.size() == left.size(); }, 300);
        EXPECT_EQ(manager->types, left) << "the player leaves";
    }
}

TEST_F(ArchivePrinceDetailLayerTest, TheGalleryOpensOnceThroughTheCaptionWithTheNavigatorsGreeting) {
    card(10001);
    met(10001);
    open(ArchiveType::Card, 10001);
    layer->onClickedGalleryButton(nullptr, 0);
    // Both presses land before the caption has gone, and the voice flag is already set at that
    // point. The gallery itself is asked for some frames later; ten more frames would reveal a
    // second request.
    layer->onClickedGalleryButton(nullptr, 0);
    EXPECT_TRUE(ConfigNaviVoice::getInstance()->getIsPlayNaviVoice());
    testsupport::runFramesUntil([this] { return !manager->types.empty(); }, 300);
    frames(10);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_GALLERY}));
}

TEST_F(ArchivePrinceDetailLayerTest, TheStoryButtonOpensTheBaseFormsStoryArchiveOnceTheCaptionHasGone) {
    card(10001);
    card(10002);
    evolution(10001, CharacterType::Sun, 10002);
    met(10001);
    met(10002);
    // Opened on the evolved form, so that the card id handed to the story archive can be told from
    // the one on screen: it must be 10001, not 10002.
    open(ArchiveType::Card, 10002);
    ASSERT_FALSE(layer->getIsMovePage());
    // The fixture's manager is typed for PrinceFullLayerParameter, so a second one records the
    // story parameter. It is swapped out again before release() gives up the reference from `new`,
    // and the fixture finds its own manager in place.
    auto* stories = new screenrecord::RecordingSceneManager<StoryArchiveLayerParameter>();
    ApplicationManager::getInstance()->setSceneManager(stories);
    layer->onClickedStoryButton(nullptr, 0);
    layer->onClickedStoryButton(nullptr, 0);
    EXPECT_TRUE(stories->types.empty());
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(stories->types, (std::vector<int>{SCENE_STORY_ARCHIVE}));
    EXPECT_EQ(stories->last.cardId, 10001);
    ApplicationManager::getInstance()->setSceneManager(manager);
    stories->release();
}

TEST_F(ArchivePrinceDetailLayerTest, TheBackKeyClosesTheSelectorFirstAndAChosenStyleIsKept) {
    card(10001);
    met(10001);
    alternative(10011, 10001, 1);
    style(900001, 10001);
    open(ArchiveType::Card, 10001);
    ASSERT_TRUE(shown("_nodeVersionButton"));
    layer->onClickedVersionButton(nullptr, 0);
    PrinceVersionSelectView* selector = testsupport::TestAccess::versionSelectViewOf(*layer);
    ASSERT_NE(selector, nullptr);
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::versionIdsOf(*selector), (Ids{10001, 10011, 900001}));
    EXPECT_TRUE(selector->isVisible());
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(layer->getIsMovePage());

    layer->onClickedVersionButton(nullptr, 0);
    EXPECT_EQ(testsupport::TestAccess::versionSelectViewOf(*layer), selector); // made once, shown again
    // Calls the OK callback directly with the id of a style. The choice has to reach both the
    // singleton, from which a newly created layer takes its type and id, and the type held by the
    // open layer.
    selector->getCallbackOnClickedOk()(900001);
    frames(4);
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getType(), ArchiveType::PrinceStyle);
    EXPECT_EQ(ArchivePrinceDetailParameter::getInstance()->getId(), 900001);
    EXPECT_EQ(testsupport::TestAccess::archiveTypeOf(*layer), ArchiveType::PrinceStyle);
    EXPECT_TRUE(shown("img_style"));

    // With the selector closed the back key leaves, once.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->getIsMovePage());
}

TEST_F(ArchivePrinceDetailLayerTest, VersionsAreTheBaseThenReleasedAlternativesByOrderThenReleasedStyles) {
    card(10001);
    card(10002);
    evolution(10001, CharacterType::Sun, 10002);
    // The rows go in out of order, so the expected list cannot come from insertion: alternatives
    // follow seqNo, 1 then 3, and style 900001 precedes 900002.
    alternative(10013, 10001, 3);
    alternative(10011, 10001, 1);
    alternative(10012, 10001, 2); // not released
    style(900002, 10001);
    style(900001, 10001);
    style(900003, 10001); // not released
    ConfigCardReleaseInfo::getInstance()->nonReleaseCardIds = {10012, 900003, 10001};
    struct Case {
        const char* what;
        long id;
        bool isCard;
        // Position in the returned list, counted from 0: in 10001, 10011, 10013, 900001, 900002
        // the alternative 10013 is at 2 and the style 900002 at 4.
        long index;
    };
    const Case cases[] = {
        {"the base card, listed though not released", 10001, true, 0},
        {"an evolved form opens on its pre-evolution card", 10002, true, 0},
        {"an alternative opens on itself", 10013, true, 2},
        {"an alternative not released falls back to the base", 10012, true, 0},
        {"a style", 900002, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        long index = -1;
        EXPECT_EQ(testsupport::TestAccess::versionListOf<PrinceVersionSelectView>(c.id, c.isCard, index),
                  (Ids{10001, 10011, 10013, 900001, 900002}));
        EXPECT_EQ(index, c.index);
    }
    long index = -1;
    card(20001);
    EXPECT_EQ(testsupport::TestAccess::versionListOf<PrinceVersionSelectView>(20001, true, index),
              (Ids{20001}));
}

} // namespace
