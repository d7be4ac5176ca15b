#pragma once
// Tells at which level a memory piece's story opens, with an OK and a close button.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MMemoryPiece;

class MemopiStoryUnreleasedPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiStoryUnreleasedPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiStoryUnreleasedPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiStoryUnreleasedPopup";

    static MemopiStoryUnreleasedPopup* createPopup();
    static MemopiStoryUnreleasedPopup* createPopup(const MMemoryPiece& piece);
    static MemopiStoryUnreleasedPopup* createPopup(long memoryPieceId);
    const char* getTypeName() const override { return "MemopiStoryUnreleasedPopup"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setDispData(const MMemoryPiece& piece);
    void setDispData(long memoryPieceId);
    void keyBackClicked();

    // Without its callback a button closes the popup itself.
    Callback callbackOnOk;
    Callback callbackOnClose;
    Callback callbackOnClosed; // "end" has completed
};
