#pragma once
// Balance tending (SCENE_PRINCE_TENDING_SHOW): the prince's present form, its sun and moon forms and the two
// balance values, and the tending items. An item adds to one side and may be used only while
// that side is the lower one; an item the player lacks leads to the shops.
#include <vector>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigPrinceEvolutionUseItem;
class PrinceTendingListItem;
class PrinceTendingShowLayerParameter;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class PrinceTendingShowLayer : public PelmoraCoreLayer,
                               public PartsBaseObj,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceTendingShowLayer";
    static constexpr int kCellTag = 100;
    enum InfoPopupType : int { kInfoNone = 0, kInfoSunTilt = 1, kInfoMoonTilt = 2, kInfoEven = 3 };

    // For the sun, the sun at least the moon; for the moon the other way; any other form: true.
    static bool isEvolutionTending(const TUserCard& card, CharacterType type);

    static PrinceTendingShowLayer* create();
    PrinceTendingShowLayer();
    ~PrinceTendingShowLayer() override;
    const char* getTypeName() const override { return "PrinceTendingShowLayer"; }

    void setSceneParameter(PrinceTendingShowLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void btnEvent(engine::Ref* sender, unsigned int event);

    void updateDisp();
    void createTableView();
    InfoPopupType getInfoPopupType() const;
    void dispUseItemInfoPopUp(InfoPopupType type);
    void dispUseItemPopUp();
    void dispPurchaseStonePopUp();
    void sendUseItemApi();
    void moveToPrinceDetail(std::int64_t cardId);

    // The cell callbacks, as a press of that cell's button.
    void onBuy(PrinceTendingListItem* cell);

    const std::vector<MItem>& getItems() const { return items; }
    const TUserCard& getUserCard() const { return userCard; }
    // The scene to leave for once the caption has gone (-1: none).
    int getNextSceneType() const { return nextSceneType; }
    engine::TableView* getTableView() const { return tableView; }

private:
    friend struct testsupport::TestAccess;
    void onUse(PrinceTendingListItem* cell);
    void onLack(PrinceTendingListItem* cell);
    // The cell pressed; a cell whose side is not the lower one opens its explanation instead.
    bool select(PrinceTendingListItem* cell);
    void showSide(CharacterType type, const char* picture, const char* possess, const char* info,
                  const char* secret);
    void leave(int sceneType);
    void setUsingItem(bool using_);

    engine::TableView* tableView = nullptr;      // child of node_base
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of node_base
    std::vector<MItem> items;
    PrinceTendingShowLayerParameter* parameter = nullptr; // not owned
    TUserCard userCard;
    // The pressed cell's values: a pointer to the cell would dangle once the list reuses it.
    MItem selectedItem;
    bool hasSelection = false;
    int selectedPossession = 0;
    std::int64_t selectedShortage = 0;
    int nextSceneType = kSceneNone;
    // A second use sent before the answer would spend the item twice.
    bool usingItem = false;
    ConfigPrinceEvolutionUseItem* useItemRequest = nullptr; // retained

    static constexpr int kSceneNone = -1; // no scene change waiting
    // Why an item of `itemType` cannot be used on these values, or kInfoNone.
    static InfoPopupType infoPopupTypeFor(int itemType, int sun, int moon);
    // The tending items valid at `now`, by sort number.
    static std::vector<MItem> tendingItems(std::int64_t now);
};
