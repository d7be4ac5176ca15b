#pragma once
// The box name editor: one line with a length counter, OK and cancel. The opener decides
// what to do with the text; the popup only keeps it within the length limit.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/EditBox.h"

class PrinceWarehouseNameEditPopup : public PartsBase, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/warehouse/PrinceWarehouseNameEditPopup";
    using Callback = std::function<void(PrinceWarehouseNameEditPopup*)>;

    // Null when the layout cannot be read or its root is another class.
    static PrinceWarehouseNameEditPopup* createPopup();
    PrinceWarehouseNameEditPopup();
    const char* getTypeName() const override { return "PrinceWarehouseNameEditPopup"; }
    void setText(const std::string& text);
    std::string getText() const;
    void refreshTextLengthLabel();

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    virtual Callback getCallbackOnClosed() const { return _onClosed; }
    virtual void setCallbackOnClosed(Callback f) { _onClosed = std::move(f); }

private:
    engine::EditBox* field() const;

    int _maxLength = 10;
    Callback _onOk;
    Callback _onCancel;
    Callback _onClosed;
};
