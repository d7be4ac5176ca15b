// A story's voice banks: each story asked for once however often it was registered, banks on
// disk loaded without a download, a cue sheet without its wave data still loaded, a bank the
// server cannot give ending the wait, a second start meanwhile whose callback both ends call, and
// a release that leaves nothing to load.
#include "Classes/pelmora/Scene/scenario/ScenarioVoiceLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

namespace sb = middleware::soundbank;
using testsupport::TestAccess;

// Where the loader keeps the banks.
std::string voiceFolder() {
    return PlatformUtils::getDownloadResourcePath() + "pelmora/story/";
}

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
        const std::string folder = voiceFolder();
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
    EXPECT_TRUE(TestAccess::storyIdsOf(*loader).empty());
    for (long long id : {7002, 7001, 7002, 7001, 7001})
        loader->registerStoryId(id);
    int calls = 0;
    loader->startDownload([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "nothing to fetch: the banks load before the start returns";
    EXPECT_EQ(TestAccess::storyIdsOf(*loader), (std::list<std::int64_t>{7001, 7002}));
    EXPECT_EQ(TestAccess::loadedBankCountOf(*loader), 2u);
    EXPECT_FALSE(loader->isBusy());

    // A release forgets the stories: a start without new ones loads nothing.
    loader->releaseResource();
    EXPECT_EQ(TestAccess::loadedBankCountOf(*loader), 0u);
    loader->startDownload([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TestAccess::loadedBankCountOf(*loader), 0u);
}

TEST_F(ScenarioVoiceLoaderTest, WhatTheServerCannotGiveEndsTheWaitWithTheBanksThereAre) {
    bankOnDisk(7003, false); // the cue sheet alone
    loader->registerStoryId(7003);
    loader->registerStoryId(7004); // nothing on disk, nothing from the server
    // A failed fetch is tried again a few times before it is given up.
    EXPECT_EQ(TestAccess::retryModeOf(*loader), PelmoraDownloader::RETRY_PAUSE);
    bool done = false;
    loader->startDownload([&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(TestAccess::loadedBankCountOf(*loader), 1u) << "the cue sheet without its wave data";
    EXPECT_FALSE(std::filesystem::exists(voiceFolder() + "story_7004.acb"));
}

// A start while the first one's files are still being fetched replaces the callback: the first
// group's end and the second's both call the new one, and the old one is never called.
TEST_F(ScenarioVoiceLoaderTest, ASecondStartMeanwhileTakesOverTheCallbackOfBothEnds) {
    loader->registerStoryId(7005); // nothing on disk: fetched, and refused
    int first = 0;
    int second = 0;
    loader->startDownload([&] { ++first; });
    ASSERT_TRUE(loader->isBusy());
    loader->startDownload([&] { ++second; });
    ASSERT_TRUE(pumpUntil([&] { return second == 2; })) << second;
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(loader->isBusy());
}

} // namespace
