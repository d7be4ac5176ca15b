#pragma once
// The battle's options: music, sound-effect and voice volumes, and the cut-in, animation
// speed and keep-screen switches. Volumes apply at once; everything is stored when the
// popup closes.
#include <array>
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class PelmoraOptionManager;
namespace engine {
class ControlButton;
class ControlSlider;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestOptionPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestOptionPopup";
    static constexpr const char* kSelectedImage = "images/ui/btn_00015.png";

    static QuestOptionPopup* create();
    // Null when the layout yields no option popup.
    static QuestOptionPopup* createPopup(bool hideAnimationSpeed, bool showKeepScreen,
                                         std::function<void()> onClose, bool dateVariant);
    ~QuestOptionPopup() override;
    const char* getTypeName() const override { return "QuestOptionPopup"; }
    static const char* getPopupName() { return "QuestOptionPopup"; }

    void initialize(bool hideAnimationSpeed, bool showKeepScreen, std::function<void()> onClose);
    void onNodeLoaded() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void changeBgmVolume(engine::Ref* sender, unsigned int event);
    void changeSeVolume(engine::Ref* sender, unsigned int event);
    void changeVoiceVolume(engine::Ref* sender, unsigned int event);
    void onClickBack(engine::Ref* sender, unsigned int event);
    void changeCutin(bool on);
    void changeAnimationSpeed(bool fast);
    void changeKeepScreenMode(bool on);

    void onKeyBackClicked(engine::Event* event) override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;

    bool isAnimationSpeedFast() const { return animationSpeedFast; }
    bool isKeepScreenOn() const { return keepScreenOn; }

private:
    friend struct testsupport::TestAccess;

    void onClickCutinOn(engine::Ref* sender, unsigned int event);
    void onClickCutinOff(engine::Ref* sender, unsigned int event);
    void onClickAnimationSpeedNormal(engine::Ref* sender, unsigned int event);
    void onClickAnimationSpeedFast(engine::Ref* sender, unsigned int event);
    void onClickKeepScreenOff(engine::Ref* sender, unsigned int event);
    void onClickKeepScreenOn(engine::Ref* sender, unsigned int event);
    engine::ControlButton* button(const char* name) const;
    void paint(const char* chosen, const char* other);
    // Hides a row and closes the gap it leaves; the rows above move down by half its
    // height plus the extra, the button row up by half.
    void removeRow(const char* row, std::initializer_list<const char*> above, int extra);

    std::function<void()> onCloseCallback;
    PelmoraOptionManager* optionManager = nullptr;
    engine::ControlSlider* sliderBgm = nullptr;   // retained
    engine::ControlSlider* sliderSe = nullptr;    // retained
    engine::ControlSlider* sliderVoice = nullptr; // retained
    // Music, sound effects, voice: the order of the layout's names and of the volumes.
    std::array<engine::ControlSlider**, 3> sliders() { return {&sliderBgm, &sliderSe, &sliderVoice}; }
    bool cutinOn = true;
    bool hideAnimationSpeed = false;
    bool showKeepScreen = false;
    bool animationSpeedFast = false;
    bool keepScreenOn = false;
};
