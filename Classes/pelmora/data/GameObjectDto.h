#pragma once
// A reference to one game object given or taken: a reward, a cost, a present.
#include <cstdint>
#include <string>
#include <utility>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/base/Value.h"

class GameObjectDto {
public:
    GameObjectDto() = default;
    GameObjectDto(std::string name, GameObjectType objectType, std::int64_t objectId, int amount)
        : name(std::move(name)), objectType(objectType), objectId(objectId), amount(amount) {}
    GameObjectDto(const GameObjectDto&) = default;
    GameObjectDto& operator=(const GameObjectDto&) = default;
    virtual ~GameObjectDto() = default;

    // Every member from its key; a missing key resets it.
    void setup(const engine::ValueMap& map);

    std::string name;
    GameObjectType objectType{};
    std::int64_t objectId = 0;
    int amount = 0;
};
