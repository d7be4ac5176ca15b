#pragma once
// Choosing the prince of one slot of one deck: the player's princes five to a row, each
// marked by how it stands to the edited deck; a tap puts a prince in or takes the slot's
// prince out, OK saves the deck and goes back.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class ConfigDeckUpdate;
class DeckMemberSelectLayerParameter;
class PrinceBookItem;
class PrinceSortPopup;
class SortedCardContainer;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class DeckMemberSelectLayer : public PrinceScreenLayer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate,
                              protected PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/DeckMemberSelectLayer2";
    static constexpr int kItemsPerRow = princebookgrid::kItemsPerRow;
    static constexpr int kFirstItemTag = princebookgrid::kFirstItemTag;
    static constexpr int kErrorDeckLocked = 12056;
    static ConfigSortPrince g_configSort;
    static const ConfigSortPrince s_defaultConfigSort;

    static DeckMemberSelectLayer* create();
    DeckMemberSelectLayer();
    ~DeckMemberSelectLayer() override;
    const char* getTypeName() const override { return "DeckMemberSelectLayer"; }

    void onEnter() override;
    void buildViews() override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;

    // --- the list ---
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void setSceneParameter(DeckMemberSelectLayerParameter* parameter) { sceneParameter = parameter; }
    virtual void loadEditDeckList();
    void setUserDeckCard(int slotNo, std::int64_t userCardId);
    void removeUserDeckCard(int slotNo);
    std::int64_t getUserCardIdBySlotNo(int slotNo) const;
    int getSlotNoByUserCardId(std::int64_t userCardId) const;
    void switchUserDeckCard(int slotA, int slotB);
    bool isBattleMember(const TUserCard& card) const;
    void refreshTotalStatus();
    void setSortButtonColorByFiltering();
    bool closePrinseSortPopup();
    void setupScrollBar();
    void loadScrollPosition();
    void saveScrollPosition();
    void callbackOnClick(PrinceBookItem* item);
    void callbackOnLongClick(PrinceBookItem* item);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void changePreviousScene(float);

    engine::TableView* getListView() const { return listView; }
    SortedCardContainer* getCardContainer() const { return cardContainer; }
    bool isSaving() const { return _saving; }
    using PartsBaseObj::getObject;

private:
    friend struct testsupport::TestAccess;
    void applySortPopup(PrinceSortPopup* popup);
    void removeSortPopup();
    void reloadKeepingOffset();

    ConfigDeckUpdate* deckUpdate = nullptr; // one reference owned
    TUserDeck loadedDeck;
    TUserDeck editDeck;
    engine::TableView* listView = nullptr;       // a child of "_princeListArea"
    SpriteBuilderScrollBar* scrollBar = nullptr; // a child of "_princeListArea" while the list scrolls
    DeckTotalStatus baseTotalStatus;
    DeckMemberSelectLayerParameter* sceneParameter = nullptr; // the scene history owns it
    SortedCardContainer* cardContainer = nullptr;             // owned
    PrinceSortPopup* sortPopup = nullptr;                     // a child while open
    bool isConnectionError = false;
    // The back key while a save is on its way would lose its reply: the stored deck stays the old one.
    bool _saving = false;
};
