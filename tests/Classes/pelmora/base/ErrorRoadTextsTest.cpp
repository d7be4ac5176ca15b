// The texts that refusals and failed requests show: each says what went wrong, and none reads
// as the success that the same screen shows when the request goes through.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

std::map<std::string, std::string> languageTexts() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/pelmora/data/appv6009/language_cn.ini");
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 6 && line[5] == '=') texts[line.substr(0, 5)] = line.substr(6);
    return texts;
}

bool containsWord(const std::string& text, const std::string& word) {
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(word) != std::string::npos;
}

TEST(ErrorRoadTexts, NoRefusalReadsAsTheSuccessOfItsScreen) {
    const std::map<std::string, std::string> texts = languageTexts();
    ASSERT_FALSE(texts.empty());
    struct Case {
        const char* road;
        const char* error;   // shown when the request is refused or fails
        const char* success; // shown on the same screen when it goes through ("" for none)
    } cases[] = {
        {"training refused for want of material (12007)", "02724", "01150"},
        {"evolution refused: a material locked", "00948", "00942"},
        {"evolution refused: a material missing", "00949", "00942"},
        {"party edit refused: the party locked (12056)", "00858", "00865"},
        {"party member change refused (12056)", "00849", "00865"},
        {"item shop purchase failed", "01406", ""},
        {"limited item purchase failed", "01413", ""},
        {"friend search found nobody", "00529", "00526"},
        {"friend application refused", "00535", "00526"},
        {"friend application from another prince refused", "01046", "00887"},
        {"purchase refused by the store", "00210", "10014"},
        {"purchase not started", "00213", "10014"},
        {"download failed", "01438", ""},
        {"gift code refused", "01376", ""},
    };
    // Words only a success says.
    const char* successWords[] = {"complete",   "you bought", "were set", "was set",   "was saved",
                                  "were saved", "was sent",   "received", "was linked"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_TRUE(texts.count(c.error)) << c.error << " has no text";
        const std::string& words = texts.at(c.error);
        if (*c.success) {
            ASSERT_TRUE(texts.count(c.success)) << c.success << " has no text";
            EXPECT_NE(words, texts.at(c.success)) << c.error << " reads as " << c.success;
        }
        for (const char* w : successWords)
            EXPECT_FALSE(containsWord(words, w)) << c.error << " \"" << words << "\" says \"" << w << "\"";
    }
}

} // namespace
