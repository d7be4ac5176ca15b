#pragma once
// The story list of one prince card (SCENE_PRINCE_PRINCE_STORY_LIST): its episodes, and for an owned evolved
// card those of the forms it came from, one row each with a read and a new-story button. On entry the pending
// notices (completion rewards, released outfits) show one after another.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

namespace testsupport {
struct TestAccess;
}

class PrincePrinceStoryListLayer : public PrinceStoryListScreen, public IPrinceStoryCellDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrincePrinceStoryListLayer";
    static constexpr float kCellWidth = 320.0f;
    static constexpr float kCellHeight = 85.0f;
    static constexpr int kPopupZOrder = 2147483646;

    struct Rows {
        std::vector<CardEpisodeInfo> episodes;
        std::vector<CellQuestStory> cells;
    };
    // The rows of a card as the list shows them, for a selected user card (0 or less: none).
    static Rows buildRows(std::int64_t selectCardId, std::int64_t selectUserCardId);

    static PrincePrinceStoryListLayer* create();
    PrincePrinceStoryListLayer();
    ~PrincePrinceStoryListLayer() override;
    const char* getTypeName() const override { return "PrincePrinceStoryListLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override {
        return engine::Size(kCellWidth, kCellHeight);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_episodes.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void readStory(int index) override;
    void gotoNewStoryScene(long userCardId, long cardId, int cardStorySeqNo) override;

    void setupCaption();
    void createCellData();
    void createTableView();
    void showList();
    void hideList();
    void dispPopup();
    bool showStoryCompPopup();
    bool showRewardPopup();

    const std::vector<CardEpisodeInfo>& getEpisodes() const { return _episodes; }
    const std::vector<CellQuestStory>& getCellData() const { return _cellData; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    friend struct testsupport::TestAccess;

    // Who reads an episode: the user card whose status row holds it unread (with no selected
    // user card, the last such row of a card the player still has) and replay 0; else 0 and 1.
    static std::pair<std::int64_t, int> readerOf(const CardEpisodeInfo& e, std::int64_t selectedUserCardId);

    std::vector<CardEpisodeInfo> _episodes;
    std::vector<CellQuestStory> _cellData;
    std::function<void()> _pendingAction;
};
