#pragma once
// The party's princes during a battle, one row each: picture, attribute, rarity,
// dearness, name, active skill and the pieces still needed for it. It only shows.
#include <functional>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/TableView.h"

class PartsBase;
class QuestPlayer;
class SpriteBuilderScrollBar;

class QuestBattleSkillList : public PelmoraPopupBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestBattleSkillList";
    static constexpr const char* kRowLayout = "ccbi/parts/prince/PrinceSkillListItem";
    static constexpr const char* kPopupName = "pelmora-popup-QuestBattleSkillList";
    static constexpr int kRowTag = 1001;
    static constexpr float kRowWidth = 305;
    static constexpr float kRowHeight = 80;

    static QuestBattleSkillList* create();
    // None when the layout cannot be read or its root is no skill list.
    static QuestBattleSkillList* createPopup(const std::vector<QuestPlayer*>& players);
    ~QuestBattleSkillList() override;
    const char* getTypeName() const override { return "QuestBattleSkillList"; }

    void setOnCloseCallback(std::function<void()> callback) { _onClose = std::move(callback); }
    // On the topmost ancestor of node.
    void show(engine::Node* node);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    static bool isExistNavigationBar();

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::TableView* getTableView() const { return _tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    void fillRow(PartsBase* row, QuestPlayer* player);

    engine::TableView* _tableView = nullptr;      // a child of _node_scroll
    engine::Node* _node_scroll = nullptr;         // retained
    engine::Node* _node_bar_upper = nullptr;      // retained
    engine::Node* _node_bar_lower = nullptr;      // retained
    SpriteBuilderScrollBar* _scrollBar = nullptr; // a child of _node_scroll
    std::function<void()> _onClose;
    std::vector<QuestPlayer*> _players; // not owned: the battle keeps them
    std::vector<PartsBase*> _cellParts; // children of their cells
};
