#pragma once
// The memory-piece mode's search: rarities 3 to 5 switched on or off and one prince chosen
// from the condition list. It edits its own copy of the mode's parameter; OK hands the popup
// to the screen, which copies the parameter back.
#include <functional>
#include <string>

#include "Classes/pelmora/logic/MemopiModeSearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiModeSearchPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/memopi/MemopiModeSearchPopup";
    using Callback = std::function<void(MemopiModeSearchPopup*)>;

    static MemopiModeSearchPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static MemopiModeSearchPopup* createFromFile();
    ~MemopiModeSearchPopup() override = default;
    const char* getTypeName() const override { return "MemopiModeSearchPopup"; }

    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const MemopiModeSearchParameter& parameter);
    void setCallbackOnOK(Callback f) { _callbackOnOK = std::move(f); }
    void setCallbackOnClose(Callback f) { _callbackOnClose = std::move(f); }
    void setCondition();
    void resetCondition();
    void updateRarityButton(const std::string& name);

    const MemopiModeSearchParameter& getSearchParameter() const { return _searchParameter; }

private:
    void openPrinceList();

    MemopiModeSearchParameter _searchParameter;
    Callback _callbackOnOK;
    Callback _callbackOnClose;
};
