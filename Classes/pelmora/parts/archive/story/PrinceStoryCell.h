#pragma once
// One row of a prince card's story list: the outline, the balance, the new mark, the read
// button, and for a closed story the new-story button and the condition that keeps it closed.
#include <cstdint>

#include "Classes/pelmora/parts/archive/story/PrinceStoryCellBase.h"

class IPrinceStoryCellDelegate {
public:
    virtual void readStory(int index) = 0;
    virtual void gotoNewStoryScene(long userCardId, long cardId, int cardStorySeqNo) = 0;

protected:
    // Never deleted through the interface: the cell only calls its delegate.
    ~IPrinceStoryCellDelegate() = default;
};

class PrinceStoryCell : public PrinceStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/PrinceStoryCell";

    static PrinceStoryCell* create();
    // Null when nothing loads or the root is another class.
    static PrinceStoryCell* createNode(IPrinceStoryCellDelegate* delegate);
    ~PrinceStoryCell() override = default;
    const char* getTypeName() const override { return "PrinceStoryCell"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDelegate(IPrinceStoryCellDelegate* d) { delegate = d; }
    void applyData(const CellQuestStory& row);
    void onClickButtonRead(engine::Ref* sender, unsigned int event);
    void onClickButtonNewStory(engine::Ref* sender, unsigned int event);

private:
    // The player's card that may open the closed row now: 0 for none.
    std::int64_t findQualifyingCard();
    void showNewStory(std::int64_t userCardId);
    void writeCondition(bool qualified);

    IPrinceStoryCellDelegate* delegate = nullptr; // not owned: the list
    float titleBaseY = -1.0f;
};
