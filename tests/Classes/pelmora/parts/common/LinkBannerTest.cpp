/*
 * Checks a banner that opens a link when tapped, and a trigger node from the same layout that runs
 * an action when an animation shows it. The fixture registers the loaders for both classes and
 * stands in for the Java method that opens links, recording each address in a list. Taps therefore
 * travel from the injected input through the layout's button and the banner to that list.
 */
#include "Classes/pelmora/parts/common/LinkBannerParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/ErrorLines.h"

namespace {
constexpr const char* kReview = "com/kolvex/pelmora/android/ReviewInterface";

// The layout's "_bannerBtn": the part's one button child.
engine::ControlButton* bannerButtonOf(const engine::Node* banner) {
    // Looks at direct children only and returns the first button; the tests assert the result,
    // since null means the layout has none.
    for (engine::Node* child : banner->getChildren())
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
    return nullptr;
}
} // namespace

class LinkBannerTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("LinkBannerParts", BaseNodeLoader<LinkBannerParts>::loader());
        library->registerNodeLoader("PelmoraTriggerNode", BaseNodeLoader<PelmoraTriggerNode>::loader());
        // The handler captures the fixture, so it has to be unregistered in TearDown before the
        // fixture goes away.
        engine::JniRegistry::getInstance()->registerStaticMethod(
            kReview, "openWebView", "(Ljava/lang/String;)V", [this](const engine::JniCall& c) {
                opened.push_back(c.arg(0).asString());
                return engine::JniValue();
            });
    }
    void TearDown() override {
        engine::JniRegistry::getInstance()->unregisterClass(kReview);
        PartsFixture::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(LinkBannerTest, TapOpensTheLinkUnlessNotClickable) {
    auto* banner = dynamic_cast<LinkBannerParts*>(PartsBase::loadUI("ccbi/parts/common/TestLinkBanner"));
    ASSERT_NE(banner, nullptr);
    engine::ControlButton* button = bannerButtonOf(banner);
    ASSERT_NE(button, nullptr);
    scene->addChild(banner);
    banner->initBanner("https://example.invalid/news", "images/ui/test_8x4.png", true);
    // Banner and button both take the size of the 8x4 picture.
    EXPECT_EQ(banner->getContentSize(), engine::Size(8, 4));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(8, 4));
    // Enlarged so that the tap at (100, 100) lands on the button, which is tiny at the picture's
    // size.
    button->setPreferredSize(engine::Size(100, 40));
    engine::input::tap(100, 100);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.invalid/news"}));
    banner->setClickable(false);
    engine::input::tap(100, 100);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LinkBannerTest, TriggerNodeRunsItsActionOnEveryKeyframeThatShowsIt) {
    auto* banner = dynamic_cast<LinkBannerParts*>(PartsBase::loadUI("ccbi/parts/common/TestLinkBanner"));
    ASSERT_NE(banner, nullptr);
    auto* trigger = dynamic_cast<PelmoraTriggerNode*>(banner->getChildByName("trigger"));
    ASSERT_NE(trigger, nullptr);
    // Read from the layout, because the calls below must leave this value alone whatever it is.
    const bool shown = trigger->isVisible();
    trigger->setVisible(true); // no action yet: nothing, and the node stays as it was
    EXPECT_EQ(trigger->isVisible(), shown);
    std::vector<std::string> runs;
    trigger->triggerAction = [&](const std::map<std::string, engine::Value>& p) {
        // The layout names "animation" twice: the first value stays.
        runs.push_back(p.at("animation").asString() + (p.at("loop").asBool() ? "+loop" : ""));
    };
    // Hiding neither runs the action nor hides the node; setVisible serves as a signal here.
    trigger->setVisible(false);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(trigger->isVisible(), shown);
    scene->addChild(banner);
    // The animation manager hangs on the root node of the loaded layout as its user object.
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(banner->getUserObject());
    ASSERT_NE(manager, nullptr);
    manager->runAnimationsForSequenceNamed("Default Timeline");
    seconds(0.3f);
    // Two keyframes show it; holding the last one adds nothing.
    EXPECT_EQ(runs, (std::vector<std::string>{"wave+loop", "wave+loop"}));
    EXPECT_EQ(trigger->isVisible(), shown);
    // Runs the action directly, without a keyframe or a change of visibility.
    trigger->restartAction();
    EXPECT_EQ(runs.size(), 3u);
}

// A "_bannerBtn" that is no button is reported with its place and leaves the banner without
// one, replacing a button bound before; setting the banner up then changes nothing, neither
// the part nor the button it let go.
TEST_F(LinkBannerTest, BannerMemberOfAnotherKindIsReportedAndLeftEmpty) {
    auto* banner = dynamic_cast<LinkBannerParts*>(PartsBase::loadUI("ccbi/parts/common/TestLinkBanner"));
    ASSERT_NE(banner, nullptr);
    // The button remains a child of the banner, so this pointer stays valid after the banner's own
    // member lets it go.
    engine::ControlButton* button = bannerButtonOf(banner);
    ASSERT_NE(button, nullptr);
    const engine::Size before = banner->getContentSize();
    const engine::Size buttonBefore = button->getPreferredSize();
    ErrorLines errors;
    // True means that the name was recognised, even though the node is of the wrong kind; an
    // unknown name such as "_other" gives false and no report.
    EXPECT_TRUE(banner->onAssignCCBMemberVariable(banner, "_bannerBtn", engine::Sprite::create()));
    ASSERT_EQ(errors.lines.size(), 1u);
    // The expected text ends in a fixed number, so a change to what the banner logs here must be
    // matched in this test.
    EXPECT_NE(errors.lines[0].find("Classes/pelmora/parts/common/LinkBannerParts" +
                                   std::string(kMemberAssertion) + "28"),
              std::string::npos)
        << errors.lines[0];
    EXPECT_FALSE(banner->onAssignCCBMemberVariable(banner, "_other", engine::Sprite::create()));
    scene->addChild(banner);
    // The last argument is false here, unlike in the tap test, and the old button must still be
    // enabled afterwards.
    banner->initBanner("https://example.invalid/news", "images/ui/test_8x4.png", false);
    EXPECT_EQ(banner->getContentSize(), before);
    EXPECT_EQ(button->getPreferredSize(), buttonBefore);
    EXPECT_TRUE(button->isEnabled());
}
