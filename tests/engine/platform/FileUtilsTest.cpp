/*
 * Exercises the file layer on real files in a temporary folder: name lookup, remembered hits and
 * misses, whole-file reads, zip entries, property lists, atomic writes and use from several
 * threads. Fixture tests start with a new shared FileUtils whose resource root and writable folder
 * lie side by side, so bundled and written files stay apart. The cache tests look a name up,
 * change the disk silently or through the API, and look again to see whether the old answer was
 * kept. A log sink collects error lines, so a test can also count how often a failure was
 * reported.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Image.h"
#include "engine/scene/EngineShutdown.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using engine::Data;
using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

// Owns the folder and the log sink, but only borrows the shared FileUtils. Tests that destroy that
// object or shut the engine down have to fetch `fu` again before using it.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("fileutils");
        _dir = _tmp->path();
        // Ends with a slash because the tests build expected paths by plain concatenation, as in
        // `_root + "A/dir/f.png"`.
        _root = (_dir / "assets").string() + "/";
        fs::create_directories(_root);
        // An instance left by an earlier test would bring its search paths and cached answers
        // along, so it goes before a new one is fetched.
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setDefaultResourceRootPath(_root);
        fu->setWritablePath((_dir / "files").string());
        // The sink captures `this` and appends to `_errors`, so it must not outlive the fixture;
        // TearDown removes it.
        _sink = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) _errors.push_back(line);
        });
    }
    // The sink goes first because it writes into this fixture, and the folder goes last, once no
    // FileUtils instance points into it any more.
    void TearDown() override {
        engine::removeLogSink(_sink);
        FileUtils::destroyInstance();
        _tmp.reset();
    }

    // Writes with a plain stream, past FileUtils, so the file appears without any change notice.
    // The cache tests depend on that to put a file on disk while its miss is still remembered.
    // Missing parent folders are made, and binary mode keeps the bytes as given.
    void touch(const std::string& path, const std::string& content = "x") {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // Sorted because directory iteration has no defined order. Sub-folders and leftover temporary
    // files are listed too, which is how the write tests notice anything left behind.
    std::vector<std::string> namesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Not owned. It dangles after destroyInstance until it is fetched again.
    FileUtils* fu = nullptr;
    // Held by pointer so that TearDown can choose when the folder is deleted.
    std::unique_ptr<testsupport::TempDir> _tmp;
    fs::path _dir;
    std::string _root;
    int _sink = 0;
    // Error lines since SetUp. Tests that count them per step clear the list first.
    std::vector<std::string> _errors;
};

TEST_F(FileUtilsTest, SearchPathsAreResolvedAndEndWithSlash) {
    const std::string abs = (_dir / "download").string();
    // Relative folders are joined to the root, the absolute one keeps its place unchanged, and the
    // root itself is added as the last entry although nobody asked for it.
    fu->setSearchPaths({"Published-iOS", "Published-iOS/images/ui", abs});
    EXPECT_EQ((std::vector<std::string>{_root + "Published-iOS/", _root + "Published-iOS/images/ui/",
                                        abs + "/", _root}),
              fu->getSearchPaths());

    // A plain add goes to the end of the given folders but still before the closing root; with
    // `true` the folder goes to the very front.
    fu->addSearchPath("cpks");
    fu->addSearchPath("first/", true);
    EXPECT_EQ(
        (std::vector<std::string>{_root + "first/", _root + "Published-iOS/",
                                  _root + "Published-iOS/images/ui/", abs + "/", _root + "cpks/", _root}),
        fu->getSearchPaths());

    // A new root moves the relative folders with it.
    const std::string otherRoot = (_dir / "other").string();
    fu->setDefaultResourceRootPath(otherRoot);
    EXPECT_EQ(otherRoot + "/first/", fu->getSearchPaths()[0]);
    EXPECT_EQ(abs + "/", fu->getSearchPaths()[3]);
    EXPECT_EQ(otherRoot + "/", fu->getSearchPaths().back());

    // A missing slash is added and an existing one is not doubled. The closing empty entry stands
    // for the plain folder, without a resolution sub-folder.
    fu->setSearchResolutionsOrder({"resources-phonehd", "resources-auto/"});
    EXPECT_EQ((std::vector<std::string>{"resources-phonehd/", "resources-auto/", ""}),
              fu->getSearchResolutionsOrder());
}

TEST_F(FileUtilsTest, CandidatesAreTriedInOrderAndCached) {
    const std::string b = (_dir / "B").string();
    fu->setSearchPaths({"A", b});
    fu->setSearchResolutionsOrder({"r1", "r2"});
    // Three search folders (A, B, the root) times three resolutions (r1, r2, none) give nine
    // places. The resolution folder goes between the name's own folder and its last part, so
    // dir/f.png becomes dir/r1/f.png. All resolutions of one search folder are tried before the
    // next folder.
    const std::vector<std::string> candidates = {
        _root + "A/dir/r1/f.png", _root + "A/dir/r2/f.png", _root + "A/dir/f.png",
        b + "/dir/r1/f.png",      b + "/dir/r2/f.png",      b + "/dir/f.png",
        _root + "dir/r1/f.png",   _root + "dir/r2/f.png",   _root + "dir/f.png",
    };
    for (const auto& c : candidates)
        touch(c);

    // All nine files exist at the start and each round deletes the current winner, so the next in
    // the list must win. After A/dir/r1/f.png is gone, for example, A/dir/r2/f.png is expected.
    for (const auto& c : candidates) {
        EXPECT_EQ(c, fu->fullPathForFilename("dir/f.png"));
        fs::remove(c);
        // Still the cached answer until the cache is purged.
        EXPECT_EQ(c, fu->fullPathForFilename("dir/f.png"));
        fu->purgeCachedEntries();
    }
    // With all nine gone the name is missing, and this lookup stores the miss that the next steps
    // work on.
    EXPECT_EQ("", fu->fullPathForFilename("dir/f.png"));
    EXPECT_FALSE(fu->isFileExist("dir/f.png"));

    // A miss is remembered until a writer says a file of that name appeared.
    touch(b + "/dir/f.png");
    EXPECT_EQ("", fu->fullPathForFilename("dir/f.png"));
    // Static, and given the full path of the file although the miss was stored under the relative
    // name dir/f.png; the notice has to reach it all the same.
    FileUtils::noteFileChanged(b + "/dir/f.png");
    EXPECT_EQ(b + "/dir/f.png", fu->fullPathForFilename("dir/f.png"));
    EXPECT_TRUE(fu->isFileExist("dir/f.png"));

    // Changing the search state forgets cached answers.
    touch(_root + "A/dir/f.png");
    // The cached answer is the file in B. With the cache kept, the lookup would still give that
    // one; searched anew, A comes first, and as it has no r1 folder the plain file there wins.
    fu->setSearchResolutionsOrder({"r1"});
    EXPECT_EQ(_root + "A/dir/f.png", fu->fullPathForFilename("dir/f.png"));
}

// Counts the probes of the file system, and can run a step right after one.
class ProbeCountingFileUtils : public FileUtils {
public:
    // Built directly and not through getInstance, so it has to run init() itself.
    ProbeCountingFileUtils() { init(); }
    // The base class answers before the step runs, so a file made by the step is on disk while
    // this probe still reports it as missing. That is the gap a concurrent writer can hit.
    bool isFileExistInternal(const std::string& filePath) const override {
        ++probes;
        const bool found = FileUtils::isFileExistInternal(filePath);
        // The step is taken out of the member before it is called. It therefore runs once, and a
        // probe made by the step itself does not start it again.
        if (duringProbe) std::exchange(duringProbe, nullptr)();
        return found;
    }
    // Mutable because the probing method is const.
    mutable int probes = 0;
    mutable std::function<void()> duringProbe;
};

TEST_F(FileUtilsTest, MissesAreRememberedWithoutProbing) {
    // A second object beside the shared one. The static change notice below has to reach it too,
    // not only the shared instance.
    ProbeCountingFileUtils counting;
    counting.setDefaultResourceRootPath(_root);
    counting.setSearchPaths({"A", "B"});
    const std::string absolute = _root + "B/abs.png";
    EXPECT_EQ("", counting.fullPathForFilename("img/none.png"));
    EXPECT_FALSE(counting.isFileExist(absolute));
    const int probes = counting.probes;
    EXPECT_EQ(4, probes); // three folders for the name, one for the absolute path
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("", counting.fullPathForFilename("img/none.png"));
        EXPECT_FALSE(counting.isFileExist("img/none.png"));
        EXPECT_FALSE(counting.isFileExist(absolute));
    }
    // Nine more questions, three per round, must not have touched the file system at all.
    EXPECT_EQ(probes, counting.probes);

    // Hits of an absolute path are not remembered: the file may go.
    touch(absolute);
    FileUtils::noteFileChanged(absolute);
    EXPECT_TRUE(counting.isFileExist(absolute));
    // Deleted without a notice, so only a new probe can give the right answer on the next line.
    fs::remove(absolute);
    EXPECT_FALSE(counting.isFileExist(absolute));
}

// A name asked for again and again (the battle's absent art) is logged once, also when
// its remembered miss was forgotten in between.
TEST_F(FileUtilsTest, AMissingNameIsLoggedOnce) {
    // A sink of its own that takes lines of any level and picks them by text, so the test does not
    // depend on the level used for a miss.
    std::vector<std::string> lines;
    const int sink = engine::addLogSink([&lines](engine::LogLevel, const std::string& line) {
        if (line.find("file not found") != std::string::npos) lines.push_back(line);
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ("", fu->fullPathForFilename("img/logged-once.png"));
    // Drops the remembered miss but not the memory of having reported it: the next lookup searches
    // again and must still log nothing.
    fu->purgeCachedEntries();
    EXPECT_EQ("", fu->fullPathForFilename("img/logged-once.png"));
    // A different name must still be logged, which shows that logging was not simply silenced.
    // That makes two lines in all.
    EXPECT_EQ("", fu->fullPathForFilename("img/logged-once-too.png"));
    engine::removeLogSink(sink);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("img/logged-once.png"), std::string::npos);
    EXPECT_NE(lines[1].find("img/logged-once-too.png"), std::string::npos);
}

// The engine's shutdown forgets what it reported: a restarted engine (the next test, the
// next repeat of a run) logs its first miss of a name again.
TEST_F(FileUtilsTest, AMissingNameIsLoggedAgainAfterTheEngineShutsDown) {
    std::vector<std::string> lines;
    const int sink = engine::addLogSink([&lines](engine::LogLevel, const std::string& line) {
        if (line.find("img/after-shutdown.png") != std::string::npos) lines.push_back(line);
    });
    EXPECT_EQ("", fu->fullPathForFilename("img/after-shutdown.png"));
    // Afterwards the instance is fetched again and its root is set again, since neither the old
    // pointer nor its settings can be counted on.
    engine::shutdownEngine();
    fu = FileUtils::getInstance();
    fu->setDefaultResourceRootPath(_root);
    EXPECT_EQ("", fu->fullPathForFilename("img/after-shutdown.png"));
    engine::removeLogSink(sink);
    EXPECT_EQ(lines.size(), 2u);
}

// Every way a file can come where the game looks must end a remembered miss of it,
// for a name found through the search paths and for an absolute path alike.
TEST_F(FileUtilsTest, AFileThatAppearsEndsItsRememberedMiss) {
    // The writable folder becomes the first search path, so a file written there can be found both
    // by its relative name and by its absolute path.
    fu->setSearchPaths({fu->getWritablePath(), "A"});
    const std::string writable = fu->getWritablePath();
    // `appear` must bring the file into being at the given full path in its own way; the checks
    // after it are the same for each case.
    struct Case {
        const char* name;
        std::function<void(const std::string& full)> appear;
    };
    // The lambdas hold references to locals, so they are good only within this test. A failing
    // ASSERT inside one leaves just that lambda; the checks in the loop below still run.
    const std::vector<Case> cases = {
        {"string write", [&](const std::string& f) { ASSERT_TRUE(fu->writeStringToFile("x", f)); }},
        {"data write",
         [&](const std::string& f) {
             Data d;
             const unsigned char one[] = {1};
             d.copy(one, 1);
             ASSERT_TRUE(fu->writeDataToFile(d, f));
         }},
        {"property list write",
         [&](const std::string& f) {
             ASSERT_TRUE(fu->writeToFile({{"k", Value(1)}}, f));
         }},
        {"rename of a file",
         [&](const std::string& f) {
             // The .part file is made silently, so only the rename can announce the final name.
             touch(f + ".part");
             ASSERT_TRUE(fu->renameFile(f + ".part", f));
         }},
        {"rename of a folder holding it",
         [&](const std::string& f) {
             // No call names the file itself here. A folder holding it takes the place of the
             // removed target folder, as when staged/pic4.png turns up as dl4/pic4.png, so a
             // notice about a folder has to end the misses of what lies below it.
             const fs::path target(f);
             const std::string staged = writable + "staged";
             touch(staged + "/" + target.filename().string());
             fs::remove_all(target.parent_path());
             ASSERT_TRUE(fu->renameFile(staged, target.parent_path().string()));
         }},
        {"test folder write",
         [&](const std::string& f) { _tmp->write(fs::relative(f, _dir).string(), "x"); }},
        {"outside writer that says so",
         [&](const std::string& f) {
             touch(f);
             FileUtils::noteFileChanged(f);
         }},
        {"another spelling of the path",
         [&](const std::string& f) {
             // The notice spells the path as dl7/./pic7.png while the lookup used dl7/pic7.png.
             // Both must count as the same file.
             const fs::path p(f);
             touch(f);
             FileUtils::noteFileChanged(p.parent_path().string() + "/./" + p.filename().string());
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets names of its own, such as dl2/pic2.png and abs2/pic.png, so a file or
        // miss from an earlier case cannot decide a later one.
        const std::string rel = "dl" + std::to_string(n) + "/pic" + std::to_string(n) + ".png";
        const std::string abs = writable + "abs" + std::to_string(n) + "/pic.png";
        ++n;
        // The folders must exist beforehand, because a write into a missing folder fails.
        fs::create_directories(fs::path(writable + rel).parent_path());
        fs::create_directories(fs::path(abs).parent_path());
        // Both misses have to be stored before the file appears; otherwise the lookups after it
        // would succeed even if nothing had ended a miss.
        EXPECT_EQ("", fu->fullPathForFilename(rel)) << c.name;
        EXPECT_FALSE(fu->isFileExist(abs)) << c.name;
        c.appear(writable + rel);
        c.appear(abs);
        EXPECT_EQ(writable + rel, fu->fullPathForFilename(rel)) << c.name;
        EXPECT_TRUE(fu->isFileExist(rel)) << c.name;
        EXPECT_TRUE(fu->isFileExist(abs)) << c.name;
    }

    // The settings store and saved pictures are written where the game looks too.
    const std::string settings = writable + "UserDefault.xml";
    // Dropping the store and clearing its path makes it start again at its default place in the
    // writable folder, which is where `settings` points.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setXMLFilePath("");
    EXPECT_FALSE(fu->isFileExist(settings));
    engine::UserDefault::getInstance()->setIntegerForKey("k", 1);
    ASSERT_TRUE(engine::UserDefault::getInstance()->flush());
    EXPECT_TRUE(fu->isFileExist(settings));
    engine::UserDefault::destroyInstance();
    // The miss is stored for the relative name, while the picture is saved by its full path.
    EXPECT_FALSE(fu->isFileExist("shot.png"));
    engine::Image image;
    const unsigned char pixel[] = {1, 2, 3, 255};
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));
    ASSERT_TRUE(image.saveToFile(writable + "shot.png"));
    EXPECT_TRUE(fu->isFileExist("shot.png"));

    // A file of another name leaves the miss in place.
    EXPECT_EQ("", fu->fullPathForFilename("other/kept.png"));
    // The file now exists, but nobody announced it. This also makes the folder that the following
    // write needs.
    touch(writable + "other/kept.png");
    ASSERT_TRUE(fu->writeStringToFile("x", writable + "other/unrelated.png"));
    EXPECT_EQ("", fu->fullPathForFilename("other/kept.png"));
}

TEST_F(FileUtilsTest, ChangesOfTheSearchForgetMisses) {
    // `file` is the place where the lookup of m.png must end up once `change` has been applied.
    struct Case {
        const char* name;
        std::string file; // made unannounced, below the root
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"purge", "m.png", [&] { fu->purgeCachedEntries(); }},
        {"search paths", "S/m.png", [&] { fu->setSearchPaths({"S"}); }},
        {"added search path", "T/m.png", [&] { fu->addSearchPath("T", true); }},
        {"resolutions", "r1/m.png", [&] { fu->setSearchResolutionsOrder({"r1"}); }},
        {"added resolution", "r2/m.png", [&] { fu->addSearchResolutionsOrder("r2", true); }},
        {"lookup dictionary", "mapped.png",
         [&] {
             // Asking for m.png now means mapped.png, so the miss stored under the old meaning
             // must go.
             fu->setFilenameLookupDictionary({{"m.png", Value("mapped.png")}});
         }},
    };
    for (const auto& c : cases) {
        // Starting over keeps a search path, resolution or dictionary from an earlier case from
        // making a later one pass. The files go as well, for the same reason.
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setDefaultResourceRootPath(_root);
        fs::remove_all(_root);
        EXPECT_EQ("", fu->fullPathForFilename("m.png")) << c.name;
        // In the purge case the file is already within reach, so the empty answer comes from the
        // remembered miss alone. In the others it can be found only after the change, and the old
        // miss must not hide it then.
        touch(_root + c.file);
        EXPECT_EQ("", fu->fullPathForFilename("m.png")) << c.name;
        c.change();
        EXPECT_EQ(_root + c.file, fu->fullPathForFilename("m.png")) << c.name;
    }
}

TEST_F(FileUtilsTest, AMissFoundWhileAFileAppearsIsNotRemembered) {
    ProbeCountingFileUtils counting;
    counting.setDefaultResourceRootPath(_root);
    const std::string file = _root + "late.png";
    // The file lands just after its folder was probed, as a download thread may do.
    counting.duringProbe = [&] { ASSERT_TRUE(counting.writeStringToFile("x", file)); };
    // The probe saw nothing, so this answer is empty, but the write announced the file during the
    // lookup. Storing the miss now would hide an existing file, so the next lookup has to search
    // again.
    EXPECT_EQ("", counting.fullPathForFilename("late.png"));
    EXPECT_EQ(file, counting.fullPathForFilename("late.png"));

    // The same race for an absolute path, asked through isFileExist. The purge drops the hit
    // stored by the lookup above.
    fs::remove(file);
    counting.purgeCachedEntries();
    counting.duringProbe = [&] { ASSERT_TRUE(counting.writeStringToFile("x", file)); };
    EXPECT_FALSE(counting.isFileExist(file));
    EXPECT_TRUE(counting.isFileExist(file));
}

TEST_F(FileUtilsTest, OddNamesDoNotCrash) {
    touch(_root + "a.txt");
    // Covers an empty name, names that end in a slash, steps above the root, and a file used as if
    // it were a folder.
    for (const char* name : {"", "/", "../", "..", "./", "dir/", "//", "a.txt/", "/nonexistent/x"}) {
        SCOPED_TRACE(name);
        const std::string full = fu->fullPathForFilename(name);
        EXPECT_FALSE(fu->getDataFromFile(name).getSize() > 0);
        // For the empty name this reads the closing zero of the literal, so that name takes the
        // other branch.
        if (name[0] == '/')
            EXPECT_EQ(name, full); // absolute names are taken as they are
        else
            EXPECT_EQ("", full);
    }
    EXPECT_FALSE(fu->isFileExist(""));
    EXPECT_FALSE(fu->isFileExist("/"));
    // The "./" stays in the result: a found name is joined to its folder as written, not tidied.
    EXPECT_EQ(_root + "./a.txt", fu->fullPathForFilename("./a.txt"));
}

TEST_F(FileUtilsTest, LookupDictionaryAndRelativeFiles) {
    touch(_root + "images/new.png", "new");
    // The dictionary must work for reads as well as lookups: asking for old.png gives the content
    // of images/new.png.
    fu->setFilenameLookupDictionary(ValueMap{{"old.png", Value("images/new.png")}});
    EXPECT_EQ(_root + "images/new.png", fu->fullPathForFilename("old.png"));
    EXPECT_EQ("new", fu->getStringFromFile("old.png"));
    // The name is placed in the folder of the second argument. Neither file exists here, so the
    // result comes from the text of the paths alone, and an absolute name is returned unchanged.
    EXPECT_EQ("images/sheet.png", fu->fullPathFromRelativeFile("sheet.png", "images/sheet.plist"));
    EXPECT_EQ("sheet.png", fu->fullPathFromRelativeFile("sheet.png", "sheet.plist"));
    EXPECT_EQ("/abs/x.png", fu->fullPathFromRelativeFile("/abs/x.png", "images/sheet.plist"));
}

TEST_F(FileUtilsTest, ReadsBytesAndCBuffers) {
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once. Three single bytes and four letters make 7.
    const std::string binary("\0\x01\xFFtext", 7);
    touch(_root + "bin.dat", binary);
    const Data d = fu->getDataFromFile("bin.dat");
    ASSERT_EQ(7, d.getSize());
    EXPECT_EQ(0, std::memcmp(binary.data(), d.getBytes(), 7));
    EXPECT_EQ(binary, fu->getStringFromFile("bin.dat"));
    EXPECT_EQ(7, fu->getFileSize("bin.dat"));
    EXPECT_EQ(-1, fu->getFileSize("missing.dat"));

    // A start value that no result can have shows that the call sets the size itself: 7 on success
    // and 0 for a missing file.
    long size = -5;
    unsigned char* buf = fu->getFileData("bin.dat", "rb", &size);
    ASSERT_NE(nullptr, buf);
    EXPECT_EQ(7, size);
    EXPECT_EQ(0, std::memcmp(binary.data(), buf, 7));
    // The buffer belongs to the caller and is released with free, not delete.
    std::free(buf);
    size = -5;
    EXPECT_EQ(nullptr, fu->getFileData("missing.dat", "rb", &size));
    EXPECT_EQ(0, size);

    // An empty file and a missing one give the same null Data, so a caller cannot tell them apart
    // by the result.
    touch(_root + "empty.dat", "");
    EXPECT_TRUE(fu->getDataFromFile("empty.dat").isNull());
    EXPECT_EQ("", fu->getStringFromFile("missing.dat"));
    EXPECT_TRUE(fu->getDataFromFile("").isNull());
    // A folder can carry a picture's name; reading it must give nothing.
    fs::create_directories(_root + "folder.png");
    EXPECT_TRUE(fu->getDataFromFile(_root + "folder.png").isNull());
}

// A zip archive with one stored and one deflated entry, built the way zip tools lay it out.
std::string makeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    // Low byte first, as the zip format wants: 20 becomes the bytes 0x14 0x00.
    auto u16 = [](std::string& s, unsigned v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    // Low half first, then the high half: 10000, or 0x2710, is written as 10 27 00 00.
    auto u32 = [&](std::string& s, unsigned v) {
        u16(s, v & 0xFFFF);
        u16(s, v >> 16);
    };
    // `zip` takes the entries while `central` gathers the matching directory records, which can
    // only follow once all entries are in place.
    std::string zip, central;
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& [name, content] = files[i];
        // Entries take turns: even positions are stored as they are and odd ones are deflated, so
        // two files are enough to cover both kinds.
        const bool deflated = i % 2 == 1;
        std::string payload = content;
        if (deflated) {
            // Room for the worst case, so that the single deflate call with Z_FINISH can end the
            // stream; the surplus is cut off afterwards.
            payload.assign(compressBound(content.size()) + 16, '\0');
            z_stream zs{};
            // Negative window bits make zlib write raw deflate data without its own header and
            // checksum, which is the form a zip entry holds.
            deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
            zs.avail_in = static_cast<uInt>(content.size());
            zs.next_out = reinterpret_cast<Bytef*>(payload.data());
            zs.avail_out = static_cast<uInt>(payload.size());
            deflate(&zs, Z_FINISH);
            payload.resize(zs.total_out);
            deflateEnd(&zs);
        }
        // Taken over the original content, not the packed bytes, because a reader checks it after
        // unpacking.
        const unsigned crc =
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        // Read before the header is appended, since the directory record must point at the start
        // of this entry's header.
        const unsigned offset = static_cast<unsigned>(zip.size());
        // The entry's own header: 30 fixed bytes, then the name and the payload. Packed size comes
        // before unpacked size, and for a stored entry the two are equal.
        u32(zip, 0x04034b50);
        u16(zip, 20), u16(zip, 0), u16(zip, deflated ? 8 : 0), u16(zip, 0), u16(zip, 0);
        u32(zip, crc), u32(zip, static_cast<unsigned>(payload.size())),
            u32(zip, static_cast<unsigned>(content.size()));
        u16(zip, static_cast<unsigned>(name.size())), u16(zip, 0);
        zip += name + payload;
        // The directory record repeats the method, checksum and sizes of the entry header and must
        // agree with them; its last number is the entry's offset.
        u32(central, 0x02014b50);
        u16(central, 20), u16(central, 20), u16(central, 0), u16(central, deflated ? 8 : 0), u16(central, 0),
            u16(central, 0);
        u32(central, crc), u32(central, static_cast<unsigned>(payload.size())),
            u32(central, static_cast<unsigned>(content.size()));
        u16(central, static_cast<unsigned>(name.size())), u16(central, 0), u16(central, 0), u16(central, 0),
            u16(central, 0);
        u32(central, 0), u32(central, offset);
        central += name;
    }
    // Taken before the directory is appended, so it is the directory's start.
    const unsigned centralOffset = static_cast<unsigned>(zip.size());
    zip += central;
    // The closing record of 22 bytes gives the number of entries twice, then the directory's size
    // and offset. The final zero says that no archive comment follows.
    u32(zip, 0x06054b50);
    u16(zip, 0), u16(zip, 0), u16(zip, static_cast<unsigned>(files.size())),
        u16(zip, static_cast<unsigned>(files.size()));
    u32(zip, static_cast<unsigned>(central.size())), u32(zip, centralOffset), u16(zip, 0);
    return zip;
}

TEST_F(FileUtilsTest, ReadsZipEntries) {
    const std::string big(10000, 'z');
    const std::string zip = makeZip({{"a.txt", "stored text"}, {"dir/b.txt", big}});
    touch(_root + "pack.zip", zip);
    long size = 0;
    unsigned char* a = fu->getFileDataFromZip("pack.zip", "a.txt", &size);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("stored text", std::string(reinterpret_cast<char*>(a), static_cast<size_t>(size)));
    std::free(a);
    unsigned char* b = fu->getFileDataFromZip("pack.zip", "dir/b.txt", &size);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(big, std::string(reinterpret_cast<char*>(b), static_cast<size_t>(size)));
    std::free(b);

    // `size` still holds 10000 from the read above, so the zero shows that a failed read resets
    // it.
    EXPECT_EQ(nullptr, fu->getFileDataFromZip("pack.zip", "missing.txt", &size));
    EXPECT_EQ(0, size);
    // Every truncation of the archive is refused cleanly.
    for (size_t cut : {zip.size() - 1, zip.size() / 2, size_t{30}, size_t{3}}) {
        // The same name is rewritten with less content each time. One byte short damages the
        // closing record, 30 bytes leave only the first entry's fixed header, and 3 do not even
        // hold a full signature.
        touch(_root + "cut.zip", zip.substr(0, cut));
        fu->purgeCachedEntries();
        EXPECT_EQ(nullptr, fu->getFileDataFromZip("cut.zip", "dir/b.txt", &size)) << cut;
    }
}

TEST_F(FileUtilsTest, PropertyListRoundTrip) {
    // Holds the cases that are easily lost in text: a number too big for 32 bits, markup
    // characters, line ends, non-ASCII text and control bytes. The control string is 10 bytes long
    // because it includes the literal's own closing zero.
    ValueMap inner{{"id", Value(1234567890123LL)},
                   {"small64", Value(7LL)},
                   {"ratio", Value(0.1)},
                   {"half", Value(0.5f)},
                   {"byte", Value(static_cast<unsigned char>(9))},
                   {"on", Value(true)},
                   {"off", Value(false)},
                   {"text", Value("a <b> & \"c\"\r\n\t\xE3\x81\x82")},
                   {"control", Value(std::string("nul\0byte\x01", 10))},
                   {"empty", Value("")}};
    ValueMap doc{
        {"frames", Value(inner)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
        {"metadata", Value(ValueMap{{"textureFileName", Value("sheet.png")}})},
        {"negative", Value(-2147483647 - 1)}};
    const std::string path = fu->getWritablePath() + "doc.plist";
    ASSERT_TRUE(fu->writeToFile(doc, path));
    EXPECT_EQ(std::vector<std::string>{"doc.plist"}, namesIn(_dir / "files")); // no temporary file left

    // Kinds a property list has no word for come back as their nearest kind.
    ValueMap expected = doc;
    // A reference into `expected`, so the lines below change the copy and leave `doc` as written.
    ValueMap& e = expected["frames"].asValueMap();
    // 7 fits an int and is read back as one, while 1234567890123 does not fit and stays 64-bit.
    // Float becomes double, and 0.5 is exact in both; the byte becomes an int.
    e["small64"] = 7;
    e["half"] = 0.5;
    e["byte"] = 9;
    EXPECT_EQ(Value(expected), Value(fu->getValueMapFromFile(path)));
    EXPECT_TRUE(_errors.empty());

    // The top level may also be an array, which has its own pair of write and read calls.
    const ValueVector vec{Value(1.5), Value(ValueMap{{"k", Value("v")}})};
    ASSERT_TRUE(fu->writeValueVectorToFile(vec, path));
    EXPECT_EQ(Value(vec), Value(fu->getValueVectorFromFile(path)));

    // Values without a property-list form are left out, not written half.
    ValueMap lossy{{"keep", Value(1)}, {"none", Value()}, {"intKeys", Value(ValueMapIntKey{{1, Value(1)}})}};
    // Leaving entries out is not a failure: the write still returns true, and of three keys only
    // `keep` is read back.
    ASSERT_TRUE(fu->writeValueMapToFile(lossy, path));
    EXPECT_EQ(Value(ValueMap{{"keep", Value(1)}}), Value(fu->getValueMapFromFile(path)));
}

TEST_F(FileUtilsTest, ReadsHandWrittenPropertyLists) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>face_00123_02.png</key>
        <dict><key>frame</key><string>{{0,0},{64,64}}</string><key>rotated</key><false/></dict>
    </dict>
    <key>when</key><date>2026-01-02T03:04:05Z</date>
    <key>blob</key><data>
        aGVs
        bG8=
    </data>
    <key>big</key><integer>9007199254740993</integer>
    <key>real</key><real>-1.25e2</real>
    <key>list</key><array><integer>1</integer><true/></array>
</dict>
</plist>)";
    const ValueMap m = fu->getValueMapFromData(text.data(), static_cast<int>(text.size()));
    const Value frame = m.at("frames").asValueMap().at("face_00123_02.png");
    EXPECT_EQ("{{0,0},{64,64}}", frame.asValueMap().at("frame").asString());
    EXPECT_EQ(Value(false), frame.asValueMap().at("rotated"));
    EXPECT_EQ(Value("2026-01-02T03:04:05Z"), m.at("when"));
    // The encoded text is split over two indented lines, so the white space must be skipped and
    // the parts joined before decoding.
    EXPECT_EQ(Value("hello"), m.at("blob"));
    // This is 2^53 + 1, which a double cannot hold; a reader that went through double would give a
    // number one lower.
    EXPECT_EQ(Value(9007199254740993LL), m.at("big"));
    EXPECT_EQ(Value(-125.0), m.at("real"));
    EXPECT_EQ(Value(ValueVector{Value(1), Value(true)}), m.at("list"));
    EXPECT_TRUE(_errors.empty());
}

TEST_F(FileUtilsTest, BadPropertyListsGiveEmptyResultsAndAnError) {
    const std::string bad[] = {
        "",
        "<plist><dict><key>a</key><string>x</string>",    // truncated
        "<plist><dict><string>x</string></dict></plist>", // value without key
        "<plist><dict><key>a</key></dict></plist>",       // key without value
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><array><key>a</key></array></plist>",
        "<plist><dict><key>a</key><blob/></dict></plist>",
        "<plist><dict><key>a</key><data>!!</data></dict></plist>",
        "<plist><dict/><dict/></plist>",
        "<plist><string>top</string></plist>", // not a dict
        "bplist00\x01\x02",
        "not xml at all",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the count below means exactly one report per bad document,
        // neither silence nor a flood.
        _errors.clear();
        EXPECT_TRUE(fu->getValueMapFromData(text.data(), static_cast<int>(text.size())).empty());
        EXPECT_EQ(1u, _errors.size());
    }
    touch(_root + "bad.plist", "<plist><dict><key>a</key>");
    _errors.clear();
    EXPECT_TRUE(fu->getValueMapFromFile("bad.plist").empty());
    ASSERT_EQ(1u, _errors.size());
    // When the text comes from a file, the report must name that file.
    EXPECT_NE(std::string::npos, _errors[0].find("bad.plist"));
    _errors.clear();
    EXPECT_TRUE(fu->getValueVectorFromFile("missing.plist").empty());
    EXPECT_EQ(1u, _errors.size());
    // A null pointer with a non-zero length gives an empty map instead of being read.
    EXPECT_TRUE(fu->getValueMapFromData(nullptr, 10).empty());
}

TEST_F(FileUtilsTest, AtomicWritesAndFolders) {
    const std::string dir = fu->getWritablePath() + "a/b/c";
    ASSERT_TRUE(fu->createDirectory(dir));
    EXPECT_TRUE(fu->isDirectoryExist(dir));
    EXPECT_TRUE(fu->createDirectory(dir)); // already there

    ASSERT_TRUE(fu->writeStringToFile("old", dir + "/f.txt"));
    ASSERT_TRUE(fu->writeStringToFile("new", dir + "/f.txt"));
    EXPECT_EQ("new", fu->getStringFromFile(dir + "/f.txt"));
    Data d;
    const unsigned char two[] = {0, 1};
    d.copy(two, 2);
    ASSERT_TRUE(fu->writeDataToFile(d, dir + "/g.bin"));
    EXPECT_EQ(d, fu->getDataFromFile(dir + "/g.bin"));
    EXPECT_EQ((std::vector<std::string>{"f.txt", "g.bin"}), namesIn(dir));

    // A write that cannot happen leaves nothing behind and says so.
    EXPECT_FALSE(fu->writeStringToFile("x", fu->getWritablePath() + "missing/f.txt"));
    // The first failing write has no folder to go to and this one names no file; each adds one
    // error line.
    EXPECT_FALSE(fu->writeStringToFile("x", dir + "/"));
    EXPECT_EQ(2u, _errors.size());
    EXPECT_EQ((std::vector<std::string>{"f.txt", "g.bin"}), namesIn(dir));

    const std::string base = fu->getWritablePath() + "a/";
    fu->writeStringToFile("1", base + "z.txt");
    // One level only, sorted, with full paths; folders are marked by a closing slash.
    EXPECT_EQ((std::vector<std::string>{base + "b/", base + "z.txt"}), fu->listFiles(base));
    std::vector<std::string> all;
    // A folder comes before its own content, and the listing is added to the vector passed in.
    fu->listFilesRecursively(base, &all);
    EXPECT_EQ((std::vector<std::string>{base + "b/", base + "b/c/", base + "b/c/f.txt", base + "b/c/g.bin",
                                        base + "z.txt"}),
              all);

    // This form takes a folder and two names within it; the other takes two full paths.
    EXPECT_TRUE(fu->renameFile(base, "z.txt", "y.txt"));
    EXPECT_TRUE(fu->isFileExist(base + "y.txt"));
    EXPECT_FALSE(fu->renameFile(base + "nope", base + "x"));
    EXPECT_TRUE(fu->removeFile(base + "y.txt"));
    EXPECT_FALSE(fu->removeFile(base + "y.txt"));
    // The folder still holds b/c with two files, so the removal has to take the whole tree.
    EXPECT_TRUE(fu->removeDirectory(base));
    EXPECT_FALSE(fu->isDirectoryExist(base));
    EXPECT_FALSE(fu->removeDirectory(base));

    // Relative folders are found through the search paths.
    fs::create_directories(_root + "images/ui");
    EXPECT_TRUE(fu->isDirectoryExist("images/ui"));
    // The result carries the full path of the folder found, not the relative name that was asked
    // for.
    EXPECT_EQ(std::vector<std::string>{_root + "images/ui/"}, fu->listFiles("images"));
}

// Writers of one file at the same time each get their own temporary file: every write
// succeeds, the file ends as one of them whole, and no temporary file stays behind.
TEST_F(FileUtilsTest, ConcurrentWritesOfOneFileStayWhole) {
    const std::string dir = fu->getWritablePath() + "race";
    ASSERT_TRUE(fu->createDirectory(dir));
    const std::string file = dir + "/f.bin";
    // The file mode checked at the end can depend on the process's mask, so the mask is set to a
    // known value here and put back only after all writers have ended.
    const mode_t oldMask = ::umask(022);
    // Six contents that differ in letter and in length, from 50000 to 54995 bytes, so a mix of two
    // writes or a cut one equals none of them.
    std::vector<std::string> contents;
    for (char c = 'a'; c < 'a' + 6; ++c)
        contents.push_back(std::string(50000 + (c - 'a') * 999, c));
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    // Six threads with 20 writes each replace the same file 120 times.
    for (const std::string& content : contents)
        writers.emplace_back([&, content] {
            for (int i = 0; i < 20; ++i)
                if (!fu->writeStringToFile(content, file)) ++failed;
        });
    for (auto& t : writers)
        t.join();
    ::umask(oldMask);
    EXPECT_EQ(0, failed.load());
    // Which writer comes last is left to chance, so any one of the contents is accepted as long as
    // it is whole.
    const std::string last = fu->getStringFromFile(file);
    EXPECT_NE(contents.end(), std::find(contents.begin(), contents.end(), last)) << last.size();
    EXPECT_EQ(std::vector<std::string>{"f.bin"}, namesIn(dir));
    struct stat st {};
    ASSERT_EQ(0, ::stat(file.c_str(), &st));
    // A replaced file must end up readable by others, not with the narrow rights a private
    // temporary file may have. The mask drops the file type bits.
    EXPECT_EQ(0644u, st.st_mode & 0777u);
}

TEST_F(FileUtilsTest, ConcurrentLookupsAndPurges) {
    for (int i = 0; i < 20; ++i)
        touch(_root + "p/f" + std::to_string(i) + ".png");
    fu->setSearchPaths({"p"});
    // Counted and checked after the threads have ended, so a wrong answer in any of them fails the
    // test once.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                // The offset by thread number makes the threads ask for different names in the
                // same round, so cache entries are read and added side by side.
                const int i = (round + t) % 20;
                const std::string name = "f" + std::to_string(i) + ".png";
                if (fu->fullPathForFilename(name) != _root + "p/" + name) ++wrong;
                // Only the first thread purges, every tenth round. The files never change, so a
                // wrong path could only come from the cache being emptied under a reader.
                if (t == 0 && round % 10 == 0) fu->purgeCachedEntries();
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(0, wrong.load());
}

// Stands in for the engine's object, as the archive-aware layer does.
class PrefixingFileUtils : public FileUtils {
public:
    // Takes ownership of `native`; the destructor deletes it.
    explicit PrefixingFileUtils(FileUtils* native) : _native(native) { init(); }
    ~PrefixingFileUtils() override { delete _native; }
    // Answers one name itself, without any file on disk, and leaves the others to the base class.
    std::string fullPathForFilename(const std::string& filename) const override {
        if (filename == "virtual.txt") return "/virtual/" + filename;
        return FileUtils::fullPathForFilename(filename);
    }
    std::string getWritablePath() const override { return _native->getWritablePath(); }
    FileUtils* _native;
};

TEST_F(FileUtilsTest, ASubclassCanStandInKeepingTheOldObject) {
    FileUtils* native = FileUtils::getInstance();
    auto* override = new PrefixingFileUtils(native);
    // setDelegate hands back the previous object and leaves it alive. It must, because the new
    // object goes on using it and deletes it later.
    EXPECT_EQ(native, FileUtils::setDelegate(override));
    EXPECT_EQ(override, FileUtils::getInstance());
    EXPECT_EQ("/virtual/virtual.txt", FileUtils::getInstance()->fullPathForFilename("virtual.txt"));
    EXPECT_EQ(native->getWritablePath(), FileUtils::getInstance()->getWritablePath());
    FileUtils::destroyInstance(); // deletes the override, which deletes the old object
    // `fu` pointed at the object just deleted, so it has to be replaced. The new instance must be
    // a plain one, with no trace of the delegate.
    fu = FileUtils::getInstance();
    EXPECT_EQ(nullptr, dynamic_cast<PrefixingFileUtils*>(fu));
}

TEST_F(FileUtilsTest, SettingsStoreLivesInTheWritableFolder) {
    // The store may still exist from another test with a path of its own; only a new one with an
    // empty path takes the default place.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setXMLFilePath("");
    EXPECT_EQ(fu->getWritablePath() + "UserDefault.xml", engine::UserDefault::getXMLFilePath());
    engine::UserDefault::getInstance()->setIntegerForKey("k", 1);
    EXPECT_TRUE(engine::UserDefault::getInstance()->flush());
    EXPECT_TRUE(fu->isFileExist(fu->getWritablePath() + "UserDefault.xml"));
    // Dropped again so that no later test meets a store tied to this test's folder, which is about
    // to be deleted.
    engine::UserDefault::destroyInstance();
}

} // namespace
