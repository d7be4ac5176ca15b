#include <gtest/gtest.h>

#include <vector>

#include "middleware/CriMana.h"
#include "middleware/fs/ArchiveFormat.h"
#include "middleware/inspect/Clock.h"
#include "middleware/movie/MovieFormat.h"
#include "tests/middleware/TestUtil.h"

namespace mv = middleware::movie;

namespace {

std::vector<uint8_t> movieBytes(uint32_t frames, uint32_t fps = 30, uint32_t w = 8, uint32_t h = 4) {
    mv::Movie m;
    m.width = w;
    m.height = h;
    m.frameRateN = fps;
    m.frameRateD = 1;
    m.frameCount = frames;
    return mv::encode(m);
}

class MovieTest : public mwtest::FsFixture {
protected:
    void SetUp() override {
        FsFixture::SetUp();
        CriManaLibConfig cfg;
        criMana_SetDefaultLibConfig(&cfg);
        criMana_Initialize(&cfg, nullptr, 0);
        ASSERT_TRUE(criMana_IsInitialized());
        criMana_InitializeFrameRGB565();
        player = criManaPlayer_Create(nullptr, 0);
        ASSERT_NE(player, nullptr);
        criManaPlayer_SetNumberOfFramePools(player, 3);
        criManaPlayer_SetNumberOfFramesForPrep(player, 1);
    }
    void TearDown() override {
        criMana_Finalize();
        FsFixture::TearDown();
    }

    std::string put(const std::string& name, const std::vector<uint8_t>& b) {
        mwtest::writeFile(dir / name, b);
        return dir / name;
    }

    CriManaPlayerStatus exec() {
        criManaPlayer_SyncMasterTimer(player);
        criManaPlayer_ExecuteMain(player);
        return criManaPlayer_GetStatus(player);
    }

    // Runs until the status is `want` (at most `steps` calls); false when it never came.
    bool execUntil(CriManaPlayerStatus want, int steps = 10) {
        for (int i = 0; i < steps; ++i)
            if (exec() == want) return true;
        return false;
    }

    // One frame step of a front end: the frame shown now, or -1.
    int showFrame(CriManaFrameInfo* out = nullptr) {
        criManaPlayer_SyncMasterTimer(player);
        CriManaFrameInfo fi{};
        int shown = -1;
        if (criManaPlayer_ReferFrame(player, &fi) && criManaPlayer_IsFrameOnTime(player, &fi)) {
            shown = fi.frame_no;
            criManaPlayer_DiscardFrame(player, &fi);
            if (out) *out = fi;
        }
        criManaPlayer_ExecuteMain(player);
        return shown;
    }

    middleware::ManualClock clock{50.0};
    CriManaPlayerHn player = nullptr;
};

TEST_F(MovieTest, StatusSequenceFromPrepareToPlayEndAndStop) {
    std::string path = put("op.usm", movieBytes(30));
    criManaPlayer_SetFile(player, nullptr, path.c_str());
    criManaPlayer_Prepare(player);
    std::vector<int> seen = {criManaPlayer_GetStatus(player)};
    for (int i = 0; i < 4; ++i)
        seen.push_back(exec());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4})); // ready waits for the start
    CriManaMovieInfo info{};
    ASSERT_TRUE(criManaPlayer_GetMovieInfo(player, &info));
    EXPECT_EQ(info.is_playable, 1u);
    EXPECT_EQ(info.width, 8u);
    EXPECT_EQ(info.height, 4u);
    EXPECT_EQ(info.total_frames, 30u);
    criManaPlayer_Start(player);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYING);
    clock.advance(0.99);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYING);
    clock.advance(0.02);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYEND);
    criManaPlayer_Stop(player);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_STOP_PROCESSING);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_STOP);

    // A decoded header waits for preparation; a start carries it through.
    criManaPlayer_DecodeHeader(player);
    seen = {criManaPlayer_GetStatus(player)};
    for (int i = 0; i < 3; ++i)
        seen.push_back(exec());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 2}));
    criManaPlayer_Start(player);
    seen.clear();
    for (int i = 0; i < 3; ++i)
        seen.push_back(exec());
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
    criManaPlayer_StopAndWaitCompletion(player);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_STOP);

    // A start asked for while stopping runs once the player has stopped.
    criManaPlayer_Start(player);
    ASSERT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    criManaPlayer_Stop(player);
    criManaPlayer_Start(player);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_DECHDR);
    EXPECT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
}

TEST_F(MovieTest, FramesComeOnTimeAtThirtyFramesASecond) {
    std::string path = put("op.usm", movieBytes(90));
    criManaPlayer_SetFile(player, nullptr, path.c_str());
    criManaPlayer_Start(player);
    ASSERT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    const double t0 = clock.value();
    struct Step {
        double at;
        int frame; // -1: nothing new to show
    } steps[] = {{0.0, 0}, {0.02, -1}, {1.0 / 30, 1}, {0.05, -1},
                 {0.1, 3}, {0.5, 15},  {0.51, -1},    {2.99, 89}};
    for (const Step& s : steps) {
        clock.set(t0 + s.at);
        CriManaFrameInfo fi{};
        EXPECT_EQ(showFrame(&fi), s.frame) << "at " << s.at;
        if (s.frame >= 0) {
            EXPECT_EQ(fi.total_frames_per_file, 90u);
            EXPECT_EQ(fi.framerate_n, 30u);
            EXPECT_EQ(fi.framerate_d, 1u);
        }
    }
    clock.set(t0 + 3.0);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYEND);
    CriManaFrameInfo fi{};
    EXPECT_FALSE(criManaPlayer_ReferFrame(player, &fi));
}

TEST_F(MovieTest, MissingOrBrokenMoviesEndInError) {
    std::vector<uint8_t> cut = movieBytes(10);
    cut.pop_back();
    mv::Movie pics;
    pics.width = 2;
    pics.height = 2;
    pics.frameCount = 2;
    pics.hasPictures = true;
    pics.pictures.assign(2 * 2 * 3 * 2, 7);
    std::vector<uint8_t> shortPics = mv::encode(pics);
    shortPics.resize(shortPics.size() - 5);
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {{"missing", dir / "nope.usm"},
                 {"not a movie", put("junk.usm", mwtest::bytes("junk junk junk junk junk junk junk junk"))},
                 {"cut header", put("cut.usm", cut)},
                 {"cut pictures", put("pics.usm", shortPics)},
                 {"no frames", put("empty.usm", movieBytes(0))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prepared and started (the queue player) and header first (the full-screen player).
        for (bool headerFirst : {false, true}) {
            criManaPlayer_StopAndWaitCompletion(player);
            criManaPlayer_SetFile(player, nullptr, c.path.c_str());
            if (headerFirst) {
                criManaPlayer_DecodeHeader(player);
                exec();
                CriManaMovieInfo info{};
                if (criManaPlayer_GetMovieInfo(player, &info)) {
                    EXPECT_EQ(info.is_playable, 0u);
                }
            }
            criManaPlayer_Start(player);
            EXPECT_TRUE(execUntil(CRIMANAPLAYER_STATUS_ERROR, 5));
            criManaPlayer_Stop(player);
            EXPECT_TRUE(execUntil(CRIMANAPLAYER_STATUS_STOP, 2));
        }
    }
}

struct Joiner {
    std::vector<std::string> files;
    size_t handed = 0;
    int requests = 0;
};

void onDataRequest(void* obj, CriManaPlayerHn player) {
    auto* j = static_cast<Joiner*>(obj);
    ++j->requests;
    if (j->handed < j->files.size()) criManaPlayer_SetFile(player, nullptr, j->files[j->handed++].c_str());
}

TEST_F(MovieTest, NextFileFromTheDataRequestIsJoinedSeamlessly) {
    Joiner j;
    j.files = {put("part2.usm", movieBytes(30)), put("part3.usm", movieBytes(15))};
    criManaPlayer_SetDataRequestCallback(player, onDataRequest, &j);
    criManaPlayer_SetFile(player, nullptr, put("part1.usm", movieBytes(30)).c_str());
    criManaPlayer_Start(player);
    ASSERT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    const double t0 = clock.value();
    EXPECT_EQ(j.requests, 1);
    clock.set(t0 + 1.5);
    CriManaFrameInfo fi{};
    EXPECT_EQ(showFrame(&fi), 45);
    EXPECT_EQ(fi.frame_no_per_file, 15);
    EXPECT_EQ(fi.file_index, 1);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
    clock.set(t0 + 2.2);
    EXPECT_EQ(showFrame(&fi), 66);
    EXPECT_EQ(fi.total_frames_per_file, 15u);
    EXPECT_EQ(j.requests, 3); // one per file; the last found nothing more
    // A file handed over after the last request still joins.
    criManaPlayer_SetFile(player, nullptr, put("part4.usm", movieBytes(30)).c_str());
    clock.set(t0 + 2.6);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYING);
    clock.set(t0 + 3.51);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYEND);
}

TEST_F(MovieTest, MovieOutOfABoundArchive) {
    std::string reason;
    ASSERT_TRUE(middleware::archive::writeArchive(dir / "story_1.cpk",
                                                  {{"story_1.usm", movieBytes(30), "", {}}}, reason));
    CriFsBindId id = 0;
    ASSERT_EQ(bindCpk(dir / "story_1.cpk", id), CRIFSBINDER_STATUS_COMPLETE);
    criManaPlayer_SetFile(player, binder, "story_1.usm");
    criManaPlayer_Start(player);
    EXPECT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    // A path no archive holds is read as a plain file, here from the asset folder.
    criManaPlayer_StopAndWaitCompletion(player);
    put("assets/movie/op.usm", movieBytes(5));
    middleware::setAssetsDirectory(dir / "assets");
    criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
    criManaPlayer_SetFile(player, binder, "movie/op.usm");
    criManaPlayer_Start(player);
    EXPECT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
}

TEST_F(MovieTest, PauseHoldsTheMovieAndSeekStartsLater) {
    criManaPlayer_SetFile(player, nullptr, put("m.usm", movieBytes(90)).c_str());
    criManaPlayer_SetSeekPosition(player, 30);
    criManaPlayer_Start(player);
    ASSERT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    const double t0 = clock.value();
    EXPECT_EQ(showFrame(), 30);
    clock.set(t0 + 0.5);
    EXPECT_EQ(showFrame(), 45);
    criManaPlayer_Pause(player, CRI_TRUE);
    EXPECT_TRUE(criManaPlayer_IsPaused(player));
    clock.set(t0 + 10);
    EXPECT_EQ(showFrame(), -1);
    EXPECT_EQ(criManaPlayer_GetStatus(player), CRIMANAPLAYER_STATUS_PLAYING);
    criManaPlayer_Pause(player, CRI_FALSE);
    clock.set(t0 + 10.5);
    EXPECT_EQ(showFrame(), 60);
    clock.set(t0 + 11.51);
    EXPECT_EQ(exec(), CRIMANAPLAYER_STATUS_PLAYEND);
}

TEST_F(MovieTest, FramesAreCopiedAsRgb565) {
    mv::Movie m;
    m.width = 2;
    m.height = 1;
    m.frameCount = 2;
    m.hasPictures = true;
    m.pictures = {255, 0,   0, 0,   0,   255,  // frame 0: red, blue
                  0,   255, 0, 255, 255, 255}; // frame 1: green, white
    criManaPlayer_SetFile(player, nullptr, put("c.usm", mv::encode(m)).c_str());
    criManaPlayer_Start(player);
    ASSERT_TRUE(execUntil(CRIMANAPLAYER_STATUS_PLAYING));
    std::vector<uint8_t> image(8, 0xAA); // pitch 4
    CriManaTextureBuffer tb{image.data(), 8, 4};
    CriManaFrameInfo fi{};
    criManaPlayer_SyncMasterTimer(player);
    ASSERT_TRUE(criManaPlayer_ReferFrame(player, &fi));
    ASSERT_TRUE(criManaPlayer_IsFrameOnTime(player, &fi));
    CriManaTextureBuffer small{image.data(), 3, 4};
    EXPECT_FALSE(criManaPlayer_CopyFrameToBufferRGB565(player, &fi, &small));
    ASSERT_TRUE(criManaPlayer_CopyFrameToBufferRGB565(player, &fi, &tb));
    EXPECT_EQ(image, (std::vector<uint8_t>{0x00, 0xF8, 0x1F, 0x00, 0xAA, 0xAA, 0xAA, 0xAA}));
    criManaPlayer_DiscardFrame(player, &fi);
    clock.advance(1.0 / 30);
    criManaPlayer_SyncMasterTimer(player);
    ASSERT_TRUE(criManaPlayer_ReferFrame(player, &fi));
    ASSERT_TRUE(criManaPlayer_CopyFrameToBufferRGB565(player, &fi, &tb));
    EXPECT_EQ(image, (std::vector<uint8_t>{0xE0, 0x07, 0xFF, 0xFF, 0xAA, 0xAA, 0xAA, 0xAA}));
}

TEST_F(MovieTest, VolumeAndDecoderHandles) {
    EXPECT_FLOAT_EQ(criManaPlayer_GetVolume(player), 1.0f);
    criManaPlayer_SetVolume(player, 0.25f);
    EXPECT_FLOAT_EQ(criManaPlayer_GetVolume(player), 0.25f);
    std::vector<CriManaPlayerHn> more;
    for (int i = 0; i < 3; ++i)
        more.push_back(criManaPlayer_Create(nullptr, 0));
    for (auto* p : more)
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(criManaPlayer_Create(nullptr, 0), nullptr); // four decoder handles
    criManaPlayer_Destroy(more[0]);
    EXPECT_NE(criManaPlayer_Create(nullptr, 0), nullptr);
}

} // namespace
