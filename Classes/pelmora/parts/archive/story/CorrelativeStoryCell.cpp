/*
 * Fills the row of a relation story and passes a press on its info button to the owner. setData
 * keeps copies of the story and its group row, since the press comes later and must hand over the
 * same story. Whether the group's key card is met decides between the story text and the key
 * character's picture.
 */
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"

#include <cstring>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

CorrelativeStoryCell* CorrelativeStoryCell::create() {
    return engine::createAutoreleased<CorrelativeStoryCell>();
}

CorrelativeStoryCell* CorrelativeStoryCell::createFromFile() {
    return loadCell<CorrelativeStoryCell>(kLayout);
}

engine::SEL_CCControlHandler CorrelativeStoryCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<CorrelativeStoryCell> kButtons[] = {
        {"onClickedInfo", &CorrelativeStoryCell::onClickedInfo},
    };
    // Selectors aimed at another target stay unbound here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

const MCorrelationStoryGroup* correlativestory::findGroup(const MStory& story) {
    auto [it, end] = MCorrelationStoryGroupDao::selectAll();
    // The result points at the table's row, not at a copy, so setData copies what it keeps.
    for (; it != end; ++it)
        if (it->second.correlationStoryGroupId == story.correlationStoryGroupId) return &it->second;
    return nullptr;
}

void CorrelativeStoryCell::setData(const MStory& story) {
    _story = story;
    if (const MCorrelationStoryGroup* group = correlativestory::findGroup(story)) _group = *group;
    setText("_textTitle", story.storyTitle);
    // Meet status 0 means met; any other value shows the unreleased mark and the picture.
    const bool keyMet = CardMeetLogic::getMeetStatus(_group.keyCardId) == 0;
    setNodeVisible("_nodeUnreleased", !keyMet);
    setNodeVisible("_textStory", keyMet);
    if (keyMet)
        setText("_textStory", story.correlationStoryText);
    else
        setImg("_iconKeyCharacter", PelmoraResourceUtil::getCardImagePath(_group.keyCardId, 1));
    applyClearedTint(story.storyId);
    setNodeVisible("_btnInfo", story.correlationGroupSeqNo == 1);
}

void CorrelativeStoryCell::onClickedInfo(engine::Ref*, unsigned int) {
    // An empty std::function throws when called, so a row without a callback ignores the press.
    if (_onClickedInfo) _onClickedInfo(_story);
}
