#pragma once
// What the welcome party screens (the party list and one party's detail) do alike: the music,
// the menus and caption, every exit made once the caption has closed (in the next frame
// without one), the back road that waits for a request on its way, and the back key's last
// steps (the open popup, then back). The screen answers requestPending() (a request is on its
// way whose answer it waits for before it leaves); the base asks it through the screen's type.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

template <class Derived> class ImprovePartyLayerBase : public PelmoraCoreLayer {
public:
    static constexpr int kPopupZOrder = 2147483646;

    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    // A way out has been taken: the screen goes once the caption has closed.
    bool isLeaving() const { return static_cast<bool>(_captionEndAction); }

protected:
    // The main menu and the status bar, whose buttons leave through the caption, and the caption.
    void showMenusAndCaption(int sceneType);
    void leave(std::function<void()> action);
    // The back key after the screen's own popups: the open popup closes, else back.
    void closePopupOrBack();

    std::function<void()> _captionEndAction;
};

class ImprovePartyLayer;
class ImprovePartyDetailLayer;
extern template class ImprovePartyLayerBase<ImprovePartyLayer>;
extern template class ImprovePartyLayerBase<ImprovePartyDetailLayer>;
