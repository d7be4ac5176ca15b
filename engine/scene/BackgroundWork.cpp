/*
 * Lets a stepped run settle work on other threads, either by blocking until it ends or by
 * reporting that it is still out.
 */
#include "engine/scene/BackgroundWork.h"

#include "engine/base/Scheduler.h"
#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/jni/JavaThread.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine::background {

void finishLocalWork() {
    JavaThread::waitUntilIdle();
    // Waited for second, so file jobs queued by Java tasks are covered.
    BackgroundWriter::waitUntilDone();
}

bool awaitingOtherThreads(std::size_t more) {
    // A queued function means the next frame already has something to run, so there is no reason
    // to wait.
    if (Director::getInstance()->getScheduler()->pendingMainThreadFunctions() > 0) return false;
    return more > 0 || HttpClient::getInstance()->getUnansweredCount() > 0 ||
           Downloader::getUnfinishedTaskCount() > 0 || TextureCache::getInstance()->pendingAsyncCount() > 0;
}

} // namespace engine::background
