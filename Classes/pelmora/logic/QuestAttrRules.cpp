/*
 * Answers from fixed tables which attribute another one beats, and whether a pairing favours or
 * hinders the attacker.
 */
#include "Classes/pelmora/logic/QuestAttrRules.h"

namespace questattr {

int getAdvantageAttr(int attr) {
    switch (attr) {
    case 1:
        return 3;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 5;
    case 5:
        return 4;
    default:
        return 0;
    }
}

bool isAdvantageAttr(int attacker, int defender) {
    // The zero test matters: an attacker without an advantage yields 0, which would otherwise
    // equal a defender of attribute 0.
    const int beaten = getAdvantageAttr(attacker);
    return beaten != 0 && beaten == defender;
}

bool isDisadvantageAttr(int attacker, int defender) {
    switch (attacker) {
    case 1:
        return defender == 2;
    case 2:
        return defender == 3;
    case 3:
        return defender == 1;
    case 4:
        return defender == 5;
    case 5:
        return defender == 4;
    default:
        return false;
    }
}

} // namespace questattr
