/*
 * Turns plain values about draws and exchanges into decisions: which tab opens, which layouts
 * play, which scene follows and how many exchanges are sent. No function keeps state between
 * calls, so the answers rest on the arguments, except that exchangeTabOf also reads the card
 * table. During a draw chooseOpening picks the opening, the two result layout functions pick what
 * each result shows, and nextSceneType says where to go after it. isSingleResult answers the
 * question that nextSceneType takes as `single`. Layouts are returned as paths without an
 * extension.
 */
#include "Classes/pelmora/Scene/gacha/GachaRules.h"

#include <algorithm>
#include <array>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/base/Log.h"
#include "file-magic-pro/SafePathJoin.h"

namespace gacharules {

namespace {
constexpr const char* kAnim = "ccbi/parts/anim/gacha/";

// Openings by family, rarity 1 to 7.
constexpr std::array<const char*, 7> kPrince{"PrinceGatyastar3", "PrinceGatyastar3", "PrinceGatyastar3",
                                             "PrinceGatyastar4", "PrinceGatyastar5", "PrinceGatyastar5",
                                             "PrinceGatyastar5"};
constexpr std::array<const char*, 7> kFriend{"FriendGatyastar2", "FriendGatyastar2", "FriendGatyastar3",
                                             "FriendGatyastar3", "FriendGatyastar3", "FriendGatyastar3",
                                             "FriendGatyastar3"};
constexpr std::array<const char*, 7> kEvent{"EventGatyastar1", "EventGatyastar2", "EventGatyastar3",
                                            "EventGatyastar4", "EventGatyastar5", "EventGatyastar5",
                                            "EventGatyastar5"};
constexpr std::array<const char*, 7> kRing{"RingGatyastar2", "RingGatyastar2", "RingGatyastar3",
                                           "RingGatyastar4", "RingGatyastar5", "RingGatyastar5",
                                           "RingGatyastar5"};

// Rarities outside the tables take the nearest row.
std::string entry(const std::array<const char*, 7>& family, int rarity) {
    // The clamp keeps the index within 0 to 6. Rarity 4 reads index 3, and rarity 9 counts as 7
    // and reads index 6.
    return std::string(kAnim) + family[static_cast<std::size_t>(std::clamp(rarity, 1, 7) - 1)];
}
std::string memoryEntry(int rarity) {
    // Only two openings exist here: rarity 4 and below share the star 3 one, 5 and above take the
    // star 5 one.
    const int r = std::clamp(rarity, 3, 5);
    return std::string(kAnim) + (r == 5 ? "MemoryGatyastar5" : "MemoryGatyastar3");
}
} // namespace

const char* const kStyleResultLayout = "ccbi/parts/anim/gacha/GachaResultStyle";

bool drawReplyShowsAnimation(int resultCode) {
    return resultCode == 0;
}

bool drawErrorReEnablesAtOnce(bool banshuGachaLimit, bool retryOffered) {
    return banshuGachaLimit && !retryOffered;
}

TabChoice chooseTab(int mode, std::int64_t chosen, const std::vector<std::int64_t>& ids,
                    const GachaLookup& lookup) {
    TabChoice choice{mode, chosen};
    for (std::int64_t id : ids) {
        // Each id competes with the latest pick, not with the one passed in. If the chosen gacha
        // has no master row, the first listed id wins at any priority. After that, priorities 5,
        // 5, 8 keep the first 5, skip the second because the comparison is strict, and end on the
        // 8.
        const bool candidate =
            !lookup.hasMaster(choice.gachaId) || lookup.priority(choice.gachaId) < lookup.priority(id);
        if (!candidate) continue;
        const int tab = lookup.tabOf(id);
        // An id in no list is passed over even with the highest priority, so mode and gachaId
        // change together or not at all.
        if (tab < 0) continue;
        choice.gachaId = id;
        choice.mode = tab;
    }
    return choice;
}

int resultReturnScene(int animMode) {
    switch (animMode) {
    case 5:
        return SCENE_GACHA_EXCHANGE;
    case 6:
        return SCENE_QUEST_FRIEND;
    case 7:
        return SCENE_QUEST_MAP_DETAIL;
    case 11:
        return SCENE_JEWEL_EXCHANGE;
    case 13:
        return SCENE_PUZZLE_MISSION_EXCHANGE;
    case 19:
        return SCENE_ULTIMATE_EXCHANGE;
    default:
        return SCENE_GACHA_TOP;
    }
}

int quietReturnScene(int animMode, int questRetiredScene, bool afterStory) {
    switch (animMode) {
    case 6:
        return questRetiredScene;
    case 7:
        return SCENE_QUEST_MAP_DETAIL;
    case 10:
        return SCENE_TICKET_EXCHANGE;
    case 11:
        // A story before the return matters only for modes 11 and 13, which then go to the top
        // instead of their exchange screen.
        return afterStory ? SCENE_GACHA_TOP : SCENE_JEWEL_EXCHANGE;
    case 13:
        return afterStory ? SCENE_GACHA_TOP : SCENE_PUZZLE_MISSION_EXCHANGE;
    default:
        return SCENE_GACHA_TOP;
    }
}

Opening chooseOpening(const OpeningInput& in) {
    Opening o;
    switch (in.mode) {
    case 0:
    case 1:
    case 17: {
        const std::string plain = entry(kPrince, in.rarity);
        if (in.themeId.empty()) {
            o.layout = plain;
            break;
        }
        // The theme is a master row's name: one that leaves the layouts' folder is no theme.
        const bool safeTheme = SafePathJoin::isSafeRelativeName(in.themeId);
        if (!safeTheme)
            engine::log(engine::LogLevel::Error,
                        "gacha theme \"%s\" is no plain name; the default opening plays", in.themeId.c_str());
        // The theme goes in front of the whole path, as in
        // "theme/ccbi/parts/anim/gacha/PrinceGatyastar5".
        const std::string candidate = in.themeId + "/" + plain;
        // exists is asked only for an accepted name, and only when it is set, since calling an
        // empty std::function throws. Every failure plays the rarity 3 opening, whatever the
        // draw's own rarity.
        o.layout = safeTheme && in.exists && in.exists(candidate) ? candidate : entry(kPrince, 3);
        break;
    }
    case 5:
    case 19:
        o.layout = entry(kPrince, in.rarity);
        break;
    case 3:
    case 4:
        o.layout = entry(kFriend, in.rarity);
        break;
    case 8:
    case 9:
        if (!in.hasCard && !in.hasMemory) {
            o.nothing = true;
            break;
        }
        // A rarity counts only if its kind was drawn. memoryRarity defaults to 3, so without the
        // flag a lone rarity 1 card would open as rarity 3.
        o.layout = entry(kEvent, std::max(in.hasCard ? in.rarity : 0, in.hasMemory ? in.memoryRarity : 0));
        break;
    case 11:
    case 13:
        if (!in.hasCard && !in.hasStyle) {
            o.nothing = true;
            break;
        }
        o.layout = entry(kEvent, in.rarity);
        break;
    case 12:
    case 14:
    case 18:
        // The layout stays empty but `nothing` stays false, which sets these modes apart from a
        // draw with nothing to open on.
        break; // results only
    case 15:
    case 16:
        o.layout = memoryEntry(in.memoryRarity);
        break;
    default:
        if (in.mode == 7 || in.mode > 19) {
            o.leaveToTop = true;
            o.nothing = true;
            break;
        }
        o.layout = entry(kRing, in.rarity); // 2, 6, 10
        break;
    }
    return o;
}

std::string princeResultLayout(int rarity) {
    // Results stop at star 6, so rarity 7 shares that layout although the opening tables have
    // seven rows.
    return std::string(kAnim) + "GachaResultStar" + std::to_string(std::clamp(rarity, 1, 6));
}

std::string memoryResultLayout(int rarity) {
    return std::string(kAnim) + "MemoryResultStar" + std::to_string(std::clamp(rarity, 3, 5));
}

bool isSingleResult(int mode, bool choiceEmpty, std::size_t resultCount, int animCount) {
    if (mode == 14 || !choiceEmpty) return false;
    // One result with an animCount of 1 makes 2. A negative animCount is raised to 0 first,
    // because the cast would turn it into a huge number.
    return resultCount + static_cast<std::size_t>(std::max(animCount, 0)) == 2;
}

int nextSceneType(const NextSceneInput& in) {
    const int m = in.mode;
    // The order of the tests is the priority: story, then party, then the prince's detail, with
    // the result list as the last resort.
    if (in.single) {
        if (in.hasStory) return SCENE_SCENARIO_SECOND_TOP;
        if (m != 6 && !in.partyEmpty) return SCENE_PARTY_ANIM;
        if (in.hasUserCard && in.stampCardEmpty) return SCENE_PRINCE_DETAIL;
        return SCENE_GACHA_RESULT;
    }
    // With an animCount of 10 this holds at shownIndex 8, when one result is left. It must come
    // before the next test, which would also match (9 < 10) and stay on this screen.
    if (m == 17 && in.shownIndex + 2 == in.animCount) return SCENE_GACHA_DREAM_ANIM;
    // Modes 5 and 11 to 14 do not step through the remaining results; they go on after the first.
    if (in.shownIndex + 1 < in.animCount && m != 5 && (m < 11 || m > 14)) return SCENE_LAST;
    if (m == 14) return in.partyEmpty ? SCENE_PRINCE_DETAIL : SCENE_PARTY_ANIM;
    // Choice candidates lead to the selection only when the stamp card is empty; otherwise the
    // tests below decide.
    if (!in.choiceEmpty && in.stampCardEmpty) return SCENE_GACHA_SELECT;
    if (in.hasStory) return SCENE_SCENARIO_SECOND_TOP;
    if (m != 6 && !in.partyEmpty) return SCENE_PARTY_ANIM;
    return in.forceTutorialFinished ? SCENE_GACHA_RESULT : SCENE_TUTORIAL_BASE;
}

int exchangeTimes(int amount, int rewardCount) {
    if (rewardCount <= 0 || amount <= 0) return 0;
    // The remainder is dropped: 25 units at 10 a reward make 2 exchanges, and 9 units make 0.
    return amount / rewardCount;
}

int exchangeTabOf(const engine::ValueVector& results) {
    // The type is checked before the map is read, so a first entry that is no map lands on tab 1.
    if (results.empty() || results.front().getType() != engine::Value::Type::MAP) return 1;
    const engine::ValueMap& first = results.front().asValueMap();
    // A card id decides before a style id is looked at; only a card whose enhanceType is 0 goes to
    // tab 0.
    if (first.count("cardId"))
        return MCardDao::selectById(PartsBaseReader::getDataLL(first, "cardId")).enhanceType == 0 ? 0 : 1;
    return first.count("princeStyleId") ? 0 : 1;
}

} // namespace gacharules
