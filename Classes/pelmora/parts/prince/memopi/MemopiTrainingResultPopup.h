#pragma once
// The outcome of one memory-piece training: grade, level and figures before and after,
// and the notices about the piece's story and extra skill.
#include <functional>

#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiTrainingResultPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiTrainingResultPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiTrainingResultPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiTrainingResultPopup";
    // Null when the layout does not yield this class.
    static MemopiTrainingResultPopup* createPopup();
    static MemopiTrainingResultPopup* createPopup(const ConfigMemopiEnhance::Result& result, bool isWait);
    ~MemopiTrainingResultPopup() override = default;
    const char* getTypeName() const override { return "MemopiTrainingResultPopup"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    // isWait: the same result shown again (back from the detail screen), on its "wait"
    // timelines from the start.
    void setDispData(const ConfigMemopiEnhance::Result& result, bool isWait);
    // Only while "btn_close" is shown.
    void keyBackClicked();

    Callback callbackOnDetail;
    Callback callbackOnClose;
    Callback callbackOnClosed;
};
