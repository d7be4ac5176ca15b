#include "Classes/pelmora/logic/KeyquestLogic.h"

// The key-quest areas (which give a key quest its tab) and the quest effects that make
// a notice are not loaded by this client yet, so no key quest is active on any tab and
// none has a notice.
std::vector<MKeyquest> KeyquestLogic::findActiveKeyquests(int) {
    return {};
}

std::string KeyquestLogic::getNoticeMessage(int) {
    return {};
}
