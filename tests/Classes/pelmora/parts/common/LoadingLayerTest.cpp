// The loading covers of a screen layer: the four loading parts, the module that shows
// one at a time under its black fade, and the layer's own loading operations.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnectSimple.h"
#include "Classes/pelmora/parts/common/PelmoraPrinceLoading.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Three below the largest int, and one below the fade's order, so the part lies above ordinary
// children of the layer but under the fade.
constexpr int kPartZ = 2147483644;

// A button of the screen below the covers.
struct PressCounter : engine::Ref {
    int pressed = 0;
    // The signature has to fit cccontrol_selector, which passes the sender and the event.
    void onPress(engine::Ref*, unsigned int) { ++pressed; }
};
constexpr int kFadeZ = 2147483645;

// Puts a screen layer into the scene and keeps a pointer to its loading module. The tests start
// covers through the layer or the module, let frames pass, and then read the state through the
// helpers below. The classes defined by the custom loader library, the master data tables and the
// tips are shared between tests, so TearDown resets them.
class LoadingLayerTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The loaders must be known before a cover loads its layout, or the nodes would not get
        // their own classes.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The account row added by PrinceTipsTest carries the same id, 77.
        PlatformUtils::set64AccoutId("77");
        layer = PelmoraCoreLayer::create();
        scene->addChild(layer);
        // The layer owns the module; this pointer is borrowed.
        module = layer->getLoadingLayerModule();
    }
    void TearDown() override {
        // These tables are singletons; passing null leaves them without rows for the next test.
        for (IGameDataRepository* repo : std::vector<IGameDataRepository*>{
                 MTipsDao::getInstance(), MTipsGroupDao::getInstance(),
                 MDateActivationConditionDao::getInstance(), MCardDao::getInstance(), MCvDao::getInstance(),
                 MCvInsideDao::getInstance(), TAccountDao::getInstance()})
            repo->resetEntities(nullptr, false, false);
        ConfigTips::destroyInstance();
        CardResourceManager::destroyInstance();
        PartsFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        PlatformUtils::resetForTests();
    }
    // The layer's direct children as the scene dump shows them.
    std::vector<std::string> covers() const {
        std::vector<std::string> lines;
        // The dump indents by two spaces per level. A line such as "  LayerColor ..." is a direct
        // child and is kept without its indent, while "    Sprite ..." lies deeper and is dropped,
        // as is the line of the layer itself.
        std::istringstream in(engine::dumpSceneText(layer));
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("  ", 0) == 0 && line[2] != ' ') lines.push_back(line.substr(2));
        return lines;
    }
    // The dump line of the first direct child of that type ("" when none).
    std::string cover(const std::string& type) const {
        for (const std::string& line : covers())
            if (line.rfind(type + " ", 0) == 0) return line;
        return "";
    }
    // Gives -1 when there is no fade layer, a value that no real opacity from 0 to 255 can be
    // mistaken for.
    int fadeOpacity() const {
        return testsupport::TestAccess::fadeLayerOf(*module)
                   ? testsupport::TestAccess::fadeLayerOf(*module)->getOpacity()
                   : -1;
    }
    // False both for a hidden part and for no part at all; tests that must tell these apart also
    // look at covers() or at the part pointer.
    bool partVisible() const { return module->getLoadingPart() && module->getLoadingPart()->isVisible(); }

    // Stays null here; PrinceTipsTest creates and deletes it.
    testsupport::TempFileRoot* root = nullptr;
    PelmoraCoreLayer* layer = nullptr;
    LoadingLayerModule* module = nullptr;
};

// --- the module ---

TEST_F(LoadingLayerTest, TheLayerOwnsOneModuleWhosePartLiesUnderTheFade) {
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(layer->layerModules.count("LoadingLayerModule"), 1u);
    layer->showLoadingConnect();
    ASSERT_NE(module->getLoadingPart(), nullptr);
    EXPECT_EQ(module->getLoadingPart()->getParent(), layer);
    EXPECT_EQ(module->getLoadingPart()->getLocalZOrder(), kPartZ);
    EXPECT_EQ(testsupport::TestAccess::fadeLayerOf(*module)->getLocalZOrder(), kFadeZ);
    // The fade has to span the full 320x568 screen, or the part would show through at the edges
    // while it darkens.
    EXPECT_EQ(testsupport::TestAccess::fadeLayerOf(*module)->getContentSize(), engine::Size(320, 568));
    // Drawn in that order above the screen; the transparent fade covers a visible part.
    const std::vector<std::string> lines = covers();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("PelmoraLoadingConnect ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("LayerColor ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("opacity=0"), std::string::npos);
    // A hidden node is marked with visible=false in the dump, so the part is shown when the mark
    // is missing.
    EXPECT_EQ(lines[0].find("visible=false"), std::string::npos);
}

TEST_F(LoadingLayerTest, ShowFadesFollowTheirTimes) {
    struct Step {
        int frame; // frames since the show, 30 a second
        int opacity;
        bool partShown;
    };
    struct Case {
        float fadeIn, fadeOut;
        std::vector<Step> steps;
    };
    // The opacities follow from 30 frames a second. With 0.3 s each way, darkening takes 9 frames,
    // so frame 5 has 255 * 5 / 9 = 142. Clearing starts 3 frames after full black, at frame 12, so
    // frame 15 has two thirds of 255, which is 170, and frame 21 has 0.
    const Case cases[] = {
        {0, 0, {{0, 0, true}, {30, 0, true}}},
        // Opaque black at once over the part, cleared after 0.1 s over 0.3 s.
        {0, 0.3f, {{0, 255, true}, {3, 255, true}, {9, 85, true}, {12, 0, true}, {20, 0, true}}},
        // Darkens first; the part appears under the black, which then clears.
        {0.3f,
         0.3f,
         {{0, 0, false}, {5, 142, false}, {10, 255, true}, {11, 255, true}, {15, 170, true}, {21, 0, true}}},
    };
    // Each case starts while the cover of the case before is still up, so a show also has to reset
    // a fade that has already run.
    for (const Case& c : cases) {
        layer->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 0), c.fadeIn, c.fadeOut);
        int at = 0;
        for (const Step& s : c.steps) {
            // Steps count from the show, so only the difference to the previous step is run; for
            // step 0 that is no frame at all, and the state right after the call is checked.
            frames(s.frame - at);
            at = s.frame;
            // The tolerance of 3 absorbs rounding in the fade's steps.
            EXPECT_NEAR(fadeOpacity(), s.opacity, 3) << c.fadeIn << "/" << c.fadeOut << " frame " << s.frame;
            EXPECT_EQ(partVisible(), s.partShown) << c.fadeIn << "/" << c.fadeOut << " frame " << s.frame;
        }
    }
}

TEST_F(LoadingLayerTest, AnImmediateHideRemovesTheCoverOnTheNextFrameThenCallsBack) {
    int calls = 0;
    layer->showLoadingConnect();
    layer->hideLoadingLayer([&] { ++calls; }, 0, 0);
    EXPECT_FALSE(partVisible());
    // The part is hidden at once, but part and fade stay children of the layer until the next
    // frame, and the callback waits with them.
    EXPECT_EQ(covers().size(), 2u);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_TRUE(covers().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(module->getLoadingPart(), nullptr);
    // More frames must not run the callback a second time.
    frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingLayerTest, AFadedHideDarkensHidesThePartAndClears) {
    int calls = 0;
    layer->showLoadingConnect();
    layer->hideLoadingLayer([&] { ++calls; }, 0.2f, 0.2f);
    // Half of the 0.2 s darkening has passed, hence about half of 255. The part is still visible
    // because it may vanish only under full black.
    seconds(0.1f);
    EXPECT_NEAR(fadeOpacity(), 128, 15);
    EXPECT_TRUE(partVisible());
    // At 0.23 s the black has been reached and the part is hidden under it; clearing has at most
    // just begun, so the opacity is still above 200.
    seconds(0.13f);
    EXPECT_FALSE(partVisible());
    EXPECT_GT(fadeOpacity(), 200);
    EXPECT_EQ(calls, 0);
    // At 0.43 s both fades, 0.4 s together, are over: the cover is gone and the callback has run.
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(covers().empty());
}

TEST_F(LoadingLayerTest, OnlyTheLastStoredCallbackRunsAndAStoredOneWaitsForTheNextCover) {
    std::vector<std::string> log;
    layer->hideLoadingConnect(); // nothing shown: nothing happens
    // Without a cover the callback is stored rather than run or dropped, and the frames that
    // follow do not call it.
    module->hideLoadingLayer([&] { log.push_back("early"); }, 0, 0);
    frames(2);
    EXPECT_TRUE(log.empty());
    layer->showLoadingConnect();
    // A null callback also counts as the last one stored, which is how "early" is lost.
    module->hideLoadingLayerWithDelay(0.2f, nullptr); // drops "early"
    module->hideLoadingLayer([&] { log.push_back("first"); }, 0.3f, 0.3f);
    // Comes while the first hide is still pending; its callback takes the place of "first", and
    // the cover is removed once.
    module->hideLoadingLayer([&] { log.push_back("second"); }, 0.3f, 0.3f);
    seconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(covers().empty());

    log.clear();
    // Stored with no cover up, so it is still waiting when the next cover is shown.
    module->hideLoadingLayer([&] { log.push_back("stored"); }, 0, 0);
    layer->showLoadingConnect();
    // A new cover replaces the old one at once, without fade and without callback.
    // Held, so that the new cover cannot take the old one's freed address.
    engine::RefPtr<engine::Node> first(module->getLoadingPart());
    layer->showLoadingConnectLayerWithBand(engine::Color4B(0, 0, 0, 255), 0, 0);
    EXPECT_NE(module->getLoadingPart(), first.get());
    // Still one part and one fade: the replaced part has left the layer at once instead of piling
    // up beneath the new one.
    EXPECT_EQ(covers().size(), 2u);
    frames(2);
    EXPECT_TRUE(log.empty());
    layer->hideLoadingLayer(0, 0); // an empty callback replaces the stored one
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(covers().empty());
}

TEST_F(LoadingLayerTest, ADelayedHideKeepsThePartShownUntilItsTime) {
    int calls = 0;
    layer->showLoadingConnect();
    // This hide has no fade: the part stays fully visible with the fade at 0 until the 0.5 s are
    // over, then everything goes together.
    module->hideLoadingLayerWithDelay(0.5f, [&] { ++calls; });
    seconds(0.4f);
    EXPECT_TRUE(partVisible());
    EXPECT_EQ(fadeOpacity(), 0);
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(covers().empty());
}

// --- connecting indicators ---

TEST_F(LoadingLayerTest, ConnectingIndicatorsTakeTheirBackgroundColourAndSwallowTouches) {
    PressCounter counter;
    // A reference, so each check reads the counter's current value.
    const int& pressed = counter.pressed;
    auto* below = engine::ControlButton::create();
    // The button fills the whole screen, so a tap that gets past the cover is certain to press it.
    below->setPreferredSize(engine::Size(320, 568));
    below->setPosition(160, 284);
    below->addTargetWithActionForControlEvents(&counter, cccontrol_selector(PressCounter::onPress),
                                               engine::Control::EventType::TOUCH_UP_INSIDE);
    layer->addChild(below);

    layer->showLoadingConnect();
    auto* connect = dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart());
    ASSERT_NE(connect, nullptr);
    // The background is fully transparent here, yet the tap is swallowed: opacity has no say in
    // whether touches pass.
    EXPECT_EQ(connect->getObject("background")->getOpacity(), 0);
    engine::input::tap(160, 284);
    EXPECT_EQ(pressed, 0);

    // The reverse case: a nearly opaque background, but the tap goes through to the button below.
    layer->showTouchableLoadingConnectLayerWithBackGroundColor(engine::Color4B(10, 20, 30, 200), 0, 0);
    connect = dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart());
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->getObject("background")->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(connect->getObject("background")->getOpacity(), 200);
    EXPECT_FALSE(connect->getNodeVisible("_btnDummy"));
    engine::input::tap(160, 284);
    EXPECT_EQ(pressed, 1);
    // Turning the flag off makes the same cover swallow touches again, so the count stays at 1.
    connect->setTouchEnableFlg(false);
    engine::input::tap(160, 284);
    EXPECT_EQ(pressed, 1);

    module->showLoadingConnectSimpleLayerWithBackgroundColor(engine::Color4B(1, 2, 3, 64), 0, 0);
    auto* simple = dynamic_cast<PelmoraLoadingConnectSimple*>(module->getLoadingPart());
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->getObject("background")->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(simple->getObject("background")->getOpacity(), 64);
    simple->setBackGroundSize(engine::Size(100, 50));
    // The position is the lower left corner that centres the new size on the screen: (320 - 100) /
    // 2 = 110 and (568 - 50) / 2 = 259.
    EXPECT_EQ(simple->getObject("background")->getPosition(), engine::Vec2(110, 259));
    EXPECT_EQ(simple->getObject("background")->getContentSize(), engine::Size(100, 50));
}

TEST_F(LoadingLayerTest, TheBandIndicatorTilesItsPatternInsideTheBand) {
    layer->showLoadingConnectLayerWithBand(engine::Color4B(0, 0, 0, 128), 0, 0);
    auto* connect = dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart());
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(connect->getNodeVisible("loadingBand"));
    engine::Node* parent = connect->getObject("patternParent");
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    auto* clip = dynamic_cast<engine::ClippingNode*>(parent->getChildren().at(0));
    ASSERT_NE(clip, nullptr);
    // The stencil is what cuts the pattern to the band; its rectangle must match the band, or
    // tiles would spill over or leave a gap.
    auto* stencil = dynamic_cast<engine::Sprite*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getTextureRect(), engine::Rect(0, 0, 320, 40)); // band size times band scale
    // 24 tiles make 8 columns by 3 rows. The last one is in column 7 and row 2, counted from 0,
    // with a step of 52.5 both ways: x is 367.5 - 6.5 = 361 and y is 105 - 5 = 100.
    ASSERT_EQ(clip->getChildrenCount(), 24u);
    engine::Node* last = clip->getChildren().at(23);
    EXPECT_EQ(last->getPosition(), engine::Vec2(52.5f * 7 - 6.5f, 52.5f * 2 - 5));
    EXPECT_EQ(last->getScale(), 0.75f);
    EXPECT_EQ(last->getOpacity(), 25);
}

TEST_F(LoadingLayerTest, TheDelayedIndicatorAppearsOnlyWhenNoHideCameFirst) {
    layer->showLoadingConnectLayerWithDelay(1);
    seconds(0.5f);
    // Comes before the delay is over, with no part on screen yet, and must cancel the pending
    // show; the wait that follows runs past its time.
    layer->hideLoadingConnect();
    seconds(1);
    EXPECT_TRUE(covers().empty());

    layer->showLoadingConnectLayerWithDelay(1);
    seconds(1.1f);
    auto* connect = dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart());
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->getObject("background")->getOpacity(), 64);
    EXPECT_EQ(fadeOpacity(), 0);
    EXPECT_TRUE(partVisible());
    layer->hideLoadingConnect();
    frames(1);
    EXPECT_TRUE(covers().empty());
    // Longer than another full delay, so a timer that repeated would bring the indicator back.
    seconds(1.5f); // fired once only
    EXPECT_TRUE(covers().empty());
}

TEST_F(LoadingLayerTest, VoiceBanksAlreadyAtHandEndTheIndicatorAtOnce) {
    int calls = 0;
    layer->downloadVoiceData(12345, [&] { ++calls; }); // no such card: nothing to fetch
    // The callback has run before downloadVoiceData returns, without a frame in between.
    EXPECT_EQ(calls, 1);
    ASSERT_NE(dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart()), nullptr);
    EXPECT_EQ(module->getLoadingPart()->getObject("background")->getOpacity(), 64);
    // The indicator was created and hidden again within the same call; as with an immediate hide,
    // it leaves the layer on the next frame.
    EXPECT_FALSE(partVisible());
    frames(1);
    EXPECT_TRUE(covers().empty());
}

TEST_F(LoadingLayerTest, WithoutItsModuleTheLayerShowsNothing) {
    // The map holds plain pointers that the layer owns, so the module is deleted by hand and its
    // entry erased, which keeps the layer from finding it again. The fixture's module pointer
    // dangles from here on and must not be used in this test.
    delete layer->layerModules["LoadingLayerModule"];
    layer->layerModules.erase("LoadingLayerModule");
    EXPECT_EQ(layer->getLoadingLayerModule(), nullptr);
    layer->showLoadingConnect();
    layer->showCurtainLoadingLayer();
    // The walking cover reports failure by its return value; the other operations simply do
    // nothing.
    EXPECT_FALSE(layer->showChibiMovingLoadingLayer("park", "prince1", true));
    layer->hideLoadingLayer(0, 0);
    EXPECT_TRUE(covers().empty());
}

// The prince picture: the sprite in the node that the mask's clipping node holds.
engine::Sprite* princePicture(engine::Node* node) {
    // Accepting null lets the callers pass a node without checking it; the result is null as well.
    if (!node) return nullptr;
    // Inside a clipping node the sprite is expected exactly two levels down, in a node that the
    // clipping node holds. The search does not go deeper there, while other nodes are searched
    // depth first.
    if (dynamic_cast<engine::ClippingNode*>(node)) {
        for (engine::Node* held : node->getChildren())
            for (engine::Node* child : held->getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        return nullptr;
    }
    for (engine::Node* child : node->getChildren())
        if (engine::Sprite* sprite = princePicture(child)) return sprite;
    return nullptr;
}

// --- tips screens ---

TEST_F(LoadingLayerTest, TipsAreShuffledTheSameWayEveryTimeAndATouchShowsTheNext) {
    layer->showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), 0, 0);
    auto* loading = dynamic_cast<PelmoraLoading*>(module->getLoadingPart());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getText("_labelTips"), "layout tip"); // no tips at all: the layout's text
    engine::input::tap(160, 284);
    EXPECT_EQ(loading->getText("_labelTips"), "layout tip");

    // MT19937's first outputs with its default seed pick j = 1 for i = 1 and j = 0 for i = 2.
    loading->setTips(std::vector<std::string>{"a", "b", "c"});
    // The shuffle starts from a, b, c. Swapping index 1 with itself changes nothing, and swapping
    // index 2 with index 0 gives c, b, a, the order the taps step through.
    EXPECT_EQ(loading->getText("_labelTips"), "c");
    engine::input::tap(160, 284);
    EXPECT_EQ(loading->getText("_labelTips"), "b");
    engine::input::tap(160, 284);
    EXPECT_EQ(loading->getText("_labelTips"), "a");
    // After the last tip the list starts again from its first.
    engine::input::tap(160, 284);
    EXPECT_EQ(loading->getText("_labelTips"), "c");
    // The same list gives the same first tip again, so the generator starts afresh on each call
    // instead of carrying on.
    loading->setTips(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(loading->getText("_labelTips"), "c");
    loading->setTips(std::vector<std::string>{"only"});
    // With one tip the step wraps round to the same entry.
    engine::input::tap(160, 284);
    EXPECT_EQ(loading->getText("_labelTips"), "only");
}

TEST_F(LoadingLayerTest, ATipsCategoryShowsItsTipsAndTheGaugeFollowsTheProgress) {
    // Filled directly, without a file; the categories are found by these keys, and "d1" is the one
    // tip that the default category can give.
    ConfigTips::getInstance()->tipsList = engine::ValueMap{
        {"default", engine::Value(engine::ValueVector{engine::Value("d1")})},
        {"game_over", engine::Value(engine::ValueVector{engine::Value("g1"), engine::Value("g2")})}};
    // Each call reports a little more progress, 0.1 then 0.2 then 0.3, and counts how often the
    // gauge has asked.
    int polls = 0;
    layer->showLoadingLayerWithTipsCategory(
        ConfigTips::CATEGORY_GAME_OVER, [&] { return ++polls * 0.1f; }, 0, 0, true);
    auto* loading = dynamic_cast<PelmoraLoading*>(module->getLoadingPart());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getContentSize(), engine::Size(568, 320)); // the landscape layout
    const std::string tip = loading->getText("_labelTips");
    // Either tip will do, since the test is about the category and not the order; "d1" would mean
    // that the wrong category was read.
    EXPECT_TRUE(tip == "g1" || tip == "g2") << tip;
    EXPECT_FALSE(loading->getNodeVisible("_nodeLoadingText"));
    EXPECT_TRUE(loading->getNodeVisible("_nodeDownloadGauge"));
    ASSERT_NE(dynamic_cast<LoadingProgressBar*>(loading->getObject("_downloadGauge")), nullptr);
    frames(3);
    EXPECT_EQ(polls, 3); // the gauge asks every frame

    // The short form: portrait, no gauge; a part entering the stage takes the default tips.
    layer->showLoadingLayerWithTipsCategory(ConfigTips::CATEGORY_GAME_OVER, 0, 0);
    loading = dynamic_cast<PelmoraLoading*>(module->getLoadingPart());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getContentSize(), engine::Size(320, 568));
    EXPECT_TRUE(loading->getNodeVisible("_nodeLoadingText"));
    EXPECT_FALSE(loading->getNodeVisible("_nodeDownloadGauge"));
    auto* fresh = dynamic_cast<PelmoraLoading*>(PartsBase::loadUI(PelmoraLoading::kLayout));
    ASSERT_NE(fresh, nullptr);
    // Set before the part enters the stage, so entering must overwrite it with the default
    // category's tip.
    fresh->setTips(std::vector<std::string>{"before"});
    scene->addChild(fresh);
    EXPECT_EQ(fresh->getText("_labelTips"), "d1");
}

// Tips rows for the prince tips screen: place 1 with the general group.
class PrinceTipsTest : public LoadingLayerTest {
protected:
    void SetUp() override {
        // The file root is made before the base fixture and deleted after it, so the art files
        // exist for as long as anything that may look for them.
        root = new testsupport::TempFileRoot();
        LoadingLayerTest::SetUp();
        MDateActivationCondition always;
        always.dateActivationId = 1;
        always.endDate = 4102444800; // 2100
        // A condition that holds on each day of the week and up to a far end date, so the tips do
        // not depend on when the test runs.
        always.week = {1, 1, 1, 1, 1, 1, 1};
        MDateActivationConditionDao::updateEntity(always);
        MTipsGroup group;
        group.tipsGroupId = 1;
        group.tipsPlace = TIPS_PLACE_STORY;
        // Links the group to the condition above; each tip added later joins this group through
        // its group id 1.
        group.dateActivationId = 1;
        MTipsGroupDao::updateEntity(group);
        TAccount account;
        account.accountId = 77;
        account.lv = 5;
        TAccountDao::updateEntity(account);
    }
    void TearDown() override {
        LoadingLayerTest::TearDown();
        delete root;
    }
    // A card id of 0 makes a tip that belongs to no prince and can appear on the text screen.
    void addTip(int id, std::int64_t cardId, const std::string& text) {
        MTips tip;
        tip.tipsId = id;
        tip.tipsGroupId = 1;
        tip.cardId = cardId;
        tip.tipsText = text;
        tip.beginnerFlg = true;
        MTipsDao::updateEntity(tip);
    }
    // The art counts as downloaded when its archive file exists, which is why placeholder content
    // is enough. Card 1 gives "pri_00001.cpk".
    void addCard(std::int64_t cardId, const std::string& name, bool withArt) {
        MCard card;
        card.cardId = cardId;
        card.name = name;
        MCardDao::updateEntity(card);
        char file[64];
        std::snprintf(file, sizeof file, "pelmora/prince/pri_%05lld.cpk", static_cast<long long>(cardId));
        if (withArt) root->write(file, "archive");
    }
};

TEST_F(PrinceTipsTest, ThePrinceScreenNeedsDownloadedArtElseTextTipsElseTheBlackIndicator) {
    layer->showPrinceLoadingLayerWithTipsCategory(TIPS_PLACE_STORY, 0, 0);
    auto* connect = dynamic_cast<PelmoraLoadingConnect*>(module->getLoadingPart());
    ASSERT_NE(connect, nullptr);
    // With no tips at all the cover falls back to the connecting indicator with an opaque
    // background.
    EXPECT_EQ(connect->getObject("background")->getOpacity(), 255);

    // Card 1 has a tip but no art, so the prince screen is still out of reach and the text screen
    // shows the tip without a card.
    addCard(1, "Prince One", false);
    addTip(1, 1, "needs art");
    addTip(2, 0, "text only");
    layer->showPrinceLoadingLayerWithTipsCategory(TIPS_PLACE_STORY, 0, 0);
    auto* loading = dynamic_cast<PelmoraLoading*>(module->getLoadingPart());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getText("_labelTips"), "text only");
    EXPECT_EQ(loading->getContentSize(), engine::Size(320, 568));

    // One card with art is enough to switch to the prince screen, even though tips without art are
    // still in the table.
    addCard(2, "Prince Two", true);
    addTip(3, 2, "with art");
    layer->showPrinceLoadingLayerWithTipsCategory(TIPS_PLACE_STORY, 0, 0);
    auto* prince = dynamic_cast<PelmoraPrinceLoading*>(module->getLoadingPart());
    ASSERT_NE(prince, nullptr);
    // Only the tip with art is shown (the base's third label is the tip).
    auto* base = prince->getChildren().at(1);
    EXPECT_EQ(dynamic_cast<engine::Label*>(base->getChildren().at(2))->getString(), "with art");
    EXPECT_EQ(prince->getText("_nodeLoadingText"), ""); // not a label: nothing read
}

TEST_F(PrinceTipsTest, ThePrinceScreenShowsNameVoiceActorAndTipAndStepsOnTouch) {
    addCard(1, "Prince One", true);
    addCard(2, "Prince Two", true);
    MCv actor;
    actor.cvId = 3;
    actor.cvName = "Actor";
    MCvDao::updateEntity(actor);
    // Voice rows tie an actor to a card: actor 3 speaks card 2, and card 1 stays without an actor.
    MCvInside voices;
    voices.cvId = 3;
    voices.seqNo = 1;
    voices.cardId = 2;
    MCvInsideDao::updateEntity(voices);
    // These tips are handed straight to the part and are not stored in the table, so neither place
    // nor date plays a role.
    MTips one, two, missing;
    one.cardId = 1;
    one.tipsText = "tip one";
    two.cardId = 2;
    two.tipsText = "tip two";
    missing.cardId = 9; // not in the card table: only the tip changes
    missing.tipsText = "tip nine";

    auto* prince = PelmoraPrinceLoading::createFromFile();
    ASSERT_NE(prince, nullptr);
    scene->addChild(prince);
    auto* base = prince->getChildren().at(1);
    // The base with the labels stays hidden until there is something to display.
    EXPECT_FALSE(base->isVisible());
    // The picture is cut to the mask: it moved into a clipping node under "_addNode".
    engine::Node* sprite = princePicture(prince);
    ASSERT_NE(sprite, nullptr);
    // Two steps up: the sprite's parent is the node that the clipping node holds.
    ASSERT_NE(dynamic_cast<engine::ClippingNode*>(sprite->getParent()->getParent()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(sprite->getParent()->getParent())->getAlphaThreshold(),
              0.6f);

    prince->setDispData(std::vector<MTips>{one, two});
    EXPECT_TRUE(base->isVisible());
    auto label = [&](int i) { return dynamic_cast<engine::Label*>(base->getChildren().at(i))->getString(); };
    // The test does not fix which of the two tips comes first. It notes the first one, and after
    // one tap expects the other.
    const bool oneFirst = label(2) == "tip one";
    engine::input::tap(160, 284);
    if (oneFirst) {
        EXPECT_EQ(label(0), "Prince Two");
        EXPECT_EQ(label(1), "CV:Actor");
        EXPECT_EQ(label(2), "tip two");
    } else {
        EXPECT_EQ(label(0), "Prince One");
        EXPECT_EQ(label(1), "CV:Actor"); // prince one has no actor: the label keeps its text
        EXPECT_EQ(label(2), "tip one");
    }
    // Card 9 has no row to take a name or an actor from, but its tip text still has to appear.
    prince->setDispData(missing);
    EXPECT_EQ(label(2), "tip nine");
    // A voice actor's name of any length is shown whole (300 bytes of three-byte characters).
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "\xe5\xa3\xb0";
    actor.cvName = longName;
    // Writes the row of actor 3 again with the long name; the next display has to read it from the
    // table anew.
    MCvDao::updateEntity(actor);
    prince->setDispData(two);
    EXPECT_EQ(label(1), "CV:" + longName);
    EXPECT_TRUE(label(0) == "Prince One" || label(0) == "Prince Two");

    // An empty list clears the tip instead of leaving the last one standing.
    prince->setDispData(std::vector<MTips>{});
    EXPECT_EQ(label(2), "");
}

TEST_F(PrinceTipsTest, EachPrincePictureReplacesTheLastInTheTextureCache) {
    addCard(1, "Prince One", true);
    auto* prince = PelmoraPrinceLoading::createFromFile();
    ASSERT_NE(prince, nullptr);
    scene->addChild(prince);
    engine::Sprite* sprite = princePicture(prince);
    ASSERT_NE(sprite, nullptr);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Makes sure that the layout's picture is cached at first; otherwise its absence later would
    // prove nothing.
    ASSERT_NE(cache->getTextureForKey("images/ui/test_8x4.png"), nullptr); // the layout's picture
    MTips one;
    one.cardId = 1;
    prince->setDispData(one);
    // The key is built from the card id, padded to five digits.
    engine::Texture2D* picture = cache->getTextureForKey("images/prince/pri_00001_full.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(sprite->getTexture(), picture);
    EXPECT_EQ(cache->getTextureForKey("images/ui/test_8x4.png"), nullptr);
    // Old and new picture share one key here, so dropping the old one without comparing would
    // remove the picture on show.
    prince->setDispData(one); // the same picture again stays in the cache
    EXPECT_EQ(cache->getTextureForKey("images/prince/pri_00001_full.png"), picture);
}

TEST_F(PrinceTipsTest, AWideFrameGetsTheLandscapePrinceLayout) {
    struct Case {
        float w, h;
        const char* name;
    };
    // The first label's text differs between the two layouts and so tells which was loaded. A
    // square frame, 640 by 640, still gets the upright one; the width must exceed the height.
    for (const Case& c : {Case{1136, 640, "landscape prince"}, Case{640, 640, "layout prince"}}) {
        // Set before the part is created, because the layout is chosen at that moment.
        engine::Director::getInstance()->getOpenGLView()->setFrameSize(c.w, c.h);
        auto* prince = PelmoraPrinceLoading::createFromFile();
        ASSERT_NE(prince, nullptr);
        auto* base = prince->getChildren().at(1);
        EXPECT_EQ(dynamic_cast<engine::Label*>(base->getChildren().at(0))->getString(), c.name);
    }
}

// --- curtain, door and walking figure ---

TEST_F(LoadingLayerTest, CurtainAndDoorCallBackWhenTheirTimelineEnds) {
    std::vector<std::string> log;
    // No cover is up, so this callback is neither run nor kept: "no part" does not turn up in the
    // log later.
    layer->openCurtainLoadingLayer([&] { log.push_back("no part"); });
    layer->showCurtainLoadingLayer();
    EXPECT_TRUE(partVisible());
    EXPECT_EQ(fadeOpacity(), 0);
    layer->openCurtainLoadingLayer([&] { log.push_back("opened"); });
    // The opening is still running after 0.4 s and over by 0.6 s, so the callback marks the end of
    // the timeline and not its start.
    seconds(0.4f);
    EXPECT_TRUE(log.empty());
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    layer->closeCurtainLoadingLayer([&] { log.push_back("closed"); });
    seconds(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));

    layer->showDoorLoadingLayer();
    // Opening without a callback is allowed; the second call runs the timeline again and reports
    // its end.
    layer->openDoorLoadingLayer(nullptr);
    seconds(0.6f);
    layer->openDoorLoadingLayer([&] { log.push_back("door"); });
    seconds(0.6f);
    EXPECT_EQ(log.back(), "door");
    // The position in which the finished timeline leaves the door.
    EXPECT_EQ(module->getLoadingPart()->getObject("door")->getPositionX(), 100.f);
}

TEST_F(LoadingLayerTest, AWalkingCoverWithoutFigureShowsItsBackgroundsAndNeverCallsBack) {
    int calls = 0;
    // False tells the caller that no figure could be loaded, but the cover with its backgrounds
    // stays up.
    EXPECT_FALSE(layer->showChibiMovingLoadingLayer("park", "prince1", true));
    PartsBase* part = module->getLoadingPart();
    ASSERT_NE(part, nullptr);
    auto* first = dynamic_cast<engine::Sprite*>(part->getObject("background_01"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey("images/backgrounds/park_01.png"));
    // Needed besides the comparison above, which would also hold if both textures were null.
    EXPECT_NE(first->getTexture(), nullptr);
    // With no figure there is no walk that could end, so a caller must not wait for this callback.
    layer->moveChibiLoadingLayer([&] { ++calls; }, true);
    seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(part->getObject("_spineNode")->getScaleX(), 0.5f);
}

TEST_F(LoadingLayerTest, AWalkingCoverBackgroundNameThatLeavesItsFolderLoadsNothing) {
    // Both names would lead back to the existing park picture if they were simply joined into a
    // path, so a load would be noticed.
    for (const char* name : {"../backgrounds/park", "/images/backgrounds/park"}) {
        layer->showChibiMovingLoadingLayer(name, "prince1", true);
        PartsBase* part = module->getLoadingPart();
        ASSERT_NE(part, nullptr);
        auto* first = dynamic_cast<engine::Sprite*>(part->getObject("background_01"));
        ASSERT_NE(first, nullptr);
        const engine::Texture2D* texture = first->getTexture();
        // The sprite may have no texture or keep the one from the layout; what counts is that the
        // path does not name the park picture.
        EXPECT_TRUE(!texture || texture->getPath().find("park") == std::string::npos) << name;
        // Removes the cover, so that the second name starts without a part left over from the
        // first.
        layer->hideLoadingLayer(0, 0);
        frames(1);
    }
}

// --- failures ---

TEST_F(LoadingLayerTest, AnUnreadableLayoutLeavesNoPartAndItsHideStillFinishes) {
    // With this search path no layout can be read, so creating a part fails.
    engine::FileUtils::getInstance()->setSearchPaths({"/nonexistent/"});
    int calls = 0;
    layer->showCurtainLoadingLayer();
    EXPECT_EQ(module->getLoadingPart(), nullptr);
    // The fade is made even without a part, and it is what lets the hide below run to its end.
    EXPECT_NE(testsupport::TestAccess::fadeLayerOf(*module), nullptr);
    // Without a part this callback is dropped, so the single call counted at the end comes from
    // the hide.
    layer->openCurtainLoadingLayer([&] { ++calls; });
    EXPECT_FALSE(layer->showChibiMovingLoadingLayer("park", "prince1", false));
    // The cover was asked for: its hide ends with the fade, or a screen waiting on it waits for good.
    layer->hideLoadingLayer([&] { ++calls; }, 0, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(testsupport::TestAccess::fadeLayerOf(*module), nullptr);
}

} // namespace

TEST_F(LoadingLayerTest, APrinceMemberOfTheWrongKindIsReportedAndLeavesTheMemberEmpty) {
    auto* prince = PelmoraPrinceLoading::create();
    // Holds the part for the length of the test; an object from create() is otherwise released by
    // the engine's autorelease pool.
    prince->retain();
    auto* sprite = engine::Sprite::create();
    sprite->retain();
    // The checks below work with differences to this count, as the sprite may also be held from
    // elsewhere.
    const unsigned before = sprite->getReferenceCount();
    EXPECT_TRUE(prince->onAssignCCBMemberVariable(prince, "_princeSprite", sprite));
    const unsigned held = sprite->getReferenceCount();
    EXPECT_EQ(held, before + 1); // the member holds it
    std::vector<std::string> lines;
    {
        // Captures the part's log lines only within this block; they are copied out before the
        // capture ends.
        const LogLines logged("Classes/pelmora/parts/common/PelmoraPrinceLoading");
        // A label under a sprite's name, then none at all: each is reported and the member is empty.
        prince->onAssignCCBMemberVariable(prince, "_princeSprite", engine::Label::create());
        EXPECT_EQ(sprite->getReferenceCount(), held - 1); // the node held before is let go
        // A null node counts as the wrong kind too and is reported, though the member is already
        // empty.
        prince->onAssignCCBMemberVariable(prince, "_princeSprite", nullptr);
        lines = logged.lines();
    }
    ASSERT_EQ(lines.size(), 2u);
    // The text stops before the number, so the check does not depend on where the report stands in
    // the source.
    EXPECT_NE(lines[0].find("function:onAssignCCBMemberVariable line:"), std::string::npos) << lines[0];
    // Gives back the two references taken by the retain calls above.
    sprite->release();
    prince->release();
}
