#pragma once
// The pickup prince picker (scene 231): the player fills the rarity-5 and rarity-4 slots of a
// pickup-custom gacha from its candidates, listed by attribute, and registers the choice with
// the server; registering or going back returns to the gacha top.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "engine/ui/TableView.h"

class ConfigCommonSimpleApi;
class PrinceGallerySerchPopup;
class PelmoraTableView;
class SpriteBuilderScrollBar;

class PickupPrinceSelectLayer : public PelmoraCoreLayer,
                                public PartsBaseObj,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/PickupCustom/PickupPrinceSelectLayer";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kResetConfirmName = "PickupPrinceReselectionConfirmPopup";
    static constexpr int kProfileZOrder = 2147483645;
    static constexpr int kCellTag = PickupPrinceCell::kCellTag;
    static constexpr const char* kWarningName = "prince-select-warning-popup";
    static constexpr const char* kRulesName = "GachaPopupRules";
    static constexpr const char* kSearchName = "popup-search";
    static constexpr const char* kOkImage = "images/ui/btn_00041.png";
    static constexpr const char* kOkChangedImage = "images/ui/btn_00004.png";

    static PickupPrinceSelectLayer* createWithSpriteBuilderFile(const char* file);
    PickupPrinceSelectLayer();
    ~PickupPrinceSelectLayer() override;
    const char* getTypeName() const override { return "PickupPrinceSelectLayer"; }

    void setSceneParameter(PickupPrinceSelectLayerParameter* parameter);
    void onEnter() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {300, 100}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void btnEvent(engine::Ref* sender, unsigned int event);
    void initSelectPrince();
    // The slot a candidate would take: the first empty one of its rarity's range, else the
    // range's first slot.
    int getSpaceSearchSelectPrince(std::int64_t cardId);
    // Chooses the prince, or un-chooses it when it holds a slot; true when a slot was filled.
    bool setSelectPrince(std::int64_t cardId);
    bool removeSelectPrince(int slot);
    void createTableView();
    void createScrollBar();
    void tableViewReload();
    void setAttrButton(engine::Ref* button);
    void pressedOk();
    // The search popup over the candidates, and what its confirmed search does to the list.
    void openSearch(engine::Ref* sender);
    void applySearch(PrinceGallerySerchPopup* popup);
    void sendToRegisterCustom();
    // Before a re-registration: the draw gauge and a last yes, since the choice uses up a reset.
    void showResetConfirmPopup();

    // --- read by tests ---
    const std::map<int, std::int64_t>& getSelectPrinceMap() const { return _selectPrinceMap; }
    int getCurrentAttr() const { return _currentAttr; }
    const std::vector<MPickupCustomGachaPrince>& currentCandidates();
    bool isLeaving() const { return static_cast<bool>(_leaveAction); }
    ConfigCommonSimpleApi* getRegisterApi() const { return _registerApi; }
    PelmoraTableView* getTableView() const { return _tableView; }
    // A candidate cell's information button: the family's profile, one at a time.
    void openProfile(std::int64_t cardId);

private:
    int slotCount() const;
    void leaveToTop(bool registered);
    void openRules(engine::Ref* sender);
    void warn(const std::string& message);
    void openConfirmation();
    void playVoice(std::int64_t cardId);

    PickupPrinceSelectLayerParameter _sceneParameter;
    ConfigCommonSimpleApi* _registerApi = nullptr; // owned
    std::map<int, std::int64_t> _selectPrinceMap;
    PelmoraTableView* _tableView = nullptr;       // child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_position"
    std::function<void()> _leaveAction;
    int _currentAttr = 1;
    std::map<int, std::vector<MPickupCustomGachaPrince>> _candidatesByAttr;
    SearchParameter _searchParameter;
    std::map<int, std::vector<std::int64_t>> _candidateIdsByRarity;            // filled on the first search
    std::map<std::int64_t, std::vector<MCardSkillEffect>> _leaderSkillEffects; // on the first leader search
};
