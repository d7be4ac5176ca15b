#pragma once
// The prince story pages (scene 91): the released base princes of the card book, five to a
// row on horizontal pages, with a counter of those in the player's card book. A prince opens
// its story detail; the search and the page live in ConfigPrinceStory, so that coming back
// from the detail shows both again.
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigPrinceStoryList;
class ImprovedPageView;
class PrincePrinceStoryLayerParameter;
class PrinceStoryItem;

class PrincePrinceStoryLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrincePrinceStoryLayer";
    static constexpr const char* kItemLayout = "ccbi/parts/prince/story/PrinceStoryItem";
    static constexpr int kColumns = 5;
    static constexpr float kItemHeight = 71.0f;
    static constexpr int kItemTagBase = 100;
    using Entry = std::pair<bool, MCard>; // in the card book, the card

    static PrincePrinceStoryLayer* create();
    ~PrincePrinceStoryLayer() override;
    const char* getTypeName() const override { return "PrincePrinceStoryLayer"; }
    // The scene history entry owns it.
    void setParameter(PrincePrinceStoryLayerParameter* parameter) { _sceneParameter = parameter; }

    // The listed princes in display order: released at the time, by book number (equal ones
    // by card id), without hidden, enhancing or evolved cards, unmet ones of view type 1, and
    // those the search turns away.
    static std::vector<Entry> listEntries(const SearchParameter& search, std::int64_t now);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    void createTableViewData();
    void createTableView();
    void createStoryItemNodeByPage(int page);
    PrinceStoryItem* createPageNode(int index, int row, int column);
    void createPrevNextPage();
    void scrollToPage(int page);
    void setArrowBtn();
    void btnEvent(engine::Ref* sender, unsigned int event);
    void onArrow(int target);
    void onTouchPrince(PrinceStoryItem* item);

    ImprovedPageView* getPageView() const { return _pageView; }
    const SearchParameter& getSearchParameter() const { return _searchParameter; }
    const std::vector<Entry>& getEntries() const { return _entries; }
    int getRows() const { return _rows; }

private:
    int pageCountOfView() const;
    int lastPage() const { return pageCountOfView() - 1; }

    ImprovedPageView* _pageView = nullptr; // child of "node_scroll"; none while the list is empty
    int _shownPage = -1;
    int _columns = 0;
    int _rows = 0;
    SearchParameter _searchParameter;
    std::vector<Entry> _entries;
    int _nextSceneType = -1; // none until the player leaves; SCENE_LAST goes back
    PrincePrinceStoryLayerParameter* _sceneParameter = nullptr; // not owned
    ConfigPrinceStoryList* _storyListConfig = nullptr;          // the singleton
};
