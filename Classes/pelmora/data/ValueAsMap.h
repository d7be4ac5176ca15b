#pragma once
// A reply element read as an object: an element of another kind reads as an empty one.
#include "engine/base/Value.h"

inline const engine::ValueMap& valueAsMap(const engine::Value& v) {
    static const engine::ValueMap empty;
    return v.getType() == engine::Value::Type::MAP ? v.asValueMap() : empty;
}
