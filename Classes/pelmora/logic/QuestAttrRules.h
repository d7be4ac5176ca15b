#pragma once
// The attribute rules of a battle: 1, 2 and 3 beat each other in a cycle, while 4 and 5
// are each strong and weak against the other at once; 0 and 6 are neither. Callers ask the
// advantage first, so a hit of 4 on 5 or 5 on 4 counts as advantageous.

namespace questattr {

// The attribute that attr is strong against, 0 for none.
int getAdvantageAttr(int attr);
bool isAdvantageAttr(int attacker, int defender);
bool isDisadvantageAttr(int attacker, int defender);

} // namespace questattr
