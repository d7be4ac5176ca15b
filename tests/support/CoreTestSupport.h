#pragma once
// A fresh writable folder and settings file per test; no account logged in.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/TempDir.h"

namespace coretest {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = std::make_unique<testsupport::TempDir>("pelmora-core");
        dir = scratch->path() + "/";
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
        scratch.reset();
    }
    void writeFile(const std::string& name, const std::string& bytes) { scratch->write(name, bytes); }
    std::string readFile(const std::string& name) { return scratch->read(name); }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // How many times `write` replaced the settings file.
    template <class F> std::uint64_t storeFileReplacements(F&& write) {
        const std::string file = engine::UserDefault::getXMLFilePath();
        const std::uint64_t before = engine::FileUtils::changeNoticeCount(file);
        write();
        return engine::FileUtils::changeNoticeCount(file) - before;
    }
    // Drops the store with whatever it has not written, so the next read sees only the file.
    void reloadStoreFromFile() {
        engine::UserDefault::setCrashAfterStepForTesting(engine::UserDefault::SaveStep::TempWritten);
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setCrashAfterStepForTesting(engine::UserDefault::SaveStep::None);
    }

    std::unique_ptr<testsupport::TempDir> scratch;
    std::string dir; // ends with "/"
};

} // namespace coretest
