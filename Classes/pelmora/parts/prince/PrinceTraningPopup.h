#pragma once
// The question before a training: the material princes worth a second look, one section
// per rarity 3 to 7, five to a row; the titles say what kind of question it is.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PrinceTrainingListItem;
class SortedCardContainer;
class SpriteBuilderScrollBar;

// The keys of the map setDispData reads.
extern const char* const paramPrinceTraningPopup[7];

class PrinceTraningPopup : public PartsBase,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTraningPopup2";
    static constexpr const char* kCellLayout = "ccbi/parts/prince/PrinceIconListCell";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceTrainingPopup";
    static constexpr int kPerRow = 5;
    static constexpr float kCellWidth = 286.f;

    enum DispType : int { DISP_TYPE_NOTABLE = 0, DISP_TYPE_NONE = 1, DISP_TYPE_GOLD_SHORT = 2 };
    using Callback = std::function<void(PrinceTraningPopup*)>;

    PrinceTraningPopup();
    ~PrinceTraningPopup() override;
    const char* getTypeName() const override { return "PrinceTraningPopup"; }

    void setDispData(const engine::ValueMap& params, const std::vector<TUserCard>& cards);
    void createTableViewData(const std::vector<TUserCard>& cards);
    void createTableView();
    void setPopupLayout(const engine::ValueMap& params, const std::vector<TUserCard>& cards);
    static std::vector<TUserCard> getTUserCardByRarity(const std::vector<TUserCard>& list, CardRarity rarity);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual Callback getCallbackOnRight() const { return callbackOnRight; }
    virtual void setCallbackOnRight(Callback c) { callbackOnRight = std::move(c); }
    virtual Callback getCallbackOnLeft() const { return callbackOnLeft; }
    virtual void setCallbackOnLeft(Callback c) { callbackOnLeft = std::move(c); }
    virtual DispType getDispType() const { return dispType; }
    virtual void setDispType(DispType type) { dispType = type; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void btnLongClick(PrinceTrainingListItem* item);

    const std::vector<std::pair<CardRarity, std::vector<TUserCard>>>& getSections() const { return sections; }
    PelmoraTableView* getTableView() const { return tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

private:
    static int rowsOf(std::size_t cards) { return static_cast<int>((cards + kPerRow - 1) / kPerRow); }
    void moveY(const char* member, float dy);

    Callback callbackOnRight, callbackOnLeft;
    DispType dispType = DISP_TYPE_NOTABLE;
    PelmoraTableView* tableView = nullptr;       // held by the scene graph
    SpriteBuilderScrollBar* scrollBar = nullptr; // held by the scene graph
    std::unique_ptr<SortedCardContainer> sorter;
    std::vector<std::pair<CardRarity, std::vector<TUserCard>>> sections;
    bool closing = false;
};
