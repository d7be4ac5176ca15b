#pragma once
// The list of the web animations on show (SCENE_ANIM_LIST): the current ones, then a header and
// the back numbers. A row's watch opens the play popup, its info the notice popup and its
// prologue the prequel's quest list. The list comes back where it was left after the
// movie screen or the prequel.
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/InformationDetailDto.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigInformation;
class EventBannerLoader;
class PelmoraTableView;
class SpriteBuilderScrollBar;
class WebAnimImageDownloader;

class WebAnimationTopLayer : public PartsBaseObj,
                             public PelmoraCoreLayer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kSceneType = 195;
    static constexpr float kRowWidth = 320.f;
    static constexpr float kHeaderHeight = 35.f;
    static constexpr float kRowHeight = 135.f;
    static constexpr const char* kCellLayout = "ccbi/parts/webAnim/WebAnimCell.ccbi";

    // Set by the screens the player returns from: the next list scrolls back to where it was.
    static bool _keepScrollOffsetY;
    static float _scrollOffsetY;

    static WebAnimationTopLayer* create();
    WebAnimationTopLayer();
    ~WebAnimationTopLayer() override;
    const char* getTypeName() const override { return "WebAnimationTopLayer"; }

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked(engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* config) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void receivedMovieImages();
    void setDispItems();
    void createTableView();
    void showList();
    void hideList();
    void openInfoPopup(const InformationDetailDto& detail);
    void onClickedBanner(engine::Ref* sender, unsigned int event);

    // The rows of the table: the current list, then (when there are back numbers) a header
    // and the back numbers. Null for the header row.
    const MWebAnimation* recordAt(ssize_t idx) const;
    const std::vector<MWebAnimation>& getCurrentList() const { return _currentList; }
    const std::vector<MWebAnimation>& getBackNumberList() const { return _backNumberList; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    void onClickedShortInfo(engine::Ref* sender, unsigned int event);
    void watch(const MWebAnimation& record);
    void prologue(const MWebAnimation& record);
    void info(const MWebAnimation& record);
    void requestInformation(int informationId);
    void leaveTo(int sceneType, bool byMenu);

    engine::RefPtr<engine::Node> _scrollArea;
    engine::RefPtr<engine::Node> _baseNode;
    engine::RefPtr<engine::Node> _baseScrollNode;
    engine::RefPtr<engine::Node> _bannerArea;
    PelmoraTableView* _tableView = nullptr;       // child of the list area
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the list area
    std::vector<MWebAnimation> _currentList;
    std::vector<MWebAnimation> _backNumberList;
    int _nextScene = 0;
    MBanner _banner;
    engine::RefPtr<EventBannerLoader> _bannerLoader;
    WebAnimImageDownloader* _imageDownloader = nullptr; // owned
    bool _menuExit = false;
    int _infoOrigin = 0;
    std::map<int, InformationDetailDto> _informationCache;
    InformationDetailDto _shortInfo;
    bool _shortInfoReceived = false;
    ConfigInformation* _informationRequest = nullptr; // owned
};
