#pragma once
// A relation story in the story archive: title, its key prince (or the unreleased mark while
// that prince is not met) and short text, and on the first story of a relation an info button.
#include <functional>

#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/archive/story/ArchiveStoryCellBase.h"

namespace correlativestory {
// The story's relation story group: the first row of its id in table order (its smallest
// groupSeqNo); null when the table has none. The cell and the popup read the same row.
const MCorrelationStoryGroup* findGroup(const MStory& story);
} // namespace correlativestory

class CorrelativeStoryCell : public ArchiveStoryCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/story/CorrelativeStoryCell.ccbi";
    using InfoCallback = std::function<void(const MStory&)>;

    static CorrelativeStoryCell* create();
    static CorrelativeStoryCell* createFromFile();
    const char* getTypeName() const override { return "CorrelativeStoryCell"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual InfoCallback getCallbackOnClickedInfo() const { return _onClickedInfo; }
    virtual void setCallbackOnClickedInfo(const InfoCallback& f) { _onClickedInfo = f; }

    void setData(const MStory& story);
    void onClickedInfo(engine::Ref* sender, unsigned int event);

private:
    MStory _story;
    MCorrelationStoryGroup _group;
    InfoCallback _onClickedInfo;
};
