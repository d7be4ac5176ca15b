#pragma once
// The strip at the top of most screens: rank with its experience gauge, gold, stones,
// stamina with its gauge and countdown (kept up to date in the account row), or the
// player's title on the score-challenge screens; the menu button and the rank button
// that drops down the header pull-down.
#include <functional>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class HeaderPullDown;
class ResourcePreloader;
namespace engine {
class ProgressTimer;
}

class PelmoraStatusBar : public PartsBase {
public:
    using SceneCallback = std::function<bool(PelmoraSceneType)>;
    enum AnimationType {
        MEMORY_MODE_OPEN = 0,
        ALL_MODE_OPEN = 1,
        ALL_MODE_CLOSE = 2,
        CUT_IN_OPEN = 3,
        CUT_IN_CLOSE = 4,
    };
    static constexpr int kStaminaGaugeActionTag = 100;
    static constexpr const char* kStaminaScheduleKey = "staminaNext";

    static PelmoraStatusBar* create();
    PelmoraStatusBar() = default;
    ~PelmoraStatusBar() override;
    const char* getTypeName() const override { return "PelmoraStatusBar"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    virtual void hideStatus(float delay, float duration);
    virtual SceneCallback getCallbackMenu() const { return m_callback; }
    virtual void setCallbackMenu(SceneCallback callback) { m_callback = std::move(callback); }

    void setEnableTouchRankButton(bool enable) { m_rankButtonEnabled = enable; }
    void setButtonEnable(bool enable);
    void loadFavoritePrinceResouce(ResourcePreloader* preloader);
    void setDispData();
    bool refreshStamina();
    void animationStartStaminaGage(float current, float limit);
    void setDispTitle();
    engine::Rect getMenuRect();
    void runAnimation(AnimationType type);
    static std::string convertEnumToString(AnimationType type);
    void forceChangeVisible(bool visible) { setVisible(visible); }

    void pressedMenu(engine::Ref* sender, unsigned int event);
    void pressedRankButton(engine::Ref* sender, unsigned int event);

    HeaderPullDown* getHeaderPullDown() const { return m_pullDown; }
    int getAnimating() const { return m_animating; }
    // The gauge ratio shared by every status bar of the process.
    static float getLastStaminaRatio();
    static void setLastStaminaRatio(float ratio);

private:
    void setExpGauge(float ratio);

    bool m_isShown = false;
    engine::Vec2 m_hiddenPosition;
    engine::Size m_barSize;
    HeaderPullDown* m_pullDown = nullptr; // retained
    int m_animating = 0;
    bool m_rankButtonEnabled = false;
    SceneCallback m_callback;
    engine::ProgressTimer* m_expGauge = nullptr; // child of "node_rank_gage"
};
