#pragma once
// What the score-mode parts share about a reward entry ({"o" kind, "i" id, "c" count}) and a
// ranking row: the item that is valid now, the reward image rule and the rank medal.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

class MItem;
class PartsBaseObj;

namespace scoremode {

// The item, or the table's empty item when its validity window does not hold now.
const MItem& validItem(std::int64_t itemId);
// Sets "img_item" from the entry's kind, or hides "img_item" and "txt_num" for a kind without
// an image; returns whether an image was set.
bool setRewardImage(PartsBaseObj& part, const engine::ValueMap* entry,
                    const std::string& imageMember = "img_item", const std::string& countMember = "txt_num");
// The count of a reward: "c", else "count" (weekly item rewards have been seen with either).
long long rewardCount(const engine::ValueMap& entry);
// The rank image of a place: medals for 1 to 3, the plain plate otherwise.
const char* rankImage(int ranking);
// Sets the rank image and text of a row (the text empty for a medal).
void setRank(PartsBaseObj& part, const std::string& imageMember, const std::string& textMember, int ranking);
// The player's own account id.
std::int64_t myAccountId();
// The first row of the list whose "accountId" is the id; null when none.
const engine::ValueMap* findRow(const engine::ValueVector& rows, std::int64_t accountId);

} // namespace scoremode
