#pragma once
// A main archive already downloaded and named by both asset lists, the player's and the
// server's: the title's road keeps it, and the title binds it by its parameter's timing.
#include <filesystem>
#include <string>

#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "file-magic-pro/MD5.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace testsupport {

// Packs "maincn_a.cpk" into the download folder's main archives from files under `scratch`,
// lists it and has the server's list name it with the same digest; the file layer is started
// as the app starts it. Its full path, or "" when the archive tool failed.
inline std::string listedMainArchive(fixture::FixtureServer& server, const std::string& scratch) {
    VireDarodAraCommon::getInstance()->initialize();
    const std::string folder = PlatformUtils::getDownloadResourcePath() + "pelmora/main";
    const std::string archive = folder + "/maincn_a.cpk";
    std::filesystem::create_directories(folder);
    fltest::writeFile(scratch + "main-src/a.txt", "a");
    if (!fltest::packArchive(scratch + "main-src", archive)) return "";
    const std::string bytes = fltest::readFile(archive);
    unsigned char digest[16];
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, bytes.data(), static_cast<unsigned long>(bytes.size()));
    MD5_EX_Final(digest, &ctx);
    const std::string md5 = PlatformUtils::hextostr(digest);
    engine::ValueMap entry{{"file", engine::Value("maincn_a.cpk")},
                           {"md5", engine::Value(md5)},
                           {"path", engine::Value("main/")}};
    if (!ConfigAllFileData::getInstance()->CreateJsonFileWithList({engine::Value(entry)})) return "";
    server.setReply("/json/json_6009_uo.json", R"({"assetslist":[{"file":"maincn_a.cpk","md5":")" + md5 +
                                                   R"(","size":)" + std::to_string(bytes.size()) +
                                                   R"(,"path":"main/"}]})");
    return archive;
}

// The file layer's bind of that archive; 0 when it is not bound.
inline unsigned long long bindIdOf(const std::string& archive) {
    return static_cast<unsigned long long>(VireDarodAraCommon::getInstance()->findBindId(archive.c_str()));
}

} // namespace testsupport
