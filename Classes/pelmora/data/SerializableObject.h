#pragma once
// Anything the battle resume data can hold as one key-value map.
#include "engine/base/Value.h"

class SerializableObject {
public:
    virtual ~SerializableObject() = default;
    virtual engine::ValueMap serialize() const = 0;
    // False when the map cannot be read.
    virtual bool deserialize(const engine::ValueMap& map) = 0;
};
