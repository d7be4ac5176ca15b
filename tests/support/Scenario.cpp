/*
 * Looks up fixture files through a chain of folders. The constructor walks from the given folder
 * along the "base" each scenario.json names and keeps the folders in that order, so a lookup meets
 * a scenario's own file before its bases' file of the same name. A broken link in the chain is
 * logged and ends the walk, and the folders gathered until then still serve lookups.
 */
#include "tests/support/Scenario.h"

#include "engine/base/Log.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fixture {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Deep enough for any real chain; stops a cycle.
constexpr int kMaxBaseDepth = 8;

// Two spellings of one folder become one string, which the loop check compares; on an error the
// name stays as given.
std::string canonical(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(dir), ec);
    return ec ? dir : p.string();
}

} // namespace

Scenario::Scenario(const std::string& dir) {
    std::string current = dir;
    for (int depth = 0; !current.empty(); ++depth) {
        // Depths 0 to 7 keep up to eight folders; a ninth is refused.
        if (depth == kMaxBaseDepth) {
            engine::log(LogLevel::Warn, "fixture scenario %s: base chain deeper than %d, rest ignored",
                        dir.c_str(), kMaxBaseDepth);
            break;
        }
        std::string folder = canonical(current);
        if (std::find(_dirs.begin(), _dirs.end(), folder) != _dirs.end()) {
            engine::log(LogLevel::Warn, "fixture scenario %s: base chain loops at %s", dir.c_str(),
                        folder.c_str());
            break;
        }
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            engine::log(LogLevel::Warn, "fixture scenario: no folder %s", folder.c_str());
            break;
        }
        _dirs.push_back(folder);
        // Emptied before the file is read, so the walk ends unless a base is set below; the
        // continue relies on this too.
        current.clear();
        std::optional<std::string> text = readFile(folder + "/scenario.json");
        if (!text) continue;
        // Null for text that does not parse; the cJSON calls below accept null, and the object
        // check then logs it.
        cJSON* doc = cJSON_ParseWithLength(text->data(), text->size());
        const cJSON* base = cJSON_GetObjectItemCaseSensitive(doc, "base");
        const cJSON* time = cJSON_GetObjectItemCaseSensitive(doc, "serverTime");
        // The nearest folder with a well-formed time wins; a malformed one leaves the field empty
        // for a base to fill.
        if (_serverTime.empty() && cJSON_IsString(time)) {
            std::tm tm{};
            const char* end = strptime(time->valuestring, "%Y-%m-%d %H:%M:%S", &tm);
            if (end && *end == '\0')
                _serverTime = time->valuestring;
            else
                engine::log(LogLevel::Warn,
                            "fixture scenario %s: serverTime \"%s\" is not yyyy-mm-dd hh:mm:ss",
                            folder.c_str(), time->valuestring);
        }
        if (!cJSON_IsObject(doc)) {
            engine::log(LogLevel::Warn, "fixture scenario %s/scenario.json is not a JSON object",
                        folder.c_str());
        } else if (cJSON_IsString(base) && base->valuestring[0] != '\0') {
            // A base is named relative to the folder that holds the scenario.
            fs::path basePath(base->valuestring);
            // Folder /f/b with base "a" gives /f/a, a sibling.
            current = basePath.is_absolute() ? basePath.string()
                                             : (fs::path(folder).parent_path() / basePath).string();
        }
        // base and time point into doc, so it goes only after their texts are copied.
        cJSON_Delete(doc);
    }
}

std::optional<std::string> Scenario::find(const std::string& relative) const {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    for (const std::string& dir : _dirs) {
        std::string full = dir + "/" + relative;
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full;
    }
    return std::nullopt;
}

bool Scenario::isSafeRelativePath(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    size_t start = 0;
    // The <= lets a trailing slash show: "a/" reaches start 2, finds an empty part and is refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7f || c == '\\') return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Scenario::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file is no failure: it gives an empty string, not nullopt.
    if (in.bad()) return std::nullopt;
    return out.str();
}

std::string Scenario::path(const std::string& name) {
    const char* env = std::getenv("PELMORA_SOURCE_DIR");
#ifdef PELMORA_DEFAULT_SOURCE_DIR
    std::string root = env && *env ? env : PELMORA_DEFAULT_SOURCE_DIR;
#else
    std::string root = env && *env ? env : ".";
#endif
    return root + "/tests/fixtures/server/" + name;
}

std::optional<std::string> Scenario::named(const std::string& name) {
    // One folder name only: "a/b" passes the path check but is refused for its slash.
    if (!isSafeRelativePath(name) || name.find('/') != std::string::npos) return std::nullopt;
    const std::string dir = path(name);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    return dir;
}

} // namespace fixture
