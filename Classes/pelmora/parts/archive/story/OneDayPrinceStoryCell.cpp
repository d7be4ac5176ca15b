/*
 * Fills the row of a one-day prince story, taking both texts from the story and the icon from the
 * quest group. The tint comes last and covers background, icon and title; the arguments are not
 * kept after the call.
 */
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/story/MStory.h"

OneDayPrinceStoryCell* OneDayPrinceStoryCell::create() {
    return engine::createAutoreleased<OneDayPrinceStoryCell>();
}

OneDayPrinceStoryCell* OneDayPrinceStoryCell::createFromFile() {
    return loadCell<OneDayPrinceStoryCell>(kLayout);
}

void OneDayPrinceStoryCell::setData(const MQuestGroup& group, const MStory& story) {
    setText("_textTitle", story.storyTitle);
    setText("_txt_event", story.correlationStoryText);
    setImg("_imgQuestIcon", resourcenames::join("images/ui/", group.questGroupImageId));
    applyClearedTint(story.storyId);
}
