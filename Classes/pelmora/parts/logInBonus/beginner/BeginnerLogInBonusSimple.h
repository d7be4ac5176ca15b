#pragma once
// The beginner login bonus after the tenth login day: only a text popup with the day count
// and the rewards, whose button runs the screen's action.
#include <memory>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

namespace engine {
class CallFunc;
}
namespace testsupport {
struct TestAccess;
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

private:
    friend struct testsupport::TestAccess;
    // The popup's text: the day count and one line per reward.
    std::string buildMessage() const;
    void createPopup();

    // The popup while it is shown; empty before and once it has closed. Also a child of our
    // parent while shown.
    engine::RefPtr<PelmoraPopupBase> _popup;
    engine::RefPtr<engine::CallFunc> _callback;
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // the popup's actions check it
};
