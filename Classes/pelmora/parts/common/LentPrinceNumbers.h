#pragma once
// The numbers of a lent prince that the supporter popups share: limit break, level, cost and
// the stats raised by the dearness bonus.
#include <string>

class MCard;
class PartsBase;
class TUserCard;

namespace lentprince {
// "a/b", as limit breaks and levels are shown.
std::string ratio(int a, int b);
// The value with thousands commas.
std::string comma(long value);
} // namespace lentprince

void showLentPrinceNumbers(PartsBase& view, const TUserCard& userCard, const MCard& card, int dearnessLevel,
                           bool isLove);
