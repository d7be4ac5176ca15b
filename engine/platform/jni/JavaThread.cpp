#include "engine/platform/jni/JavaThread.h"

#include "engine/base/SerialThread.h"
#include "engine/platform/jni/JniTypes.h"

namespace engine {
namespace {

SerialThread& worker() {
    static SerialThread w("Java thread");
    return w;
}

} // namespace

void JavaThread::post(std::function<void()> task) {
    if (!task) return;
    worker().post([task = std::move(task)] {
        // Locals a task makes (strings handed to native entries) go when it ends.
        JniLocalFrame frame;
        task();
    });
}
void JavaThread::waitUntilIdle() {
    worker().waitUntilIdle();
}
bool JavaThread::isCurrentThread() {
    return worker().isCurrent();
}
std::thread::id JavaThread::threadId() {
    return worker().id();
}
void JavaThread::shutdown() {
    worker().stop();
}

} // namespace engine
