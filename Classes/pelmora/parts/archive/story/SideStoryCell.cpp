/*
 * Fills a side story's row from its record, then tints it by whether that story is cleared.
 */
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"

#include <string>

#include "Classes/pelmora/data/story/MStory.h"

SideStoryCell* SideStoryCell::create() {
    return engine::createAutoreleased<SideStoryCell>();
}

SideStoryCell* SideStoryCell::createFromFile() {
    return loadCell<SideStoryCell>(kLayout);
}

void SideStoryCell::setData(const MStory& story, int first, int second) {
    setText("_textTitle", story.storyTitle);
    // With first 2 and second 5 the label reads 2-5.
    setText("_textChapter", std::to_string(first) + "-" + std::to_string(second));
    applyClearedTint(story.storyId);
}
