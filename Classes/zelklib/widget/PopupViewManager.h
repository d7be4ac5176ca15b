#pragma once
// Shows one framework popup per popup type from a fixed table of battle and network
// texts; its popups are its children, tagged with their type.
#include <string>

#include "Classes/zelklib/layer/NodeObject.h"

enum PopupViewType : int {
    POPUP_NETWORK_ERROR = 1,
    POPUP_RECOVERY_CONFIRM = 5,
    POPUP_ERROR_GIVEUP_CONFIRM = 6,
    POPUP_EXIT_QUEST_MENU = 7,
    POPUP_DEAD_QUEST = 8,
    POPUP_RESUMPTION = 9,
    POPUP_CHASE_BOSS = 10,
    POPUP_RECOVERY_PLAYER_HP = 11,
    POPUP_RECOVERY_HP = 12,
    POPUP_BOSS_RUN_AWAY = 13,
    POPUP_GIANT_MONSTER_RECOVERY = 15,
    POPUP_GIANT_MONSTER_RECOVERY_2 = 18,
    POPUP_DEAD_GIANT_MONSTER = 20,
};

class PopupViewManager : public NodeObject {
public:
    static PopupViewManager* sharedManager();
    const char* getTypeName() const override { return "PopupViewManager"; }
    bool init() override { return NodeObject::init(); }

    void showPopUp(PopupViewType type);
    void hidePopUp(PopupViewType type);
    void hidePopUp();
    int getCurPopUpType() const { return m_curPopUpType; }
    int numPopup() const { return static_cast<int>(getChildrenCount()); }
    bool hasPopup() const { return numPopup() > 0; }
    bool resultActionHandler(int actionId, void* popup);
    static std::string intToCommaDelimiterStr(int value);
    static std::string intToStr(int value);

    virtual std::string getItemName() { return ""; }
    virtual std::string getGiantMonsterName() { return ""; }
    virtual int getItemId() { return 0; }
    virtual int getItemCount() { return 0; }

private:
    int m_curPopUpType = 0;
};
