#pragma once
// One dot of a page indicator, lit or unlit.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class PageGuidePoint : public engine::Node {
public:
    static constexpr const char* kOnImage = "images/ui/ico_00087.png";
    static constexpr const char* kOffImage = "images/ui/ico_00088.png";
    static PageGuidePoint* create();
    const char* getTypeName() const override { return "PageGuidePoint"; }
    bool init() override;
    void setState(bool lit);

private:
    engine::Sprite* onSprite = nullptr;
    engine::Sprite* offSprite = nullptr;
};
