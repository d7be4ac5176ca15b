#include "engine/platform/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using engine::BackgroundWriter;

// Records on which thread it was freed.
struct Witness {
    std::thread::id* freedOn;
    ~Witness() { *freedOn = std::this_thread::get_id(); }
};

TEST(BackgroundWriterThreadTest, JobsRunInOrderOffTheCallerAndFreeWhatTheyHoldThere) {
    std::vector<int> order; // touched by jobs only until the wait below
    std::thread::id ranOn, freedOn;
    for (int i = 0; i < 200; ++i)
        BackgroundWriter::post([&order, i] { order.push_back(i); });
    // Made in place: a temporary copy would be freed here, on this thread, beside the job.
    BackgroundWriter::post([&ranOn, w = std::unique_ptr<Witness>(new Witness{&freedOn})] {
        ranOn = std::this_thread::get_id();
    });
    BackgroundWriter::waitUntilDone();
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(freedOn, ranOn);
}

TEST(BackgroundWriterThreadTest, WaitReturnsOnlyOnceEarlierJobsHaveFinished) {
    std::atomic<bool> finished{false};
    BackgroundWriter::post([&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    BackgroundWriter::waitUntilDone();
    EXPECT_TRUE(finished);
}

TEST(BackgroundWriterThreadTest, AJobThatWaitsOrFailsDoesNotStopTheQueue) {
    std::atomic<int> ran{0};
    BackgroundWriter::post([&ran] {
        EXPECT_TRUE(BackgroundWriter::isCurrentThread());
        BackgroundWriter::waitUntilDone(); // would wait for itself
        ++ran;
    });
    BackgroundWriter::post([] { throw std::runtime_error("disk gone"); });
    BackgroundWriter::post([&ran] { ++ran; });
    BackgroundWriter::waitUntilDone();
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(BackgroundWriter::isCurrentThread());
}

TEST(BackgroundWriterThreadTest, ShutdownRunsWhatIsQueuedAndALaterPostRestarts) {
    std::atomic<int> ran{0};
    for (int i = 0; i < 20; ++i)
        BackgroundWriter::post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
    BackgroundWriter::shutdown();
    EXPECT_EQ(ran, 20);
    BackgroundWriter::post([&ran] { ++ran; });
    BackgroundWriter::waitUntilDone();
    EXPECT_EQ(ran, 21);
    BackgroundWriter::shutdown();
    BackgroundWriter::waitUntilDone(); // no thread, nothing queued: returns at once
}

// Posts from another thread while the main thread waits and shuts down: each wait covers
// what was posted before it, and nothing queued is dropped by a shutdown.
TEST(BackgroundWriterThreadTest, PostsFromSeveralThreadsDuringShutdownAllRun) {
    std::atomic<int> ran{0};
    std::thread poster([&ran] {
        for (int i = 0; i < 500; ++i)
            BackgroundWriter::post([&ran] { ++ran; });
    });
    for (int i = 0; i < 20; ++i) {
        BackgroundWriter::waitUntilDone();
        BackgroundWriter::shutdown();
    }
    poster.join();
    BackgroundWriter::waitUntilDone();
    EXPECT_EQ(ran, 500);
}

// Files replaced on the writer while the main thread looks the same file up, reads it, asks
// for its change count and logs: what the file layer shares between them must hold.
TEST(BackgroundWriterThreadTest, FileWritesBesideMainThreadLookupsEndWithTheLastWrite) {
    testsupport::TempFileRoot root("background-writer");
    const std::string path = root.file("state.txt");
    for (int i = 0; i < 100; ++i)
        BackgroundWriter::post([path, i] {
            if (!engine::FileUtils::getInstance()->writeStringToFile(std::to_string(i), path))
                engine::log(engine::LogLevel::Error, "test: write %d failed", i);
        });
    std::uint64_t lastCount = 0;
    for (int i = 0; i < 200; ++i) {
        auto* files = engine::FileUtils::getInstance();
        files->isFileExist(path);
        const std::string text = files->getStringFromFile(path);
        if (!text.empty()) {
            EXPECT_LT(std::stoi(text), 100);
        }
        const std::uint64_t count = engine::FileUtils::changeNoticeCount(path);
        EXPECT_GE(count, lastCount);
        lastCount = count;
        engine::log(engine::LogLevel::Verbose, "test: look %d", i);
    }
    BackgroundWriter::waitUntilDone();
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path), "99");
    EXPECT_EQ(root.list(), std::vector<std::string>{"state.txt"});
}

} // namespace
