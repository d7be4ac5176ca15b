#pragma once
// One ranking of the score-attack detail: a scrolling list of ranking rows, or a text
// saying there is no entry. The rows show the place in the list, not the server's rank.
#include <vector>

#include "Classes/pelmora/data/QuestRankingDtos.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PelmoraTableViewDataSource;
class PelmoraTableViewDelegate;

class ScoreAttackRankingView : public PartsBase {
public:
    static constexpr const char* kRowLayout = "ccbi/parts/quest/scoreAttack/ScoreAttackRankingCell";
    static ScoreAttackRankingView* create();
    ~ScoreAttackRankingView() override;
    const char* getTypeName() const override { return "ScoreAttackRankingView"; }

    void setDispData(const std::vector<QuestRankingAccountDto::AccountScore>& scores,
                     const std::vector<QuestRankingAccountDto>& accounts, bool isCommunity);

    PelmoraTableViewDataSource* dataSource = nullptr;  // owned
    PelmoraTableViewDelegate* tableDelegate = nullptr; // owned
};

// One ranking row.
class ScoreAttackRankingCell : public PartsBase {
public:
    static ScoreAttackRankingCell* create();
    ~ScoreAttackRankingCell() override = default;
    const char* getTypeName() const override { return "ScoreAttackRankingCell"; }

    void setDispData(const QuestRankingAccountDto& account, long score, int rank);
};

namespace scoreattack {
constexpr int kRowTag = 100;
// The list of a score-attack part in its "node_scroll", filled top-down, with a scroll bar
// when the rows are taller than the view. False when the part has no "node_scroll".
bool installList(PartsBase* owner, PelmoraTableViewDataSource* dataSource,
                 PelmoraTableViewDelegate* delegate);
// Takes out the list and scroll bar an earlier installList put in, before their data source
// and delegate are deleted: the table would read them freed.
void removeList(PartsBase* owner);
// The reused cell of a list, or a new one holding the row read from `layout` under kRowTag.
// With `isRow`, only a root of the list's row class is added; without, any root is.
engine::Node* rowCell(engine::Node* table, const char* layout, float rowShift,
                      bool (*isRow)(const engine::Node*));
} // namespace scoreattack
