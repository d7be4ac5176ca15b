// The section tutorials a battle shows: at the battle start (by quest, automatic play,
// the party's skills and the hideout piece) and after a monster's skill took effect, and
// the reports of the ones that were played to the end.
#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageStart.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestBattleView.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

namespace {

// Picks one section tutorial at a time, plays it in an overlay on the battle screen and then lets
// the waiting step go on. showSectionTutorial only records the id and arranges for the overlay to
// come later, so its caller still has time to set _afterSectionTutorialCallback. When the overlay
// ends, the id goes to the played or the skipped list and the callback runs once. At a battle
// start that callback is playBattleStartSectionTutorial itself, which goes round until no
// candidate is left and then posts view event 19.
constexpr int kAutoPlayTutorial = 163;
constexpr int kRainbowLineTutorial = 131;
constexpr int kSkillType14Tutorial = 141;
constexpr int kHideoutTutorial = 148;
constexpr int kOverlayTag = 20;
constexpr int kOverlayZOrder = 35;

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Whether some member's own skill has an effect that passes the test.
bool partyOwnSkillHas(const std::vector<QuestPlayer*>& party,
                      const std::function<bool(const SkillEffectData&)>& test) {
    for (const QuestPlayer* player : party) {
        // A null member or one without a configuration is passed over, and the rest of the party
        // is still searched.
        const ConfigPlayer* config = player ? player->getConfig() : nullptr;
        if (!config) continue;
        for (const SkillData& skill : config->skills) {
            if (skill.skillDivision != static_cast<int>(SkillDivisionType::Specific)) continue;
            for (const SkillEffectData& effect : skill.effects)
                if (test(effect)) return true;
        }
    }
    return false;
}

} // namespace

// True means that a tutorial is on its way, not that it is on screen. The id waits in a single
// member until the overlay reads it, so a second call before the first tutorial ends would replace
// it.
bool QuestBattleStageTutorial::showSectionTutorial(TutorialId id) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (state->isSectionTutorialFinished(id)) return false;
    _sectionTutorialId = id;
    if (state->notStartedSectionTutorial(id)) {
        // The start reply schedules the overlay (eventConnectionEnd).
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(id, screenLayer());
        return true;
    }
    // Started earlier but not finished: no start has to be sent, so the overlay needs no reply and
    // comes after a short delay.
    execDelay(0.1f, [this] { setSectionTutorialParts(0); });
    return true;
}

void QuestBattleStageTutorial::setSectionTutorialParts(float) {
    // Read before the lock is set below, so a time scale that was already fixed stays fixed after
    // the tutorial, and a free one is freed again.
    const bool savedLock = isTimeScaleFixed();
    // Each end: the lock back, the step that waited goes on, the overlay goes.
    auto done = [this, savedLock](TutorialMessageParts* parts, bool played) {
        (played ? _sectionTutorialIdList : _skippedSectionTutorialIdList).push_back(_sectionTutorialId);
        setTimeScaleFixed(savedLock);
        // The overlay and the callback that runs this live through the continuation.
        engine::RefPtr<TutorialMessageParts> keep(parts);
        // Taken, not copied: a continuation runs for the tutorial it was set for and never
        // again for a later one whose caller set none.
        const std::function<void()> next = std::move(_afterSectionTutorialCallback);
        // A moved-from std::function has no defined content, so it is emptied by hand. This must
        // come before the call, because the continuation may set the member for the next tutorial.
        _afterSectionTutorialCallback = nullptr;
        if (next) next();
        if (parts) parts->removeFromParentAndCleanup(true);
    };
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    // Without an overlay the tutorial counts as skipped. The waiting step still runs, and the id
    // is no longer a candidate, so the battle start does not try it again without end.
    if (!parts) {
        done(nullptr, false);
        return;
    }
    parts->setWindowVisible(false);
    parts->setTag(kOverlayTag);
    PelmoraCoreLayer* screen = screenLayer();
    parts->setWaitManager(screen);
    screen->addChild(parts, kOverlayZOrder);
    setTimeScaleFixed(true);
    // The callbacks are in place before initializeSectionParts, so an error met while it runs
    // already has its handler. Both errors end as skipped; only a finished message puts the id on
    // the list to be reported.
    parts->setCallbackSectionInitialError([done](TutorialMessageParts* p) { done(p, false); });
    parts->setCallbackSectionNoTextError([done](TutorialMessageParts* p) { done(p, false); });
    parts->setCallbackMessageFinish([done](TutorialMessageParts* p) { done(p, true); });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* p) { p->setNextStoryImage(); });
    parts->initializeSectionParts(screen, _sectionTutorialId);
}

// Reports go out in the order of play, one for each call. With 131 and 148 waiting, the first call
// sends 131, the second sends 148 and the third returns false.
bool QuestBattleStageTutorial::finishedSectionTutorial() {
    if (_sectionTutorialIdList.empty()) return false;
    const int id = _sectionTutorialIdList.front();
    _sectionTutorialIdList.erase(_sectionTutorialIdList.begin());
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(static_cast<TutorialId>(id),
                                                                    screenLayer());
    return true;
}

bool QuestBattleStageTutorial::isSectionTutorialCandidate(int tutorialId) const {
    return MTutorialDao::isById(tutorialId) && !contains(_sectionTutorialIdList, tutorialId) &&
           !contains(_skippedSectionTutorialIdList, tutorialId);
}

// The order in which candidates are added is their rank: the quest's own, automatic play, the two
// skill tutorials, the hideout piece. Nothing is shown until the forced tutorial is finished.
bool QuestBattleStageTutorial::showBattleStartSectionTutorial() {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return false;
    std::vector<int> candidates;
    const std::int64_t questId = ConfigQuest::getInstance()->questId;
    for (auto [it, end] = MTutorialDao::selectAll(); it != end; ++it)
        if (it->second.questId > 0 && it->second.questId == questId)
            candidates.push_back(it->second.tutorialId);
    if (isAutoEnabled()) candidates.push_back(kAutoPlayTutorial);
    const std::vector<QuestPlayer*> party = getPlayerList();
    const size_t cells = board().boardCellCount();
    // An effect of type 96 is not enough by itself: the text made from its parameters for this
    // board's cell count must hold a '1'.
    if (partyOwnSkillHas(party, [cells](const SkillEffectData& e) {
            if (e.skillType != 96) return false;
            const std::string text = questboard::convertEffectApplyParamsToString(
                std::vector<long long>(e.effectApplyParams.begin(), e.effectApplyParams.end()), cells);
            return text.find('1') != std::string::npos;
        }))
        candidates.push_back(kRainbowLineTutorial);
    if (partyOwnSkillHas(party, [](const SkillEffectData& e) { return e.skillType == 14; }))
        candidates.push_back(kSkillType14Tutorial);
    if (stageStart().canAppearHideoutPiece()) candidates.push_back(kHideoutTutorial);
    // A candidate already dealt with gives way to the next, and the first one shown ends the
    // search. The others get their turn when the list is built again on the next pass.
    for (int id : candidates)
        if (isSectionTutorialCandidate(id) && showSectionTutorial(static_cast<TutorialId>(id))) return true;
    return false;
}

// With a quest tutorial 7 and automatic play on, the first pass shows 7 and its end calls this
// again. Now 7 is in one of the lists, so the second pass shows 163, and the third finds nothing
// and posts the event.
void QuestBattleStageTutorial::playBattleStartSectionTutorial() {
    if (showBattleStartSectionTutorial()) {
        _afterSectionTutorialCallback = [this] { playBattleStartSectionTutorial(); };
        return;
    }
    QuestBattleView::postViewEventNumber(19); // the one event named with a lower-case "v"
}
