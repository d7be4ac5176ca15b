// The archive front: bind counts, whole-file reads with decryption by attribute,
// file groups.
#include <string>
#include <utility>
#include <vector>

#include "Classes/CpkDecryptFunction.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"
#include "middleware/inspect/Sound.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace {

using fltest::writeFile;

// Adds a log recorder to the file-layer fixture, so tests can check outcomes that show only as a
// log line.
class VireDarodAraCommonTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        // Added after the base set-up, so lines from starting the file layer are not recorded.
        sink =
            engine::addLogSink([this](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink writes into this fixture, so it goes first: lines logged while the base tears
        // down no longer reach it, and it cannot outlive the members it uses.
        engine::removeLogSink(sink);
        FileLayerTest::TearDown();
    }
    // Matches any part of a line, so callers need not know what else the log puts around the text.
    bool loggedLine(const std::string& text) const {
        for (const auto& l : logged)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The handle addLogSink() returned; TearDown() needs it to remove the sink.
    int sink = 0;
    std::vector<std::string> logged;
};

TEST_F(VireDarodAraCommonTest, BindCountsPerPathAndUnbindsAtZero) {
    writeFile(path("src/a.txt"), "alpha");
    pack("src", "one.cpk");
    auto* fs = VireDarodAraCommon::getInstance();
    const std::string p = path("one.cpk");
    ASSERT_TRUE(fs->bind(p.c_str(), 0));
    ASSERT_TRUE(fs->bind(p.c_str(), 0));
    // Two binds of one path make one entry with a count of 2. This must hold before the list is
    // indexed below.
    ASSERT_EQ(fs->getBindedNum(), 1);
    EXPECT_EQ(fs->getBinderInfoList()[0].refCount, 2);
    EXPECT_GT(fs->getUsedWorkSize(), 0u);
    EXPECT_TRUE(fs->isFileExist("a.txt"));

    // Unbinding reports success even when it only lowers the count, here from 2 to 1, so the
    // archive stays bound and no line is logged.
    EXPECT_TRUE(VireDarodAraCommon::unbind(p));
    EXPECT_TRUE(fs->isBinded(p.c_str()));
    EXPECT_FALSE(loggedLine("cpk unbinded : one.cpk"));
    EXPECT_TRUE(VireDarodAraCommon::unbind(p));
    EXPECT_FALSE(fs->isBinded(p.c_str()));
    // The line comes only when the count reaches zero, and it names the file without its folder.
    EXPECT_TRUE(loggedLine("cpk unbinded : one.cpk"));
    EXPECT_FALSE(fs->isFileExist("a.txt"));
    EXPECT_TRUE(VireDarodAraCommon::unbind(p)); // not bound: nothing happens

    ASSERT_TRUE(fs->bind(p.c_str(), 0));
    ASSERT_TRUE(fs->bind(p.c_str(), 0));
    // Drops the archive at once, although its count is 2.
    EXPECT_TRUE(fs->unbindImmediate(p.c_str()));
    EXPECT_EQ(fs->getBindedNum(), 0);

    // The same archive named two ways is two binds.
    ASSERT_TRUE(fs->bind(p.c_str(), 0));
    // Paths are compared as written, so the extra "/./" makes a second entry for the same file.
    ASSERT_TRUE(fs->bind((root + "/./one.cpk").c_str(), 0));
    EXPECT_EQ(fs->getBindedNum(), 2);
    fs->unbindAll();
    EXPECT_EQ(fs->getBindedNum(), 0);
}

TEST_F(VireDarodAraCommonTest, AFailedBindRecordsNothing) {
    writeFile(path("broken.cpk"), "not an archive at all, but long enough to have a header");
    auto* fs = VireDarodAraCommon::getInstance();
    // This file exists but does not parse as an archive; the next one does not exist. Both must
    // fail without leaving an entry behind.
    EXPECT_FALSE(fs->bind(path("broken.cpk").c_str(), 0));
    EXPECT_FALSE(fs->bind(path("missing.cpk").c_str(), 0));
    EXPECT_EQ(fs->getBindedNum(), 0);
    // The error line carries the whole path as passed to bind(), unlike the unbind line.
    EXPECT_TRUE(loggedLine("cpk bind error : " + path("missing.cpk")));
}

TEST_F(VireDarodAraCommonTest, GetDataReadsWholeFilesAndNulTerminatesOnRequest) {
    writeFile(path("src/t/hello.txt"), "hello");
    writeFile(path("src/empty.bin"), "");
    pack("src", "d.cpk");
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("d.cpk").c_str(), 0));

    // With true a zero byte follows the contents but is not counted: the size is 5 and index 5 can
    // be read. Without it that index must not be touched.
    engine::Data d = fs->getData("t/hello.txt", true);
    ASSERT_EQ(d.getSize(), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d.getBytes()), 5), "hello");
    EXPECT_EQ(d.getBytes()[5], 0);
    // An empty file in the archive reads as null, just like a missing one, so getData() alone
    // cannot tell the two apart.
    EXPECT_TRUE(fs->getData("empty.bin", false).isNull());
    EXPECT_TRUE(fs->getData("t/none.txt", false).isNull());
    EXPECT_TRUE(fs->getData("", false).isNull());
    fs->unbindAll();
}

TEST_F(VireDarodAraCommonTest, DecryptsOnlyContentsWhoseAttributeHasAFunction) {
    const auto s = kCpkDecryptDefaultSeeds;
    char seeds[128];
    // The tool has to encrypt with the same four seeds the decrypt function uses. Four 32-bit
    // numbers and three commas take at most 43 characters, so the buffer is ample.
    std::snprintf(seeds, sizeof seeds, "%u,%u,%u,%u", s[0], s[1], s[2], s[3]);
    writeFile(path("src/enc/secret.txt"), "the plain secret text");
    writeFile(path("src/other/plain.txt"), "left as it is");
    pack("src", "e.cpk",
         std::string(
             "--attr 'enc/*=CRI_CFATTR:PLEC1' --attr 'other/*=CRI_CFATTR:OTHER' --encrypt CRI_CFATTR:PLEC1 "
             "--seeds ") +
             seeds);
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("e.cpk").c_str(), 0));
    auto text = [&](const char* name) {
        engine::Data d = fs->getData(name, false);
        return d.isNull() ? std::string()
                          : std::string(reinterpret_cast<char*>(d.getBytes()), size_t(d.getSize()));
    };
    // No function registered yet: the stored bytes come out.
    EXPECT_NE(text("enc/secret.txt"), "the plain secret text");
    VireDarodAraCommon::registerDecryptFunction(kCpkDecryptAttribute, CpkDecryptFunction);
    EXPECT_EQ(text("enc/secret.txt"), "the plain secret text");
    EXPECT_EQ(text("other/plain.txt"), "left as it is");
    // Registering null takes the function away again, and the same read returns the stored bytes
    // once more.
    VireDarodAraCommon::registerDecryptFunction(kCpkDecryptAttribute, nullptr);
    EXPECT_NE(text("enc/secret.txt"), "the plain secret text");
    fs->unbindAll();
}

TEST_F(VireDarodAraCommonTest, GroupsComeFromTheLastBoundArchiveThatHasThem) {
    writeFile(path("a/ui/one.txt"), "first archive");
    writeFile(path("a/only.txt"), "only in a");
    writeFile(path("b/ui/one.txt"), "second archive");
    // Both archives have a group G holding the same file name, while group A exists only in the
    // first. That separates "the last bound wins" from "the last bound is the only one asked".
    pack("a", "a.cpk", "--group 'ui/*=G' --group 'only.txt=A'");
    pack("b", "b.cpk", "--group 'ui/*=G'");
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("a.cpk").c_str(), 0));
    ASSERT_TRUE(fs->bind(path("b.cpk").c_str(), 0));

    ASSERT_TRUE(fs->loadGroup("G"));
    ASSERT_TRUE(fs->loadGroup("G")); // loaded once
    void* bytes = nullptr;
    long size = 0;
    // The bytes are looked at while the group is loaded and are not freed here, unlike the buffer
    // from getFileData().
    ASSERT_TRUE(fs->loadDataByGroup("G", "/ui/", "one.txt", &bytes, &size));
    EXPECT_EQ(std::string(static_cast<char*>(bytes), size_t(size)), "second archive");
    // The directory must match as written, leading slash included; "ui/" finds nothing.
    EXPECT_FALSE(fs->loadDataByGroup("G", "ui/", "one.txt", &bytes, &size));
    // Group H was never loaded, and asking for data does not load it.
    EXPECT_FALSE(fs->loadDataByGroup("H", "/ui/", "one.txt", &bytes, &size));

    ASSERT_TRUE(fs->loadGroup("A")); // only the first-bound archive holds it
    // A file at the top of the archive has the directory "/".
    ASSERT_TRUE(fs->loadDataByGroup("A", "/", "only.txt", &bytes, &size));
    EXPECT_EQ(std::string(static_cast<char*>(bytes), size_t(size)), "only in a");
    EXPECT_FALSE(fs->loadGroup("nope"));
    // One unload is enough after two loadGroup() calls: group loads are not counted the way binds
    // are.
    fs->unloadGroup("G");
    EXPECT_FALSE(fs->loadDataByGroup("G", "/ui/", "one.txt", &bytes, &size));
    fs->unloadGroup("A");
    fs->unbindAll();
}

// SetUp() has already started the sound library, so the last two checks read the settings that
// start chose.
TEST_F(VireDarodAraCommonTest, DeviceStringIsEmptyWithoutTheJavaClass) {
    EXPECT_EQ(VireDarodAraCommon::getDeviceString(), "");
    EXPECT_EQ(VireDarodAraCommon::getContext(), nullptr);
    // So the start gave the sound library the buffering of every model but one, and room
    // for 32 playbacks at once.
    EXPECT_EQ(middleware::inspect::soundBufferingTimesMs(), std::make_pair(200, 150));
    EXPECT_EQ(middleware::inspect::soundVirtualVoiceLimit(), 32);
}

} // namespace

#include "file-magic-pro/FileReadUtils.h"

namespace {

TEST_F(VireDarodAraCommonTest, SkeletonsNeedTheirGroupAndAtlas) {
    // The contents do not matter, as neither call below gets as far as using this atlas: the first
    // lacks its group, the second asks for another atlas name.
    writeFile(path("src/sk/hero.atlas"), "not really an atlas");
    pack("src", "sk.cpk", "--group 'sk/*=HERO'");
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("sk.cpk").c_str(), 0));
    auto* reader = FileReadUtils::getInstance();
    EXPECT_EQ(reader->createSkeletonAnimation("NOPE", "/sk/", "hero.json", "hero.atlas"), nullptr);
    EXPECT_EQ(fs->getCurrentGroupName(), "NOPE"); // left set on failure
    EXPECT_EQ(reader->createSkeletonAnimation("HERO", "/sk/", "hero.json", "missing.atlas"), nullptr);
    // Let go by hand, since the call that found the group did not succeed.
    fs->unloadGroup("HERO");
    fs->unbindAll();
}

// The "version" picks the reader: above 249 the newer format, else (or none) the older one.
// Either way the group is let go and both current names are cleared.
TEST_F(VireDarodAraCommonTest, LayoutWidgetsAreReadByTheirVersionsReader) {
    // The version is the string without its dots, read as a number: "2.5.0" gives 250 and "2.4.9"
    // gives 249, either side of the limit, and "250" works without dots. A missing version, or one
    // that is a JSON number such as 300, counts as 0 and goes to the older reader. Broken JSON and
    // a list at the top level both give no widget.
    struct Case {
        const char* file;
        const char* json;
        const char* chosen; // the line that names the reader; none: no widget
    } cases[] = {
        {"new.json", R"({"version":"2.5.0"})", "new.json: version 250, newer format"},
        {"old.json", R"({"version":"2.4.9"})", "old.json: version 249, older format"},
        {"plain.json", R"({"version":"250"})", "plain.json: version 250, newer format"},
        {"none.json", R"({"widgetTree":{}})", "none.json: version 0, older format"},
        {"number.json", R"({"version":300})", "number.json: version 0, older format"},
        {"bad.json", "not json", nullptr},
        {"list.json", R"([{"version":"3.0"}])", nullptr},
    };
    for (const Case& c : cases)
        writeFile(path(std::string("src/ui/") + c.file), c.json);
    pack("src", "ui.cpk", "--group 'ui/*=UI'");
    auto* fs = VireDarodAraCommon::getInstance();
    ASSERT_TRUE(fs->bind(path("ui.cpk").c_str(), 0));
    auto* reader = FileReadUtils::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each case, so that a line logged for an earlier file cannot satisfy this
        // one.
        logged.clear();
        engine::Widget* widget = reader->widgetFromJsonFile("UI", "/ui/", c.file);
        if (c.chosen) {
            ASSERT_NE(widget, nullptr);
            // The widget is named after its file, extension included.
            EXPECT_EQ(widget->getName(), c.file);
            EXPECT_TRUE(loggedLine(c.chosen));
        } else {
            EXPECT_EQ(widget, nullptr);
            EXPECT_TRUE(loggedLine("is not a JSON object"));
        }
        // Checked for the unreadable layouts too: once the file itself was found, the names are
        // cleared even if no widget came of it.
        EXPECT_EQ(fs->getCurrentDirectory(), "");
        EXPECT_EQ(fs->getCurrentGroupName(), "");
        void* bytes = nullptr;
        long size = 0;
        // Fails only because the group is gone, as the file is still in the bound archive. The
        // next case therefore has to load the group anew.
        EXPECT_FALSE(fs->loadDataByGroup("UI", "/ui/", c.file, &bytes, &size)) << "the group stays loaded";
    }

    // A missing group or file: null, both names left set.
    for (const auto& [group, file] : {std::pair{"NOPE", "new.json"}, std::pair{"UI", "missing.json"}}) {
        SCOPED_TRACE(std::string(group) + " " + file);
        EXPECT_EQ(reader->widgetFromJsonFile(group, "/ui/", file), nullptr);
        EXPECT_EQ(fs->getCurrentDirectory(), "/ui/");
        EXPECT_EQ(fs->getCurrentGroupName(), group);
    }
    // The failed read gives no promise that the group was let go, so it is unloaded here before
    // the archive is unbound.
    fs->unloadGroup("UI");
    fs->unbindAll();
}

} // namespace
