// A story's voice banks: each story asked for once however often it was registered, banks on
// disk loaded without a download, a cue sheet without its wave data still loaded, a bank the
// server cannot give ending the wait, and a release that leaves nothing to load.
#include "Classes/pelmora/Scene/scenario/ScenarioVoiceLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

namespace sb = middleware::soundbank;

class ScenarioVoiceLoaderTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        cues = std::make_unique<SoundCues>();
    }
    void TearDown() override {
        loader.reset();
        cues.reset();
        ResourceTest::TearDown();
    }
    // Writes the story's cue sheet, and its wave data when asked, where the loader keeps them.
    static void bankOnDisk(long long storyId, bool waveData) {
        const std::string folder = ScenarioVoiceLoader::localFolder();
        std::filesystem::create_directories(folder);
        sb::Bank cueSheet;
        cueSheet.name = "story_" + std::to_string(storyId);
        cueSheet.cues = {{1, "v" + std::to_string(storyId), 1000, false, 2, 0}};
        write(folder + cueSheet.name + ".acb", cueSheet);
        if (!waveData) return;
        sb::Bank wave;
        wave.kind = sb::Kind::WaveBank;
        write(folder + cueSheet.name + ".awb", wave);
    }
    static void write(const std::string& file, const sb::Bank& bank) {
        auto bytes = sb::encode(bank);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::unique_ptr<SoundCues> cues;
    std::unique_ptr<ScenarioVoiceLoader> loader = std::make_unique<ScenarioVoiceLoader>();
};

TEST_F(ScenarioVoiceLoaderTest, BanksOnDiskLoadOncePerStoryWithoutADownload) {
    bankOnDisk(7001, true);
    bankOnDisk(7002, true);
    loader->registerStoryId(0);
    EXPECT_TRUE(loader->getStoryIds().empty());
    for (long long id : {7002, 7001, 7002, 7001, 7001})
        loader->registerStoryId(id);
    int calls = 0;
    loader->startDownload([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "nothing to fetch: the banks load before the start returns";
    EXPECT_EQ(loader->getStoryIds(), (std::list<std::int64_t>{7001, 7002}));
    EXPECT_EQ(loader->getLoadedBankCount(), 2u);
    EXPECT_FALSE(loader->isBusy());

    // A release forgets the stories: a start without new ones loads nothing.
    loader->releaseResource();
    EXPECT_EQ(loader->getLoadedBankCount(), 0u);
    loader->startDownload([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(loader->getLoadedBankCount(), 0u);
}

TEST_F(ScenarioVoiceLoaderTest, WhatTheServerCannotGiveEndsTheWaitWithTheBanksThereAre) {
    bankOnDisk(7003, false); // the cue sheet alone
    loader->registerStoryId(7003);
    loader->registerStoryId(7004); // nothing on disk, nothing from the server
    // A failed fetch is tried again a few times before it is given up.
    EXPECT_EQ(testsupport::TestAccess::retryModeOf(*loader), PelmoraDownloader::RETRY_PAUSE);
    bool done = false;
    loader->startDownload([&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(loader->getLoadedBankCount(), 1u) << "the cue sheet without its wave data";
    EXPECT_FALSE(std::filesystem::exists(ScenarioVoiceLoader::localFolder() + "story_7004.acb"));
}

} // namespace
