#pragma once
// The battle's section tutorials: which ones a battle start or an enemy skill shows, the
// overlay that plays one, and the reports of those played to the end (saved with the
// battle). The battle derives from it and supplies the few screen services it needs.
#include <functional>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"

enum TutorialId : int;

class QuestBattleStageTutorial : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageTutorial& tutorials() override { return *this; }
    const QuestBattleStageTutorial& tutorials() const override { return *this; }
    using Done = std::function<void()>;

    bool showSectionTutorial(TutorialId id);
    void setSectionTutorialParts(float delay);
    // Sends the report of the oldest tutorial played to the end; false when none is left.
    bool finishedSectionTutorial();
    // The step waiting on the section tutorial's finish answer, handed over once.
    std::function<void()> takeSectionTutorialWaitCommand() {
        std::function<void()> wait = std::move(_sectionTutorialWaitCommand);
        _sectionTutorialWaitCommand = nullptr;
        return wait;
    }
    bool showBattleStartSectionTutorial();
    // The controller's phase (the battle forwards its view override here).
    void playBattleStartSectionTutorial();
    // In the tutorial table and neither reported nor skipped in this battle.
    bool isSectionTutorialCandidate(int tutorialId) const;
    // A step that waits for the last finished tutorial's report (runs once).
    // The tutorials played to the end and not yet reported (the resume data keeps them).
    const std::vector<int>& getSectionTutorialIdList() const { return _sectionTutorialIdList; }
    void setSectionTutorialIdList(std::vector<int> ids) { _sectionTutorialIdList = std::move(ids); }
    void setSectionTutorialWaitCommand(std::function<void()> command) {
        _sectionTutorialWaitCommand = std::move(command);
    }
    // Runs once when the tutorial now showing ends.
    void setAfterSectionTutorialCallback(std::function<void()> callback) {
        _afterSectionTutorialCallback = std::move(callback);
    }
    const std::function<void()>& getAfterSectionTutorialCallback() const {
        return _afterSectionTutorialCallback;
    }

protected:
    ~QuestBattleStageTutorial() = default;

    // What the tutorials ask of the screen; the battle implements each.
    virtual void setTimeScaleFixed(bool fixed) = 0;

    int _sectionTutorialId = 0;
    // Played to the end and not yet reported (saved with the battle).
    std::vector<int> _sectionTutorialIdList;
    std::vector<int> _skippedSectionTutorialIdList; // not saved
    // Runs once when the tutorial now showing ends (taken, never run twice).
    std::function<void()> _afterSectionTutorialCallback;
    // Runs once when the last finished section tutorial has been reported.
    std::function<void()> _sectionTutorialWaitCommand;
};
