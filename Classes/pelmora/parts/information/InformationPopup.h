/*
 * The popup is one object in three roles: a layer, a parts object and the listener of the layout
 * loader. Its behaviour hangs on two state fields: _popupStatus, which starts CLOSED and decides
 * whether touches count, and _tabType, which names the current tab. Detail data is tracked by a
 * kind-and-id key, in a queue of requests still open and in a cache of replies. How a detail is
 * presented is kept apart from that cache, in the _detail flags.
 */
#pragma once
// The notice board: three tabs (information, event banners, malfunction notices), one list
// per tab and, in their place, one notice in a web view. It sends its own list and detail
// requests, forwards the other request events to its screen and stores its close time.
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Classes/pelmora/Config/ConfigInformation.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBLayer.h"

// Forward declarations are enough for the members below, but unique_ptr needs the complete
// InformationBannerLoader to delete it. So the destructor is only declared here and must be
// defined where that class is complete.
class EventBannerLoader;
class InformationBannerLoader;
class PelmoraCoreLayer;
namespace testsupport {
struct TestAccess;
}

class InformationPopup : public CoreCCBLayer, public PartsBaseObj, public engine::LayoutNodeLoaderListener {
public:
    // The values are map keys and don't follow the tab order in the note above: MALFUNCTION is 1
    // and EVENT is 2.
    enum TabType { INFORMATION = 0, MALFUNCTION = 1, EVENT = 2 };
    // OPEN is the one value that isOpen() and enableTouchCell() accept, so a popup still running
    // its opening or closing animation counts as not open.
    enum PopupStatus { OPENING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3 };
    enum AnimationType { OPEN_ANIMATION = 0, CLOSE_ANIMATION = 1 };
    static constexpr const char* kLayout = "ccbi/parts/information/InformationPopup";
    static constexpr const char* kDetailName = "detailLayout";

    static InformationPopup* create();
    static InformationPopup* createFromFile();
    static InformationPopup* createFromFile(const char* path);
    // No int is larger, so nothing can be given an order above the popup; adding to this value
    // would overflow.
    static int getDefaultZOrder() { return INT_MAX; }
    InformationPopup();
    ~InformationPopup() override;
    const char* getTypeName() const override { return "InformationPopup"; }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool flag) override;

    // Returns a copy, which stays valid if the popup's own callback is replaced later. It may be
    // empty, and calling an empty std::function throws, so test it first.
    virtual std::function<void()> getCallbackOnClosed() const { return _callbackOnClosed; }
    // Replaces the previous callback; there is room for one listener, not a list.
    virtual void setCallbackOnClosed(std::function<void()> f) { _callbackOnClosed = std::move(f); }
    virtual std::function<void()> getCallbackOnConnectionEnd() const { return _callbackOnConnectionEnd; }
    virtual void setCallbackOnConnectionEnd(std::function<void()> f) {
        _callbackOnConnectionEnd = std::move(f);
    }

    // The pointer is borrowed, so the delegate must outlive the popup or be reset to null before
    // it goes.
    void setDelegate(INetworkManager* delegate) { _delegate = delegate; }
    void openPopup();
    void closePopup();
    bool isOpen() const { return _popupStatus == OPEN; }
    PopupStatus getPopupStatus() const { return _popupStatus; }
    TabType getTabType() const { return _tabType; }

    void showInformationPopup();
    void showInformationList();
    void showEventBannerList();
    // Three bools stand side by side, so the compiler won't notice if two are swapped; the order
    // is the same as that of the _detail flags below.
    void showInformationDetail(int informationId, bool showReturn, bool disableAction, bool extraFlag);
    void showMissionListDetail(std::int64_t missionGroupId, bool showReturn);

    void callBannerAction(PelmoraCoreLayer* layer, const std::string& action, const std::string& param);
    void interfaceClickedMotion(const InformationListItemDto& item);
    bool enableTouchCell() const { return _popupStatus == OPEN; }
    void execDelayed(std::function<void()> function, float delay);

    bool isDisplayableInfo(const InformationListItemDto& item) const;
    void updateContentToList();
    void updateEventBannerContentToList();
    void setVisibleListViewByTag();

    void onClickedInformationTabButton(engine::Ref*, unsigned int);
    void onClickedMalfunctionTabButton(engine::Ref*, unsigned int);
    void onClickedEventTabButton(engine::Ref*, unsigned int);
    void onClickedCloseButton(engine::Ref*, unsigned int);

    // The list belongs to the scroll area, so a caller must not delete it or keep it longer than
    // that.
    ListboxView<InformationListItemDto>* getListView(TabType tab) const;
    ConfigInformation* getConfigInformation() const { return _configInformation.get(); }

    bool enableDetail = true;

private:
    friend struct testsupport::TestAccess;
    bool isDelayedPending() const;
    void onClickedTwiiterButton(engine::Ref*, unsigned int);
    void onClickedOfficialSiteButton(engine::Ref*, unsigned int);
    // Notices and mission groups share no id space: details are cached by both.
    enum class DetailKind { NOTICE, MISSION_GROUP };
    using DetailKey = std::pair<DetailKind, std::int64_t>;

    void runAnimation(AnimationType type);
    void setButtonEnableWithTabType();
    void setNewBadge();
    void updateContentToDetail(const DetailKey& key);
    void removeDetailWebView();
    PelmoraCoreLayer* parentLayer() const;

    std::unique_ptr<InformationBannerLoader> _informationBannerLoader;
    engine::RefPtr<EventBannerLoader> _eventBannerLoader;
    PopupStatus _popupStatus = CLOSED;
    // Once the scroll area frees a list, its entry here would point at freed memory, so the two
    // have to change together.
    std::map<TabType, ListboxView<InformationListItemDto>*> _listViews; // children of _scrollArea
    std::map<int, engine::Size> _cellSizes;
    ListboxView<MBanner>* _eventBannerListView = nullptr; // a child of _scrollArea
    std::map<int, engine::Size> _eventBannerCellSizes;
    TabType _tabType = INFORMATION;
    bool _detailShowReturn = false;
    bool _detailDisableAction = false;
    bool _detailExtraFlag = false;
    bool _listLoaded = false;
    // With the kind in the key, notice 7 and mission group 7 are two entries; the int notice id is
    // widened to 64 bits.
    std::map<DetailKey, InformationDetailDto> _detailCache;
    // detailReply() takes no argument, so the order of this queue is what can tie an answer to its
    // key.
    std::deque<DetailKey> _askedDetails; // detail requests not answered yet, oldest first
    engine::RefPtr<ConfigInformation> _configInformation;
    INetworkManager* _delegate = nullptr; // not owned
    // A single slot: it can hold one waiting call at a time.
    std::function<void()> _delayedFunction;
    std::function<void()> _callbackOnClosed;
    std::function<void()> _callbackOnConnectionEnd;
    // Static, so the ids are shared by all popups and outlive each of them.
    static std::set<std::int64_t> s_headBannerIds;

    // Replies, one member per request path.
    void listReply();
    void detailReply();
};
