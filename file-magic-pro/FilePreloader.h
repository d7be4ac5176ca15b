#pragma once
// Reads files ahead of need on a worker thread; the main thread files the results under
// their full paths, and the first real read of a file takes its bytes out of the store.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Data.h"
#include "engine/base/Ref.h"

class FilePreloader : public engine::Ref {
public:
    using Callback = std::function<void(const std::string&)>;

    struct AsyncStruct {
        std::string path;
        Callback callback;
    };
    struct DataInfo {
        AsyncStruct* asyncStruct = nullptr;
        engine::Data data;
    };

    static FilePreloader* getInstance();

    void addAsync(const std::string& path, Callback callback);
    engine::Data getData(const std::string& path);
    void remove(const std::string& path);
    void removeAll();
    bool isBusy();
    // Files asked for and not read yet by the worker. A stepped run waits for them before a
    // frame, so their cost in frames is the same on every machine.
    std::size_t unreadCount() const { return unread.load(std::memory_order_acquire); }

    void loadImage();
    void addImageAsyncCallBack(float dt);

private:
    FilePreloader() = default;
    ~FilePreloader() override;

    std::thread loadingThread;
    std::deque<AsyncStruct*>* asyncQueue = nullptr;
    std::deque<DataInfo*>* dataQueue = nullptr;
    std::mutex asyncQueueMutex;
    std::mutex dataQueueMutex;
    std::mutex sleepMutex;
    std::condition_variable sleepCondition;
    int asyncRefCount = 0;
    std::multimap<std::string, engine::Data> preloaded;
    std::mutex preloadedMutex;
    // Entries in `preloaded`: every read asks, and most find the store empty.
    std::atomic<size_t> preloadedCount{0};
    std::atomic<size_t> unread{0};
};
