#pragma once
// Asks whether to read a memory piece's story: its picture, name and summary, with read
// and cancel. One answer only; the opener's callbacks close the popup.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ScenarioMemoryPlayConfirmPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioMemoryPlayConfirmPopup";

    static ScenarioMemoryPlayConfirmPopup* createFromFile();
    // Opens the question over `owner` under `name`: read plays "11001", closes it and runs
    // onRead; cancel plays "11002" and closes it. A closed popup leaves its owner, so the
    // back key no longer finds it. Null when the layout cannot be read.
    static ScenarioMemoryPlayConfirmPopup* openOn(engine::Node* owner, const std::string& name,
                                                  std::int64_t memoryPieceId, std::int64_t storyId,
                                                  std::function<void()> onRead);
    const char* getTypeName() const override { return "ScenarioMemoryPlayConfirmPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(std::int64_t memoryPieceId, std::int64_t storyId, bool firstText);
    void setCallbackOnReadButton(const std::function<void()>& cb) { _callbackOnReadButton = cb; }
    void setCallbackOnCancelButton(const std::function<void()>& cb) { _callbackOnCancelButton = cb; }
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked();
    using PartsBaseObj::getObject;

private:
    void onClickedReadButton(engine::Ref* sender, unsigned int event);

    std::function<void()> _callbackOnReadButton;
    std::function<void()> _callbackOnCancelButton;
    bool _isDecided = false;
};
