#pragma once
// The beginner login bonus after the tenth login day: only a text popup with the day count
// and the rewards, whose button runs the screen's action.
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

namespace engine {
class CallFunc;
}

class BeginnerLogInBonusSimple : public LogInBonusBaseNode {
public:
    static constexpr const char* kPopupLayout = "ccbi/parts/common/PelmoraPopupBase";
    static constexpr const char* kPopupName = "pelmora-popup-BeginnerLogInBonusSimple";
    ~BeginnerLogInBonusSimple() override;
    const char* getTypeName() const override { return "BeginnerLogInBonusSimple"; }

    void onEnter() override;
    // Retains the action.
    void setCallback(engine::CallFunc* action);
    PelmoraPopupBase* getPopup() const { return _popup.get(); }
    // The popup's text: the day count and one line per reward.
    std::string buildMessage() const;

private:
    void createPopup();

    engine::RefPtr<PelmoraPopupBase> _popup; // also a child of our parent while shown
    engine::RefPtr<engine::CallFunc> _callback;
};
