#pragma once
// The first-run tutorial's state: which step is on screen, its message units and where
// skipping and resuming lead. The step table is fixed: 26 steps, indexed 0 to 25.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTutorialTextLoad.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigTutorialInfo : public ConfigBase {
public:
    static constexpr int kStepCount = 26;
    // One unit: the story lines shown together.
    using MessageUnit = std::vector<MStoryText>;

    // Which class the layout class "QuestBattle" builds: the ordinary battle, or one of the
    // two scripted battles while the tutorial plays them. The screens fill the hook in.
    enum class BattleLoader { Ordinary = 0, First = 1, Second = 2 };
    using BattleLoaderHook = void (*)(BattleLoader);
    static void setBattleLoaderHook(BattleLoaderHook hook);
    static void registerBattleLoader(BattleLoader which);

    static ConfigTutorialInfo* getInstance();
    // Drops the instance once the forced tutorial is finished; while it runs the step and its
    // texts must outlive the screens that ask, so this does nothing then.
    static void destroyInstance();

    // The row of the step table entered next; while step k is on screen it is k + 1.
    int getTutorialIndex() const { return m_tutorialIndex; }
    void setNextTutorialIndex(int index) { m_tutorialIndex = index; }
    void incrementTutorialIndex() { ++m_tutorialIndex; }
    void incrementUnitCounter() { ++m_unitCounter; }

    // Scene type of the step entered next (row tutorialIndex); 0 outside the table.
    int getNextTutorialSceneType() const;
    // Whether the step on screen may be skipped; never before the first step.
    bool isNowSceneSkipEnable();
    bool isMessageExistScene(int row) const;
    // Whether the step table gives a step messages (the story text file's elements go to these).
    static bool stepHasMessages(int row);
    // Check point of the step entered next, and of the step on screen (0 above 26).
    int getTutorialCheckPointId() const;
    int getTutorialNowCheckPointId() const;
    // Quest group of the step entered next: 111 and 211 for the tutorial's quests, else 0.
    int getQuestGroupId() const;
    // The quest result's title while the second battle's result is entered, else empty.
    std::string getTutorialQuestResultTitle() const;
    // Story id of the step on screen; 0 past the story file's steps.
    std::int64_t getNextTutorialStoryId() const;
    // The unit at the counter, advancing it; empty past the end. Clears the resumed flag.
    MessageUnit getNextMStoryTextList();
    void setNextSceneMessageList(const std::vector<MessageUnit>& list) { m_nextSceneMessageList = list; }

    // Moves the current step past the steps that skipping passes over.
    void skipTutorialIndex();
    bool isAlreadyRegist() const { return m_alreadyRegist; }
    void setAlreadyRegist(bool regist) { m_alreadyRegist = regist; }
    // Resumes at the step of a reached check point (the account's "tutorial" state);
    // an unknown check point starts from the first step.
    bool setNextTutorialIndexByState(int checkPoint);
    bool isResumedFromCheckPoint() const { return m_resumedFromCheckPoint; }
    // Prepares the step at tutorialIndex (its local princes, deck, quest and gacha, and
    // its message units) and advances to the next.
    void setNextTutorialSceneData();
    // Rebuilds the tutorial princes and deck 1 for tutorialIndex (local tables only).
    void setTutorialDeck();
    // Stores one tutorial prince at the level's share between base and maximum stats.
    void addTutorialPrinceData(long long userCardId, long long cardId, int level, int totalExp);

    // --- more accessors of the message units of the step being entered ---
    const std::vector<MessageUnit>& getNextSceneMessageList() const { return m_nextSceneMessageList; }
    int getUnitCounter() const { return m_unitCounter; }
    void setUnitCounter(int counter) { m_unitCounter = counter; }
    // Jumps to the last unit, so a resumed step shows only its last message.
    void setTutorialLastScene();

    // The skip flag: set when the player skipped the step's messages.
    bool isSkipped() const { return m_skipped; }

    long long getSelectPrinceCardId() const { return m_selectPrinceCardId; }
    void setSelectPrinceCardId(long long cardId) { m_selectPrinceCardId = cardId; }

    // A state object: nothing is read from a reply and nothing sent.
    ~ConfigTutorialInfo() override = default;
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override { return {}; }

private:
    ConfigTutorialInfo();
    void loadTutorialStoryText();

    int m_tutorialIndex = 0;
    std::vector<MessageUnit> m_nextSceneMessageList;
    int m_unitCounter = 0;
    bool m_alreadyRegist = false;
    // The story texts of every step. Held by value, so it is never sent, retained or
    // autoreleased: a release would delete a member.
    ConfigTutorialTextLoad m_textLoad;
    long long m_selectPrinceCardId = 0;
    bool m_resumedFromCheckPoint = false;
    bool m_skipped = false;

    friend struct testsupport::TestAccess;
    // Drops the instance whatever the tutorial's state, so the next getInstance starts clean:
    // the test isolation's reset, nothing else.
    static void resetInstance();
    // Replaces the message units of a step's text, as the story file gives them (a row
    // outside the step table is left alone).
    void setStepMessageUnits(int row, const std::vector<MessageUnit>& units);
};
