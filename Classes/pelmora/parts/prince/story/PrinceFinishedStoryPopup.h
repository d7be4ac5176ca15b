/*
 * Holds the rows, the selection and the click callback of a popup that acts as both source and
 * delegate of its own table. The two blocks are what the table draws its rows from, so changing
 * them needs a reload. The selection is kept here as a row index plus the ids of that story,
 * because the row parts are rebuilt on a reload.
 */
#pragma once
// The finished stories of one owned prince: those before its evolution, a divider with the
// evolution's kind, those after it. A selected story is handed to the opener to read again.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"
#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;
class TUserCardStoryStatus;
class MCardStory;

namespace testsupport {
struct TestAccess;
}

class PrinceFinishedStoryPopup : public PartsBase,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceFinishedStoryPopup";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceFinishedStoryPopup";
    static constexpr float kRowWidth = 260.0f;
    static constexpr float kRowHeight = 42.0f;
    // Tag under which a table cell holds its part; the divider carries it too and is told apart by
    // its type.
    static constexpr int kPartTag = 100;
    using Callback = std::function<void(long storyId, long cardId, int cardStorySeqNo)>;

    static PrinceFinishedStoryPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceFinishedStoryPopup* createFromFile(long userCardId);
    const char* getTypeName() const override { return "PrinceFinishedStoryPopup"; }
    // Only stores the id; the stories are read in onEnter.
    void initialize(long id) { userCardId = id; }
    void setCallbackOnClick(Callback f) { callbackOnClick = std::move(f); }

    void onEnter() override;
    void setStoryInfoList();
    static bool convertTUserCardStoryStatusToCardStoryInfo(const TUserCardStoryStatus& status,
                                                           PrinceFinishedStoryCellInfo& info);
    static void convertMCardStoryToCardStoryInfo(const MCardStory& story, PrinceFinishedStoryCellInfo& info);
    float getModifiedHeight();
    void modifyLayout();
    void createTableView();
    void setReadBtnEnable(bool enable);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int getSelectedIndex() const { return selectedIndex; }
    engine::TableView* getTableView() const { return tableView; }

private:
    friend struct testsupport::TestAccess;

    // Table index of the divider, which equals the number of rows above it. Without a second block
    // there is no divider, and -1 matches no row.
    int breakRow() const { return secondBlock.empty() ? -1 : static_cast<int>(firstBlock.size()); }

    // Raw pointers: the parent node keeps these two alive, not this class.
    engine::TableView* tableView = nullptr;      // child of "node_scroll"
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of "node_scroll"; only for a long list
    std::vector<PrinceFinishedStoryCellInfo> firstBlock;
    std::vector<PrinceFinishedStoryCellInfo> secondBlock;
    std::int64_t userCardId = 0;
    std::int64_t selectedStoryId = 0;
    std::int64_t selectedCardId = 0;
    // Table index, so it counts the divider too; -1 means no selection.
    int selectedIndex = -1;
    int selectedCardStorySeqNo = 0;
    // May be empty; btnEvent checks it before the call.
    Callback callbackOnClick;
};
