// Download groups against the fixture server: progress, not-found files, failures,
// files that never arrive whole, scrambled files and the cache housekeeping.
#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/main/worldmap/InformationBannerLoader.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/MD5.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

using fltest::readFile;
using fltest::writeFile;
namespace fsys = std::filesystem;

// Where the downloader keeps its cache version and lifespan.
std::string cacheInfoPath() {
    // The path is joined without a separator, so getCachePath() has to end in a slash. Tests write
    // this file before checkCacheVersion() to give the cache a known version and lifespan to
    // compare with the server's.
    return PlatformUtils::getCachePath() + "pelmora/cache/cacheinfo.json";
}

// Gives the digest as 16 raw bytes, not as hex text. The length is passed to the string explicitly
// because a digest may hold zero bytes, which would otherwise end it early.
std::string md5Raw(const std::string& bytes) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, bytes.data(), static_cast<unsigned long>(bytes.size()));
    unsigned char d[16];
    MD5_EX_Final(d, &ctx);
    return std::string(reinterpret_cast<char*>(d), 16);
}

// The producer's side of a scrambled file, written from the format's description.
std::string pldl(const std::string& payload, std::string digest = "") {
    // The digest covers the plain payload, so it is taken before scrambling. A caller that passes
    // its own digest gets a file whose body and digest disagree, which is how the damaged case
    // s3.png is made.
    if (digest.empty()) digest = md5Raw(payload);
    std::string body = payload;
    // The state starts from the same four words in each call, so equal payloads give equal files.
    // The reader has to start from the same words, or nothing after the header would match the
    // digest.
    std::uint64_t x = 0x9E3779B97F4A7C15ull, y = 0xBF58476D1CE4E5B9ull, z = 0x94D049BB133111EBull,
                  w = 0x2545F4914F6CDD1Dull;
    // Each byte is XORed with the low byte of a freshly stepped w, so the key depends on the
    // byte's position. XOR undoes itself: running the same steps over the scrambled body gives the
    // payload back. The shifts x=y, y=z, z=w must come before w is replaced, since the new w is
    // built from the old one and from the x saved in t.
    for (char& c : body) {
        std::uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        c = static_cast<char>(static_cast<unsigned char>(c) ^ (w & 0xFF));
    }
    // The header is 24 bytes: a 4-byte tag, the 16-byte digest and 4 zero bytes, so "hello"
    // becomes a file of 29 bytes. The zeros are built by count because a literal of zeros would be
    // read as an empty string.
    return "PLDL" + digest + std::string(4, '\0') + body;
}

// Each test gets its own fixture server, a fresh downloader and a cache under the test's paths.
// FileInstaller is one shared instance behind all downloaders, so a queue left paused or busy by
// one test would reach into the next.
class DownloaderTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        // The base goes first because path() is used right below. The server has to be started
        // before its baseUrl() goes into the settings, and the settings have to be in place before
        // a downloader builds targets from them.
        FileLayerTest::SetUp();
        PlatformUtils::resetForTests();
        fsys::create_directories(path("served"));
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        server->mountFiles("/cdn/", path("served"));
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        downloader = new PelmoraDownloader();
    }
    void TearDown() override {
        // Groups are cancelled before the reference is dropped. A test may end with the installer
        // paused, so it is resumed here; otherwise the wait for it to become idle could not end by
        // itself. The server stops after that wait, so that no transfer is still using it.
        downloader->cancelAll();
        downloader->release();
        FileInstaller::getInstance()->resume();
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        PlatformUtils::resetForTests();
        FileLayerTest::TearDown();
    }
    void serve(const std::string& name, const std::string& bytes) {
        // The server maps /cdn/ to the served directory, so the name "a.png" is answered at
        // /cdn/volatile/a.png. Fault paths and the counts of recorded requests use that full form.
        writeFile(path("served/volatile/" + name), bytes);
    }
    PelmoraDownloader::TargetInfo target(const std::string& name) {
        PelmoraDownloader::TargetInfo t;
        // EXPECT is used since the ASSERT macros return without a value and do not compile in a
        // function that returns one. After a refused name the test goes on with a target that
        // makeVolatileTarget() did not accept.
        EXPECT_TRUE(PelmoraDownloader::makeVolatileTarget(name, t)) << name;
        return t;
    }
    std::string cached(const std::string& name) { return PelmoraDownloader::getCachePath() + name; }
    bool present(const std::string& name) { return fsys::exists(cached(name)); }

    std::unique_ptr<fixture::FixtureServer> server;
    PelmoraDownloader* downloader = nullptr;
};

TEST_F(DownloaderTest, GroupWithProgressAndANotFoundFile) {
    serve("a.png", std::string(3000, 'a'));
    serve("dir/b.png", std::string(5000, 'b'));
    int finished = 0;
    // What the callback holds (a screen, often the downloader's owner) is let go once it ran.
    auto held = std::make_shared<int>(0);
    // The lambda copies held, so the callback owns a share of it for as long as the downloader
    // keeps the callback.
    std::int64_t id = downloader->downloadFiles({target("a.png"), target("dir/b.png"), target("missing.png")},
                                                [&finished, held] { ++finished; });
    const std::weak_ptr<int> watched = held;
    // With the test's own share dropped, the callback's copy is the last owner. watched can then
    // expire only when the downloader destroys the callback, which is checked after the group
    // ends.
    held.reset();
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(downloader->isBusyGroup(id));
    EXPECT_EQ(downloader->getTargetNum(id), 3);
    EXPECT_LT(downloader->getProgress(id), 1.f);
    float last = 0.f;
    bool monotonic = true;
    ASSERT_TRUE(pumpUntil([&] {
        float p = downloader->getProgress(id);
        // Progress must not step back from one pump to the next; the 1e-6 allows for float
        // rounding when the shares of three files are summed.
        monotonic = monotonic && p + 1e-6f >= last;
        last = p;
        return finished > 0;
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(watched.expired());
    EXPECT_FLOAT_EQ(downloader->getProgress(id), 1.f);
    EXPECT_FALSE(downloader->isBusy());
    EXPECT_EQ(readFile(cached("a.png")), std::string(3000, 'a'));
    EXPECT_EQ(readFile(cached("dir/b.png")), std::string(5000, 'b'));
    EXPECT_FALSE(present("missing.png")); // 404 counts as done, nothing written
    // An id no group was given answers 0 rather than failing. That differs from a finished group,
    // which keeps answering 1.
    EXPECT_EQ(downloader->getProgress(99), 0.f);
    EXPECT_EQ(downloader->getTargetNum(99), 0);
}

// The drawn cards of a large draw queue a group of a hundred thousand files: the progress
// asked every frame and the end of each file are found by id, not by walks over every
// target of every group (which took minutes).
TEST_F(DownloaderTest, AGroupOfAHundredThousandFilesIsFollowedInLinearTime) {
    constexpr int kCount = 100000;
    std::list<PelmoraDownloader::TargetInfo> targets;
    for (int i = 0; i < kCount; ++i)
        targets.push_back(target("cards/c" + std::to_string(i) + ".cpk"));
    // The installer's ids follow each other: the one before the group's first.
    const std::int64_t before = FileInstaller::getInstance()->request("", path("none"), nullptr, false);
    // The request was made just to read the installer's id counter, so it is taken out again
    // before the group is queued. The loop below then relies on each target taking one id in turn:
    // the group's files have the ids before + 1 to before + kCount.
    FileInstaller::getInstance()->cancel(static_cast<long>(before));
    int finished = 0;
    // The clock starts after the targets are built, so the bound covers queueing, progress and
    // finishing, not the making of names. A steady clock is used because it does not jump when the
    // system time is set.
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t group = downloader->downloadFiles(targets, [&] { ++finished; });
    EXPECT_EQ(downloader->getTargetNum(group), kCount);
    // Nothing has been pumped yet, so no file has moved and the sum is exactly 0.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(downloader->getProgressAll(), 0.f);
    // Each file's end, as the installer reports it.
    for (std::int64_t id = before + 1; id <= before + kCount; ++id) {
        // The files are ended by hand, without the network: the installer drops the request, then
        // the downloader is told that this id is over. None of them is in the cache, yet each
        // counts as done, and the group's callback runs once after the last one.
        FileInstaller::getInstance()->cancel(static_cast<long>(id));
        downloader->checkFinishDownloadGroup(static_cast<long>(id));
    }
    // Linear takes about a second under the sanitizers; the walks over every target took
    // minutes. The bound leaves room for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(downloader->isBusyGroup(group));
    EXPECT_FLOAT_EQ(downloader->getProgress(group), 1.f);
}

TEST_F(DownloaderTest, FilesAlreadyThereFinishInsideTheCall) {
    writeFile(cached("have.png"), "x");
    int finished = 0;
    std::int64_t id = downloader->downloadFiles({target("have.png")}, [&] { ++finished; });
    // No pump runs between the call and this check, so the callback must have run inside
    // downloadFiles().
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(downloader->isBusyGroup(id));
    // Files already in the cache are left out of the count. The group is then empty, and its
    // progress has to be given as 1 instead of being worked out as 0 divided by 0.
    EXPECT_EQ(downloader->getTargetNum(id), 0);
    EXPECT_FLOAT_EQ(downloader->getProgress(id), 1.f);
}

TEST_F(DownloaderTest, ProgressOfAllWeighsEveryTargetEqually) {
    serve("one.png", "1");
    serve("two.png", "2");
    serve("three.png", "3");
    std::int64_t small = downloader->downloadFiles({target("one.png")}, nullptr);
    std::int64_t big = downloader->downloadFiles({target("two.png"), target("three.png")}, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !downloader->isBusyGroup(small); }));
    // Both groups may end in the same pump, so the mixed value is checked only while the second is
    // still running.
    if (downloader->isBusyGroup(big)) {
        // The finished group weighs 1 target and the other 2. With the second group at 0.5 the
        // result is (1 + 0.5 * 2) / 3 = 0.667, while a plain mean of the two groups would give
        // 0.75.
        float expected = (1.f + downloader->getProgress(big) * 2.f) / 3.f;
        EXPECT_NEAR(downloader->getProgressAll(), expected, 1e-5f);
    }
    ASSERT_TRUE(pumpUntil([&] { return !downloader->isBusy(); }));
    EXPECT_FLOAT_EQ(downloader->getProgressAll(), 1.f);
    // Finished groups stay in the total, so the count is still 1 + 2 after everything has ended.
    EXPECT_EQ(downloader->getTargetNumAll(), 3);
}

TEST_F(DownloaderTest, FailureCountsAsDoneOrPausesByRetryMode) {
    serve("bad.png", "data");
    fixture::Fault broken;
    broken.httpStatus = 500;
    server->setFault("/cdn/volatile/bad.png", broken);

    // In this mode a server error ends the file like a success does: the callback runs, but
    // nothing is stored.
    downloader->setRetryMode(PelmoraDownloader::RETRY_COUNT_AS_DONE);
    int finished = 0;
    std::int64_t id = downloader->downloadFiles({target("bad.png")}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished > 0; }));
    EXPECT_FALSE(present("bad.png"));

    downloader->setRetryMode(PelmoraDownloader::RETRY_PAUSE);
    std::int64_t paused = downloader->downloadFiles({target("bad.png")}, [&] { ++finished; });
    // In this mode the same error stops the whole installer queue and the group stays open.
    // finished therefore still holds the 1 from the first group, and TearDown resumes the queue.
    ASSERT_TRUE(pumpUntil([] { return FileInstaller::getInstance()->isPaused(); }));
    EXPECT_TRUE(downloader->isBusyGroup(paused));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(downloader->isBusyGroup(id));
}

// A pause is not for good: the file is tried again a while later, and a file that keeps
// failing is given up, so the group (and every download queued behind it) goes on.
TEST_F(DownloaderTest, APausedFailureIsTriedAgainAndGivenUpAfterItsTries) {
    serve("flaky.png", "data");
    fixture::Fault broken;
    broken.httpStatus = 500;
    server->setFault("/cdn/volatile/flaky.png", broken);
    downloader->setRetryMode(PelmoraDownloader::RETRY_PAUSE);
    int finished = 0;
    std::int64_t group = downloader->downloadFiles({target("flaky.png")}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([] { return FileInstaller::getInstance()->isPaused(); }));
    // The test does not resume the installer itself; the wait ends only if the downloader does so
    // and then gives the file up.
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_FALSE(downloader->isBusyGroup(group));
    EXPECT_FALSE(present("flaky.png"));
    EXPECT_FALSE(FileInstaller::getInstance()->isPaused());
    int tries = 0;
    for (const fixture::RecordedRequest& r : server->requests())
        tries += r.path == "/cdn/volatile/flaky.png";
    // One first try and two more. The fault had no count set and answered all of them with the
    // error.
    EXPECT_EQ(tries, 3);

    // The server mends itself between two tries: the file is stored.
    server->clearFault("/cdn/volatile/flaky.png");
    // With a count of 1 the fault hits one request and is then used up, so the second try gets the
    // file. The old fault is cleared first, since it would go on failing.
    broken.count = 1;
    server->setFault("/cdn/volatile/flaky.png", broken);
    group = downloader->downloadFiles({target("flaky.png")}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 2; }));
    EXPECT_EQ(readFile(cached("flaky.png")), "data");
}

// The pause waits for the downloader's own resume: a downloader gone before it does not
// leave every later download of the app waiting.
TEST_F(DownloaderTest, ADownloaderGoneWhileItsFailedFileWaitsLeavesTheQueueRunning) {
    serve("bad.png", "data");
    serve("good.png", "good");
    fixture::Fault broken;
    broken.httpStatus = 500;
    server->setFault("/cdn/volatile/bad.png", broken);
    auto* gone = new PelmoraDownloader();
    gone->setRetryMode(PelmoraDownloader::RETRY_PAUSE);
    gone->downloadFiles({target("bad.png")}, nullptr);
    ASSERT_TRUE(pumpUntil([] { return FileInstaller::getInstance()->isPaused(); }));
    gone->release();
    // Checked without pumping: the queue has to run again as soon as release() returns, because
    // the downloader that would have resumed it is gone.
    EXPECT_FALSE(FileInstaller::getInstance()->isPaused());
    int finished = 0;
    downloader->downloadFiles({target("good.png")}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(readFile(cached("good.png")), "good");
}

// Files already there finish inside the call: a callback that lets the downloader go is safe.
TEST_F(DownloaderTest, ACallbackInsideTheCallMayLetTheDownloaderGo) {
    writeFile(cached("have.png"), "x");
    auto* owned = new PelmoraDownloader();
    int finished = 0;
    // downloadFiles() is still on the stack when this callback gives up the test's reference. It
    // must hold itself alive, or touch none of its members once the callback has run.
    owned->downloadFiles({target("have.png")}, [&] {
        ++finished;
        owned->release();
    });
    EXPECT_EQ(finished, 1);
}

TEST_F(DownloaderTest, APartialFileIsNeverAdoptedAndIsFetchedAgain) {
    const std::string body(20000, 'p');
    serve("part.png", body);
    fixture::Fault cut;
    // The connection ends before the whole body has arrived, and just for the first request, so
    // the second group below meets a healthy server.
    cut.kind = fixture::FaultKind::CutOff;
    cut.count = 1;
    server->setFault("/cdn/volatile/part.png", cut);
    downloader->setRetryMode(PelmoraDownloader::RETRY_COUNT_AS_DONE);
    const PelmoraDownloader::TargetInfo t = target("part.png");
    int finished = 0;
    downloader->downloadFiles({t}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_FALSE(present("part.png"));
    // Some of the bytes may stay behind in the part file, but it must not have the full 20000
    // bytes, or a cut transfer could pass for a complete one.
    EXPECT_FALSE(fsys::exists(FileInstaller::partPath(cached("part.png"))) &&
                 fsys::file_size(FileInstaller::partPath(cached("part.png"))) == body.size());
    // The next run (the fault is used up) gets the whole file.
    downloader->downloadFiles({t}, [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 2; }));
    EXPECT_EQ(readFile(cached("part.png")), body);
}

TEST_F(DownloaderTest, ScrambledFilesAreDescrambledAndCheckedByTheirDigest) {
    // 4097 is one byte more than a 4096-byte block, so the last byte is right only if the key
    // stream carries on into the second block. The bytes i * 7 run through all 256 values, for
    // example 3 at i = 37, where 259 wraps round.
    std::string big(4097, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    serve("s1.png", pldl("hello"));
    serve("s2.png", pldl(big));
    // The body descrambles to "hello", but the digest belongs to other bytes, so the file has to
    // be refused and not stored.
    serve("s3.png", pldl("hello", md5Raw("tampered")));
    serve("s4.png", pldl(""));
    // Without the tag at its start a file is stored as it came.
    serve("plain.png", "PLAIN");
    downloader->setRetryMode(PelmoraDownloader::RETRY_COUNT_AS_DONE);
    int finished = 0;
    downloader->downloadFiles(
        {target("s1.png"), target("s2.png"), target("s3.png"), target("s4.png"), target("plain.png")},
        [&] { ++finished; });
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(readFile(cached("s1.png")), "hello");
    EXPECT_EQ(readFile(cached("s2.png")), big); // the stream runs on across 4096-byte blocks
    EXPECT_FALSE(present("s3.png"));
    EXPECT_FALSE(present("s4.png")); // empty after descrambling: failed
    EXPECT_EQ(readFile(cached("plain.png")), "PLAIN");
    // A leftover working file, from the two refused files above all, would show up here by its
    // different extension.
    for (const auto& e : fsys::directory_iterator(PelmoraDownloader::getCachePath()))
        EXPECT_EQ(e.path().extension(), ".png") << e.path();
}

TEST_F(DownloaderTest, AScrambledFileLeftInPlaceIsFinishedBeforeItCounts) {
    // A scrambled file can be left under its final name. It exists, but must not count as cached
    // until it has been descrambled; that happens inside the call, from the local bytes, with no
    // request to the server.
    writeFile(cached("left.png"), pldl("resumed"));
    int finished = 0;
    downloader->downloadFiles({target("left.png")}, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(readFile(cached("left.png")), "resumed");
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(DownloaderTest, ServerNamesStayInsideTheCache) {
    // "a/../../x" goes down one level and up two, so it ends outside the cache although it does
    // not start with "..". Absolute names, backslashes and the empty name are refused as well.
    const std::pair<const char*, bool> cases[] = {
        {"plain.png", true},  {"a/b.cpk", true}, {"../x", false}, {"/abs", false},
        {"a/../../x", false}, {"a\\b", false},   {"", false},
    };
    for (auto [name, ok] : cases) {
        PelmoraDownloader::TargetInfo t;
        EXPECT_EQ(PelmoraDownloader::makeVolatileTarget(name, t), ok) << name;
        if (ok) {
            // rfind with position 0 looks at the start of the string alone, so this asks whether
            // the path begins with the cache directory.
            EXPECT_EQ(t.path.rfind(PelmoraDownloader::getCachePath(), 0), 0u);
        }
    }
    PelmoraDownloader::TargetInfo t;
    // The length 3 is given explicitly to keep the zero byte in the name; from the bare literal
    // the string would be just "a", a valid name.
    EXPECT_FALSE(PelmoraDownloader::makeVolatileTarget(std::string("a\0b", 3), t));
}

TEST_F(DownloaderTest, HousekeepingRemovesOldFilesAndBanks) {
    writeFile(cached("old.png"), "o");
    writeFile(cached("sub/old.png"), "o");
    writeFile(cached("new.png"), "n");
    // Both times are set to second 1000, which lies before the limit of 2000 passed below, while
    // new.png keeps its present time.
    utimbuf past{1000, 1000};
    ::utime(cached("old.png").c_str(), &past);
    ::utime(cached("sub/old.png").c_str(), &past);
    // The flag decides whether subdirectories are entered: with false sub/old.png survives, and
    // the second call with true removes it.
    PelmoraDownloader::removeOldFiles(PelmoraDownloader::getCachePath(), false, 2000);
    EXPECT_FALSE(present("old.png"));
    EXPECT_TRUE(present("sub/old.png"));
    EXPECT_TRUE(present("new.png"));
    PelmoraDownloader::removeOldFiles(PelmoraDownloader::getCachePath(), true, 2000);
    EXPECT_FALSE(present("sub/old.png"));

    // The sound banks lie in the download directory, not in the cache. Only the .acb and .awb
    // files may go; the .cpk beside them has to stay.
    std::string banks = PlatformUtils::getDownloadResourcePath() + "pelmora/main/";
    writeFile(banks + "a.acb", "x");
    writeFile(banks + "a.awb", "x");
    writeFile(banks + "keep.cpk", "x");
    PelmoraDownloader::removeSoundResourceFiles();
    EXPECT_FALSE(fsys::exists(banks + "a.acb"));
    EXPECT_FALSE(fsys::exists(banks + "a.awb"));
    EXPECT_TRUE(fsys::exists(banks + "keep.cpk"));

    PelmoraDownloader::clearCacheAll();
    EXPECT_FALSE(present("new.png"));
}

TEST_F(DownloaderTest, CacheVersionChangeClearsTheCache) {
    writeFile(cacheInfoPath(), R"({"version":"1","lifespan_m":0})");
    writeFile(cached("kept.png"), "k");
    writeFile(path("served/cacheinfo.json"), R"({"version":"1","lifespan_m":0})");
    PelmoraDownloader::checkCacheVersion();
    // checkCacheVersion() only starts the fetch of the server's file. The comparison, and any
    // clearing, is over once the installer is idle, so each check waits for that before looking at
    // the cache.
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    EXPECT_TRUE(present("kept.png"));
    // A check that cannot reach the server keeps the version it had: the next one, with the
    // server's version unchanged, clears nothing.
    fsys::remove(path("served/cacheinfo.json"));
    PelmoraDownloader::checkCacheVersion();
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    // The failed fetch must leave the local file in place. Without it the next check would have no
    // version to compare with, and an unchanged "1" could look like a change.
    EXPECT_TRUE(fsys::exists(cacheInfoPath()));
    writeFile(path("served/cacheinfo.json"), R"({"version":"1","lifespan_m":0})");
    PelmoraDownloader::checkCacheVersion();
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    EXPECT_TRUE(present("kept.png"));
    writeFile(path("served/cacheinfo.json"), R"({"version":"2","lifespan_m":0})");
    PelmoraDownloader::checkCacheVersion();
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    EXPECT_FALSE(present("kept.png"));
}

// File times are the device's: a server clock a day ahead must not age every cached file.
TEST_F(DownloaderTest, LifespanRemovesOnlyFilesOlderByTheDeviceClock) {
    TimeSyncLogic::getInstance()->resetForTesting();
    const std::time_t now = std::time(nullptr);
    // The server time is set in milliseconds, one day (86400 seconds) ahead. By that clock
    // fresh.png would be about a day old and would go; by the device's clock it is seconds old,
    // and stale.png two hours.
    TimeSyncLogic::getInstance()->setServerTime((static_cast<std::int64_t>(now) + 86400) * 1000);
    writeFile(cacheInfoPath(), R"({"version":"1","lifespan_m":60})");
    writeFile(path("served/cacheinfo.json"), R"({"version":"1","lifespan_m":60})");
    writeFile(cached("fresh.png"), "f");
    writeFile(cached("sub/stale.png"), "s");
    utimbuf past{now - 2 * 3600, now - 2 * 3600};
    ::utime(cached("sub/stale.png").c_str(), &past);
    PelmoraDownloader::checkCacheVersion();
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    EXPECT_TRUE(present("fresh.png"));
    EXPECT_FALSE(present("sub/stale.png"));
    // The time logic is a shared instance, so the shifted clock would otherwise stay on for later
    // tests.
    TimeSyncLogic::getInstance()->resetForTesting();
}

// A negative lifespan from the server is no expiry: the cache stays, and the value is logged.
TEST_F(DownloaderTest, ANegativeLifespanKeepsTheCache) {
    writeFile(cacheInfoPath(), R"({"version":"1","lifespan_m":-5})");
    writeFile(path("served/cacheinfo.json"), R"({"version":"1","lifespan_m":-5})");
    writeFile(cached("kept.png"), "k");
    std::vector<std::string> errors;
    // The sink writes into the local vector through a reference, so it has to be removed before
    // errors goes out of scope. That is done ahead of the ASSERT, which may leave the test early.
    const int sink = engine::addLogSink([&errors](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    PelmoraDownloader::checkCacheVersion();
    ASSERT_TRUE(pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); }));
    engine::removeLogSink(sink);
    EXPECT_TRUE(present("kept.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lifespan -5"), std::string::npos) << errors[0];
}

TEST_F(DownloaderTest, WebAnimationPicturesOnShowNow) {
    TimeSyncLogic::getInstance()->resetForTesting();
    serve("anim/now.png", "now");
    serve("anim/old.png", "old");
    const struct {
        std::int64_t id;
        const char* image;
        const char* end;
    } rows[] = {{1, "anim/now.png", "2036-01-01 00:00:00"},
                {2, "anim/old.png", "2001-01-01 00:00:00"},
                {3, "../escape.png", "2036-01-01 00:00:00"}};
    for (const auto& r : rows) {
        MWebAnimation row;
        row.webAnimationId = r.id;
        row.imageId = r.image;
        row.showStartDate = "2000-01-01 00:00:00";
        row.showEndDate = r.end;
        MWebAnimationDao::updateEntity(row);
    }
    auto* web = new WebAnimImageDownloader();
    int finished = 0;
    std::int64_t id = web->load([&] { ++finished; });
    // Of the three rows one becomes a target: the second stopped being shown in 2001, and the
    // third has a name that leaves the cache directory.
    EXPECT_EQ(web->getTargetNum(id), 1);
    ASSERT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(readFile(cached("anim/now.png")), "now");
    EXPECT_FALSE(present("anim/old.png"));
    web->release();
    // The rows live in a shared table, so they are taken out again for the tests that follow.
    MWebAnimationDao::getInstance()->resetEntities(nullptr, false, false);
}

// The notice board's title pictures: only the ones not cached yet are fetched, and the
// board is called back in every case.
std::vector<InformationListItemDto> titled(const std::vector<std::string>& names) {
    // Only the title picture's name is filled in; an empty name stands for a notice without a
    // picture.
    std::vector<InformationListItemDto> items(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        items[i].titleImageName = names[i];
    return items;
}

TEST_F(DownloaderTest, EventBannerLoaderFetchesEachPictureOnceAndEndsOnce) {
    auto banner = [](const char* imageId) {
        MBanner b;
        b.imageId = imageId;
        return b;
    };
    // Counts the requests for exactly this picture, which shows whether the two banners naming it
    // led to one download or two.
    auto fetched = [&](const std::string& name) {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.path == "/cdn/volatile/" + name;
        return n;
    };
    serve("ev/a.png", std::string(300, 'a'));
    {
        // Two banners of one picture, one without a picture, one the server has not.
        engine::RefPtr<EventBannerLoader> loader = EventBannerLoader::create();
        int done = 0;
        loader->load({banner("ev/a.png"), banner(""), banner("ev/a.png"), banner("ev/missing.png")},
                     [&] { ++done; });
        ASSERT_TRUE(pumpUntil([&] { return done > 0; }));
        // The condition is never true, so the pump runs on to its limit. A second call of the
        // callback, coming late, would be caught by the check that follows.
        pumpUntil([] { return false; }, 5);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(fetched("ev/a.png"), 1);
        EXPECT_EQ(readFile(cached("ev/a.png")), std::string(300, 'a'));
        EXPECT_FALSE(present("ev/missing.png"));
        // All cached, or nothing to fetch: done before load returns.
        for (const std::list<MBanner>& banners :
             {std::list<MBanner>{banner("ev/a.png")}, std::list<MBanner>{}}) {
            done = 0;
            loader->load(banners, [&] { ++done; });
            EXPECT_EQ(done, 1);
        }
        // One banner, cached or without a picture: done before load returns, nothing fetched.
        const std::size_t before = server->requests().size();
        for (const char* imageId : {"ev/a.png", ""}) {
            SCOPED_TRACE(imageId);
            done = 0;
            loader->load(banner(imageId), [&] { ++done; });
            EXPECT_EQ(done, 1);
        }
        EXPECT_EQ(server->requests().size(), before);
        // A picture whose name climbs out of the cache is never fetched nor written, by either
        // form, and the caller is still told.
        serve("escape.png", "out");
        done = 0;
        loader->load(banner("ev/../../escape.png"), [&] { ++done; });
        loader->load({banner("../escape.png"), banner("/tmp/escape.png")}, [&] { ++done; });
        // One call is expected from each of the two loads, the single form and the list form, even
        // though none of their names may be fetched.
        ASSERT_TRUE(pumpUntil([&] { return done == 2; }));
        EXPECT_EQ(server->requests().size(), before);
        EXPECT_FALSE(fsys::exists(cached("../escape.png")));
    }
    {
        // Gone while a picture is on its way: done never runs.
        serve("ev/slow.png", std::string(300, 's'));
        fixture::Fault slow;
        // The delay keeps the answer back long enough for the loader to be dropped while the
        // request is still open.
        slow.delay = std::chrono::milliseconds(300);
        server->setFault("/cdn/volatile/ev/slow.png", slow);
        int done = 0;
        engine::RefPtr<EventBannerLoader> loader = EventBannerLoader::create();
        loader->load(banner("ev/slow.png"), [&] { ++done; });
        pumpUntil([] { return false; }, 2);
        // This gives up the test's only reference. The queue is then drained and pumped a little
        // longer, so that a callback still tied to the old loader would have had its chance to
        // run.
        loader.reset();
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        pumpUntil([] { return false; }, 5);
        EXPECT_EQ(done, 0);
    }
}

TEST_F(DownloaderTest, BannerLoaderFetchesMissingTitlePicturesAndKeepsCachedOnes) {
    serve("info/a.png", std::string(400, 'a'));
    serve("info/b.png", std::string(400, 'b'));
    // The cached copy differs from the served one on purpose: if "old" is still there at the end,
    // the picture was not fetched again.
    writeFile(cached("info/b.png"), "old");
    auto* loader = new InformationBannerLoader();
    int finished = 0;
    serve("escape.png", "out");
    loader->load(titled({"info/a.png", "info/b.png", "", "info/../../escape.png"}), [&] { ++finished; });
    EXPECT_TRUE(pumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(readFile(cached("info/a.png")), std::string(400, 'a'));
    EXPECT_FALSE(std::filesystem::exists(cached("../escape.png"))); // a name climbing out is never fetched
    EXPECT_EQ(readFile(cached("info/b.png")), "old");
    finished = 0;
    loader->load({}, [&] { ++finished; }); // nothing to fetch
    EXPECT_TRUE(pumpUntil([&] { return finished == 1; }));
    // Open downloads are cancelled before the reference is dropped, the same order as in TearDown.
    loader->cancelAll();
    loader->release();
}

} // namespace
