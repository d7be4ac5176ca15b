// The promotion screen: its stages in turn for each shape of promotion, the touches it takes
// in each state, the report of each promotion and where control goes at the end.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"
#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/Touch.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The promotion's stage layouts.
constexpr auto kStages = testsupport::TestAccess::promotionStagesOf<LoginJackLayer>();

using namespace std::chrono_literals;

// Builds one promotion and, as a side effect, stores a MMemoryPiece row for each rarity given; the
// rows stay in the DAO until the fixture's TearDown() destroys it. An empty opening, zero princes
// or an empty rarity list leaves that part of the promotion blank, which is how the cases below
// switch single stages off.
ConfigLoginJack::LoginjackInfo promotion(int id, std::string opening, int princes,
                                         std::vector<int> rarities) {
    ConfigLoginJack::LoginjackInfo info;
    info.loginjackId = id;
    info.openingText = std::move(opening);
    for (int i = 0; i < princes; ++i)
        info.princeList.push_back({i + 1, "prince", 0, 0});
    for (std::size_t i = 0; i < rarities.size(); ++i) {
        // The id is 70000 + id * 10 + index, so promotion 1 with two pieces gets 70010 and 70011.
        // Up to ten pieces per promotion keep the ids of different promotions apart.
        const std::int64_t memoryPieceId = 70000 + id * 10 + static_cast<std::int64_t>(i);
        MMemoryPiece row;
        row.memoryPieceId = memoryPieceId;
        row.name = "piece " + std::to_string(memoryPieceId);
        row.rare = static_cast<MemoryPieceRarityType>(rarities[i]);
        MMemoryPieceDao::updateEntity(row);
        info.memopiList.push_back({static_cast<int>(i) + 1, "", memoryPieceId});
    }
    return info;
}

// Runs the promotion layer as a scene and watches it from outside: pumpUntil() lets frames pass
// until a condition holds or the time is up, layer() finds the screen, and TestAccess reads the
// part it shows. Each test fills ConfigLoginJack's loginjackList before it starts the scene.
class LoginJackLayerTest : public StartupRoadFixture {
protected:
    // The piece rows go before the base fixture does. Tests that loop over cases also call this by
    // hand, so it has to leave a state from which SetUp() can start again.
    void TearDown() override {
        MMemoryPieceDao::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // Picks the finish reports out of everything the server recorded and keeps their order, so the
    // size is the number of reports sent and an empty result means none.
    std::vector<std::string> finishBodies() const {
        std::vector<std::string> bodies;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == ConfigLoginJack::API_LOGINJACK_SHOW_FINISH) bodies.push_back(r.paramText);
        return bodies;
    }
    // Looks at the direct children of the running scene and gives null while no scene runs or the
    // layer is not on it yet. The waits therefore test the result before they use it.
    LoginJackLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<LoginJackLayer*>(child)) return l;
        return nullptr;
    }
    // The stage a part stands for, by the member only its layout has.
    static std::string stageOf(PartsBase* part) {
        // No part gives "", while a part with none of the listed members gives "?".
        // playToClosing() passes over the first and notes the second, so an unexpected layout
        // shows up in the compared list.
        if (!part) return "";
        // The first member found names the stage, so the order of this list would matter for a
        // layout that held two of them.
        for (const char* member : {"_openingText", "_princeText", "memopiText", "txt_name", "_touchText"})
            if (part->getObject(member)) return member;
        return "?";
    }
    // Frames until the closing waits for its touch, noting each stage as it comes up and
    // asking at every frame whether a touch would be taken.
    std::vector<std::string> playToClosing(LoginJackLayer* l) {
        std::vector<std::string> stages;
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(160, 284));
        pumpUntil(
            [&] {
                const std::string stage = stageOf(testsupport::TestAccess::currentPartOf(*l));
                // Frames in a row on one stage make one entry, but a stage that comes back later
                // is noted again: two pieces give memopiText, txt_name, memopiText, txt_name.
                if (!stage.empty() && (stages.empty() || stages.back() != stage)) stages.push_back(stage);
                const int state = l->getState();
                // The state is read before the touch is offered, so the claim is judged against
                // the state the layer was in at that moment. States 2 and 6 are the two that take
                // a touch.
                const bool claimed = l->onTouchBegan(&touch, nullptr);
                EXPECT_EQ(claimed, state == 2 || state == 6) << "state " << state;
                return state == 6;
            },
            30s);
        // When the 30 seconds run out the stages seen so far are still returned, so callers check
        // for state 6 themselves.
        return stages;
    }
};

// Two princes count as one "_princeText" entry, since equal neighbours are merged, while two
// pieces repeat the intro and detail pair. The last case has nothing to show and goes straight to
// the closing.
TEST_F(LoginJackLayerTest, EachShapeOfPromotionPlaysItsStagesInTurnAndTakesTouchesOnlyWhereItWaits) {
    struct Case {
        const char* what;
        ConfigLoginJack::LoginjackInfo info;
        std::vector<std::string> stages;
    } cases[] = {
        {"everything",
         promotion(1, "Today\\nonly", 2, {3, 5}),
         {"_openingText", "_princeText", "memopiText", "txt_name", "memopiText", "txt_name", "_touchText"}},
        {"no opening", promotion(2, "", 1, {4}), {"_princeText", "memopiText", "txt_name", "_touchText"}},
        {"no princes",
         promotion(3, "Hello", 0, {5}),
         {"_openingText", "memopiText", "txt_name", "_touchText"}},
        {"no memory pieces", promotion(4, "Hello", 1, {}), {"_openingText", "_princeText", "_touchText"}},
        {"nothing but the closing", promotion(5, "", 0, {}), {"_touchText"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp() before the body and will run TearDown() after it,
        // so tearing down first and setting up second keeps the calls paired for every case.
        TearDown();
        SetUp();
        recordScreen(SCENE_TOP_PAGE);
        ConfigLoginJack::getInstance()->loginjackList = {c.info};
        app->runWithSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return layer() != nullptr; }, 10s));
        LoginJackLayer* l = layer();
        std::vector<std::string> stages = playToClosing(l);
        EXPECT_EQ(stages, c.stages);
        EXPECT_EQ(l->getState(), 6);
        EXPECT_TRUE(testsupport::TestAccess::currentPartOf(*l)->getNodeVisible("_touchText"));
        // Without memory pieces the transition's second half plays over the closing, then goes.
        ASSERT_TRUE(testsupport::TestAccess::transitionPartOf(*l));
        // The layer still hands out the transition part after it has played, so its end is seen by
        // the missing parent and not by a null pointer.
        EXPECT_TRUE(
            pumpUntil([&] { return !testsupport::TestAccess::transitionPartOf(*l)->getParent(); }, 2s));
        EXPECT_EQ(l->getState(), 6) << "the closing waits for its touch";
    }
}

// Layouts without the show's timelines: every stage still ends and the closing is reached.
TEST_F(LoginJackLayerTest, AShowWhoseLayoutsLackTheirTimelinesStillReachesTheClosing) {
    // Named locals and not temporaries, so that all five changed layouts last through the loading
    // and playing of the screen.
    testsupport::LayoutWithoutTimelines opening(kStages.opening, {"Default Timeline"});
    testsupport::LayoutWithoutTimelines prince(kStages.princeInfo, {"Default Timeline"});
    testsupport::LayoutWithoutTimelines intro(kStages.memopiIntro, {"Default Timeline", "END"});
    testsupport::LayoutWithoutTimelines detail(kStages.memopiDetail, {"Default Timeline", "END"});
    testsupport::LayoutWithoutTimelines transition(kStages.transition, {"IN", "OUT"});
    // If one of the layouts could not be prepared, the show would run with its timeline and the
    // test would prove nothing.
    ASSERT_TRUE(opening.ok() && prince.ok() && intro.ok() && detail.ok() && transition.ok());
    recordScreen(SCENE_TOP_PAGE);
    ConfigLoginJack::getInstance()->loginjackList = {promotion(1, "Today", 1, {3})};
    app->runWithSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
    ASSERT_TRUE(pumpUntil([&] { return layer() != nullptr; }, 10s));
    LoginJackLayer* l = layer();
    // A stage without its timeline may last a single frame: only where the show ends is asked.
    const std::vector<std::string> stages = playToClosing(l);
    // back() on an empty vector is undefined, so the test stops here when no stage was seen.
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "_touchText");
    ASSERT_EQ(l->getState(), 6);
    ASSERT_TRUE(testsupport::TestAccess::transitionPartOf(*l));
    EXPECT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::transitionPartOf(*l)->getParent(); }, 2s));
}

// Rarity 5 has a frame and mark of its own; rarity 3 shares those of 4, so it fills memopi_node_4
// and shows node_rare_4.
TEST_F(LoginJackLayerTest, TheRarityOfAPiecePicksItsFrameAndMarks) {
    struct Case {
        int rarity;
        const char* node;
        const char* shown;
        const char* hidden;
    } cases[] = {{5, "memopi_node_5", "node_rare_5", "node_rare_4"},
                 {3, "memopi_node_4", "node_rare_4", "node_rare_5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        TearDown();
        SetUp();
        ConfigLoginJack::getInstance()->loginjackList = {promotion(7, "", 0, {c.rarity})};
        app->runWithSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
        ASSERT_TRUE(pumpUntil(
            [&] {
                // layer() is asked first because the part is read through it. The wait ends on the
                // detail stage, where the frame and marks are, and not on the intro before it.
                return layer() && stageOf(testsupport::TestAccess::currentPartOf(*layer())) == "txt_name";
            },
            20s));
        PartsBase* detail = testsupport::TestAccess::currentPartOf(*layer());
        EXPECT_TRUE(detail->getNodeVisible(c.shown));
        EXPECT_FALSE(detail->getNodeVisible(c.hidden));
        EXPECT_FALSE(detail->getObject(c.node)->getChildren().empty()) << "the framed piece is built here";
        // Promotion 7 with a single piece at index 0 gives 70000 + 7 * 10 + 0 = 70070, and
        // promotion() named that row after its id.
        EXPECT_EQ(detail->getText("txt_name"), "piece " + std::to_string(70070));
    }
}

// An empty name keeps the picture as laid out, a name that climbs out of its directory hides the
// picture without a request, and a well-formed name is asked for and set even though no file
// arrives.
TEST_F(LoginJackLayerTest, AClosingPictureIsSetEvenWhenItsDownloadFailedButARefusedNameIsLeftOut) {
    struct Case {
        const char* name;
        bool asked;         // the asset server was asked for it
        bool shown;         // "_closingImage" stays visible
        const char* missed; // the picture drawn as a placeholder, ending so; "" as laid out
    } cases[] = {{"", false, true, ""},
                 {"../outside.png", false, false, ""},
                 {"images/loginjack/missing.png", true, true, "images/loginjack/missing.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        startServer("startup");
        ConfigLoginJack::LoginjackInfo info = promotion(13, "", 0, {});
        info.closingImageId = c.name;
        ConfigLoginJack::getInstance()->loginjackList = {info};
        app->runWithSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return layer() && layer()->getState() == 6; }, 20s))
            << "the screen entered";
        PartsBase* closing = testsupport::TestAccess::currentPartOf(*layer());
        EXPECT_EQ(closing->getNodeVisible("_closingImage"), c.shown);
        engine::Node* picture = closing->getObject("_closingImage");
        ASSERT_NE(picture, nullptr);
        const std::string missed = picture->getMissingArt();
        const std::string want = c.missed;
        // With nothing expected, the layout may still have missing art of its own, just none under
        // loginjack/. Otherwise the path must end in the name and be longer than it, which shows
        // that a directory was put in front.
        if (want.empty())
            EXPECT_EQ(missed.find("loginjack/"), std::string::npos) << "as laid out: " << missed;
        else
            EXPECT_TRUE(missed.size() > want.size() && missed.ends_with(want)) << missed;
        bool asked = false;
        for (const fixture::RecordedRequest& r : server->requests())
            asked = asked || r.path.find("loginjack/") != std::string::npos;
        EXPECT_EQ(asked, c.asked);
    }
}

TEST_F(LoginJackLayerTest, ATouchOnTheClosingReportsThePromotionOnceAndHandsControlBack) {
    struct Case {
        const char* what;
        int before;   // the screen recorded before the promotion
        int expected; // where control goes
    } cases[] = {{"from the login sequence", SCENE_TOP_PAGE, SCENE_TOP_PAGE},
                 {"from the event top", 141, 141}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startServer("startup-promotion");
        recordScreen(SCENE_TOP_PAGE);
        // The top page is recorded above for both cases, so it is not recorded a second time here.
        if (c.before != SCENE_TOP_PAGE) recordScreen(c.before);
        app->changeSceneExec(SceneBuildInfo(c.before, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return currentType() == c.before && idle(); }, 10s));
        // Cleared once the earlier screen has settled, so the last check sees the hand-back alone
        // and not the opening of that screen.
        opened.clear();
        ConfigLoginJack::getInstance()->loginjackList = {promotion(11, "", 0, {})};
        app->changeSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
        ASSERT_TRUE(pumpUntil([&] { return layer() && layer()->getState() == 6; }, 20s));
        engine::input::tap(160, 284);
        ASSERT_TRUE(reach(c.expected));
        // The size is asserted before element 0 is read, and it is also the proof that the
        // promotion was reported once.
        ASSERT_EQ(finishBodies().size(), 1u);
        EXPECT_NE(finishBodies()[0].find("\"loginjackIds\":[11]"), std::string::npos) << finishBodies()[0];
        EXPECT_EQ(opened, std::vector<int>{c.expected});
    }
}

TEST_F(LoginJackLayerTest, AnEmptyListAtTheEndSendsNothingAndHandsBackAtOnce) {
    startServer("startup-promotion");
    recordScreen(SCENE_TOP_PAGE);
    ConfigLoginJack::getInstance()->loginjackList = {promotion(12, "", 0, {})};
    app->runWithSceneExec(SceneBuildInfo(LoginJackLayer::kSceneType, nullptr));
    ASSERT_TRUE(pumpUntil([&] { return layer() && layer()->getState() == 6; }, 20s));
    // Emptied after the closing has come up, so the tap finds no promotion left to report while
    // the screen itself played normally.
    ConfigLoginJack::getInstance()->loginjackList.clear();
    engine::input::tap(160, 284);
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_TRUE(finishBodies().empty());
}

// In the source "a\\nb" is four characters, with a written backslash and n that become one line
// break. In "a\\\\nb" there are two backslashes; the second pairs with the n and the first stays,
// giving a, backslash, line break, b.
TEST(LoginJackLineBreaks, WrittenBreaksBecomeRealOnesAndRealOnesStay) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a\\nb", "a\nb"}, {"a\nb", "a\nb"}, {"\\n\\n", "\n\n"}, {"a\\\\nb", "a\\\nb"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(LoginJackLayer::convertLineBreaks(c.in), c.out) << c.in;
}

// The refused names are a step to the parent, an absolute path, a climb hidden in the middle
// ("images/../../c.png" comes down to "../c.png") and no name at all. Each gives an empty path,
// which stands for no place.
TEST(LoginJackClosingImage, ANameThatLeavesTheCacheHasNoPlace) {
    using testsupport::TestAccess;
    EXPECT_FALSE(TestAccess::closingImagePathOf<LoginJackImageLoader>("images/loginjack/c.png").empty());
    for (const char* name : {"../c.png", "/etc/passwd", "images/../../c.png", ""})
        EXPECT_TRUE(TestAccess::closingImagePathOf<LoginJackImageLoader>(name).empty()) << name;
}

} // namespace
