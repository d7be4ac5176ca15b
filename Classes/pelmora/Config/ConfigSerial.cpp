#include "Classes/pelmora/Config/ConfigSerial.h"

#include <random>

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

bool ConfigSerial::sendTo(const char* path) {
    if (!path || reqpath::ConfigSerial::regist != path) return false;
    return ConfigBase::sendTo(path, false, false);
}

engine::ValueMap ConfigSerial::putBack() {
    return {{"campaignCd", engine::Value(campaignCd)}, {"serialCode", engine::Value(serialCode)}};
}

void ConfigSerial::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.find("serialCodeResultStatus") == result.end()) {
        serialCodeResultStatus = 1;
        return;
    }
    serialCodeResultStatus = R::getDataInt(result, "serialCodeResultStatus");
    resultList.clear();
    for (const engine::Value& v : R::getDataVec(result, "presentResultList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& present = v.asValueMap();
        ItemInfo info;
        info.objectType = R::getDataInt(present, "objectType");
        info.count = R::getDataInt(present, "count");
        if (info.objectType == 1) info.master = R::getDataMap(present, "mCard");
        if (info.objectType == 2) info.master = R::getDataMap(present, "mItem");
        resultList.push_back(std::move(info));
    }
}

void ConfigSerial::createDammyData() {
    if (!resultList.empty()) return;
    static std::mt19937 random{std::random_device{}()};
    auto draw = [](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    static constexpr int kTypes[] = {1, 2, 3, 5, 6, 7, 9};
    serialCodeResultStatus = 0;
    for (int n = draw(1, 3); n > 0; --n) {
        ItemInfo info;
        info.objectType = kTypes[draw(0, 6)];
        switch (info.objectType) {
        case 1:
            info.count = draw(1, 3);
            // waits for MCardCustomDao::selectByReleaseDate: a released card's row as the present's map.
            break;
        case 3:
        case 6:
            info.count = draw(1, 100000);
            break;
        case 9:
            info.count = draw(1, 10000);
            break;
        default:
            info.count = draw(1, 10);
            break;
        }
        // waits for MItem::toValueMap: a valid item's row as the map of a type-2 present.
        resultList.push_back(std::move(info));
    }
}
