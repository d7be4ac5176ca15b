#pragma once
// The small notice that a reward was received: its picture and name, a message, where the
// reward went and the mission points. A plain part, not a modal popup: it plays no sound,
// never removes itself and reports the player's OK (its button or a tap outside the frame)
// once to its caller.
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"

namespace engine {
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine

class MissionClearPopup : public PartsBase {
public:
    using Callback = std::function<void(MissionClearPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/MissionClearPopup";

    static MissionClearPopup* create();
    // Null (logged) when the layout cannot be read.
    static MissionClearPopup* createPopup();
    const char* getTypeName() const override { return "MissionClearPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }

    void setDispData(const std::string& title, const std::string& imagePath, const std::string& name,
                     GameObjectType type, int missionPoint);
    void setDispDataForStampReward(const std::string& message, const std::string& imagePath,
                                   const std::string& name, GameObjectType type);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

private:
    void setImage(const std::string& imagePath, GameObjectType type);
    void setMessage(const std::string& message);
    void showNamed(const char* name, bool visible);
    void acknowledge();

    Callback _onOk;
    engine::RefPtr<engine::Sprite> _rewardSprite;
    engine::RefPtr<engine::Label> _itemNameLabel;
    engine::RefPtr<engine::Label> _clearMessageLabel;
    engine::RefPtr<engine::Node> _popupFrame;
    engine::RefPtr<engine::Sprite> _styleLabelSprite;
    engine::RefPtr<engine::Label> _missionPointLabel;
    bool _answered = false;
};
