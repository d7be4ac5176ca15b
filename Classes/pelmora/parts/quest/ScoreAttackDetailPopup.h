#pragma once
// The detail of one score-attack quest group: the player's high score and three tabs,
// the badges with their rewards, three rankings, and up to three hint formations, one of
// which opens in full inside the popup.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ScoreAttackDetailPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/scoreAttack/ScoreAttackDetailPopup";
    static constexpr const char* kPopupName = "pelmora-popup-ScoreAttackDetailPopup";
    static constexpr int kZOrder = 2147483646;
    enum TabType { REWARD = 0, RANKING = 1, HINT = 2 };
    enum RankingTabType { TOP20 = 0, COMMUNITY = 1, FRIEND = 2 };

    static ScoreAttackDetailPopup* create();
    ~ScoreAttackDetailPopup() override = default;
    const char* getTypeName() const override { return "ScoreAttackDetailPopup"; }
    void onEnter() override;

    // The detail (its decks are referenced) must outlive the popup.
    void setDispData(const QuestGroupDetailDto& detail, const std::vector<QuestRankingAccountDto>& accounts);
    void setTab(TabType tab);
    void setRankingTab(RankingTabType tab);
    // The touch blocker is on while touches are not allowed.
    void setTouchEnabled(bool enabled);
    void showHintFormationPopup(const BadgeQuestReferenceDeck& deck, int index);
    void keyBackClicked();

    std::function<void(ScoreAttackDetailPopup*)> closeCallback;
    std::function<void()> afterCloseAction;
    bool isTopRankingEmpty = false;

private:
    void updateUpdateText();
};
