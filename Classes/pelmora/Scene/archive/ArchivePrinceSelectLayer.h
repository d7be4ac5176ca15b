#pragma once
// The archive's selection screen (210): princes, stills and memory pieces, each on a
// horizontally paged grid with its own search, order and page. The view, its page and its
// order outlive the screen; the search conditions are read from the settings on every entry.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ArchiveMemopiSearchParameter;
class ArchivePrinceSelectLayerParameter;
class ArchiveSearchParameter;
class ArchiveStillSearchParameter;
class ConfigCardReleaseInfo;
class ImprovedPageView;
class MemopiThumbnailViewItem;
class PrinceGalleryItem;
namespace testsupport {
struct TestAccess;
}

class ArchivePrinceSelectLayer : public PelmoraCoreLayer, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/archive/top/ArchivePrinceSelectLayer";
    static constexpr const char* kSearchPopupName = "popup-search";
    enum ViewState { PRINCE = 1, STILL = 2, MEMOPI = 3 };
    enum OrderState { ASCENDING = 0, DESCENDING = 1 };
    using PageWillChangeCallback = std::function<void(std::int64_t page, int moveCode)>;
    using PageChangeCallback = std::function<void(std::int64_t newPage, std::int64_t previousPage)>;

    static ArchivePrinceSelectLayer* create();
    ArchivePrinceSelectLayer();
    ~ArchivePrinceSelectLayer() override;
    const char* getTypeName() const override { return "ArchivePrinceSelectLayer"; }
    // The scene history owns it.
    void setSceneParameter(ArchivePrinceSelectLayerParameter* parameter) { _sceneParameter = parameter; }

    void onEnter() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    // The parts mixin is not public: the base reaches it here.
    PartsBaseObj* leaveParts() override { return this; }

    void setupCaption();
    void playBGM();
    void loadSearchParam();
    void setupPageInfo();
    // The prince filter: the card passes the prince search's conditions and is released.
    bool isDisplayableMCard(const MCard& card, ConfigCardReleaseInfo* releaseInfo) const;
    void setupOwnCardCount(long accountId, ConfigCardReleaseInfo* releaseInfo);
    void setupCardList(long accountId, ConfigCardReleaseInfo* releaseInfo);
    void setupPageInfoPrince();
    // The still search names an existing card: only its stills and those of its other forms.
    bool isStillFilteredByCharacter() const;
    std::vector<std::int64_t> getStillFilterTargetCardList() const;
    void setupPageInfoStill();
    void setupPageInfoMemopi();
    void setupPageViewAll();
    void setupPageViewPrince();
    void setupPageViewStill();
    void setupPageViewMemopi();
    void orderChangePrince();
    void orderChangeStill();
    void orderChangeMemopi();
    void setupPage(long page);
    void setupPagePrince(long page);
    void setupPageStill(long page);
    void setupPageMemopi(long page);
    void releasePage(long page);
    void releasePagePrince(long page);
    void releasePageStill(long page);
    void releasePageMemopi(long page);
    int getPageCount() const { return pageCountOf(s_currentState); }
    long getCurrentPageIndex() const;
    ImprovedPageView* getPageView() const { return pageViewOf(s_currentState); }
    void scroll(unsigned page);
    void changeVisible();
    void setCurrentViewState(ViewState view);
    void changeArrowButtonVisible();
    void setupArrowButton();
    void updatePageNavigation();
    void setPageText();
    void onClickedSearch(engine::Ref* sender, unsigned int event);
    void showPrinceSearchPopup();
    void showStillSearchPopup();
    void showMemopiSearchPopup();
    void onClickedOrder();
    void btnEvent(engine::Ref* sender, unsigned int event);
    void onClickedPrince(long cardId);
    PageWillChangeCallback createPageWillChangeCallback();
    PageChangeCallback createOnPageChangeCallback();

    // The view's entries in shown order.
    const std::vector<const MCard*>& getCardList() const { return _cardList; }
    const std::vector<const MStill*>& getStillList() const { return _stillList; }

    static long getPageIndex() { return _pageIndex; }
    // Back to the start of a run (tests).
    static void resetForTests();

private:
    friend struct testsupport::TestAccess;
    void onClickedStill(PrinceGalleryItem* item);
    void onClickedMemopi(MemopiThumbnailViewItem* item);
    // The view's owned and listed counts.
    int getOwnCount(ViewState view) const;
    int getListCount(ViewState view) const;
    int pageCountOf(ViewState view) const;
    ImprovedPageView* pageViewOf(ViewState view) const;
    ImprovedPageView*& pageViewSlot(ViewState view);
    // The shared bodies of the three views' operations.
    void setupPageView(ViewState view);
    void orderChange(ViewState view);
    void fillPage(ViewState view, long page);
    void dropPage(ViewState view, long page);
    template <class Popup, class Parameter>
    void showSearchPopup(Popup* popup, Parameter& parameter, ViewState view);
    void goToPage(long target, bool withNeighbours);
    void leave(std::function<void()> action);
    bool isBusy() const;
    bool isHeld() const;

    static ViewState s_currentState;
    static long _pageIndex;
    static std::map<ViewState, OrderState> s_orderStates;
    static ArchiveSearchParameter s_princeSearchParameter;
    static ArchiveStillSearchParameter s_stillSearchParameter;
    static ArchiveMemopiSearchParameter s_memopiSearchParameter;

    // Children of "_viewArea".
    ImprovedPageView* _princePageView = nullptr;
    ImprovedPageView* _stillPageView = nullptr;
    ImprovedPageView* _memopiPageView = nullptr;
    int _princeListCount = 0;
    int _stillListCount = 0;
    int _memopiListCount = 0;
    int _princeOwnCount = 0;
    int _stillOwnCount = 0;
    int _memopiOwnCount = 0;
    // The table rows themselves: the screen owns only the lists.
    std::vector<const MCard*> _cardList;
    std::vector<const MStill*> _stillList;
    std::vector<const MMemoryPiece*> _memopiList;
    std::vector<std::vector<long>> _princePages;
    std::vector<std::vector<const MStill*>> _stillPages;
    std::vector<std::vector<const MMemoryPiece*>> _memopiPages;
    std::function<void()> _captionEndAction;
    ArchivePrinceSelectLayerParameter* _sceneParameter = nullptr; // not owned
};
