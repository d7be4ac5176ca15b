#pragma once
// The reward row the point and coin reward lists share ("EventPointRewardCell",
// "EventCoinRewardCell"): the reward's picture or face, its name and amount, the entry's text
// and the received or next mark.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class PartsBase;

struct EventRewardRowData {
    int objectType = 0;
    std::int64_t objectId = 0;
    std::string rewardText;
    int rewardCount = 0;
    bool rewardGetFlg = false;
    bool nextRewardFlg = false;
};

// What differs between the lists.
struct EventRewardRowStyle {
    float longNameFontSize = 10;   // a name of more than 11 characters
    bool styleNamePrefix = false;  // "00499" before a prince style's name
    bool cardOrStyle = false;      // types 1 and 15 both: a card when the id is one, else a style
    bool timedEventPoints = false; // type 10: the half's name and its points
    bool superRow = false;         // the entry text in "_txt_super_content"
    // Type 14: the story's text takes the long-name rule too, and "txt_content" the entry text
    // also on a super row.
    bool storyAsName = false;
    const char* countTextId = "00506"; // the amount of a type-9 reward
};

// One row per granted object of each entry, in order; `received` is read from the entry.
std::vector<EventRewardRowData> readEventRewardRows(const engine::ValueVector& entries, bool received);

// Fills the row; `nextText` is the balloon of a row with the next mark; `onPrinceInfo` opens a
// prince's details.
void fillEventRewardRow(PartsBase* row, const EventRewardRowData& reward, const EventRewardRowStyle& style,
                        const std::string& nextText, const std::function<void(std::int64_t)>& onPrinceInfo);
