// Where a refusal goes, over every request path: to the end handler of the screens that
// read the status, as an error everywhere else; and the request objects whose refusal
// empties what they hold, through the request layer.
#include "Classes/pelmora/Config/RefusalScreens.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Config/ConfigPresentReceive.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::GameRequestTest;
using requestfixture::Listener;

// Adds nothing to ConfigBase, so where a refusal goes depends on the path and the base class, not
// on how a particular request reads its reply.
class PlainRequest : public ConfigBase {};

// The code and the message are both looked for afterwards, so they must match the 12007 and "Not
// now" expected in the test.
constexpr const char* kRefusal = R"({"status":12007,"result":{"errorCode":3,"errorMsg":"Not now"}})";

class RefusalScreensTest : public GameRequestTest {
protected:
    // Sends request to path with the server's reply, and what the delegate was told.
    std::vector<std::string> send(ConfigBase* request, const std::string& path, const std::string& reply) {
        server->setReply(path, reply);
        Listener listener;
        // The listener lives only for this call, so the delegate is cleared again before
        // returning; otherwise a request that is sent again would hold a pointer to a dead object.
        request->setDelegate(&listener);
        EXPECT_TRUE(request->sendTo(path, false, false));
        // The reply is handled after sendTo returns, so the events are complete only once the
        // request layer is idle.
        waitIdle();
        request->setDelegate(nullptr);
        return listener.events;
    }
};

// Each path of the registry refused with a status no table knows.
TEST_F(RefusalScreensTest, EveryPathTakesItsRefusalWhereItsScreenReadsIt) {
    // A set, so that a path named by several rows is sent once.
    std::set<std::string> paths;
    for (const reqpath::Row& row : reqpath::rows())
        paths.insert(*row.path);
    // Without this check an empty registry would let the loop below pass with nothing tested.
    ASSERT_GT(paths.size(), 100u);
    for (std::string path : paths) {
        // The path is a copy, since elements of a set cannot be changed. The form without the
        // slash is used for the reply, the look-up and the expected event alike.
        if (!path.empty() && path.front() == '/') path.erase(0, 1); // as the server is asked
        SCOPED_TRACE(path);
        engine::RefPtr<PlainRequest> request(new PlainRequest());
        // The object starts with one reference and the RefPtr adds its own; releasing the first
        // leaves the RefPtr as sole owner.
        request->release();
        // The expected event is taken from the same table that the screens' paths are listed in,
        // so this checks that the request layer follows the table, not that the table lists the
        // right paths.
        const bool reads = refusalscreens::reads(path);
        EXPECT_EQ(send(request.get(), path, kRefusal),
                  std::vector<std::string>{(reads ? "end " : "error ") + path});
        EXPECT_EQ(request->getResultCode(), 12007);
        // The status is kept either way; the error state below is checked only for paths whose
        // screen does not read it.
        if (reads) continue;
        EXPECT_TRUE(refusalreaders::isRefused(*request));
        EXPECT_EQ(request->getErrorMSG(), "Not now");
        EXPECT_TRUE(request->getCloseAble());
        EXPECT_FALSE(request->getLoginAble());
    }
}

// Objects whose refusal empties what an earlier reply left, or whose screen reads only some
// statuses: a success first, then the refusal, both through the request layer.
TEST_F(RefusalScreensTest, RequestObjectsReadTheirOwnRefusals) {
    struct Case {
        const char* name;
        std::function<ConfigBase*()> request; // owned elsewhere or retained by the case
        std::string path;
        const char* success;
        const char* refusal;
        bool end;                      // the screen is told of the end (else of an error)
        // Must be false after the success and true after the refusal; the first check shows that
        // the refusal really had something to clear.
        std::function<bool()> emptied; // what the refusal left holds
    };
    // The cases capture these three by reference, so they have to be declared before the table and
    // live as long as it does.
    engine::RefPtr<ConfigMissionReceive> mission(new ConfigMissionReceive());
    mission->release();
    engine::RefPtr<ConfigMissionPassReceive> pass(new ConfigMissionPassReceive());
    pass->release();
    engine::RefPtr<ConfigPresentReceive> present(new ConfigPresentReceive());
    present->release();
    // Some cases share a path and differ only in status: for missions 84 is told as an end and 57
    // as an error, for presents 56 and 57 likewise. The campaign runs from 2000 to 2037 so that it
    // counts as current while the test runs. The suggestion box is the odd one: its refusal
    // carries a list, so its check looks for id 2 in place of the id 1 that the success left, not
    // for an empty list.
    const Case cases[] = {
        {"jewel exchange", [] { return ConfigJewelExchangeExchange::getInstance(); },
         ConfigJewelExchangeExchange::RequestTag,
         R"({"status":0,"result":{"parcelName":"Box","parcelImage":"box.png","exchangeCount":2}})",
         R"({"status":87})", true,
         [] {
             auto* x = ConfigJewelExchangeExchange::getInstance();
             return x->getParcelName().empty() && x->getExchangeCount() == 0;
         }},
        {"ticket group", [] { return ConfigTicketExchange::getInstance(); },
         reqpath::ConfigTicketExchange::groupList,
         R"({"status":0,"result":{"exchangeGroupTitle":"A","exchangeEndDate":"2030-01-01 00:00:00","exchangeDtoList":[{"exchangeId":1}]}})",
         R"({"status":87})", true,
         [] {
             auto* x = ConfigTicketExchange::getInstance();
             return x->getSceneTitle().empty() && x->getExchangeTargetList().empty();
         }},
        {"campaigns", [] { return ConfigCampaign::getInstance(); }, reqpath::ConfigCampaign::url,
         R"({"status":0,"result":{"list":[{"campaignId":5,"startDate":"2000-01-01 00:00:00","endDate":"2037-12-31 23:59:59"}]}})",
         R"({"status":61})", true, [] { return !ConfigCampaign::getInstance()->isCampaignById(5); }},
        {"mission received elsewhere", [&] { return mission.get(); }, reqpath::ConfigMissionReceive::receive,
         R"({"status":0,"result":{"rewardList":[{"objectType":1,"objectId":1,"count":1}]}})",
         R"({"status":84})", true, [&] { return mission->rewardList.empty(); }},
        {"mission refused", [&] { return mission.get(); }, reqpath::ConfigMissionReceive::receive,
         R"({"status":0,"result":{"rewardList":[{"objectType":1,"objectId":1,"count":1}]}})",
         R"({"status":57})", false, [&] { return mission->rewardList.empty(); }},
        {"pass refused", [&] { return pass.get(); }, reqpath::MissionPass::receive,
         R"({"status":0,"result":{"missionPassRewardIdList":["3"]}})", R"({"status":57})", false,
         [&] { return pass->receivedRewardIdList.empty(); }},
        {"present not received", [&] { return present.get(); }, reqpath::ConfigPresentReceive::receiveOneEx,
         nullptr, R"({"status":56,"result":{}})", true, [] { return true; }},
        {"present refused", [&] { return present.get(); }, reqpath::ConfigPresentReceive::receiveOneEx,
         nullptr, R"({"status":57,"result":{}})", false, [&] { return !present->isReceived; }},
        {"suggestion box", [] { return ConfigSuggestionboxTop::getInstance(); },
         ConfigSuggestionboxTop::API_PATH, R"({"status":0,"result":{"suggestionBoxs":[{"suggestionId":1}]}})",
         R"({"status":63,"result":{"suggestionBoxs":[{"suggestionId":2}]}})", false,
         [] {
             const auto list = ConfigSuggestionboxTop::getInstance()->getMSuggestionboxList();
             return list.size() == 1 && list[0].suggestionId == 2; // read as any reply is
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The singleton cases fetch their instance anew, while both mission cases get the same
        // object, so the second one's success has to fill again what the first one's refusal
        // emptied.
        ConfigBase* request = c.request();
        // The two present cases have no success reply and send only the refusal; for status 56 the
        // event is all that is checked.
        if (c.success) {
            EXPECT_EQ(send(request, c.path, c.success), std::vector<std::string>{"end " + c.path});
            EXPECT_FALSE(c.emptied()) << "the success left nothing to empty";
        }
        EXPECT_EQ(send(request, c.path, c.refusal),
                  std::vector<std::string>{(c.end ? "end " : "error ") + c.path});
        EXPECT_TRUE(c.emptied());
    }
    // These four instances outlive the test, so they are destroyed to keep the replies read here
    // from reaching later tests.
    ConfigJewelExchangeExchange::destroyInstance();
    ConfigTicketExchange::destroyInstance();
    ConfigCampaign::destroyInstance();
    ConfigSuggestionboxTop::destroyInstance();
}

} // namespace
