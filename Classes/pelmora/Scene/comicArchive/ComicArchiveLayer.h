#pragma once
// The comic archive (SCENE_COMIC_ARCHIVE): the released comics as a paged grid of thumbnails, four
// to a page, newest first, with page arrows, a page-jump list and a prince filter. The
// list, page and filter outlive the screen so that the page viewer returns to them; they
// are reset only when the archive itself is left.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ComicArchiveLayerParameter;
class ImprovedPageView;
class PelmoraDownloader;
namespace testsupport {
struct TestAccess;
}

class ComicArchiveLayer : public PelmoraCoreLayer, PartsBaseObj {
public:
    static constexpr int kSceneType = 228;
    static constexpr const char* kTouchParticle =
        "pelmora/images/effects/particles/particle_deleff_coin.plist";

    static std::vector<int> _comicIdList;
    static std::int64_t _pageIndex;
    static std::int64_t _searchTargetPrinceId;
    static std::int64_t _popupPageIndex;

    static ComicArchiveLayer* create();
    ComicArchiveLayer();
    ~ComicArchiveLayer() override;
    const char* getTypeName() const override { return "ComicArchiveLayer"; }

    void setSceneParameter(ComicArchiveLayerParameter* parameter);
    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    using PelmoraCoreLayer::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setAllComicData();
    void createComicListView();
    void createPage(long page);
    void updatePageNumberText(long page);
    void setArrowVisible(long page);
    void setupArrowButton();
    void onClickSearchButton(engine::Ref* sender, unsigned int event);
    void onClickMoveButton(engine::Ref* sender, unsigned int event);
    ImprovedPageView* getPageView() const { return _pageView; }
    std::int64_t getPageCount() const { return _pageCount; }

private:
    // A tap on the thumbnail of entry k placed on page p.
    void openComic(std::size_t k, long p);
    void leave(std::function<void()> change);

    PelmoraDownloader* _downloader = nullptr; // owned
    ImprovedPageView* _pageView = nullptr;    // child of "Comicthumbnailarea"
    std::function<void()> _pendingCaptionAction;
    std::int64_t _pageCount = 0;
    std::string _returnSceneName;

    friend struct testsupport::TestAccess;
    // Empties the list and the filter: leaving the archive itself.
    static void resetClassStorage();
    // The filter's answer: the prince's comics, or every released comic for prince 0.
    void applyFilter(const std::vector<int>& comicIds, long princeId, long popupPage);
    // The part is held, so a thumbnail finishing after a rebuild touches only a detached part.
    void thumbnailReady(PartsBase* part, const std::string& path);
};
