#pragma once
// The sheet's complete reward, a prince: its picture with the detail and voice buttons on the
// top screen, and the detail screen's body with the voice part. They show data and forward
// presses; the screens decide what a press does.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class PrinceRarityStars;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class MissionPanelRewardParts : public CoreCCBNode {
public:
    static MissionPanelRewardParts* create();
    ~MissionPanelRewardParts() override;
    const char* getTypeName() const override { return "MissionPanelRewardParts"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedDetailButton(engine::Ref* sender, unsigned int event);
    void onClickedSoundButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnClickedDetailBtn(std::function<void()> callback) { _onDetail = std::move(callback); }
    void setCallbackOnClickedSoundBtn(std::function<void()> callback) { _onSound = std::move(callback); }
    // Only a card has a picture and a detail; any other type hides the detail button.
    void setRewardImage(std::int64_t objectId, int gameObjectType);

private:
    engine::RefPtr<engine::ControlButton> _detailButton;
    engine::RefPtr<engine::Sprite> _rewardSprite;
    std::function<void()> _onDetail;
    std::function<void()> _onSound;
};

class MissionPanelSoundParts : public CoreCCBNode {
public:
    static MissionPanelSoundParts* create();
    ~MissionPanelSoundParts() override;
    const char* getTypeName() const override { return "MissionPanelSoundParts"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedSoundButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnClickedSoundBtn(std::function<void()> callback) { _onSound = std::move(callback); }
    void setCharaVoicePerson(const std::string& text);

private:
    engine::RefPtr<engine::Label> _charaVoiceLabel;
    std::function<void()> _onSound;
};

class MissionPanelRewardDetailParts : public CoreCCBNode {
public:
    static constexpr int kCommentVoiceType = 16;
    static constexpr int kFullImageSituation = 2101;

    static MissionPanelRewardDetailParts* create();
    ~MissionPanelRewardDetailParts() override;
    const char* getTypeName() const override { return "MissionPanelRewardDetailParts"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Missing master rows leave their members as the layout drew them.
    void setupParts(std::int64_t cardId);
    void setCallbackClickedSoundButton(std::function<void()> callback);

    PrinceRarityStars* getRarityStars() const { return _rarityStars.get(); }

private:
    engine::RefPtr<engine::Node> _princeSpriteAddNode;
    engine::RefPtr<engine::Label> _commentLabel;
    engine::RefPtr<engine::Label> _princeSecondNameLabel;
    engine::RefPtr<engine::Label> _princeNameLabel;
    engine::RefPtr<engine::Sprite> _attributeIconSprite;
    engine::RefPtr<PrinceRarityStars> _rarityStars;
    engine::RefPtr<engine::Label> _profileLabel;
    engine::RefPtr<MissionPanelSoundParts> _soundParts;
};
