#include "Classes/pelmora/data/event/AwardRankingStore.h"

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

void award_ranking::setupRow(const engine::ValueMap& map, std::int64_t& cardId, int& ranking) {
    if (const auto it = map.find("cardId"); it != map.end()) {
        // Leading digits of a text; a number as it is (a double would lose the text form).
        cardId = it->second.getType() == engine::Value::Type::STRING
                     ? std::strtoll(it->second.asString().c_str(), nullptr, 10)
                     : R::getDataLL(map, "cardId");
    }
    if (map.count("ranking")) ranking = R::getDataInt(map, "ranking");
}
