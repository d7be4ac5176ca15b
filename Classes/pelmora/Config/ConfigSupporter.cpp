#include "Classes/pelmora/Config/ConfigSupporter.h"

#include <cstdlib>

#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

bool readBool(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item);
    if (cJSON_IsNumber(item)) return item->valuedouble != 0;
    return false;
}

int readInt(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (cJSON_IsNumber(item)) return item->valueint;
    if (cJSON_IsString(item) && item->valuestring) return std::atoi(item->valuestring);
    return 0;
}

} // namespace

void ConfigSupporter::setup(const engine::ValueMap& map) {
    cJSON* object = CCJSONConverter::getInstance()->convertDictionaryToJson(map);
    setup(object);
    cJSON_Delete(object);
}

void ConfigSupporter::setup(const cJSON* object) {
    const bool keptFriend = isFriend;
    *this = ConfigSupporter{};
    isFriend = keptFriend;
    if (!cJSON_IsObject(object)) return;
    if (const cJSON* user = cJSON_GetObjectItemCaseSensitive(object, "supportUserDto");
        cJSON_IsObject(user)) {
        isLeaderLimitBreakMax = readBool(user, "isLeaderLimitBreakMax");
        isLove = readBool(user, "isLove");
        dearnessLevel = readInt(user, "dearnessLevel");
    }
    if (const cJSON* card = cJSON_GetObjectItemCaseSensitive(object, "supportCardDto"); cJSON_IsObject(card))
        supportCardDto.setup(card);
    if (const cJSON* piece = cJSON_GetObjectItemCaseSensitive(object, "supportMemoryPiece");
        cJSON_IsObject(piece))
        supportMemoryPiece.setup(piece);
}
