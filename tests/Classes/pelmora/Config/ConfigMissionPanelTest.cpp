// The panel missions' state: the counts of a sheet, only "1" marking a new clear, the last
// reward list of a mission winning, and a reply past the fixed storage (a third sheet, a
// tenth mission, a 21st reward) dropped without overrunning it; the sheet index stays in range.
#include "Classes/pelmora/Config/ConfigMissionPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/TestAccess.h"

namespace {

// The panel is a singleton, so it is destroyed after each test and the next one starts without
// sheets. setup() passes on the parsed reply as a whole, including its status. mission() builds an
// entry with both values as JSON text, the form in which they are compared.
class ConfigMissionPanelTest : public ::testing::Test {
protected:
    void TearDown() override { ConfigMissionPanel::destroyInstance(); }
    static void setup(const std::string& json) {
        ConfigMissionPanel::getInstance()->setup(
            CCJSONConverter::getInstance()->dictionaryFrom(json.c_str()));
    }
    static std::string mission(const char* clear, const char* isNew) {
        return std::string(R"({"clearStatus":")") + clear + R"(","isNewClear":")" + isNew + R"("})";
    }
};

// Before the first reply there is no sheet to read, and each getter must still answer. The reward
// type is the one that answers 1 instead of 0.
TEST_F(ConfigMissionPanelTest, AnEmptyObject) {
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    EXPECT_EQ(panel->getMissionCount(), 0);
    EXPECT_EQ(panel->getNewClearCount(), 0);
    EXPECT_EQ(panel->getClearedCount(), 0);
    EXPECT_EQ(panel->getCompleteRewardId(), 0);
    EXPECT_EQ(panel->getCompleteRewardType(), 1);
    EXPECT_EQ(panel->getCompleteRewardCount(), 0);
}

TEST_F(ConfigMissionPanelTest, CountsOfASheet) {
    // Five missions: three have status "2", two of them marked new, and two have status "1". A new
    // clear is not counted as cleared, so the counts are 2 new, 1 cleared and 2 not clear. The
    // mark "true" is not "1" and does not make its mission new.
    setup(
        std::string(
            R"({"status":0,"result":[{"missionGroupClearRewardList":[{"gameObjectType":"1x","objectId":77,
        "amount":1}],"missionList":[)") +
        mission("2", "1") + "," + mission("2", "0") + "," + mission("1", "true") + "," + mission("2", "1") +
        R"(,{"clearStatus":"1","missionRewardDtoList":[{"rewardList":[{"gameObjectType":"2","objectId":5,"amount":3}]},
          {"rewardList":[{"gameObjectType":"4","objectId":6,"amount":9}]}]}]}]})");
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    EXPECT_EQ(panel->getMissionCount(), 5);
    EXPECT_EQ(panel->getNewClearCount(), 2);
    EXPECT_EQ(panel->getClearedCount(), 1);
    EXPECT_EQ(panel->getNotClearCount(), 2);
    EXPECT_EQ(panel->getCompleteRewardId(), 77);
    EXPECT_EQ(panel->getCompleteRewardType(), 1);
    EXPECT_EQ(panel->getMissionRewardInfo(4).objectId, 6); // the later reward list wins
    EXPECT_EQ(panel->getMissionRewardInfo(4).gameObjectType, 4);
    EXPECT_EQ(panel->getMissionRewardInfo(9).objectId, 0); // outside the sheet
    // The two new clears become ordinary ones, so the cleared count rises from 1 to 3.
    panel->resetNewClear();
    EXPECT_EQ(panel->getNewClearCount(), 0);
    EXPECT_EQ(panel->getClearedCount(), 3);
    // Reading stops at the first character that is not a digit, so "16abc" gives 16. A sign or a
    // space in front gives 0. Values above 2147483647 are held there, even when the text is far
    // longer than a 64-bit number.
    const struct {
        const char* text;
        int type;
    } types[] = {{"", 0},
                 {"16abc", 16},
                 {"abc", 0},
                 {"-5", 0},
                 {" 7", 0},
                 {"1500000000", 1500000000},
                 {"2147483647", 2147483647},
                 {"2147483648", 2147483647},
                 {"99999999999999999999999", 2147483647}};
    for (const auto& t : types)
        EXPECT_EQ(ConfigMissionPanel::setRewardObjectType(t.text), t.type) << t.text;

    setup(R"({"status":3,"result":[]})"); // refused: nothing changes
    EXPECT_EQ(panel->getMissionCount(), 5);
}

TEST_F(ConfigMissionPanelTest, AReplyPastTheStorageIsCutAndTheSheetStaysInRange) {
    std::string missions;
    // Twelve missions against room for nine, and below that 25 rewards against room for 20.
    for (int i = 0; i < 12; ++i)
        missions += (i ? "," : "") + mission("1", "0");
    std::string rewards;
    for (int i = 0; i < 25; ++i)
        rewards +=
            std::string(i ? "," : "") + R"({"gameObjectType":"2","objectId":)" + std::to_string(i + 1) + "}";
    const std::string sheet = R"({"missionList":[)" + missions + "]}";
    // The first sheet has one mission with too many rewards, and the other two have too many
    // missions each. The limits are thus checked apart from each other, and the third sheet is one
    // more than can be kept.
    setup(R"({"status":0,"result":[{"missionList":[{"missionRewardDtoList":[{"rewardList":[)" + rewards +
          R"(]}]}]},)" + sheet + "," + sheet + "]}");
    ConfigMissionPanel* panel = ConfigMissionPanel::getInstance();
    EXPECT_EQ(panel->getMissionCount(), 1);
    EXPECT_EQ(panel->getMissionList()[0].rewardCount, 20);
    // Moves to index 1, the last of the two kept sheets. The two calls after the next check must
    // stay there, neither moving on to 2 nor wrapping round to 0.
    panel->setNextSheet();
    EXPECT_EQ(panel->getMissionCount(), 9);
    panel->setNextSheet();
    panel->setNextSheet();
    EXPECT_EQ(testsupport::TestAccess::currentSheetOf(*panel), 1);
    // An accepted reply sets the sheet index back to 0 even when it carries no result.
    setup(R"({"status":0})");
    EXPECT_EQ(testsupport::TestAccess::currentSheetOf(*panel), 0);
}

} // namespace
