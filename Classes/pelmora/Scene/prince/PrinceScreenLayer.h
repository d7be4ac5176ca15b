#pragma once
// A prince screen: it leaves through its caption (the menus' scenes, and any other way out the
// screen sets, are changed to once the caption has closed).
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class SceneParameter;

class PrinceScreenLayer : public PelmoraCoreLayer {
public:
    void onEnterTransitionDidFinish() override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    bool hasCaptionEndAction() const { return static_cast<bool>(captionEndAction); }

protected:
    // The small steps every prince screen takes.
    static void playSound(const char* cue);
    static std::string langText(const char* id);
    static void changeSceneNow(int sceneType, SceneParameter* parameter = nullptr);
    // The first node of that name anywhere below from.
    static engine::Node* findBelow(engine::Node* from, const std::string& name);

    // The main menu and the status bar, whose scenes leave through the caption.
    void showMenus();
    void leaveTo(std::function<void()> action);

    std::function<void()> captionEndAction; // run once, when the caption has closed
};
