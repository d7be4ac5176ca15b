/*
 * Turns the bytes of a text file into key and value pairs and answers lookups from them.
 * parseWithFile creates the object and loads it through initWithFile, which passes the file's
 * bytes to parseText. The getObjectByKey overloads work on a copy of the stored value, so the map
 * keeps the raw text with its escapes and placeholders. A missing key comes back as its own text.
 */
#include "Classes/pelmora/base/CCINIParser.h"

#include <cstdlib>
#include <cstring>

#include "engine/platform/FileUtils.h"

CCINIParser* CCINIParser::parseWithFile(const char* path, const char* fallback) {
    auto* parser = new CCINIParser();
    // Handed to the pool before loading, so the null return below needs no delete. A caller that
    // keeps the parser must retain it.
    parser->autorelease();
    if (parser->initWithFile(path)) return parser;
    if (fallback && parser->initWithFile(fallback)) return parser;
    return nullptr;
}

bool CCINIParser::initWithFile(const char* path) {
    if (!path) return false;
    long size = 0;
    unsigned char* data = engine::FileUtils::getInstance()->getFileData(path, "r", &size);
    if (!data) return false;
    parseText(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    // The buffer belongs to this method; parseText has copied what it needs into the map.
    std::free(data);
    return true;
}

void CCINIParser::parseText(const char* data, std::size_t size) {
    std::string line;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        // Either half of a "\r\n" ends a line; the empty line between the two is skipped below.
        if (c != '\n' && c != '\r' && c != '\0') {
            line += c;
            continue;
        }
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        // The first "=" splits the line, so "a=b=c" stores "b=c" under "a". Spaces are kept on
        // both sides, and a line without "=" is dropped.
        if (eq != std::string::npos) m_map[line.substr(0, eq)] = line.substr(eq + 1);
        line.clear();
    }
    // An unterminated last line is not a line.
}

std::string CCINIParser::getObjectByKey(std::string key) {
    auto it = m_map.find(key);
    if (it == m_map.end()) return key;
    std::string value = it->second;
    return StringReplace(value, "\\n", "\n");
}

std::string CCINIParser::getObjectByKey(std::string key, const char* count, va_list arguments) {
    auto it = m_map.find(key);
    if (it == m_map.end()) return key;
    std::string value = it->second;
    // A null or non-numeric count gives 0, and then no argument is read. With "2", the loop fills
    // "{0}" and "{1}".
    const int n = count ? std::atoi(count) : 0;
    const char* arg = n > 0 ? va_arg(arguments, const char*) : nullptr;
    for (int i = 0; arg && i < n; ++i) {
        StringReplace(value, "{" + std::to_string(i) + "}", arg);
        // Leaves before va_arg would read past the last argument passed.
        if (i + 1 >= n) break;
        arg = va_arg(arguments, const char*);
    }
    // Runs after the filling, so a "\n" escape inside an argument becomes a line feed too.
    return StringReplace(value, "\\n", "\n");
}

std::string CCINIParser::getObjectByKey(std::string key, const char* count, ...) {
    va_list arguments;
    va_start(arguments, count);
    std::string result = getObjectByKey(std::move(key), count, arguments);
    va_end(arguments);
    return result;
}

// Edits text in place and returns the same reference. An empty from would match at every position
// and the loop would not end.
std::string& CCINIParser::StringReplace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size(); // the inserted text is not searched again
    }
    return text;
}

// Appends to out without clearing it and keeps empty pieces: "a,,b" split at "," adds "a", "" and
// "b".
void CCINIParser::SplitString(const std::string& text, const std::string& delimiter,
                              std::vector<std::string>& out) {
    if (delimiter.empty()) {
        out.push_back(text);
        return;
    }
    std::size_t start = 0, at;
    while ((at = text.find(delimiter, start)) != std::string::npos) {
        out.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    out.push_back(text.substr(start));
}
