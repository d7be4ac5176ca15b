#pragma once
// One story of the player's story lists: the owned card it belongs to and its reading state.
#include <cstdint>

class TUserCardStoryStatusInfo {
public:
    // The reply's three flags; only the value 1 counts. The numbers start at 0.
    TUserCardStoryStatusInfo(int isMeetStoryWithChoices, int isReadBackFlg, int hasAdditionalReward)
        : isMeetStoryWithChoices(isMeetStoryWithChoices == 1), isReadBackFlg(isReadBackFlg == 1),
          hasAdditionalReward(hasAdditionalReward == 1) {}

    std::int64_t userCardId = 0;
    std::int64_t cardId = 0;
    int cardLevel = 0; // of the owned card when the list arrived; 0 without one
    int cardStorySeqNo = 0;
    std::int64_t updDate = 0; // Unix seconds; 0 when absent
    bool isMeetStoryWithChoices = false;
    bool isReadBackFlg = false;
    bool hasAdditionalReward = false;
};
