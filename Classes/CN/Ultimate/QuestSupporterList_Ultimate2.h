#pragma once
// The daily-theme score challenge's supporter choice (SCENE_SELECT_SUPPORTER_ULTIMATE): the supporter choice
// of the quests, leading to the challenge's party screen and back to the challenge's top.
#include <cstdint>

#include "Classes/CN/Ultimate/QuestSupporterList_UltimateParameter2.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"

class QuestSupporterList_Ultimate2 : public QuestSupporterList {
public:
    static constexpr const char* kLayout = "ccbi/cn/QuestSupporterList2_Ultimate_New";
    static QuestSupporterList_Ultimate2* create();
    const char* getTypeName() const override { return "QuestSupporterList_Ultimate2"; }

    // Copies the flags, then always clears the puzzle mission: from here a choice leads to the
    // challenge's party screen.
    void setSceneParameter(QuestSupporterList_UltimateParameter2* parameter);

protected:
    int memberSceneType() const override;
    int backSceneType() const override { return SCENE_SCORE_MODE_ULTIMATE_MAIN; }
    // An NPC among the supporters that lets others join leaves the list its full height.
    bool listIsRestricted(const std::vector<ConfigSupporter*>& supporters) const override;
    const char* memberSource() const override { return "Classes/CN/Ultimate/QuestSupporterList_Ultimate2"; }
    bool backsAtOnce() const override { return true; }
    bool entryStopsOnOwnRootNode() const override { return true; }
    // The quest group's event ids are noted when the entry asks for the list (not by the update
    // frame's request) and written to the list with each reply, zeros too: a quest outside any
    // event is then a new event for the next one.
    void supportListSent(ConfigSupporterList& list) override;
    void supportListReplied(ConfigSupporterList& list) override;

private:
    std::int64_t _planEventId = 0;
    std::int64_t _eventCoinId = 0;
};
