// The shop's small confirmation from its layout: the message shown, OK runs the target's
// handler once with the button after the layer has gone, cancel only removes it.
#include "Classes/pelmora/parts/shop/ShopPopupLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Presses OK and then Cancel, each on a newly built popup, and compares what reaches a recording
// target. The nodes are looked up by name in the layout and the button event is sent directly, so
// no touch position is involved. One target serves both passes, which is why its count is cleared
// at the start of each.
class Target : public engine::Ref {
public:
    void onOk(engine::Ref* sender, unsigned int type) {
        ++calls;
        lastSender = sender;
        lastType = type;
    }
    int calls = 0;
    engine::Ref* lastSender = nullptr;
    unsigned int lastType = 0;
};

// Searches depth first and returns the first match, or null when no descendant has the name. The
// root's own name is not compared.
engine::Node* below(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = below(child, name)) return found;
    }
    return nullptr;
}

class ShopPopupLayerTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // When the variable is unset the path becomes ./resources/, so the tests then depend on
        // the working directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
    }
};

TEST_F(ShopPopupLayerTest, OkRunsTheHandlerOnceAfterTheLayerIsGoneAndCancelOnlyRemovesIt) {
    Target target;
    for (const char* pressed : {"btn_Ok", "btn_Cancel"}) {
        SCOPED_TRACE(pressed);
        target.calls = 0;
        ShopPopupLayer* layer = ShopPopupLayer::createLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPosition(), engine::Vec2(10, 300));
        layer->setPopupMessage("Buy it?");
        auto* message = dynamic_cast<engine::Label*>(below(layer, "label_Message"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), "Buy it?");
        layer->setCallback(&target, cccontrol_selector(Target::onOk));
        scene->addChild(layer);
        auto* button = dynamic_cast<engine::ControlButton*>(below(layer, pressed));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        // Checked before another frame runs, so the layer has to leave its parent during the
        // button event itself.
        EXPECT_EQ(layer->getParent(), nullptr);
        const bool ok = std::string(pressed) == "btn_Ok";
        EXPECT_EQ(target.calls, ok ? 1 : 0);
        // The sender is not cleared between passes, so on Cancel it would still hold the button
        // from the OK pass.
        if (ok) {
            EXPECT_EQ(target.lastSender, button);
        }
        frames(1);
    }
}

} // namespace
