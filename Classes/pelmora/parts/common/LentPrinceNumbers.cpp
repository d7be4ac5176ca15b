/*
 * Writes a lent prince's figures into named text fields of a view that the caller owns. The small
 * helpers format pairs and large values, and showLentPrinceNumbers brings them together with the
 * dearness bonus.
 */
#include "Classes/pelmora/parts/common/LentPrinceNumbers.h"

#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

// Plain joining with no clamping or reduction: 2 and 4 give "2/4".
std::string lentprince::ratio(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

std::string lentprince::comma(long value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

using lentprince::comma;
using lentprince::ratio;

void showLentPrinceNumbers(PartsBase& view, const TUserCard& userCard, const MCard& card, int dearnessLevel,
                           bool isLove) {
    // Worked out once from the level and the love flag, then applied to HP, attack and recovery
    // alike. Cost, level and limit break are shown without it.
    const std::int64_t bonus = DearnessBonusWork::getDearnessBonus(dearnessLevel, isLove);
    view.setText("txt_limit_breakValue", ratio(userCard.limitBreakCount, card.maxLimitBreakCount));
    view.setText("txt_prince_level", ratio(userCard.cardLevel, userCard.maxCardLevel));
    view.setText("txt_costValue", comma(card.cost));
    view.setText("txt_prince_hp", comma(DearnessBonusWork::getDearnessBonusStatus(userCard.hp, bonus)));
    view.setText("txt_prince_attack",
                 comma(DearnessBonusWork::getDearnessBonusStatus(userCard.attackPoint, bonus)));
    view.setText("txt_prince_cure",
                 comma(DearnessBonusWork::getDearnessBonusStatus(userCard.recoveryPoint, bonus)));
}
