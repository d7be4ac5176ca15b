#pragma once
// The three popups of buying a box: the confirmation with prices and counts, and the two
// results of a first purchase. Each is answered once; the opener closes it.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

// What the three share: the two buttons, the once-only lock and the back key. The member map
// is the popup's own: callers reach members only through what a subclass lets out.
class PrinceWarehouseAnswerPopup : public PelmoraPopupBase, protected PartsBaseObj {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    // The back key: as a press of the cancel button.
    void invokeButtonEventCancel();

protected:
    virtual void answerOk() = 0;
    virtual void answerCancel() = 0;

private:
    void answer(bool ok);
};

// The two answers, each handed the popup as its own class.
template <class Popup> class PrinceWarehouseAnswerPopupOf : public PrinceWarehouseAnswerPopup {
public:
    using Callback = std::function<void(Popup*)>;
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }

private:
    void answerOk() override {
        if (_onOk) _onOk(static_cast<Popup*>(this));
    }
    void answerCancel() override {
        if (_onCancel) _onCancel(static_cast<Popup*>(this));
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
