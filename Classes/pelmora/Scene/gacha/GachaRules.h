#pragma once
// The decisions the gacha screens take from plain values: where a draw reply leads, which
// results the draw animation shows and with which layouts, where the show and the result
// list go next, and how a chosen exchange amount becomes a count of exchanges. The screens
// read the tables and call these; tests drive them directly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace gacharules {

// --- the gacha top ---

// A draw reply of status 0 leads to the animation; any other status is an error on the top
// (the reply set up nothing: the last draw's results must not be shown as new).
bool drawReplyShowsAnimation(int resultCode);

// Whether a draw error gives the draw buttons back at once. Only when no retry can send the
// draw again (a retry could charge twice) and the "banshu_gacha_limit" switch asks for it;
// otherwise they come back when the error popup is closed.
bool drawErrorReEnablesAtOnce(bool banshuGachaLimit, bool retryOffered);

// The tab and gacha the top opens on when its caller names gachas: the requested id of the
// highest display priority that one of the four lists holds (equal priority: the earlier).
struct TabChoice {
    int mode = 0;
    std::int64_t gachaId = 0;
};
struct GachaLookup {
    std::function<bool(std::int64_t)> hasMaster; // the gacha has an MGacha row
    std::function<int(std::int64_t)> priority;   // its "displayPriority"
    std::function<int(std::int64_t)> tabOf;      // 0, 1, 3 or 2 when listed; -1 when in no list
};
TabChoice chooseTab(int mode, std::int64_t chosen, const std::vector<std::int64_t>& ids,
                    const GachaLookup& lookup);

// --- the draw animation ---

// Where the result list returns after the show, by animation mode.
int resultReturnScene(int animMode);
// Where the result list returns when nothing was worth showing, or after a story; mode 6
// goes back to the quest's scene.
int quietReturnScene(int animMode, int questRetiredScene, bool afterStory);

// The opening layout of a draw; empty for none. `leaveToTop` is set for the modes that show
// nothing (7, and above 19) and `nothing` when the mode has nothing to open on.
struct Opening {
    std::string layout;
    bool leaveToTop = false;
    bool nothing = false;
};
struct OpeningInput {
    int mode = 0;
    int rarity = 1;       // the best prince rarity
    int memoryRarity = 3; // the best memory-piece rarity
    bool hasCard = false;
    bool hasMemory = false; // an animated memory piece
    bool hasStyle = false;
    std::string themeId;                            // the gacha's theme, modes 0, 1, 17
    std::function<bool(const std::string&)> exists; // a layout file exists (without ".ccbi")
};
Opening chooseOpening(const OpeningInput& in);

// The result layout of a prince card by rarity, of a memory piece by rarity, of a style.
std::string princeResultLayout(int rarity);
std::string memoryResultLayout(int rarity);
extern const char* const kStyleResultLayout;

// The next scene after the shown result (271: the next result on this screen).
struct NextSceneInput {
    int mode = 0;
    bool single = false; // one result in all
    bool hasStory = false;
    bool partyEmpty = true;
    bool hasUserCard = false; // some result has "userCardId"
    bool stampCardEmpty = true;
    bool choiceEmpty = true;
    int shownIndex = 0;
    int animCount = 0;
    bool forceTutorialFinished = true;
};
int nextSceneType(const NextSceneInput& in);
// One result in all: false in mode 14 or with choice candidates; else results + shown == 2.
bool isSingleResult(int mode, bool choiceEmpty, std::size_t resultCount, int animCount);

// --- exchanges ---

// A chosen amount in reward units as a count of exchanges; 0 (nothing to send) when the
// reward count is not positive or the amount does not make one exchange.
int exchangeTimes(int amount, int rewardCount);

// The exchange screen's tab for its first result: princes (0) for a prince card or a style,
// the others (1) for everything else, an empty list included.
int exchangeTabOf(const engine::ValueVector& results);

} // namespace gacharules
