#pragma once
// The three displays of a dream-gathering battle: the dream ball that fills in four steps,
// the counter with its number, and the gauge whose segments fill one after another. All
// three take the same count; counts only grow during a battle.
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class AnimationChainer;
namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

namespace dreamgauge {
constexpr int kDreamCountMax = 100;
// 0 to 4: a quarter of the maximum per step.
int stepOf(int count);
} // namespace dreamgauge

// Plays the step timelines from the last shown step up to the count's step.
class DreamStepPart : public PartsBase {
public:
    ~DreamStepPart() override;
    void cleanup() override;

protected:
    // Queues and runs the steps; then runs `after` once the queue has played.
    void showStep(int count, bool instant, std::function<void()> after);
    AnimationChainer& chainer();

    int _shownStep = 0;
    std::unique_ptr<AnimationChainer> _chainer; // retains this part: dropped at cleanup

private:
    friend struct testsupport::TestAccess;
};

class DreamBall : public DreamStepPart {
public:
    static DreamBall* create();
    const char* getTypeName() const override { return "DreamBall"; }
    void setDreamCount(int count, bool instant);
    void runFinishAnimation();
    // Called once, when the ball reaches its last step.
    void setFullHandler(std::function<void()> handler) { _fullHandler = std::move(handler); }

private:
    std::function<void()> _fullHandler;
};

class DreamCounter : public DreamStepPart {
public:
    static DreamCounter* create();
    ~DreamCounter() override;
    const char* getTypeName() const override { return "DreamCounter"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDreamCount(int count, bool instant);

private:
    friend struct testsupport::TestAccess;

    engine::Label* _dreamCountLabel = nullptr; // retained
};

// One segment of the gauge; plays its fill once.
class DreamGaugePart : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static DreamGaugePart* create();
    const char* getTypeName() const override { return "DreamGaugePart"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void fill();
    void filled();

private:
    friend struct testsupport::TestAccess;

    bool _played = false;
};

// The segments under the battle's gauge node, in child order.
class DreamGauge {
public:
    explicit DreamGauge(engine::Node* node);
    virtual ~DreamGauge();
    DreamGauge(const DreamGauge&) = delete;
    DreamGauge& operator=(const DreamGauge&) = delete;
    void setDreamCount(int count, bool instant);
    const std::vector<DreamGaugePart*>& getParts() const { return _parts; }

private:
    std::vector<DreamGaugePart*> _parts; // retained
};
