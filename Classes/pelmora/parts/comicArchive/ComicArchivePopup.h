#pragma once
// The comic archive's prince filter: every prince that can appear in the archive on a
// paged grid, twenty to a page, by reading name. Princes without a released comic are
// darkened and cannot be picked. OK hands the marked prince's released comics to the owner.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ArchivePrinceSelectPageItem;
class ImprovedPageView;
class MCard;
class SwipeLeft;
class SwipeRight;
namespace engine {
class Touch;
class Event;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class ComicArchivePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/comicArchive/ComicArchivePopup";
    static constexpr int kPerPage = 20;
    static constexpr int kColumns = 5;
    using OkCallback = std::function<void(std::vector<int>, long)>;

    // Read from its layout; it removes itself once closed. Null when the layout fails.
    static ComicArchivePopup* createFromFile();
    ~ComicArchivePopup() override;
    const char* getTypeName() const override { return "ComicArchivePopup"; }

    virtual long getSelectPageIndex() const { return _selectPageIndex; }
    virtual void setSelectPageIndex(long page) { _selectPageIndex = page; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setSearchTarget(long cardId) { _selectedPrince = cardId; }
    void setCallbackOnOk(const OkCallback& f) { _onOk = f; }
    void setCallbackOnReset(const std::function<void()>& f) { _onReset = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedResetButton(engine::Ref* sender, unsigned int event);
    bool popupTouchBegan(engine::Touch* touch, engine::Event* event);
    void popupTouchMoved(engine::Touch*, engine::Event*) {}
    void popupTouchEnded(engine::Touch* touch, engine::Event* event);

    void createCardList();
    void createPageView();
    void createPage(long page);
    void setupArrowButton();
    void setArrowVisible(long page);

    const std::vector<const MCard*>& getPrinces() const { return _princes; }
    int getPageCount() const { return _pageCount; }
    ImprovedPageView* getPageView() const { return _pageView; }

private:
    friend struct testsupport::TestAccess;
    // The ids of the prince's comics released by `now`, ascending.
    static std::vector<int> releasedComicsOf(std::int64_t cardId, std::int64_t now);

    void pickPrince(long cardId, ArchivePrinceSelectPageItem* item, long page);
    void unmarkSelected();

    OkCallback _onOk;
    std::function<void()> _onReset;
    std::vector<std::int64_t> _princesWithoutComic;
    std::vector<const MCard*> _princes;               // rows of the card table
    std::vector<ArchivePrinceSelectPageItem*> _items; // children of the pages
    ImprovedPageView* _pageView = nullptr;            // child of the choice area
    engine::RefPtr<engine::Node> _choiceArea;
    engine::RefPtr<engine::Node> _touchNode;
    engine::RefPtr<SwipeLeft> _left;
    engine::RefPtr<SwipeRight> _right;
    long _selectedPrince = 0;
    int _pageCount = 0;
    long _selectPageIndex = 0;
};
