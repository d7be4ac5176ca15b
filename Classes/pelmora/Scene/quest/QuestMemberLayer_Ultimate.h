#pragma once
// The daily-theme score challenge's party screen (SCENE_QUEST_MEMBER_ULTIMATE): the party screen with the
// plays left today, the day's theme line, decks checked against the quest's rule with the theme on top, the
// challenge's start request, and the way back to the challenge's supporter choice.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"

class QuestMemberLayer_Ultimate : public QuestMemberLayer {
public:
    static constexpr const char* kLayout = "ccbi/cn/QuestMemberLayer_Ultimate_new";
    static QuestMemberLayer_Ultimate* create();
    QuestMemberLayer_Ultimate();
    const char* getTypeName() const override { return "QuestMemberLayer_Ultimate"; }

    // The challenge's one day rule; the start request and the top screen read it too.
    static int getDayIndex() { return ultimateday::today(); }
    static int getWhatDayIsToday() { return getDayIndex(); }
    static int dayIndexAt(std::int64_t unixTime, int dayStartHour) {
        return ultimateday::dayIndexAt(unixTime, dayStartHour);
    }
    static std::string getWhatdayInWeek() { return ultimateday::weekdayName(getWhatDayIsToday()); }
    static int getAttrToday() { return ultimateday::attrToday(); }
    static bool isThemeLimit() { return false; }
    static std::string getTodayTheme();
    void resetTodayTheme();

    // The quest's rule with the theme in force laid over it.
    static bool checkRestrictionErrorInfo(int deckIndex,
                                          QuestMemberRestrictionPopup::RestrictionInvalidInfo* info);
    bool checkDeck(int deckIndex, QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) override;

    void onEnter() override;
    // The music: the challenge has no area changes of its own, so outside a key quest it follows
    // the area group alone.
    void buildViews() override;
    // The decks and the supporter; the challenge shows no area background.
    void startPreloadResource() override;
    void sendApiPlayStart() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    // The shown deck, and the hint to change it while it breaks the rule.
    void updateDeckDisp() override;
    // The challenge's pages loop: its arrows always show, a single deck turning onto itself.
    void setSwipeBtn() override;

protected:
    int captionSceneType() const override { return SCENE_QUEST_MEMBER_ULTIMATE; }
    int supporterSceneType() const override { return SCENE_SELECT_SUPPORTER_ULTIMATE; }
    bool deckEditorChoosesTab() const override { return true; }
    void showPlayCost() override;
    // The label's text colour here, not its node's.
    void tintStartButton(const engine::Color3B& tint) override;
    void backToSupporters(int previousSceneId) override;
    // The day's theme stands in for the quest's rule, and every breaking member is hatched.
    std::vector<std::int64_t> restrictionHatching(int deckIndex, const MQuestRestriction& restriction,
                                                  bool* all) override;
    bool lessonArrowReusesOverlay() const override { return false; }
    bool dressesForTheQuest() const override { return false; }
    bool cuesBeforeCardChangedButton() const override { return false; }
    bool otherPopupTakesBackKey() override;
    bool deckSaveErrorOnce() const override { return false; }
    bool timeOverReadsTheRequest() const override { return true; }
    bool backsToQuestLists() const override { return false; }
    bool choosesSkillAreaByCard() const override { return true; }
    int storySceneBeforeBattle(const MQuest& played, std::int64_t userCardId) const override {
        return challengeStoryScene(played, userCardId);
    }

    // Only 71 is the supporter's changed card here; 88 goes to the common error handling.
    bool isSupporterCardChanged(int code) const override { return code == 71; }
    // The whole record on the challenge's own cells while the closeness switch is on; the card
    // alone on the common rows.
    void showSupporterDetail() override;

private:
    friend struct testsupport::TestAccess;

    // Plays left today: the season's limit less today's count, never below 0.
    static int playsLeft();
    // The story screen before the battle: a prince's own quest, or the group's first story in a
    // group of a type other than 0, on the second story screen; the first story of a type-0
    // group on the story top; any later story on the play screen.
    static int challengeStoryScene(const MQuest& played, std::int64_t userCardId);
};
