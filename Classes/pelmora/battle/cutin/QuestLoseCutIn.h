#pragma once
// The party has fallen: the lose text comes out of black; ends 1.0 s after its timeline, or at once when its
// layout is missing, leaves, then reports.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class PartsBase;
namespace engine {
class Node;
class Sprite;
} // namespace engine

class QuestLoseCutIn : public CutInLayer {
public:
    static QuestLoseCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestLoseCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestLose";
    void buildViews() override;
    void start() override;
    void startAnimation() override;
    void endAnimation() override;
    void timeUpActionHandle(engine::Node*) { finish(); }
    void removeEffectAction(engine::Node* node);
    PartsBase* getParts() const { return _parts; }

protected:
    QuestLoseCutIn();
    bool _built = false;
    PartsBase* _parts = nullptr; // child
};
