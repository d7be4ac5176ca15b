#pragma once
// The scenes of the animated login bonus parts (beginner in and out, series in, out and
// return, their wait loops): a node that is the root of its own layout, binds its named
// members, stays hidden until asked to play one timeline and reports that timeline's end.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class Sprite;
}
namespace testsupport {
struct TestAccess;
}

class LogInBonusViewNode : public PelmoraBaseNode, public engine::LayoutMemberVariableAssigner {
public:
    explicit LogInBonusViewNode(const char* timeline) : _timeline(timeline) {}
    const char* getTypeName() const override { return "LogInBonusViewNode"; }

    void onEnter() override;

    void setFinishCallback(std::function<void()> callback) { _finishCallback = std::move(callback); }
    virtual void playAnimation();
    void completedAnimationSequenceNamed(const char* name) override;

protected:
    // What entering hides: the whole view unless a scene says otherwise.
    virtual void hideOnEnter() { setVisible(false); }
    void runTimeline();
    // The prince pictures of a scene.
    void addPrince(engine::Node* holder, std::int64_t cardId, int face, int situation);

    std::function<void()> _finishCallback;

private:
    std::string _timeline;
};

// The looping wait part that shows the reward picture.
class LogInBonusWaitNode : public LogInBonusViewNode {
public:
    LogInBonusWaitNode() : LogInBonusViewNode("wait_timeline") {}
    ~LogInBonusWaitNode() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // The series' wait frames a small icon ("_s") on the tab; the beginner's shows it as is.
    void setItemGraph(const std::string& path, bool frameSmallIcons);
    virtual engine::Sprite* getItemSprite() const { return _itemSprite; }
    // The wait part loops: its timeline's end finishes nothing.
    void completedAnimationSequenceNamed(const char* name) override {
        PelmoraBaseNode::completedAnimationSequenceNamed(name);
    }

protected:
    engine::Sprite* _itemSprite = nullptr;

private:
    friend struct testsupport::TestAccess;
    using LogInBonusViewNode::setFinishCallback;
    engine::Sprite* _getImageSprite = nullptr;
};
