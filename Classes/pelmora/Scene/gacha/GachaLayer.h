#pragma once
// The gacha top (SCENE_GACHA_TOP): four tabs of gachas (prince, memory piece, event, friend
// point), a list of gacha cells per tab, and the draws the cells start. Every entry asks for
// the gacha lists; an undecided choice or pickup hands over to its picker at once. A draw is
// sent once: its buttons stay off until the reply leads on to the animation. After an error
// or a refusal they stay off and the draw flag stays set, unless "banshu_gacha_limit" gives
// the prince cells their buttons back; the ways out of the screen stay open.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/LimitExchangeTicketDao.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigBeginnerLesson;
class EventBannerLoader;
class GachaCellNode;
class GachaLayerParameter;
class ImprovedPageView;
class MStoryTextLoader;
class InformationPopup;
class PelmoraTableView;
class PelmoraTableViewDataSource;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class GachaLayer : public PelmoraCoreLayer, public PartsBaseObj, public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaLayer";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kTabCount = 4;
    static constexpr int kTutorialTag = 101;
    static constexpr int kLessonTag = 201;
    static constexpr int kGuideZOrder = 2147483643;
    // Sets a cell's draw buttons on or off.
    using CellEnable = std::function<void(bool)>;

    static GachaLayer* createWithSpriteBuilderFile(const char* file);
    GachaLayer();
    ~GachaLayer() override;
    const char* getTypeName() const override { return "GachaLayer"; }

    void setSceneParameter(GachaLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void buildViews() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    // Each calls the base class's error popup where the request shows one.
    void tutorialFinishError(const std::string& apiPath, engine::Ref* request);
    void lessonStepError(const std::string& apiPath, engine::Ref* request);

    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void setButtonInit();
    void setButtonStatus();
    void setNewIconOfTab(bool visible, const char* nodeName);
    // The arrows of the current tab's page view: shown only where there is a page to go to.
    void setArrowBtn();
    void createTableView();
    void setupGachaData(const engine::ValueVector& list);
    void updateDispScene(float);
    void updateVisibleSwipeDown();
    // The preloader's progress of the current tab's pictures, which the loading screen shows.
    float getLoadingProgress();
    bool dispPopup();
    bool showMeetPopup();
    bool showEventExpiredPopup();
    void showExchangeSelectPopup();
    void setInformationPopup(int informationId, std::function<void()> onClosed);
    void releaseAllTableView();
    // The gacha list of a tab (0 prince, 1 memory piece, 2 event, 3 friend point).
    static const engine::ValueVector& listOf(int mode);
    static bool isContainBeginnerGacha(const engine::ValueVector& list);
    // The first gacha of the list's first group: its id and its background picture's path (may be empty).
    static std::pair<std::int64_t, std::string> getGachaTopData(const engine::ValueVector& list);

    // The guides after a list build: a lesson on this tab first, else the tab's introduction.
    void chooseGuide();
    void setSectionTutorialParts(float);
    void setupBeginnerLesson();
    void setGuideArrow(engine::Node* parent, const engine::Rect& rect, int direction);
    bool nowGuidingTargetLesson() const;
    bool reachedTargetLessonByOneself() const;
    void setAllButtonEnabled(bool enabled);

    // --- read by tests ---
    bool isSectionTutorial() const { return _isSectionTutorial; }
    bool isButtonEnabled() const { return _isButtonEnabled; }
    int getGachaMode() const { return _gachaMode; }
    bool isGachaRequesting() const { return _isGachaRequesting; }
    bool isTabLoading() const { return _isTabLoading; }
    bool isReady() const { return _isReady; }
    int getNextSceneType() const { return _nextSceneType; }
    PelmoraTableView* getTableView() const { return getTableView(_gachaMode); }
    PelmoraTableView* getTableView(int mode) const;
    ImprovedPageView* getPageView(int index) const;

    // Runs the action of the banner above the list.
    void touchGachaBanner();

private:
    void showCardLimitOver();
    void giveDrawButtonsBack(const std::string& apiPath, engine::Ref* request);
    void preloadGachaImages();
    std::function<void(int)> informationCallback(GachaCellNode* cell);
    // Loads each pickup-custom prince of the prince list unseen, for his face-centre anchor.
    void setupPickupFaceAnchors();
    // The banner above the prince and friend lists, with the prince banner's ticket time.
    void setupTabBanner(int mode);
    void sendListAll();
    // The part of one index of the current tab's list; the trailing index gets the empty cell.
    engine::RefPtr<engine::Node> createCellPart(int mode, ssize_t index);
    // Builds the list of one tab and brings it to its saved place or its return gacha.
    void createTabTableView(int mode);
    // The current tab's page view, if it has one.
    ImprovedPageView* currentPageView() const;
    void movePage(int step);
    void removeTutorialParts();
    void onListAll();
    // A tab button stops the navigation voice; the expiry popup's move to tab 0 lets it play on.
    void changeTab(int mode, bool stopsVoice);
    void leaveByCaption(int sceneType);
    SceneCallback menuCallback();
    // "banshu_gacha_limit": the flag cleared and the prince cells' draw buttons given back.
    void restoreDrawButtons(bool draw);
    // The sum of one tab's cell heights before that index.
    static float cellHeightsBefore(int mode, long index);
    void showDistributionPopup(bool received);
    void onDistributionReply();
    ConfigBeginnerLesson* beginnerLesson();
    // Reports the lesson step; `after` runs once its reply or error is in.
    void sendLessonStep(std::function<void()> after);
    void runAfterLessonReply();

    int _gachaMode = 0;
    std::int64_t _returnGachaId = 0;
    int _nextSceneType = 9;
    float _extraHeight = 0;
    float _focusScrollDistance = 0; // to the return gacha's group, worked out while a list is built
    GachaLayerParameter* _sceneParameter = nullptr; // owned by the scene change
    bool _isGachaRequesting = false;
    bool _isSectionTutorial = false;
    bool _isTabLoading = false;
    bool _isTabReady = false;
    bool _isButtonEnabled = true;
    bool _isReady = false;
    int _listAllRequests = 0;
    CellEnable _drawingCell;
    const void* _drawingCellId = nullptr;
    // The list of one tab. Only the current tab's is built; the saved place outlives the
    // rebuilds, so coming back to a tab finds the player where they were.
    struct TabList {
        PelmoraTableView* tableView = nullptr; // child of "node_scroll"
        std::unique_ptr<PelmoraTableViewDataSource> dataSource;
        SpriteBuilderScrollBar* scrollBar = nullptr;          // child of "node_scroll"
        float scrollPosition = 0;                             // scrolled from the top; 0: none
        std::map<long, engine::RefPtr<engine::Node>> cellMap; // one part per index of the list
    };
    // By tab: prince, memory piece, event, friend point.
    TabList _lists[kTabCount];
    // One per tab index, children of "node_scroll"; the arrows page the current tab's.
    std::vector<engine::RefPtr<ImprovedPageView>> _pageViews;
    engine::Size _scrollAreaSize;
    std::vector<std::string> _tabCaptions;
    InformationPopup* _informationPopup = nullptr; // a child of the layer, made on first use
    std::vector<MStoryText> _lessonTexts;          // the lesson's lines still to show
    bool _isDistributionShown = false;
    engine::RefPtr<MStoryTextLoader> _storyTextLoader;    // made on first use
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLesson; // made with the screen; this screen is its delegate
    std::function<void()> _afterLessonReply;
    MBanner _gachaBanner; // bannerId 0: none
    // Face-centre anchors of the prince list's pickup-custom princes, by card id; each prince
    // cell gets a copy.
    std::map<std::int64_t, engine::Vec2> _pickupFaceAnchorMap;
    int _pendingPrinceLoads = 0;
    int _anchorPolls = 0;                                        // polls spent waiting for the pictures
    long _downloadGroupId = 0;                                   // the current tab's pictures
    std::shared_ptr<int> _aliveToken = std::make_shared<int>(0); // the pictures' callbacks check it
    engine::RefPtr<EventBannerLoader> _bannerLoader;

    // Replies, one member per request path.
    void listAllReply(const std::string& apiPath, engine::Ref* request);
    void playGachaReply(const std::string& apiPath, engine::Ref* request);
    void listReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialStartReply(const std::string& apiPath, engine::Ref* request);
    void sectionTutorialFinishReply(const std::string& apiPath, engine::Ref* request);
    void updateGuideSeqReply(const std::string& apiPath, engine::Ref* request);
    void getDistributionReply(const std::string& apiPath, engine::Ref* request);

    friend struct testsupport::TestAccess;

    // A cell's draw: the request record ({"gachaId"}) is sent once with this type (0 prince
    // and memory piece, 4 event, 3 friend point); `enable` turns the cell's buttons.
    // `cell` tells the drawing cell from another one (null: unknown).
    void onCellDraw(const engine::ValueMap& record, int type, CellEnable enable, const void* cell = nullptr);

    // The tab's introduction (0 prince, 3 memory piece, 1 friend point); -1 for the event tab.
    static int sectionOptionOf(int mode);
    // The part of that index of one tab's list.
    engine::Node* getCellPart(int mode, long index) const;
    // The prince tab's banner among the leading banners of one priority: a banner whose ticket
    // the player holds wins (the ticket closest to its end), else the smallest banner id; the
    // ticket shown with it goes to `ticket`.
    static MBanner chooseGachaBanner(const std::list<MBanner>& banners,
                                     const std::vector<LimitExchangeTicketDto>& tickets,
                                     LimitExchangeTicketDto& ticket);
};
