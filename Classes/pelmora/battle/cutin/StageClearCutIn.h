#pragma once
// A cleared stage when another follows: the clear text rises with sparkles; ends by itself after 1.5 s and
// reports before it leaves.
#include <functional>

#include "Classes/zelklib/layer/CutInLayer.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class StageClearCutIn : public CutInLayer {
public:
    static StageClearCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "StageClearCutIn"; }
    void buildViews() override;
    void startAnimation() override;
    void endAnimation() override;
    void timeUpActionHandle(engine::Node*) { finish(); }
    void removeEffectAction(engine::Node* node);
    void showKiraKiraEffect(int effectKind, const engine::Vec2& position, float delay, bool flip);

protected:
    StageClearCutIn();
    bool _built = false;
    engine::Sprite* _text = nullptr; // child
};
