/*
 * Gives each test its own writable directory, a local asset server and an empty table of owned
 * pieces, on top of the prince fixture. Configuration, platform state and the picture manager are
 * shared by the whole process, so SetUp puts them in a known state and TearDown resets them. A
 * test calls serve() for a picture, stores its rows, then adds a popup and pumps frames until the
 * picture has arrived.
 */
#pragma once
// The memory-piece parts read from the game's layouts, with the fixture texts, a fixture
// asset server for the pieces' pictures and helpers for the tables they read.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "file-magic-pro/FileInstaller.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"

class MemopiPartsFixture : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-memopi-parts");
        dir = tmp->path() + "/";
        engine::FileUtils::getInstance()->setWritablePath(dir);
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        server = std::make_unique<fixture::FixtureServer>();
        // A failed assertion leaves this SetUp alone, not a derived one. GoogleTest then skips the
        // test body but still runs TearDown, where server is already set.
        ASSERT_TRUE(server->start());
        // serve() copies into this directory, and copy_file does not create missing ones.
        std::filesystem::create_directories(dir + "served/volatile/images/mp");
        server->mountFiles("/assets/", dir + "served");
        ConfigEnvironment::Settings s;
        s.assetDownloadUrl = server->baseUrl() + "assets/";
        s.environmentName = "test";
        ConfigEnvironment::getInstance()->setSettings(s);
        MemopiResourceManager::destroyInstance();
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    void TearDown() override {
        // Downloads still running need the server and the directory, so they get up to 3000 frames
        // to end before either goes. For the same reason tmp is released last.
        testsupport::runFramesUntil([] { return !FileInstaller::getInstance()->isBusy(); }, 3000);
        server->stop();
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigEnvironment::destroyInstance();
        MemopiResourceManager::destroyInstance();
        PlatformUtils::resetForTests();
        PrincePartsFixture::TearDown();
        tmp.reset();
    }
    // Puts a fixture picture on the asset server as the piece's large picture.
    void serve(std::int64_t id, const char* fixture, const char* ext) {
        char name[64];
        // The id is padded to five digits: piece 5 with "jpg" becomes mp_00005.jpg.
        std::snprintf(name, sizeof name, "mp_%05lld.%s", static_cast<long long>(id), ext);
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::filesystem::copy_file(
            std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/images/served/" + fixture,
            dir + "served/volatile/images/mp/" + name, std::filesystem::copy_options::overwrite_existing);
    }
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return testsupport::runFramesUntil(done, maxFrames);
    }
    // Builds the row in memory; fills by id see it after the test passes it to updateEntity. The
    // skill ids keep their defaults, which the tests treat as no skill. The hp of 12345 is large
    // enough to show the thousands separator.
    static TUserMemoryPiece owned(std::int64_t userId, std::int64_t pieceId, int level, int maxLevel,
                                  int breaks) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = pieceId;
        p.accountId = 100001;
        p.memoryPieceLevel = level;
        p.maxMemoryPieceLevel = maxLevel;
        p.limitBreakCount = breaks;
        p.memoryPieceCount = 1;
        p.hp = 12345;
        p.attackPoint = 2000;
        p.recoveryPoint = 30;
        return p;
    }
    template <class T> T* add(T* popup) {
        if (popup) scene->addChild(popup);
        return popup;
    }

    std::unique_ptr<testsupport::TempDir> tmp;
    std::string dir;
    std::unique_ptr<fixture::FixtureServer> server;
};
