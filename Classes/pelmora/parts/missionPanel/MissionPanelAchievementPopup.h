#pragma once
// A panel mission's achievement: its title, description and speech balloon, with a link
// button to where the mission is done. A touch anywhere on it cancels.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class MissionPanelAchievementPopup : public PelmoraPopupBase {
public:
    using CancelCallback = std::function<void(MissionPanelAchievementPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/missionPanel/MissionPanelAchievementPopup";

    static MissionPanelAchievementPopup* create();
    // Not yet open; removes itself once closed. Null (logged) when the layout is no such popup.
    static MissionPanelAchievementPopup* createFromFile();
    ~MissionPanelAchievementPopup() override;
    const char* getTypeName() const override { return "MissionPanelAchievementPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnOkButton(std::function<void()> callback) { _onOk = std::move(callback); }
    void setCallbackOnCancelButton(CancelCallback callback) { _onCancel = std::move(callback); }

    void setTitleLabel(const std::string& text);
    void setAchievementDetailLabel(const std::string& text);
    void setLinkButtonLabel(const std::string& text);
    void setNaviSpeechSprite(const std::string& name);
    // The OK button goes; the cancel button moves to the middle.
    void hideOkButton(bool flag);
    // 0 for a name that is not a scene of the table.
    static int getStringToSceneType(const std::string& name);
    // The two-character marker "\n" of the server's texts as a line break.
    static std::string withLineBreaks(const std::string& text);

    engine::Label* getTitleLabel() const { return _titleLabel.get(); }

private:
    friend struct testsupport::TestAccess;

    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _detailLabel;
    engine::RefPtr<engine::Sprite> _naviSpeechSprite;
    engine::RefPtr<engine::Label> _linkLabel;
    engine::RefPtr<engine::Node> _okButtonNode;
    engine::RefPtr<engine::Node> _cancelButtonNode;
    std::function<void()> _onOk;
    CancelCallback _onCancel;
};
