#pragma once
// The quest is lost for good: the failed text stays as the backdrop of the popup that follows and never ends
// by itself. Without its layout it reports at once and stays empty.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

class PartsBase;
namespace engine {
class Node;
class Sprite;
} // namespace engine

class QuestFailedCutIn : public CutInLayer {
public:
    static QuestFailedCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestFailedCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestFailed";
    void buildViews() override;
    void start() override;
    void finish() override {}
    void startAnimation() override;
    void endAnimation() override;
    void removeEffectAction(engine::Node* node);
    PartsBase* getParts() const { return _parts; }

protected:
    QuestFailedCutIn();
    bool _built = false;
    bool _reported = false;
    PartsBase* _parts = nullptr; // child
};
