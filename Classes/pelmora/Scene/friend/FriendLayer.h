#pragma once
// The friend screen (SCENE_FRIEND): three tabs over one reply of "account/friend/friendList" --
// the friends, sorted and removable; the requests received, answered one by one or all at
// once; and a search by account id that can send a request. Tab, display switch, sort and
// scroll positions stay for the next visit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/friend/FriendData.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

class ConfigFriendAgree;
class ConfigFriendApproach;
class ConfigFriendChangeSwitch;
class ConfigFriendDissolve;
class ConfigFriendList;
class ConfigFriendNotAgree;
class ConfigFriendSearch;
class ConfigOthersAttributeSupport;
class FriendListCell;
class FriendSearch;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace engine {
class Label;
class Sprite;
class Touch;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

namespace friendlayer {
// Every character a decimal digit (also for an empty text).
bool isAllDigits(const std::string& text);
// The leading decimal digits as a 64-bit number, kept at the limit past it; 0 without any.
std::int64_t leadingNumber(const std::string& text);
// A whole text of digits as a 64-bit number; false when it is empty, holds anything else or
// does not fit.
bool parseAccountId(const std::string& text, std::int64_t& id);
} // namespace friendlayer

class FriendLayer : public PelmoraCoreLayer,
                    public PartsBaseObj,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    enum FRIEND_TYPE {
        FRIEND_TYPE_FRIEND = 1,
        FRIEND_TYPE_UNAPPROVED = 2,
        FRIEND_TYPE_SEARCH = 3,
        FRIEND_TYPE_NONE = 4
    };
    enum SortType {
        SORT_TYPE_LAST_PLAY = 0,
        SORT_TYPE_RANK = 1,
        SORT_TYPE_ATTRIBUTE = 2,
        SORT_TYPE_LEVEL = 3
    };

    static constexpr const char* kLayout = "ccbi/scene/friend/FriendLayer2";
    static constexpr const char* kFavoriteKey = "CN_FriendLayerToOtherFavoritePrinceLayer_Key";
    static constexpr const char* kSupporterPopupName = "pelmora-popup-SupporterInfoPopup";
    static constexpr int kCellTag = 100;
    static constexpr int kSupporterZOrder = 2147483646;
    static constexpr int kTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;
    static constexpr int kVoiceId = 6664;

    static FRIEND_TYPE _friendTypeNow;
    static int _dispType;
    static SortType _sortType;
    static std::int64_t _searchAccountId;
    static std::int64_t _searchnewAccountId;
    static float _friendScrollOffsetY;
    static float _unapprovedScrollOffsetY;

    static FriendLayer* create();
    FriendLayer();
    ~FriendLayer() override;
    const char* getTypeName() const override { return "FriendLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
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

    virtual void createTableView();
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void btnSort(engine::Ref* sender, unsigned int event);
    virtual void btnSwitch(engine::Ref* sender, unsigned int event);
    virtual void btnFriend(engine::Ref* sender, unsigned int event);
    virtual void btnUnapproved(engine::Ref* sender, unsigned int event);
    virtual void btnSearch(engine::Ref* sender, unsigned int event);
    virtual void btnFriendApplicationFunction(engine::Ref* sender, unsigned int event);

    // --- list order and counts ---
    static bool compareByLastPlayTime(const FriendData& a, const FriendData& b);
    static bool compareBySortType(const FriendData& a, const FriendData& b, SortType type);
    void sortFriendList(SortType type);
    void showNumData(ConfigFriendList* list);

    // --- tabs and list, the error popup, the tutorial parts and the popups' touch filter ---
    void showTab(FRIEND_TYPE type);
    void pressedButton();
    void reloadData(FRIEND_TYPE type);
    void getFriendListData(float elapsed);
    void setupData();
    void showList();
    void hideList();
    // The list's items shown or hidden at once, when the list exists.
    void setListVisible(bool visible);
    void createImgGray();
    // The entry's search state: no searched account.
    void setInitialState();
    void showErrorPopup(const std::string& apiPath, int code);
    void setSectionTutorialParts(float elapsed);
    bool onTouchPopup(engine::Touch* touch, engine::Event* event);
    FriendListCell* createFriendListCell(engine::TableView* table, engine::TableViewCell* cell,
                                         const FriendData& entry);

    // --- search and the friend popups ---
    void showSearchPage();
    void resetNodeSearch();
    static bool replace_all_string(std::string text);
    void showApplyFriendPopup();
    void showResponsePopup(const FriendData& entry);
    void sendOthersAttributeSupportApi(long accountId);
    void showSupporterInfoPopup();
    void confirmRemove(const FriendData& entry);
    void requestSupporters(std::int64_t accountId);

    // --- what tests read ---
    bool isConnecting() const { return _isConnecting; }
    const std::vector<FriendData>& getSettingDataList() const { return _settingDataList; }
    ConfigFriendList* getFriendList() const { return _friendList; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    void searchReplied();
    // The request object of a field, made on first use and kept.
    template <class T> T* request(T*& field) {
        if (!field) {
            field = new T();
            field->init();
        }
        return field;
    }
    bool send(engine::Ref* request, const char* apiPath);
    void closePopupAction(const char* id);
    const std::vector<FriendData>& currentList() const;
    void setScrollOffsetY(float offset);
    float getScrollOffsetY() const;
    void setFriendCaptionName(FRIEND_TYPE type);
    void removeTableView();
    void applyFriend(const FriendData& entry);
    void dissolveReplied(int code);
    void listReply(const std::string& apiPath);
    // Sorted and counted again, the loading hidden; on the friend and request tabs the list is
    // built again (true).
    bool refreshList();
    void searchReply(const std::string& apiPath);
    void approachReply(const std::string& apiPath);
    void switchReply(const std::string& apiPath);
    void answerReply(const std::string& apiPath);
    void sectionTutorialStartReply(const std::string& apiPath);
    void sectionTutorialFinishReply(const std::string& apiPath);
    void supporterReply(const std::string& apiPath);
    void dissolveReply(const std::string& apiPath);
    void errorPopup(const char* title, const char* message);
    void searchFailed(const std::string& apiPath);
    void supporterFailed(const std::string& apiPath);
    void listFailed();
    void leaveTo(int sceneType);
    void setSearchInputEnabled(bool enabled);

    std::int64_t _myAccountId = 0;
    int _nextSceneType = 0;
    PelmoraTableView* _tableView = nullptr;       // child of the screen
    ConfigFriendList* _friendList = nullptr;      // owned
    FriendSearch* _searchPage = nullptr;          // child of the screen
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the screen
    std::vector<FriendData> _friendDataList;
    std::vector<FriendData> _settingDataList;
    ConfigFriendSearch* _friendSearch = nullptr; // owned
    FriendListCell* _searchResultCell = nullptr; // child of the screen
    int _searchSwitchState = 0;
    ConfigFriendApproach* _friendApproach = nullptr;                 // owned
    ConfigFriendAgree* _friendAgree = nullptr;                       // owned
    ConfigFriendNotAgree* _friendNotAgree = nullptr;                 // owned
    ConfigOthersAttributeSupport* _othersAttributeSupport = nullptr; // owned
    ConfigFriendChangeSwitch* _friendChangeSwitch = nullptr;         // owned
    ConfigFriendDissolve* _friendDissolve = nullptr;                 // owned, one per removal
    engine::Sprite* _graySprite = nullptr;                           // child of _grayNode
    engine::Node* _grayNode = nullptr;                               // layout node
    engine::Label* _infoLabel = nullptr;                             // layout label
    bool _isConnecting = false;
    bool _isSwitchChanging = false;
    engine::Node* _nodeFriendTab = nullptr;
    engine::Node* _nodeUnapprovedTab = nullptr;
    engine::Node* _nodeSearchTab = nullptr;
    bool _isSearching = false;
    FriendData _dissolveTarget;
    bool _noPendingApplication = false;
    // Else a menu tap while leaving would hide the caption again, and its second end change scene twice.
    bool _leaving = false;

    friend struct testsupport::TestAccess;

    // The search page's search button: the typed id checked, then the search sent.
    void searchPressed();
};
