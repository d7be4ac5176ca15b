#include "engine/platform/MissingFiles.h"

#include <mutex>
#include <unordered_set>

namespace engine {

bool firstReportOfMissingFile(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    return reported.insert(name).second;
}

} // namespace engine
