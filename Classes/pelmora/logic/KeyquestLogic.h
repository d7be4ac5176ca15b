#pragma once
// Rules over key quests (the ones needed so far).
#include <string>
#include <vector>

#include "Classes/pelmora/data/MKeyquest.h"

class KeyquestLogic {
public:
    KeyquestLogic() = delete;
    // The key quests of a key-quest tab (1 main story, 2 event, 3 daily) active now,
    // by seqNo.
    static std::vector<MKeyquest> findActiveKeyquests(int tab);
    // The short notice of a key quest; empty when there is nothing to announce.
    static std::string getNoticeMessage(int keyquestId);
};
