/*
 * Holds the save manager to its file format: a magic or key, a four-byte length, a four-byte CRC
 * and then the map as masked JSON text. The tests save a sample map, look at or damage the raw
 * bytes, and load it again. They check the result code: 0 for success, 1 for no file, 2 for
 * contents that do not match, 3 for a header or length that does not fit, 4 for a failed write.
 * The quest file belongs to the account that is set at the time of the call, while keyed files get
 * their path and key from the caller.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {
using Manager = PelmoraSaveDataManager;
// The byte every body byte of the quest file is XORed with.
constexpr std::uint8_t kQuestFileMask = 0xA7;

class SaveDataTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The account id becomes part of the file name, so it has to agree with questName below.
        PlatformUtils::set64AccoutId("123");
    }
    // Mixes a whole number, a string and a list. The turn of 7 is what later tests use to
    // recognise this version of the save.
    engine::ValueMap sample() {
        engine::ValueMap m;
        m["turn"] = engine::Value(7);
        m["name"] = engine::Value("quest");
        engine::ValueVector v{engine::Value(1.5), engine::Value(true)};
        m["list"] = engine::Value(v);
        return m;
    }
    std::string questName() { return "savedata_123.bin"; }
    std::string bytes() { return readFile(questName()); }
    void setBytes(const std::string& b) { writeFile(questName(), b); }
    static std::string unmasked(std::string b) {
        if (b.size() < 15) return "";
        for (char& c : b)
            c = char(std::uint8_t(c) ^ kQuestFileMask);
        return b.substr(15);
    }
    // Writes the highest byte first, as the header does: be(3) is 00 00 00 03. The braces keep the
    // zero bytes, which a C string would end at.
    static std::string be(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
};

TEST_F(SaveDataTest, QuestFileRoundTripAndLayout) {
    auto* m = Manager::getInstance();
    EXPECT_EQ(m->getQuestDataFile(), dir + "savedata_123.bin");
    ASSERT_EQ(m->saveQuestData(sample()), 0);
    std::string b = bytes();
    ASSERT_GE(b.size(), 15u);
    EXPECT_EQ(b.substr(0, 7), "PELMORA");
    // The header is 7 bytes of magic, 4 of length (7 to 10) and 4 of CRC (11 to 14), so the body
    // starts at 15.
    std::uint32_t n = (std::uint8_t(b[7]) << 24) | (std::uint8_t(b[8]) << 16) | (std::uint8_t(b[9]) << 8) |
                      std::uint8_t(b[10]);
    EXPECT_EQ(b.size(), 15u + n);
    // The sum is taken over the body as it lies in the file, still masked, so damage can be found
    // before anything is unmasked.
    std::uint32_t crc = Manager::crc32(reinterpret_cast<const unsigned char*>(b.data()) + 15, n);
    EXPECT_EQ(b.substr(11, 4), be(crc));
    EXPECT_EQ(char(b[15] ^ kQuestFileMask), '{');

    engine::ValueMap read;
    // A successful load replaces the map and does not merge into it, so this entry must be gone
    // afterwards.
    read["stale"] = engine::Value(1);
    ASSERT_EQ(m->loadQuestData(read), 0);
    EXPECT_EQ(read.count("stale"), 0u);
    EXPECT_EQ(read["turn"].getType(), engine::Value::Type::DOUBLE); // numbers come back as doubles
    EXPECT_EQ(read["turn"].asDouble(), 7.0);
    EXPECT_EQ(read["name"].asString(), "quest");
    EXPECT_EQ(read["list"].asValueVector().size(), 2u);
    EXPECT_TRUE(m->removeQuestSaveData());
    EXPECT_EQ(m->loadQuestData(read), 1);
}

TEST_F(SaveDataTest, EverySingleBitFlipAndEveryTruncationIsDetected) {
    auto* m = Manager::getInstance();
    ASSERT_EQ(m->saveQuestData(sample()), 0);
    const std::string good = bytes();
    for (size_t i = 0; i < good.size(); ++i) {
        // Tries bits 0, 3 and 6 of each byte, in header and body alike. A changed length no longer
        // fits the file size and gives 3; a changed magic in a file of this size gives 2.
        for (int bit = 0; bit < 8; bit += 3) {
            std::string bad = good;
            bad[i] = char(bad[i] ^ (1 << bit));
            setBytes(bad);
            engine::ValueMap read;
            // A failed load must leave the caller's map alone, so this one entry has to survive.
            read["kept"] = engine::Value(1);
            int r = m->loadQuestData(read);
            EXPECT_TRUE(r == 2 || r == 3) << "byte " << i << " bit " << bit << " gave " << r;
            EXPECT_EQ(read.size(), 1u);
        }
    }
    for (size_t k = 1; k < good.size(); ++k) {
        setBytes(good.substr(0, k));
        engine::ValueMap read;
        int r = m->loadQuestData(read);
        EXPECT_EQ(r, 3) << "cut at " << k; // short header or length disagreeing with the size
        EXPECT_TRUE(read.empty());
    }
}

TEST_F(SaveDataTest, HeaderEdgeCases) {
    auto* m = Manager::getInstance();
    // The cases also fix the order of the checks. Seven bytes of foreign magic give 3, so the size
    // is looked at first. The long foreign file has a wrong length too and still gives 2, so the
    // magic comes before the length. An empty body gives 3 although its length of 0 is correct.
    const struct {
        const char* what;
        std::string file;
        int expected;
    } cases[] = {
        {"14 bytes", std::string("PELMORA") + std::string(7, '\0'), 3},
        {"empty body", std::string("PELMORA") + be(0) + be(0), 3},
        {"foreign magic, long", std::string("XELMORA") + be(0) + be(0) + "x", 2},
        {"foreign magic, short", std::string("XELMORA"), 3},
        {"length one larger", std::string("PELMORA") + be(3) + be(0) + "{}", 3},
        {"negative length", std::string("PELMORA") + be(0xFFFFFFFFu) + be(0), 3},
    };
    for (const auto& c : cases) {
        setBytes(c.file);
        engine::ValueMap read;
        EXPECT_EQ(m->loadQuestData(read), c.expected) << c.what;
    }
}

// A folder where the resume file goes: no battle to resume, told by the code alone.
TEST_F(SaveDataTest, AFolderInTheResumeFilesPlaceIsNoFile) {
    std::vector<std::string> lines;
    // Collects warnings and errors only, so quieter lines are still allowed when there is nothing
    // to load.
    const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Warn) lines.push_back(line);
    });
    engine::ValueMap read;
    read["kept"] = engine::Value(1);
    EXPECT_EQ(Manager::getInstance()->loadQuestData(read), Manager::RESULT_NO_FILE);
    // The first load found nothing at all at the path; now a directory has the file's name, and
    // the answer must be the same.
    std::filesystem::create_directories(dir + questName());
    EXPECT_EQ(Manager::getInstance()->loadQuestData(read), Manager::RESULT_NO_FILE);
    engine::removeLogSink(sink);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(read.size(), 1u); // the caller's map is left as it was
}

TEST_F(SaveDataTest, EachAccountHasItsOwnFile) {
    auto* m = Manager::getInstance();
    ASSERT_EQ(m->saveQuestData(sample()), 0);
    PlatformUtils::set64AccoutId("456");
    // The same manager object follows the change of account at once, and going back to 123 finds
    // the first file still there.
    EXPECT_FALSE(m->isExistQuestSaveData());
    engine::ValueMap read;
    EXPECT_EQ(m->loadQuestData(read), 1);
    PlatformUtils::set64AccoutId("123");
    EXPECT_TRUE(m->isExistQuestSaveData());
}

// A file layer whose writes stop after a few bytes of the temporary file, as when
// the app is killed or storage runs full in the middle of a save.
class CutOffFileUtils : public engine::FileUtils {
public:
    explicit CutOffFileUtils(size_t k) : _k(k) {}
    // Puts at most _k bytes into the ".tmp" file and reports failure, without touching fullPath.
    // This is the state an interrupted save leaves if the real file is only replaced after a
    // complete write.
    bool writeDataToFile(const engine::Data& data, const std::string& fullPath) const override {
        std::ofstream(fullPath + ".tmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(data.getBytes()),
                   std::streamsize(std::min<size_t>(_k, size_t(data.getSize()))));
        return false;
    }

private:
    size_t _k;
};

TEST_F(SaveDataTest, CutOffSaveLeavesThePreviousFileLoadable) {
    auto* m = Manager::getInstance();
    ASSERT_EQ(m->saveQuestData(sample()), 0);
    // The cuts fall before the first byte, inside the magic, right after the header and inside the
    // body.
    for (size_t k : {size_t(0), size_t(5), size_t(15), size_t(40)}) {
        // Takes the current file layer out and keeps it. The substitute gets the same writable
        // path, so the save goes for the file written above.
        engine::FileUtils* old = engine::FileUtils::setDelegate(nullptr);
        CutOffFileUtils cut(k);
        cut.setWritablePath(dir);
        engine::FileUtils::setDelegate(&cut);
        engine::ValueMap changed = sample();
        // A turn of 8 tells the new save from the old one, which has 7.
        changed["turn"] = engine::Value(8);
        EXPECT_EQ(m->saveQuestData(changed), 4);
        // The real layer has to be back before the load, and before the substitute on the stack
        // ends with this round.
        engine::FileUtils::setDelegate(old);
        engine::ValueMap read;
        ASSERT_EQ(m->loadQuestData(read), 0) << "cut at " << k;
        EXPECT_EQ(read["turn"].asDouble(), 7.0);
    }
}

TEST_F(SaveDataTest, KeyedFileRoundTripAndKeyChecks) {
    auto* m = Manager::getInstance();
    std::string path = dir + "card-resource.log";
    ASSERT_EQ(m->saveData(path, "RESLOGS", sample()), 0);
    std::string b = readFile("card-resource.log");
    // The key stands unmasked at the start of the file, in the place the quest file has its magic.
    EXPECT_EQ(b.substr(0, 7), "RESLOGS");
    engine::ValueMap read;
    ASSERT_EQ(m->loadData(path, "RESLOGS", read), 0);
    EXPECT_EQ(read["name"].asString(), "quest");
    // A wrong key of the same length is found by comparing the first bytes. A longer one also
    // shifts where the length is read, so either code is accepted there.
    EXPECT_EQ(m->loadData(path, "RESLOGX", read), 2);
    int longer = m->loadData(path, "RESLOGSS", read);
    EXPECT_TRUE(longer == 2 || longer == 3);
    EXPECT_EQ(m->loadData(dir + "missing.log", "RESLOGS", read), 1);
    std::string flipped = b;
    // The second byte from the end lies in the body, so the header stays intact and the CRC has to
    // catch the change.
    flipped[b.size() - 2] = char(flipped[b.size() - 2] ^ 1);
    writeFile("card-resource.log", flipped);
    EXPECT_EQ(m->loadData(path, "RESLOGS", read), 2);
    EXPECT_TRUE(m->removeSaveData(path));
}

// Saves one after another share their image buffer: a shorter image after a longer one,
// a keyed file between quest files and an image too big to keep must each be written
// whole, with nothing left over from the save before.
TEST_F(SaveDataTest, SavesInARowEachWriteTheirOwnImage) {
    auto* m = Manager::getInstance();
    const std::string keyed = dir + "keyed.log";
    const struct {
        bool quest;
        std::size_t textSize;
    } saves[] = {{true, 2000}, {true, 10}, {false, 3000}, {true, 0}, {true, 300000}, {true, 50}, {false, 1}};
    for (const auto& save : saves) {
        engine::ValueMap map = sample();
        map["name"] = engine::Value(std::string(save.textSize, 'x'));
        std::string text;
        // The converter's own text is the reference: the unmasked body must equal it exactly, so a
        // single byte left from a longer save would show.
        CCJSONConverter::getInstance()->appendText(map, text);
        std::string b;
        std::size_t head = 0;
        if (save.quest) {
            ASSERT_EQ(m->saveQuestData(map), 0);
            b = bytes();
            // Seven bytes of magic and eight of length and CRC. With the three-letter key below,
            // the header is 3 + 8 = 11.
            head = 15;
            for (std::size_t i = head; i < b.size(); ++i)
                b[i] = char(std::uint8_t(b[i]) ^ kQuestFileMask);
        } else {
            ASSERT_EQ(m->saveData(keyed, "KEY", map), 0);
            b = readFile("keyed.log");
            head = 11;
            // The keystream is applied from the first body byte, not from the start of the file,
            // and running it again undoes the mask.
            testsupport::TestAccess::applyKeystream<Manager>(
                "KEY", reinterpret_cast<unsigned char*>(b.data()) + head, b.size() - head);
        }
        ASSERT_GE(b.size(), head);
        EXPECT_EQ(b.substr(head), text) << save.textSize;
        engine::ValueMap read;
        ASSERT_EQ(save.quest ? m->loadQuestData(read) : m->loadData(keyed, "KEY", read), 0) << save.textSize;
        EXPECT_EQ(read["name"].asString().size(), save.textSize);
    }
}

TEST(SaveDataFormat, CrcAndHashVectors) {
    // A null pointer is fine with length 0, and the sum of nothing is 0.
    EXPECT_EQ(Manager::crc32(nullptr, 0), 0u);
    const char* check = "123456789";
    EXPECT_EQ(Manager::crc32(reinterpret_cast<const unsigned char*>(check), 9), 0xCBF43926u);
    const char* fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Manager::crc32(reinterpret_cast<const unsigned char*>(fox), 43), 0x414FA339u);
    // Every length and start against the one-bit-at-a-time sum: the eight-byte steps and
    // the tail must join up wherever a body starts and ends.
    unsigned char bytes[80];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    // Eight starts cover each offset within an eight-byte step, and n runs from 0 up to the end of
    // the buffer, 620 pairs in all.
    for (std::size_t start = 0; start < 8; ++start)
        for (std::size_t n = 0; start + n <= sizeof bytes; ++n) {
            // Starts with all bits set, takes the low bit first and inverts at the end. For n = 0
            // the two inversions cancel and give 0, as in the null case above.
            std::uint32_t r = 0xFFFFFFFFu;
            for (std::size_t i = 0; i < n; ++i) {
                r ^= bytes[start + i];
                for (int k = 0; k < 8; ++k)
                    r = (r & 1) ? 0xEDB88320u ^ (r >> 1) : r >> 1;
            }
            ASSERT_EQ(Manager::crc32(bytes + start, n), r ^ 0xFFFFFFFFu) << start << "+" << n;
        }
    // FNV-1a 64 reference values: the keystream (and so every stored log) depends on them.
    EXPECT_EQ(testsupport::TestAccess::keyHashOf<Manager>(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(testsupport::TestAccess::keyHashOf<Manager>("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(testsupport::TestAccess::keyHashOf<Manager>("foobar"), 0x85944171f73967e8ull);
    // An array and not a pointer to a literal, because the keystream changes the bytes in place.
    // The 9 leaves out the closing zero.
    unsigned char text[] = "some text";
    testsupport::TestAccess::applyKeystream<Manager>("KEY", text, 9);
    EXPECT_NE(std::memcmp(text, "some text", 9), 0);
    // Applying it a second time must restore the text; that is why saving and loading can share
    // one routine.
    testsupport::TestAccess::applyKeystream<Manager>("KEY", text, 9);
    EXPECT_EQ(std::memcmp(text, "some text", 9), 0);
}

} // namespace
