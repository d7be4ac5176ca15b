#pragma once
// One page of the nominated list: up to twenty slots, each a prince's small picture and name
// on a button; a tap reports his card id.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/event/EventTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"

class AwardEventNominatedCellNode : public PartsBase {
public:
    static constexpr const char* kMainLayout = "ccbi/parts/event/AwardEventNominatedCellNode_rd";
    static constexpr const char* kCategoryLayout = "ccbi/parts/event/AwardEventNominatedCellNode_bl";
    using Callback = std::function<void(long)>;
    static AwardEventNominatedCellNode* create() {
        return engine::createAutoreleased<AwardEventNominatedCellNode>();
    }
    // The red cell for the grand prix, the blue one otherwise; none when it does not load.
    static AwardEventNominatedCellNode* createFromFile(VotingType votingType);
    const char* getTypeName() const override { return "AwardEventNominatedCellNode"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setDispData(const NominatedCardDto& entry);
    void setCallbackOnClicked(const Callback& f) { callbackOnClicked = f; }
    std::int64_t getCardId() const { return cardId; }
    // The name's horizontal scale for its width: long names are narrowed to fit.
    static float nameScaleFor(float width, float current);

private:
    std::int64_t cardId = 0;
    Callback callbackOnClicked;
};

class AwardEventNominatedListPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/AwardEventNominatedListPage";
    using Callback = std::function<void(long)>;
    static AwardEventNominatedListPage* create() {
        return engine::createAutoreleased<AwardEventNominatedListPage>();
    }
    static AwardEventNominatedListPage* createFromFile();
    const char* getTypeName() const override { return "AwardEventNominatedListPage"; }
    static constexpr int getMaxItemCount() { return 20; }

    // Slots past the entries are hidden; a slot's cell is reused while the page lives.
    void setDispData(VotingType votingType, const std::vector<NominatedCardDto>& entries);
    void setCallbackOnClicked(const Callback& f) { callbackOnClicked = f; }

private:
    Callback callbackOnClicked;
};
