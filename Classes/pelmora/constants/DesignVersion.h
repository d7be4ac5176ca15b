#pragma once
// A story's design version: which reader layouts and presentation rules it uses. The story
// header keeps it as a column; StoryDesignVersionLogic turns it into files and rules.

enum DesignVersion : int {
    DESIGN_VERSION_FIRST = 1,
    DESIGN_VERSION_PART_TWO = 2,
    DESIGN_VERSION_FIRST_NEW_STILL = 3,
    DESIGN_VERSION_FOUR = 4,
    DESIGN_VERSION_REMINISCENCE = 5,
    DESIGN_VERSION_REMINISCENCE_PART_TWO = 6,
    DESIGN_VERSION_PART_THREE = 7,
};
