#pragma once
// A member's attribute that the quest's entry condition does not allow: the right button
// starts the quest anyway (the party screen's callback), the left one only closes.
#include <functional>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestMemberAttrPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberAttrPopup";
    static constexpr const char* kPopupName = "pelmora-popup-QuestMemberAttrPopup";
    using Callback = std::function<void(QuestMemberAttrPopup*)>;

    static QuestMemberAttrPopup* create();
    ~QuestMemberAttrPopup() override = default;
    const char* getTypeName() const override { return "QuestMemberAttrPopup"; }
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnRight() const { return callbackOnRight; }
    virtual void setCallbackOnRight(Callback f) { callbackOnRight = std::move(f); }
    virtual Callback getCallbackOnLeft() const { return callbackOnLeft; }
    virtual void setCallbackOnLeft(Callback f) { callbackOnLeft = std::move(f); }

    // attr: the card attribute 1 to 5; another value leaves the label's colour as it was.
    void setDispData(CardAttr attr);

    Callback callbackOnRight;
    Callback callbackOnLeft;
};
