#pragma once
// One owned prince's episodes as rows: the title, the next one to read, the quest mark, and
// why a locked one is locked. A row tap reports its episode, a touch elsewhere a close; the
// owner decides what follows.
#include <functional>
#include <vector>

#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

namespace engine {
class Label;
}
class TUserCard;

class PrinceStoryListCell : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceStoryListCell";
    static PrinceStoryListCell* create();
    // Null when the layout does not give a cell.
    static PrinceStoryListCell* createNode();
    const char* getTypeName() const override { return "PrinceStoryListCell"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setEpisode(const CardEpisodeInfo& info);

private:
    // Layout members, retained.
    engine::RefPtr<engine::Label> _storyTitle;
    engine::RefPtr<engine::Label> _condTypeLabel;
    engine::RefPtr<engine::Label> _condParamLabel;
    engine::RefPtr<engine::Node> _newMark;
    engine::RefPtr<engine::Node> _questMark;
};

class PrinceStoryListPopup : public PelmoraPopupBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceStoryListPopup";
    static constexpr int kCellTag = 1001;
    using SelectCallback = std::function<void(PrinceStoryListPopup*, const CardEpisodeInfo&)>;
    using CloseCallback = std::function<void(PrinceStoryListPopup*)>;

    static PrinceStoryListPopup* create();
    // Null (logged) when the layout cannot be read; removes itself once closed.
    static PrinceStoryListPopup* createPopup();
    const char* getTypeName() const override { return "PrinceStoryListPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setUserCard(const TUserCard& userCard);
    const std::vector<CardEpisodeInfo>& getEpisodes() const { return episodes; }
    void setCallbackOnSelect(SelectCallback f) { callbackOnSelect = std::move(f); }
    void setCallbackOnClose(CloseCallback f) { callbackOnClose = std::move(f); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(episodes.size());
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    engine::RefPtr<engine::Node> _listboxArea; // layout member, retained
    engine::Size cellSize;
    std::vector<CardEpisodeInfo> episodes;
    SelectCallback callbackOnSelect;
    CloseCallback callbackOnClose;
};
