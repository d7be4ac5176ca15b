#pragma once
// What the battle's digit-picture numbers share: the prefix their frame names start with, the
// sprites drawn (children, in layout order) and the kerning.
#include <string>
#include <vector>

#include "Classes/zelklib/layer/NodeObject.h"

namespace engine {
class Sprite;
}

class ImageNumberBase : public NodeObject {
public:
    void setKerning(float k) { _kerning = k; }

protected:
    ImageNumberBase() = default;

    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }

    // The kinds' create(): init with the prefix, autoreleased; null (and deleted) when init fails.
    template <class T> static T* make(T* number, const char* prefix) {
        if (!number->init(prefix)) {
            delete number;
            return nullptr;
        }
        number->autorelease();
        return number;
    }
    // The node's own init, the prefix kept (none for null) and nothing drawn.
    bool initDigits(const char* prefix);
    void clearSprites();
    // The frame from the cache at x on the origin's line; x moves on by its width less the
    // kerning. A missing picture is left out.
    void add(const std::string& frameName, float& x);
    // Each sprite in turn fades in, jumps and settles: step apart, the settling in step then last.
    void riseInTurn(float delay, float step, float last);

    float _kerning = 0;
    std::string _prefix;
    std::vector<engine::Sprite*> _sprites; // children
};
