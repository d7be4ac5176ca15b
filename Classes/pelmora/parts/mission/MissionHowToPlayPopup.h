#pragma once
// The detail of one mission not yet cleared: title and detail, the reward, the points and,
// when it has one, the way to where it is done. It only shows and reports the buttons; the
// caller's callbacks go there and close it.
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class MissionHowToPlayPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(MissionHowToPlayPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/MissionHowToPlayPopup";

    static MissionHowToPlayPopup* create();
    // Null (logged) when the layout cannot be read.
    static MissionHowToPlayPopup* createPopup();
    const char* getTypeName() const override { return "MissionHowToPlayPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Reports the members its layout left out.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback callback) { _onCancel = std::move(callback); }

    void setDispData(const std::string& title, const std::string& detail, const std::string& rewardName,
                     const std::string& imagePath, const std::string& sceneLabel, GameObjectType type,
                     int missionPoint);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

    engine::Node* getMember(const std::string& name) const { return getObject(name.c_str()); }

private:
    void setLabel(const char* name, const std::string& text);
    bool _busy = false;
    Callback _onOk;
    Callback _onCancel;
};
