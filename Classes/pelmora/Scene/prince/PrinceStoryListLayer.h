#pragma once
// The episodes of one owned prince card (SCENE_PRINCE_STORY_LIST): stories and quest chapters, each row with
// its read state and unlock level. A story opens the reader; an open chapter is started after
// the card limit and stamina checks, through a stamina recovery when stamina is short.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"

class CellQuestStory;
class ConfigBase;
class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class MQuest;
class QuestListItem;
class TUserCard;

namespace testsupport {
struct TestAccess;
}

class PrinceStoryListLayer : public PrinceStoryListScreen {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceStoryListLayer";
    static constexpr int kItemTag = 100;

    static PrinceStoryListLayer* create();
    PrinceStoryListLayer();
    ~PrinceStoryListLayer() override;
    const char* getTypeName() const override { return "PrinceStoryListLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void recoverStaminaReply(const std::string& apiPath, engine::Ref* request);
    void staminaItemRecoveryReply(const std::string& apiPath, engine::Ref* request);
    // Either recovery answered: a refusal goes to the error road, else on to the supporters.
    void staminaRecovered(const std::string& apiPath, ConfigBase* own, engine::Ref* request);
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(320, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_episodes.size());
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void createTableView();
    void showList();
    void hideList();
    void dispPopup();
    bool showStoryCompPopup();
    bool showRewardPopup();
    void showQuestListRecoverStaminaPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);

    const std::vector<CardEpisodeInfo>& getEpisodes() const { return _episodes; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    friend struct testsupport::TestAccess;
    // The first quest of a chapter with a quest id, and the story its quests tell (0 for none).
    static bool firstQuestOf(std::int64_t questGroupId, MQuest& quest, std::int64_t& storyId);
    void trimHistory();
    void startQuest(const MQuest& quest);
    void goToSupporters();
    void openReader(std::int64_t userCardId, std::int64_t storyId);

    std::vector<CardEpisodeInfo> _episodes;
    std::vector<QuestListItem*> _listItems;                           // children of the cells
    ConfigShopRecoverStamina* _recoverStaminaRequest = nullptr;       // owned
    ConfigStaminaItemRecovery* _staminaItemRecoveryRequest = nullptr; // owned
    int _nextSceneType;

    // The row of an episode; `previous` is the episode before it, null for the first.
    static CellQuestStory buildCell(const CardEpisodeInfo& episode, const CardEpisodeInfo* previous,
                                    const TUserCard& card);
    // A touch on the episode at the index; false when it is ignored.
    bool openEpisode(std::size_t index);
};
