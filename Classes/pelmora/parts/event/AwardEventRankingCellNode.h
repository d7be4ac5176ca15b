#pragma once
// One row of the award favourites: the prince's face and name, a medal for the first three,
// the player's votes for him and the category; a row without a prince shows the category's
// name alone. Its vote button reports the row.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

struct AwardEventRankingDto {
    std::int64_t cardId = 0;
    int rank = 0;
    int voteCount = 0;
    VotingSubType votingSubType{};
    std::string voteUnit;
};

class AwardEventVoteButton : public PartsBase {
public:
    using Callback = std::function<void()>;
    static AwardEventVoteButton* create() { return engine::createAutoreleased<AwardEventVoteButton>(); }
    const char* getTypeName() const override { return "AwardEventVoteButton"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnClickedVoteButton(const Callback& f) { callbackOnVote = f; }
    void onClickedVoteButton(engine::Ref* sender, unsigned int event);

private:
    Callback callbackOnVote;
};

class AwardEventRankingCellNode : public PartsBase,
                                  public engine::LayoutNodeLoaderListener,
                                  public ListboxCell<AwardEventRankingDto> {
public:
    static constexpr const char* kMainLayout = "ccbi/parts/event/AwardEventRankingCellNode_rd";
    static constexpr const char* kCategoryLayout = "ccbi/parts/event/AwardEventRankingCellNode_bl";
    static AwardEventRankingCellNode* create() {
        return engine::createAutoreleased<AwardEventRankingCellNode>();
    }
    static AwardEventRankingCellNode* createFromFile(int awardEventId, VotingType votingType,
                                                     bool fullscreen);
    const char* getTypeName() const override { return "AwardEventRankingCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void initialize(int eventId, VotingType type) {
        awardEventId = eventId;
        votingType = type;
    }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setDispData(const AwardEventRankingDto& row) override;
    void setPrinceInformation();
    void setRank();
    void setVoteCount();
    void setCategoryName();
    // Presses report the row shown at the time; an empty callback leaves the button as it is.
    void setCallbackOnClickedVoteButton(const std::function<void(const AwardEventRankingDto&)>& callback);

private:
    int awardEventId = 0;
    VotingType votingType{};
    AwardEventRankingDto row;
    bool isEmpty = false;
};
