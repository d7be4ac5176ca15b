#pragma once
// What a story unit carries besides its lines: its layout animations and its send item.
// Like the lines, they arrive in replies and are copied freely; no table keeps them.
#include <array>
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// A layout animation of a unit that spans lines from startSeqNo to endSeqNo.
class MStoryTextAnimation {
public:
    std::int64_t unitId = 0;
    int startSeqNo = 0;
    int endSeqNo = 0;
    std::int64_t animationId = 0;
    int frameVisibleFlg = 0; // 0: the message window and the still hide while it plays

    PELMORA_REPLY_RECORD(MStoryTextAnimation)
};

// The item-giving effect of a unit, played at the line of seqNo; unitId 0: none.
class MStoryTextSendItem {
public:
    std::int64_t unitId = 0;
    int seqNo = 0;
    std::int64_t lotteryId = 0;
    std::string itemEffect;
    std::array<std::string, 5> soundEffect{};
    std::int64_t animationId = 0;

    PELMORA_REPLY_RECORD(MStoryTextSendItem)
};
