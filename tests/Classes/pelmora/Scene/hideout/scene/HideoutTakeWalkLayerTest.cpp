// The walk overlay: its decision plays "go" and hands over once, after which its buttons and
// the back key do nothing; before it, the back key cancels and removes it. It names the prince,
// holds its frame and buttons above him while it lives, and passes its timeline's triggers on.
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"

namespace {

class HideoutTakeWalkLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        layer = HideoutTakeWalkLayer::createFromCcb();
        ASSERT_NE(layer.get(), nullptr);
        layer->goCallback = [this] { ++gone; };
        layer->cancelCallback = [this] { ++cancelled; };
        scene->addChild(layer.get());
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        EngineFixture::TearDown();
    }
    engine::RefPtr<HideoutTakeWalkLayer> layer;
    int gone = 0, cancelled = 0;
};

TEST_F(HideoutTakeWalkLayerTest, GoOnceThenNothingAnswers) {
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    layer->keyBackClicked(nullptr);
    frames(40); // the "go" timeline
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_NE(layer->getParent(), nullptr); // the room leaves for the walk
}

TEST_F(HideoutTakeWalkLayerTest, TheBackKeyBeforeTheDecisionCancels) {
    layer->keyBackClicked(nullptr);
    frames(2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(HideoutTakeWalkLayerTest, ItNamesThePrinceAndHoldsItsFrameAboveHimWhileItLives) {
    PlatformUtils::set64AccoutId("100001");
    hideoutrows::named("Aster");
    engine::RefPtr<HideoutTakeWalkLayer> named(HideoutTakeWalkLayer::createFromCcb());
    ASSERT_NE(named.get(), nullptr);
    auto* label = dynamic_cast<engine::Label*>(named->getObject("_nameLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("03037"),
                                                        std::string("Aster")));
    EXPECT_NE(label->getString().find("Aster"), std::string::npos);

    engine::RefPtr<engine::Node> frame(named->getObject("_frameNode"));
    engine::RefPtr<engine::Node> buttons(named->getObject("_buttonNode"));
    ASSERT_NE(frame.get(), nullptr);
    ASSERT_NE(buttons.get(), nullptr);
    EXPECT_FLOAT_EQ(frame->getGlobalZOrder(), 7.f);
    EXPECT_FLOAT_EQ(buttons->getGlobalZOrder(), 7.f);
    named = nullptr; // destroyed with the frame: the two come back to their own order
    frames(1);
    EXPECT_FLOAT_EQ(frame->getGlobalZOrder(), 0.f);
    EXPECT_FLOAT_EQ(buttons->getGlobalZOrder(), 0.f);
    PlatformUtils::resetForTests();
}

// The trigger of its timeline runs the room's action with its properties; a layout whose
// trigger is of another kind is reported and its triggers do nothing.
TEST_F(HideoutTakeWalkLayerTest, ItsTriggerRunsTheRoomsActionUnlessItIsOfAnotherKind) {
    auto triggerOf = [](engine::Node* root) {
        PelmoraTriggerNode* trigger = nullptr;
        std::function<void(engine::Node*)> look = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* t = dynamic_cast<PelmoraTriggerNode*>(child)) trigger = t;
                look(child);
            }
        };
        look(root);
        return trigger;
    };
    PelmoraTriggerNode* trigger = triggerOf(layer.get());
    ASSERT_NE(trigger, nullptr);
    int runs = 0;
    layer->setTriggerAction([&](const std::map<std::string, engine::Value>&) { ++runs; });
    trigger->setVisible(true);
    EXPECT_EQ(runs, 1);

    engine::RefPtr<HideoutTakeWalkLayer> other(HideoutTakeWalkLayer::createFromCcb());
    ASSERT_NE(other.get(), nullptr);
    ErrorLines errors;
    EXPECT_TRUE(other->onAssignCCBMemberVariable(other.get(), "_triggerNode", engine::Node::create()));
    ASSERT_EQ(errors.lines.size(), 1u) << ::testing::PrintToString(errors.lines);
    EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0],
                                           "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer"))
        << errors.lines[0];
    other->setTriggerAction([&](const std::map<std::string, engine::Value>&) { ++runs; });
    ASSERT_NE(triggerOf(other.get()), nullptr);
    triggerOf(other.get())->setVisible(true);
    EXPECT_EQ(runs, 1) << "the action reaches no trigger";
}

} // namespace
