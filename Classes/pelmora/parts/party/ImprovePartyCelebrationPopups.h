#pragma once
// The welcome party popups: the friend coins received as the list opens, the coins a
// celebration gives back (its buttons answer once the popup has opened), and a general
// confirmation part with one, two or three buttons.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// What the party popups share: their reading from a layout file.
class ImprovePartyPopupBase : public PelmoraPopupBase {
protected:
    // Reads the layout, inits the popup; it removes itself once closed.
    template <class T> static T* readPopup(const char* layout, std::function<void(T*)> openDone) {
        auto* popup = dynamic_cast<T*>(loadPopup(layout));
        if (!popup) return nullptr;
        popup->initPopup();
        // The actions are kept by the popup itself, so they may name it.
        popup->setCallback(engine::CallFunc::create([popup, openDone] {
                               if (openDone) openDone(popup);
                           }),
                           engine::CallFunc::create([popup] { popup->removeFromParent(); }));
        return popup;
    }

private:
    static engine::Node* loadPopup(const char* layout);
};

class ImprovePartyReceiveCelebrationPopup : public ImprovePartyPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyReceiveCelebrationPopup";
    static ImprovePartyReceiveCelebrationPopup* create();
    static ImprovePartyReceiveCelebrationPopup* createFromFile();
    ~ImprovePartyReceiveCelebrationPopup() override;
    const char* getTypeName() const override { return "ImprovePartyReceiveCelebrationPopup"; }
    void onEnter() override { PelmoraPopupBase::onEnter(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void dispData(int celebrationCount, int commentCount, int coinCount);
    void setCallbackOnOk(const std::function<void()>& callback) { _callbackOnOk = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void invokeOkButton() { onClickedOkButton(nullptr, PartsBase::kTouchUpInside); }

private:
    void reportLeftOutMembers() const;

    engine::RefPtr<engine::Node> nodeCelebration;
    engine::RefPtr<engine::Node> _nodeComment;
    engine::RefPtr<engine::Label> _labelCelebrationCount;
    engine::RefPtr<engine::Label> _labelCommentCount;
    engine::RefPtr<engine::Label> _labelGetCoin;
    std::function<void()> _callbackOnOk;
};

class ImprovePartyReturnCelebrationPopup : public ImprovePartyPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyReturnCelebrationPopup";
    static ImprovePartyReturnCelebrationPopup* create();
    static ImprovePartyReturnCelebrationPopup* createFromFile();
    ~ImprovePartyReturnCelebrationPopup() override;
    const char* getTypeName() const override { return "ImprovePartyReturnCelebrationPopup"; }
    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setRewardCoinLabel(int coinCount);
    void setButtonEnable(bool enable);
    void setCallbackOnOk(const std::function<void()>& callback) { _callbackOnOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _callbackOnCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void invokeCancelButton() { onClickedCancelButton(nullptr, PartsBase::kTouchUpInside); }
    virtual bool getIsCelebrateAll() const { return _isCelebrateAll; }
    virtual void setIsCelebrateAll(bool all) { _isCelebrateAll = all; }

private:
    void reportLeftOutMembers() const;

    engine::RefPtr<engine::Label> _rewardCoinLabel;
    engine::RefPtr<engine::ControlButton> _okButton;
    engine::RefPtr<engine::ControlButton> _cancelButton;
    engine::RefPtr<engine::ControlButton> _dummyButton;
    std::function<void()> _callbackOnOk;
    std::function<void()> _callbackOnCancel;
    // Shown for one party (the first two) or for all at once (the third). No layout binds
    // them, so they stay empty and nothing is switched.
    engine::Node* _celebrateOneNode = nullptr;
    engine::Node* _celebrateOneSubNode = nullptr;
    engine::Node* _celebrateAllNode = nullptr;
    bool _isCelebrateAll = false;
};

class PartyPopupConfirm : public PartsBase {
public:
    // Any other value (2: all three) hides none; held as an int so that it is one the type takes.
    enum DispType : int { kCenter = 0, kLeftRight = 1 };
    using Callback = std::function<void(PartyPopupConfirm*)>;

    static PartyPopupConfirm* create();
    const char* getTypeName() const override { return "PartyPopupConfirm"; }
    void onEnter() override { PartsBase::onEnter(); }
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const std::string& text, DispType type);
    virtual Callback getCallbackOnRight() const { return _callbackOnRight; }
    virtual void setCallbackOnRight(Callback f) { _callbackOnRight = std::move(f); }
    virtual Callback getCallbackOnCenter() const { return _callbackOnCenter; }
    virtual void setCallbackOnCenter(Callback f) { _callbackOnCenter = std::move(f); }
    virtual Callback getCallbackOnLeft() const { return _callbackOnLeft; }
    virtual void setCallbackOnLeft(Callback f) { _callbackOnLeft = std::move(f); }

private:
    Callback _callbackOnRight;
    Callback _callbackOnCenter;
    Callback _callbackOnLeft;
};
