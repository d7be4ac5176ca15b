#pragma once
// What the pickup and dream prince pickers share: the gacha's candidates listed by attribute
// with the search over them, the rules and profile popups, the back key's popup order, the
// registration's send and the way back to the gacha top. Each picker keeps its own slots.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"
#include "Classes/pelmora/data/card/CardTypes.h"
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
namespace engine {
class ControlButton;
}
namespace testsupport {
struct TestAccess;
}

class PrincePickerLayerBase : public PelmoraCoreLayer,
                              public PartsBaseObj,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kProfileZOrder = 2147483645;
    static constexpr int kCellTag = PickupPrinceCell::kCellTag;
    static constexpr const char* kSkillPopupName = "popup-skill-detail";
    static constexpr const char* kOkImage = "images/ui/btn_00041.png";
    static constexpr const char* kOkChangedImage = "images/ui/btn_00004.png";

    // What tells the pickers apart besides their slots.
    struct Screen {
        int sceneType;
        const char* searchButton;
        std::string registerPath;
        // The pickup picker: its back key closes a skill popup after its own popup, and a skill
        // popup keeps a profile from opening. The dream picker's back key sounds its own cue
        // before the reselection confirmation closes.
        bool pickupBackKey = false;
        // The dream picker lays its cells out from origin type 1; below 0 the list keeps its own.
        int cellOriginType = -1;
    };

    ~PrincePickerLayerBase() override;

    // The dream picker's parameter is a pickup picker's; a null one is ignored.
    virtual void setSceneParameter(PickupPrinceSelectLayerParameter* parameter);

    void buildViews() override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void requestSentAgain(engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {300, 100}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void btnEvent(engine::Ref* sender, unsigned int event);
    void createTableView();
    void createScrollBar();
    // Refreshes the marks of the cells on screen; the list neither reloads nor moves.
    void tableViewReload();
    void setAttrButton(engine::Ref* button);
    // A candidate cell's information button: the family's profile, one at a time.
    void openProfile(std::int64_t cardId);
    // Before a re-registration: the draw gauge and a last yes, since the choice uses up a reset.
    void showResetConfirmPopup();

    // --- read by tests ---
    const std::vector<MPickupCustomGachaPrince>& currentCandidates();
    bool isLeaving() const { return static_cast<bool>(_leaveAction); }
    PelmoraTableView* getTableView() const { return _tableView; }

protected:
    explicit PrincePickerLayerBase(Screen screen) : _screen(screen) {}

    // Entering: the register request and the gacha's own music.
    void enterPicker();
    // Shows the cell's prince and its marks.
    virtual void showCandidate(PickupPrinceCell* cell, std::int64_t cardId) = 0;
    virtual void candidateTouched(std::int64_t cardId) = 0;
    virtual void onClickedOk(engine::ControlButton* button) = 0;
    // Sends the choice; the reselection's last yes calls it.
    virtual void registerChoice() = 0;
    // The list's frame; the pickup picker's is its scroll node.
    virtual engine::Size listSize();
    // Sends the chosen princes under the loading cover; the leave is set before the send.
    void sendRegister(engine::ValueVector princes);
    void leaveToTop(bool registered);
    // The back road: whether it may leave now, and the leave it starts (the caption hides first).
    bool canLeaveBack() const { return !_leaveAction || _registerRefused; }
    void leaveBack();
    // A one-button warning whose button gives OK back.
    void warn(const std::string& message, const std::string& button);
    static std::string decimal(std::int64_t n);
    void openRules(engine::Ref* sender);

    PickupPrinceSelectLayerParameter _sceneParameter;
    ConfigCommonSimpleApi* _registerApi = nullptr; // owned
    PelmoraTableView* _tableView = nullptr;        // child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr;  // child of "node_position"
    std::function<void()> _leaveAction;
    bool _isRegistering = false; // a registration sent and not refused
    bool _awaitingRegisterAnswer = false;
    bool _captionHiddenBeforeAnswer = false; // its leave waits for the registration's answer
    bool _registerRefused = false;           // the registration failed; the back road leaves
    CardAttr _currentAttr = CardAttr::Passion;
    std::map<CardAttr, std::vector<MPickupCustomGachaPrince>> _candidatesByAttr;
    SearchParameter _searchParameter;
    std::map<int, std::vector<std::int64_t>> _candidateIdsByRarity;            // filled on the first search
    std::map<std::int64_t, std::vector<MCardSkillEffect>> _leaderSkillEffects; // on the first leader search

private:
    void playVoice(std::int64_t cardId);
    Screen _screen;

    friend struct testsupport::TestAccess;

    // The search popup over the candidates, and what its confirmed search does to the list.
    void openSearch(engine::Ref* sender);
    void applySearch(PrinceGallerySerchPopup* popup);
};
