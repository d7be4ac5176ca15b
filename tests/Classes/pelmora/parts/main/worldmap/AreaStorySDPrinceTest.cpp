// The area-story prince figure from the app's layout: one figure per build, the marks,
// the tap report and whether its speech button lets a drag through.
#include <functional>
#include <utility>

#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace {

class AreaStorySDPrinceTest : public CustomClassPartsFixture {
protected:
    // A null figure fails with ASSERT, and googletest then skips the test body, so the tests use
    // figure without checking it.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        figure = AreaStorySDPrince::createNode();
        ASSERT_NE(figure, nullptr);
        scene->addChild(figure);
    }
    AreaStorySDPrince* figure = nullptr;
};

TEST_F(AreaStorySDPrinceTest, EachBuildLeavesOneFigureAndHidesTheHighlight) {
    figure->doVictoryAction(); // nothing built yet: nothing happens
    EXPECT_EQ(figure->getSelfy(), nullptr);
    // The highlight is switched on before each build, so finding it hidden afterwards shows that
    // the build itself turned it off.
    figure->setActiveVisible(true);
    figure->setDispData(501, 1.3f, engine::Color3B(1, 1, 1));
    figure->setActiveVisible(true);
    // A second build with another card on the same node must replace the figure from the first,
    // not add to it.
    figure->setDispData(502, 1.3f, engine::Color3B(170, 170, 170));
    ASSERT_NE(figure->getSelfy(), nullptr);
    // The figure sits alone in its base, the earlier one gone.
    engine::Node* base =
        testsupport::LayoutMemberNodes(figure, AreaStorySDPrince::kLayout).node("_selfyBase");
    ASSERT_NE(base, nullptr);
    // Two builds have run, so a count of 2 would mean that the first figure was left behind.
    ASSERT_EQ(base->getChildrenCount(), 1u);
    EXPECT_EQ(base->getChildren()[0], figure->getSelfy());
    EXPECT_FLOAT_EQ(figure->getSelfy()->getScale(), 1.3f);
    ASSERT_NE(figure->getChildByName("active_node"), nullptr);
    EXPECT_FALSE(figure->getChildByName("active_node")->isVisible());

    // A lambda cannot capture the fixture's member by name, so a local copy of the pointer is
    // captured instead.
    AreaStorySDPrince* f = figure;
    const std::pair<const char*, std::function<void(bool)>> marks[] = {
        {"clear_node", [f](bool v) { f->setClearVisible(v); }},
        {"spot_node", [f](bool v) { f->setSpotVisible(v); }},
        {"active_node", [f](bool v) { f->setActiveVisible(v); }},
        {"node_new", [f](bool v) { f->setNewVisible(v); }}};
    // Each setter is switched on and then off, so one that ignores its argument fails on one of
    // the two checks.
    for (const auto& [name, set] : marks) {
        SCOPED_TRACE(name);
        engine::Node* node = figure->getChildByName(name);
        ASSERT_NE(node, nullptr);
        set(true);
        EXPECT_TRUE(node->isVisible());
        set(false);
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(AreaStorySDPrinceTest, TapReportsTheFigureAndSwallowingFollowsTheSetting) {
    AreaStorySDPrince* tapped = nullptr;
    // Without a callback the press must pass quietly.
    figure->onClickedSerifButton(nullptr, 32); // no callback: nothing
    figure->setCallbackOnClickedSerifButton([&](AreaStorySDPrince* f) { tapped = f; });
    engine::ControlButton* button = nullptr;
    // Only direct children are searched, so the button has to sit straight under the figure; with
    // several buttons the last would be taken.
    for (engine::Node* child : figure->getChildren())
        if (auto* b = dynamic_cast<engine::ControlButton*>(child)) button = b;
    ASSERT_NE(button, nullptr);
    // The event is sent through the button and not to the handler, so this also checks that the
    // layout connects the two.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(tapped, figure);

    for (bool swallows : {false, true}) {
        figure->setupSerifButtonSwallows(swallows);
        // The listener is fetched again after each call, so the test does not depend on it staying
        // the same object when the setting changes.
        ASSERT_NE(button->getTouchListener(), nullptr);
        EXPECT_EQ(button->getTouchListener()->isSwallowTouches(), swallows);
    }
}

} // namespace
