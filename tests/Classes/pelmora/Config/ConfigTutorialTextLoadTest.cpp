// The tutorial's story texts laid out per step: the file's elements go to the steps with
// messages only, short or missing files leave the rest empty with story id -1, and the
// request form sends its unit as decimal text.
#include "Classes/pelmora/Config/ConfigTutorialTextLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

// Fixture that lets the loader read a JSON file made on the spot. SetUp points the engine's file
// search at a temporary folder, write() puts the file there under the loader's own name, and ids()
// turns the loaded steps into a plain list that a test can compare in one go.
class ConfigTutorialTextLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The search paths sit in a shared instance, so they are kept here and put back in
        // TearDown; otherwise later tests in the same process would go on looking in this folder.
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({tmp.path() + "/"});
    }
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths(saved); }
    // Elements with story ids 1000 + k, each one unit of one line "k"; `emptyAt` has no units.
    void write(int elements, int emptyAt = -1) {
        std::string json = R"({"storyMessageInfo":[)";
        for (int k = 0; k < elements; ++k) {
            json += (k ? "," : "") + std::string(R"({"sceneStoryId":)") + std::to_string(1000 + k) +
                    R"(,"sceneMessageList":[)";
            // The default -1 matches no k, so without a second argument each element gets its
            // unit.
            if (k != emptyAt)
                json += R"({"storyTextList":[{"seqNo":1,"textString":")" + std::to_string(k) + R"("}]})";
            json += "]}";
        }
        tmp.write(ConfigTutorialTextLoad::kFile, json + "]}");
    }
    // The walk runs to getTextListSize(), so comparing with an expected list also checks the
    // number of steps, 26.
    static std::vector<std::int64_t> ids(const ConfigTutorialTextLoad& load) {
        std::vector<std::int64_t> out;
        for (int i = 0; i < load.getTextListSize(); ++i)
            out.push_back(load.getStoryIdByIndex(i));
        return out;
    }
    testsupport::TempDir tmp{"pelmora-tutorial-text"};
    std::vector<std::string> saved;
};

TEST_F(ConfigTutorialTextLoadTest, ElementsGoToTheStepsWithMessagesOnly) {
    write(16, 2);
    engine::RefPtr<ConfigTutorialTextLoad> load(new ConfigTutorialTextLoad());
    // The RefPtr holds its own reference, so the one from new is dropped here and the object goes
    // with the pointer.
    load->release();
    load->loadTutorialStoryText();
    // The 16 elements fill the places that are not -1, in file order: step 3 has no messages, so
    // element 3 (id 1003) lands on step 4.
    const std::vector<std::int64_t> expected = {1000, 1001, 1002, -1,   1003, 1004, 1005, 1006, -1,
                                                1007, -1,   1008, 1009, -1,   1010, -1,   1011, -1,
                                                1012, -1,   -1,   1013, 1014, 1015, -1,   -1};
    EXPECT_EQ(ids(*load), expected);
    ASSERT_EQ(load->getStoryTextByIndex(4).size(), 1u);
    EXPECT_EQ(load->getStoryTextByIndex(4)[0][0].textString, "3");
    EXPECT_TRUE(load->getStoryTextByIndex(2).empty()) << "an element without units keeps its story id";
    // Index 26 is one past the last step and -1 one before the first; both give the empty answer
    // instead of reading outside the list.
    EXPECT_TRUE(load->getStoryTextByIndex(26).empty());
    EXPECT_EQ(load->getStoryIdByIndex(-1), -1);
}

TEST_F(ConfigTutorialTextLoadTest, AShortOrMissingFileLeavesTheLaterStepsEmpty) {
    write(1);
    engine::RefPtr<ConfigTutorialTextLoad> one(new ConfigTutorialTextLoad());
    one->release();
    one->loadTutorialStoryText();
    std::vector<std::int64_t> expected(26, -1);
    expected[0] = 1000;
    EXPECT_EQ(ids(*one), expected);

    tmp.write(ConfigTutorialTextLoad::kFile, "");
    engine::RefPtr<ConfigTutorialTextLoad> none(new ConfigTutorialTextLoad());
    none->release();
    none->loadTutorialStoryText();
    EXPECT_EQ(ids(*none), std::vector<std::int64_t>(26, -1));
}

TEST_F(ConfigTutorialTextLoadTest, TheRequestFormSendsItsUnitAsText) {
    engine::RefPtr<ConfigTutorialTextLoad> load(new ConfigTutorialTextLoad());
    load->release();
    // The id does not fit in 32 bits, so a narrowing on the way would change its digits.
    load->unitId = 9000000001;
    const engine::ValueMap body = load->putBack();
    ASSERT_EQ(body.at("unitId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(body.at("unitId").asString(), "9000000001");
}

} // namespace
