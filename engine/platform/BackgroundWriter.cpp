/*
 * Passes every call to one SerialThread, a function-local static built on first use and shared by
 * all callers.
 */
#include "engine/platform/BackgroundWriter.h"

namespace engine {

SerialThread& BackgroundWriter::thread() {
    static SerialThread t("BackgroundWriter");
    return t;
}

void BackgroundWriter::waitUntilDone() {
    thread().waitForQueued();
}

bool BackgroundWriter::isCurrentThread() {
    return thread().isCurrent();
}

void BackgroundWriter::shutdown() {
    thread().stop();
}

} // namespace engine
