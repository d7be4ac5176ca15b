#pragma once
// The rank-up popup of the result screen: the rank before and after, the stamina the
// rank-ups refilled and the account limits that grew. Its button hands control back to
// the result screen and closes the popup.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestResultPopup;
namespace testsupport {
struct TestAccess;
}

class QuestResultPopupDelegate {
public:
    virtual ~QuestResultPopupDelegate() = default;
    virtual void touchUpCenterBtn(QuestResultPopup*) {}
};

class QuestResultPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestResultPopup";
    static QuestResultPopup* create();
    const char* getTypeName() const override { return "QuestResultPopup"; }

    void setQuestResultPopupDelegate(QuestResultPopupDelegate* d) { popupDelegate = d; }
    QuestResultPopupDelegate* getQuestResultPopupDelegate() const { return popupDelegate; }
    void onEnter() override;
    void setLimitText(int row, int increase, const std::string& label);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    QuestResultPopupDelegate* popupDelegate = nullptr; // not owned

private:
    friend struct testsupport::TestAccess;

    // The stamina the rank-ups from `before` to `after` refill, each to its new limit.
    static long long refilledStamina(int before, int after, int staminaLimitBefore);
};
