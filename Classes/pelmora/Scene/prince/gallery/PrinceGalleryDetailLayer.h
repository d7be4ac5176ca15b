#pragma once
// The still viewer (SCENE_PRINCE_GALLERY_DETAIL): one still to a page of a horizontal page view, opened on
// the still that was touched. A tap on the picture hides or shows the controls (back, title, voice, arrows);
// the voice button plays the still's voice.
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PrinceGalleryDetailLayerParameter;
class PrinceGalleryImage;
class PrinceGalleryPageView;
namespace testsupport {
struct TestAccess;
}

class PrinceGalleryDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/gallery/PrinceGalleryDetailLayer";

    struct UserStillDto {
        MStill still;
        bool acquired = false;
        bool hasVoice = false;
    };

    static PrinceGalleryDetailLayer* create();
    const char* getTypeName() const override { return "PrinceGalleryDetailLayer"; }
    // The scene history entry owns it.
    void setSceneParameter(PrinceGalleryDetailLayerParameter* parameter) { _sceneParameter = parameter; }

    void onEnter() override;
    void onExit() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void createTableViewData();
    void createTableView();
    PrinceGalleryImage* createGalleryNode();
    PrinceGalleryImage* loadPage(int page);
    void setArrowBtn();
    void switchMenu();
    void releaseUnusePageResource();
    void btnEvent(engine::Ref* sender, unsigned int event);
    void onArrow(int step);

    PrinceGalleryPageView* getPageView() const { return _pageView; }
    const std::vector<UserStillDto>& getEntries() const { return _entries; }

private:
    friend struct testsupport::TestAccess;
    // The card whose name titles a still: the opener's, else the one card that shows it.
    std::int64_t titleCardId(int stillId) const;

    // The picture part of a page that is built; null for one not built.
    PrinceGalleryImage* getPageImage(int page) const;
    int currentPage() const;
    bool voiceOffered() const;

    PrinceGalleryPageView* _pageView = nullptr; // child of "node_scroll"
    int _shownPage = -1;
    std::vector<UserStillDto> _entries;
    std::map<int, PrinceGalleryImage*> _pageImages;               // children of their pages
    PrinceGalleryDetailLayerParameter* _sceneParameter = nullptr; // not owned
    bool _menuShown = false;
};
