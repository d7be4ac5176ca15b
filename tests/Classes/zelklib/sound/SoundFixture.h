/*
 * Builds a small set of sound banks on disk for each test and brings the library up on them. The
 * order matters: the banks are written and the assets folder set before the library starts, and
 * the manager is initialized last because it loads from that folder. The static helpers then read
 * the library's live playbacks and its start log, without going through the manager.
 */
#pragma once
// Starts the headless sound library with our ACF and the pre-installed bank, then the
// sound front, so a test can see what plays. The clock stands still unless advanced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/scene/Director.h"
#include "middleware/CriAtomEx.h"
#include "middleware/inspect/Clock.h"
#include "middleware/inspect/Sound.h"
#include "middleware/platform/AssetFolder.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/support/TempDir.h"

namespace soundtest {

namespace sb = middleware::soundbank;

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        sb::Bank acf;
        acf.kind = sb::Kind::Config;
        // The fifth value of each cue below matches one of these numbers: 11001 has 1 and belongs
        // to "SE", v001 has 2 and belongs to "VOICE".
        acf.categories = {{0, "BGM"}, {1, "SE"}, {2, "VOICE"}};
        writeBank("sounds/android/kolvex.acf", acf);
        sb::Bank pre;
        pre.name = "preinstall";
        pre.cues = {{1, "00001", 10000, true, 0, 0},
                    {2, "00002", 8000, true, 0, 0},
                    {3, "11001", 500, false, 1, 0},
                    {4, "11002", 700, false, 1, 0},
                    {5, "v001", 2000, false, 2, 0}};
        writeBank("sounds/android/preinstall.acb", pre);
        sb::Bank wave;
        wave.kind = sb::Kind::WaveBank;
        writeBank("sounds/android/preinstall.awb", wave);
        // Written but not loaded here, so that tests can load and release a bank of their own.
        sb::Bank extra;
        extra.name = "extra";
        extra.cues = {{1, "20001", 1500, false, 1, 0}};
        writeBank("sounds/android/extra.acb", extra);
        middleware::setAssetsDirectory(dir.path());

        criFs_SetDefaultConfig(&fsConfig);
        CriAtomExConfig_ANDROID cfg;
        criAtomEx_SetDefaultConfig_ANDROID(&cfg);
        // Set after the defaults are filled in, which would otherwise overwrite it. The config it
        // points to is a member, so it outlives this function.
        cfg.fs_config = &fsConfig;
        criAtomEx_Initialize_ANDROID(&cfg, nullptr, 0);
        criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
        Adx2Manager::getInstance()->initializeADX();
        // Starts the log empty, so `started()` lists only what the test itself plays.
        middleware::inspect::clearSoundStartLog();
    }
    void TearDown() override {
        // The manager is destroyed first, while the assets folder and the Director it ran with are
        // still in place.
        Adx2Manager::destroyInstance();
        middleware::setAssetsDirectory("");
        engine::Director::destroyInstance();
    }

    void writeBank(const std::string& rel, const sb::Bank& bank) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(rel)).parent_path());
        auto bytes = sb::encode(bank);
        // Binary mode keeps the encoded bytes free of newline translation. The temporary stream
        // closes at the end of the statement, so the file is complete when this returns.
        std::ofstream(dir.file(rel), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The cues sounding now (preparing or playing, not releasing).
    static std::vector<std::string> playing() {
        std::vector<std::string> out;
        for (const auto& p : middleware::inspect::soundPlaybacks())
            if (!p.releasing) out.push_back(p.cue);
        return out;
    }
    // Cue names in the order of the log, including those that have since stopped; a cue started
    // twice appears twice.
    static std::vector<std::string> started() {
        std::vector<std::string> out;
        for (const auto& s : middleware::inspect::soundStartLog())
            out.push_back(s.cue);
        return out;
    }
    static const middleware::inspect::SoundPlayback* find(const std::string& cue) {
        // Static so that the returned pointer stays valid after the call. The next call to `find`
        // replaces the contents, so don't keep a pointer across calls; it is also a snapshot that
        // does not follow later changes.
        static std::vector<middleware::inspect::SoundPlayback> all;
        all = middleware::inspect::soundPlaybacks();
        for (const auto& p : all)
            if (p.cue == cue && !p.releasing) return &p;
        return nullptr;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    middleware::ManualClock clock{100.0};
    testsupport::TempFileRoot dir;
    CriFsConfig fsConfig{};
};

} // namespace soundtest
