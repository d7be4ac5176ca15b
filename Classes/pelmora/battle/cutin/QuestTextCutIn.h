#pragma once
// A line of text that comes out of black in the middle of the screen at the end of a quest (lost, failed,
// turn limit): one layout, one sound. The kinds differ in how they end; the rest is here.
#include <functional>

#include "Classes/zelklib/layer/CutInLayer.h"

class PartsBase;
namespace engine {
class Node;
} // namespace engine

class QuestTextCutIn : public CutInLayer {
public:
    void buildViews() override;
    void start() override;
    void startAnimation() override;
    void endAnimation() override;
    void removeEffectAction(engine::Node* node);
    PartsBase* getParts() const { return _parts; }

protected:
    struct Look {
        const char* layoutPath;
        const char* se;
        float tintSeconds;
        // The part itself tinted, placed and heard even when its layout has no root node.
        bool placedWithoutRoot;
        // Goes 1.0 s after its timeline; otherwise it stays until its owner takes it away.
        bool endsAfterTimeline;
        // Key of the frame that ends it when its layout is missing.
        const char* emptyKey;
    };
    explicit QuestTextCutIn(const Look& look);

    // Mends a stranding: without its layout nothing is on screen to tap, and in automatic play no
    // one taps, so the battle would wait for ever. By default it ends on its own next frame.
    virtual void endWithoutLayout() { finish(); }
    // After the fade: leaves and reports, once.
    virtual void leave();
    void reportOnce();

    bool _built = false;
    bool _reported = false;
    PartsBase* _parts = nullptr; // child

private:
    Look _look;
};
