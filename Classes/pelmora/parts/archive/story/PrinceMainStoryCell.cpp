/*
 * Shows one form of a prince and sums up its stories' play statuses as one progress value. setData
 * works out the form, the progress and whether the card is met, then fills the met or the unmet
 * view. readingProgress counts plain stories itself and hands a card with any secret story to
 * secretProgress, which may also look at the card's twinkle evolution. The master and status
 * tables are read on each call; the cell keeps just the met flag.
 */
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"

#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
constexpr int kRead = 2;
constexpr int kUnread = 0;
constexpr int kSecret = 3;
constexpr int kSunSecret = 4;
constexpr int kMoonSecret = 5;
constexpr int kSecretArchiveView = 2;
const engine::Color3B kMet(255, 255, 255);
const engine::Color3B kNotMet(128, 128, 128);

using cnlang::lang;

// The player's play status of the card story's story; none without a status row.
std::optional<int> statusOf(const MCardStory& story) {
    const long long account = PlatformUtils::getAccountId<long long>();
    // Tested first so that a story without a status row stays apart from one whose status is 0,
    // unread.
    if (!TStoryStatusDao::isById(account, story.cardStoryTypeParam)) return std::nullopt;
    return TStoryStatusDao::selectById(account, story.cardStoryTypeParam).playStatus;
}

// Stories without a status row are not counted as unread, so a card with none but those gives
// kNeither.
int waitingOrNeither(int unread) {
    return unread > 0 ? PrinceMainStoryCell::kWaiting : PrinceMainStoryCell::kNeither;
}

bool isSecretKind(int subType) {
    return subType == kSecret || subType == kSunSecret || subType == kMoonSecret;
}

// A prince with secret stories: the walk stops at the first cleared secret story; an evolved
// twinkle form's sun or moon secret decides what its base shows.
int secretProgress(std::int64_t cardId, const std::vector<MCardStory>& stories) {
    bool clearedSecret = false;
    int unread = 0;
    for (const MCardStory& story : stories) {
        const std::optional<int> status = statusOf(story);
        if (!status) continue;
        // Subtype 3 alone ends the walk; cleared sun and moon secrets do not. Unread stories
        // before the cleared one stay counted, those after it are not looked at.
        if (*status == kRead && story.cardStorySubType == kSecret) {
            clearedSecret = true;
            break;
        }
        if (*status == kUnread) ++unread;
    }
    const MCardEvolution* first = nullptr;
    // The first row that evolves this card onward counts, in table order.
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end && !first; ++it)
        if (it->second.cardId == cardId) first = &it->second;
    // Without a twinkle evolution one cleared secret is enough for kAllRead, even if unread
    // stories were counted before it.
    if (!first || first->characterType != CharacterType::Twinkle)
        return clearedSecret ? PrinceMainStoryCell::kAllRead : waitingOrNeither(unread);

    const std::vector<MCardStory> evolved = MCardStoryCustomDao::selectByCardId(first->evoAfterCardId);
    if (evolved.empty()) return waitingOrNeither(unread);
    // The form this card was itself evolved into picks the side: a Moon form looks for subtype 5
    // among the evolved card's stories, a Sun form for subtype 4. Any other form falls back to the
    // unread count.
    const int evolution = PrinceMainStoryCell::evolutionTypeOf(cardId);
    int subType = 0;
    if (evolution == static_cast<int>(CharacterType::Moon))
        subType = kMoonSecret;
    else if (evolution == static_cast<int>(CharacterType::Sun))
        subType = kSunSecret;
    else
        return waitingOrNeither(unread);
    for (const MCardStory& story : evolved) {
        const std::optional<int> status = statusOf(story);
        if (!status || story.cardStorySubType != subType) continue;
        if (*status == kRead) return clearedSecret ? PrinceMainStoryCell::kAllRead : waitingOrNeither(unread);
        // An unread secret on this side makes the base wait even when its own unread count is 0.
        if (*status == kUnread) return PrinceMainStoryCell::kWaiting;
    }
    return waitingOrNeither(unread);
}
} // namespace

PrinceMainStoryCell* PrinceMainStoryCell::create() {
    return engine::createAutoreleased<PrinceMainStoryCell>();
}

PrinceMainStoryCell* PrinceMainStoryCell::createFromFile() {
    return loadCell<PrinceMainStoryCell>(kLayout);
}

int PrinceMainStoryCell::evolutionTypeOf(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return static_cast<int>(it->second.characterType);
    return 0;
}

int PrinceMainStoryCell::readingProgress(std::int64_t cardId) {
    const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardId(cardId);
    // A card with no stories has nothing left to read and counts as all read.
    if (stories.empty()) return kAllRead;
    bool anySecret = false;
    for (const MCardStory& story : stories)
        anySecret = anySecret || isSecretKind(story.cardStorySubType);
    if (anySecret) return secretProgress(cardId, stories);
    std::size_t cleared = 0;
    int unread = 0;
    for (const MCardStory& story : stories) {
        const std::optional<int> status = statusOf(story);
        if (status && *status == kRead) ++cleared;
        if (status && *status == kUnread) ++unread;
    }
    // Every story needs status 2 for kAllRead. With three stories, two read and one without a
    // status row, cleared is 2 of 3 and unread is 0, which gives kNeither.
    return cleared == stories.size() ? kAllRead : waitingOrNeither(unread);
}

void PrinceMainStoryCell::setData(long cardId) {
    const int evolution = evolutionTypeOf(cardId);
    const int progress = readingProgress(cardId);
    setText("_txt_evolveStatus", CharacterTypeUtil::getName(static_cast<CharacterType>(evolution)));
    _isMeet = CardMeetLogic::getMeetStatus(cardId) == 0;
    const engine::Color3B& tint = _isMeet ? kMet : kNotMet;
    for (const char* member : {"_img_bk", "_img_prince", "_img_evolveStatus"})
        setNodeColor(member, tint);
    setImg("_img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    // Both are put back to the normal view first, because a secret form shown earlier in this cell
    // hid the picture and showed the node.
    setNodeVisible("_img_prince", true);
    setNodeVisible("node_secret", false);
    if (_isMeet) {
        // Indexed by Progress, so the order must follow the enum: kWaiting, 1, picks "01753".
        static const char* const kProgressTexts[] = {"01752", "01753", "01754"};
        setText("_txt_StoryStatus", lang(kProgressTexts[progress]));
    } else {
        setText("_txt_ReleaseStatus",
                evolution != 0
                    ? CharacterTypeUtil::getName(static_cast<CharacterType>(evolution)) + lang("10478")
                    : lang("10477"));
        // Replaces the grey tint set above: an unmet form's picture turns into a half transparent
        // black shape.
        setNodeColor("_img_prince", engine::Color3B::BLACK);
        setNodeOpacity("_img_prince", 128);
        // The card's row is checked for before it is read; a card without one keeps the dark
        // picture.
        if (MCardDao::isById(cardId) && MCardDao::selectById(cardId).archiveViewType == kSecretArchiveView) {
            setNodeVisible("node_secret", true);
            setNodeVisible("_img_prince", false);
        }
    }
    setNodeVisible("_txt_StoryStatus", _isMeet);
    setNodeVisible("_txt_ReleaseStatus", !_isMeet);
}
