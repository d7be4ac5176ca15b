#pragma once
// What the hideout's top screens (the menu and the date menu) set up alike: the trigger
// member, the prince's animated figure, the preload, the touch lock shared with the caption's
// buttons, the how-to pages and the back key.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;

class HideoutCaptionTopLayerBase : public HideoutCaptionLayerBase {
public:
    ~HideoutCaptionTopLayerBase() override;

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    void setTouchEnabled(bool enabled) override;
    bool isButtonTouchEnabled(unsigned int event) const;
    void setupSpine();

    HideoutUICharacterViewController* characterView = nullptr; // under "_spineNode"

protected:
    // The pictures built on entering; the menu adds its still picture before the figure.
    virtual void setupPrinceViews() { setupSpine(); }
    // Lets the trigger node's motions play on the animated figure.
    void bindTriggerToCharacter();
    // Opens a how-to popup of the group's pages, named so the back key can close it first.
    void openHowToPlay(int groupId);
    // The help popup, when there is one, closes (one still loading goes at once); true when
    // it was there.
    bool closeHowToPlay();
    // Hides the caption and, once it is hidden, goes back to the previous scene.
    void leaveToPreviousScene();

    engine::RefPtr<PelmoraTriggerNode> _triggerNode;
};
