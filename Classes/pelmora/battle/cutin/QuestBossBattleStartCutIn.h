#pragma once
// The boss-battle banner with the stage counter; the first of the banner's and the counter's timelines ends
// it.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class QuestBossBattleStartCutIn : public CutInLayer {
public:
    static QuestBossBattleStartCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestBossBattleStartCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestStage";
    void buildViews() override;
    void startAnimation() override;
    void timeUpActionHandle(engine::Node*) { finish(); }
    void setStepInfo(int current, int total);
    const std::string& getStepText() const { return _stepText; }
    engine::Sprite* getBanner() const { return _banner; }

protected:
    QuestBossBattleStartCutIn();
    bool _built = false;
    engine::Sprite* _banner = nullptr; // child
    std::string _stepText;
};
