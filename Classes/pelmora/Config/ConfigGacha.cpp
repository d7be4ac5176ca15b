#include "Classes/pelmora/Config/ConfigGacha.h"

#include <memory>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;

namespace {
std::unique_ptr<ConfigGacha>& instance() {
    static std::unique_ptr<ConfigGacha> s;
    return s;
}
bool has(const ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
} // namespace

ConfigGacha* ConfigGacha::getInstance() {
    if (!instance()) instance() = std::make_unique<ConfigGacha>();
    return instance().get();
}

void ConfigGacha::destroyInstance() {
    instance().reset();
}

void ConfigGacha::updateUserItem(const engine::ValueVector& entries) {
    _isSendPresentBox = false;
    _hasNewCard = false;
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    for (const Value& v : entries) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& e = v.asValueMap();
        const bool drop = !has(e, "objectType");
        if (PartsBaseReader::getDataBool(e, "sendPresentBoxFlg")) {
            _isSendPresentBox = true;
            continue;
        }
        const int type = PartsBaseReader::getDataInt(e, drop ? "o" : "objectType");
        if (type == 1) {
            const ValueMap& holder = drop ? PartsBaseReader::getDataMap(e, "card") : e;
            TUserCard card;
            card.setup(PartsBaseReader::getDataMap(holder, "tUserCard"));
            if (card.userCardId == 0) continue;
            TUserCardDao::updateEntity(card);
            if (PartsBaseReader::getDataInt(holder, "newCard") != 0) _hasNewCard = true;
        } else if (type == 2) {
            const std::int64_t itemId = PartsBaseReader::getDataLL(e, drop ? "i" : "itemId");
            if (itemId <= 0) continue;
            TUserItem item = TUserItemDao::selectById(me, itemId);
            if (item.itemId == 0) {
                item = TUserItem{};
                item.accountId = me;
                item.itemId = itemId;
            }
            item.num += PartsBaseReader::getDataInt(e, drop ? "c" : "count");
            TUserItemDao::updateEntity(item);
        } else {
            // Memory pieces and the other kinds reach their tables with the next user-data load.
            engine::log(engine::LogLevel::Debug, "ConfigGacha: received object type %d left to the next load",
                        type);
        }
    }
}
