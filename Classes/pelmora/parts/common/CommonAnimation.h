#pragma once
// Turns one row of the animation table into a ready part whose timeline callbacks
// play the row's sound effects.
#include <cstdint>

class PartsBase;

class CommonAnimation {
public:
    CommonAnimation() = delete;
    // The part, not yet attached; the caller adds it and runs its timeline. Null when
    // the id has no row, the layout file is missing or its root is not a part.
    static PartsBase* load(std::int64_t animationId);
};
