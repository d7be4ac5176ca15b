#include "engine/platform/jni/JavaThread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/platform/jni/JniHelper.h"

using namespace engine;

TEST(JavaThreadTest, TasksRunInOrderOnTheJavaThread) {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 20; ++i) {
        JavaThread::post([&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            EXPECT_TRUE(JavaThread::isCurrentThread());
        });
    }
    JavaThread::waitUntilIdle();
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[i], i);
    for (auto id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, JavaThread::threadId());
    }
    EXPECT_FALSE(JavaThread::isCurrentThread());
}

TEST(JavaThreadTest, EachTaskRunsInItsOwnLocalFrame) {
    size_t before = 0, during = 0, after = 0;
    JavaThread::post([&] { before = JniHelper::getEnv()->localCount(); });
    JavaThread::post([&] {
        JniHelper::getEnv()->NewStringUTF("left behind");
        during = JniHelper::getEnv()->localCount();
    });
    JavaThread::post([&] { after = JniHelper::getEnv()->localCount(); });
    JavaThread::waitUntilIdle();
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(after, before);
}

TEST(JavaThreadTest, ShutdownRunsWhatIsQueuedAndALaterPostRestarts) {
    int ran = 0;
    for (int i = 0; i < 5; ++i)
        JavaThread::post([&] { ++ran; });
    JavaThread::shutdown();
    EXPECT_EQ(ran, 5);
    JavaThread::post([&] { ++ran; });
    JavaThread::waitUntilIdle();
    EXPECT_EQ(ran, 6);
    // A task that throws does not stop the thread.
    JavaThread::post([] { throw std::runtime_error("java exception"); });
    JavaThread::post([&] { ++ran; });
    JavaThread::waitUntilIdle();
    EXPECT_EQ(ran, 7);
}
