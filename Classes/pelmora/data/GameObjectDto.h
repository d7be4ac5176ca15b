#pragma once
// A reference to one game object given or taken: a reward, a cost, a present.
#include <cstdint>
#include <string>
#include <utility>

#include "Classes/pelmora/data/card/CardTypes.h"

class GameObjectDto {
public:
    GameObjectDto() = default;
    GameObjectDto(std::string name, GameObjectType objectType, std::int64_t objectId, int amount)
        : name(std::move(name)), objectType(objectType), objectId(objectId), amount(amount) {}

    std::string name;
    GameObjectType objectType{};
    std::int64_t objectId = 0;
    int amount = 0;
};
