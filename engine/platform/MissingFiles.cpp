/*
 * Keeps one process-wide set of names behind a mutex; insertion tells whether a name is new, so
 * when several threads report the same one, exactly one gets true until the set is cleared.
 */
#include "engine/platform/MissingFiles.h"

#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

std::mutex& reportsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_set<std::string>& reported() {
    static std::unordered_set<std::string> names;
    return names;
}

} // namespace

bool firstReportOfMissingFile(const std::string& name) {
    std::lock_guard<std::mutex> lock(reportsMutex());
    return reported().insert(name).second;
}

void forgetMissingFileReports() {
    std::lock_guard<std::mutex> lock(reportsMutex());
    reported().clear();
}

} // namespace engine
