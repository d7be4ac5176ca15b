// The prince browser of the resource download scene: the list page (five portraits a
// page, no wrap), the detail page (wrap-around, still portraits, busy until loaded) and
// the layer's modes, gauge and detail level, read from their layout files.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"
#include "Classes/pelmora/Scene/startup/PrincePickerLayer.h"
#include "Classes/pelmora/Scene/startup/PrincePickerListPage.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Entries differ in id and phrase while the two numbers stay 5 and 7. Id 202 gets "phrase 202";
// the detail page test looks for that text, and for the 5 as the portrait's x position.
std::vector<PrincePickerInfo> princes(std::initializer_list<long> ids) {
    std::vector<PrincePickerInfo> list;
    for (long id : ids)
        list.push_back(PrincePickerInfo{id, 5.f, 7.f, "phrase " + std::to_string(id)});
    return list;
}

// Gives a test a running scene and a temporary directory that is searched ahead of the resources.
// A test decides which portraits exist by writing them there with picture(), loads a page with
// load(), and waits with waitIdle() before it checks anything that follows a load or a page
// change.
class PrincePickerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        // Without the variable the paths start at ".", so the working directory then has to be the
        // source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        // One real picture provides the bytes for all portraits the tests write. If it cannot be
        // read, the assertion ends the set-up here and the test body is not run.
        png = engine::FileUtils::getInstance()->getStringFromFile(
            root + "/tests/fixtures/Classes/parts/images/prince/pri_00001_full.png");
        ASSERT_FALSE(png.empty());
        // The temporary directory comes first, so a file written there wins over a resource of the
        // same relative path. The test with the changed layout depends on this order.
        engine::FileUtils::getInstance()->setSearchPaths({files.path() + "/", root + "/resources/"});
        // load() adds its node to the running scene, so one has to be in place before a test body
        // starts; the frame after it lets the director take the scene up.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    // The three DAOs are singletons and outlast a single test. They are destroyed before the base
    // fixture ends, so the next test begins with new instances instead of those holding card 202
    // and its voice actor.
    void TearDown() override {
        MCardDao::destroyInstance();
        MCvDao::destroyInstance();
        MCvInsideDao::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // The content is the same under any name, so what a test controls is which files exist, not
    // what they show.
    void picture(const std::string& name) { files.write("images/prince/" + name, png); }
    // Null means that the layout did not load or that its root is of another type, so callers
    // assert the result first. The scene keeps the node alive, and the caller gets a plain pointer
    // it must not release. The frame lets the node enter the scene before it is used.
    template <class T> T* load(const char* path) {
        auto* node = dynamic_cast<T*>(PartsBase::loadUI(path));
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        frames(1);
        return node;
    }
    // A timeout after five seconds fails the test but returns from this helper alone: the caller's
    // next lines still run.
    void waitIdle(const std::function<bool()>& busy) {
        ASSERT_TRUE(pumpUntil([&] { return !busy(); }, 5s));
    }

    testsupport::TempDir files{"picker"};
    std::string png;
};

// Keeps the picked ids in order, so comparing the whole list shows a missing pick, a wrong one and
// a second one alike.
struct Picks : PrincePickerListPageListener {
    void onClickedPrince(long cardId) override { ids.push_back(cardId); }
    std::vector<long> ids;
};

// Counts over the five fixed slots of a page, not over the princes. A slot is hidden when the page
// has no prince for it or no picture to show.
int visibleButtons(PrincePickerListPage* page) {
    int shown = 0;
    for (int i = 0; i < PrincePickerListPage::kPerPage; ++i)
        if (page->getNodeVisible("portrait[" + std::to_string(i) + "]")) ++shown;
    return shown;
}

TEST_F(PrincePickerTest, ListPagePagesFiveAtATimeWithoutWrapping) {
    // The name needs three-digit ids: 101 gives "pri_00101_l.png".
    for (long id = 101; id <= 111; ++id)
        picture("pri_00" + std::to_string(id) + "_l.png");
    auto* page = load<PrincePickerListPage>("ccbi/parts/startup/princePicker/PrincePickerListPage");
    ASSERT_TRUE(page);
    // Eleven princes fill pages of 5, 5 and 1, which makes three pages, numbered 0 to 2.
    page->setupContents(princes({101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
    EXPECT_EQ(page->getPageCount(), 3);
    // The steps build on one another, and the page is the one expected after the delta. From 0 the
    // pages go 0, 1, 2; the next +1 stays at 2, -2 jumps straight to 0 and the last -1 stays at 0.
    // An arrow shows just where there is a page on that side.
    struct Step {
        int delta;
        int page;
        int buttons;
        bool left, right;
    } steps[] = {{0, 0, 5, false, true}, {1, 1, 5, true, true},   {1, 2, 1, true, false},
                 {1, 2, 1, true, false}, {-2, 0, 5, false, true}, {-1, 0, 5, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        // The first step has no delta, so it checks what setupContents alone leaves.
        if (s.delta) page->changePage(s.delta);
        waitIdle([&] { return page->isBusy(); });
        EXPECT_EQ(page->getCurrentPage(), s.page);
        EXPECT_EQ(visibleButtons(page), s.buttons);
        EXPECT_EQ(page->getNodeVisible("_swipeLeft"), s.left);
        EXPECT_EQ(page->getNodeVisible("_swipeRight"), s.right);
        // The dots have to agree with the page after refused changes too.
        EXPECT_EQ(page->getPageController()->getCurrentPage(), s.page);
    }
}

// A layout without the dots' holder pages as well, with no indicator left pointing at a freed one.
TEST_F(PrincePickerTest, ListPageWithoutItsDotsHolderPagesWithoutDots) {
    for (long id = 101; id <= 107; ++id)
        picture("pri_00" + std::to_string(id) + "_l.png");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // Read by its path in the source tree, as the changed copy is going to be written under the
    // same relative path in the temporary directory.
    std::string layout = engine::FileUtils::getInstance()->getStringFromFile(
        std::string(src ? src : ".") +
        "/resources/ccbi/parts/startup/princePicker/PrincePickerListPage.ccbi");
    // The 17 characters replaced are the name's 15 and its two quotes. The new text does not
    // contain the one searched for, so the loop ends once all occurrences are renamed.
    for (std::size_t at; (at = layout.find("\"_pageController\"")) != std::string::npos;)
        layout.replace(at, 17, "\"_otherHolder\"");
    files.write("ccbi/parts/startup/princePicker/PrincePickerListPage.ccbi", layout);
    auto* page = load<PrincePickerListPage>("ccbi/parts/startup/princePicker/PrincePickerListPage");
    ASSERT_TRUE(page);
    // Proves that the renamed layout was the one loaded; with the normal layout the rest would
    // test nothing special.
    ASSERT_EQ(page->getObject("_pageController"), nullptr);
    // Set up twice with frames between, because the second call is the one that would meet an
    // indicator freed after the first.
    page->setupContents(princes({101, 102, 103, 104, 105, 106}));
    frames(2); // the frame's pool is emptied
    page->setupContents(princes({101, 102, 103, 104, 105, 106, 107}));
    frames(2);
    EXPECT_EQ(page->getPageController(), nullptr);
    page->changePage(1);
    waitIdle([&] { return page->isBusy(); });
    EXPECT_EQ(page->getCurrentPage(), 1);
    // Seven princes leave two for page 1.
    EXPECT_EQ(visibleButtons(page), 2);
}

TEST_F(PrincePickerTest, ListPageTapPicksAndDragsChangeThePageOnlyPastAFifth) {
    for (long id = 101; id <= 107; ++id)
        picture("pri_00" + std::to_string(id) + "_l.png");
    auto* page = load<PrincePickerListPage>("ccbi/parts/startup/princePicker/PrincePickerListPage");
    ASSERT_TRUE(page);
    Picks picks;
    page->setDelegate(&picks);
    page->setupContents(princes({101, 102, 103, 104, 105, 106, 107}));
    // A point inside the third portrait, in world coordinates as the touches need them. On page 0
    // slot 2 holds prince 103.
    const engine::Vec2 third = page->getObject("portrait[2]")->convertToWorldSpace(engine::Vec2(28, 40));
    // A press that moves less than the tap limit picks the prince.
    engine::input::touchBegan(1, third.x, third.y);
    // The press ends 8 units from where it began, which still counts as a tap.
    engine::input::touchMoved(1, third.x - 8, third.y);
    engine::input::touchEnded(1, third.x - 8, third.y);
    EXPECT_EQ(picks.ids, std::vector<long>{103});
    // Exactly a fifth of the width stays; a little more pages on, and picks nothing.
    const float fifth = 0.2f * engine::Director::getInstance()->getVisibleSize().width;
    // Both drags go left from the same point, one by exactly a fifth of the visible width and one
    // by 6 more.
    for (float distance : {fifth, fifth + 6.f}) {
        engine::input::touchBegan(2, third.x, third.y);
        engine::input::touchMoved(2, third.x - distance, third.y);
        engine::input::touchEnded(2, third.x - distance, third.y);
        waitIdle([&] { return page->isBusy(); });
        // Thirty more frames pass before the next touch and the checks, time for the contents to
        // come to rest.
        frames(30);
    }
    EXPECT_EQ(page->getCurrentPage(), 1);
    // The list still holds the one pick of the tap, so the drags added none although they began on
    // a portrait.
    EXPECT_EQ(picks.ids, std::vector<long>{103});
    // The last page cannot be dragged further left.
    engine::input::touchBegan(3, third.x, third.y);
    engine::input::touchMoved(3, third.x - 100, third.y);
    // Checked while the finger is still down: the contents must not follow it at all, rather than
    // follow and slide back.
    EXPECT_FLOAT_EQ(page->getObject("_contents")->getPositionX(), 0.f);
    engine::input::touchEnded(3, third.x - 100, third.y);
    EXPECT_EQ(page->getCurrentPage(), 1);
}

TEST_F(PrincePickerTest, ListPagePortraitFallsBackToCardThreeOrStaysHidden) {
    picture("pri_00101_l.png");
    auto* page = load<PrincePickerListPage>("ccbi/parts/startup/princePicker/PrincePickerListPage");
    ASSERT_TRUE(page);
    page->setupContents(princes({101, 102, 0}));
    EXPECT_EQ(visibleButtons(page), 1); // 102 has no picture and neither has card 3; 0 is no card
    // The fallback picture appears after the page was built, so setupPage() has to look the files
    // up again. Prince 102 then shows the picture of card 3, which makes two visible portraits
    // with 101.
    picture("pri_00003_l.png");
    page->setupPage();
    EXPECT_EQ(visibleButtons(page), 2);
    // The fallback is for a card without a picture. Id 0 names no card, so its slot stays hidden
    // even now that card 3 has one.
    EXPECT_FALSE(page->getNodeVisible("portrait[2]"));
}

TEST_F(PrincePickerTest, DetailPageWrapsShowsTheTextsAndIsNeverLeftBusy) {
    // The rows have to be in the DAOs before the page shows the prince. The voice actor is reached
    // in two steps: the MCvInside row of card 202 gives cvId 9, and the MCv row 9 gives "Voice".
    MCard card;
    card.cardId = 202;
    card.name = "Prince B";
    card.detail = "long";
    card.shortDetail = "short";
    MCardDao::updateEntity(card);
    MCv cv;
    cv.cvId = 9;
    cv.cvName = "Voice";
    MCvDao::updateEntity(cv);
    MCvInside inside;
    inside.cvId = 9;
    inside.seqNo = 1;
    inside.cardId = 202;
    MCvInsideDao::updateEntity(inside);
    picture("pri_00201_full.png"); // 202 and 203 have no portrait
    auto* page = load<PrincePickerDetailPage>("ccbi/parts/startup/princePicker/PrincePickerDetailPage");
    ASSERT_TRUE(page);
    // Set before the contents, so the portraits are loaded as still pictures and the "_full" file
    // is enough.
    page->enableHighDetail(false);
    page->active(true);
    page->setupContents(princes({201, 202, 203}));
    waitIdle([&] { return page->isBusy(); });
    // setupContents starts on a random prince, so the page is set by hand before the texts of 202
    // are checked.
    page->setCurrentPage(1);
    waitIdle([&] { return page->isBusy(); });
    EXPECT_EQ(page->getText("name"), "Prince B");
    EXPECT_EQ(page->getText("shortDetail"), "short");
    EXPECT_EQ(page->getText("phrase"), "phrase 202");
    EXPECT_EQ(page->getText("voiceactor"), "CV: Voice");
    // From 202 at index 1 the steps reach 203, wrap forward to 201, wrap back to 203 and return to
    // 202. The arrows stay visible at both ends because there is always a neighbour to go to.
    struct Step {
        int delta;
        long card;
    } steps[] = {{1, 203}, {1, 201}, {-1, 203}, {-1, 202}};
    for (const Step& s : steps) {
        page->changePage(s.delta);
        // 202 and 203 have no portrait file, so this wait also checks that a failed load ends the
        // busy state; otherwise it would time out.
        waitIdle([&] { return page->isBusy(); });
        EXPECT_EQ(page->getCardId(), s.card);
        EXPECT_TRUE(page->getNodeVisible("_swipeLeft"));
        EXPECT_TRUE(page->getNodeVisible("_swipeRight"));
    }
    // One step back from 202 reaches 201, the prince whose portrait exists, so the sprite can be
    // checked.
    page->changePage(-1);
    waitIdle([&] { return page->isBusy(); });
    EXPECT_EQ(page->getCardId(), 201);
    EXPECT_EQ(page->getText("voiceactor"), "CV: "); // no voice actor row for 201
    auto* portrait = dynamic_cast<engine::Sprite*>(page->getObject("portrait"));
    ASSERT_TRUE(portrait);
    EXPECT_TRUE(portrait->isVisible());
    // 5 is the first number princes() puts in each entry.
    EXPECT_FLOAT_EQ(portrait->getPositionX(), 5.f);
}

TEST_F(PrincePickerTest, DetailPageStartsOnARandomPrince) {
    auto* page = load<PrincePickerDetailPage>("ccbi/parts/startup/princePicker/PrincePickerDetailPage");
    ASSERT_TRUE(page);
    page->enableHighDetail(false);
    std::set<int> starts;
    // If the five starts are equally likely, forty equal ones in a row have a chance of 1 in 5 to
    // the power of 39, so luck will not fail this check.
    for (int i = 0; i < 40; ++i) {
        page->setupContents(princes({1, 2, 3, 4, 5}));
        waitIdle([&] { return page->isBusy(); });
        starts.insert(page->getCurrentIndex());
    }
    EXPECT_GT(starts.size(), 1u);
    page->setupContents({}); // nothing to show, nothing to divide by
    EXPECT_FALSE(page->isBusy());
}

// Opens the whole layer from its layout, with the list page and the detail page inside it;
// TestAccess reaches the parts the layer does not expose.
class PrincePickerLayerTest : public PrincePickerTest {
protected:
    PrincePickerLayer* open(std::vector<PrincePickerInfo> list) {
        auto* layer =
            dynamic_cast<PrincePickerLayer*>(PartsBase::loadUI("ccbi/cn/scene/startup/StartLoading"));
        if (!layer) return nullptr;
        // The princes are set before the layer joins the scene, so its entry already finds them.
        // The scene then keeps the layer alive.
        layer->setupContents(std::move(list));
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(1);
        return layer;
    }
};

TEST_F(PrincePickerLayerTest, EntersInProfileModeWithBackDisabled) {
    PrincePickerLayer* layer = open(princes({301, 302}));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getMode(), PrincePickerLayer::PROFILE);
    EXPECT_FALSE(testsupport::TestAccess::listPageOf(*layer)->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::detailPageOf(*layer)->isActive());
    EXPECT_TRUE(layer->getNodeVisible("loadingGage"));
    EXPECT_FALSE(layer->getNodeVisible("finishedLoading"));
    // Both ways back are tried, the key and the button. The frames after them give a wrongly
    // accepted switch time to show in the mode and in the active page.
    engine::input::keyBack();
    layer->onClickBackButton(nullptr, 32);
    frames(30);
    EXPECT_EQ(layer->getMode(), PrincePickerLayer::PROFILE);
    EXPECT_TRUE(testsupport::TestAccess::detailPageOf(*layer)->isActive());
}

TEST_F(PrincePickerLayerTest, ModeSwitchesRefuseASecondSwitchAndUnknownPrinceShowsTheFirst) {
    PrincePickerLayer* layer = open(princes({301, 302, 303}));
    ASSERT_TRUE(layer);
    // The detail page must have finished loading before a switch is asked for, so that the fade is
    // what the refusal below depends on.
    waitIdle([&] { return testsupport::TestAccess::detailPageOf(*layer)->isBusy(); });
    // The layer enters with back disabled, so the test enables it to reach the list.
    testsupport::TestAccess::setBackEnabled(*layer, true);
    layer->onClickBackButton(nullptr, 32);
    EXPECT_TRUE(layer->isChanging());
    layer->changeToProfile(302); // refused while the fade runs
    waitIdle([&] { return layer->isChanging(); });
    // Had the call for 302 been accepted during the fade, the mode would be PROFILE again.
    EXPECT_EQ(layer->getMode(), PrincePickerLayer::SELECTOR);
    EXPECT_TRUE(testsupport::TestAccess::listPageOf(*layer)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::detailPageOf(*layer)->isActive());
    // No entry has id 999, so the page falls back to index 0, which is prince 301.
    layer->changeToProfile(999);
    // Two things run one after the other or together, the fade and the portrait's load, and the
    // checks need both to be over.
    waitIdle([&] { return layer->isChanging() || testsupport::TestAccess::detailPageOf(*layer)->isBusy(); });
    EXPECT_EQ(layer->getMode(), PrincePickerLayer::PROFILE);
    EXPECT_EQ(testsupport::TestAccess::detailPageOf(*layer)->getCardId(), 301);
    EXPECT_TRUE(layer->getNodeVisible("backButtonLabel"));
}

TEST_F(PrincePickerLayerTest, GaugeCutsTheBarAndHidesTheMegabytesWithoutATotal) {
    PrincePickerLayer* layer = open(princes({301}));
    ASSERT_TRUE(layer);
    engine::Sprite* bar = testsupport::TestAccess::loadingBarOf(*layer);
    ASSERT_TRUE(bar);
    // The bar is 200 wide when full and is cut in proportion, so 0.5 gives 100. At 0.999 the text
    // is cut down to "99%" while the bar already reaches 199.8: "100%" is not shown early. A
    // fraction above 1 counts as 1.
    struct Case {
        float fraction;
        const char* text;
        float width;
    } cases[] = {{0.f, "0%", 0.f}, {0.5f, "50%", 100.f}, {0.999f, "99%", 199.8f}, {1.5f, "100%", 200.f}};
    for (const Case& c : cases) {
        layer->setLoadingPercent(c.fraction);
        EXPECT_EQ(layer->getText("percent"), c.text);
        // The width of the texture rectangle is compared, because the bar is cut and not scaled;
        // the tolerance covers float rounding.
        EXPECT_NEAR(bar->getTextureRect().size.width, c.width, 0.01f);
        EXPECT_FALSE(layer->getNodeVisible("percentSize"));
    }
}

TEST_F(PrincePickerLayerTest, OnePrinceWithoutItsFaceSheetMakesEveryPortraitStill) {
    // Prince 301 gets both of his sheets and 302 lacks the "_all" one. Alone, 301 is shown in high
    // detail; listed with 302 he is not, since the choice is made once for the whole list.
    for (const char* name : {"pri_00301_sps.plist", "pri_00301_sps_all.plist", "pri_00302_sps.plist"})
        files.write(std::string("images/prince/") + name, "{}");
    PrincePickerLayer* high = open(princes({301}));
    ASSERT_TRUE(high);
    EXPECT_TRUE(testsupport::TestAccess::highDetailOf(*testsupport::TestAccess::detailPageOf(*high)));
    PrincePickerLayer* low = open(princes({301, 302}));
    ASSERT_TRUE(low);
    EXPECT_FALSE(testsupport::TestAccess::highDetailOf(*testsupport::TestAccess::detailPageOf(*low)));
}

} // namespace
