/*
 * Runs a producer and consumer pair around file reads. addAsync queues a resolved path and wakes
 * the worker loop loadImage, which reads the bytes and queues the result; addImageAsyncCallBack,
 * scheduled while requests are outstanding, moves results into the store and runs the callbacks.
 * getData then hands each stored entry out once. The two queues and the store each have their own
 * mutex, while asyncRefCount has none and belongs to the thread that runs addAsync and the
 * scheduler.
 */
#include "file-magic-pro/FilePreloader.h"

#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
FilePreloader* s_instance = nullptr;
const char* kStepKey = "FilePreloader::addImageAsyncCallBack";
} // namespace

FilePreloader* FilePreloader::getInstance() {
    if (!s_instance) s_instance = new FilePreloader();
    return s_instance;
}

// Never destroyed; the worker runs for the rest of the process.
FilePreloader::~FilePreloader() {
    // Destroying a std::thread that is still joinable ends the process, hence the check.
    if (loadingThread.joinable()) loadingThread.detach();
}

void FilePreloader::addAsync(const std::string& path, Callback callback) {
    // Both queues must exist before the thread starts, because loadImage uses them at once.
    if (!asyncQueue) {
        asyncQueue = new std::deque<AsyncStruct*>();
        dataQueue = new std::deque<DataInfo*>();
        loadingThread = std::thread(&FilePreloader::loadImage, this);
        loadingThread.detach();
    }
    if (asyncRefCount == 0)
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float dt) { addImageAsyncCallBack(dt); }, this, 0, false, kStepKey);
    ++asyncRefCount;
    auto* request =
        new AsyncStruct{engine::FileUtils::getInstance()->fullPathForFilename(path), std::move(callback)};
    {
        std::lock_guard<std::mutex> lock(asyncQueueMutex);
        // Counted before the push, so the worker cannot take a request and decrement first, which
        // would wrap the unsigned count below zero.
        unread.fetch_add(1, std::memory_order_acq_rel);
        asyncQueue->push_back(request);
    }
    // The worker holds sleepMutex from its queue check until it waits, so taking it here keeps the
    // notification from falling between the two and being lost.
    std::lock_guard<std::mutex> lock(sleepMutex);
    sleepCondition.notify_one();
}

void FilePreloader::loadImage() {
    for (;;) {
        AsyncStruct* request = nullptr;
        {
            std::unique_lock<std::mutex> sleep(sleepMutex);
            for (;;) {
                {
                    std::lock_guard<std::mutex> lock(asyncQueueMutex);
                    if (!asyncQueue->empty()) {
                        request = asyncQueue->front();
                        asyncQueue->pop_front();
                    }
                }
                if (request) break;
                sleepCondition.wait(sleep);
            }
        }
        auto* info = new DataInfo{request, engine::FileUtils::getInstance()->getDataFromFile(request->path)};
        std::lock_guard<std::mutex> lock(dataQueueMutex);
        dataQueue->push_back(info);
        // Lowered only after the result is queued: once unreadCount gives 0, every result
        // requested so far has reached dataQueue.
        unread.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void FilePreloader::addImageAsyncCallBack(float) {
    // A frame hands over 50 ms of processor time of results. A stepped run (the host's, a
    // test's) hands over all of them: a project-wide choice (docs/ENGINE.md, "Frames and
    // time"), so that a run repeats frame for frame whatever the machine's speed.
    const bool stepped = engine::clock::isStepped();
    const std::clock_t end = std::clock() + 50000;
    do {
        DataInfo* info = nullptr;
        {
            std::lock_guard<std::mutex> lock(dataQueueMutex);
            if (dataQueue->empty()) break;
            info = dataQueue->front();
            dataQueue->pop_front();
        }
        const std::string key = info->asyncStruct->path;
        {
            // Released before the callback runs, so the callback may itself call getData or
            // remove.
            std::lock_guard<std::mutex> lock(preloadedMutex);
            preloaded.emplace(key, std::move(info->data));
            preloadedCount.store(preloaded.size(), std::memory_order_release);
        }
        if (info->asyncStruct->callback) info->asyncStruct->callback(key);
        delete info->asyncStruct;
        delete info;
        // Decremented after the callback, so a callback that requests another file takes the count
        // from 1 to 2 and back to 1, and the step stays scheduled.
        if (--asyncRefCount == 0) engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
    } while (stepped || std::clock() < end);
}

engine::Data FilePreloader::getData(const std::string& path) {
    // An empty store answers without resolving the path or taking the lock.
    if (preloadedCount.load(std::memory_order_acquire) == 0) return engine::Data();
    const std::string key = engine::FileUtils::getInstance()->fullPathForFilename(path);
    std::lock_guard<std::mutex> lock(preloadedMutex);
    auto it = preloaded.lower_bound(key); // the oldest entry of the key
    if (it == preloaded.end() || it->first != key) return engine::Data();
    engine::Data out = std::move(it->second);
    preloaded.erase(it);
    preloadedCount.store(preloaded.size(), std::memory_order_release);
    return out;
}

void FilePreloader::remove(const std::string& path) {
    const std::string key = engine::FileUtils::getInstance()->fullPathForFilename(path);
    std::lock_guard<std::mutex> lock(preloadedMutex);
    auto it = preloaded.lower_bound(key);
    if (it != preloaded.end() && it->first == key) preloaded.erase(it);
    preloadedCount.store(preloaded.size(), std::memory_order_release);
}

// Requests still queued or being read are untouched and are filed later as usual.
void FilePreloader::removeAll() {
    std::lock_guard<std::mutex> lock(preloadedMutex);
    preloaded.clear();
    preloadedCount.store(0, std::memory_order_release);
}

bool FilePreloader::isBusy() {
    if (!asyncQueue) return false;
    {
        std::lock_guard<std::mutex> lock(asyncQueueMutex);
        if (!asyncQueue->empty()) return true;
    }
    std::lock_guard<std::mutex> lock(dataQueueMutex);
    return !dataQueue->empty();
}
