// The skill confirmation from its layout: the gauge decides the confirm button, the two
// buttons report in their order, and the prince's picture leaves out the tagged child.
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// Counts the frames it is drawn in, and remembers whether it was visible then.
class Figure : public engine::Node {
public:
    // Nothing owns the node yet; a test must add it to a parent or hold it in a RefPtr before the
    // autorelease pool is emptied.
    static Figure* create() { return engine::createAutoreleased<Figure>(); }
    void visit() override {
        ++visits;
        Node::visit();
    }
    int visits = 0;
};
// Counts only visits made while it is visible. Being hidden during the drawing, or not being
// visited at all, both leave the count at 0.
class Marker : public engine::Node {
public:
    static Marker* create() { return engine::createAutoreleased<Marker>(); }
    void visit() override {
        // The bool adds 1 when visible and 0 when hidden.
        drawnWhileVisible += isVisible();
        Node::visit();
    }
    int drawnWhileVisible = 0;
};
} // namespace

// Builds the popup from the real layout, attaches it with show() and calls its click handlers
// directly, without going through touch input.
class QuestSkillConfirmPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // Takes the first ControlButton among the direct children and does not look deeper, so it
    // depends on how the layout nests and orders its buttons.
    static engine::ControlButton* confirmButton(QuestSkillConfirmPopup* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) return button;
        return nullptr;
    }
};

TEST_F(QuestSkillConfirmPopupTest, ConfirmWorksOnlyWithAFullGaugeAndReportsInOrder) {
    QuestSkillConfirmPopup* popup = QuestSkillConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    // Both callbacks write to one list, so the test can check their order as well as their number.
    std::vector<std::string> calls;
    popup->setOnCloseCallback([&] { calls.push_back("close"); });
    popup->setCallback([&](int result) {
        calls.push_back("result " + std::to_string(result));
        return true;
    });
    popup->setSkillName("Storm", 3);
    popup->setSkillStatus(3, 5);
    popup->show(scene);
    ASSERT_NE(confirmButton(popup), nullptr);
    EXPECT_FALSE(confirmButton(popup)->isEnabled());
    // Called past the disabled button, so it is the handler's own look at the gauge, 3 of 5, that
    // stops it.
    popup->onClickedConfirmButton(nullptr, 32); // refused
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(popup->getParent(), scene);

    popup->setSkillStatus(5, 5);
    EXPECT_TRUE(confirmButton(popup)->isEnabled());
    // Closing takes the popup out of the scene, which may hold the last reference; this one keeps
    // getParent() below valid.
    engine::RefPtr<QuestSkillConfirmPopup> keep(popup);
    popup->onClickedConfirmButton(nullptr, 32);
    // The close is reported before the result, so an owner's result callback runs after its close
    // callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "result 2"}));
    EXPECT_EQ(popup->getParent(), nullptr);

    QuestSkillConfirmPopup* other = QuestSkillConfirmPopup::createPopup();
    calls.clear();
    other->setOnCloseCallback([&] { calls.push_back("close"); });
    // Would leave "result" in the list if it ran; the single "close" expected below shows that it
    // did not.
    other->setCallback([&](int) {
        calls.push_back("result");
        return true;
    });
    other->show(scene);
    other->onClickedCloseBox(nullptr, 32);
    EXPECT_EQ(calls, std::vector<std::string>{"close"}); // the close box tells no result
}

TEST_F(QuestSkillConfirmPopupTest, PictureIsRedrawnEachFrameWithoutTheTaggedChild) {
    auto* figure = Figure::create();
    auto* marker = Marker::create();
    figure->addChild(marker, 0, 5); // the tag the picture leaves out
    // Off the stage, so only the picture draws it.
    engine::RefPtr<Figure> keepFigure(figure);
    QuestSkillConfirmPopup* popup = QuestSkillConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->setCharaNode(figure, engine::Rect(100, 200, 40, 60));
    popup->show(scene);
    ASSERT_NE(testsupport::TestAccess::charaTextureOf(*popup), nullptr);
    // The expected width is 60, the rectangle's height, and not its width of 40.
    EXPECT_EQ(testsupport::TestAccess::charaTextureOf(*popup)->getSprite()->getContentSize().width, 60);
    // Taken after show(), so visits made while opening are not counted.
    const int before = figure->visits;
    frames(3);
    // At least one visit per frame; a frame may visit the figure more often.
    EXPECT_GE(figure->visits - before, 3);
    EXPECT_EQ(marker->drawnWhileVisible, 0);
    // The child may be hidden only while the picture is drawn and must be visible again
    // afterwards.
    EXPECT_TRUE(marker->isVisible()); // still seen on the battle screen
    popup->close(false);
    // The figure is still held by keepFigure, so its count can be read after the close; it must no
    // longer grow.
    const int closedAt = figure->visits;
    frames(2);
    EXPECT_EQ(figure->visits, closedAt);
}
