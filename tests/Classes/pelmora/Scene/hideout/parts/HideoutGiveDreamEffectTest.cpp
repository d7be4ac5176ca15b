// The give-dream effect: a skip ends it at once and its end is handed over once, the
// timeline's own end after a skip calls nothing; its front and back lie around the prince.
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiveDreamEffect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test starts with the engine up, the resource path set and the custom class loaders
// registered, because createFromCcb reads a layout that needs both. The effect is then driven by
// frames and direct calls.
class HideoutGiveDreamEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
};

TEST_F(HideoutGiveDreamEffectTest, SkipEndsItOnce) {
    // The RefPtr keeps the effect alive after the skip has taken it out of the scene, since
    // getParent() and finish() are still called on it.
    engine::RefPtr<HideoutGiveDreamEffect> effect(HideoutGiveDreamEffect::createFromCcb());
    ASSERT_NE(effect.get(), nullptr);
    EXPECT_FLOAT_EQ(effect->getObject("_frontContent")->getGlobalZOrder(), 15.0f);
    EXPECT_FLOAT_EQ(effect->getObject("_backContent")->getGlobalZOrder(), 5.0f);
    int ended = 0;
    int triggered = 0;
    effect->_finishCallback = [&] { ++ended; };
    effect->setTriggerAction([&](const std::map<std::string, engine::Value>&) { ++triggered; });
    scene->addChild(effect.get());
    effect->play();
    frames(20); // the trigger shows halfway through
    // A release outside the button is no press, so the count must stay 0 here.
    effect->pressedSkip(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(ended, 0);
    effect->pressedSkip(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
    // Ending it by hand and then running 60 more frames gives both late ends a chance to report
    // again; the count must stay at 1.
    effect->finish();
    frames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(triggered, 1);
}

TEST_F(HideoutGiveDreamEffectTest, TheTimelineEndsItWithoutASkip) {
    engine::RefPtr<HideoutGiveDreamEffect> effect(HideoutGiveDreamEffect::createFromCcb());
    ASSERT_NE(effect.get(), nullptr);
    int ended = 0;
    effect->_finishCallback = [&] { ++ended; };
    scene->addChild(effect.get());
    effect->play();
    frames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
}

} // namespace
