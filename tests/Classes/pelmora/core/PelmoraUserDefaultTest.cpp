/*
 * Checks the settings layers above the engine's store: CNUserDefault, which turns some keys into
 * per-account ones before it reads or writes, and PelmoraUserDefault, which adds removal of a
 * single key. The account id set through PlatformUtils is the state the first tests share; it is
 * looked at on each access, so the same key reaches another entry as soon as the id changes. The
 * removal tests read the saved XML file besides asking the live store, because a removal has to
 * reach the disk and not just memory.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraUserDefault.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JniRegistry.h"
#include "tests/support/CoreTestSupport.h"

namespace {
using coretest::CoreTest;
using SettingsTest = CoreTest;

TEST_F(SettingsTest, PerAccountKeysGetTheAccountSuffixOnlyWhenKnown) {
    // The rows with a trailing space and a capital P are near misses of per-account keys. They
    // stay without a suffix, so the match is on the exact whole key, with no trimming or case
    // folding.
    struct Case {
        const char* key;
        bool perAccount;
    } cases[] = {
        {"pelmora:memory_mode_myset_normal_save", true},
        {"pelmora:memory_mode_myset_high_save", true},
        {"pelmora:current_world_id", true},
        {"pelmora:latest_area_group_id", true},
        {"pelmora:battle_speed_flag", true},
        {"pelmora:battle_speed_flag ", false},
        {"Pelmora:current_world_id", false},
        {"pelmora:bgm_volume", false},
    };
    for (const auto& c : cases) {
        // An empty id counts as no account: the key comes back as it went in, without a dangling
        // "_".
        PlatformUtils::set64AccoutId("");
        EXPECT_EQ(CNUserDefault::getCNKey(c.key), c.key) << c.key;
        PlatformUtils::set64AccoutId("123");
        EXPECT_EQ(CNUserDefault::getCNKey(c.key),
                  c.perAccount ? std::string(c.key) + "_123" : std::string(c.key))
            << c.key;
    }
}

TEST_F(SettingsTest, ValueWrittenBeforeLoginIsNotSeenAfterIt) {
    // No account id is set yet, so the value lands under the plain key, where the raw store finds
    // it.
    CNUserDefault::setBoolForKey("pelmora:battle_speed_flag", true);
    EXPECT_TRUE(store()->getBoolForKey("pelmora:battle_speed_flag"));
    PlatformUtils::set64AccoutId("77");
    // The read now asks for "pelmora:battle_speed_flag_77", which does not exist. There is no
    // fallback to the plain entry, so the default false comes back.
    EXPECT_FALSE(CNUserDefault::getBoolForKey("pelmora:battle_speed_flag"));
    CNUserDefault::setBoolForKey("pelmora:battle_speed_flag", true);
    EXPECT_TRUE(store()->getBoolForKey("pelmora:battle_speed_flag_77"));
}

TEST_F(SettingsTest, TwoAccountsKeepTheirOwnPerAccountValuesAndShareTheRest) {
    PlatformUtils::set64AccoutId("1");
    CNUserDefault::setDoubleForKey("pelmora:latest_area_group_id", 11);
    CNUserDefault::setStringForKey("shared", "one");
    PlatformUtils::set64AccoutId("2");
    CNUserDefault::setDoubleForKey("pelmora:latest_area_group_id", 22);
    EXPECT_EQ(CNUserDefault::getStringForKey("shared"), "one");
    EXPECT_EQ(CNUserDefault::getDoubleForKey("pelmora:latest_area_group_id"), 22);
    // Back on id 1 the value is still 11: the 22 went to the entry ending in "_2" and overwrote
    // nothing.
    PlatformUtils::set64AccoutId("1");
    EXPECT_EQ(CNUserDefault::getDoubleForKey("pelmora:latest_area_group_id"), 11);
}

TEST_F(SettingsTest, EachKeyedAccessLogsOneLineAndNullKeysNone) {
    int lines = 0;
    // The sink holds a reference to the local counter, so it has to be removed before the test
    // returns. The text filter keeps other log lines out of the count.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& text) {
        if (text.find("#### CNUserDefault key=") != std::string::npos) ++lines;
    });
    CNUserDefault::setIntegerForKey("pelmora:current_world_id", 3);
    CNUserDefault::getIntegerForKey("other", 1);
    // A null key is accepted but not logged, which leaves two lines: one for the write and one for
    // the read of "other".
    CNUserDefault::getIntegerForKey(nullptr, 1);
    engine::removeLogSink(sink);
    EXPECT_EQ(lines, 2);
}

TEST_F(SettingsTest, TypedStoreRemovesOneKeyAndFlushes) {
    auto* s = PelmoraUserDefault::getInstance();
    s->setBoolForKey("k", true);
    s->setBoolForKey("keep", true);
    s->removeDataForKey("k");
    s->removeDataForKey("never-written");
    EXPECT_FALSE(s->getBoolForKey("k"));
    // The removal is on disk before the store goes (its teardown would save it anyway).
    std::ifstream file(engine::UserDefault::getXMLFilePath());
    // The extra parentheses around the first iterator matter: without them this would declare a
    // function instead of reading the file.
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("keep"), std::string::npos) << saved;
    // Searching for the whole attribute is needed, as a bare "k" would also be found in "keep".
    EXPECT_EQ(saved.find("key=\"k\""), std::string::npos) << saved;
    // A fresh store from the file agrees.
    PelmoraUserDefault::destroyInstance();
    // The instance is fetched anew because the pointer s is stale once the store has been
    // destroyed.
    EXPECT_FALSE(PelmoraUserDefault::getInstance()->getBoolForKey("k"));
    EXPECT_TRUE(PelmoraUserDefault::getInstance()->getBoolForKey("keep"));
    EXPECT_EQ(PelmoraUserDefault::sharedUserDefault(), engine::UserDefault::getInstance());
}

// Where the Java side offers it, the key is deleted there (a key never written as well),
// and the store is flushed after it.
TEST_F(SettingsTest, RemovalGoesThroughTheJavaSettingsClassWhenOffered) {
    auto* jni = engine::JniRegistry::getInstance();
    const std::string& cls = names::PelmoraUserDefault::JAVA_SETTINGS_CLASS;
    std::vector<std::string> asked;
    // Stands in for the Java method: it notes the key and does the deletion itself. It refers to
    // the local vector, so the class is unregistered before the test ends.
    jni->registerStaticMethod(
        cls, "deleteValueForKey", "(Ljava/lang/String;)V", [&](const engine::JniCall& c) {
            asked.push_back(c.arg(0).asString());
            engine::UserDefault::getInstance()->deleteValueForKey(c.arg(0).asString().c_str());
            return engine::JniValue();
        });
    auto* s = PelmoraUserDefault::getInstance();
    s->setBoolForKey("k", true);
    s->removeDataForKey("k");
    s->removeDataForKey("never-written");
    jni->unregisterClass(cls);
    EXPECT_EQ(asked, (std::vector<std::string>{"k", "never-written"}));
    EXPECT_FALSE(s->getBoolForKey("k"));
    std::ifstream file(engine::UserDefault::getXMLFilePath());
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved.find("key=\"k\""), std::string::npos) << saved;
}

} // namespace
