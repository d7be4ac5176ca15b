// The encrypted local store against the desktop Java side's real cipher.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/StringUtils.h"
#include "host/java/Crypt.h"
#include "tests/host/java/JavaSideTestSupport.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempDir.h"

namespace {

// Saves, reloads and damages the files of PlatformUtils in a temporary folder, with the desktop
// Java side supplying the cipher. SetUp gives file names the prefix "dev_", so a saved version
// lands in dev_004.bin. PlatformUtils keeps its values in static fields, so a test that wants to
// prove something came from disk calls restart() before loading. decrypt and writeEncrypted go
// around PlatformUtils and work on the raw bytes, a 16-byte IV followed by ciphertext, to check
// the layout or plant a bad file.
class LocalStoreTest : public hosttest::JavaSideTest {
protected:
    void SetUp() override {
        JavaSideTest::SetUp();
        PlatformUtils::resetForTests();
        setEnvironment("dev_");
    }
    void TearDown() override {
        // The settings and fields are static and outlive the fixture, so they are put back before
        // the base class takes the Java side down.
        setEnvironment("");
        PlatformUtils::resetForTests();
        JavaSideTest::TearDown();
    }
    static void setEnvironment(const std::string& name) {
        ConfigEnvironment::Settings s;
        s.environmentName = name;
        ConfigEnvironment::getInstance()->setSettings(s);
    }
    // A restart: every field forgotten, the files stay.
    static void restart() { PlatformUtils::resetForTests(); }
    // Mode 1 decrypts and mode 0, used below, encrypts. The IV is taken from the file itself, so
    // this works for whatever IV the store picked.
    std::string decrypt(const std::string& file) {
        std::string bytes = dir.read(file);
        EXPECT_GE(bytes.size(), 16u);
        std::vector<uint8_t> cipher(bytes.begin() + 16, bytes.end());
        auto plain = host::Crypt::crypt(1, cipher, "k40617m2853tqr6w", bytes.substr(0, 16));
        return plain ? std::string(plain->begin(), plain->end()) : std::string("(no plaintext)");
    }
    void writeEncrypted(const std::string& file, const std::string& plain) {
        // A fixed IV is enough here, because the reader takes the IV from the first 16 bytes of
        // the file.
        std::string iv = "0123456789abcdef";
        auto cipher =
            host::Crypt::crypt(0, std::vector<uint8_t>(plain.begin(), plain.end()), "k40617m2853tqr6w", iv);
        // This ends only the helper, not the calling test, though the failure is still recorded.
        ASSERT_TRUE(cipher);
        dir.write(file, iv + std::string(cipher->begin(), cipher->end()));
    }
    testsupport::TempFileRoot dir;
};

TEST_F(LocalStoreTest, VersionFileLayoutAndRoundTrip) {
    PlatformUtils::saveResourceVersion("1.2.3");
    std::string bytes = dir.read("dev_004.bin");
    ASSERT_GE(bytes.size(), 32u);
    // The IV is 16 lowercase hex digits as text, not 16 arbitrary bytes.
    for (int i = 0; i < 16; ++i)
        EXPECT_NE(std::string::npos, std::string("0123456789abcdef").find(bytes[i]));
    // The plaintext is a 4-byte big-endian length and then the text: 4 + 5 = 9 bytes. The size is
    // passed because the text starts with NULs, and the literal is split because "\x051" would
    // read the digit 1 as part of the escape.
    EXPECT_EQ(std::string("\0\0\0\x05"
                          "1.2.3",
                          9),
              decrypt("dev_004.bin"));
    EXPECT_EQ("1.2.3", PlatformUtils::getResourceVersion());

    restart();
    // The empty answer shows the field was forgotten, so the value after the load can only come
    // from the file.
    EXPECT_EQ("", PlatformUtils::getResourceVersion());
    PlatformUtils::loadResourceVersion();
    EXPECT_EQ("1.2.3", PlatformUtils::getResourceVersion());
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("dev_004.bin.tmp")));
}

TEST_F(LocalStoreTest, EveryFileSurvivesARestart) {
    PlatformUtils::saveUserKeyData("123456789012", "0fcbe43a4a730a4ac6326f793beae681");
    PlatformUtils::saveMasterVersion("m-42");
    PlatformUtils::saveSidData("sid-xyz");
    PlatformUtils::saveFinishedCheckChangeDevice();
    PlatformUtils::saveFinishedFirstResourceDownload();
    PlatformUtils::saveDetectedUnmatchVersionResource(true);
    restart();
    PlatformUtils::loadUserKeyData();
    PlatformUtils::loadMasterVersion();
    EXPECT_EQ("123456789012", PlatformUtils::getAccountLocalID());
    EXPECT_EQ("0fcbe43a4a730a4ac6326f793beae681", PlatformUtils::_uuid);
    EXPECT_TRUE(PlatformUtils::isAccountId());
    EXPECT_EQ("m-42", PlatformUtils::getMasterVersion());
    EXPECT_EQ("sid-xyz", PlatformUtils::loadSidData());
    EXPECT_TRUE(PlatformUtils::isFinishedCheckChangeDevice());
    EXPECT_TRUE(PlatformUtils::isFinishedFirstResourceDownload());
    EXPECT_TRUE(PlatformUtils::isDetectedUnmatchVersionResource());
    // These two files are not IV and ciphertext: one reads as zero bytes, the other holds the
    // single raw byte 1.
    EXPECT_EQ(0u, dir.read("dev_002.bin").size());
    EXPECT_EQ(std::string("\x01"), dir.read("dev_006.bin"));

    PlatformUtils::saveDetectedUnmatchVersionResource(false);
    EXPECT_FALSE(PlatformUtils::isDetectedUnmatchVersionResource());

    // The backup has to succeed first, otherwise the refused restore further down would prove
    // nothing.
    ASSERT_TRUE(PlatformUtils::keepUserKeyBackup());
    PlatformUtils::removeAccountInfo();
    for (const char* f : {"001", "002", "003", "004", "005", "006", "010"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(std::string("dev_") + f + ".bin"))) << f;
    EXPECT_FALSE(PlatformUtils::restoreUserKeyBackup()) << "the removed account does not come back";
    // The refused restore must not have recreated the key file either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("dev_001.bin")));
    PlatformUtils::removeAccountInfo(); // missing files are fine
    EXPECT_FALSE(PlatformUtils::isDetectedUnmatchVersionResource());
}

TEST_F(LocalStoreTest, IvsAreDistinctOverManySaves) {
    std::set<std::string> ivs;
    // The text is the same each time, so only the IV can tell the saves apart. The set drops
    // duplicates, so it reaches 1000 only if no IV repeats.
    for (int i = 0; i < 1000; ++i) {
        PlatformUtils::saveSidData("same text");
        std::string bytes = dir.read("dev_010.bin");
        ivs.insert(bytes.substr(0, 16));
        // Reading back on every 97th round, 0 to 970, makes 11 checks that the file still
        // decrypts.
        if (i % 97 == 0) {
            ASSERT_EQ("same text", PlatformUtils::loadSidData());
        }
    }
    EXPECT_EQ(1000u, ivs.size());
}

TEST_F(LocalStoreTest, DamagedFilesReadAsAbsent) {
    PlatformUtils::saveResourceVersion("9.9.9");
    std::string good = dir.read("dev_004.bin");
    // These are broken at file level: too short for an IV, an IV with nothing after it, a
    // ciphertext missing its last 3 bytes, and no bytes at all.
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"15 bytes", good.substr(0, 15)},
        {"IV only", good.substr(0, 16)},
        {"truncated ciphertext", good.substr(0, good.size() - 3)},
        {"empty", ""},
    };
    for (const auto& d : damaged) {
        dir.write("dev_004.bin", d.bytes);
        // In the first round the field still holds "9.9.9" from the save, so the load has to clear
        // it and not merely leave it alone.
        PlatformUtils::loadResourceVersion();
        EXPECT_EQ("", PlatformUtils::getResourceVersion()) << d.name;
    }
    // These decrypt properly but carry a bad length: 9 with only 3 bytes behind it, 0, 0x80000001,
    // which is negative as a signed 32-bit number, and 2 bytes where the length alone needs 4.
    const struct {
        const char* name;
        std::string plain;
    } lengths[] = {
        {"length beyond the text", std::string("\0\0\0\x09"
                                               "abc",
                                               7)},
        {"zero length", std::string("\0\0\0\0", 4)},
        {"top bit set", std::string("\x80\0\0\x01"
                                    "a",
                                    5)},
        {"short plaintext", std::string("\0\0", 2)},
    };
    for (const auto& l : lengths) {
        writeEncrypted("dev_004.bin", l.plain);
        PlatformUtils::loadResourceVersion();
        EXPECT_EQ("", PlatformUtils::getResourceVersion()) << l.name;
    }
    // Two fields in 4 + 2 + 4 + 3 = 13 bytes. The first, "12", is valid, but the second claims 9
    // bytes and has 3. The whole record is refused, so the good first field must not show up as
    // the account id.
    writeEncrypted("dev_001.bin", std::string("\0\0\0\x02"
                                              "12\0\0\0\x09"
                                              "abc",
                                              13));
    PlatformUtils::loadUserKeyData();
    EXPECT_EQ("", PlatformUtils::getAccountLocalID());
    EXPECT_FALSE(PlatformUtils::isAccountId());
    writeEncrypted("dev_010.bin", std::string("\0\0\0\x09"
                                              "abc",
                                              7));
    EXPECT_EQ("", PlatformUtils::loadSidData());
}

TEST_F(LocalStoreTest, EnvironmentsKeepSeparateFiles) {
    PlatformUtils::saveMasterVersion("dev-version");
    setEnvironment("prod_");
    // The field still holds "dev-version" here, so loading a file that does not exist must empty
    // it.
    PlatformUtils::loadMasterVersion();
    EXPECT_EQ("", PlatformUtils::getMasterVersion());
    PlatformUtils::saveMasterVersion("prod-version");
    setEnvironment("dev_");
    PlatformUtils::loadMasterVersion();
    EXPECT_EQ("dev-version", PlatformUtils::getMasterVersion());
}

TEST_F(LocalStoreTest, WithoutCipherNothingIsWrittenButFieldsFollow) {
    // With the Java side gone there is no cipher. The value is still kept in memory, but no file
    // may appear, encrypted or plain.
    host::unregisterDesktopJavaSide();
    PlatformUtils::saveResourceVersion("2.0.0");
    EXPECT_EQ("2.0.0", PlatformUtils::getResourceVersion());
    EXPECT_FALSE(std::filesystem::exists(dir.file("dev_004.bin")));
}

// A store file that cannot be written keeps the old one and says so: a user key that was
// silently not kept is an account the next start cannot log in to.
TEST_F(LocalStoreTest, AFileThatCannotBeWrittenIsReported) {
    PlatformUtils::saveUserKeyData("123456789012", "0fcbe43a4a730a4ac6326f793beae681");
    // The prefix now points into a folder that does not exist, so the next save cannot create its
    // file.
    setEnvironment("no-such-folder/dev_");
    {
        ErrorLines errors;
        PlatformUtils::saveUserKeyData("999", "ffff");
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("not saved"), std::string::npos) << errors.lines[0];
    }
    setEnvironment("dev_");
    // Forgetting the fields makes the check read the id from the file written first, not from what
    // the failed save left in memory.
    restart();
    PlatformUtils::loadUserKeyData();
    EXPECT_EQ(PlatformUtils::getAccountLocalID(), "123456789012") << "the old key stays";
}

// The user id travels as Base64 of IV and ciphertext, wrapped at 72 characters.
TEST_F(LocalStoreTest, UserIdCryptWrapsBase64AndDecryptsBack) {
    // 9 digits encrypt to 16 bytes, and with the IV that is 32 bytes or 44 Base64 characters. 40
    // digits encrypt to 48 bytes, giving 64 bytes or 88 characters, plus one line feed at index
    // 72, which makes 89.
    struct Case {
        std::string userId;
        size_t length; // of the text, line feeds included
        size_t feedAt; // npos when there is none
    };
    for (const Case& c : {Case{"123456789", 44, std::string::npos}, Case{std::string(40, '7'), 89, 72}}) {
        SCOPED_TRACE(c.userId);
        std::string out;
        PlatformUtils::userIdCrypt(c.userId, out);
        ASSERT_EQ(c.length, out.size());
        EXPECT_EQ(c.feedAt, out.find('\n'));
        // The wrap goes between lines only, so the text must not end in a line feed.
        EXPECT_NE('\n', out.back());
        std::string flat = out;
        std::erase(flat, '\n');
        std::string bytes;
        ASSERT_TRUE(engine::StringUtils::base64Decode(flat, bytes));
        std::vector<uint8_t> cipher(bytes.begin() + 16, bytes.end());
        // The user id has its own key, different from the one of the store files.
        auto plain = host::Crypt::crypt(1, cipher, "7Rvok3Bem5ts8fyl", bytes.substr(0, 16));
        ASSERT_TRUE(plain);
        EXPECT_EQ(c.userId, std::string(plain->begin(), plain->end()));
    }
    host::unregisterDesktopJavaSide();
    // The old content makes it visible that a failed encryption clears the output instead of
    // leaving it untouched.
    std::string out = "stale";
    PlatformUtils::userIdCrypt("1", out);
    EXPECT_EQ("", out);
}

} // namespace
