#pragma once
// The hints of a score-attack quest group: a reference party with its score and faces in
// the detail popup's hint tab, and its full formation, one row per card, in a popup
// shown inside the detail popup.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;

class ScoreAttackHintCell : public PartsBase {
public:
    static constexpr int kSlots = 6;
    static ScoreAttackHintCell* create();
    ~ScoreAttackHintCell() override = default;
    const char* getTypeName() const override { return "ScoreAttackHintCell"; }

    // index: the hint's place, 0 to 2. The deck must outlive the cell.
    void setDispData(const BadgeQuestReferenceDeck& deck, int index);
    // The face slot of every card in list order: 1 the leader, 6 the supporter, the others
    // 2, 3, … in turn; a slot past 6 is not shown.
    static std::vector<int> slotsOf(const BadgeQuestReferenceDeck& deck);

    std::function<void(ScoreAttackHintCell*, const BadgeQuestReferenceDeck&)> formationCallback;
};

class HintFormationPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/scoreAttack/HintFormationPopup";
    static constexpr const char* kRowLayout = "ccbi/parts/quest/scoreAttack/HintFormationCell";
    static constexpr const char* kPopupName = "pelmora-popup-HintFormationPopup";

    static HintFormationPopup* create();
    ~HintFormationPopup() override;
    const char* getTypeName() const override { return "HintFormationPopup"; }
    void onEnter() override;

    // closeCallback is set before this; the deck must outlive the popup.
    void setDispData(const BadgeQuestReferenceDeck& deck, int index);
    void keyBackClicked();

    std::function<void(HintFormationPopup*)> closeCallback;
    PelmoraTableViewDataSource* dataSource = nullptr;  // owned
    PelmoraTableViewDelegate* tableDelegate = nullptr; // owned
};

class HintFormationCell : public PartsBase {
public:
    static HintFormationCell* create();
    ~HintFormationCell() override = default;
    const char* getTypeName() const override { return "HintFormationCell"; }

    void setDispData(const BadgeQuestReferenceDeck::Card& card);
};
