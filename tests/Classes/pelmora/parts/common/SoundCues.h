/*
 * Writes a configuration, a cue bank and an empty wave bank into a temporary folder, makes that
 * the asset folder and starts the sound library and Adx2Manager on it. A test keeps one object
 * alive while its parts play and asks started() which cues began. The library, its start log and
 * the managers are shared by the whole process, so only one object may live at a time, and its
 * destructor takes the managers down before the folder goes.
 */
#pragma once
// The headless sound library started with a bank of cues (the confirm and back cues
// unless told), so a parts test can see which cues started. Keeps the file utilities
// as the test set them up.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "middleware/CriAtomEx.h"
#include "middleware/inspect/Sound.h"
#include "middleware/platform/AssetFolder.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

class SoundCues {
public:
    // The banks are on disk and the asset folder is set before the library starts, so they are
    // there when it looks for them.
    explicit SoundCues(std::vector<middleware::soundbank::Cue> cues = {{1, "11001", 500, false, 1, 0},
                                                                       {2, "11002", 700, false, 1, 0}}) {
        namespace sb = middleware::soundbank;
        // Owns the folder on disk; dir is only its path and is of no use once this is reset.
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-cues");
        dir = _tmp->path();
        sb::Bank acf;
        acf.kind = sb::Kind::Config;
        acf.categories = {{0, "BGM"}, {1, "SE"}, {2, "VOICE"}};
        write("sounds/android/kolvex.acf", acf);
        sb::Bank pre;
        pre.name = "preinstall";
        pre.cues = std::move(cues);
        write("sounds/android/preinstall.acb", pre);
        sb::Bank wave;
        wave.kind = sb::Kind::WaveBank;
        write("sounds/android/preinstall.awb", wave);
        middleware::setAssetsDirectory(dir.string());
        criFs_SetDefaultConfig(&fsConfig);
        CriAtomExConfig_ANDROID cfg;
        criAtomEx_SetDefaultConfig_ANDROID(&cfg);
        // The configuration holds a pointer to fsConfig. That is why fsConfig is a member, while
        // cfg can be a local.
        cfg.fs_config = &fsConfig;
        criAtomEx_Initialize_ANDROID(&cfg, nullptr, 0);
        criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
        // Drops a manager left by an earlier test, so the next use makes a new one on this bank.
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        Adx2Manager::getInstance()->initializeADX();
        // Cues started during the set-up must not show up in the first started().
        middleware::inspect::clearSoundStartLog();
    }
    ~SoundCues() {
        // The sound manager goes first, then Adx2Manager, and the files last.
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        Adx2Manager::destroyInstance();
        middleware::setAssetsDirectory("");
        _tmp.reset();
    }
    // A copy would take the shared managers down a second time.
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    // The cues started since the last call.
    std::vector<std::string> started() {
        // The names are copied out before the log is cleared, so the result stays valid.
        std::vector<std::string> out;
        for (const auto& s : middleware::inspect::soundStartLog())
            out.push_back(s.cue);
        middleware::inspect::clearSoundStartLog();
        return out;
    }

private:
    // rel may contain folders that don't exist yet; they are created first. The stream is a
    // temporary, so the file is complete and closed when this returns.
    void write(const std::string& rel, const middleware::soundbank::Bank& bank) {
        const std::filesystem::path file = dir / rel;
        std::filesystem::create_directories(file.parent_path());
        auto bytes = middleware::soundbank::encode(bank);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::filesystem::path dir;
    CriFsConfig fsConfig{};
};
