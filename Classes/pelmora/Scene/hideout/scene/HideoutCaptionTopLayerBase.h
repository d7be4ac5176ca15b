#pragma once
// What the hideout's captioned top screens (the menu and the date menu) set up alike: the
// caption and trigger members, the prince's animated figure, the preload, the touch lock and
// the leave road behind the caption's hide animation.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutCaptionTopLayerBase : public PelmoraCoreLayer,
                                   public PartsBaseObj,
                                   public HideoutCaptionDelegate {
public:
    static constexpr int kPopupZOrder = 2147483642;

    ~HideoutCaptionTopLayerBase() override;

    void onEnter() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override = 0;
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    bool isButtonTouchEnabled(unsigned int event) const;
    void setupSpine();

    bool isTouchEnabledNow() const { return touchEnabled; }

    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode"
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;

protected:
    // The pictures built on entering; the menu adds its still picture before the figure.
    virtual void setupPrinceViews() { setupSpine(); }
    // Lets the trigger node's motions play on the animated figure.
    void bindTriggerToCharacter();
    // Opens a how-to popup of the group's pages, named so the back key can close it first.
    void openHowToPlay(int groupId);
    // Hides the caption and, once it is hidden, goes back to the previous scene.
    void leaveToPreviousScene();

    engine::RefPtr<HideoutCaption> _captionView;
    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};
