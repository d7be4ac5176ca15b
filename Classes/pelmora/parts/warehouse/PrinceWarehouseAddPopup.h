#pragma once
// The three popups of buying a box: the confirmation with prices and counts, and the two
// results of a first purchase. Each is answered once; the opener closes it.
#include <functional>
#include <utility>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

// What the three share: the member binding and the once-only lock. The member map is the
// popup's own: callers reach members only through what a subclass lets out.
class PrinceWarehouseAnswerPopup : public PelmoraPopupBase, protected PartsBaseObj {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

protected:
    // The first press taken: the lock is set and its cue plays ("11001" OK, "11002" cancel);
    // false for any later press.
    bool takeAnswer(bool ok);
};

// The two buttons and the back key, each answer handed the popup as its own class.
template <class Popup> class PrinceWarehouseAnswerPopupOf : public PrinceWarehouseAnswerPopup {
public:
    using Callback = std::function<void(Popup*)>;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        static constexpr handlertable::Button<PrinceWarehouseAnswerPopupOf> kButtons[] = {
            {"onClickedOkButton", &PrinceWarehouseAnswerPopupOf::onClickedOkButton},
            {"onClickedCancelButton", &PrinceWarehouseAnswerPopupOf::onClickedCancelButton},
        };
        if (auto handler = handlertable::find(kButtons, name)) return handler;
        return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
    }
    void onClickedOkButton(engine::Ref*, unsigned int event) {
        if (event == PartsBase::kTouchUpInside) answer(true);
    }
    void onClickedCancelButton(engine::Ref*, unsigned int event) {
        if (event == PartsBase::kTouchUpInside) answer(false);
    }
    // The back key: as a press of the cancel button.
    void invokeButtonEventCancel() { answer(false); }
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }

private:
    void answer(bool ok) {
        if (!takeAnswer(ok)) return;
        const Callback& callback = ok ? _onOk : _onCancel;
        if (callback) callback(static_cast<Popup*>(this));
    }
    Callback _onOk;
    Callback _onCancel;
};

class PrinceWarehouseAddPopup : public PrinceWarehouseAnswerPopupOf<PrinceWarehouseAddPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehouseAddPopup";
    static PrinceWarehouseAddPopup* createPopup();
    const char* getTypeName() const override { return "PrinceWarehouseAddPopup"; }
    void onEnter() override;
    using PartsBaseObj::getObject;
};

class PrinceWarehouseAddedPopup : public PrinceWarehouseAnswerPopupOf<PrinceWarehouseAddedPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehouseAddedPopup";
    static PrinceWarehouseAddedPopup* createPopup();
    const char* getTypeName() const override { return "PrinceWarehouseAddedPopup"; }
};

class PrinceWarehouseAddedPresentGetPopup
    : public PrinceWarehouseAnswerPopupOf<PrinceWarehouseAddedPresentGetPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehouseAddedPresentGetPopup";
    static PrinceWarehouseAddedPresentGetPopup* createPopup();
    const char* getTypeName() const override { return "PrinceWarehouseAddedPresentGetPopup"; }
};
