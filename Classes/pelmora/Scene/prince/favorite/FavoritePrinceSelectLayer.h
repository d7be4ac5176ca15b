/*
 * Declares one layer that is at the same time the screen, the data source of its table and the
 * table's delegate, so the list asks this object for cell size, cell count and cells. The pending
 * choice is kept as data in favoritePrince and profileUserCardId, apart from the items that draw
 * it. selectType and selectSlotNo together record which frame is selected, and isFavoriteChanged
 * is a separate flag for the edit. Nodes are held in two ways: the slot and profile items are
 * retained by hand, while table, scroll bar and popup live through their parents.
 */
#pragma once
// Choosing the favourite princes (SCENE_FAVORITE_PRINCE_SELECT): five numbered slots and the profile prince,
// filled from the sortable list of owned princes; OK saves them with
// "card/favorite-prince/exec". The edit survives a visit to a prince's detail screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
} // namespace engine
class PrinceBookItem;
class PrinceSortPopup;
class SortedCardContainer;
class SpriteBuilderScrollBar;
class TUserCard;
namespace testsupport {
struct TestAccess;
}

class FavoritePrinceSelectLayer : public PrinceScreenLayer,
                                  public PartsBaseObj,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
public:
    // FavoriteFrame alone makes isFavoritePrinceFrameSelected() true, so a selected profile frame
    // counts there as no favourite slot.
    enum class SelectType { None = 0, FavoriteFrame = 1, ProfileFrame = 2 };
    // Sizes favoriteMembers. The studio canvas loops over slots 1 to 5 with its own literal, so
    // changing this value does not change the cells prepared there.
    static constexpr int kSlotCount = 5;
    static constexpr int kRowTag = 500;

    static FavoritePrinceSelectLayer* create();
    FavoritePrinceSelectLayer();
    ~FavoritePrinceSelectLayer() override;
    const char* getTypeName() const override { return "FavoritePrinceSelectLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // A touch on the table's cell as a whole does nothing; the items have click callbacks of their
    // own, which receive the PrinceBookItem.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool loadFavoritePrince();
    void initializeBasePrince();
    void reorderSlotNo(bool renumber);
    void addUserDeckCard(std::int64_t userCardId, std::int64_t cardId, int slotNo);
    void removeUserDeckCardByUserCardId(std::int64_t userCardId);
    bool isBattleMember(const TUserCard& card) const;
    bool isFavoritePrinceFrameSelected() const { return selectType == SelectType::FavoriteFrame; }
    bool isFavoritePrinceSelected() const;
    void setSelectState(SelectType type, int slotNo);
    void setSlotSelectMask(int slotNo, bool visible);
    void resetFavoritePrinceView();
    void refreshFavoritePrince();
    void resetFavoritePrince();
    void deselectFavoritePrince();
    void setButtonState();
    void setDeckLayout();
    void setSortButtonColorByFiltering();
    bool showSamePrincePopup();
    void saveFavaritePrince();
    void transitionPrinceDetail(PrinceBookItem* item);
    void saveScrollPosition();
    void loadScrollPosition();
    void setupScrollBar();
    void reloadKeepScroll();
    void showFavoritePrinceChangeAnimation();
    void backToPreviousScene();
    void callbackOnClick(PrinceBookItem* item);
    void callbackOnBaseMemberClick(PrinceBookItem* item);
    void callbackOnProfilePrinceClick();
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedProfileHelpButton(engine::Ref* sender, unsigned int event);

    // Returns a reference into the layer, so a caller that needs the edit after the screen is gone
    // must copy it.
    const TUserFavoritePrince& getFavoritePrince() const { return favoritePrince; }
    int getSelectSlotNo() const { return selectSlotNo; }
    engine::TableView* getTableView() const { return tableView; }
    SortedCardContainer* getCardContainer() const { return cardContainer.get(); }

    // Static, so the chosen sorting outlasts one layer and is shared with other instances in the
    // same run.
    static ConfigSortPrince g_configSort;
    static const ConfigSortPrince s_defaultConfigSort;

private:
    friend struct testsupport::TestAccess;
    void showCardIn(PrinceBookItem* item, const TUserCard& card);
    void fillRow(engine::TableViewCell* cell, long row);
    void applySort(PrinceSortPopup* popup);
    void removeSortPopup();
    void dropRotatedListeners();

    // These are raw pointers with a manual retain: replacing or clearing an entry without
    // releasing the old item leaks it, and releasing it twice frees it too early.
    PrinceBookItem* favoriteMembers[kSlotCount] = {}; // retained
    PrinceBookItem* profileMember = nullptr;          // retained
    TUserFavoritePrince favoritePrince;
    std::int64_t profileUserCardId = 0;
    bool isFavoriteChanged = false;
    int selectSlotNo = 0;
    SelectType selectType = SelectType::None;
    // The layer shares ownership here, so the raw pointer from getCardContainer() is borrowed and
    // needs a retain of its own if it must outlive the layer.
    engine::RefPtr<SortedCardContainer> cardContainer;
    // Not retained: once the area drops this child the pointer dangles, so it has to be cleared or
    // set anew whenever the table is removed.
    engine::TableView* tableView = nullptr;      // a child of "_princeListArea"
    SpriteBuilderScrollBar* scrollBar = nullptr; // a child of "_princeListArea"
    PrinceSortPopup* sortPopup = nullptr;        // a child while open
    float savedScrollDistance = 0;
    // Else a "ROTATED" arriving after this screen is gone would run the back-to-studio on freed memory.
    std::vector<engine::RefPtr<engine::EventListenerCustom>> rotatedListeners;

    void onResetItemClicked();
    PrinceBookItem* getFavoriteMember(int slotNo) const;
};
