#pragma once
// The pointing finger of the guide overlays: a layout node that binds its members and
// is moved, scaled and animated by its overlay.
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class TutorialGuideFinger : public CoreCCBNode {
public:
    static TutorialGuideFinger* create();
    ~TutorialGuideFinger() override;
    const char* getTypeName() const override { return "TutorialGuideFinger"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    TutorialGuideFinger* createParts() { return this; }
    // Turns the finger's own buttons on or off (off while it guides a touch).
    void setButtonsEnabled(bool enabled);

private:
    engine::Node* _naviCharaNode = nullptr;
    engine::Sprite* _naviCharaSprite = nullptr;
    engine::Node* _windowBaseNode = nullptr;
    engine::Sprite* _windowFrameSprite = nullptr;
    engine::Node* _logButtonNode = nullptr;
    engine::ControlButton* _logButton = nullptr;
    engine::Node* _charaNameNode = nullptr;
    engine::Label* _charaNameLabel = nullptr;
    engine::Node* _messageAreaNode = nullptr;
    engine::Sprite* _nextSprite = nullptr;
};
