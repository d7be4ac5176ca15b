#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "middleware/CriFs.h"
#include "middleware/fs/ArchiveFormat.h"
#include "tests/middleware/TestUtil.h"

namespace ar = middleware::archive;
using mwtest::bytes;

namespace {

const char* kPlec = "CRI_CFATTR:PLEC1";

// The game's content keystream shape: four 64-bit words from 32-bit seeds.
void xorshift(uint8_t* data, size_t size) {
    uint64_t x = 0x1234u, y = 0xBEEFu, z = 0xC0FFEEu, w = 0x0BADF00Du;
    for (size_t i = 0; i < size; ++i) {
        uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        data[i] ^= uint8_t(w);
    }
}

std::atomic<int> g_decryptCalls{0};
std::mutex g_threadMutex;
std::thread::id g_decryptThread;

CriError decrypt(void*, CriUint8* data, CriUint64 size) {
    ++g_decryptCalls;
    {
        std::lock_guard<std::mutex> lock(g_threadMutex);
        g_decryptThread = std::this_thread::get_id();
    }
    xorshift(data, size_t(size));
    return CRIERR_OK;
}

ar::InputFile file(const std::string& path, const std::string& text, const std::string& attr = "",
                   std::vector<std::string> groups = {}) {
    return {path, bytes(text), attr, std::move(groups)};
}

class ArchiveTest : public mwtest::FsFixture {
protected:
    std::string make(const std::string& name, const std::vector<ar::InputFile>& files) {
        std::string path = dir / name;
        std::string reason;
        EXPECT_TRUE(ar::writeArchive(path, files, reason)) << reason;
        return path;
    }

    CriFsBindId bindOk(const std::string& path) {
        CriFsBindId id = 0;
        EXPECT_EQ(bindCpk(path, id), CRIFSBINDER_STATUS_COMPLETE) << path;
        return id;
    }

    // Loads a whole file the way the file layer does; empty on failure.
    std::vector<uint8_t> load(const std::string& path, CriFsInplaceDecryptionCbFunc cb = nullptr,
                              CriFsLoaderStatus* final = nullptr) {
        CriSint64 size = criFsBinder_GetFileSize(binder, path.c_str());
        std::vector<uint8_t> buf(size_t(size > 0 ? size : 1));
        CriFsLoaderHn loader = nullptr;
        EXPECT_EQ(criFsLoader_Create(&loader), CRIERR_OK);
        if (cb) criFsLoader_SetInplaceDecryptionCbFunc(loader, cb, nullptr);
        CriFsLoaderStatus status = CRIFSLOADER_STATUS_ERROR;
        if (criFsLoader_Load(loader, binder, path.c_str(), 0, size, buf.data(), size) == CRIERR_OK) {
            for (int i = 0; i < 100000; ++i) {
                criFsLoader_GetStatus(loader, &status);
                if (status == CRIFSLOADER_STATUS_COMPLETE || status == CRIFSLOADER_STATUS_ERROR) break;
                criFs_ExecuteMain();
            }
        }
        criFsLoader_Destroy(loader);
        if (final) *final = status;
        if (status != CRIFSLOADER_STATUS_COMPLETE) return {};
        return buf;
    }

    bool exists(const std::string& path, CriFsBindId* by = nullptr) {
        CriBool found = CRI_FALSE;
        CriFsBinderFileInfo info{};
        criFsBinder_Find(binder, path.c_str(), &info, &found);
        if (by) *by = found ? info.bind_id : 0;
        return found == CRI_TRUE;
    }
};

TEST_F(ArchiveTest, PriorityDecidesWhichArchiveAnswers) {
    struct Case {
        int prioA, prioB;
        bool bExpected;
    } cases[] = {{0, 0, true}, {5, 1, false}, {1, 5, true}, {-3, -4, false}};
    std::string a = make("a.cpk", {file("shared.txt", "from a"), file("a_only.txt", "a")});
    std::string b = make("b.cpk", {file("shared.txt", "from bb")});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.prioA) + " vs " + std::to_string(c.prioB));
        CriFsBindId ia = bindOk(a), ib = bindOk(b);
        criFsBinder_SetPriority(ia, c.prioA);
        criFsBinder_SetPriority(ib, c.prioB);
        CriFsBindId by = 0;
        ASSERT_TRUE(exists("shared.txt", &by));
        EXPECT_EQ(by, c.bExpected ? ib : ia);
        EXPECT_EQ(load("shared.txt"), bytes(c.bExpected ? "from bb" : "from a"));
        // Without the winner the other archive answers; without both nothing does.
        criFsBinder_Unbind(c.bExpected ? ib : ia);
        EXPECT_EQ(load("shared.txt"), bytes(c.bExpected ? "from a" : "from bb"));
        criFsBinder_Unbind(c.bExpected ? ia : ib);
        EXPECT_FALSE(exists("shared.txt"));
    }
}

TEST_F(ArchiveTest, SameArchiveBoundTwiceHasTwoBindsUntilBothAreUnbound) {
    std::string a = make("a.cpk", {file("x/y.txt", "xy")});
    CriFsBindId first = bindOk(a), second = bindOk(a);
    EXPECT_NE(first, second);
    EXPECT_EQ(criFsBinder_Unbind(first), CRIERR_OK);
    EXPECT_TRUE(exists("x/y.txt"));
    EXPECT_EQ(criFsBinder_Unbind(second), CRIERR_OK);
    EXPECT_FALSE(exists("x/y.txt"));
    EXPECT_NE(criFsBinder_Unbind(second), CRIERR_OK);
    CriFsBinderStatus st = CRIFSBINDER_STATUS_NONE;
    criFsBinder_GetStatus(0, &st);
    EXPECT_EQ(st, CRIFSBINDER_STATUS_ERROR);
}

TEST_F(ArchiveTest, FindSizeAndContentsInfoWithAttribute) {
    bindOk(make("a.cpk", {file("ui/top/bg.png", "12345", kPlec, {"ui"}), file("root.txt", "r")}));
    EXPECT_EQ(criFsBinder_GetFileSize(binder, "ui/top/bg.png"), 5);
    EXPECT_EQ(criFsBinder_GetFileSize(binder, "missing.png"), -1);
    EXPECT_FALSE(exists("/ui/top/bg.png")); // archive paths are relative

    CriFsBinderContentsFileInfo info{};
    ASSERT_EQ(criFsBinder_GetContentsFileInfo(binder, "ui/top/bg.png", &info), CRIERR_OK);
    ASSERT_NE(info.attribute, nullptr);
    EXPECT_STREQ(info.attribute, kPlec);
    EXPECT_STREQ(info.directory, "ui/top");
    EXPECT_STREQ(info.filename, "bg.png");
    EXPECT_EQ(info.read_size, 5);
    ASSERT_EQ(criFsBinder_GetContentsFileInfo(binder, "root.txt", &info), CRIERR_OK);
    EXPECT_EQ(info.attribute, nullptr);
    EXPECT_STREQ(info.directory, "");
    EXPECT_NE(criFsBinder_GetContentsFileInfo(binder, "missing", &info), CRIERR_OK);
}

TEST_F(ArchiveTest, DecryptionCallbackOnlyForAttributedContent) {
    std::vector<uint8_t> secret = bytes("the secret picture bytes");
    std::vector<uint8_t> scrambled = secret;
    xorshift(scrambled.data(), scrambled.size());
    bindOk(make("a.cpk", {{"enc.bin", scrambled, kPlec, {}},
                          file("raw.bin", "plain bytes"),
                          file("other.bin", "other bytes", "OTHER:ATTR")}));
    struct Case {
        const char* path;
        bool withCallback;
        int calls;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"enc.bin", true, 1, secret},
        {"enc.bin", false, 0, scrambled},
        {"raw.bin", true, 0, bytes("plain bytes")}, // no attribute: never decrypted
        {"other.bin", false, 0, bytes("other bytes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        g_decryptCalls = 0;
        EXPECT_EQ(load(c.path, c.withCallback ? decrypt : nullptr), c.expected);
        EXPECT_EQ(g_decryptCalls.load(), c.calls);
    }
}

// A read that nobody polls still completes, on the I/O thread, once the library is
// driven; the polling caller above runs its own.
TEST_F(ArchiveTest, AnUnpolledLoadCompletesOnTheIoThread) {
    std::vector<uint8_t> secret = bytes("the secret picture bytes");
    std::vector<uint8_t> scrambled = secret;
    xorshift(scrambled.data(), scrambled.size());
    bindOk(make("a.cpk", {{"enc.bin", scrambled, kPlec, {}}}));
    std::vector<uint8_t> buf(secret.size());
    CriFsLoaderHn loader = nullptr;
    ASSERT_EQ(criFsLoader_Create(&loader), CRIERR_OK);
    criFsLoader_SetInplaceDecryptionCbFunc(loader, decrypt, nullptr);
    ASSERT_EQ(criFsLoader_Load(loader, binder, "enc.bin", 0, CriSint64(buf.size()), buf.data(),
                               CriSint64(buf.size())),
              CRIERR_OK);
    CriSint64 loaded = 0;
    for (int i = 0; i < 5000 && loaded == 0; ++i) {
        criFs_ExecuteMain();
        criFsLoader_GetLoadSize(loader, &loaded);
    }
    EXPECT_EQ(loaded, CriSint64(secret.size()));
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_STOP;
    criFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, CRIFSLOADER_STATUS_COMPLETE);
    EXPECT_EQ(buf, secret);
    criFsLoader_Destroy(loader);
    std::lock_guard<std::mutex> lock(g_threadMutex);
    EXPECT_NE(g_decryptThread, std::this_thread::get_id());
}

TEST_F(ArchiveTest, LoadFailures) {
    bindOk(make("a.cpk", {file("a.txt", "abcdef")}));
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_STOP;
    EXPECT_TRUE(load("missing.txt", nullptr, &status).empty());
    EXPECT_EQ(status, CRIFSLOADER_STATUS_ERROR);

    CriFsLoaderHn loader = nullptr;
    ASSERT_EQ(criFsLoader_Create(&loader), CRIERR_OK);
    uint8_t small[3];
    EXPECT_NE(criFsLoader_Load(loader, binder, "a.txt", 0, 6, small, sizeof small), CRIERR_OK);
    EXPECT_EQ(criFsLoader_Load(loader, binder, "a.txt", 2, 3, small, sizeof small), CRIERR_OK);
    for (int i = 0; i < 100000 && status != CRIFSLOADER_STATUS_COMPLETE; ++i) {
        criFsLoader_GetStatus(loader, &status);
        criFs_ExecuteMain();
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small), 3), "cde");
    criFsLoader_Destroy(loader);
}

TEST_F(ArchiveTest, GroupLoadingPutsAGroupsFilesInOneBuffer) {
    std::string a =
        make("a.cpk", {file("ui/a.png", "AAA", "", {"ui"}), file("ui/sub/b.png", "BB", "", {"ui", "extra"}),
                       file("top.txt", "T", "", {"ui"}), file("snd/x.acb", "xxxx", "", {"sound"})});
    std::string b = make("b.cpk", {file("only_b.txt", "b", "", {"bgroup"})});
    CriFsBindId ia = bindOk(a), ib = bindOk(b);

    CriFsGroupLoaderHn none = nullptr;
    EXPECT_NE(criFsGroupLoader_Create(ib, "ui", nullptr, &none), CRIERR_OK);
    EXPECT_EQ(none, nullptr);

    CriFsGroupLoaderHn gl = nullptr;
    ASSERT_EQ(criFsGroupLoader_Create(ia, "ui", nullptr, &gl), CRIERR_OK);
    CriSint32 count = 0;
    CriSint64 total = 0;
    criFsGroupLoader_GetNumberOfGroupFiles(gl, &count);
    criFsGroupLoader_GetTotalGroupDataSize(gl, &total);
    ASSERT_EQ(count, 3);
    ASSERT_EQ(total, 6);
    std::vector<uint8_t> buf(static_cast<size_t>(total));
    std::vector<CriFsGroupFileInfo> recs(static_cast<size_t>(count));
    ASSERT_EQ(criFsGroupLoader_LoadBulk(gl, buf.data(), total, recs.data(), count), CRIERR_OK);
    CriFsLoaderStatus status = CRIFSLOADER_STATUS_LOADING;
    for (int i = 0; i < 1000000 && status == CRIFSLOADER_STATUS_LOADING; ++i)
        criFsGroupLoader_GetStatus(gl, &status); // polled with no other work, as the file layer does
    ASSERT_EQ(status, CRIFSLOADER_STATUS_COMPLETE);
    struct Want {
        const char* dir;
        const char* name;
        const char* data;
    } want[] = {{"ui", "a.png", "AAA"}, {"ui/sub", "b.png", "BB"}, {"", "top.txt", "T"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(recs[size_t(i)].directory, want[i].dir);
        EXPECT_STREQ(recs[size_t(i)].filename, want[i].name);
        ASSERT_EQ(recs[size_t(i)].datasize, std::strlen(want[i].data));
        EXPECT_EQ(std::memcmp(recs[size_t(i)].datapointer, want[i].data, recs[size_t(i)].datasize), 0);
        EXPECT_GE(static_cast<uint8_t*>(recs[size_t(i)].datapointer), buf.data());
        EXPECT_LT(static_cast<uint8_t*>(recs[size_t(i)].datapointer), buf.data() + buf.size());
    }
    // The records stay valid after the archive is unbound, until the loader goes.
    criFsBinder_Unbind(ia);
    EXPECT_STREQ(recs[1].directory, "ui/sub");
    criFsGroupLoader_Destroy(gl);

    CriFsGroupLoaderHn small = nullptr;
    ASSERT_EQ(criFsGroupLoader_Create(ib, "bgroup", nullptr, &small), CRIERR_OK);
    uint8_t tiny[1];
    CriFsGroupFileInfo rec[1];
    EXPECT_EQ(criFsGroupLoader_LoadBulk(small, tiny, 0, rec, 1), CRIERR_INVALID_PARAMETER);
    criFsGroupLoader_Destroy(small);
}

// Raw archive bytes with a freely chosen table of contents.
struct RawEntry {
    uint64_t offset, size;
    std::string path;
};

std::vector<uint8_t> rawArchive(const std::vector<RawEntry>& entries, size_t contentBytes) {
    std::vector<uint8_t> toc;
    auto put = [](std::vector<uint8_t>& v, uint64_t x, int n) {
        for (int i = 0; i < n; ++i)
            v.push_back(uint8_t(x >> (8 * i)));
    };
    for (const RawEntry& e : entries) {
        put(toc, e.offset, 8);
        put(toc, e.size, 8);
        put(toc, e.path.size(), 2);
        toc.insert(toc.end(), e.path.begin(), e.path.end());
        put(toc, 0, 2); // attribute
        put(toc, 0, 2); // groups
    }
    std::vector<uint8_t> out = {'P', 'L', 'P', 'K'};
    put(out, 1, 2);
    put(out, 32, 2);
    put(out, entries.size(), 4);
    put(out, toc.size(), 4);
    put(out, 32 + toc.size() + contentBytes, 8);
    put(out, ar::fnv1a(toc.data(), toc.size()), 4);
    put(out, 0, 4);
    out.insert(out.end(), toc.begin(), toc.end());
    out.insert(out.end(), contentBytes, 'z');
    return out;
}

TEST_F(ArchiveTest, CorruptOrTruncatedArchivesFailToBindWithAReason) {
    std::string good = make("good.cpk", {file("a.txt", "hello"), file("b.txt", "world")});
    const std::vector<uint8_t> ok = mwtest::readFile(good);
    auto mutate = [&](auto fn) {
        std::vector<uint8_t> b = ok;
        fn(b);
        return b;
    };
    const size_t tocStart = 32;
    const uint64_t base = 32 + 2 * (8 + 8 + 2 + 5 + 2 + 2); // two entries of 5-byte paths
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "truncated header"},
        {"short header", std::vector<uint8_t>(ok.begin(), ok.begin() + 10), "truncated header"},
        {"bad magic", mutate([](auto& b) { b[0] = 'X'; }), "bad magic"},
        {"bad version", mutate([](auto& b) { b[4] = 9; }), "version"},
        {"cut contents", std::vector<uint8_t>(ok.begin(), ok.end() - 1), "truncated archive"},
        {"cut table", std::vector<uint8_t>(ok.begin(), ok.begin() + 40), "truncated archive"},
        {"flipped table byte", mutate([&](auto& b) { b[tocStart + 3] ^= 1; }), "checksum"},
        {"entry past the end", rawArchive({{base, 100, "a.txt"}}, 10), "outside"},
        {"entry inside the table", rawArchive({{4, 2, "a.txt"}}, 10), "outside"},
        {"size overflows", rawArchive({{60, ~0ull, "a.txt"}}, 10), "outside"},
        {"parent path", rawArchive({{60, 1, "../etc/x"}}, 10), "leaves the archive root"},
        {"absolute path", rawArchive({{60, 1, "/etc/passwd"}}, 10), "absolute"},
        {"empty component", rawArchive({{60, 1, "a//b"}}, 10), "leaves the archive root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir / (std::string("bad-") + std::to_string(&c - cases) + ".cpk");
        mwtest::writeFile(path, c.bytes);
        std::vector<std::string> lines;
        std::mutex m;
        int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m);
            lines.push_back(line);
        });
        CriFsBindId id = 0;
        EXPECT_EQ(bindCpk(path, id), CRIFSBINDER_STATUS_ERROR);
        engine::removeLogSink(sink);
        bool logged = false;
        std::lock_guard<std::mutex> lock(m);
        for (const std::string& l : lines)
            logged |= l.find(c.reason) != std::string::npos;
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        EXPECT_TRUE(logged) << "no log line with \"" << c.reason << "\" in:\n" << all << "id " << id;
        EXPECT_FALSE(exists("a.txt"));
    }
    CriFsBindId id = 0;
    EXPECT_EQ(bindCpk(dir / "missing.cpk", id), CRIFSBINDER_STATUS_ERROR);
    // Failed binds hold no slot: all eight binds are still available.
    for (int i = 0; i < 8; ++i)
        bindOk(good);
}

TEST_F(ArchiveTest, TooSmallWorkAreaFailsTheBind) {
    std::string a = make("a.cpk", {file("a.txt", "hello")});
    CriSint32 first = 0, exact = 0;
    criFsBinder_GetWorkSizeForBindCpk(nullptr, a.c_str(), &first);
    std::vector<uint8_t> probe(static_cast<size_t>(first));
    ASSERT_EQ(criFsBinder_AnalyzeWorkSizeForBindCpk(nullptr, a.c_str(), probe.data(), first, &exact),
              CRIERR_OK);
    std::vector<uint8_t> work(static_cast<size_t>(exact));
    CriFsBindId id = 0;
    criFsBinder_BindCpk(binder, nullptr, a.c_str(), work.data(), exact - 1, &id);
    EXPECT_EQ(waitBind(id), CRIFSBINDER_STATUS_ERROR);
}

TEST_F(ArchiveTest, DirectoryBindIsASearchRootThatCannotBeLeft) {
    mwtest::writeText(dir / "assets/data/sub/x.txt", "x");
    mwtest::writeText(dir / "assets/secret.txt", "s");
    middleware::setAssetsDirectory(dir / "assets");
    criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
    CriSint32 size = 0;
    criFsBinder_GetWorkSizeForBindDirectory(nullptr, "data", &size);
    std::vector<uint8_t> w(static_cast<size_t>(size));
    CriFsBindId id = 0;
    ASSERT_EQ(criFsBinder_BindDirectory(binder, nullptr, "data", w.data(), size, &id), CRIERR_OK);
    ASSERT_EQ(waitBind(id), CRIFSBINDER_STATUS_COMPLETE);
    struct Case {
        const char* path;
        bool found;
    } cases[] = {{"sub/x.txt", true},      {"../secret.txt", false}, {"sub/../../secret.txt", false},
                 {"/etc/hostname", false}, {"sub", false},           {"missing.txt", false}};
    for (const Case& c : cases)
        EXPECT_EQ(exists(c.path), c.found) << c.path;
    EXPECT_EQ(load("sub/x.txt"), bytes("x"));

    // Plain reads with a null binder stay inside the asset folder too.
    CriFsLoaderHn loader = nullptr;
    criFsLoader_Create(&loader);
    uint8_t b[1];
    CriFsLoaderStatus st = CRIFSLOADER_STATUS_LOADING;
    ASSERT_EQ(criFsLoader_Load(loader, nullptr, "data/../secret.txt", 0, 1, b, 1), CRIERR_OK);
    for (int i = 0; i < 100000 && st == CRIFSLOADER_STATUS_LOADING; ++i)
        criFsLoader_GetStatus(loader, &st);
    EXPECT_EQ(st, CRIFSLOADER_STATUS_ERROR);
    criFsLoader_Destroy(loader);

    CriFsBindId missing = 0;
    criFsBinder_BindDirectory(binder, nullptr, "nope", w.data(), size, &missing);
    EXPECT_EQ(waitBind(missing), CRIFSBINDER_STATUS_ERROR);
}

TEST_F(ArchiveTest, ArchivesInTheAssetFolderBindByRelativePath) {
    std::filesystem::create_directories(dir / "assets/movie");
    std::string reason;
    ASSERT_TRUE(ar::writeArchive(dir / "assets/movie/op.cpk", {file("op.usm", "m")}, reason));
    middleware::setAssetsDirectory(dir / "assets");
    criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
    bindOk("movie/op.cpk");
    EXPECT_TRUE(exists("op.usm"));
}

TEST_F(ArchiveTest, ConfiguredLimitsAreEnforced) {
    std::string a = make("a.cpk", {file("a.txt", "a")});
    // Binders: four in all, the fixture holds one.
    std::vector<CriFsBinderHn> more(3);
    for (auto& b : more)
        ASSERT_EQ(criFsBinder_Create(&b), CRIERR_OK);
    CriFsBinderHn extra = nullptr;
    EXPECT_NE(criFsBinder_Create(&extra), CRIERR_OK);
    for (auto& b : more)
        criFsBinder_Destroy(b);

    // Binds: eight at once.
    for (int i = 0; i < 8; ++i)
        bindOk(a);
    CriFsBindId id = 0;
    EXPECT_EQ(bindCpk(a, id), CRIFSBINDER_STATUS_ERROR);
    EXPECT_EQ(id, 0u);

    // Loaders: eight at once.
    std::vector<CriFsLoaderHn> loaders(8);
    for (auto& l : loaders)
        ASSERT_EQ(criFsLoader_Create(&l), CRIERR_OK);
    CriFsLoaderHn l9 = nullptr;
    EXPECT_NE(criFsLoader_Create(&l9), CRIERR_OK);
    for (auto& l : loaders)
        criFsLoader_Destroy(l);

    // Paths: at most max_path bytes.
    std::string longPath(300, 'p');
    CriBool found = CRI_TRUE;
    EXPECT_NE(criFsBinder_Find(binder, longPath.c_str(), nullptr, &found), CRIERR_OK);
    EXPECT_EQ(found, CRI_FALSE);
    EXPECT_NE(criFsBinder_BindCpk(binder, nullptr, longPath.c_str(), nullptr, 0, &id), CRIERR_OK);
}

std::mutex g_errMutex;
std::vector<std::string> g_errors;

void onError(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32*) {
    std::lock_guard<std::mutex> lock(g_errMutex);
    g_errors.push_back(criErr_ConvertIdToMessage(errid, p1, p2));
}

TEST_F(ArchiveTest, ErrorCallbackGetsTheMessagesItsLevelAsksFor) {
    criErr_SetCallback(onError);
    criErr_SetErrorNotificationLevel(CRIERR_NOTIFY_ALL);
    CriFsBindId id = 0;
    bindCpk(dir / "missing.cpk", id);
    middleware::setAssetsDirectory(dir.path());
    criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
    criFsBinder_BindCpk(binder, nullptr, "../outside.cpk", nullptr, 0, &id); // a warning first
    waitBind(id);
    criErr_SetErrorNotificationLevel(CRIERR_NOTIFY_FATAL);
    criFsBinder_BindCpk(binder, nullptr, "../outside.cpk", nullptr, 0, &id);
    waitBind(id);
    criErr_SetCallback(nullptr);
    criErr_SetErrorNotificationLevel(CRIERR_NOTIFY_ALL);
    std::lock_guard<std::mutex> lock(g_errMutex);
    // Missing file; refused path (warning, then the failed bind); refused path with only
    // errors asked for (the warning is held back).
    ASSERT_EQ(g_errors.size(), 4u);
    EXPECT_EQ(g_errors[0].rfind("E3014: cannot bind " + (dir / "missing.cpk"), 0), 0u) << g_errors[0];
    // The warning comes from this thread, the failed bind from the I/O thread: either first.
    std::string middle = g_errors[1].substr(0, 5) + g_errors[2].substr(0, 5);
    EXPECT_TRUE(middle == "W3004E3014" || middle == "E3014W3004") << g_errors[1] << g_errors[2];
    EXPECT_EQ(g_errors[3].rfind("E3014", 0), 0u) << g_errors[3];
}

TEST(ArchiveFormat, WriterRefusesUnsafePathsAndRoundTrips) {
    testsupport::TempDir dir("mwtest");
    std::string reason;
    for (const char* bad : {"../x", "/abs", "a/./b", "", "a\\b"})
        EXPECT_FALSE(ar::writeArchive(dir / "x.cpk", {file(bad, "1")}, reason)) << bad;
    ASSERT_TRUE(ar::writeArchive(dir / "x.cpk", {file("a/b.txt", "ab", "ATTR", {"g1", "g2"}), file("c", "")},
                                 reason));
    ar::Toc toc;
    ASSERT_TRUE(ar::readToc(dir / "x.cpk", toc, reason)) << reason;
    ASSERT_EQ(toc.entries.size(), 2u);
    EXPECT_EQ(toc.entries[0].path, "a/b.txt");
    EXPECT_EQ(toc.entries[0].attribute, "ATTR");
    EXPECT_EQ(toc.entries[0].groups, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(toc.entries[1].size, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.cpk.tmp"));
}

} // namespace
