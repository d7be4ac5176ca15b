#pragma once
// One dot of a page indicator, lit or unlit.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class PageGuidePoint : public engine::Node {
public:
    static PageGuidePoint* create();
    const char* getTypeName() const override { return "PageGuidePoint"; }
    bool init() override;
    void setState(bool lit);

private:
    engine::Sprite* onSprite = nullptr;
    engine::Sprite* offSprite = nullptr;
};
