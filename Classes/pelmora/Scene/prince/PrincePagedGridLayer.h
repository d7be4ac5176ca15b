#pragma once
// What the paged prince grids share (the story pages and a prince's stills gallery): a
// horizontal page view in "node_scroll", five items to a row by the rows that fit, pages
// filled when they first come near, the page arrows and text, the page-jump popup and the
// back key that closes the grid's popups first. The page shown lives in a SearchParameter
// that the screen hands over, so that it outlives the screen as each screen needs.
#include <functional>

#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ImprovedPageView;

class PrincePagedGridLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr int kColumns = 5;
    static constexpr int kItemTagBase = 100;

    ~PrincePagedGridLayer() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // "btnEvent:" of this layer's buttons reaches the screen's btnEvent.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event) = 0;
    void keyBackClicked(engine::Event* event) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    // The section tutorial's replies; the screen's errors end in the base popups.
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    void createPrevNextPage();
    void scrollToPage(int page);
    void setArrowBtn();
    // An arrow: -1 and +1 a page, kFirstPage and kLastPage the ends.
    void onArrow(int target);

    ImprovedPageView* getPageView() const { return _pageView; }
    int getRows() const { return _rows; }

protected:
    static constexpr int kFirstPage = -2;
    static constexpr int kLastPage = 2;

    // What differs between the grids.
    struct Grid {
        const char* owner;       // for the log
        int sceneType;           // of the section tutorial
        float itemHeight;        // the cell height the rows are counted by
        bool arrowSound;         // the arrows play "11001"
        bool resetArrowsOnBuild; // every build hides the arrows, not only a rebuild
        bool fillFirstPage;      // page 0 is filled whatever page is shown
    };
    PrincePagedGridLayer(Grid grid, SearchParameter& pages) : _grid(grid), _pages(pages) {}

    virtual int entryCount() const = 0;
    // The item for entry `index`, placed with placeItem; null (logged) when it cannot be read.
    virtual engine::Node* pageNodeAt(int index, int row, int column) = 0;
    // The popup the back key closes first, or null; the holder is where popups are added.
    virtual PartsBase* backKeyPopup(engine::Node* holder) = 0;

    // Global menu, status bar and caption, with one navigation callback for both bars.
    void showFrame(int sceneType, SceneCallback navigate);
    // "node_scroll" grows by what "node_base" has over "node_position".
    void stretchScroll();
    void bindArrows();
    // Drops the old page view and builds one for the entries, on the remembered page.
    void buildPageView();
    void fillPage(int page);
    void placeItem(engine::Node* item, int row, int column);
    void openPagePopup();
    engine::Node* popupHolder() { return getParent() ? getParent() : this; }

    // A popup of class T under that name whose closing has not started.
    template <class T> static PartsBase* closable(engine::Node* holder, const char* name);

    int pageCountOfView() const;
    int lastPage() const { return pageCountOfView() - 1; }

    ImprovedPageView* _pageView = nullptr; // child of "node_scroll"; none while the list is empty
    int _shownPage = -1;
    int _columns = 0;
    int _rows = 0;

private:
    Grid _grid;
    SearchParameter& _pages; // pageIndex and pageCount
};

template <class T> PartsBase* PrincePagedGridLayer::closable(engine::Node* holder, const char* name) {
    auto* popup = dynamic_cast<T*>(holder->getChildByName(name));
    return popup && !popup->getIsMovePage() ? popup : nullptr;
}
