#include "Classes/zelklib/sound/AppSoundManager.h"

#include <gtest/gtest.h>

TEST(AppSoundManagerTest, NumberedAndNamedFiles) {
    AppSoundManager* sound = AppSoundManager::getInstance();
    EXPECT_EQ(AppSoundManager::fileName(11001, sound->getSEExtension()), "11001.mp3");
    EXPECT_EQ(AppSoundManager::fileName(42, sound->getSEExtension()), "   42.mp3");
    EXPECT_EQ(AppSoundManager::fileName("bgm_title", sound->getBGMExtension()), "bgm_title.mp3");
}

TEST(AppSoundManagerTest, BeforeInitNamesEndInABareDot) {
    AppSoundManager fresh;
    EXPECT_EQ(fresh.getSEExtension(), "");
    EXPECT_EQ(AppSoundManager::fileName(7, fresh.getSEExtension()), "    7.");
    EXPECT_TRUE(fresh.init());
    EXPECT_EQ(fresh.getBGMExtension(), "mp3");
}
