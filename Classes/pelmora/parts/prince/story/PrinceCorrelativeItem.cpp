/*
 * Fills one list entry for a relation story group from master data and the account's story status.
 * A single call to setDispData sets the title and key picture, fills the prince slots in group
 * order, and picks the mark that tells whether a story is still unread. It also keeps the group's
 * card id for getCardGroupId, which gives 0 until then.
 */
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardCustomDao.h"
#include "Classes/pelmora/data/story/MStoryCustomDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
// The mark of a prince with a story still to read, and of one with all read.
constexpr const char* kUnreadImage = "images/ui/ico_00107.png";
constexpr const char* kAllReadImage = "images/ui/ico_00106.png";
} // namespace

PrinceCorrelativeItem* PrinceCorrelativeItem::create() {
    return engine::createAutoreleased<PrinceCorrelativeItem>();
}

void PrinceCorrelativeItem::setDispData(const MCorrelationStoryGroup& group) {
    setText("txt_title", group.title);
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(group.keyCardId, 1));
    std::vector<MCorrelationStoryGroupCard> princes =
        MCorrelationStoryGroupCardCustomDao::selectByCorrelationStoryGroupCardGroupId(
            group.correlationStoryGroupCardGroupId)
            .collectTo();
    // Sorted before the slots are filled, so the lowest groupSeqNo values get them; equal ones
    // keep the order they were read in.
    std::stable_sort(princes.begin(), princes.end(),
                     [](const auto& a, const auto& b) { return a.groupSeqNo < b.groupSeqNo; });
    // Slots beyond the list are hidden: two princes fill slots 1 and 2 and hide 3 and 4, and a
    // fifth prince is not shown.
    for (int k = 1; k <= kPrinceSlots; ++k) {
        const std::string slot = PelmoraFormat::format("img_prince%d", k);
        const bool has = k <= static_cast<int>(princes.size());
        if (has) setImg(slot, PelmoraResourceUtil::getCardImagePath(princes[k - 1].cardId, 1));
        setNodeVisible(slot, has);
    }
    // 64 bits: a long is 32 on some targets and would cut the id, finding no status row.
    const long long account = PlatformUtils::getAccountId<long long>();
    // Starts as all read, and the first story whose playStatus is not 2 changes it and ends the
    // search. A group without stories therefore shows as read.
    const char* mark = kAllReadImage;
    for (const MStory& story :
         MStoryCustomDao::selectByCorrelationStoryGroupId(group.correlationStoryGroupId)) {
        if (TStoryStatusDao::selectById(account, story.storyId).playStatus != 2) {
            mark = kUnreadImage;
            break;
        }
    }
    setImg("img_get", mark);
    cardGroupId = group.correlationStoryGroupCardGroupId;
}
