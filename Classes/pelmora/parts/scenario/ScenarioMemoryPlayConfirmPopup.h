#pragma once
// Asks whether to read a memory piece's story: its picture, name and summary, with read
// and cancel. One answer only; the opener's callbacks close the popup.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ScenarioMemoryPlayConfirmPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioMemoryPlayConfirmPopup";

    static ScenarioMemoryPlayConfirmPopup* createFromFile();
    const char* getTypeName() const override { return "ScenarioMemoryPlayConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(std::int64_t memoryPieceId, std::int64_t storyId, bool firstText);
    void setCallbackOnReadButton(const std::function<void()>& cb) { _callbackOnReadButton = cb; }
    void setCallbackOnCancelButton(const std::function<void()>& cb) { _callbackOnCancelButton = cb; }
    void onClickedReadButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked();
    using PartsBaseObj::getObject;

private:
    std::function<void()> _callbackOnReadButton;
    std::function<void()> _callbackOnCancelButton;
    bool _isDecided = false;
};
