/*
 * Queues files on the shared preloader, steps frames until the results arrive, then checks what is
 * handed out. Each request files its own entry under the file's name and a read takes one entry
 * out, so the number of entries matters as much as their bytes. The waiting loops give up after
 * 3000 frames, so a lost result fails a check instead of hanging the run. Both tests use the same
 * preloader object, and the first empties it before it ends.
 */
#include "file-magic-pro/FilePreloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Data.h"
#include "engine/scene/Director.h"
#include "tests/support/TempDir.h"

namespace {

// Null becomes an empty string here, so a test that must know a read gave null asks isNull()
// itself.
std::string text(const engine::Data& d) {
    return d.isNull() ? std::string()
                      : std::string(reinterpret_cast<const char*>(d.getBytes()), size_t(d.getSize()));
}

TEST(FilePreloaderTest, FilesQueuedTwiceAreFiledTwiceOldestFirst) {
    testsupport::TempDir dir("fltest-preload");
    const std::string file = dir.file("q.txt");
    dir.write("q.txt", "one");
    auto* pre = FilePreloader::getInstance();
    std::vector<std::string> called;
    pre->addAsync(file, [&](const std::string& key) { called.push_back(key); });
    pre->addAsync(file, [&](const std::string& key) {
        called.push_back(key);
        // A callback that queues again keeps the step running.
        pre->addAsync(file, [&](const std::string& k) { called.push_back(k); });
    });
    for (int i = 0; i < 3000 && called.size() < 3; ++i) {
        engine::Director::getInstance()->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(called.size(), 3u);
    EXPECT_EQ(called[0], file);
    EXPECT_EQ(text(pre->getData(file)), "one");
    // Three entries are filed: the read above took one, this drops one, the next read takes the
    // last, and the read after that finds null.
    pre->remove(file);
    EXPECT_EQ(text(pre->getData(file)), "one");
    EXPECT_TRUE(pre->getData(file).isNull());
    EXPECT_TRUE(pre->getData(dir.file("never.txt")).isNull());
    pre->addAsync(file, nullptr);
    pre->removeAll();
    for (int i = 0; i < 3000 && pre->isBusy(); ++i) {
        engine::Director::getInstance()->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame once the preloader is idle, so that a result still waiting to be filed is
    // there for the read.
    engine::Director::getInstance()->stepFrames(1);
    EXPECT_EQ(text(pre->getData(file)), "one"); // the late result was filed after the clear

    // A clear drops every filed entry, each of a file queued twice too.
    int filed = 0;
    pre->addAsync(file, [&](const std::string&) { ++filed; });
    pre->addAsync(file, [&](const std::string&) { ++filed; });
    for (int i = 0; i < 3000 && filed < 2; ++i) {
        engine::Director::getInstance()->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both results must be in before the clear; one still on its way would be filed after it, as
    // above.
    ASSERT_EQ(filed, 2);
    pre->removeAll();
    EXPECT_TRUE(pre->getData(file).isNull());
    EXPECT_TRUE(pre->getData(file).isNull());
}

// A file that cannot be read still answers: its callback runs and its data is null, so a
// screen waiting for it goes on.
TEST(FilePreloaderTest, AnUnreadableFileIsFiledAsNullAndItsCallbackRuns) {
    testsupport::TempDir dir("fltest-preload-missing");
    const std::string missing = dir.file("missing.txt");
    auto* pre = FilePreloader::getInstance();
    std::vector<std::string> called;
    pre->addAsync(missing, [&](const std::string& key) { called.push_back(key); });
    for (int i = 0; i < 3000 && called.empty(); ++i) {
        engine::Director::getInstance()->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(called, std::vector<std::string>{missing});
    EXPECT_TRUE(pre->getData(missing).isNull());
    EXPECT_FALSE(pre->isBusy());
}

} // namespace
