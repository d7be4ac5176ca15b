/*
 * Parses text .fnt descriptions into page, character and kerning tables and keeps each parsed font
 * in a map keyed by its path. A call to get returns a cached font at once; otherwise it reads the
 * file, lets parse split every line into a tag and key=value pairs, and stores the result only if
 * at least one character was found. Failures are not remembered, so the next call tries the file
 * again. The returned pointers belong to the cache and dangle after purgeCachedData.
 */
#include "engine/2d/BMFontConfiguration.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/ResourcePath.h"

namespace engine {

namespace {
std::unordered_map<std::string, std::unique_ptr<BMFontConfiguration>>& cache() {
    static std::unordered_map<std::string, std::unique_ptr<BMFontConfiguration>> c;
    return c;
}

// key=value pairs of one line; values may be quoted.
std::unordered_map<std::string, std::string> pairsOf(const std::string& line) {
    std::unordered_map<std::string, std::string> out;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(k, i - k);
        // A word without "=" is dropped; i already stands at its end, so the outer loop moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value, and i then lands past n,
            // which ends the loop.
            if (end == std::string::npos) end = n;
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            std::size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            value = line.substr(v, i - v);
        }
        out[key] = value;
    }
    return out;
}

// A missing key and a value that is not a number both give 0, so callers cannot tell them from a
// written 0.
float num(const std::unordered_map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0.f : std::strtof(it->second.c_str(), nullptr);
}
} // namespace

BMFontConfiguration* BMFontConfiguration::get(const std::string& fntFile) {
    auto& c = cache();
    auto it = c.find(fntFile);
    if (it != c.end()) return it->second.get();
    std::string text =
        resolveResourcePath(fntFile).empty() ? "" : FileUtils::getInstance()->getStringFromFile(fntFile);
    if (text.empty()) {
        log(LogLevel::Error, "BMFont: cannot open %s", fntFile.c_str());
        return nullptr;
    }
    auto cfg = std::make_unique<BMFontConfiguration>();
    if (!cfg->parse(text, fntFile)) {
        log(LogLevel::Error, "BMFont: %s has no characters", fntFile.c_str());
        return nullptr;
    }
    // The map holds unique_ptrs, so adding further fonts never moves a configuration handed out
    // before.
    return c.emplace(fntFile, std::move(cfg)).first->second.get();
}

void BMFontConfiguration::purgeCachedData() {
    cache().clear();
}

bool BMFontConfiguration::parse(const std::string& text, const std::string& fntPath) {
    std::string dir;
    auto slash = fntPath.find_last_of('/');
    // The slash is kept: "fonts/a.fnt" gives "fonts/", and its page "a.png" becomes "fonts/a.png".
    if (slash != std::string::npos) dir = fntPath.substr(0, slash + 1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t sp = line.find_first_of(" \t");
        // Tags are compared whole, so a line such as "chars count=95" matches no branch and is
        // skipped.
        std::string tag = line.substr(0, sp);
        auto kv = pairsOf(sp == std::string::npos ? "" : line.substr(sp));
        if (tag == "info") {
            face = kv["face"];
            // The size may be written as a negative number; -32 is stored as 32.
            fontSize = std::abs(num(kv, "size"));
        } else if (tag == "common") {
            lineHeight = num(kv, "lineHeight");
            base = num(kv, "base");
        } else if (tag == "page") {
            int id = static_cast<int>(num(kv, "id"));
            // The bound limits how far a page id can grow the vector. Pages may come in any order,
            // and ids that are skipped leave empty names.
            if (id < 0 || id > 255) continue;
            if (pageFiles.size() <= static_cast<std::size_t>(id))
                pageFiles.resize(static_cast<std::size_t>(id) + 1);
            pageFiles[static_cast<std::size_t>(id)] = dir + kv["file"];
        } else if (tag == "char") {
            BMFontDef d;
            double id = num(kv, "id");
            // Accepts Unicode code points only, which drops ids such as -1. These pass through
            // num's float unharmed, as it holds whole numbers exactly up to 16777216.
            if (id < 0 || id > 0x10FFFF) continue;
            d.id = static_cast<char32_t>(id);
            d.rect = Rect(num(kv, "x"), num(kv, "y"), num(kv, "width"), num(kv, "height"));
            d.xOffset = num(kv, "xoffset");
            d.yOffset = num(kv, "yoffset");
            d.xAdvance = num(kv, "xadvance");
            d.page = static_cast<int>(num(kv, "page"));
            chars[d.id] = d;
        } else if (tag == "kerning") {
            double a = num(kv, "first"), b = num(kv, "second");
            if (a < 0 || b < 0) continue;
            kerning[{static_cast<char32_t>(a), static_cast<char32_t>(b)}] = num(kv, "amount");
        }
    }
    return !chars.empty();
}

const BMFontDef* BMFontConfiguration::find(char32_t c) const {
    auto it = chars.find(c);
    return it == chars.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerningFor(char32_t first, char32_t second) const {
    // The pair is ordered: an amount stored for A then V says nothing about V then A.
    auto it = kerning.find({first, second});
    return it == kerning.end() ? 0.f : it->second;
}

} // namespace engine
