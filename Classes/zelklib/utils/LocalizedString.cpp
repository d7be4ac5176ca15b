/*
 * Translates keys through a table filled from a language file on the first lookup. loadTable picks
 * the file and feeds it line by line to parseLine, which stores the pairs in the map behind
 * table(). An unknown key comes back as itself, so that pointer lives only as long as the caller's
 * key.
 */
#include "Classes/zelklib/utils/LocalizedString.h"

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"

namespace {

std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> t;
    return t;
}

void trimBoth(std::string& s, const char* set) {
    size_t b = s.find_first_not_of(set);
    if (b == std::string::npos) {
        s.clear();
        return;
    }
    size_t e = s.find_last_not_of(set);
    s = s.substr(b, e - b + 1);
}

void trimFront(std::string& s, char c) {
    size_t b = s.find_first_not_of(c);
    s.erase(0, b == std::string::npos ? s.size() : b);
}

void trimBack(std::string& s, char c) {
    size_t e = s.find_last_not_of(c);
    s.erase(e == std::string::npos ? 0 : e + 1);
}

// A comment marker anywhere drops the whole line, even inside a quoted value.
void parseLine(const std::string& line) {
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos ||
        line.find("*/") != std::string::npos)
        return;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    trimBoth(key, " \t");
    trimFront(key, '"');
    trimBack(key, '"');
    trimBoth(value, " \t");
    trimFront(value, '"');
    // The semicolon stands outside the closing quote, so it has to go first: "Yes"; becomes Yes";
    // then Yes" and last Yes.
    trimBack(value, ';');
    trimBack(value, '"');
    // Turns the two characters backslash and n into one real line break.
    for (size_t p = value.find("\\n"); p != std::string::npos; p = value.find("\\n", p + 1))
        value.replace(p, 2, "\n");
    // The first entry of a repeated key wins.
    table().try_emplace(key, value);
}

bool loadTable() {
    engine::LanguageType language = engine::LanguageType::ENGLISH;
    if (auto* app = engine::Application::getInstance()) language = app->getCurrentLanguage();
    const char* name = language == engine::LanguageType::JAPANESE ? "Localized_jp" : "Localized_en";
    auto* fu = engine::FileUtils::getInstance();
    std::string path = fu->fullPathForFilename(name);
    if (path.empty() || !fu->isFileExist(path)) {
        engine::log(engine::LogLevel::Warn, "LocalizedString: %s not found", name);
        return false;
    }
    std::string text = fu->getStringFromFile(path);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        parseLine(text.substr(start, end - start));
        // After a last line with no line break this passes the size and ends the loop.
        start = end + 1;
    }
    return true;
}

} // namespace

const char* LocalizedString(const char* key, const char* comment) {
    (void)comment;
    if (!key) return "";
    auto& t = table();
    // An empty table counts as not loaded, so after a failed load each call tries the file again.
    if (!t.empty()) {
        auto it = t.find(key);
        return it == t.end() ? key : it->second.c_str();
    }
    loadTable();
    auto it = t.find(key);
    if (it == t.end() || it->second.empty()) return key;
    return it->second.c_str();
}

// Texts returned from the table earlier dangle after this.
void LocalizedStringResetForTests() {
    table().clear();
}
