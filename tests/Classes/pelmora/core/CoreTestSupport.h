/*
 * Gives each test derived from CoreTest a temporary directory of its own and starts the shared
 * singletons from it. SetUp points the settings file, the writable path and the resource root at
 * that one directory, so a file put there with writeFile can be looked up as a resource and stored
 * output can be read back with readFile. TearDown drops the singletons before it deletes the
 * directory.
 */
#pragma once
// A fresh writable folder and settings file per test; no account logged in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace coretest {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template must be a mutable
        // string; afterwards tmpl holds the real directory name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelmora-core-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl + "/";
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath(dir + "settings.xml");
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(dir);
        PlatformUtils::resetForTests();
        PelmoraSaveDataManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Objects autoreleased outside a frame go now, not at exit.
        engine::AutoreleasePool::getInstance()->clear();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setXMLFilePath("");
        engine::FileUtils::destroyInstance();
        PlatformUtils::resetForTests();
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of the
        // teardown.
        std::filesystem::remove_all(dir, ec);
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        // The name may contain subfolders, and ofstream does not create them.
        std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
        std::ofstream(dir + name, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& name) {
        std::ifstream in(dir + name, std::ios::binary);
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    std::string dir;
};

} // namespace coretest
