/*
 * Declares a title whose views are built once and whose container, not the layer itself, carries
 * the animation.
 */
#pragma once
// The quest-start title: grows, holds and flies off, then leaves and reports.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

namespace engine {
class Node;
}

class QuestStartCutIn : public CutInLayer {
public:
    static QuestStartCutIn* create(const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "QuestStartCutIn"; }
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/animationText/QuestStart";
    void preloadItems() override {}
    void unloadItems() override {}
    void buildViews() override;
    void startAnimation() override;
    void endAnimation() override;
    // Last step of the container's sequence; the node passed in is not used.
    void timeUpActionHandle(engine::Node*) { finish(); }
    engine::Node* createStageInfoLabel(const std::string& text, const std::string& font);
    void removeNodeAction(engine::Node* node);
    engine::Node* getContainer() const { return _container; }

protected:
    QuestStartCutIn();
    // Set on the first buildViews call, so later calls do nothing.
    bool _built = false;
    // Null until buildViews has run, so callers of getContainer must allow for that.
    engine::Node* _container = nullptr; // child
};
