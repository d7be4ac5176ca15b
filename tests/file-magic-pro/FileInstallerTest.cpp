// Downloads through the installer queue against the fixture server: checked files are
// renamed into place, failures and mismatches never leave a file behind.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/MD5.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/FixtureServer.h"

namespace {

using fltest::readFile;
using fltest::writeFile;
namespace fsys = std::filesystem;

// Each of the 16 digest bytes becomes two lowercase hex digits, so the result is 32 characters
// long; a byte of 0x0a gives "0a" because %02x keeps the leading zero. The buffer's third
// character holds the terminator that snprintf writes.
std::string md5Hex(const std::string& bytes) {
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, bytes.data(), static_cast<unsigned long>(bytes.size()));
    unsigned char d[16];
    MD5_EX_Final(d, &ctx);
    std::string out;
    char h[3];
    for (unsigned char b : d) {
        std::snprintf(h, sizeof h, "%02x", b);
        out += h;
    }
    return out;
}

// Each test gets its own fixture server, while the installer is one shared instance that lives on
// from test to test. That is why a test has to leave the queue empty and put back any static
// setting it changes.
class FileInstallerTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        fsys::create_directories(path("served"));
        server = std::make_unique<fixture::FixtureServer>();
        ASSERT_TRUE(server->start());
        // A file at served/NAME is thus reached under /assets/NAME, which is the pairing that
        // serve() builds its URLs on.
        server->mountFiles("/assets/", path("served"));
    }
    void TearDown() override {
        // The queue is drained while the server still runs. A request left over would otherwise
        // carry on into the next test, with a callback that may refer to locals of this one.
        pumpUntil([] { return !FileInstaller::getInstance()->isBusy(); });
        server->stop();
        FileLayerTest::TearDown();
    }
    // Writes the bytes where the server looks for them and returns the matching URL. It needs a
    // started server for baseUrl(), and calling it again with the same name replaces the contents.
    std::string serve(const std::string& name, const std::string& bytes) {
        writeFile(path("served/" + name), bytes);
        return server->baseUrl() + "assets/" + name;
    }
    std::unique_ptr<fixture::FixtureServer> server;
};

// What the latest callback reported, plus how often it was called. The result code starts at -1
// because 0 means success, so a callback that has not run cannot pass for a good download.
struct Seen {
    int calls = 0;
    int resultCode = -1;
    int httpStatus = 0;
    float progress = 0;
};

// The returned callback keeps a reference to the record and a copy of the answer. The record
// therefore has to outlive the request, which is why the tests wait for the installer to fall idle
// before their Seen goes out of scope.
FileInstaller::Callback recordInto(Seen& seen, FileInstaller::CallbackRetVal answer = FileInstaller::Finish) {
    return [&seen, answer](const FileInstaller::Request& r) {
        ++seen.calls;
        seen.resultCode = r.resultCode;
        seen.httpStatus = r.httpStatus;
        seen.progress = r.progress;
        return answer;
    };
}

// A preload of a hundred thousand files asks each one's progress and may cancel them all:
// each by its id at once, not by a walk along the queue (which took minutes).
TEST_F(FileInstallerTest, AHundredThousandQueuedRequestsAreFoundAtOnce) {
    FileInstaller* installer = FileInstaller::getInstance();
    constexpr int kCount = 100000;
    std::vector<std::int64_t> ids;
    ids.reserve(kCount);
    // The clock starts before the first request, so the three seconds cover all three passes:
    // queueing, asking progress and cancelling.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i)
        ids.push_back(installer->request(server->baseUrl() + "assets/f" + std::to_string(i),
                                         path("f" + std::to_string(i)), nullptr, false));
    // Each waiting request reports a progress of 0, so the sum over all of them stays exactly 0
    // and a plain float comparison is enough.
    float sum = 0.f;
    for (std::int64_t id : ids)
        sum += installer->getProgress(static_cast<long>(id));
    EXPECT_EQ(sum, 0.f);
    EXPECT_EQ(installer->getContentsSize(static_cast<long>(ids.back())), 0);
    // From the back: the head is cancelled last, so each lookup is past the others.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        installer->cancel(static_cast<long>(*it));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // An id that is no longer in the queue reads as complete, so a caller that polls a cancelled
    // request sees 1 and not a value stuck at 0.
    EXPECT_EQ(installer->getProgress(static_cast<long>(ids.front())), 1.0f); // gone: done
}

// The five cases serve the same 5000 bytes under different names, so they differ just in the
// record passed to request(). A size of -1 and an empty MD5 leave the respective check out. A
// mismatch must be reported as RESULT_VERIFY and leave neither the destination nor its partial
// file.
TEST_F(FileInstallerTest, CheckedDownloadsAreAdoptedOnlyWhenTheyMatch) {
    auto* inst = FileInstaller::getInstance();
    const std::string body(5000, 'x');
    struct Case {
        const char* what;
        std::string name;
        std::int64_t size;
        std::string md5;
        int resultCode;
        bool adopted;
    } cases[] = {
        {"size and MD5 match", "ok.bin", 5000, md5Hex(body), 0, true},
        {"uppercase MD5", "upper.bin", -1, "", 0, true},
        {"no checks asked", "plain.bin", -1, "", 0, true},
        {"wrong MD5", "badmd5.bin", 5000, md5Hex("other"), FileInstaller::RESULT_VERIFY, false},
        {"wrong size", "badsize.bin", 4999, "", FileInstaller::RESULT_VERIFY, false},
    };
    std::string upper = md5Hex(body);
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The uppercase digest has to be computed first, so it is filled in here by index; the index
    // must follow if the table is reordered.
    cases[1].md5 = upper;
    for (const Case& c : cases) {
        const std::string url = serve(c.name, body);
        const std::string dest = path("dl/" + c.name);
        Seen seen;
        inst->request(url, dest, recordInto(seen), false, c.size, c.md5);
        // Both conditions are needed: the callback shows that there is a result to read, and the
        // idle queue shows that the installer has finished with the request before its files are
        // checked.
        ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0 && !inst->isBusy(); })) << c.what;
        EXPECT_EQ(seen.calls, 1) << c.what;
        EXPECT_EQ(seen.resultCode, c.resultCode) << c.what;
        EXPECT_EQ(fsys::exists(dest), c.adopted) << c.what;
        // The partial file has to be gone in either outcome, renamed into place after a match or
        // deleted after a mismatch.
        EXPECT_FALSE(fsys::exists(FileInstaller::partPath(dest))) << c.what;
        if (c.adopted) {
            EXPECT_EQ(readFile(dest), body) << c.what;
        }
    }
}

// A reply larger than its request's limit is stopped and leaves nothing: the request's
// own limit, else the default (a setting).
TEST_F(FileInstallerTest, SizeLimits) {
    // The limits are placed around a body of 5000 bytes. A limit of 4999 is exceeded by one byte
    // and fails, while a limit of exactly 5000 still lets the body through, even with a default of
    // 100.
    auto* inst = FileInstaller::getInstance();
    const std::string body(5000, 'x');
    struct Case {
        const char* what;
        std::int64_t defaultLimit; // -1: the built-in default
        std::int64_t sizeLimit;
        int resultCode;
    } cases[] = {
        {"under the default", -1, -1, 0},
        {"over a lowered default", 4000, -1, FileInstaller::RESULT_TOO_LARGE},
        {"over the request's own limit", -1, 4999, FileInstaller::RESULT_TOO_LARGE},
        {"the request's own limit wins over the default", 100, 5000, 0},
    };
    EXPECT_EQ(FileInstaller::getDefaultSizeLimit(), FileInstaller::kDefaultSizeLimit);
    int n = 0;
    for (const Case& c : cases) {
        // The default is a static setting shared by all requests, so each case sets it anew, and
        // -1 brings the built-in value back.
        FileInstaller::setDefaultSizeLimit(c.defaultLimit);
        // Each case needs a destination of its own. These requests carry no size or MD5, and an
        // existing file without such a record is not downloaded again, so a reused name would
        // bypass the limit.
        const std::string name = "limit" + std::to_string(n++) + ".bin";
        const std::string dest = path("dl/" + name);
        Seen seen;
        inst->request(serve(name, body), dest, recordInto(seen), false, -1, "", c.sizeLimit);
        ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0 && !inst->isBusy(); })) << c.what;
        EXPECT_EQ(seen.resultCode, c.resultCode) << c.what;
        EXPECT_EQ(fsys::exists(dest), c.resultCode == 0) << c.what;
        EXPECT_FALSE(fsys::exists(FileInstaller::partPath(dest))) << c.what;
    }
    // Put back for the tests that follow, since the setting outlives this fixture.
    FileInstaller::setDefaultSizeLimit(-1);
    EXPECT_EQ(FileInstaller::getDefaultSizeLimit(), FileInstaller::kDefaultSizeLimit);
}

// Text downloads leave no temporary file: not when they end, not when they are
// cancelled, and what an earlier run left goes at start.
TEST_F(FileInstallerTest, TemporaryTextFilesGo) {
    // The trailing slash matters, because the file names below are appended to this string
    // directly.
    const std::string tmp = path("cache/");
    fsys::create_directories(tmp);
    VireDarodAraCommon::setCachePath(tmp.c_str());
    for (const char* leftover :
         {"json_0000ABCD.tmp", "json_0000ABCD.tmp.part", "cn_prince_res_config_dyn_1.tmp"})
        writeFile(tmp + leftover, "old");
    // Two names that come close to a temporary one and must survive: the first starts with json_
    // but does not end in .tmp, the second ends in .tmp but has neither of the leftovers'
    // prefixes.
    writeFile(tmp + "json_6009_uo.json", "kept");
    writeFile(tmp + "other.tmp", "kept");
    VireDarodAraCommon::removeTemporaryDownloads();
    std::vector<std::string> names;
    for (const auto& e : fsys::directory_iterator(tmp))
        names.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no particular order, so they are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"json_6009_uo.json", "other.tmp"}));

    fixture::Fault slow;
    // The delayed reply keeps the download open long enough for the cancel to arrive before any
    // data does.
    slow.delay = std::chrono::milliseconds(400);
    server->setFault("/assets/slow.json", slow);
    bool done = false;
    const std::int64_t slowList = VireDarodAraCommon::downloadAssetsListJson_ForFullURL(
        serve("slow.json", "{}").c_str(), [&] { done = true; });
    // Two frames let the queue take up the request, so that the cancel meets a download in
    // progress and not just a waiting one.
    engine::Director::getInstance()->stepFrames(2);
    VireDarodAraCommon::cancelAssetsListJson(slowList);
    // The cancel itself sets the failed state; no further frame is needed for it.
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), VireDarodAraCommon::kListFailed);
    ASSERT_TRUE(pumpUntil([&] { return !FileInstaller::getInstance()->isBusy(); }));
    // Sleeping 600 ms outlasts the 400 ms delay, so a late reply would have come in by now, and
    // the two frames after it would deliver its completion. Without this wait, done could be false
    // merely because it was read too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    engine::Director::getInstance()->stepFrames(2);
    EXPECT_FALSE(done);
    names.clear();
    for (const auto& e : fsys::directory_iterator(tmp))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The same two files as before: the cancelled download has added neither a temporary file nor
    // a partial one.
    EXPECT_EQ(names, (std::vector<std::string>{"json_6009_uo.json", "other.tmp"}));
    // The cache path is static too and would otherwise point into this test's folder afterwards.
    VireDarodAraCommon::setCachePath("");
}

// Two failures of different kinds: a name that was never served, which gives a complete HTTP
// answer with status 404, and a transfer that breaks off midway. Both must reach the callback and
// leave no destination file.
TEST_F(FileInstallerTest, ServerErrorsReachTheCallbackAndLeaveNoFile) {
    auto* inst = FileInstaller::getInstance();
    Seen seen;
    const std::string dest = path("dl/missing.bin");
    inst->request(server->baseUrl() + "assets/missing.bin", dest, recordInto(seen), false);
    ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(seen.resultCode, FileInstaller::RESULT_HTTP);
    EXPECT_EQ(seen.httpStatus, 404);
    EXPECT_FALSE(fsys::exists(dest));
    // An id that was never handed out reads as complete, just like one that has left the queue.
    EXPECT_EQ(inst->getProgress(999999), 1.0f);

    // A cut-off transfer is a failure too.
    const std::string url = serve("cut.bin", std::string(20000, 'c'));
    fixture::Fault fault;
    fault.kind = fixture::FaultKind::CutOff;
    server->setFault("/assets/cut.bin", fault);
    Seen cut;
    inst->request(url, path("dl/cut.bin"), recordInto(cut), false);
    ASSERT_TRUE(pumpUntil([&] { return cut.calls > 0 && !inst->isBusy(); }));
    // Any code but 0 will do here: what counts is that a shortened body is not taken for a whole
    // one, although the request carried no size or MD5 to compare with.
    EXPECT_NE(cut.resultCode, 0);
    EXPECT_FALSE(fsys::exists(path("dl/cut.bin")));
    EXPECT_FALSE(fsys::exists(FileInstaller::partPath(path("dl/cut.bin"))));
}

// The steps build on each other. They share one URL and one destination, and the number of
// requests the server has seen tells whether a step downloaded anything.
TEST_F(FileInstallerTest, LeftoversAndExistingDestinations) {
    auto* inst = FileInstaller::getInstance();
    const std::string body = "fresh contents";
    const std::string url = serve("f.bin", body);
    const std::string dest = path("dl/f.bin");

    // A partial file of an earlier run is removed and the file fetched again.
    writeFile(FileInstaller::partPath(dest), "fres");
    Seen a;
    inst->request(url, dest, recordInto(a), false, std::int64_t(body.size()), md5Hex(body));
    ASSERT_TRUE(pumpUntil([&] { return a.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(readFile(dest), body);
    EXPECT_FALSE(fsys::exists(FileInstaller::partPath(dest)));
    // The count after the first download is the baseline for the next two steps, which must add 0
    // and then 1 to it.
    const size_t fetched = server->requests().size();

    // A destination that matches its record completes without a copy.
    Seen b;
    inst->request(url, dest, recordInto(b), false, std::int64_t(body.size()), md5Hex(body));
    ASSERT_TRUE(pumpUntil([&] { return b.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(b.resultCode, 0);
    EXPECT_EQ(b.progress, 1.0f);
    // An unchanged count proves that the file was accepted from disk: the right contents alone
    // could also have come from a second download.
    EXPECT_EQ(server->requests().size(), fetched);

    // One that does not match (a truncated copy) is fetched again.
    writeFile(dest, "fresh");
    Seen c;
    // The file now holds the 5 bytes "fresh" while the record asks for 14, so the mere presence of
    // a destination is not enough when there is a record to check it against.
    inst->request(url, dest, recordInto(c), false, std::int64_t(body.size()), md5Hex(body));
    ASSERT_TRUE(pumpUntil([&] { return c.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(readFile(dest), body);
    EXPECT_EQ(server->requests().size(), fetched + 1);

    // Without a record an existing file is never downloaded again.
    Seen d;
    // This request has no callback. The destination file appears right after it is queued and
    // before the queue is pumped, and its contents must survive both this request and the one that
    // follows.
    inst->request(url, path("dl/other.bin"), nullptr, false);
    writeFile(path("dl/other.bin"), "already here");
    inst->request(url, path("dl/other.bin"), recordInto(d), false);
    ASSERT_TRUE(pumpUntil([&] { return d.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(readFile(path("dl/other.bin")), "already here");
}

// The three bodies have slightly different sizes, 1000, 1001 and 1002 bytes. The total must end at
// exactly 1, which is compared without a tolerance.
TEST_F(FileInstallerTest, TotalProgressCountsWholeRequests) {
    auto* inst = FileInstaller::getInstance();
    std::vector<std::int64_t> ids;
    std::vector<double> totalsAtCompletion;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "t" + std::to_string(i) + ".bin";
        ids.push_back(inst->request(
            serve(name, std::string(1000 + i, 'p')), path("dl/" + name),
            [&](const FileInstaller::Request&) {
                // The total is asked for from inside the callback, so the installer has to bear
                // being called again while it reports a request. The values are collected to show
                // that this happened three times.
                totalsAtCompletion.push_back(inst->getTotalProgress());
                return FileInstaller::Finish;
            },
            false));
    }
    // Nothing has been pumped yet, so the first request is still at the head of the queue and is
    // the one named as current.
    EXPECT_EQ(inst->getCurrentTarget(), server->baseUrl() + "assets/t0.bin");
    ASSERT_TRUE(pumpUntil([&] { return !inst->isBusy(); }));
    ASSERT_EQ(totalsAtCompletion.size(), 3u);
    EXPECT_EQ(inst->getTotalProgress(), 1.0);
    // With the queue empty there is no current target, and the name is an empty string and not
    // that of the last file.
    EXPECT_EQ(inst->getCurrentTarget(), "");
    EXPECT_EQ(inst->getProgress(long(ids[0])), 1.0f);
}

// A request cancelled twice is counted out once: the total still ends at whole.
TEST_F(FileInstallerTest, ACancelOfARequestNoLongerQueuedCountsNothing) {
    auto* inst = FileInstaller::getInstance();
    Seen first, second;
    inst->request(serve("c0.bin", "zero"), path("dl/c0.bin"), recordInto(first), false);
    inst->request(serve("c1.bin", "one"), path("dl/c1.bin"), recordInto(second), false);
    // The last of three requests is dropped, so the two before it still run and the total has
    // something left to count.
    const std::int64_t dropped =
        inst->request(serve("c2.bin", "two"), path("dl/c2.bin"), recordInto(second), false);
    inst->cancel(long(dropped));
    // By now the id has left the queue. If this call were counted out as well, three requests
    // would have four endings and the total could miss 1.
    inst->cancel(long(dropped));
    ASSERT_TRUE(pumpUntil([&] { return !inst->isBusy(); }));
    EXPECT_EQ(inst->getTotalProgress(), 1.0);
}

// The first attempt fails because nothing is served under the name yet, and the callback answers
// Pause. That keeps the request at the head, and resume() tries the same one again.
TEST_F(FileInstallerTest, PauseHoldsTheQueueUntilResume) {
    auto* inst = FileInstaller::getInstance();
    int calls = 0;
    const std::string dest = path("dl/later.bin");
    const std::string url = server->baseUrl() + "assets/later.bin";
    inst->request(
        url, dest,
        [&](const FileInstaller::Request& r) {
            ++calls;
            // The answer depends on the outcome: a failure holds the queue, and the success after
            // the resume lets the request go. A fixed Pause would hold the queue a second time.
            return r.resultCode != 0 ? FileInstaller::Pause : FileInstaller::Finish;
        },
        false);
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return inst->isPaused(); }));
    // Twenty frames give the installer ample chance to retry by itself; the call count must still
    // be 1 afterwards.
    engine::Director::getInstance()->stepFrames(20);
    EXPECT_EQ(calls, 1);
    // The file appears just before the resume, so the second attempt finds it and the callback is
    // called for the second time, now with result code 0.
    serve("later.bin", "now it is there");
    inst->resume();
    ASSERT_TRUE(pumpUntil([&] { return !inst->isBusy(); }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(readFile(dest), "now it is there");
}

// The pause outlives a cancel of its head: the queue waits for resume.
TEST_F(FileInstallerTest, CancellingThePausedHeadKeepsThePauseUntilResume) {
    auto* inst = FileInstaller::getInstance();
    const std::int64_t id = inst->request(
        server->baseUrl() + "assets/missing.bin", path("dl/missing.bin"),
        [](const FileInstaller::Request& r) {
            return r.resultCode != 0 ? FileInstaller::Pause : FileInstaller::Finish;
        },
        false);
    Seen next;
    // Queued behind the failing head, this request serves as the probe: it could run at once if
    // the cancel lifted the pause.
    inst->request(serve("after.bin", "after"), path("dl/after.bin"), recordInto(next), false);
    ASSERT_TRUE(pumpUntil([&] { return inst->isPaused(); }));
    inst->cancel(long(id));
    EXPECT_TRUE(inst->isPaused());
    engine::Director::getInstance()->stepFrames(20);
    // The head is gone and a good request is next, yet nothing has started, because the pause
    // belongs to the queue and not to the request that caused it.
    EXPECT_EQ(next.calls, 0);
    inst->resume();
    ASSERT_TRUE(pumpUntil([&] { return next.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(readFile(path("dl/after.bin")), "after");
}

// A cancelled copy ends silently: its callback is not called and its destination does not appear.
// The request behind it must still be served.
TEST_F(FileInstallerTest, CancelOfTheHeadStopsTheCopy) {
    auto* inst = FileInstaller::getInstance();
    fixture::Fault slow;
    // The reply is held back for 300 ms, so the copy is still waiting for data when the cancel
    // comes two frames later.
    slow.delay = std::chrono::milliseconds(300);
    const std::string url = serve("slow.bin", "slow");
    server->setFault("/assets/slow.bin", slow);
    int calls = 0;
    const std::int64_t id = inst->request(
        url, path("dl/slow.bin"),
        [&](const FileInstaller::Request&) {
            ++calls;
            return FileInstaller::Finish;
        },
        false);
    Seen next;
    inst->request(serve("next.bin", "next"), path("dl/next.bin"), recordInto(next), false);
    engine::Director::getInstance()->stepFrames(2);
    inst->cancel(long(id));
    // Waiting for the second request also gives the cancelled one time to do damage, so the checks
    // below come after the queue has moved past it.
    ASSERT_TRUE(pumpUntil([&] { return next.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fsys::exists(path("dl/slow.bin")));
    EXPECT_EQ(readFile(path("dl/next.bin")), "next");
}

// Busy means queued or copying: a cancelled last copy that is still winding down is not.
TEST_F(FileInstallerTest, BusyOnlyWhileQueuedOrCopying) {
    auto* inst = FileInstaller::getInstance();
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("/assets/slow.bin", slow);
    int calls = 0;
    const std::int64_t id = inst->request(
        serve("slow.bin", "slow"), path("dl/slow.bin"),
        [&](const FileInstaller::Request&) {
            ++calls;
            return FileInstaller::Finish;
        },
        false);
    // The frames let the copy begin, since a request that is merely waiting would leave nothing to
    // wind down after the cancel.
    engine::Director::getInstance()->stepFrames(2);
    EXPECT_TRUE(inst->isBusy());
    inst->cancel(long(id));
    // Read directly after the cancel, with the delayed reply still outstanding. A busy flag tied
    // to the transfer itself would still be true here.
    EXPECT_FALSE(inst->isBusy());
    Seen next;
    inst->request(serve("next.bin", "next"), path("dl/next.bin"), recordInto(next), false);
    // A new request makes the installer busy at once, even if the cancelled transfer has not ended
    // yet.
    EXPECT_TRUE(inst->isBusy());
    ASSERT_TRUE(pumpUntil([&] { return next.calls > 0 && !inst->isBusy(); }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(readFile(path("dl/next.bin")), "next");
}

// A destination already there is not copied: it reports its own size, not the sizes and
// HTTP status of the copy before it.
TEST_F(FileInstallerTest, AnExistingDestinationReportsItsOwnSize) {
    auto* inst = FileInstaller::getInstance();
    std::vector<std::pair<std::int64_t, int>> seen;
    // One callback serves both requests, and the size and status are copied out while the request
    // is at hand, so the two reports can be compared side by side.
    auto record = [&](const FileInstaller::Request& r) {
        seen.emplace_back(r.contentsSize, r.httpStatus);
        return FileInstaller::Finish;
    };
    inst->request(serve("first.bin", "four"), path("dl/first.bin"), record, false);
    // The first copy has to be complete before the second request is made, for its size and status
    // are the values that must not show up again.
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1 && !inst->isBusy(); }));
    writeFile(path("dl/there.bin"), "ten bytes!");
    inst->request(serve("there.bin", "other"), path("dl/there.bin"), record, false);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 2 && !inst->isBusy(); }));
    EXPECT_EQ(seen[0], (std::pair<std::int64_t, int>{4, 200}));
    // The size is that of the 10 bytes on disk, not the 5 the server offers or the 4 of the first
    // copy. The status is 0 because no HTTP exchange took place.
    EXPECT_EQ(seen[1], (std::pair<std::int64_t, int>{10, 0}));
    EXPECT_EQ(readFile(path("dl/there.bin")), "ten bytes!");
}

TEST_F(FileInstallerTest, AssetBatchesDownloadIntoTheTypeFolderWithByteWeightedProgress) {
    VireDarodAraCommon::setAssetsServerUrl(server->baseUrl());
    const std::string a(100, 'a'), b(300, 'b');
    serve("x/a.cpk", a);
    serve("x/b.cpk", b);
    // An entry has the shape of one item of an asset list: the server URL, path and file joined
    // give the address, while size and md5 are the record to check against.
    auto entry = [](const std::string& file, int size, const std::string& md5) {
        engine::ValueMap m;
        m["path"] = "assets/x/";
        m["file"] = file;
        m["size"] = size;
        m["md5"] = md5;
        return engine::Value(m);
    };
    std::vector<std::string> called;
    // Type 0 stores its files under main in the named folder. The second entry has an empty MD5,
    // so its size of 300 is all there is to check.
    VireDarodAraCommon::downloadAssets({entry("a.cpk", 100, md5Hex(a)), entry("b.cpk", 300, "")}, 0,
                                       "pelmora",
                                       [&](const engine::ValueMap& e, const FileInstaller::Request&) {
                                           called.push_back(e.at("file").asString());
                                       });
    std::vector<int> states;
    ASSERT_TRUE(pumpUntil([&] {
        const int s = VireDarodAraCommon::getDownloadState();
        // Repeated readings are dropped, so the list holds the sequence of states and not one
        // entry for each poll.
        if (states.empty() || states.back() != s) states.push_back(s);
        return called.size() == 2 && !FileInstaller::getInstance()->isBusy();
    }));
    EXPECT_EQ(called, (std::vector<std::string>{"a.cpk", "b.cpk"}));
    EXPECT_EQ(readFile(path("pelmora/main/a.cpk")), a);
    EXPECT_EQ(readFile(path("pelmora/main/b.cpk")), b);
    EXPECT_EQ(VireDarodAraCommon::getDownloadState(), 0); // done reads as 0 again
    EXPECT_EQ(states.front(), 0);

    // Unknown type: recorded, nothing fetched.
    VireDarodAraCommon::downloadAssets({entry("a.cpk", 100, "")}, 5, "pelmora", nullptr);
    EXPECT_EQ(VireDarodAraCommon::getDownloadState(), 0);
    EXPECT_FALSE(FileInstaller::getInstance()->isBusy());
    // An empty batch has nothing to wait for and must not leave the state at running.
    VireDarodAraCommon::downloadAssets({}, 0, "pelmora", nullptr);
    EXPECT_EQ(VireDarodAraCommon::getDownloadState(), 0);
}

// A new batch while a file of the earlier one is still on its way: each new entry is fetched
// once and reported with its own request; the earlier file's end touches the new batch not.
TEST_F(FileInstallerTest, ANewBatchIsNotAdvancedByTheEarlierBatchsFileInFlight) {
    VireDarodAraCommon::setAssetsServerUrl(server->baseUrl());
    serve("x/old.cpk", "old!");
    serve("x/n1.cpk", "one!");
    serve("x/n2.cpk", "two!");
    fixture::Fault slow;
    // The old file is held back for 400 ms so that the second batch starts while the first one's
    // transfer is open.
    slow.delay = std::chrono::milliseconds(400);
    server->setFault("/assets/x/old.cpk", slow);
    auto entry = [](const std::string& file) {
        engine::ValueMap m;
        m["path"] = "assets/x/";
        m["file"] = file;
        m["size"] = 4;
        return engine::Value(m);
    };
    VireDarodAraCommon::downloadAssets({entry("old.cpk")}, 0, "pelmora", nullptr);
    engine::Director::getInstance()->stepFrames(2);
    // The rest proves something only if the old file is really under way, so the test stops here
    // if it is not.
    ASSERT_TRUE(FileInstaller::getInstance()->isBusy());
    std::vector<std::string> called;
    VireDarodAraCommon::downloadAssets({entry("n1.cpk"), entry("n2.cpk")}, 0, "pelmora",
                                       [&](const engine::ValueMap& e, const FileInstaller::Request& r) {
                                           const std::string file = e.at("file").asString();
                                           called.push_back(file);
                                           // Compares the end of the URL with the entry's file
                                           // name. If the old file's end were credited to the new
                                           // batch, the entry would be n1.cpk while the URL ended
                                           // in old.cpk.
                                           EXPECT_EQ(r.url.substr(r.url.size() - file.size()), file);
                                       });
    // With at least two calls accepted, a surplus callback cannot make the wait run out; the exact
    // list below then shows it.
    ASSERT_TRUE(pumpUntil([&] { return called.size() >= 2 && !FileInstaller::getInstance()->isBusy(); }));
    // Two more frames give a stray callback the chance to arrive before the list is compared.
    engine::Director::getInstance()->stepFrames(2);
    EXPECT_EQ(called, (std::vector<std::string>{"n1.cpk", "n2.cpk"}));
    EXPECT_EQ(readFile(path("pelmora/main/n1.cpk")), "one!");
    EXPECT_EQ(readFile(path("pelmora/main/n2.cpk")), "two!");
}

// Each batch puts a bad entry ahead of a good one. The good file is on the server, so its absence
// afterwards shows that the batch stopped at the failure and did not skip over it.
TEST_F(FileInstallerTest, BatchFailuresStopTheBatch) {
    VireDarodAraCommon::setAssetsServerUrl(server->baseUrl());
    serve("x/ok.cpk", "fine");
    auto entry = [](const std::string& file) {
        engine::ValueMap m;
        m["path"] = "assets/x/";
        m["file"] = file;
        m["size"] = 4;
        return engine::Value(m);
    };
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {{"missing on the server", "gone.cpk"},
                 {"name leaves the folder", "../escape.cpk"},
                 {"absolute name", "/tmp/abs.cpk"},
                 {"backslash", "a\\b.cpk"}};
    for (const Case& c : cases) {
        VireDarodAraCommon::downloadAssets({entry(c.file), entry("ok.cpk")}, 0, "pelmora", nullptr);
        // State 3 is the failed state, reached both by a download that fails and by a name that is
        // refused.
        ASSERT_TRUE(pumpUntil([&] { return VireDarodAraCommon::getDownloadState() == 3; })) << c.what;
        EXPECT_FALSE(fsys::exists(path("pelmora/main/ok.cpk"))) << c.what;
        EXPECT_FALSE(fsys::exists(path("pelmora/escape.cpk"))) << c.what;
    }
}

// The list functions share one state and one result string, so each completion has to read its own
// outcome while it runs. The plain text function hands its result straight to the callback
// instead.
TEST_F(FileInstallerTest, ListAndTextDownloads) {
    VireDarodAraCommon::setAssetsServerUrl(server->baseUrl());
    serve("list.json", "{\"list\":[]}");
    bool done = false;
    VireDarodAraCommon::downloadAssetsListJson("assets/list.json", [&] { done = true; });
    // The state turns to running in the call itself, before any frame, so a caller that polls at
    // once does not see an earlier result.
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), 1);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), 2);
    EXPECT_EQ(VireDarodAraCommon::getInstance()->assetsListJson, "{\"list\":[]}");

    // The completion also runs after a failure, so the flag has to be reset to tell the second
    // download from the first.
    done = false;
    VireDarodAraCommon::downloadAssetsListJson_ForFullURL((server->baseUrl() + "assets/none.json").c_str(),
                                                          [&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), 3);
    // The failure empties the string, so the list of the earlier download cannot be mistaken for
    // this one's.
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonString(), "");

    // Two lists back to back: each caller's completion runs and reads its own outcome; the
    // state reads running until the last one has ended.
    serve("second.json", "{\"second\":1}");
    std::vector<std::string> seen;
    std::vector<int> statesBetween;
    VireDarodAraCommon::downloadAssetsListJson_ForFullURL(
        (server->baseUrl() + "assets/list.json").c_str(), [&] {
            // State and text are joined inside the completion, because the next list overwrites
            // both. For the first list this gives "2 " followed by its own JSON.
            seen.push_back(std::to_string(VireDarodAraCommon::getAssetsListJsonState()) + " " +
                           VireDarodAraCommon::getAssetsListJsonString());
        });
    VireDarodAraCommon::downloadAssetsListJson_ForFullURL(
        (server->baseUrl() + "assets/second.json").c_str(), [&] {
            seen.push_back(std::to_string(VireDarodAraCommon::getAssetsListJsonState()) + " " +
                           VireDarodAraCommon::getAssetsListJsonString());
        });
    ASSERT_TRUE(pumpUntil([&] {
        // Sampled just in the gap when one list has ended and the other has not; in that gap the
        // state must read running although the first completion saw 2.
        if (seen.size() == 1) statesBetween.push_back(VireDarodAraCommon::getAssetsListJsonState());
        return seen.size() == 2;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"2 {\"list\":[]}", "2 {\"second\":1}"}));
    for (int state : statesBetween)
        EXPECT_EQ(state, VireDarodAraCommon::kListRunning);
    EXPECT_EQ(VireDarodAraCommon::getAssetsListJsonState(), VireDarodAraCommon::kListDone);

    std::vector<std::string> texts;
    VireDarodAraCommon::downloadTxtFullRUL(serve("cfg.txt", "a:b:1|"),
                                           [&](std::string t) { texts.push_back(t); });
    VireDarodAraCommon::downloadTxtFullRUL("http://127.0.0.1:1/unreachable.txt",
                                           [&](std::string t) { texts.push_back(t); });
    // The download that cannot connect still calls back, with an empty string, so a caller waiting
    // for its text is not left hanging. Both requests go through the queue in order, which fixes
    // the order of the results.
    ASSERT_TRUE(pumpUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"a:b:1|", ""}));
}

} // namespace
