#pragma once
#include "Classes/pelmora/data/card/CardTypes.h" // CardRarity
// Codes that the card rules read from the card and skill tables, kept apart from the
// table codes so that few files depend on them.

// Whom a skill effect reaches (its skillTargetType); other values reach no one in particular.
enum class SkillTargetType : int {
    AllMembers = 2,
    AttributeMembers = 4, // the members of the effect's target attribute
};

// The status a skill type changes for automatic party building (MSkillType's
// autoDeckSortSkillType): 1-3 attack, 4-5 HP, 6-8 recovery; 2, 5 and 7 bound to an attribute.
using AutoDeckSortSkillType = int;

// The secret stories of a card (MCardStory's cardStorySubType); other values are episodes.
enum class CardStorySubType : int {
    Love = 3,      // reading it puts the card in the love state
    SweetSun = 4,  // shown while characterSun is at least characterMoon
    SweetMoon = 5, // shown while characterMoon exceeds characterSun
};
