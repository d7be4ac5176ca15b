/*
 * Answers whether a tutorial is finished, running or due to be shown, for the logged-in account. A
 * screen and option are first mapped to a tutorial id through a fixed table, then the id is looked
 * up in the account's progress rows. The forced tutorial is judged from the account row instead.
 * Nothing read is cached in the object, so an answer changes as soon as the rows do.
 */
#include "Classes/pelmora/data/ConfigTutorialState.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
// Holds the reference created by new in getInstance until destroyInstance releases it; null before
// the first use and after that release.
ConfigTutorialState* s_instance = nullptr;

std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

// One row per screen: the same id for every option, or one id per option code.
struct SceneTutorialRow {
    int sceneType;
    // Indexed by option code, 0 to 3; a 0 means that option has no tutorial and equals
    // TUTORIAL_NONE.
    int ids[4];
};
// Searched from the top and the first match wins, so a second row for the same screen would have
// no effect. A new screen needs all four ids considered: those left out become 0.
constexpr SceneTutorialRow kSceneTutorials[] = {
    {SCENE_TOP_PAGE, {101, 0, 137, 161}},
    {SCENE_QUEST_WORLDMAP, {102, 129, 0, 0}},
    {SCENE_FRIEND, {116, 116, 116, 116}},
    {SCENE_PRESENT_TOP, {104, 104, 104, 104}},
    {SCENE_QUEST_LIST, {0, 119, 130, 0}},
    {SCENE_SELECT_SUPPORTER, {120, 120, 120, 120}},
    {SCENE_KEYQUEST_AREA, {122, 122, 122, 122}},
    {SCENE_PARTY_ANIM, {114, 114, 114, 114}},
    {SCENE_GACHA_TOP, {108, 109, 110, 139}},
    {SCENE_GACHA_EXCHANGE, {111, 111, 111, 111}},
    {SCENE_PRINCE_TOP, {124, 125, 126, 136}},
    {SCENE_PRINCE_TRAINING_TOP, {135, 0, 140, 0}},
    {SCENE_PRINCE_EVOLUTION_INDEX, {113, 113, 113, 113}},
    {SCENE_PRINCE_EVOLUTION_SHOW, {112, 112, 112, 112}},
    {SCENE_PRINCE_LIST_ALL, {115, 138, 0, 0}},
    {SCENE_DECK_TOP, {156, 156, 156, 156}},
    {SCENE_PRINCE_CORRELATIVE_STORY, {106, 106, 106, 106}},
    {SCENE_PRINCE_PRINCE_STORY, {105, 105, 105, 105}},
    {SCENE_PRINCE_GALLERY, {107, 107, 107, 107}},
    {SCENE_PLAYER_INFO, {121, 121, 121, 121}},
    {SCENE_SCORE_MODE_TOP, {118, 118, 118, 118}},
    {SCENE_GUILD_ENTRANCE, {117, 117, 117, 117}},
    {SCENE_NEW_STORY_LIST, {103, 103, 103, 103}},
    {SCENE_BEGINNER_LESSON_TOP, {123, 123, 123, 123}},
    {SCENE_PUZZLE_MISSION_SELECT, {127, 127, 127, 127}},
    {SCENE_PUZZLE_MISSION_MEMBER, {128, 128, 128, 128}},
    {SCENE_SUPPORTER_EDIT, {157, 157, 157, 157}},
};
} // namespace

ConfigTutorialState* ConfigTutorialState::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigTutorialState();
        s_instance->init();
    }
    return s_instance;
}

void ConfigTutorialState::destroyInstance() {
    if (s_instance) s_instance->release();
    // Cleared so that the next getInstance builds a fresh object instead of returning the released
    // one.
    s_instance = nullptr;
}

bool ConfigTutorialState::isForceTutorialFinished() const {
    return TAccountDao::selectById(me()).registerStatus != 0;
}

TutorialId ConfigTutorialState::getTutorialIdBySceneType(int sceneType, int option) {
    // Keeps the index inside the four ids. For example, SCENE_GACHA_TOP with option 3 gives 139,
    // SCENE_QUEST_LIST with option 0 gives TUTORIAL_NONE, and option 4 stops here.
    if (option < 0 || option > 3) return TUTORIAL_NONE;
    for (const SceneTutorialRow& row : kSceneTutorials)
        if (row.sceneType == sceneType) return static_cast<TutorialId>(row.ids[option]);
    return TUTORIAL_NONE;
}

bool ConfigTutorialState::isSectionTutorialFinished(int sceneType, int option) const {
    return isSectionTutorialFinished(getTutorialIdBySceneType(sceneType, option));
}

bool ConfigTutorialState::isSectionTutorialFinished(int tutorialId) const {
    // The cast picks the TutorialId overload, which does the lookup; without it this int version
    // would call itself without end.
    return isSectionTutorialFinished(static_cast<TutorialId>(tutorialId));
}

bool ConfigTutorialState::isSectionTutorialFinished(TutorialId tutorialId) const {
    // A missing row counts as not finished, and is ruled out before the row is read.
    if (!TTutorialDao::isById(me(), tutorialId)) return false;
    return TTutorialDao::selectById(me(), tutorialId).tutorialStatus == kStatusFinished;
}

// Not the opposite of isSectionTutorialFinished: a row with status 1 gives true from both. Only a
// row still at status 0 gives false.
bool ConfigTutorialState::notStartedSectionTutorial(TutorialId tutorialId) const {
    if (!TTutorialDao::isById(me(), tutorialId)) return true;
    return TTutorialDao::selectById(me(), tutorialId).tutorialStatus != kStatusStarted;
}

bool ConfigTutorialState::notStartedSectionTutorial(int sceneType, int option) const {
    return notStartedSectionTutorial(getTutorialIdBySceneType(sceneType, option));
}

bool ConfigTutorialState::checkShowSectionTutorial(int sceneType, int option) const {
    // While the forced tutorial runs, no section tutorial is offered, whatever the progress rows
    // hold.
    if (!isForceTutorialFinished()) return false;
    return !isSectionTutorialFinished(sceneType, option);
}
