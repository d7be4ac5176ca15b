#pragma once
// What the help and suggestion box screens do alike: the way out that waits for the caption to
// hide (a menu's scene, the previous scene or a screen's own), the caption's start and end, and
// the back key closing an open popup first.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class HelpScreenBase : public PelmoraCoreLayer {
public:
    void buildViews() override {}
    // An open popup closes; otherwise the same as the caption's back.
    void keyBackClicked(engine::Event* event) override;
    // The previous scene once the caption has hidden.
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

protected:
    // The menus' press: the chosen scene opens once the caption has hidden.
    SceneCallback leaveByMenu();
    // An open popup of the screen base closes: true when there was one.
    bool hideOpenPopup();
    // The caption hides and `action` runs once it has. The action is a leave lock: a change the
    // scene manager drops empties it again, so a guard reading it lets the back work again.
    void leaveTo(std::function<void()> action);

    std::function<void()> _captionEndAction;
};
