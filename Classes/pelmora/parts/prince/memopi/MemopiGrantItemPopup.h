#pragma once
// The memory pieces granted in place of limit breaks beyond the maximum.
#include <vector>

#include "Classes/pelmora/Config/ConfigMemopiInfo.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiNoticePopup.h"

class MemopiGrantItemPopup : public MemopiNoticePopup<MemopiGrantItemPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiGrantItemPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiGrantItem";
    static constexpr float kRowTop = 60.f, kRowHeight = 20.f;
    // Null when the layout does not yield this class.
    static MemopiGrantItemPopup* createPopup() { return loadPopup(kLayout); }
    const char* getTypeName() const override { return "MemopiGrantItemPopup"; }

    // One row per item, 20 points apart going down from y 60; no limit on the rows.
    void setDispData(const std::vector<MemopiOverLimitBreakGrantItem>& items, int pieceCount);
};
