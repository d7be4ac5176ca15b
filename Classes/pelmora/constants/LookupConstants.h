#pragma once
// Constant maps and sets between enumeration numbers, file names and layout member
// names, grouped by the class that reads them. Keys and values are the enumerations'
// numbers; a number with no entry is left to the caller.
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Classes/pelmora/constants/DesignVersion.h"

namespace lookup {

namespace DispUtils {
extern const std::map<int, std::string> s_fntPathMap;
} // namespace DispUtils
namespace QuestSkillPeace {
extern const std::map<int, std::string> FRAME_IMAGES;
} // namespace QuestSkillPeace

namespace PelmoraResourceUtil {
extern const std::map<int, int> TREASURE_BOX_IMG_TYPE;
} // namespace PelmoraResourceUtil
namespace SkillLogic {
extern const std::map<int, int> SPECIAL_UP_EFFECT_TYPE;
} // namespace SkillLogic
namespace StoryDesignVersionLogic {
// A line's forced version to the design drawn; 4 draws as 3.
extern const std::map<int, DesignVersion> FORCE_DESIGN_VERSION;
extern const std::set<DesignVersion> REMINISCENCE_DESIGN_VERSIONS;
extern const std::set<DesignVersion> PART_TWO_DESIGN_VERSIONS;
} // namespace StoryDesignVersionLogic

namespace DeckStatusLogic {
extern const std::set<int> STATUS_EFFECT_SKILL_TYPES;
extern const std::unordered_set<int> LEADER_SKILL_TYPES;
} // namespace DeckStatusLogic
namespace CardSkillLogic {
extern const std::set<int> AUTO_DECK_SKILL_SETS[7];
} // namespace CardSkillLogic

namespace PrinceSortPopup {
extern const std::map<int, std::string> SORT_BUTTON_MEMBERS;
extern const std::map<int, bool> SORT_BUTTON_FLAGS;
} // namespace PrinceSortPopup
namespace PrinceSortPopupFilterCellNode {
extern const std::map<int, std::string> RARITY_BUTTONS;
extern const std::map<int, std::string> ATTR_BUTTONS;
extern const std::map<int, std::string> CARD_TYPE_BUTTONS;
extern const std::map<int, std::string> ENHANCE_TYPE_BUTTONS;
extern const std::map<int, std::string> CHARACTER_TYPE_BUTTONS;
extern const std::map<int, std::string> LEADER_SKILL_BUTTONS;
} // namespace PrinceSortPopupFilterCellNode
namespace ConfigSortPrince {
extern const std::vector<int> ALL_CARD_TYPES;
}
namespace JewelExchangeTab {
extern const std::map<int, std::string> TAB_NAMES;
extern const std::map<int, std::string> TAB_BUTTONS;
} // namespace JewelExchangeTab

// Member name -> value, for search popups whose buttons are found by name.
namespace MemopiSearchPopup {
extern const std::map<std::string, int> RARITY_BUTTONS;
}
namespace PrinceSearchPopup {
extern const std::map<std::string, int> ATTR_BUTTONS;
}
namespace PrinceNameSearchPopup {
extern const std::map<std::string, int> KANA_ROW_BUTTONS;
}
namespace JewelExchangeLayer {
extern const std::map<std::string, int> TAB_BUTTONS;
}

namespace EventPuzzleMissionSelectLayer {
extern const std::vector<std::pair<int, std::string>> PIECES;
}
namespace PrinceFaceMini {
extern const std::vector<int> IMAGE_KINDS;
}
namespace MemopiFaceMini {
extern const std::vector<int> IMAGE_KINDS;
}
namespace WorldMapLayer {
extern const std::vector<int> WORLD_IDS;
}
namespace ScenarioLayer {
// The two AnimCheck lists of the fade checks of a line (four numbers each).
extern const std::vector<std::vector<int>> ANIM_CHECKS_FIRST;
extern const std::vector<std::vector<int>> ANIM_CHECKS_SECOND;
} // namespace ScenarioLayer

} // namespace lookup
