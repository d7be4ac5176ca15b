/*
 * Checks the language texts at two levels: a parser that turns key=value text into lookups, and
 * the manager that reads the language file, answers by key and fills numbered placeholders. The
 * parser cases need no file. The manager tests share a fixture that writes a small file into a
 * temporary root. As the manager is one instance for the whole process, the fixture destroys it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParser.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// Each key's lookup in a table read from text; a key the table lacks answers itself.
TEST(CCINIParser, LineFormat) {
    using Lookups = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        // A std::string because one case holds a NUL; its explicit length of 19 keeps the "d=4"
        // behind it.
        std::string text;
        // Also lists keys that must be absent: for "k = v" the lookup of "k" answers "k", which
        // shows that the stored key is "k " with its space.
        Lookups expected;
    } cases[] = {
        {"first = splits", "a=b=c\n", Lookups{{"a", "b=c"}, {"a=b", "a=b"}}},
        {"spaces belong to key and value", "k = v\n", Lookups{{"k ", " v"}, {"k", "k"}}},
        {"unterminated last line dropped", "a=1\nb=2", Lookups{{"a", "1"}, {"b", "b"}}},
        {"terminated last line kept", "a=1\nb=2\n", Lookups{{"a", "1"}, {"b", "2"}}},
        {"later value wins", "a=1\na=2\n", Lookups{{"a", "2"}}},
        {"lines without = ignored", "[section]\n; comment\nplain\nx=y\n",
         Lookups{{"x", "y"}, {"[section]", "[section]"}, {"plain", "plain"}}},
        {"section with = is a pair", "[a=b]\n", Lookups{{"[a", "b]"}}},
        {"CRLF, CR, NUL and empty lines", std::string("a=1\r\n\r\nb=2\rc=3\0d=4\n", 19),
         Lookups{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"\r", "\r"}}},
        {"empty key", "=v\n", Lookups{{"", "v"}}},
    };
    for (const Case& c : cases) {
        // A new parser for each case, since keys such as "a" recur and an earlier pair would
        // answer for a later one.
        CCINIParser parser;
        testsupport::addLanguageLines(&parser, c.text);
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(value, parser.getObjectByKey(key)) << c.name << ": " << key;
    }
}

class LanguageText : public ::testing::Test {
protected:
    void SetUp() override {
        CCINIParserManager::destroyInstance();
        // In these literals \\n puts a backslash and an n into the file, while \n ends the entry.
        root.write(testsupport::kLanguageFile, "02368=Hello\n"
                                               "00001=x\\ny\n"
                                               "00002={0}/{1}\n"
                                               "00003={1}{0}{1}\n"
                                               "00004={0}\n"
                                               "00005=line {0}\\nnext\n");
    }
    void TearDown() override {
        CCINIParserManager::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // As a member it exists before SetUp writes into it and goes only after TearDown.
    testsupport::TempFileRoot root;
};

TEST_F(LanguageText, Lookups) {
    auto* m = CCINIParserManager::getInstance();
    EXPECT_EQ("Hello", m->getCNLang("02368"));
    EXPECT_EQ("x\ny", m->getCNLang("00001"));
    EXPECT_EQ("99999", m->getCNLang("99999"));
    EXPECT_EQ("99999", m->getCNLang("99999", "1", "A"));
}

// A key the table lacks shows as itself, whichever lookup asked, and nothing is logged.
TEST_F(LanguageText, AnAbsentKeyAnswersItselfQuietly) {
    std::vector<std::string> lines;
    // Collects only lines that name the key, so unrelated logging cannot fail the test. The sink
    // holds a reference to the local vector and must be removed before that goes out of scope.
    const int sink = engine::addLogSink([&lines](engine::LogLevel, const std::string& line) {
        if (line.find("98765") != std::string::npos) lines.push_back(line);
    });
    auto* m = CCINIParserManager::getInstance();
    EXPECT_EQ("98765", m->getCNLang("98765"));
    EXPECT_EQ("98765", m->getCNLang("98765", "1", "A"));
    EXPECT_EQ("Hello", m->getCNLang("02368"));
    engine::removeLogSink(sink);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LanguageText, Placeholders) {
    auto* m = CCINIParserManager::getInstance();
    // The second argument is the count as text; the texts after it fill {0}, {1} in order.
    EXPECT_EQ("A/B", m->getCNLang("00002", "2", "A", "B"));
    // A placeholder may repeat: {1}{0}{1} with A and B gives BAB.
    EXPECT_EQ("BAB", m->getCNLang("00003", "2", "A", "B"));
    // Count 0 or a null first argument fills nothing, escapes still apply.
    EXPECT_EQ("line {0}\nnext", m->getCNLang("00005", "0", "A"));
    EXPECT_EQ("line {0}\nnext", m->getCNLang("00005", "1", static_cast<const char*>(nullptr)));
    // Inserted text is not searched again by its own pass...
    EXPECT_EQ("{0}", m->getCNLang("00004", "1", "{0}"));
    // ...but by the later ones.
    EXPECT_EQ("B/B", m->getCNLang("00002", "2", "{1}", "B"));
    // A backslash and n inside an inserted text becomes a line break too.
    EXPECT_EQ("a\nb/c", m->getCNLang("00002", "2", "a\\nb", "c"));
    // Only count arguments are read.
    EXPECT_EQ("A/{1}", m->getCNLang("00002", "1", "A", "B"));
}

TEST_F(LanguageText, MissingFileAnswersKeyAndRetries) {
    std::filesystem::remove(root.file(testsupport::kLanguageFile));
    auto* m = CCINIParserManager::getInstance();
    EXPECT_EQ("02368", m->getCNLang("02368"));
    // A failed read leaves no table behind, so a later lookup tries the file again.
    EXPECT_EQ(nullptr, m->TextINIManagerCN());
    root.write(testsupport::kLanguageFile, "02368=Back\n");
    // Makes the file layer forget what it remembers of paths, so the file written just now is
    // searched for afresh.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ("Back", m->getCNLang("02368"));
}

TEST_F(LanguageText, ReadAgainReplacesTable) {
    auto* m = CCINIParserManager::getInstance();
    EXPECT_EQ("Hello", m->getCNLang("02368"));
    root.write(testsupport::kLanguageFile, "02368=New\n");
    m->readLanguageFile();
    EXPECT_EQ("New", m->getCNLang("02368"));
    // The new file has no 00001, so the key answers itself: reading again replaces the old entries
    // and does not merge with them.
    EXPECT_EQ("00001", m->getCNLang("00001"));
}

} // namespace
