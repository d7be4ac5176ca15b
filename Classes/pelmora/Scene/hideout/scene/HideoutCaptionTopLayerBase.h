#pragma once
// What the hideout's top screens (the menu and the date menu) set up alike: the trigger
// member, the prince's animated figure, the preload, the touch lock shared with the caption's
// buttons, the how-to pages and the back key. The screen (Self) holds `_triggerNode` and
// `characterView` besides the caption's members, and may give its own `setupPrinceViews`
// (the pictures built on entering; the figure alone by default).
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"

namespace hideouttop {
// The current prince's card and figure registered, the download started.
void preload(ResourcePreloader* preloader);
bool preloadFinished(ResourcePreloader* preloader);
// The scene's BGM, and the auto-play timeline of the layout run at once.
void playEnterSound();
void runAutoPlayTimeline(engine::LayoutAnimationManager* manager);
// The current prince's figure in "_spineNode" (replacing what was there), or null.
HideoutUICharacterViewController* placeFigure(engine::Node* spineNode);
// A how-to popup of the group's pages added to the screen, named so the back key can close
// it first; nothing without pages.
void openHowToPlay(engine::Node* screen, int groupId, int zOrder);
// The help popup, when there is one, closes (one still loading goes at once); true when it
// was there.
bool closeHowToPlay(engine::Node* screen);
} // namespace hideouttop

template <class Self> class HideoutCaptionTopLayerBase : public HideoutCaptionLayerBase<Self> {
    using Base = HideoutCaptionLayerBase<Self>;

public:
    void onEnter() override {
        PelmoraCoreLayer::onEnter();
        hideouttop::playEnterSound();
        this->self().setupPrinceViews();
        if (HideoutCaption* caption = this->self()._captionView.get()) caption->show();
        hideouttop::runAutoPlayTimeline(this->getAnimationManager());
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
            auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
            if (!trigger) hideoutcaption::reportWrongMember(this->getTypeName(), __LINE__);
            this->self()._triggerNode = trigger;
            return true;
        }
        return Base::onAssignCCBMemberVariable(target, name, node);
    }
    void startPreloadResource() override { hideouttop::preload(this->getResourcePreloader()); }
    bool isFinishedPreloadResource() override {
        return hideouttop::preloadFinished(this->getResourcePreloader());
    }

    bool isButtonTouchEnabled(unsigned int event) const {
        return this->self().touchEnabled && event == PartsBase::kTouchUpInside;
    }
    void setupSpine() { this->self().characterView = hideouttop::placeFigure(this->getObject("_spineNode")); }

protected:
    void setupPrinceViews() { setupSpine(); }
    // Lets the trigger node's motions play on the animated figure.
    void bindTriggerToCharacter() {
        if (PelmoraTriggerNode* trigger = this->self()._triggerNode.get())
            trigger->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
                if (HideoutUICharacterViewController* figure = this->self().characterView)
                    figure->playMotionByTriggerNode(properties);
            };
    }
    // Opens a how-to popup of the group's pages, named so the back key can close it first.
    void openHowToPlay(int groupId) { hideouttop::openHowToPlay(this, groupId, Base::kPopupZOrder); }
    // The help popup, when there is one, closes (one still loading goes at once); true when
    // it was there.
    bool closeHowToPlay() { return hideouttop::closeHowToPlay(this); }
    // Hides the caption and, once it is hidden, goes back to the previous scene.
    void leaveToPreviousScene() { this->leaveAfterCaption(hideoutcaption::changeToPreviousScene); }
};
