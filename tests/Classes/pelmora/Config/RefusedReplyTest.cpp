// Request objects fed a refusal (a status the request layer does not route itself) by the
// fixture server: the screen is told of the end with the status (of an error, where it reads
// none), and no table, flag or stored value changes. The same body with status 0 does change
// what each row looks at, so a row would see a refusal taken as success.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/Config/ConfigPresentSaleOrb.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

template <class T> engine::RefPtr<ConfigBase> made() {
    engine::RefPtr<ConfigBase> request(new T());
    request->release();
    return request;
}

struct Row {
    const char* name;
    const char* path;
    std::function<engine::RefPtr<ConfigBase>()> make;
    const char* result; // the "result" of both replies
    std::function<std::string(ConfigBase*)> look;
};
// The rows whose screens read no status: their refusal is told as an error.
bool toError(const std::string& path) {
    return path == "event/bp/getPurchase" || path == "account/present/saleOneOrb";
}

std::string guildState(ConfigBase*) {
    return std::to_string(GuildBelongingDao::getInstance()->isJoinedGuild()) + " " +
           GuildBasisDao::getInstance()->find().guildName;
}

std::string coins(ConfigBase*) {
    const TCoin& row = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    return std::to_string(row.coin) + "/" + std::to_string(row.fCoin);
}

// The guild's one sent invitation, 30, held again by each fresh object of the row.
engine::RefPtr<ConfigBase> withdrawalOfInvitation30() {
    using engine::Value;
    using engine::ValueMap;
    GuildInvitationOutboxDao::getInstance()->resetEntities({Value(ValueMap{
        {"guildInviteId", Value("30")}, {"userInfo", Value(ValueMap{{"accountId", Value("800")}})}})});
    auto* answer = new ConfigGuildInvitationReply();
    answer->setGuildInviteId(30);
    engine::RefPtr<ConfigBase> request(answer);
    answer->release();
    return request;
}

const Row kRows[] = {
    {"guild creation", "guild/organize/create", made<ConfigGuildCreate>,
     R"({"basisDto":{"guildId":9,"guildName":"Refused"}})", guildState},
    {"guild name check", "guild/organize/validateCreation", made<ConfigGuildCreationValidate>,
     R"({"guildNameValidationResult":3,"guildProfileValidationResult":4})",
     [](ConfigBase* r) {
         auto* v = static_cast<ConfigGuildCreationValidate*>(r);
         return std::to_string(v->guildNameValidationResult) +
                std::to_string(v->guildProfileValidationResult);
     }},
    {"guild invitation candidates", "guild/invite/candidates", made<ConfigGuildInvitationCandidate>,
     R"({"searchResultList":[{"accountId":"5","nickName":"A"}]})",
     [](ConfigBase* r) {
         return std::to_string(static_cast<ConfigGuildInvitationCandidate*>(r)->userList.size());
     }},
    {"friend receive switch", "account/friend/changeReceiveSwitch", made<ConfigFriendChangeSwitch>,
     R"({"receiveSwitch":1})",
     [](ConfigBase* r) {
         return std::to_string(static_cast<ConfigFriendChangeSwitch*>(r)->getResultStatus());
     }},
    {"facility investment", "guild/facility/invest", made<ConfigFacilityInvest>,
     R"({"investResult":{"beforeLevel":1,"beforeInvestPoint":10,"afterFacility":{"facilityId":1,"facilityLevel":2,"investPoint":20}}})",
     [](ConfigBase* r) {
         auto* f = static_cast<ConfigFacilityInvest*>(r);
         return std::to_string(f->beforeLevel) + " " + std::to_string(f->afterLevel) + " " +
                std::to_string(f->afterInvestPoint);
     }},
    {"mission pass purchase", "event/bp/getPurchase",
     [] { return engine::RefPtr<ConfigBase>(ConfigBpPurchase::create()); },
     R"({"rewardDtoList":[{"objectType":2,"objectId":7,"num":1}],"paymentItem":{"paymentItemId":3}})",
     [](ConfigBase* r) { return std::to_string(static_cast<ConfigBpPurchase*>(r)->rewardDtoList.size()); }},
    {"orb recovery for stones", "scoremode/orb/recovery", made<ConfigScoreModeOrbCure>,
     R"({"coin":3,"fcoin":4})", coins},
    {"sale of one orb", "account/present/saleOneOrb", made<ConfigPresentSaleOrbOne>,
     R"({"afterGold":900,"presentIdList":[]})",
     [](ConfigBase* r) {
         return std::to_string(TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).gold) + " " +
                std::to_string(static_cast<ConfigPresentSaleOrbOne*>(r)->isSold);
     }},
    {"gift code", "campaign/code/regist", made<ConfigSerial>,
     R"({"serialCodeResultStatus":0,"presentResultList":[{"objectType":3,"count":100}]})",
     [](ConfigBase* r) {
         auto* code = static_cast<ConfigSerial*>(r);
         return std::to_string(code->serialCodeResultStatus) + " " +
                std::to_string(code->getResultList().size());
     }},
};

class RefusedReplyTest : public GameRequestTest {
protected:
    // Sends a fresh object of the row with its reply and returns what the row looks at.
    std::string answer(const Row& row, int status, int* resultCode = nullptr) {
        const std::string path = row.path;
        server->setReply(path, R"({"status":)" + std::to_string(status) + R"(,"result":)" + row.result + "}");
        engine::RefPtr<ConfigBase> request = row.make();
        Listener listener;
        request->setDelegate(&listener);
        EXPECT_TRUE(request->sendTo(path));
        waitIdle();
        EXPECT_EQ(listener.events,
                  std::vector<std::string>{(status != 0 && toError(path) ? "error " : "end ") + path});
        request->setDelegate(nullptr);
        if (resultCode) *resultCode = request->getResultCode();
        return row.look(request.get());
    }
};

TEST_F(RefusedReplyTest, ARefusedRequestChangesNothingAndTheScreenGetsItsStatus) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        GuildBelongingDao::getInstance()->setJoinedGuild(false);
        GuildBasisDao::getInstance()->update(GuildBasis());
        TCoinDao::deleteEntity(TCoinDao::selectById(PlatformUtils::getAccountId<long long>()));
        int code = 0;
        const std::string before = answer(row, 11, &code);
        EXPECT_EQ(code, 11);
        // Against a fresh object: what the refusal left is what a fresh object shows.
        engine::RefPtr<ConfigBase> fresh = row.make();
        EXPECT_EQ(before, row.look(fresh.get())) << "the refusal changed something";
        EXPECT_NE(answer(row, 0, &code), before) << "the row looks at what a success changes";
        EXPECT_EQ(code, 0);
    }
}

// An answer to an invitation takes it out of both boxes whatever the reply: a refused
// withdrawal too, its status kept for the screen.
TEST_F(RefusedReplyTest, AnAnswerToAnInvitationRemovesItAlsoWhenRefused) {
    for (int status : {0, 11}) {
        SCOPED_TRACE(status);
        int code = -1;
        const Row row{"withdrawal of a guild invitation", "guild/invite/cancel", withdrawalOfInvitation30,
                      "{}", [](ConfigBase*) {
                          return std::to_string(GuildInvitationOutboxDao::getInstance()->findAll().size());
                      }};
        EXPECT_EQ(answer(row, status, &code), "0");
        EXPECT_EQ(code, status);
    }
}

// The entry screen keeps one object for every code it sends: a refused code after a granted
// one must not read as granted again.
TEST_F(RefusedReplyTest, ARefusedGiftCodeAfterAGrantedOneIsNoGrant) {
    engine::RefPtr<ConfigSerial> code(new ConfigSerial());
    code->release();
    Listener listener;
    code->setDelegate(&listener);
    const std::string path = "campaign/code/regist";
    struct Step {
        const char* reply;
        int verdict;
    };
    for (const Step& step : {Step{R"({"status":0,"result":{"serialCodeResultStatus":0}})", 0},
                             Step{R"({"status":11,"result":{"errorCode":3}})", 1},
                             Step{R"({"status":0,"result":{"serialCodeResultStatus":0}})", 0},
                             Step{R"({"status":11,"result":{"serialCodeResultStatus":2}})", 2},
                             Step{R"({"status":11,"result":{"serialCodeResultStatus":0}})", 1}}) {
        SCOPED_TRACE(step.reply);
        server->setReply(path, step.reply);
        ASSERT_TRUE(code->sendTo(path.c_str()));
        waitIdle();
        EXPECT_EQ(code->serialCodeResultStatus, step.verdict);
    }
    code->setDelegate(nullptr);
}

} // namespace
