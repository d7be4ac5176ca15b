#pragma once
// Shared by the file-layer tests: a scratch folder the test runs in, archives made by
// the archive tool, the file layer started once per process, and a frame pump.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/FileUtilsVireDarodAra.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/TempDir.h"

namespace fltest {

namespace fsys = std::filesystem;

inline void writeFile(const std::string& path, const std::string& bytes) {
    fsys::path p(path);
    if (p.has_parent_path()) fsys::create_directories(p.parent_path());
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // As the app's own writers do, so that a miss remembered before is not kept.
    engine::FileUtils::noteFileChanged(path);
}

inline std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::string toolPath(const std::string& name) {
    std::error_code ec;
    fsys::path self = fsys::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "tools" / name).string();
}

// archive pack FOLDER OUT [args]; true when the tool succeeded.
inline bool packArchive(const std::string& folder, const std::string& out, const std::string& args = "") {
    const std::string cmd =
        toolPath("archive") + " pack '" + folder + "' '" + out + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// movie make OUT with a test pattern; true when the tool succeeded.
inline bool makeMovie(const std::string& out, int width, int height, int fps, int frames) {
    const std::string cmd = toolPath("movie") + " make '" + out + "' --width " + std::to_string(width) +
                            " --height " + std::to_string(height) + " --fps " + std::to_string(fps) +
                            " --frames " + std::to_string(frames) + " --pattern >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a test inside a fresh folder, with the file layer started and the override
// installed; the search starts at the folder (relative names are taken from there).
class FileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = std::make_unique<testsupport::TempDir>("fltest");
        root = scratch->path();
        oldCwd = fsys::current_path();
        fsys::current_path(root);
        engine::FileUtils::destroyInstance();
        engine::FileUtils* fu = engine::FileUtils::getInstance();
        fu->setDefaultResourceRootPath("");
        fu->setSearchPaths({});
        fu->setWritablePath(root + "/");
        VireDarodAraCommon::getInstance()->initialize();
        VireDarodAraCommon::setCachePath((root + "/").c_str());
        FileUtilsVireDarodAra::overrideFileUtils();
    }
    void TearDown() override {
        // Objects autoreleased by the code under test go with the frame's pool.
        engine::AutoreleasePool::getInstance()->clear();
        VireDarodAraCommon::destroyInstance();
        FileUtilsVireDarodAra::removeOverride();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        fsys::current_path(oldCwd, ec);
        scratch.reset();
    }

    std::string path(const std::string& rel) const { return root + "/" + rel; }

    // Packs the folder src (relative to the scratch folder) into out.
    void pack(const std::string& src, const std::string& out, const std::string& args = "") {
        ASSERT_TRUE(packArchive(path(src), path(out), args)) << "archive tool failed for " << src;
    }

    // Steps frames until done() or the frame limit; true when done() held.
    static bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine::Director::getInstance()->stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<testsupport::TempDir> scratch;
    std::string root;
    fsys::path oldCwd;
};

} // namespace fltest
