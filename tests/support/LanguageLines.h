#pragma once
// Lines added to the running language table the way the game fills it: written to a file and
// read through the parser.
#include <string>

#include <gtest/gtest.h>

#include "Classes/pelmora/base/CCINIParser.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// Where the game reads its texts from.
inline constexpr const char* kLanguageFile = "pelmora/data/appv6009/language_cn.ini";

// Adds "key=value" lines (each ended by a line feed) to parser, later values replacing earlier.
inline void addLanguageLines(CCINIParser* parser, const std::string& lines) {
    if (!parser) return;
    TempDir folder("language");
    folder.write("lines.ini", lines);
    // A file that fails to write or read adds nothing: the cases would pass untested.
    EXPECT_TRUE(parser->initWithFile(folder.file("lines.ini").c_str()));
}

// The same for the table the screens read.
inline void addLanguageLines(const std::string& lines) {
    addLanguageLines(CCINIParserManager::getInstance()->TextINIManagerCN(), lines);
}

} // namespace testsupport
