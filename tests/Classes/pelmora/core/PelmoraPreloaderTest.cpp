#include <chrono>
#include <thread>

#include "Classes/pelmora/core/PelmoraPreloader.h"
#include "tests/support/EngineFixture.h"

namespace {

class PreloaderTest : public EngineFixture {
protected:
    void TearDown() override {
        auto* p = PelmoraPreloader::getInstance();
        for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        p->removeAll();
        EngineFixture::TearDown();
    }
};

TEST_F(PreloaderTest, OnlyTheBattleTypesHaveAList) {
    auto* p = PelmoraPreloader::getInstance();
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    p->preloadSceneItems(9);
    EXPECT_TRUE(p->isFinished());
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    EXPECT_EQ(PelmoraPreloader::questBattleTextures().size(), 162u);
    EXPECT_EQ(PelmoraPreloader::questBattleItems().size(), 55u);
    p->preloadSceneItems(12);
    EXPECT_EQ(p->getTotalItems(), 217);
    EXPECT_FALSE(p->isFinished());
    float last = p->getProgress();
    for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
        frames(1);
        EXPECT_GE(p->getProgress(), last);
        last = p->getProgress();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(p->isFinished()); // missing files complete too
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
}

// A second call before the first completed counts only its own items.
TEST_F(PreloaderTest, BackToBackCallsCountPerCall) {
    auto* p = PelmoraPreloader::getInstance();
    p->preloadSceneItems(12);
    p->preloadSceneItems(12);
    EXPECT_EQ(p->getTotalItems(), 217);
    for (int i = 0; i < 5000 && !p->isFinished(); ++i) {
        frames(1);
        EXPECT_GE(p->getPendingItems(), 0);
        EXPECT_LE(p->getProgress(), 1.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(p->isFinished());
    EXPECT_FLOAT_EQ(p->getProgress(), 1.f);
    // Late completions of both calls have all arrived: nothing goes below zero.
    frames(20);
    EXPECT_EQ(p->getPendingItems(), 0);
}

} // namespace
