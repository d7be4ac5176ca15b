#pragma once
// The single support member selection (247): one support prince for one attribute slot,
// chosen from the player's princes five to a row, the status panel comparing it with the
// slot's previous prince, and sent with "card/support/setAttrSupport" (no memory piece).
// No screen leads here; it is built whenever the factory is asked for its scene type.
// Listed are the princes that may join a deck, outside the warehouse, of the slot's
// attribute (all of them when the parameter names none), in the saved sort; the support is
// loaded on entry, so the first choice replaces the slot's current prince.
#include <cstdint>
#include <string>

#include "Classes/CN/support/SupportEditLayerBase.h"
#include "Classes/CN/support/SupportTotalStatusNode.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"
#include "engine/ui/TableView.h"

class PrinceBookItem;
class SortedCardContainer;
class SpriteBuilderScrollBar;
class SupportPrinceSortPopup;
namespace testsupport {
struct TestAccess;
}

class SupportMemberSelectLayer : public SupportEditLayerBase,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportMemberSelectLayer";
    static constexpr int kItemsPerRow = princebookgrid::kItemsPerRow;
    static constexpr int kFirstItemTag = princebookgrid::kFirstItemTag;
    static constexpr int kSortPopupZOrder = 2147483647;
    static ConfigSortPrince g_configSupportSort;

    static SupportMemberSelectLayer* create();
    SupportMemberSelectLayer();
    ~SupportMemberSelectLayer() override;
    const char* getTypeName() const override { return "SupportMemberSelectLayer"; }

    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void setSceneParameter(SupportMemberSelectLayerParameter* parameter) { sceneParameter = parameter; }
    virtual void loadEditSupportPrince();
    void setUserSupportCard(std::int64_t userCardId);
    void refreshTotalStatus();
    void saveScrollPosition();
    void loadScrollPosition();
    void setupScrollBar();
    bool closePrinseSortPopup();
    void callbackOnClick(PrinceBookItem* item);
    void callbackOnLongClick(PrinceBookItem* item);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    const TUserSupport& getEditSupport() const { return editSupport; }
    std::int64_t getSelectedUserCardId() const { return selectedUserCardId; }
    engine::TableView* getTableView() const { return tableView; }
    SupportPrinceSortPopup* getSortPopup() const { return sortPopup; }

private:
    friend struct testsupport::TestAccess;
    void applySort();
    void reloadKeepingOffset();

    TUserSupport loadedSupport;
    TUserSupport editSupport;
    std::int64_t originalUserCardId = 0;
    std::int64_t selectedUserCardId = 0;
    engine::TableView* tableView = nullptr;      // a child of "_princeListArea"
    SpriteBuilderScrollBar* scrollBar = nullptr; // a child of "_princeListArea" while it scrolls
    SupportAttrAttack baselineAttack;            // never filled
    SupportMemberSelectLayerParameter* sceneParameter = nullptr; // the scene history's
    SortedCardContainer* cardContainer = nullptr;                // one reference owned
    SupportPrinceSortPopup* sortPopup = nullptr;                 // a child while open
};
