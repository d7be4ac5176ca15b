// The publisher logo from its layout: the skip and the end of its "start" timeline each
// leave it, and whichever comes first is the only scene change.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Opens the publisher scene against the startup server and records which screens follow it. The
// parameters of the title and of the notice are kept as values, so the tests can check them after
// the scene change.
class PublisherSceneTest : public StartupRoadFixture {
protected:
    // Looks among the direct children of the running scene. Null means that no scene runs yet or
    // that the logo has already given way to another one.
    PublisherLayer* publisher() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PublisherLayer*>(child)) return layer;
        return nullptr;
    }
    // The order matters: the server must run before beforeOpening can use its address or set a
    // fault, and both must be done before the scene opens and sends its requests. Null after ten
    // seconds means that the logo did not come up or did not become idle.
    PublisherLayer* open(const std::function<void()>& beforeOpening = nullptr) {
        startServer("startup");
        if (beforeOpening) beforeOpening();
        recordScreen(SCENE_APP_TOP, [this](SceneParameter* p) {
            if (auto* param = dynamic_cast<StartPelmoraLayerParameter*>(p)) title = *param;
        });
        // -1 marks a notice opened without a parameter of its own type, which differs from the 0
        // of a notice not opened at all.
        recordScreen(SCENE_RIRE_MESSAAGE_ZH, [this](SceneParameter* p) {
            auto* param = dynamic_cast<RIREMessageLayerParam*>(p);
            nextAfterNotice = param ? param->nextSceneType : -1;
        });
        recordScreen(SCENE_TERMS);
        app->runWithSceneExec(SceneBuildInfo(SCENE_PUBLISHER, nullptr));
        if (!pumpUntil([&] { return publisher() != nullptr && idle(); }, 10s)) return nullptr;
        return publisher();
    }
    StartPelmoraLayerParameter title;
    int nextAfterNotice = 0;
};

// The first step decides the screen: a skip leads to the title, the end of the "start" timeline to
// the notice. The second step of each case must change nothing.
TEST_F(PublisherSceneTest, TheFirstOfTheSkipAndTheTimelinesEndIsTheOnlySceneChange) {
    struct Case {
        const char* name;
        std::vector<const char*> steps; // "skip", or the name of a timeline that ends
        int opened;
    } cases[] = {
        {"a skip, then the timeline", {"skip", "start"}, SCENE_APP_TOP},
        {"two skips", {"skip", "skip"}, SCENE_APP_TOP},
        {"the timeline, then a skip", {"start", "skip"}, SCENE_RIRE_MESSAAGE_ZH},
        {"the timeline twice", {"start", "start"}, SCENE_RIRE_MESSAAGE_ZH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set the fixture up once, so it is taken down first. Each case
        // then begins with its own server, scene and records.
        TearDown();
        SetUp();
        PublisherLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        // Clears what was recorded while the logo opened, so the final comparison counts the
        // steps' scene changes alone.
        opened.clear();
        // The steps follow each other with no frame between them, so the second one arrives while
        // the change asked for by the first may still be pending.
        for (const char* step : c.steps) {
            if (std::string(step) == "skip")
                layer->onClickedSkip(nullptr, 32);
            else
                layer->completedAnimationSequenceNamed(step);
        }
        ASSERT_TRUE(reach(c.opened));
        // A second scene change could come a little after the first; ten frames give it time to be
        // recorded before the list is compared.
        frames(10);
        EXPECT_EQ(opened, std::vector<int>{c.opened});
        if (c.opened == SCENE_APP_TOP) {
            // The title starts its login again from the beginning.
            EXPECT_FALSE(title.isAutoLogin);
            EXPECT_FALSE(title.isSkipLoadData);
            EXPECT_TRUE(title.isReloadUserData);
            EXPECT_TRUE(title.isShowLoadingTips);
            EXPECT_EQ(title.bindResourcesTiming, 2);
            EXPECT_FALSE(title.isCheckSdkLoginOnEnter);
        } else {
            // The notice is a stop on the way: the logo tells it to go on to the opening movie.
            EXPECT_EQ(nextAfterNotice, SCENE_OPENING_MOVIE);
        }
    }
}

// Whatever the terms version request makes of it, the logo goes on: the skip is offered once
// the request is over, answered, failed or never sent.
TEST_F(PublisherSceneTest, TheSkipIsOfferedOnceTheTermsRequestIsOverHoweverItEnds) {
    // Each case arranges the server through open()'s hook, when its address is known but the logo
    // has not been opened.
    const struct Case {
        const char* what;
        std::function<void(fixture::FixtureServer&)> arrange;
    } cases[] = {
        {"answered",
         [](fixture::FixtureServer& s) {
             ConfigTerms::setAddresses(s.baseUrl() + "terms/version.json",
                                       s.baseUrl() + "terms/content.json");
         }},
        {"failed",
         [](fixture::FixtureServer& s) {
             ConfigTerms::setAddresses(s.baseUrl() + "terms/version.json",
                                       s.baseUrl() + "terms/content.json");
             // The address is valid and the server does reply, but with status 500, so the request
             // ends as a failure and not as a missing address.
             fixture::Fault f;
             f.httpStatus = 500;
             s.setFault("/terms/version.json", f);
         }},
        {"no address", [](fixture::FixtureServer&) { ConfigTerms::setAddresses("", ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // ConfigTerms is a singleton, so it is destroyed to keep an earlier case's instance, and
        // any version it holds, out of this one.
        testsupport::TestAccess::destroy<ConfigTerms>();
        // Holds a reference because the logo may be left during the wait below; a plain pointer
        // would then dangle while the condition still reads the button.
        engine::RefPtr<PublisherLayer> layer(open([&] { c.arrange(*server); }));
        ASSERT_NE(layer.get(), nullptr);
        ASSERT_NE(testsupport::TestAccess::skipButtonOf(*layer), nullptr);
        // The button goes with the layer when its timeline ends first.
        EXPECT_TRUE(pumpUntil(
            [&] {
                // The button is fetched again on each pass, and checked for null before its
                // visibility is asked.
                return testsupport::TestAccess::skipButtonOf(*layer) &&
                       testsupport::TestAccess::skipButtonOf(*layer)->isVisible();
            },
            5s));
        EXPECT_EQ(currentType(), SCENE_PUBLISHER);
    }
    // The addresses are set through static calls, not on an instance, so they are cleared for the
    // tests that follow.
    ConfigTerms::setAddresses("", "");
}

// The notice that follows the logo ends at the end of a timeline or at a tap; when both
// come, the next screen is still opened once.
TEST_F(PublisherSceneTest, TheNoticeLeavesOnceWhenItsTimelineEndAndATapBothCome) {
    struct Case {
        const char* name;
        std::vector<const char*> steps; // "tap", or the name of a timeline that ends
    } cases[] = {
        {"the timeline, then a tap", {"end", "tap"}},
        {"a tap, then the timeline", {"tap", "end"}},
        {"two timelines", {"end", "other"}},
        {"two taps", {"tap", "tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        startServer("startup");
        recordScreen(SCENE_SOUND_ALERT);
        RIREMessageLayerParam param;
        // The notice goes to the screen its parameter names, so the sound alert is the one scene
        // change expected in all four cases.
        param.nextSceneType = SCENE_SOUND_ALERT;
        app->runWithSceneExec(SceneBuildInfo(SCENE_RIRE_MESSAAGE, new RIREMessageLayerParam(param)));
        // Finds the notice as publisher() finds the logo, and gives null while the running scene
        // has none.
        auto notice = []() -> RIREMessageLayer* {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            if (!scene) return nullptr;
            for (engine::Node* child : scene->getChildren())
                if (auto* layer = dynamic_cast<RIREMessageLayer*>(child)) return layer;
            return nullptr;
        };
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr && idle(); }, 10s));
        RIREMessageLayer* layer = notice();
        opened.clear();
        for (const char* step : c.steps) {
            // A tap takes both calls, the touch's beginning and its end. Other steps are passed on
            // as timeline names, and "other" shows that a second timeline of a different name
            // opens nothing more.
            if (std::string(step) == "tap") {
                layer->onTouchBegan(nullptr, nullptr);
                layer->onTouchEnded(nullptr, nullptr);
            } else {
                layer->completedAnimationSequenceNamed(step);
            }
        }
        ASSERT_TRUE(reach(SCENE_SOUND_ALERT));
        // Leaves time for a second opening to be recorded, as the check is that the list has
        // exactly one entry.
        frames(10);
        EXPECT_EQ(opened, std::vector<int>{SCENE_SOUND_ALERT});
    }
}

} // namespace
