#pragma once
// One limit break of an owned memory piece by a duplicate.
#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiNoticePopup.h"

class MemopiLimitBreakPopup : public MemopiNoticePopup<MemopiLimitBreakPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiLimitBreakPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiLimitBreak";
    // Null when the layout does not yield this class.
    static MemopiLimitBreakPopup* createPopup() { return loadPopup(kLayout); }
    const char* getTypeName() const override { return "MemopiLimitBreakPopup"; }

    void setDispData(MemopiLimitBreak limitBreak);
};
