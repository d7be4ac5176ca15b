#pragma once
// The archive's three search popups (princes, stills, memory pieces). Each edits its own copy
// of the view's search parameter and hands it back through its OK callback on Search; the
// prince condition (and, for princes, the voice actor and age) is chosen in a list popup.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ArchiveSearchLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceGallerySelectPopup;

class ArchiveSearchPopupBase : public PartsBase {
public:
    enum SelectType { AGE = 0, ACTOR = 1, PRINCE = 2 };
    static constexpr const char* kSetImage = "images/ui/btn_00254.png";
    static constexpr const char* kUnsetImage = "images/ui/btn_00255.png";
    static constexpr const char* kSelectedImage = "images/ui/btn_00275.png";
    static constexpr const char* kNotSelectedImage = "images/ui/btn_00308.png";

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void setCondition();
    void resetCondition();
    void dispConditionPopup(SelectType type);
    // Each fills the list popup for its condition and returns the callback, set to the
    // condition's selection.
    using ConditionCallback = std::function<void(long, bool)>;
    ConditionCallback selectTypeAge(PrinceGallerySelectPopup* list, ConditionCallback callback);
    ConditionCallback selectTypeAct(PrinceGallerySelectPopup* list, ConditionCallback callback);
    ConditionCallback selectTypePrince(PrinceGallerySelectPopup* list, ConditionCallback callback);

protected:
    // Toggle button name to the value it stands for, walked in the names' order.
    using ToggleTable = std::map<std::string, int>;
    // The toggle buttons and the value each stands for; empty where the popup has none.
    virtual const ToggleTable& toggles() const = 0;
    // The selection entry of a value; null when the map has none.
    virtual bool* toggleEntry(int value) = 0;
    // The condition of a slot; null for a slot the popup does not offer.
    virtual CardSelectCondtion* condition(SelectType type) = 0;
    virtual bool& checkFlag() = 0;
    virtual const char* princeListTitle() const = 0;
    virtual const char* ageListTitle() const { return "01740"; }
    virtual const char* actorListTitle() const { return "01741"; }
    // The cards the actor and prince lists may offer; empty: every card.
    virtual std::function<bool(const MCard&)> listFilter() const { return nullptr; }
    // Search pressed: hands the parameter on; false keeps the popup open.
    virtual bool search() {
        callOk();
        return true;
    }
    virtual void callOk() = 0;
    virtual void callClose() = 0;
    // Whether the closing timeline's end removes the popup; the award's search stays without
    // a close callback.
    virtual bool leavesAtEnd() const { return true; }
    // Reset: the values beside the conditions and toggles that the popup's state holds.
    virtual void resetValues() {}
    void updateToggleButton(const std::string& member);
    // The five attribute buttons, each for its card attribute.
    static const ToggleTable& attributeToggles();
    // The attribute selection's entry of a value; null when the map has none.
    static bool* attributeEntry(std::map<CardAttr, bool>& selection, int value);

private:
    // Holds this popup and its own copy of the offered rows: an index chooses among them.
    ConditionCallback conditionSelection(SelectType type, std::vector<CardSelectCondtion> rows);
    // Fills the list popup with the rows under its title and returns the rows' selection.
    ConditionCallback offerConditions(PrinceGallerySelectPopup* list, SelectType type, const char* title,
                                      std::vector<CardSelectCondtion> rows);
    const std::string& currentLabel(SelectType type);
};

// The popup family's own parts: its parameter and its two callbacks, typed by the popup.
template <class Popup, class Parameter> class ArchiveSearchPopup : public ArchiveSearchPopupBase {
public:
    using Callback = std::function<void(Popup*)>;
    bool hasOkCallback() const { return static_cast<bool>(_onOk); }
    bool hasCloseCallback() const { return static_cast<bool>(_onClose); }

    static Popup* createFromFile() { return dynamic_cast<Popup*>(PartsBase::loadUI(Popup::kLayout)); }
    void setDispData(const Parameter& parameter) {
        _parameter = parameter;
        setCondition();
    }
    void setCallbackOnOK(Callback f) { _onOk = std::move(f); }
    void setCallbackOnClose(Callback f) { _onClose = std::move(f); }
    const Parameter& getSearchParameter() const { return _parameter; }

protected:
    void callOk() override {
        if (_onOk) _onOk(static_cast<Popup*>(this));
    }
    void callClose() override {
        if (_onClose) _onClose(static_cast<Popup*>(this));
    }

    Parameter _parameter;
    Callback _onOk;
    Callback _onClose;
};

class PrinceArchiveSearchPopup : public ArchiveSearchPopup<PrinceArchiveSearchPopup, ArchiveSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/PrinceArchiveSearchPopup";
    static PrinceArchiveSearchPopup* create();
    const char* getTypeName() const override { return "PrinceArchiveSearchPopup"; }
    void updateAttrButton(const std::string& member) { updateToggleButton(member); }

protected:
    const ToggleTable& toggles() const override;
    bool* toggleEntry(int value) override;
    CardSelectCondtion* condition(SelectType type) override;
    bool& checkFlag() override { return _parameter.onlyMeet; }
    const char* princeListTitle() const override { return "01742"; }
};

class StillArchiveSearchPopup
    : public ArchiveSearchPopup<StillArchiveSearchPopup, ArchiveStillSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/StillArchiveSearchPopup";
    static StillArchiveSearchPopup* create();
    const char* getTypeName() const override { return "StillArchiveSearchPopup"; }

protected:
    const ToggleTable& toggles() const override;
    bool* toggleEntry(int) override { return nullptr; }
    CardSelectCondtion* condition(SelectType type) override {
        return type == PRINCE ? &_parameter.princeNameCondition : nullptr;
    }
    bool& checkFlag() override { return _parameter.onlyHave; }
    const char* princeListTitle() const override { return "01743"; }
};

class MemopiArchiveSearchPopup
    : public ArchiveSearchPopup<MemopiArchiveSearchPopup, ArchiveMemopiSearchParameter> {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/MemopiArchiveSearchPopup";
    static MemopiArchiveSearchPopup* create();
    const char* getTypeName() const override { return "MemopiArchiveSearchPopup"; }
    void updateRarityButton(const std::string& member) { updateToggleButton(member); }

protected:
    const ToggleTable& toggles() const override;
    bool* toggleEntry(int value) override;
    CardSelectCondtion* condition(SelectType type) override {
        return type == PRINCE ? &_parameter.princeNameCondition : nullptr;
    }
    bool& checkFlag() override { return _parameter.onlyHave; }
    const char* princeListTitle() const override { return "01739"; }
};
