// A prince's story page: the read and secret counts of each form, the secret stories its
// double form lends to the sun form (numbers 1 and 2) and the moon form (above 2), the
// frame and charm by type, and the forms in type order; from its layout, what each thumbnail
// shows and where back and the global menu lead.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

// A card story of the current account; story ids are card id × 10 + sequence number.
void story(std::int64_t cardId, int seq, int subType, bool read) {
    MCardStory s;
    s.cardId = cardId;
    s.cardStorySeqNo = seq;
    s.cardStorySubType = subType;
    s.cardStoryTypeParam = cardId * 10 + seq;
    MCardStoryDao::updateEntity(s);
    if (!read) return;
    TStoryStatus t;
    t.accountId = PlatformUtils::getAccountId<long long>();
    t.storyId = s.cardStoryTypeParam;
    t.playStatus = 2;
    TStoryStatusDao::updateEntity(t);
}

void evolution(std::int64_t from, int type, std::int64_t to) {
    MCardEvolution e;
    e.cardId = from;
    e.characterType = static_cast<CharacterType>(type);
    e.evoAfterCardId = to;
    MCardEvolutionDao::updateEntity(e);
}

class PrinceStoryDetailLayerTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    void TearDown() override { PlatformUtils::resetForTests(); }
    struct Counts {
        int stories, read, secrets, secretsRead;
        bool operator==(const Counts&) const = default;
    };
    static Counts counts(std::int64_t cardId) {
        PrinceStoryDetailLayerThumbnail thumbnail(nullptr, "DoubleBase");
        thumbnail.loadCardStatus(cardId);
        const auto [stories, read, secrets, secretsRead] = testsupport::TestAccess::storyCountsOf(thumbnail);
        return {stories, read, secrets, secretsRead};
    }
};

TEST_F(PrinceStoryDetailLayerTest, EachFormCountsItsOwnStoriesAndItsSideOfTheDoubleForm) {
    // 100 → 200 (sun), 300 (moon); both → 400, whose secrets are shared out by number.
    evolution(100, 1, 200);
    evolution(100, 2, 300);
    evolution(200, 4, 400);
    evolution(300, 4, 400);
    for (int seq = 1; seq <= 3; ++seq)
        story(200, seq, 0, true);
    story(200, 4, 3, true); // its own secret, read
    story(300, 1, 0, false);
    story(400, 1, 3, true);  // a sun-side secret; the sun form has one of its own
    story(400, 2, 4, false); // sun side
    story(400, 3, 5, true);  // moon side
    story(400, 4, 0, true);  // an ordinary story of the double form: counted by nobody here
    EXPECT_EQ(counts(200), (Counts{3, 3, 2, 1}));
    EXPECT_EQ(counts(300), (Counts{1, 0, 1, 1}));
    EXPECT_EQ(counts(100), (Counts{0, 0, 0, 0}));
}

TEST_F(PrinceStoryDetailLayerTest, FrameAndCharmFollowTheCharacterType) {
    using T = PrinceStoryDetailLayerThumbnail;
    EXPECT_EQ(T::getFramePath(CharacterType::Sun), "images/ui/fra_00006.png");
    EXPECT_EQ(T::getCharmPath(CharacterType::Moon), "images/ui/ico_00124.png");
    EXPECT_EQ(T::getFramePath(CharacterType::Twinkle), "images/ui/fra_00052.png");
    EXPECT_EQ(T::getCharmPath(CharacterType::Twinkle), "images/ui/ico_00408.png");
    EXPECT_EQ(T::getFramePath(CharacterType::None), "") << "no form to frame";
    EXPECT_EQ(T::getCharmPath(static_cast<CharacterType>(9)), "");
}

} // namespace

namespace {

using namespace std::chrono_literals;

class PrinceStoryDetailBackTest : public screenfixture::ScreenRequestTest {};

// Back, and the menu's story pages, go back through the history to the story pages, which are
// told to keep their search and page; another menu choice is a plain change.
TEST_F(PrinceStoryDetailBackTest, BackAndTheMenusStoryPagesReturnThroughTheHistoryKeepingThePage) {
    const struct {
        const char* name;
        int menu; // 0: the caption's back
        int landing;
        bool kept;
    } cases[] = {{"back", 0, SCENE_PRINCE_PRINCE_STORY, true},
                 {"the menu's story pages", SCENE_PRINCE_PRINCE_STORY, SCENE_PRINCE_PRINCE_STORY, true},
                 {"the menu's gacha", SCENE_GACHA_TOP, SCENE_GACHA_TOP, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        history->standIn(SCENE_PRINCE_PRINCE_STORY, SCENE_PRINCE_PRINCE_STORY_DETAIL);
        auto* screen = openScreen<PrinceStoryDetailLayer>(PrinceStoryDetailLayer::kLayout);
        ASSERT_NE(screen, nullptr);
        frames(30);
        if (c.menu == 0) {
            screen->pressedBack(nullptr);
        } else {
            ASSERT_NE(screen->getGlobalMenu(), nullptr);
            screen->getGlobalMenu()->changeScene(static_cast<PelmoraSceneType>(c.menu));
        }
        ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
        EXPECT_EQ(history->types, std::vector<int>{c.landing});
        auto* pages = dynamic_cast<PrincePrinceStoryLayerParameter*>(history->parameters.back().get());
        EXPECT_EQ(pages != nullptr && pages->returnFromDetail, c.kept);
        screen->removeFromParent();
        frames(2);
        ApplicationManager::getInstance()->clearSceneHistory();
        ApplicationManager::getInstance()->setSceneManager(manager);
    }
}

// The device back closes an open popup of the screen and stays; the next one leaves.
TEST_F(PrinceStoryDetailBackTest, TheBackKeyClosesAnOpenPopupFirst) {
    engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
    history->standIn(SCENE_PRINCE_PRINCE_STORY, SCENE_PRINCE_PRINCE_STORY_DETAIL);
    auto* screen = openScreen<PrinceStoryDetailLayer>(PrinceStoryDetailLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    frames(30);
    screen->viewSingleButtonPopup("note", "OK",
                                  engine::CallFunc::create([screen] { screen->hidePopup(false); }), "");
    ASSERT_TRUE(
        pumpUntil([&] { return screen->getCurrentPopup() && screen->getCurrentPopup()->isOpen(); }, 3s));
    history->types.clear();
    screen->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getCurrentPopup() == nullptr; }, 3s));
    frames(60);
    EXPECT_TRUE(history->types.empty()) << "the popup went, the screen stays";
    screen->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
    EXPECT_EQ(history->types, std::vector<int>{SCENE_PRINCE_PRINCE_STORY});
    screen->removeFromParent();
    frames(2);
    ApplicationManager::getInstance()->clearSceneHistory();
    ApplicationManager::getInstance()->setSceneManager(manager);
}

// What each thumbnail shows: the counts with their marks, the forms in type order, and a card
// outside the book darkened or, when its art stays hidden, masked.
TEST_F(PrinceStoryDetailBackTest, TheThumbnailsShowTheirCountsMarksAndTheBook) {
    const long long account = PlatformUtils::getAccountId<long long>();
    auto card = [](std::int64_t id, int archiveViewType) {
        MCard c;
        c.cardId = id;
        c.archiveViewType = archiveViewType;
        MCardDao::updateEntity(c);
    };
    auto open = [&](std::int64_t cardId) {
        auto* screen =
            dynamic_cast<PrinceStoryDetailLayer*>(PartsBase::loadUI(PrinceStoryDetailLayer::kLayout));
        if (!screen) return screen;
        screen->initialize(cardId);
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        frames(2);
        return screen;
    };
    // 100 in the book; its moon form 300 (art hidden) comes before its sun form 200 in the table.
    card(100, 0);
    card(200, 0);
    card(300, 2);
    TUserCardBook book;
    book.accountId = account;
    book.cardId = 100;
    TUserCardBookDao::updateEntity(book);
    evolution(100, 2, 300);
    evolution(100, 1, 200);
    for (int seq = 1; seq <= 3; ++seq)
        story(200, seq, 0, true);
    story(200, 4, 3, true);

    auto* screen = open(100);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getNodeVisible("nodeDouble"));
    EXPECT_FALSE(screen->getNodeVisible("nodeSingle"));
    EXPECT_TRUE(screen->getNodeVisible("nodeDoubleEvolved1"));
    // No stories: "0/0" without marks, and the base still counts as complete.
    EXPECT_EQ(screen->getText("labelStoryDoubleBase"), "0/0");
    EXPECT_FALSE(screen->getNodeVisible("completeDoubleBase"));
    EXPECT_TRUE(screen->getNodeVisible("frameCompleteDoubleBase"));
    // The sun form first: all read plus its read secret is one over the total, in yellow.
    EXPECT_EQ(screen->getText("labelStoryDoubleEvolved1"), "4/3");
    auto* label = dynamic_cast<engine::Label*>(screen->getObject("labelStoryDoubleEvolved1"));
    ASSERT_NE(label, nullptr);
    const engine::Color3B yellow = PartsBaseObj::_color3BYellow;
    const engine::Color4B text = label->getTextColor();
    EXPECT_TRUE((text.r == yellow.r && text.g == yellow.g && text.b == yellow.b) ||
                label->getColor() == yellow);
    EXPECT_TRUE(screen->getNodeVisible("completeDoubleEvolved1"));
    EXPECT_TRUE(screen->getNodeVisible("iconSecretStoryReadDoubleEvolved1"));
    EXPECT_FALSE(screen->getNodeVisible("iconSecretStoryDoubleEvolved1"));
    // Outside the book: the secret cover, no prince button, a dark picture...
    EXPECT_TRUE(screen->getNodeVisible("nodeSecretDoubleEvolved1"));
    EXPECT_FALSE(screen->getBtnEnable("buttonPrinceDoubleEvolved1"));
    engine::Node* sun = screen->getObject("princeDoubleEvolved1");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(sun->getOpacity(), 128);
    // ...or, with its art hidden, no picture but the mask.
    EXPECT_FALSE(screen->getNodeVisible("princeDoubleEvolved2"));
    EXPECT_TRUE(screen->getNodeVisible("maskDoubleEvolved2"));
    EXPECT_FALSE(screen->getBtnEnable("buttonPrinceSingleBase"));
    screen->removeFromParent();

    // One form: the single layout. None: the double layout without its evolved places.
    card(500, 0);
    card(600, 0);
    evolution(500, 1, 600);
    card(700, 0);
    const struct {
        std::int64_t cardId;
        bool single, evolvedShown;
    } layouts[] = {{500, true, true}, {700, false, false}};
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.cardId);
        auto* shown = open(c.cardId);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getNodeVisible("nodeSingle"), c.single);
        EXPECT_EQ(shown->getNodeVisible("nodeDouble"), !c.single);
        if (!c.single) {
            EXPECT_FALSE(shown->getNodeVisible("nodeDoubleEvolved1"));
            EXPECT_FALSE(shown->getNodeVisible("nodeDoubleEvolved2"));
        }
        EXPECT_EQ(shown->getBtnEnable("buttonStoryDoubleBase"), !c.single);
        shown->removeFromParent();
    }
    frames(2);
}

// The ten buttons: the prince buttons open the card's detail preview, the story buttons its
// story list (the card chosen first); the base, the first form in type order, the second; only
// the first press of the screen acts.
TEST_F(PrinceStoryDetailBackTest, EachButtonOpensItsFormsDetailOrStoriesOnce) {
    auto card = [](std::int64_t id) {
        MCard c;
        c.cardId = id;
        MCardDao::updateEntity(c);
    };
    card(100);
    card(200);
    card(300);
    evolution(100, 2, 300); // the moon form first in the table, second by type
    evolution(100, 1, 200);
    const struct {
        const char* name;
        const char* handler; // the layout's selector
        bool stories;
        std::int64_t card;
    } cases[] = {
        {"prince, double base", "onClickPrinceDoubleBase", false, 100},
        {"prince, single base", "onClickPrinceSingleBase", false, 100},
        {"prince, double first", "onClickPrinceDoubleEvolved1", false, 200},
        {"prince, single evolved", "onClickPrinceSingleEvolved", false, 200},
        {"prince, double second", "onClickPrinceDoubleEvolved2", false, 300},
        {"stories, double base", "onClickStoryDoubleBase", true, 100},
        {"stories, single base", "onClickStorySingleBase", true, 100},
        {"stories, double first", "onClickStoryDoubleEvolved1", true, 200},
        {"stories, single evolved", "onClickStorySingleEvolved", true, 200},
        {"stories, double second", "onClickStoryDoubleEvolved2", true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        ConfigPrinceStory::getInstance()->setSelectCardId(0);
        auto* screen =
            dynamic_cast<PrinceStoryDetailLayer*>(PartsBase::loadUI(PrinceStoryDetailLayer::kLayout));
        ASSERT_NE(screen, nullptr);
        screen->initialize(100);
        engine::Director::getInstance()->getRunningScene()->addChild(screen);
        frames(2);
        testsupport::pressSelector(screen, c.handler);
        testsupport::pressSelector(screen, c.handler);
        testsupport::pressSelector(screen, cases[0].handler);
        ASSERT_EQ(history->types.size(), 1u) << "one press acts";
        if (c.stories) {
            EXPECT_EQ(history->types[0], SCENE_PRINCE_PRINCE_STORY_LIST);
            EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), c.card);
        } else {
            EXPECT_EQ(history->types[0], SCENE_PRINCE_DETAIL);
            auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(history->parameters[0].get());
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->dispType, PrinceDetailLayerParameter::kDispCardPreview);
            EXPECT_EQ(detail->targetId, c.card);
            EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), 0) << "no card chosen";
        }
        screen->removeFromParent();
        frames(2);
        ApplicationManager::getInstance()->setSceneManager(manager);
    }
}

} // namespace
