#pragma once
// The numbers of a lent prince that the supporter popups share: limit break, level, cost and
// the stats raised by the dearness bonus.
class MCard;
class PartsBase;
class TUserCard;

void showLentPrinceNumbers(PartsBase& view, const TUserCard& userCard, const MCard& card, int dearnessLevel,
                           bool isLove);
