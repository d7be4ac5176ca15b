#pragma once
// What the suggestion box screens (the list and the post) do alike: the menus when the box
// is opened from the game (not from the title), the caption, the back road and the exits made
// once the caption has closed, and the back key's first step (an open popup closes).
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class SuggestionboxLayerBase : public PelmoraCoreLayer, public PartsBaseObj {
public:
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

protected:
    // The main menu and the status bar when the box shows them, and the caption under them
    // or alone; whether the menus are shown.
    bool showMenusAndCaption();
    // An open popup of the screen base closes: true when there was one.
    bool hideOpenPopup();

private:
    std::function<void()> _captionEndAction;
};
