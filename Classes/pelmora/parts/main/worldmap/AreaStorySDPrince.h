#pragma once
// The small animated prince that stands for one area story, with its clear, spot, active
// and new marks and a speech button that reports a tap. Owners decide what shows.
#include <cstdint>
#include <functional>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/math/Geometry.h"

class ChibiSelfy;
namespace engine {
class ControlButton;
}

class AreaStorySDPrince : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/AreaStorySDPrince";
    using SerifCallback = std::function<void(AreaStorySDPrince*)>;

    static AreaStorySDPrince* create();
    // A figure read from its layout; null when the layout gives none.
    static AreaStorySDPrince* createNode();
    ~AreaStorySDPrince() override;
    const char* getTypeName() const override { return "AreaStorySDPrince"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // Builds a fresh figure of the card (the tint's components taken as plain factors).
    void setDispData(long cardId, float scale, const engine::Color3B& tint);
    void setClearVisible(bool visible);
    void setSpotVisible(bool visible);
    void setActiveVisible(bool visible);
    void setNewVisible(bool visible);
    void setCallbackOnClickedSerifButton(SerifCallback callback) { serifCallback = std::move(callback); }
    // Without swallowing, a drag that starts on the button still reaches what lies below.
    void setupSerifButtonSwallows(bool swallows) const;
    void onClickedSerifButton(engine::Ref* sender, unsigned int event);

    void startAnimation();
    void pauseAnimation();
    void doRunAction();
    void doWaitAction();
    void doAttackAction();
    void doPoseAction();
    void doDamageAction();
    void doVictoryAction();

    ChibiSelfy* getSelfy() const { return selfy; }

private:
    engine::Node* selfyBase = nullptr;            // retained
    engine::Node* clearNode = nullptr;            // retained
    engine::Node* spotNode = nullptr;             // retained
    engine::Node* activeNode = nullptr;           // retained
    engine::ControlButton* serifButton = nullptr; // retained
    engine::Node* newNode = nullptr;              // retained
    ChibiSelfy* selfy = nullptr;                  // a child of selfyBase
    SerifCallback serifCallback;
};
