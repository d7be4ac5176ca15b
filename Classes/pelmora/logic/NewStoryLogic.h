#pragma once
// The "new" marks of the story list: each tab's ids are saved in the settings store when
// the tab has been seen, and a tab is new while it lists an id the saved list lacks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

class MAreaGroup;

namespace testsupport {
struct TestAccess;
}

class NewStoryLogic {
public:
    static constexpr const char* kPrinceStoryKey = "new_prince_story_id_key";
    static constexpr const char* kMemopiStoryKey = "new_memopi_story_id_key";
    static constexpr const char* kCorrelativeStoryKey = "new_correlative_story_id_key";
    static constexpr const char* kSideStoryKey = "new_side_story_quest_group_id_key";

    static bool hasNewPrinceStory();
    static bool hasNewMemopiStory();
    static bool hasNewCorrelativeStory();
    static bool hasNewSideStory();
    static bool hasNewStory();
    // Badge counts of the new-story list's tabs: the stories each tab lists now.
    static int getPrinceStoryBadgeCount();
    static int getSideStoryBadgeCount();
    static int getMemopiStoryBadgeCount();
    static int getCorrelativeStoryBadgeCount();
    // The area group's story is open now and the player has not read it.
    static bool hasUnreadAreaStory(const MAreaGroup& areaGroup);

    // Writes {"v1": ids} under the key; the list replaces the previous one.
    static void saveIdsToLocalData(const char* key, const engine::ValueVector& ids);
    // Adds the id to (add) or takes its first copy out of (not add) the list saved under
    // the key; a key with nothing saved stays so.
    static void saveIdsToLocalData(const char* key, long id, bool add);
    // New when nothing is saved, the saved list is shorter, or an id is missing from it.
    static bool checkNewStoryWithLocalData(std::vector<long> ids, const char* key);

    // The unread stories of each kind, from the player tables.
    static std::vector<std::int64_t> getPrinceStoryIdList();
    static std::vector<std::int64_t> getMemopiStoryIdList();
    // The first unread story of each released prince-to-prince group; rebuilds the prince-story
    // state's list first.
    static std::vector<std::int64_t> getCorrelativeStoryIdList();
    static std::vector<std::int64_t> getSideStoryQuestGroupIdList();

private:
    friend struct testsupport::TestAccess;
    // The saved ids; empty when nothing or something unreadable is saved (saved: the text is
    // not empty).
    static std::vector<std::int64_t> loadIdsFromLocalData(const char* key, bool* saved = nullptr);
};
