#pragma once
// The turn-limit banner of a raid battle; ends 1.0 s after its timeline, at once without its layout.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class PartsBase;
namespace engine {
class Node;
class Sprite;
} // namespace engine

class QuestTurnOverCutIn : public CutInLayer {
public:
    static QuestTurnOverCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestTurnOverCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/anim/raid/quest/RaidTurnLimit";
    void buildViews() override;
    void start() override;
    void startAnimation() override;
    void endAnimation() override;
    PartsBase* getParts() const { return _parts; }

protected:
    QuestTurnOverCutIn();
    bool _built = false;
    PartsBase* _parts = nullptr; // child
};
