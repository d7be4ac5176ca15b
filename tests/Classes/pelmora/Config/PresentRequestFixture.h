#pragma once
// The present requests end to end against the fixture game server for the player
// "100001": a box copy to start from, one send with its reply, and the player's rows.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/GameRequestFixture.h"

namespace presentfixture {

constexpr std::int64_t kMe = 100001;

// A body's fields in key order, whatever order they were sent in.
inline std::string sortedFields(const std::string& json) {
    cJSON* doc = cJSON_Parse(json.c_str());
    if (!doc) return json;
    std::map<std::string, std::string> fields;
    for (const cJSON* m = doc->child; m; m = m->next) {
        char* text = cJSON_PrintUnformatted(m);
        fields[m->string ? m->string : ""] = text ? text : "";
        std::free(text);
    }
    cJSON_Delete(doc);
    std::string out = "{";
    for (const auto& [key, value] : fields)
        out += (out.size() > 1 ? "," : "") + ("\"" + key + "\":" + value);
    return out + "}";
}

inline engine::ValueMap mapOf(const std::string& json) {
    return CCJSONConverter::getInstance()->dictionaryFrom(json.c_str());
}

class PresentRequestTest : public requestfixture::GameRequestTest {
protected:
    // The box copy as a listEx reply of these elements (a JSON list) would leave it.
    static void box(const std::string& elements) {
        ConfigPresent::getInstance()->fromJSON(R"({"status":0,"result":{"presentList":)" + elements + "}}");
    }
    // Sends `path` on `request` with `reply` as the server's answer; the events it got.
    std::vector<std::string> send(ConfigBase* request, const std::string& path, const std::string& reply) {
        server->setReply(path, reply);
        requestfixture::Listener listener;
        request->setDelegate(&listener);
        EXPECT_TRUE(request->sendTo(path, false, false));
        waitIdle();
        request->setDelegate(nullptr);
        return listener.events;
    }
    static int items(std::int64_t itemId) {
        return TUserItemDao::isById(kMe, itemId) ? TUserItemDao::selectById(kMe, itemId).num : -1;
    }
    static void holdItems(std::int64_t itemId, int num) {
        TUserItem row;
        row.accountId = kMe;
        row.itemId = itemId;
        row.num = num;
        TUserItemDao::updateEntity(row);
    }
    static TAccount account() { return TAccountDao::selectById(kMe); }
    static void setAccount(int gold, int freeGachaPoint, int orb = 0) {
        TAccount a;
        a.accountId = kMe;
        a.gold = gold;
        a.freeGachaPoint = freeGachaPoint;
        a.orb = orb;
        TAccountDao::updateEntity(a);
    }
    static TCoin coin() { return TCoinDao::selectById(kMe); }
};

} // namespace presentfixture
