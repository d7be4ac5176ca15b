#pragma once
// What a panel mission gave: the reward's picture, a prince's attribute and stars, and one
// line with the reward's name and count. The panel animation screen reuses it per reward.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
class Texture2D;
} // namespace engine

class MissionPanelRewardGetPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(MissionPanelRewardGetPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/missionPanel/MissionPanelRewardGetPopup";

    static MissionPanelRewardGetPopup* create();
    // Null (logged) when the layout cannot be read as this popup.
    static MissionPanelRewardGetPopup* createPopup();
    ~MissionPanelRewardGetPopup() override;
    const char* getTypeName() const override { return "MissionPanelRewardGetPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }

    void setTitle(const std::string& text);
    void setTitleDetail(const std::string& text);
    void setOkButtonEnable(bool enable);
    void setRewardInfo(std::int64_t objectId, GameObjectType type, int count);
    static engine::Texture2D* getRewardTexture(std::int64_t objectId, GameObjectType type);
    static std::string getRewardCountString(std::int64_t objectId, GameObjectType type, int count);
    // Text "02200" with the name-and-count text in it; a text whose conversions differ is
    // shown as it is.
    static std::string getRewardString(std::int64_t objectId, GameObjectType type, int count);

private:
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _titleDetailLabel;
    engine::RefPtr<engine::Sprite> _presentSprite;
    engine::RefPtr<engine::Label> _presentDetailLabel;
    engine::RefPtr<engine::Node> _cardPartsAddNode;
    engine::RefPtr<engine::ControlButton> _okButton;
    Callback _onOk;
};
