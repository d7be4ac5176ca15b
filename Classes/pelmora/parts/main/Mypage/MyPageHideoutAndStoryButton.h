#pragma once
// The hideout button and the prince-story button of the home screen side by side: the
// hideout's badge (a heart on a date day, else "N"), its open state and the pair's
// slide with the HUD.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class MyPageHideoutButton;

class MyPageHideoutAndStoryButton : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    using HideoutCallback = std::function<void(MyPageHideoutButton*)>;

    static MyPageHideoutAndStoryButton* create();
    const char* getTypeName() const override { return "MyPageHideoutAndStoryButton"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;

    void setCallbackPressedHideoutBtn(HideoutCallback callback) { m_pressedHideout = std::move(callback); }
    void setCallbackPressedPrinceStoryBtn(std::function<void()> callback);
    engine::Rect getPrinceStoryRect();
    void openHideoutAndStoryButton();
    void closeHideoutAndStoryButton();
    void setupBadgeImage();
    void setupRestricted();
    void pressedHideout(engine::Ref* sender, unsigned int event);

private:
    // The hideout button inside, null when absent or of another class.
    MyPageHideoutButton* hideoutButton() const;

    HideoutCallback m_pressedHideout;
};
