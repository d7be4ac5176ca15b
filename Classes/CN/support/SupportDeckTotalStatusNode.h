#pragma once
// The support top's totals of the whole support deck: HP, recovery and the attack of each
// attribute, princes with the memory pieces beside them raised by their relationship rate.
#include <cstdint>
#include <map>

#include "Classes/CN/support/SupportStatusNodeBase.h"

class TUserSupport;

struct SupportDeckTotalStatus {
    int totalHp = 0;
    int totalRecovery = 0;
    std::map<int, int> totalAttrAttack; // card attribute -> attack
};

class SupportDeckTotalStatusNode : public SupportStatusNodeBase {
public:
    static SupportDeckTotalStatusNode* create();
    const char* getTypeName() const override { return "SupportDeckTotalStatusNode"; }

    // user card id -> user memory piece id (0: the prince alone), in ascending card id.
    static SupportDeckTotalStatus calcTotalStatus(const std::map<std::int64_t, std::int64_t>& pairs);
    // Princes paired by position with the memory-piece list; one without an entry there is
    // left out, and a card listed twice counts once with its later piece.
    static SupportDeckTotalStatus calcTotalStatus(const TUserSupport& support);
    void showTotalStatus(const SupportDeckTotalStatus& shown, const SupportDeckTotalStatus& baseline);
};
