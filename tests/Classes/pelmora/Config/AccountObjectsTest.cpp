// Replies of the profile, birthday, transfer, mission, suggestion-box, tutorial,
// user-data and item requests, and the reward records they are read into.
#include <gtest/gtest.h>
#include <memory>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigItemView.h"
#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Config/ConfigTutorial.h"
#include "Classes/pelmora/Config/ConfigTwitterAccount.h"
#include "Classes/pelmora/Config/ConfigUserData.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/RewardDtos.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/logic/InformationLogic.h"
#include "Classes/pelmora/logic/SNSIntegrationLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

namespace {

// The path of the finished request, as sendTo would have stored it.
struct MissionReceive : ConfigMissionReceive {
    // Stands in for sending: the reply is handled according to this path, so a test must set it
    // before it passes a reply in.
    void finished(const std::string& path) { m_apiPath = path; }
};
// The "status" of the reply as the request layer records it before setup.
struct ItemView : ConfigItemView {
    void status(int code) { m_resultCode = code; }
};

// A new object starts with one reference, and the pointer adds a second. Releasing the first
// leaves the pointer as the sole owner, so the object goes when the test ends.
template <class T> engine::RefPtr<T> make() {
    engine::RefPtr<T> p(new T());
    p->release();
    return p;
}

class AccountObjectsTest : public ::testing::Test {
protected:
    // Points everything written at a fresh folder, and sets the account id 100001 that the table
    // rows in these tests are stored under. The platform values are reset before the id is set,
    // since the other order would wipe it. The language parser is dropped so that no text read by
    // an earlier test remains.
    void SetUp() override {
        tmp = std::make_unique<testsupport::TempDir>("pelmora-account");
        dir = tmp->path();
        oldWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir + "/");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
        CCINIParserManager::destroyInstance();
    }
    void TearDown() override {
        // The account table belongs to the process, not to the fixture, so the row a test stored
        // for 100001 has to go before the next test.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        // The settings store keeps its file in the folder removed below.
        engine::UserDefault::destroyInstance();
        // Objects waiting in the pool are let go while the temporary folder is still the writable
        // path. The old path comes back next, and the folder is removed last.
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string dir, oldWritable;
};

TEST_F(AccountObjectsTest, ProfileReplies) {
    auto p = make<ConfigProfile>();
    p->setMessage("old");
    // The update type decides which field of the reply is read and where its value is stored.
    p->setUpdateType(ConfigProfile::UPDATE_MESSAGE);
    // The return value says that the reply could be read, not that the change was accepted. Status
    // 17 raises the flag for a refused word, and the message stays "old" although the reply
    // carries a text.
    ASSERT_TRUE(p->fromJSON(R"({"status":17,"result":{"profileMessage":"bad word"}})"));
    EXPECT_TRUE(p->isInputNGWord());
    EXPECT_EQ(p->message, "old");
    ASSERT_TRUE(p->fromJSON(R"({"status":0,"result":{"profileMessage":"accepted"}})"));
    EXPECT_FALSE(p->isInputNGWord());
    EXPECT_EQ(p->message, "accepted");
    // Another refusal that carries "result" takes the server's value; one without keeps it.
    ASSERT_TRUE(p->fromJSON(R"({"status":3,"result":{"profileMessage":"server's"}})"));
    EXPECT_EQ(p->message, "server's");
    EXPECT_FALSE(p->isInputNGWord());
    ASSERT_TRUE(p->fromJSON(R"({"status":3})"));
    EXPECT_EQ(p->message, "server's");
    // The heroine's name is read back under its own spelling.
    p->setUpdateType(ConfigProfile::UPDATE_HEROINE_NAME);
    // Two keys differ just in one capital letter, and the one with the capital N must win. Reading
    // the other would store "x".
    ASSERT_TRUE(p->fromJSON(R"({"status":0,"result":{"charactername":"x","characterName":"Hana"}})"));
    EXPECT_EQ(p->heroineName, "Hana");
    p->setUpdateType(ConfigProfile::UPDATE_NONE);
    // Without a pending update there is no field to write back, so the result is empty.
    EXPECT_TRUE(p->putBack().empty());

    EXPECT_EQ(p->getBirthdayFormatString(), "");
    // Four digits, the month before the day: "0705" is month 7, day 5. Before this the birthday
    // was empty, and the formatted text was empty too.
    p->setBirthday("0705");
    // Without a language file the format text is its own key; with "%d月%d日" it is filled.
    EXPECT_EQ(p->getBirthdayFormatString(), "00219");

    ConfigBirthDay* b = ConfigBirthDay::getInstance();
    ASSERT_TRUE(b->fromJSON(R"({"status":0,"result":{"isBirthday":true}})"));
    EXPECT_TRUE(b->nowBirthDay());
    // The birthday flag lives in a singleton, and destroying it is what clears the flag: the next
    // instance starts with false.
    ConfigBirthDay::destroyInstance();
    EXPECT_FALSE(ConfigBirthDay::getInstance()->nowBirthDay());
    ConfigBirthDay::destroyInstance();
}

// The birthday's language text is outside input: only its first two "%d" take the month and
// the day, "%%" is a percent sign, and any other conversion is shown as it is.
TEST_F(AccountObjectsTest, TheBirthdayTextFillsOnlyItsMonthAndDay) {
    // With month 7 and day 5, "%d %s %d %n" becomes "7 %s 5 %n": the numbers carry no leading
    // zero, and the foreign conversions are copied. A third "%d" has no value left and stays, and
    // so does a lone percent sign at the end of the text.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"%d/%d", "7/5"},       {"%s/%n", "%s/%n"},   {"%d %s %d %n", "7 %s 5 %n"},
        {"%d-%d-%d", "7-5-%d"}, {"%d%% %x", "7% %x"}, {"%", "%"},
    };
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    // Restricts the search to the temporary folder, so that the language file written in each
    // round is the one that is found. The old paths come back after the loop.
    files->setSearchPaths({dir + "/"});
    auto p = make<ConfigProfile>();
    p->setBirthday("0705");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tmp->write(testsupport::kLanguageFile, std::string("00219=") + c.text + "\n");
        // The parser keeps what it has read, so the file has to be read anew after each rewrite.
        CCINIParserManager::getInstance()->readLanguageFile();
        EXPECT_EQ(p->getBirthdayFormatString(), c.shown);
    }
    files->setSearchPaths(oldPaths);
}

// An accepted change whose reply leaves its field out (or null) keeps the value sent, with an
// error logged; an empty text would be written into the account.
TEST_F(AccountObjectsTest, AnAcceptedProfileReplyWithoutItsFieldKeepsTheValueSent) {
    struct Case {
        ConfigProfile::ProfileUpdateType type;
        // A pointer to a member lets one loop check three different fields: the value is set and
        // read back through it, whichever field the row names.
        std::string ConfigProfile::*field;
        const char* reply;
    } cases[] = {
        {ConfigProfile::UPDATE_BIRTH_YEAR_MONTH, &ConfigProfile::birthYearMonth,
         R"({"status":0,"result":{}})"},
        {ConfigProfile::UPDATE_BIRTHDAY, &ConfigProfile::birthday, R"({"status":0,"result":{"birth":null}})"},
        {ConfigProfile::UPDATE_PLAYER_NAME, &ConfigProfile::playerName,
         R"({"status":0,"result":{"characterName":"x"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        auto p = make<ConfigProfile>();
        (*p).*c.field = "sent";
        p->setUpdateType(c.type);
        // Starts listening just before the reply is read, so the single line expected below
        // belongs to that reply. The third row carries the key of another name, which must not
        // stand in for the missing one.
        ErrorLines errors;
        ASSERT_TRUE(p->fromJSON(c.reply));
        EXPECT_EQ((*p).*c.field, "sent");
        EXPECT_EQ(errors.lines.size(), 1u);
    }
}

TEST_F(AccountObjectsTest, TransferReplies) {
    // Without "result" the id store is left alone; with it, even on failure, the store is
    // written and read back (here without the platform's cipher, which reads as empty).
    PlatformUtils::_accountId = "old";
    auto c = make<ConfigChangeDevice>();
    // Set beforehand to show that a reply without "result" resets it and does not keep the success
    // of an earlier request.
    c->success = true;
    ASSERT_TRUE(c->fromJSON(R"({"status":0})"));
    EXPECT_FALSE(c->success);
    EXPECT_EQ(PlatformUtils::_accountId, "old");
    ASSERT_TRUE(c->fromJSON(R"({"status":0,"result":{"success":false,"sameDevice":true}})"));
    // The remaining fields are read even when the transfer itself did not succeed.
    EXPECT_TRUE(c->sameDevice);
    EXPECT_EQ(PlatformUtils::_accountId, "");
}

TEST_F(AccountObjectsTest, MissionReplies) {
    // Gold 5 and experience 6 are marker values. The reply below sends 999 for both, so a change
    // in either shows that too much was copied.
    TAccount account;
    account.accountId = 100001;
    account.gold = 5;
    account.exp = 6;
    TAccountDao::updateEntity(account);
    auto m = make<MissionReceive>();
    const char* three = R"({"status":0,"result":{"rewardList":[{"title":"a"},{"title":"b"},{"title":"c"}],
        "totalMissionPoint":30,"tAccountActivity":{"stamina":12,"lastStaminaUpdDate":"2027-01-01 00:00:00",
        "lastStaminaModSec":700,"gold":999,"exp":999}}})";
    m->finished(ConfigMissionReceive::API_RECEIVE);
    ASSERT_TRUE(m->fromJSON(three));
    // The path for a single receive takes just the first of the three rewards in the list.
    ASSERT_EQ(m->rewardList.size(), 1u);
    EXPECT_EQ(m->rewardList[0]->title, "a");
    EXPECT_EQ(m->totalMissionPoint, 30);
    // From the activity part just the three stamina fields go into the account row; gold and
    // experience keep the values stored above.
    const TAccount& row = TAccountDao::selectById(100001);
    EXPECT_EQ(row.stamina, 12);
    EXPECT_EQ(row.lastStaminaUpdDate, "2027-01-01 00:00:00");
    EXPECT_EQ(row.lastStaminaModSec, 700);
    EXPECT_EQ(row.gold, 5);
    EXPECT_EQ(row.exp, 6);

    // The same reply under the path for receiving all gives the whole list. An empty list in the
    // next reply then replaces it, so rewards do not pile up over several requests.
    m->finished(ConfigMissionReceive::API_RECEIVE_ALL);
    ASSERT_TRUE(m->fromJSON(three));
    EXPECT_EQ(m->rewardList.size(), 3u);
    ASSERT_TRUE(m->fromJSON(R"({"status":0,"result":{"rewardList":[],"totalMissionPoint":31}})"));
    EXPECT_TRUE(m->rewardList.empty());
    EXPECT_EQ(m->totalMissionPoint, 31);
    ASSERT_TRUE(m->fromJSON(R"({"status":0})"));
    // Without "result" the total stays at 31, so a missing answer is not taken for zero points.
    EXPECT_EQ(m->totalMissionPoint, 31);
    m->finished("mission/other");
    ASSERT_TRUE(m->fromJSON(three));
    // A path the class does not handle leaves no rewards behind, neither from this reply nor from
    // the one before.
    EXPECT_TRUE(m->rewardList.empty());
    m->finished(ConfigMissionReceive::API_RECEIVE);
    ASSERT_TRUE(m->fromJSON(R"({"status":0,"result":{"rewardList":[],"tAccountActivity":{"stamina":-5}}})"));
    // Copied as read: the activity record already reads a negative amount as 0.
    EXPECT_EQ(TAccountDao::selectById(100001).stamina, 0);

    auto pass = make<ConfigMissionPassReceive>();
    ASSERT_TRUE(
        pass->fromJSON(R"({"status":0,"result":{"missionPassRewardIdList":["12",34,"x","9000000000001"]}})"));
    // Ids may come as text or as numbers. A text without leading digits becomes 0 and keeps its
    // place in the list, and the last id needs 64 bits.
    EXPECT_EQ(pass->receivedRewardIdList, (std::vector<std::int64_t>{12, 34, 0, 9000000000001LL}));
}

TEST_F(AccountObjectsTest, RewardRecords) {
    MissionRewardDto m;
    // Filled with values that the map below does not contain, so that it shows whether the record
    // is cleared before it is read.
    m.title = "t";
    m.type = 4;
    m.missionId = 7;
    m.missionPoint = 9;
    m.setup({{"id", engine::Value("9000000000001")}, {"amount", engine::Value(3)}});
    EXPECT_EQ(m.id, 9000000000001LL);
    EXPECT_EQ(m.amount, 3);
    EXPECT_EQ(m.title, "");
    // A reused record keeps nothing of the reward before.
    EXPECT_EQ(m.type, 0);
    EXPECT_EQ(m.missionId, 0);
    EXPECT_EQ(m.missionPoint, 0);

    RewardCommonDto r;
    r.setup({{"objectType", engine::Value(1)},
             {"maxAmount", engine::Value(2)},
             {"objectId", engine::Value(3.0)},
             {"rewardCount", engine::Value(4)}});
    // This record works the other way round from the mission reward: a second setup changes just
    // the keys it is given, so the object type, maximum and id of the first call remain.
    r.setup({{"rewardCount", engine::Value(5)}});
    EXPECT_EQ(r.objectType, 1);
    EXPECT_EQ(r.maxAmount, 2);
    EXPECT_EQ(r.objectId, 3);
    EXPECT_EQ(r.rewardCount, 5);

    GameObjectDto g("name", GameObjectType{}, 1, 1);
    // The name given to the constructor is gone after setup, because the map has none. The id is
    // read up to the first character that is no digit, so "123abc" gives 123.
    g.setup({{"objectId", engine::Value("123abc")}});
    EXPECT_EQ(g.name, "");
    EXPECT_EQ(g.objectId, 123);
    g.setup({{"objectId", engine::Value("1e3")}}); // a text by its leading digits
    EXPECT_EQ(g.objectId, 1);

    GachaStampCardDto s;
    // A double holds whole numbers of this size exactly, being below 2 to the power of 53, so the
    // id arrives without rounding.
    s.setup({{"stampCardId", engine::Value(9000000000001.0)}, {"progressCount", engine::Value("4")}});
    EXPECT_EQ(s.stampCardId, 9000000000001LL);
    EXPECT_EQ(s.progressCount, 4);
}

TEST_F(AccountObjectsTest, SuggestionBox) {
    ConfigSuggestionboxTop* top = ConfigSuggestionboxTop::getInstance();
    // These are the values a screen sees before the first reply: the menu is shown, and both
    // limits are 0.
    EXPECT_TRUE(top->getIsVisibleMenu());
    EXPECT_EQ(top->getSuggestionPostMax(), 0);
    EXPECT_EQ(top->getSuggestionCommentMaxLength(), 0);
    // A pattern for one entry, filled with an id and a title. Two of the entries made from it
    // share the id 1 to test duplicates.
    const char* entry = R"({"suggestionId":%d,"priority":1,"startDate":"2027-01-01 00:00:00","endDate":"",)"
                        R"("newMarkEndDate":"2027-01-02 00:00:00","platform":1,"title":"%s","draftFlg":0,)"
                        R"("body":"b","status":1,"categoryId":2})";
    char a[512], b[512], c[512];
    std::snprintf(a, sizeof a, entry, 1, "first");
    std::snprintf(b, sizeof b, entry, 1, "second");
    std::snprintf(c, sizeof c, entry, 2, "third");
    // Both entries have the id 1, and the first one is expected to win. The check further down
    // finds the title "first" and not "second".
    ASSERT_TRUE(top->fromJSON(std::string(R"({"status":0,"result":{"suggestionBoxs":[)") + a + "," + b +
                              R"(],"suggestionCategories":[{"categoryId":2,"categoryName":"ideas"}],)"
                              R"("suggestionPostMax":3,"suggestionCommentMaxLength":200}})"));
    ASSERT_TRUE(top->fromJSON(std::string(R"({"status":0,"result":{"suggestionBoxs":[)") + a + "," + c +
                              R"(],"suggestionCategories":[{"categoryId":2,"categoryName":"ideas"}],)"
                              R"("suggestionPostMax":3,"suggestionCommentMaxLength":200}})"));
    // The second reply replaces the lists of the first. Had it been added to them, the category
    // would appear twice.
    EXPECT_EQ(top->getMSuggestionboxList().size(), 2u);
    EXPECT_EQ(top->getMSuggestionCategoryList().size(), 1u);
    EXPECT_EQ(top->getMSuggestionboxById(1).title, "first");
    EXPECT_GT(top->getMSuggestionboxById(1).startDate, 0);
    // An unknown id yields an empty entry with the id 0, so a caller can tell it from a found one.
    // An unknown category likewise yields an empty name.
    EXPECT_EQ(top->getMSuggestionboxById(7).suggestionId, 0);
    EXPECT_EQ(top->getCategoryNameById(2), "ideas");
    EXPECT_EQ(top->getCategoryNameById(9), "");
    EXPECT_EQ(top->getSuggestionPostMax(), 3);
    ASSERT_TRUE(top->fromJSON(R"({"status":0})"));
    // A reply without "result" empties the list but leaves the limits as they were.
    EXPECT_TRUE(top->getMSuggestionboxList().empty());
    EXPECT_EQ(top->getSuggestionPostMax(), 3);
    ConfigSuggestionboxTop::destroyInstance();
}

TEST_F(AccountObjectsTest, TutorialStepUserDataAndItems) {
    // The replies below name tables such as TUserItem, so the tables have to be registered before
    // any reply is read.
    PelmoraGameDataRegistrar::getInstance()->registAll();
    TAccount account;
    account.accountId = 100001;
    account.tutorial = 3;
    account.nickname = "keep";
    TAccountDao::updateEntity(account);
    auto tutorial = make<ConfigTutorial>();
    // The next tutorial step is stored even with status 17. The following reply, which has no such
    // field, leaves both the step and the rest of the row alone.
    ASSERT_TRUE(tutorial->fromJSON(R"({"status":17,"result":{"nextTutorial":9}})"));
    EXPECT_EQ(TAccountDao::selectById(100001).tutorial, 9);
    ASSERT_TRUE(tutorial->fromJSON(R"({"status":0,"result":{"other":1}})"));
    EXPECT_EQ(TAccountDao::selectById(100001).tutorial, 9);
    EXPECT_EQ(TAccountDao::selectById(100001).nickname, "keep");

    struct Case {
        const char* reply;
        bool accepted;
        bool failed;
    };
    // Reading and failing are separate answers. An empty result can be read but is marked as an
    // error, while an array at the top is not accepted at all and sets no error mark. In the last
    // row the result is itself JSON inside a string: "meta" names the columns, and each record
    // lists its values in that order, so the count becomes 4.
    const Case cases[] = {
        {R"({"result":""})", true, true},
        {R"({"result":{"user":{}}})", true, true},
        {R"([1,2])", false, false},
        {R"({"result":"{\"user\":{\"TUserItem\":{\"meta\":[\"accountId\",\"itemId\",\"num\"],\"records\":[[\"100001\",\"7\",4]]}}}"})",
         true, false},
    };
    for (const Case& c : cases) {
        auto data = make<ConfigUserData>();
        // Switched off so that reading a reply adds to the tables and does not clear them first.
        data->_isClearTable = false;
        EXPECT_EQ(data->fromJSON(std::string(c.reply)), c.accepted) << c.reply;
        EXPECT_EQ(data->_isError, c.failed) << c.reply;
    }
    EXPECT_EQ(TUserItemDao::selectById(100001, 7).num, 4);

    auto items = make<ItemView>();
    ASSERT_TRUE(items->fromJSON(
        R"({"status":0,"result":{"mItemList":[{"itemId":"7","itemName":"key","sortNo":2}]}})"));
    EXPECT_EQ(MItemDao::selectById(7).itemName, "key");
    EXPECT_EQ(MItemDao::selectById(7).sortNo, 2);
    EXPECT_EQ(TUserItemDao::selectById(100001, 7).num, 4);
    // The status is recorded by hand because in this setup no request layer does it; the number
    // inside the reply text alone is not enough.
    items->status(17);
    ASSERT_TRUE(items->fromJSON(
        R"({"status":17,"result":{"removeItemList":[{"tUserItem":{"accountId":"100001","itemId":"7","num":0}}]}})"));
    EXPECT_EQ(TUserItemDao::selectById(100001, 7).num, 4); // a refusal changes no table
    items->status(0);
    ASSERT_TRUE(items->fromJSON(
        R"({"status":0,"result":{"removeItemList":[{"tUserItem":{"accountId":"100001","itemId":"7","num":1}}]}})"));
    // The row in the removal list carries the amount that is left, so it is stored as it stands:
    // 1, not 4 minus 1.
    EXPECT_EQ(TUserItemDao::selectById(100001, 7).num, 1);
    // The fixture's TearDown resets just the account table, so the user and item tables filled
    // here are emptied by the test itself.
    UserDataManager::getInstance()->clearTableData();
    MItemDao::getInstance()->resetEntities(nullptr, false, false);
}

// A Twitter reply without its fields leaves no verification of an earlier one behind.
TEST_F(AccountObjectsTest, TwitterReplyReadsOnlyItsOwnFields) {
    auto account = make<ConfigTwitterAccount>();
    ASSERT_TRUE(account->fromJSON(R"({"status":0,"result":{"verified":true,"code":"x1"}})"));
    EXPECT_TRUE(account->verified);
    EXPECT_EQ(account->code, "x1");
    ASSERT_TRUE(account->fromJSON(R"({"status":0,"result":{}})"));
    EXPECT_FALSE(account->verified);
    EXPECT_EQ(account->code, "");
}

// The transfer password counts as on until a reply says otherwise: the SNS top reads it
// before its status reply has come.
TEST_F(AccountObjectsTest, TransferPasswordIsOnUntilAReplySaysOff) {
    ConfigChangeDeviceStatus::destroyInstance();
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    EXPECT_TRUE(status->getIsActivatePassword());
    struct Case {
        const char* reply;
        bool active;
    } cases[] = {
        {R"({"status":0,"result":{"isActivatePassword":false,"code":"a"}})", false},
        {R"({"status":0,"result":{}})", false}, // an empty result changes nothing
        {R"({"status":0,"result":{"code":"b"}})", true},
        {R"({"status":0,"result":{"isActivatePassword":0,"code":"c"}})", false},
        {R"({"status":0,"result":{"isActivatePassword":true,"code":"d"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_TRUE(status->fromJSON(c.reply));
        EXPECT_EQ(status->getIsActivatePassword(), c.active);
    }
    ConfigChangeDeviceStatus::destroyInstance();
}

TEST_F(AccountObjectsTest, SnsRewardAndNoticeBadges) {
    ConfigChangeDeviceStatus::destroyInstance();
    ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    // Before any reply has come there is no reward to offer.
    EXPECT_FALSE(SNSIntegrationLogic::isValidSnsReward());
    ASSERT_TRUE(
        status->fromJSON(R"({"status":0,"result":{"isActivateIntegrate":true,"isReceiveReward":false,)"
                         R"("integrateSnsRewardDtoList":[{"o":3,"c":100,"i":"9000000000001"}]}})"));
    EXPECT_TRUE(SNSIntegrationLogic::isValidSnsReward());
    // The id is sent as text and needs 64 bits; read as a 32-bit number it would not survive.
    EXPECT_EQ(status->getSnsReward().objectId, 9000000000001LL);
    // A reward list alone is not enough: the link must be on and the reward not yet taken.
    struct Case {
        const char* activate;
        const char* received;
        bool valid;
    };
    for (const Case& c :
         {Case{"true", "true", false}, Case{"false", "false", false}, Case{"true", "false", true}}) {
        SCOPED_TRACE(std::string(c.activate) + "/" + c.received);
        ASSERT_TRUE(status->fromJSON(std::string(R"({"status":0,"result":{"isActivateIntegrate":)") +
                                     c.activate + R"(,"isReceiveReward":)" + c.received +
                                     R"(,"integrateSnsRewardDtoList":[{"o":3,"c":100,"i":"7"}]}})"));
        EXPECT_EQ(SNSIntegrationLogic::isValidSnsReward(), c.valid);
    }
    // The last row above left a valid state, so just the missing reward can be the reason for the
    // answer to turn false.
    status->setupSNSReward({});
    EXPECT_FALSE(SNSIntegrationLogic::isValidSnsReward());
    ConfigChangeDeviceStatus::destroyInstance();

    TimeSyncLogic::getInstance()->resetForTesting();
    // The clock counts in milliseconds, while the stored time is in seconds: 1800000000000 becomes
    // the text "1800000000". The fixed clock is taken away again after the check.
    TimeSyncLogic::setDeviceClockForTesting([] { return 1800000000LL * 1000; });
    SNSIntegrationLogic::updateLastTimeShowSnsRewardPopup();
    EXPECT_EQ(CNUserDefault::getStringForKey(SNSIntegrationLogic::kLastShownKey), "1800000000");
    TimeSyncLogic::setDeviceClockForTesting(nullptr);

    auto notice = [](std::int64_t displayDate, int informationClass) {
        InformationListItemDto item;
        item.displayDate = displayDate;
        item.informationClass = informationClass;
        return item;
    };
    // With no opening time stored, any notice counts as new, even one dated 5 seconds after the
    // epoch.
    PelmoraOptionManager::getInstance()->setInformationOpenTime("", true);
    EXPECT_TRUE(InformationLogic::needNewBadge(notice(5, 0)));
    PelmoraOptionManager::getInstance()->setInformationOpenTime("2027-01-01 00:00:00", true);
    // Converted by the same helper from the same text, so the comparison does not depend on the
    // time zone of the machine.
    const std::int64_t closed = DateUtil::timeValueOf("2027-01-01 00:00:00");
    EXPECT_TRUE(InformationLogic::needNewBadge(notice(closed, 0)));
    // The limit itself still counts as new, one second earlier does not. The class 11 makes no
    // difference here, although it marks the notice as important in the next check.
    EXPECT_FALSE(InformationLogic::needNewBadge(notice(closed - 1, 11)));
    EXPECT_TRUE(InformationLogic::isImportantCell(notice(0, 11)));
    EXPECT_FALSE(InformationLogic::isImportantCell(notice(0, 1)));
}

} // namespace
