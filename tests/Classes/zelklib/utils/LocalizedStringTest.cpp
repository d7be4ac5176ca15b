// The two shipped localisation files answer every key the error and recovery popups
// ask for, with the placeholders those popups fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/zelklib/utils/LocalizedString.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Application.h"
#include "tests/support/TempDir.h"

namespace {

// An application whose language the test picks. Lookups take no application argument, so an
// instance has to be alive while they run for its language to count.
class LanguageApp : public engine::Application {
public:
    explicit LanguageApp(engine::LanguageType l) : language(l) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    engine::LanguageType getCurrentLanguage() override { return language; }
    engine::LanguageType language;
};

// Counts the places where what occurs. The search moves on by 2 because both placeholders looked
// for are two characters long: "%s and %s" has hits at 0 and 7 and gives 2. When a hit ends the
// text, p + 2 equals its length and find answers npos.
int count(const std::string& text, const char* what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 2))
        ++n;
    return n;
}

// One expected key and how many placeholders of each kind its text must hold. A text with more of
// them than the popup supplies would make a printf-style fill read arguments that were never
// passed.
struct Key {
    const char* key;
    int names;  // "%s" the popup fills with the monster's name
    int counts; // "%d" the popup fills with item counts
};
// Keys are matched letter for letter, so DEAD_QUEST_ERRPR_TITLE has to be spelt this way in the
// files too. The zeros are checked as well: a stray placeholder in a plain text fails the test.
constexpr Key kKeys[] = {
    {"NETWORK_ERROR_TITLE", 0, 0},
    {"NETWORK_ERROR_DETAIL", 0, 0},
    {"RETRY_BUTTON", 0, 0},
    {"GIVEUP_BUTTON", 0, 0},
    {"YES_BUTTON", 0, 0},
    {"NO_BUTTON", 0, 0},
    {"OK_BUTTON", 0, 0},
    {"RECOVERY_CONFIRM_TITLE", 0, 0},
    {"ERROR_GIVEUP_CONFIRM_TITLE", 0, 0},
    {"ERROR_GIVEUP_CONFIRM_DETAIL", 0, 0},
    {"EXIT_QUEST_MENU_TITLE", 0, 0},
    {"DEAD_QUEST_ERRPR_TITLE", 0, 0},
    {"QUEST_LIST_BUTTON", 0, 0},
    {"RESUMPTION_TITLE", 0, 0},
    {"CHASEBOSS_TITLE", 2, 0},
    {"CHASEBOSS_MESSAGE", 0, 0},
    {"RECOVERY_PLAYER_HP_USE_PORTION_TITLE", 0, 0},
    {"RECOVERY_PLAYER_HP_USE_PORTION_MSG", 0, 0},
    {"RECOVERY_HP_USE_PORTION_TITLE", 1, 0},
    {"RECOVERY_HP_USE_PORTION_MSG", 0, 0},
    {"RECOVERY_BUTTON", 0, 0},
    {"BOSS_RUN_AWAY_TITLE", 1, 0},
    {"BOSS_RUN_AWAY_TIPS", 0, 0},
    {"TO_QUEST_RESULT", 0, 0},
    {"GIANT_MONSTER_RECOVERY_USE_TITLE", 0, 0},
    {"RECOVERY_ITEM_COUNT", 0, 2},
    {"DEAD_GIANT_MONSTER_ERRPR_TITLE", 0, 0},
};

// Reads the resource files of the source tree rather than files written by a test. The parameter
// is the device language.
class LocalizedResourcesTest : public ::testing::TestWithParam<engine::LanguageType> {
protected:
    void SetUp() override {
        LocalizedStringResetForTests();
        // Without the variable the path is relative, so the tests must then run from the folder
        // that contains resources.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                     "/resources/");
    }
    void TearDown() override { LocalizedStringResetForTests(); }
    testsupport::TempFileRoot dir; // restores the file utilities afterwards
};

TEST_P(LocalizedResourcesTest, EveryPopupKeyHasItsText) {
    LanguageApp app(GetParam());
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.key);
        // Held as a std::string so that the comparison with k.key goes by content, not by address.
        // A missing key is answered with the key itself, so a different text shows that the file
        // has an entry.
        const std::string text = LocalizedString(k.key, nullptr);
        EXPECT_NE(k.key, text);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(k.names, count(text, "%s"));
        EXPECT_EQ(k.counts, count(text, "%d"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedResourcesTest,
                         ::testing::Values(engine::LanguageType::ENGLISH, engine::LanguageType::JAPANESE));

// Guards against both languages being served from one file, which the test above would not notice.
// GetParam has no value in a TEST_F, so the languages are named here.
TEST_F(LocalizedResourcesTest, TheTwoFilesDiffer) {
    std::string en, jp;
    {
        // The inner scope destroys the English application before the Japanese one is constructed,
        // so the two never exist together.
        LanguageApp app(engine::LanguageType::ENGLISH);
        en = LocalizedString("RETRY_BUTTON", nullptr);
    }
    // The English table is still loaded here and has to be dropped so that the next lookup reads
    // the other file.
    LocalizedStringResetForTests();
    LanguageApp app(engine::LanguageType::JAPANESE);
    jp = LocalizedString("RETRY_BUTTON", nullptr);
    EXPECT_NE(en, jp);
}

// The table read from a file in the writable folder.
class LocalizedStringTest : public ::testing::Test {
protected:
    // Several expectations below depend on which lookup does the loading, so each test has to
    // start with no table loaded.
    void SetUp() override { LocalizedStringResetForTests(); }
    void TearDown() override { LocalizedStringResetForTests(); }
    testsupport::TempFileRoot dir;
};

TEST_F(LocalizedStringTest, ParsesEntryLines) {
    dir.write("Localized_en", "/* header */\n"
                              "\"TITLE\" = \"Network error\";\n"
                              "KEY=value\n"
                              "\"ESC\" = \"x\\ny\";\n"
                              "\"URL\" = \"http://x\";\n"
                              "\"CR\" = \"x\";\r\n"
                              "\"DUP\" = \"first\";\n"
                              "\"DUP\" = \"second\";\n"
                              "\"EMPTY\" = \"\";\n"
                              "noequals\n"
                              "\t\"LAST\"\t=\t\"end\";");
    EXPECT_STREQ("Network error", LocalizedString("TITLE", nullptr));
    EXPECT_STREQ("value", LocalizedString("KEY", nullptr));
    EXPECT_STREQ("x\ny", LocalizedString("ESC", nullptr));
    // The line whose value contains // yields no entry, so the key comes back.
    EXPECT_STREQ("URL", LocalizedString("URL", nullptr));
    // A carriage return follows the semicolon, so the semicolon is not the last character of the
    // line, and the closing quote, semicolon and return all stay in the value.
    EXPECT_STREQ("x\";\r", LocalizedString("CR", nullptr));
    EXPECT_STREQ("first", LocalizedString("DUP", nullptr));
    EXPECT_STREQ("end", LocalizedString("LAST", nullptr));
    EXPECT_STREQ("MISSING", LocalizedString("MISSING", nullptr));
    EXPECT_STREQ("", LocalizedString("EMPTY", nullptr)); // table already loaded
}

TEST_F(LocalizedStringTest, EmptyValueOnLoadingCallAnswersKey) {
    dir.write("Localized_en", "\"EMPTY\" = \"\";\n\"A\" = \"a\";\n");
    EXPECT_STREQ("EMPTY", LocalizedString("EMPTY", nullptr));
    EXPECT_STREQ("", LocalizedString("EMPTY", nullptr));
    // A key the file lacks, asked on the call that loads it, answers the key too.
    LocalizedStringResetForTests();
    EXPECT_STREQ("NONE", LocalizedString("NONE", nullptr));
    // Finding A shows that the previous call did load the file, although it answered with its own
    // key.
    EXPECT_STREQ("a", LocalizedString("A", nullptr));
}

TEST_F(LocalizedStringTest, MissingFileRetriesLater) {
    EXPECT_STREQ("A", LocalizedString("A", nullptr));
    // Written only after the first lookup, so the second has to try the file again.
    dir.write("Localized_en", "\"A\" = \"a\";\n");
    EXPECT_STREQ("a", LocalizedString("A", nullptr));
}

// The English file is present too, so ignoring the device language would give "en" rather than a
// missing key.
TEST_F(LocalizedStringTest, JapaneseDeviceReadsJapaneseFile) {
    dir.write("Localized_en", "\"A\" = \"en\";\n");
    dir.write("Localized_jp", "\"A\" = \"jp\";\n");
    LanguageApp app(engine::LanguageType::JAPANESE);
    EXPECT_STREQ("jp", LocalizedString("A", nullptr));
}

} // namespace
