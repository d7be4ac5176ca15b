#pragma once
// Helpers shared by the middleware tests: files in a scratch folder and a started file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "middleware/CriFs.h"
#include "middleware/platform/AssetFolder.h"
#include "tests/support/TempDir.h"

namespace mwtest {

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::vector<uint8_t> bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Starts the file system for one test and stops it after.
class FsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        criFs_SetDefaultConfig(&config);
        config.num_binders = 4;
        config.num_loaders = 8;
        config.max_binds = 8;
        config.max_path = 256;
        tune(config);
        ASSERT_EQ(criFs_InitializeLibrary(&config, nullptr, 0), CRIERR_OK);
        ASSERT_EQ(criFsBinder_Create(&binder), CRIERR_OK);
    }
    void TearDown() override {
        criFs_DisableAssetsAccess_ANDROID();
        middleware::setAssetsDirectory("");
        criFs_FinalizeLibrary();
    }
    virtual void tune(CriFsConfig&) {}

    // Binds the way the file layer does: size, analyse, bind, poll.
    CriFsBinderStatus bindCpk(const std::string& path, CriFsBindId& id) {
        CriSint32 first = 0, exact = 0;
        criFsBinder_GetWorkSizeForBindCpk(nullptr, path.c_str(), &first);
        std::vector<uint8_t> probe(size_t(first > 0 ? first : 1));
        criFsBinder_AnalyzeWorkSizeForBindCpk(nullptr, path.c_str(), probe.data(), first, &exact);
        work.emplace_back(size_t(exact > 0 ? exact : 1));
        id = 0;
        criFsBinder_BindCpk(binder, nullptr, path.c_str(), work.back().data(), exact, &id);
        return waitBind(id);
    }

    CriFsBinderStatus waitBind(CriFsBindId id) {
        CriFsBinderStatus status = CRIFSBINDER_STATUS_NONE;
        for (int i = 0; i < 100000; ++i) {
            criFsBinder_GetStatus(id, &status);
            if (status == CRIFSBINDER_STATUS_COMPLETE || status == CRIFSBINDER_STATUS_ERROR) break;
            criFs_ExecuteMain();
        }
        return status;
    }

    CriFsConfig config{};
    CriFsBinderHn binder = nullptr;
    std::vector<std::vector<uint8_t>> work;
    testsupport::TempDir dir{"mwtest"};
};

} // namespace mwtest
