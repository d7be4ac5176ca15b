// The box copy: the reply split into the presents and orbs tabs in reply order, the box's
// counts kept while the history is shown, removal of the first matching present, the
// count texts and dates as the cells show them, and a stored item row.
#include "Classes/pelmora/Config/ConfigPresent.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <string>
#include <vector>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"

namespace {

using namespace presentfixture;

std::vector<std::int64_t> ids(const std::vector<ConfigPresent::PresentInfo>& list) {
    std::vector<std::int64_t> out;
    for (const auto& p : list)
        out.push_back(p.presentId);
    return out;
}

class ConfigPresentTest : public PresentRequestTest {};

TEST_F(ConfigPresentTest, TheBoxSplitsIntoTabsAndTheHistoryKeepsTheBadges) {
    ConfigPresent* present = ConfigPresent::getInstance();
    auto events = send(present, reqpath::ConfigPresent::listEx, R"({"status":0,"result":{"presentList":[
        {"presentId":"1","objectType":2,"count":1234567,"addDate":"2026-12-01 10:20:30",
         "mItem":{"itemId":801,"itemType":1,"itemImageId":"ite_801.png"}},
        {"presentId":2,"objectType":7,"count":1},
        {"presentId":"4294967297","objectType":3,"count":999,"addDate":"no colon"},
        {"presentId":4,"objectType":7,"count":0},
        {"presentId":5,"objectType":16,"count":100000,"memoryPieceRarity":5},
        "not a present"]}})");
    EXPECT_EQ(events, (std::vector<std::string>{"end account/present/listEx"}));
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":200,"offset":0})");
    EXPECT_FALSE(present->isHistoryMode());
    EXPECT_EQ(ids(present->getPresentList()), (std::vector<std::int64_t>{1, 4294967297LL, 5}));
    EXPECT_EQ(ids(present->getOrbList()), (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(present->getPresentOffset(4294967297LL), 2);
    EXPECT_EQ(present->getPresentOffset(99), -1);
    EXPECT_EQ(present->getPresentCount(), 3);
    EXPECT_EQ(present->getOrbCount(), 2);
    const auto presents = present->getPresentList();
    EXPECT_EQ(presents[0].countText, "1,234,567");
    EXPECT_EQ(presents[0].addDate, "2026-12-01 10:20");
    EXPECT_EQ(presents[1].countText, "999");
    EXPECT_EQ(presents[1].addDate, "no colon");
    EXPECT_EQ(presents[2].countText, "100,000");
    EXPECT_EQ(presents[2].memoryPieceRarity, 5);
    EXPECT_EQ(present->getOrbList()[1].countText, "0");
    // The item row of the present is kept, also after the list is replaced.
    EXPECT_EQ(MItemDao::selectById(801).itemImageId, "ite_801.png");

    // The history fills the same lists; the badges keep the box's numbers.
    events =
        send(present, reqpath::ConfigPresent::history,
             R"({"status":0,"result":[{"presentId":9,"objectType":7,"updDate":"2026-11-30 08:00:01"}]})");
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":50,"offset":0})");
    EXPECT_TRUE(present->isHistoryMode());
    EXPECT_EQ(ids(present->getOrbList()), (std::vector<std::int64_t>{9}));
    EXPECT_EQ(present->getOrbList()[0].updDate, "2026-11-30 08:00");
    EXPECT_TRUE(present->getPresentList().empty());
    EXPECT_EQ(present->getPresentCount(), 3);
    EXPECT_EQ(present->getOrbCount(), 2);
    EXPECT_EQ(MItemDao::selectById(801).itemId, 801);

    // Another path is not sent and changes nothing.
    EXPECT_FALSE(present->sendTo("account/present/other"));
    EXPECT_TRUE(present->isHistoryMode());
}

TEST_F(ConfigPresentTest, EraseTakesTheFirstMatchOnlyAndAlwaysRebuilds) {
    box(R"([{"presentId":1,"objectType":2},{"presentId":2,"objectType":7},{"presentId":1,"objectType":2}])");
    ConfigPresent* present = ConfigPresent::getInstance();
    present->erasePresent(42);
    EXPECT_EQ(ids(present->getPresentList()), (std::vector<std::int64_t>{1, 1}));
    present->erasePresent(1);
    EXPECT_EQ(ids(present->getPresentList()), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(present->getPresentOffset(1), 1);
    EXPECT_EQ(present->getPresentCount(), 1);
    present->erasePresent(2);
    EXPECT_EQ(present->getOrbCount(), 0);
}

TEST_F(ConfigPresentTest, AReplyWithoutTheListEmptiesTheBox) {
    box(R"([{"presentId":1,"objectType":2}])");
    for (const char* reply :
         {R"({"status":0})", R"({"status":0,"result":{}})", R"({"status":0,"result":[1]})",
          R"({"status":0,"result":{"presentList":{"a":1}}})"}) {
        box(R"([{"presentId":1,"objectType":2}])");
        ConfigPresent::getInstance()->fromJSON(reply);
        EXPECT_EQ(ConfigPresent::getInstance()->getPresentCount(), 0) << reply;
        EXPECT_FALSE(ConfigPresent::getInstance()->isById(1)) << reply;
    }
}

// The request asks for one page: a longer reply is read up to what was asked, in reply order,
// its orbs counted among the page; a page or less is read whole.
TEST_F(ConfigPresentTest, AReplyLongerThanThePageIsReadUpToIt) {
    struct Case {
        std::string path;
        int sent, kept;
    } cases[] = {
        {reqpath::ConfigPresent::listEx, 200, 200},
        {reqpath::ConfigPresent::listEx, 1000, 200},
        {reqpath::ConfigPresent::history, 51, 50},
    };
    ConfigPresent* present = ConfigPresent::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.sent));
        std::string list = "[";
        for (int i = 1; i <= c.sent; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"presentId":)") + std::to_string(i) +
                    R"(,"objectType":)" + (i % 2 ? "2" : "7") + "}";
        list += "]";
        const std::string reply = c.path == reqpath::ConfigPresent::history
                                      ? R"({"status":0,"result":)" + list + "}"
                                      : R"({"status":0,"result":{"presentList":)" + list + "}}";
        send(present, c.path, reply);
        const std::vector<std::int64_t> items = ids(present->getPresentList());
        const std::vector<std::int64_t> orbs = ids(present->getOrbList());
        EXPECT_EQ(items.size() + orbs.size(), static_cast<std::size_t>(c.kept));
        EXPECT_EQ(orbs.back(), c.kept % 2 ? c.kept - 1 : c.kept); // the page's last one
        EXPECT_EQ(present->getPresentOffset(c.kept), c.kept - 1);
        EXPECT_EQ(present->getPresentOffset(c.kept + 1), -1);
    }
}

// cJSON's frees on the main thread while the hooks are in.
std::thread::id g_mainThread;
std::atomic<int> g_mainFrees{0};
void countedFree(void* p) {
    if (std::this_thread::get_id() == g_mainThread) ++g_mainFrees;
    std::free(p);
}

// The rows past the page are freed on a thread of their own, not in the frame that reads the reply.
TEST_F(ConfigPresentTest, TheRowsCutOffAReplyAreFreedOffTheMainThread) {
    std::string list;
    for (int i = 1; i <= 1000; ++i)
        list +=
            (i > 1 ? "," : "") + std::string(R"({"presentId":)") + std::to_string(i) + R"(,"objectType":2})";
    ConfigPresent* present = ConfigPresent::getInstance();
    CCJSONConverter::waitForDeletesAside();
    g_mainThread = std::this_thread::get_id();
    g_mainFrees = 0;
    cJSON_Hooks hooks{std::malloc, countedFree};
    cJSON_InitHooks(&hooks);
    send(present, reqpath::ConfigPresent::listEx, R"({"status":0,"result":{"presentList":[)" + list + "]}}");
    CCJSONConverter::waitForDeletesAside();
    cJSON_InitHooks(nullptr);
    EXPECT_EQ(present->getPresentList().size(), 200u);
    // Each of the 800 cut holds five allocations (the object, two members and their names):
    // the main thread frees no more than the 200 kept and the reply's frame around them.
    EXPECT_LT(g_mainFrees, 800 * 5);
}

} // namespace
