// The file-access override: preload cache, then archives, then plain files; PLMB files
// descrambled; misses reported once.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "file-magic-pro/FilePreloader.h"
#include "middleware/CriAtomEx.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace {

using fltest::writeFile;

// Builds a PLMB file: the magic, four zero bytes, header length at offset 8, payload length at
// offset 16, then the payload from offset 24. plmb("abc") is 27 bytes long and states 24 and 3. A
// payloadLength below zero means the real size; other values let a test state lengths that do not
// match the bytes.
std::string plmb(const std::string& payload, std::uint64_t headerLength = 24,
                 std::int64_t payloadLength = -1) {
    std::string out = "PLMB";
    out.append(4, '\0');
    // Low byte first whatever the host's byte order: 24 is written as 0x18 and seven zero bytes.
    auto le64 = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            out.push_back(char((v >> (8 * i)) & 0xff));
    };
    le64(headerLength);
    le64(payloadLength < 0 ? payload.size() : std::uint64_t(payloadLength));
    return out + payload;
}

std::string text(const engine::Data& d) {
    return d.isNull() ? std::string()
                      : std::string(reinterpret_cast<const char*>(d.getBytes()), size_t(d.getSize()));
}

class FileUtilsVireDarodAraTest : public fltest::FileLayerTest {
protected:
    // Asked for on each call, since the base fixture installs the override before a test and
    // removes it afterwards.
    FileUtilsVireDarodAra* fu() { return FileUtilsVireDarodAra::getOverride(); }
};

TEST_F(FileUtilsVireDarodAraTest, ReadsPreloadThenArchiveThenPlainFile) {
    // both.txt gets different bytes in the archive and on disk, so the text that comes back tells
    // which store answered.
    writeFile(path("src/both.txt"), "from archive");
    pack("src", "r.cpk");
    writeFile(path("both.txt"), "from plain file");
    writeFile(path("plain.txt"), "only plain");
    ASSERT_EQ(engine::FileUtils::getInstance(), fu());

    // The archive exists but is not bound yet, so it has no say.
    EXPECT_EQ(fu()->getStringFromFile("both.txt"), "from plain file");
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("r.cpk").c_str(), 0));
    EXPECT_EQ(fu()->getStringFromFile("both.txt"), "from archive");
    // For a file in an archive the full path is its name inside the archive, not a path on disk.
    EXPECT_EQ(fu()->fullPathForFilename("both.txt"), "both.txt");
    EXPECT_EQ(fu()->getFilenameInCpk("both.txt"), "both.txt");
    EXPECT_EQ(fu()->getStringFromFile("plain.txt"), "only plain");
    long size = 0;
    // The caller owns this buffer and gives it back with free(); the length comes only through
    // size.
    unsigned char* bytes = fu()->getFileData("both.txt", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size_t(size)), "from archive");
    std::free(bytes);

    // A preloaded copy is handed over once; the next read goes to the archive again.
    writeFile(path("pre.txt"), "preloaded bytes");
    // The entry is filed under the name as given here, so the reads below must use the same
    // relative name.
    FilePreloader::getInstance()->addAsync("pre.txt", nullptr);
    ASSERT_TRUE(pumpUntil([] { return !FilePreloader::getInstance()->isBusy(); }));
    // Taking the entry is the only way to see that it was filed, and it uses the entry up. So the
    // predicate queues the file again as soon as it has one.
    ASSERT_TRUE(pumpUntil([&] {
        engine::Data d = FilePreloader::getInstance()->getData("pre.txt");
        if (d.isNull()) return false;
        FilePreloader::getInstance()->addAsync("pre.txt", nullptr); // put it back for the read below
        return true;
    }));
    // The second load has to finish before the file is rewritten below, or it could pick up the
    // new bytes and the check would prove nothing.
    ASSERT_TRUE(pumpUntil([] { return !FilePreloader::getInstance()->isBusy(); }));
    engine::Director::getInstance()->stepFrames(2);
    fltest::writeFile(path("pre.txt"), "changed on disk");
    EXPECT_EQ(fu()->getStringFromFile("pre.txt"), "preloaded bytes");
    // The entry is spent and pre.txt is in no archive, so this read reaches the plain file.
    EXPECT_EQ(fu()->getStringFromFile("pre.txt"), "changed on disk");

    // Unbinding leaves the cached archive name; after a purge the plain file answers.
    fs->unbindAll();
    // The read already falls through to the plain file before the purge, although the archive name
    // is still remembered.
    EXPECT_EQ(fu()->getStringFromFile("both.txt"), "from plain file");
    fu()->purgeCachedEntries();
    EXPECT_EQ(fu()->getFilenameInCpk("both.txt"), "");
    EXPECT_EQ(fu()->getStringFromFile("both.txt"), "from plain file");
}

// The sound manager's teardown ends the sound library and the file system it started; the
// archive layer starts them again instead of binding through handles that died with them.
TEST_F(FileUtilsVireDarodAraTest, ArchivesBindAgainAfterTheLibrariesWereEndedElsewhere) {
    writeFile(path("src/a.txt"), "after a restart");
    pack("src", "again.cpk");
    criAtomEx_Finalize_ANDROID();
    // Ending the sound library may have ended the file system along with it, so it is finalized
    // only if it is still up.
    if (criFs_IsInitialized()) criFs_FinalizeLibrary();

    auto* fs = VireDarodAraCommon::getInstance();
    // SetUp() has already called initialize() once. This second call must notice that the
    // libraries are gone, not return early because it ran before.
    ASSERT_TRUE(fs->initialize());
    EXPECT_TRUE(criFs_IsInitialized());
    EXPECT_TRUE(criAtomEx_IsInitialized());
    ASSERT_TRUE(fs->bind(path("again.cpk").c_str(), 0));
    EXPECT_EQ(fu()->getStringFromFile("a.txt"), "after a restart");
}

TEST_F(FileUtilsVireDarodAraTest, ArchiveCandidatesFollowSearchPathsThenResolutions) {
    // Laid out so that the nesting of the two orders shows: if resolutions were the outer loop, r1
    // in B would be tried before r2 in A and "B r1" would come back.
    writeFile(path("src/B/dir/r1/f.txt"), "B r1");
    writeFile(path("src/A/dir/r2/f.txt"), "A r2");
    pack("src", "s.cpk");
    ASSERT_TRUE(VireDarodAraCommon::getInstance()->bind(path("s.cpk").c_str(), 0));
    fu()->setSearchPaths({"A/", "B/"});
    // The resolution folder goes between the directory and the file name, so the first candidate
    // for dir/f.txt is A/dir/r1/f.txt.
    fu()->setSearchResolutionsOrder({"r1/", "r2/"});
    // A/dir/r1 is missing, A/dir/r2 comes before B/dir/r1.
    EXPECT_EQ(fu()->fullPathForFilename("dir/f.txt"), "A/dir/r2/f.txt");
    EXPECT_EQ(fu()->getStringFromFile("dir/f.txt"), "A r2");
    EXPECT_TRUE(fu()->isFileExist("dir/f.txt"));
    // Absolute names never go to the archives.
    EXPECT_EQ(fu()->getFilenameInCpk("/A/dir/r2/f.txt"), "");
    VireDarodAraCommon::getInstance()->unbindAll();
}

TEST_F(FileUtilsVireDarodAraTest, MissesReachTheErrorCallbackOnce) {
    std::vector<std::string> missed;
    fu()->setErrorCallback([&](const std::string& name) { missed.push_back(name); });
    EXPECT_EQ(fu()->getStringFromFile("no/such.file"), "");
    // One read gives one report, however many stores were tried, and the name arrives as the
    // caller wrote it.
    EXPECT_EQ(missed, std::vector<std::string>{"no/such.file"});
    EXPECT_FALSE(fu()->isFileExist("no/such.file"));
}

TEST_F(FileUtilsVireDarodAraTest, ScrambledFilesRoundTripAndBadHeadersGiveNull) {
    const std::string plain = "a layout file's bytes\n\x01\x02\xff";
    // The keystream is its own inverse: scrambling the plain text is decoding it.
    const std::string scrambledPayload = text(FileUtilsVireDarodAra::decodeScranble(
        reinterpret_cast<const unsigned char*>(plmb(plain).data()), long(plmb(plain).size())));
    ASSERT_EQ(scrambledPayload.size(), plain.size());
    // If decoding merely copied the payload, the round trip below would pass without testing
    // anything.
    ASSERT_NE(scrambledPayload, plain);
    writeFile(path("scr.bin"), plmb(scrambledPayload));
    EXPECT_EQ(fu()->getStringFromFile("scr.bin"), plain);
    long size = 0;
    unsigned char* bytes = fu()->getFileData("scr.bin", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), size_t(size)), plain);
    std::free(bytes);

    // In an archive too.
    writeFile(path("src/in.bin"), plmb(scrambledPayload));
    pack("src", "p.cpk");
    ASSERT_TRUE(VireDarodAraCommon::getInstance()->bind(path("p.cpk").c_str(), 0));
    EXPECT_EQ(fu()->getStringFromFile("in.bin"), plain);
    VireDarodAraCommon::getInstance()->unbindAll();

    // Recognising a file and decoding it are separate answers. 23 bytes are enough to be
    // recognised but one short of a full header, so decoding gives null. With "abc" the file has
    // 27 bytes: 24 + 10 and a header of 1000 both run past that. For the huge header length, ~0 +
    // 5 wraps round to 4, which a check on the plain sum would accept.
    struct Case {
        const char* what;
        std::string bytes;
        bool scrambled;
        bool decodes;
        long decodedSize;
    } cases[] = {
        {"only the magic", "PLMB", false, false, 0},
        {"header and nothing else", plmb(""), true, true, 0},
        {"payload longer than the file", plmb("abc", 24, 10), true, false, 0},
        {"header length past the end", plmb("abc", 1000), true, false, 0},
        {"huge lengths do not wrap", plmb("abc", ~0ull, 5), true, false, 0},
        {"23 bytes", plmb("").substr(0, 23), true, false, 0},
        {"three bytes", plmb("xyz"), true, true, 3},
    };
    for (const Case& c : cases) {
        const auto* b = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(FileUtilsVireDarodAra::isScranbled(b, long(c.bytes.size())), c.scrambled) << c.what;
        engine::Data d = FileUtilsVireDarodAra::decodeScranble(b, long(c.bytes.size()));
        // Looks at the pointer itself, because an empty payload decodes to a buffer of size 0
        // while a bad header gives no buffer.
        EXPECT_EQ(d.getBytes() != nullptr, c.decodes) << c.what;
        EXPECT_EQ(long(d.getSize()), c.decodedSize) << c.what;
    }
    std::vector<std::string> missed;
    fu()->setErrorCallback([&](const std::string& name) { missed.push_back(name); });
    writeFile(path("bad.bin"), plmb("abc", 24, 10));
    EXPECT_EQ(fu()->getStringFromFile("bad.bin"), "");
    // A damaged file was still found, so it does not count as a miss and the callback stays
    // silent.
    EXPECT_TRUE(missed.empty());
    // Starts at -1 so that the 0 below proves the size is written on failure too.
    long badSize = -1;
    EXPECT_EQ(fu()->getFileData("bad.bin", "rb", &badSize), nullptr);
    EXPECT_EQ(badSize, 0);
    writeFile(path("empty.bin"), plmb(""));
    // An empty payload is a success: a real pointer with size 0, which the caller still has to
    // free.
    unsigned char* empty = fu()->getFileData("empty.bin", "rb", &badSize);
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(badSize, 0);
    std::free(empty);
}

TEST_F(FileUtilsVireDarodAraTest, PropertyListsAreReadFromAnyStore) {
    const std::string plist =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>";
    // Only the archive can answer for p.plist: the plain copy lies under src/, which is not where
    // the search starts.
    writeFile(path("src/p.plist"), plist);
    pack("src", "pl.cpk");
    ASSERT_TRUE(VireDarodAraCommon::getInstance()->bind(path("pl.cpk").c_str(), 0));
    engine::ValueMap m = fu()->getValueMapFromFile("p.plist");
    // Must stop the test when the key is missing, since m["k"] would otherwise insert an empty
    // value.
    ASSERT_EQ(m.count("k"), 1u);
    EXPECT_EQ(m["k"].asString(), "v");
    // The mark is all eight characters; the first six alone are not enough.
    EXPECT_TRUE(FileUtilsVireDarodAra::isBinaryPlist(reinterpret_cast<const unsigned char*>("bplist00"), 8));
    EXPECT_FALSE(FileUtilsVireDarodAra::isBinaryPlist(reinterpret_cast<const unsigned char*>("bplist"), 6));
    VireDarodAraCommon::getInstance()->unbindAll();
}

} // namespace
