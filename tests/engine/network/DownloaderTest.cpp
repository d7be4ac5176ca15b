#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/Downloader.h"
#include "engine/scene/Director.h"
#include "tests/engine/network/NetworkTestSupport.h"
#include "tests/support/TempDir.h"

using engine::Downloader;
using engine::DownloadTask;
using namespace std::chrono_literals;

namespace {

std::string pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
    bool ended = false;
    bool succeeded = false;
    Downloader::ErrorCode error = Downloader::ErrorCode::Network;
    long httpCode = -1;
    int endings = 0;
    std::vector<std::int64_t> progress;
    std::int64_t expected = -2;
    std::thread::id thread;
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance();
        server.http().Get(R"(/file/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(pattern(std::stoul(req.matches[1])), "application/octet-stream");
        });
        server.http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        // 1000 bytes, then a pause at the gate, then the rest.
        server.http().Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(4000, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= 1000) gate.wait(10s);
                                         std::string chunk = pattern(4000).substr(offset, 1000);
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        server.start();
    }

    void TearDown() override {
        gate.open();
        downloader.reset();
        engine::Director::destroyInstance();
    }

    void makeDownloader(engine::DownloaderHints hints = {}) {
        downloader = std::make_unique<Downloader>(hints);
        downloader->onTaskProgress = [this](const DownloadTask& task, std::int64_t received,
                                            std::int64_t expected) {
            Outcome& o = outcomes[task.identifier];
            EXPECT_FALSE(o.ended) << "progress after the end of " << task.identifier;
            o.progress.push_back(received);
            o.expected = expected;
        };
        downloader->onFileTaskSuccess = [this](const DownloadTask& task) {
            Outcome& o = outcomes[task.identifier];
            o.ended = o.succeeded = true;
            ++o.endings;
            o.thread = std::this_thread::get_id();
        };
        downloader->onTaskError = [this](const DownloadTask& task, Downloader::ErrorCode error, long httpCode,
                                         const std::string&) {
            Outcome& o = outcomes[task.identifier];
            o.ended = true;
            o.error = error;
            o.httpCode = httpCode;
            ++o.endings;
            o.thread = std::this_thread::get_id();
        };
    }

    bool waitEnded(const std::vector<std::string>& ids) {
        return nettest::pumpUntil([&] {
            for (const auto& id : ids)
                if (!outcomes[id].ended) return false;
            return true;
        });
    }

    nettest::LocalServer server;
    nettest::Gate gate;
    testsupport::TempDir dir{"pelmora-net"};
    std::unique_ptr<Downloader> downloader;
    std::map<std::string, Outcome> outcomes;
};

TEST_F(DownloaderTest, SeveralFilesArriveWholeInFoldersThatDidNotExist) {
    engine::DownloaderHints hints;
    hints.maxConcurrentTasks = 2;
    makeDownloader(hints);
    const std::size_t sizes[] = {0, 1, 70000, 250000, 3000};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        std::string id = std::to_string(i);
        ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/file/" + std::to_string(sizes[i])),
                                                       dir.file("deep/er/" + id + ".bin"), id));
    }
    ASSERT_TRUE(waitEnded({"0", "1", "2", "3", "4"}));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        std::string id = std::to_string(i);
        SCOPED_TRACE(id);
        const Outcome& o = outcomes[id];
        EXPECT_TRUE(o.succeeded);
        EXPECT_EQ(o.endings, 1);
        EXPECT_EQ(o.thread, std::this_thread::get_id());
        EXPECT_EQ(readFile(dir.file("deep/er/" + id + ".bin")), pattern(sizes[i]));
        if (sizes[i] > 0) {
            ASSERT_FALSE(o.progress.empty());
            EXPECT_EQ(o.progress.back(), static_cast<std::int64_t>(sizes[i]));
            EXPECT_EQ(o.expected, static_cast<std::int64_t>(sizes[i]));
        }
    }
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"deep/er/0.bin", "deep/er/1.bin", "deep/er/2.bin",
                                                    "deep/er/3.bin", "deep/er/4.bin"}));
}

TEST_F(DownloaderTest, FailedDownloadsLeaveNoFileAndKeepTheOldOne) {
    nettest::RawServer truncated("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + pattern(1200));
    nettest::RawServer hangUp("");
    makeDownloader();
    struct Case {
        const char* id;
        std::string url;
        Downloader::ErrorCode error;
        long httpCode;
    } cases[] = {
        {"404", server.url("/missing"), Downloader::ErrorCode::HttpStatus, 404},
        {"truncated", truncated.url("/x"), Downloader::ErrorCode::Network, 200},
        {"hung up", hangUp.url("/x"), Downloader::ErrorCode::Network, 0},
        {"not http", "file:///etc/hostname", Downloader::ErrorCode::Network, 0},
    };
    std::ofstream(dir.file("old.bin")) << "previous version";
    for (const Case& c : cases) {
        std::string dest =
            std::string(c.id) == "404" ? dir.file("old.bin") : dir.file(std::string(c.id) + ".bin");
        ASSERT_TRUE(downloader->createDownloadFileTask(c.url, dest, c.id));
    }
    ASSERT_TRUE(waitEnded({"404", "truncated", "hung up", "not http"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Outcome& o = outcomes[c.id];
        EXPECT_FALSE(o.succeeded);
        EXPECT_EQ(o.endings, 1);
        EXPECT_EQ(o.error, c.error);
        EXPECT_EQ(o.httpCode, c.httpCode);
    }
    EXPECT_EQ(dir.list(), std::vector<std::string>{"old.bin"});
    EXPECT_EQ(readFile(dir.file("old.bin")), "previous version");
}

TEST_F(DownloaderTest, CancelledDownloadLeavesNothing) {
    makeDownloader();
    auto task = downloader->createDownloadFileTask(server.url("/stream"), dir.file("s/stream.bin"), "stream");
    ASSERT_TRUE(task);
    ASSERT_TRUE(nettest::pumpUntil([&] { return !outcomes["stream"].progress.empty(); }));
    EXPECT_EQ(dir.list().size(), 1u) << "the partial file is kept aside";
    EXPECT_TRUE(downloader->cancelTask(task));
    EXPECT_FALSE(downloader->cancelTask(task));
    ASSERT_TRUE(waitEnded({"stream"}));
    EXPECT_EQ(outcomes["stream"].error, Downloader::ErrorCode::Cancelled);
    EXPECT_EQ(outcomes["stream"].endings, 1);
    EXPECT_EQ(dir.list(), std::vector<std::string>{});
    EXPECT_FALSE(downloader->cancelTask(task));

    // The same destination can be fetched again once the task has ended.
    gate.open();
    ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/stream"), dir.file("s/stream.bin"), "again"));
    ASSERT_TRUE(waitEnded({"again"}));
    EXPECT_TRUE(outcomes["again"].succeeded);
    EXPECT_EQ(readFile(dir.file("s/stream.bin")), pattern(4000));
}

TEST_F(DownloaderTest, ATaskWaitingForASlotCanBeCancelled) {
    engine::DownloaderHints hints;
    hints.maxConcurrentTasks = 1;
    makeDownloader(hints);
    ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/stream"), dir.file("a.bin"), "running"));
    auto waiting = downloader->createDownloadFileTask(server.url("/file/10"), dir.file("b.bin"), "waiting");
    ASSERT_TRUE(nettest::pumpUntil([&] { return !outcomes["running"].progress.empty(); }));
    EXPECT_TRUE(downloader->cancelTask(waiting));
    ASSERT_TRUE(waitEnded({"waiting"}));
    EXPECT_EQ(outcomes["waiting"].error, Downloader::ErrorCode::Cancelled);
    EXPECT_FALSE(outcomes["running"].ended);
    gate.open();
    ASSERT_TRUE(waitEnded({"running"}));
    EXPECT_TRUE(outcomes["running"].succeeded);
    EXPECT_EQ(dir.list(), std::vector<std::string>{"a.bin"});
}

TEST_F(DownloaderTest, RefusesTasksItCannotRun) {
    makeDownloader();
    EXPECT_FALSE(downloader->createDownloadFileTask("", dir.file("a.bin")));
    EXPECT_FALSE(downloader->createDownloadFileTask(server.url("/file/1"), ""));
    ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/stream"), dir.file("a.bin"), "first"));
    EXPECT_FALSE(downloader->createDownloadFileTask(server.url("/file/1"), dir.file("a.bin"), "second"));
}

TEST_F(DownloaderTest, DestroyingTheDownloaderEndsTasksSilently) {
    makeDownloader();
    ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/stream"), dir.file("a.bin"), "stream"));
    ASSERT_TRUE(downloader->createDownloadFileTask(server.url("/file/10"), dir.file("b.bin"), "small"));
    ASSERT_TRUE(nettest::pumpUntil([&] { return !outcomes["stream"].progress.empty(); }));
    // Let the small file finish on the worker, possibly without being delivered yet.
    std::this_thread::sleep_for(50ms);
    auto begin = std::chrono::steady_clock::now();
    downloader.reset();
    // Prompt: well before the stream would end (generous for loaded CI machines).
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 3s);
    nettest::pumpFor(30ms);
    EXPECT_FALSE(outcomes["stream"].ended);
    EXPECT_EQ(outcomes["stream"].endings, 0);
    for (const auto& name : dir.list())
        EXPECT_EQ(name, "b.bin") << "leftover " << name;
}

} // namespace
