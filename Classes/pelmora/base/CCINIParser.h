#pragma once
// Reads key=value text files (the language text file) into an ordered map.
#include <cstdarg>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class CCINIParser : public engine::Ref {
public:
    // A parser filled from path, or from fallback when path cannot be read; null
    // when neither can.
    static CCINIParser* parseWithFile(const char* path, const char* fallback);

    // Adds every pair of the file (later values replace earlier ones); false when
    // the file cannot be read.
    bool initWithFile(const char* path);

    // The value with "\n" escapes turned into line feeds, or the key itself.
    std::string getObjectByKey(std::string key);
    // Also fills the placeholders "{0}", "{1}", ... with the count arguments (C texts).
    std::string getObjectByKey(std::string key, const char* count, va_list arguments);
    std::string getObjectByKey(std::string key, const char* count, ...);

    static std::string& StringReplace(std::string& text, const std::string& from, const std::string& to);
    static void SplitString(const std::string& text, const std::string& delimiter,
                            std::vector<std::string>& out);

private:
    // Adds the pairs of the file's text.
    void parseText(const char* data, std::size_t size);

    std::map<std::string, std::string> m_map;
};
