// The special-effect presentation from its layout, with small opening and presentation parts and
// one card's picture sheets of our own: the face measuring before the fade-in (also when the screen
// goes before its pictures come), the order of the card timelines, which taps are taken, and where
// the screen goes at the end.
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kCard = 10001;
constexpr auto kSituation = static_cast<CardViewSituationType>(2801);

// The opening arms its tap at 0.1 s ("callFunc") and starts its prompt at 0.2 s ("callFunc2").
constexpr const char* kStart = R"({"pelmoraLayout":1,"root":{"class":"PartsBase","id":1,"children":[
 {"class":"LayoutFile","id":2,"file":"ccbi/parts/specialEffectTest/Touch","member":{"name":"touch_ccb","target":"root"}}]},
 "sequences":[{"name":"start","duration":0.4,"tracks":[],"callbacks":[
  {"time":0.1,"selector":"callFunc","target":"root"},{"time":0.2,"selector":"callFunc2","target":"root"}]}]})";
constexpr const char* kTouch =
    R"({"pelmoraLayout":1,"root":{"class":"PartsBase","id":1},"sequences":[{"name":"Default Timeline","duration":1}]})";
// Each in-timeline speaks at 0.1 s ("callFunc").
constexpr const char* kBase = R"({"pelmoraLayout":1,"root":{"class":"PartsBase","id":1,"children":[
 {"class":"Sprite","id":2,"member":{"name":"prince_img","target":"root"},"properties":{"position":[160,40]}},
 {"class":"Node","id":3,"member":{"name":"node_message","target":"root"},"children":[
  {"class":"Node","id":4,"member":{"name":"message_area","target":"root"},"properties":{"contentSize":[200,60]}}]},
 {"class":"Node","id":5,"member":{"name":"node_touch","target":"root"},"children":[
  {"class":"LayoutFile","id":6,"file":"ccbi/parts/specialEffectTest/Touch","member":{"name":"touch_ccb","target":"root"}}]}]},
 "sequences":[
  {"name":"princeInFirst","duration":0.3,"tracks":[],"callbacks":[{"time":0.1,"selector":"callFunc","target":"root"}]},
  {"name":"princeIn","duration":0.3,"tracks":[],"callbacks":[{"time":0.1,"selector":"callFunc","target":"root"}]},
  {"name":"princeOut","duration":0.2,"tracks":[]},{"name":"end","duration":0.2,"tracks":[]}]})";

// One frame entry of a sheet: name, place on the texture, trimmed offset, untrimmed size.
std::string frameEntry(const std::string& name, int x, int y, int w, int h, int ox, int oy, int sw, int sh) {
    auto n = [](int v) { return std::to_string(v); };
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + n(x) + "," + n(y) + "},{" + n(w) +
           "," + n(h) + "}}</string><key>offset</key><string>{" + n(ox) + "," + n(oy) +
           "}</string><key>rotated</key><false/><key>sourceSize</key><string>{" + n(sw) + "," + n(sh) +
           "}</string></dict>";
}

class SpecialEffectLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        files.write("ccbi/parts/specialEffectTest/Start.ccbi", kStart);
        files.write("ccbi/parts/specialEffectTest/Touch.ccbi", kTouch);
        files.write("ccbi/parts/specialEffectTest/Base.ccbi", kBase);
        // Card 10001: a 200 x 1400 body, its face 500 above the body's centre.
        files.write("images/prince/readme.txt", "sheets of card 10001");
        std::vector<unsigned char> px(300 * 1400 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 300, 1400));
        ASSERT_TRUE(image.saveToFile(files.file("images/prince/sheet.png")));
        engine::FileUtils::noteFileChanged(files.file("images/prince/sheet.png"));
        const std::string face = frameEntry("face_10001_01.png", 200, 0, 100, 100, 0, 500, 200, 1400) +
                                 frameEntry("face_10001_01_blink.png", 200, 100, 100, 100, 0, 500, 200, 1400);
        sheet("pri_10001_sps.plist", frameEntry("10001_body.png", 0, 0, 200, 1400, 0, 0, 200, 1400));
        sheet("pri_10001_sps_all.plist", face);
        engine::FileUtils::getInstance()->addSearchPath(files.path() + "/", true);
    }
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    void sheet(const std::string& name, const std::string& entries) {
        files.write("images/prince/" + name,
                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + entries +
                        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                        "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    }
    static SpecialEffectLayerParameter parameter(int cards,
                                                 int returnKind = SpecialEffectLayerParameter::kReturnHome) {
        SpecialEffectLayerParameter p;
        p.commonCcbFile = "ccbi/parts/specialEffectTest/Start";
        p.baseCcbFile = "ccbi/parts/specialEffectTest/Base";
        for (int i = 0; i < cards; ++i)
            p.cardList.push_back({kCard, 0, i == 0 ? "line" : ""});
        p.returnKind = returnKind;
        return p;
    }
    static SpecialEffectLayer* load(const SpecialEffectLayerParameter& p) {
        auto* layer = dynamic_cast<SpecialEffectLayer*>(PartsBase::loadUI(SpecialEffectLayer::kLayout));
        if (layer) layer->setSceneParameter(&p);
        return layer;
    }
    // Measured as the fade transition does, then on the stage: entered with its transition
    // finished, as the scene change leaves it, which starts the layer's own touch handling.
    SpecialEffectLayer* open(const SpecialEffectLayerParameter& p) {
        engine::RefPtr<SpecialEffectLayer> layer(load(p));
        if (!layer) return nullptr;
        if (!pumpUntil([&] { return layer->isFinishedPreloadResource(); }, 10s)) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(layer.get());
        screen = layer.get();
        frames(1);
        return screen;
    }
    PartsBase* presentation() const {
        engine::Node* holder = screen->getChildByName("base_node");
        return holder && !holder->getChildren().empty()
                   ? dynamic_cast<PartsBase*>(holder->getChildren().at(0))
                   : nullptr;
    }
    static std::string running(PartsBase* part) {
        engine::LayoutAnimationManager* m = part ? part->getAnimationManager() : nullptr;
        const char* name = m ? m->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // A touch in the middle of the screen; whether the screen claimed it.
    bool tap() {
        const bool before = testsupport::TestAccess::tapArmedOf(*screen);
        engine::Touch touch;
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
            touch.setTouchInfo(0, engine::Vec2(160, 284));
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
        return before && !testsupport::TestAccess::tapArmedOf(*screen);
    }
    // Frames until a tap is armed, noting each timeline of the presentation as it starts.
    bool untilArmed(std::vector<std::string>& timelines) {
        return pumpUntil(
            [&] {
                const std::string now = running(presentation());
                if (!now.empty() && (timelines.empty() || timelines.back() != now)) timelines.push_back(now);
                return testsupport::TestAccess::tapArmedOf(*screen) || !manager->types.empty();
            },
            5s);
    }

    testsupport::TempDir files{"pelmora-special-effect"};
    SpecialEffectLayer* screen = nullptr;
};

TEST_F(SpecialEffectLayerTest, NoCardsNothingToWaitFor) {
    engine::RefPtr<SpecialEffectLayer> layer(load(SpecialEffectLayerParameter()));
    ASSERT_NE(layer.get(), nullptr);
    layer->startPreloadResource();
    EXPECT_TRUE(pumpUntil([&] { return layer->isFinishedPreloadResource(); }, std::chrono::seconds(10)));
}

TEST_F(SpecialEffectLayerTest, WithoutItsOpeningItGoesHome) {
    SpecialEffectLayerParameter p;
    p.commonCcbFile = "ccbi/parts/event/specialEffect/Missing";
    auto* layer = load(p);
    ASSERT_NE(layer, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    frames(5);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_FALSE(testsupport::TestAccess::tapArmedOf(*layer));
}

// Both entries of a card listed twice are measured; the fade waits for the pictures, and the
// pictures do not stay on the screen.
TEST_F(SpecialEffectLayerTest, TheFadeWaitsUntilEveryPictureIsMeasured) {
    engine::RefPtr<SpecialEffectLayer> layer(load(parameter(2)));
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_FALSE(layer->isFinishedPreloadResource()) << "the pictures load after this frame";
    EXPECT_EQ(testsupport::TestAccess::pendingFaceLoadsOf(*layer), 2);
    ASSERT_TRUE(pumpUntil([&] { return layer->isFinishedPreloadResource(); }, 10s));
    for (engine::Node* child : layer->getChildren())
        EXPECT_EQ(dynamic_cast<EmotionalPrince*>(child), nullptr) << "a measuring picture stayed";

    EmotionalPrince* reference = EmotionalPrince::create(kSituation);
    ASSERT_NE(reference, nullptr);
    reference->setCardId(kCard);
    ASSERT_TRUE(reference->reload());
    const float expectedY = reference->getFaceCenterAnchorPoint().y;
    ASSERT_GT(expectedY, 0.f);

    engine::Director::getInstance()->getRunningScene()->addChild(layer.get());
    screen = layer.get();
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::tapArmedOf(*screen); }, 5s));
    ASSERT_TRUE(tap());
    ASSERT_TRUE(pumpUntil([&] { return presentation() != nullptr; }, 5s));
    engine::Node* picture = presentation()->getObject("prince_img");
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, expectedY);
}

// The fade transition may drop the screen before its pictures come: their late completion
// leaves the screen that is gone alone.
TEST_F(SpecialEffectLayerTest, PicturesThatComeAfterTheScreenIsGoneAreLeftAlone) {
    engine::RefPtr<EmotionalPrince> measuring;
    {
        engine::RefPtr<SpecialEffectLayer> layer(load(parameter(1)));
        ASSERT_NE(layer.get(), nullptr);
        EXPECT_FALSE(layer->isFinishedPreloadResource());
        for (engine::Node* child : layer->getChildren())
            if (auto* prince = dynamic_cast<EmotionalPrince*>(child)) measuring = prince;
        ASSERT_NE(measuring.get(), nullptr);
    }
    engine::AutoreleasePool::getInstance()->clear(); // the screen goes here
    const unsigned ours = measuring->getReferenceCount();
    ASSERT_GT(ours, 1u) << "the load holds the picture";
    EXPECT_TRUE(pumpUntil([&] { return measuring->getReferenceCount() == 1; }, 10s));
    EXPECT_EQ(measuring->getParent(), nullptr);
}

// One card: "princeInFirst" then "end"; three: in, out, in, out, in, end. Only the armed opening
// and the tap prompt take a tap; the line of a card is gone before the next card comes in.
// A presentation without its entry and leave timelines: each card still speaks, takes its tap
// and leaves, and the screen still goes home.
TEST_F(SpecialEffectLayerTest, CardsWithoutTheirTimelinesStillEnterAndLeave) {
    testsupport::LayoutWithoutTimelines layout("ccbi/parts/specialEffectTest/Base",
                                               {"princeInFirst", "princeIn", "princeOut", "end"});
    ASSERT_TRUE(layout.ok());
    ASSERT_NE(open(parameter(2)), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::tapArmedOf(*screen); }, 5s));
    ASSERT_TRUE(tap());
    std::vector<std::string> timelines;
    for (int card = 0; card < 2; ++card) {
        ASSERT_TRUE(untilArmed(timelines));
        EXPECT_EQ(testsupport::TestAccess::princeIndexOf(*screen), card);
        ASSERT_TRUE(tap());
    }
    EXPECT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

TEST_F(SpecialEffectLayerTest, EveryCardEntersSpeaksAndLeavesOnATap) {
    struct Case {
        int cards;
        std::vector<std::string> timelines;
    };
    const Case cases[] = {
        {1, {"princeInFirst", "end"}},
        {3, {"princeInFirst", "princeOut", "princeIn", "princeOut", "princeIn", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        manager->types.clear();
        ASSERT_NE(open(parameter(c.cards)), nullptr);
        EXPECT_FALSE(tap()) << "before the opening's callFunc";
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::tapArmedOf(*screen); }, 5s));
        ASSERT_TRUE(tap());
        EXPECT_FALSE(tap()) << "a second tap while the presentation loads";
        std::vector<std::string> timelines;
        for (int card = 0; card < c.cards; ++card) {
            ASSERT_TRUE(untilArmed(timelines));
            ASSERT_NE(presentation(), nullptr);
            EXPECT_EQ(testsupport::TestAccess::princeIndexOf(*screen), card);
            EXPECT_TRUE(presentation()->getObject("node_touch")->isVisible());
            EXPECT_EQ(presentation()->getObject("message_area")->getChildrenCount(), card == 0 ? 1u : 0u)
                << "only the first card has a line";
            EXPECT_EQ(presentation()->getObject("node_message")->isVisible(), card == 0);
            ASSERT_TRUE(tap());
            EXPECT_FALSE(presentation()->getObject("node_touch")->isVisible());
            EXPECT_FALSE(tap()) << "a second tap while the card leaves";
        }
        ASSERT_TRUE(untilArmed(timelines));
        EXPECT_EQ(timelines, c.timelines);
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

} // namespace
