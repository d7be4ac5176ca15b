// The section tutorials a battle shows: at the battle start (by quest, automatic play,
// the party's skills and the hideout piece) and after a monster's skill took effect, and
// the reports of the ones that were played to the end.
#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigTutorialState.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/SkillData.h"

namespace {

constexpr int kAutoPlayTutorial = 163;
constexpr int kRainbowLineTutorial = 131;
constexpr int kSkillType14Tutorial = 141;
constexpr int kHideoutTutorial = 148;

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Whether some member's own skill has an effect that passes the test.
bool partyOwnSkillHas(const std::vector<QuestPlayer*>& party,
                      const std::function<bool(const SkillEffectData&)>& test) {
    for (const QuestPlayer* player : party) {
        const ConfigPlayer* config = player ? player->getConfig() : nullptr;
        if (!config) continue;
        for (const engine::Value& v : config->skills) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const SkillData skill = SkillData::createWithSaveData(v.asValueMap());
            if (skill.skillDivision != static_cast<int>(SkillDivisionType::Specific)) continue;
            for (const SkillEffectData& effect : skill.effects)
                if (test(effect)) return true;
        }
    }
    return false;
}

} // namespace

bool QuestBattle::showSectionTutorial(int tutorialId) {
    if (ConfigTutorialState::getInstance()->isSectionTutorialFinished(tutorialId)) return false;
    // Starting a tutorial on the server ("tutorial/exec/start") and the progress rows that
    // tell a started one wait for ConfigSectionTutorial (tutorial lessons); until then no
    // tutorial shows, so no step waits for a reply that cannot come.
    return false;
}

void QuestBattle::setSectionTutorialParts(float) {
    // The message overlay waits for TutorialMessageParts (tutorial lessons): the tutorial
    // counts as skipped, and the step that waited for it goes on.
    _skippedSectionTutorialIdList.push_back(_sectionTutorialId);
    if (_afterSectionTutorialCallback) {
        const std::function<void()> next = _afterSectionTutorialCallback;
        next();
    }
}

bool QuestBattle::finishedSectionTutorial() {
    if (_sectionTutorialIdList.empty()) return false;
    // Reporting it ("tutorial/exec/finish") waits for ConfigSectionTutorial (tutorial
    // lessons); the ids stay in the resume data to be reported later.
    return false;
}

bool QuestBattle::isSectionTutorialCandidate(int tutorialId) const {
    return MTutorialDao::isById(tutorialId) && !contains(_sectionTutorialIdList, tutorialId) &&
           !contains(_skippedSectionTutorialIdList, tutorialId);
}

bool QuestBattle::showBattleStartSectionTutorial() {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return false;
    std::vector<int> candidates;
    const std::int64_t questId = ConfigQuest::getInstance()->questId;
    for (auto [it, end] = MTutorialDao::selectAll(); it != end; ++it)
        if (it->second.questId > 0 && it->second.questId == questId)
            candidates.push_back(it->second.tutorialId);
    if (_autoBattleController && _autoBattleController->isEnableAuto())
        candidates.push_back(kAutoPlayTutorial);
    const std::vector<QuestPlayer*> party = getPlayerList();
    const size_t cells = _peaceViewList.size();
    if (partyOwnSkillHas(party, [cells](const SkillEffectData& e) {
            if (e.skillType != 96) return false;
            const std::string text = questboard::convertEffectApplyParamsToString(
                std::vector<long long>(e.effectApplyParams.begin(), e.effectApplyParams.end()), cells);
            return text.find('1') != std::string::npos;
        }))
        candidates.push_back(kRainbowLineTutorial);
    if (partyOwnSkillHas(party, [](const SkillEffectData& e) { return e.skillType == 14; }))
        candidates.push_back(kSkillType14Tutorial);
    if (canAppearHideoutPiece()) candidates.push_back(kHideoutTutorial);
    for (int id : candidates)
        if (isSectionTutorialCandidate(id) && showSectionTutorial(id)) return true;
    return false;
}

void QuestBattle::playBattleStartSectionTutorial() {
    if (showBattleStartSectionTutorial()) {
        _afterSectionTutorialCallback = [this] { playBattleStartSectionTutorial(); };
        return;
    }
    postViewEventNumber(19); // the one event named with a lower-case "v"
}
