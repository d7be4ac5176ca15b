/*
 * Defines the tables that LookupConstants.h declares, one namespace for each reading class. The
 * include is needed for more than types: a const object at namespace scope is private to its
 * source file unless an extern declaration comes first. The maps are const, so operator[] does not
 * compile on them; use find, or at, which throws on a missing key. They are filled during static
 * initialisation, so static initialisers in other source files must not rely on them.
 */
#include "Classes/pelmora/constants/LookupConstants.h"

namespace lookup {

namespace DispUtils {
// Keys 1 to 5 are the attribute numbers also used by FRAME_IMAGES and both ATTR_BUTTONS tables.
// Number 4 is Yellow in these font names and cute in the others.
const std::map<int, std::string> s_fntPathMap = {
    {1, "fonts/pelmora5quest.bmfont/QuestDamagePassion.fnt"},
    {2, "fonts/pelmora5quest.bmfont/QuestDamageCool.fnt"},
    {3, "fonts/pelmora5quest.bmfont/QuestDamageGentle.fnt"},
    {4, "fonts/pelmora5quest.bmfont/QuestDamageYellow.fnt"},
    {5, "fonts/pelmora5quest.bmfont/QuestDamageSexy.fnt"},
};
}
namespace QuestSkillPeace {
const std::map<int, std::string> FRAME_IMAGES = {
    {1, "images/ui/fra_passion_quest.png"}, {2, "images/ui/fra_cool_quest.png"},
    {3, "images/ui/fra_gentle_quest.png"},  {4, "images/ui/fra_cute_quest.png"},
    {5, "images/ui/fra_sexy_quest.png"},
};
}

namespace PelmoraResourceUtil {
// Box numbers 3, 4 and 5 become image types 1, 2 and 3; other numbers have no entry.
const std::map<int, int> TREASURE_BOX_IMG_TYPE = {{3, 1}, {4, 2}, {5, 3}};
}
namespace SkillLogic {
// Several skill types can share one effect: 35 and 1038 both give 1, and 1043, 1044 and 1045 all
// give 5.
const std::map<int, int> SPECIAL_UP_EFFECT_TYPE = {{35, 1},   {1038, 1}, {1034, 2}, {34, 2},   {1039, 3},
                                                   {1040, 4}, {1045, 5}, {1043, 5}, {1044, 5}, {1046, 6}};
}
namespace StoryDesignVersionLogic {
// Apart from 4, each key maps to the version with its own number, so DESIGN_VERSION_FOUR is never
// a result.
const std::map<int, DesignVersion> FORCE_DESIGN_VERSION = {
    {1, DESIGN_VERSION_FIRST},           {2, DESIGN_VERSION_PART_TWO},
    {3, DESIGN_VERSION_FIRST_NEW_STILL}, {4, DESIGN_VERSION_FIRST_NEW_STILL},
    {5, DESIGN_VERSION_REMINISCENCE},    {6, DESIGN_VERSION_REMINISCENCE_PART_TWO},
    {7, DESIGN_VERSION_PART_THREE},
};
// DESIGN_VERSION_REMINISCENCE_PART_TWO is in this set and in the next, so the two tests do not
// exclude each other.
const std::set<DesignVersion> REMINISCENCE_DESIGN_VERSIONS = {DESIGN_VERSION_REMINISCENCE,
                                                              DESIGN_VERSION_REMINISCENCE_PART_TWO};
const std::set<DesignVersion> PART_TWO_DESIGN_VERSIONS = {
    DESIGN_VERSION_PART_TWO, DESIGN_VERSION_REMINISCENCE_PART_TWO, DESIGN_VERSION_PART_THREE};
} // namespace StoryDesignVersionLogic

namespace DeckStatusLogic {
// The same three types that share effect 5 in SPECIAL_UP_EFFECT_TYPE.
const std::set<int> STATUS_EFFECT_SKILL_TYPES = {1043, 1044, 1045};
const std::unordered_set<int> LEADER_SKILL_TYPES = {521};
} // namespace DeckStatusLogic
namespace CardSkillLogic {
// Chosen by position, 0 to 6. The first six sets split the numbers 1 to 8 without overlap; the
// last combines six of them, leaving out 3 and 8. The length is repeated in the header and must
// match.
const std::set<int> AUTO_DECK_SKILL_SETS[7] = {{1, 3}, {4}, {6, 8}, {2}, {7}, {5}, {1, 2, 4, 5, 6, 7}};
}

namespace PrinceSortPopup {
// Has the same keys, 0 to 11, as SORT_BUTTON_FLAGS; a new sort kind needs an entry in both.
const std::map<int, std::string> SORT_BUTTON_MEMBERS = {
    {0, "_levelOnSprite"},   {1, "_attackOnSprite"},     {2, "_recoverOnSprite"},
    {3, "_hpOnSprite"},      {4, "_costOnSprite"},       {5, "_limitBreakOnSprite"},
    {6, "_gotDateOnSprite"}, {7, "_skillLevelOnSprite"}, {8, "_rarityOnSprite"},
    {9, "_attrOnSprite"},    {10, "_kanaNameOnSprite"},  {11, "_skillCountOnSprite"},
};
// True only for 9, 10 and 11: attribute, kana name and skill count.
const std::map<int, bool> SORT_BUTTON_FLAGS = {{0, false}, {1, false}, {2, false}, {3, false},
                                               {4, false}, {5, false}, {6, false}, {7, false},
                                               {8, false}, {9, true},  {10, true}, {11, true}};
} // namespace PrinceSortPopup

namespace PrinceSortPopupFilterCellNode {
const std::map<int, std::string> RARITY_BUTTONS = {{1, "_btnRare1"}, {2, "_btnRare2"}, {3, "_btnRare3"},
                                                   {4, "_btnRare4"}, {5, "_btnRare5"}, {6, "_btnRare6"},
                                                   {7, "_btnRare7"}};
// Number to button; PrinceSearchPopup::ATTR_BUTTONS holds the same pairs the other way round.
const std::map<int, std::string> ATTR_BUTTONS = {
    {1, "_btnPassion"}, {2, "_btnCool"}, {3, "_btnGentle"}, {4, "_btnCute"}, {5, "_btnSexy"}};
// Types 1, 2, 5 and 9 have no button.
const std::map<int, std::string> CARD_TYPE_BUTTONS = {
    {0, "_btnPrince"}, {7, "_btnTrainer"}, {8, "_btnFairy"}, {1, ""}, {2, ""}, {5, ""}, {9, ""}};
// The order written here has no effect: a map iterates by key, so erase (1) comes first, then
// recover, aid and change.
const std::map<int, std::string> ENHANCE_TYPE_BUTTONS = {
    {2, "_btnSkillRecover"}, {1, "_btnSkillErase"}, {4, "_btnSkillChange"}, {3, "_btnSkillAid"}};
const std::map<int, std::string> CHARACTER_TYPE_BUTTONS = {{0, "_btnPrinceEvoNone"},
                                                           {1, "_btnPrinceEvoSun"},
                                                           {2, "_btnPrinceEvoMoon"},
                                                           {3, "_btnPrinceEvoStar"},
                                                           {4, "_btnPrinceEvoTwinkle"}};
const std::map<int, std::string> LEADER_SKILL_BUTTONS = {
    {0, "_hpUpSkill"},           {1, "_attackUpSkill"},          {2, "_recoverUpSkill"},
    {3, "_goldUpSkill"},         {4, "_rankExpUpSkill"},         {5, "_princeExpUpSkill"},
    {6, "_sealGuardSkill"},      {7, "_paralysisGuardSkill"},    {8, "_poisonGuardSkill"},
    {9, "_addPieceSkill"},       {10, "_bombEnhanceSkill"},      {11, "_skillCountMaxCutSkill"},
    {12, "_addSkillCountSkill"}, {13, "_addDamageSkill"},        {14, "_defenceIgnoreSkill"},
    {15, "_damageCutSkill"},     {16, "_durationRecoverySkill"}, {17, "_otherSkill"},
};
} // namespace PrinceSortPopupFilterCellNode

namespace ConfigSortPrince {
// The same seven numbers as the keys of CARD_TYPE_BUTTONS, including those whose button name is
// empty.
const std::vector<int> ALL_CARD_TYPES = {0, 1, 2, 5, 7, 8, 9};
}
namespace JewelExchangeTab {
// Keys start at 2 and match those of TAB_BUTTONS, so one tab number finds both its name and its
// button.
const std::map<int, std::string> TAB_NAMES = {{2, "bigTab"}, {3, "normalTab"}};
const std::map<int, std::string> TAB_BUTTONS = {{2, "_tabBigButton"}, {3, "_tabButton"}};
} // namespace JewelExchangeTab

namespace MemopiSearchPopup {
const std::map<std::string, int> RARITY_BUTTONS = {
    {"_btnRarity5", 5}, {"_btnRarity4", 4}, {"_btnRarity3", 3}};
}
namespace PrinceSearchPopup {
const std::map<std::string, int> ATTR_BUTTONS = {
    {"_btnPassion", 1}, {"_btnCool", 2}, {"_btnGentle", 3}, {"_btnCute", 4}, {"_btnSexy", 5}};
}
namespace PrinceNameSearchPopup {
// Rows are numbered from 0, unlike the attribute tables, which start at 1.
const std::map<std::string, int> KANA_ROW_BUTTONS = {{"_aButton", 0},  {"_kaButton", 1}, {"_saButton", 2},
                                                     {"_taButton", 3}, {"_naButton", 4}, {"_haButton", 5},
                                                     {"_maButton", 6}, {"_yaButton", 7}, {"_raButton", 8}};
}
namespace JewelExchangeLayer {
const std::map<std::string, int> TAB_BUTTONS = {{"_firstTab", 0}, {"_secondTab", 1}, {"_thirdTab", 2}};
}

namespace EventPuzzleMissionSelectLayer {
// The first number is an id and not a position: the ids 1, 3, 5 and 10 have gaps. The vector keeps
// the order written here.
const std::vector<std::pair<int, std::string>> PIECES = {
    {1, "ccb_pieceBottom"}, {3, "ccb_pieceLeft"}, {5, "ccb_pieceRight"}, {10, "ccb_pieceTop"}};
}
namespace PrinceFaceMini {
const std::vector<int> IMAGE_KINDS = {1, 2, 3, 4, 5, 6, 7};
}
namespace MemopiFaceMini {
const std::vector<int> IMAGE_KINDS = {1, 2, 3, 4, 5};
}
namespace WorldMapLayer {
const std::vector<int> WORLD_IDS = {2, 3};
}
namespace ScenarioLayer {
// One inner list of four numbers. Together with the second table it covers 30 to 37, with no
// number in both.
const std::vector<std::vector<int>> ANIM_CHECKS_FIRST = {{30, 31, 34, 35}};
const std::vector<std::vector<int>> ANIM_CHECKS_SECOND = {{32, 33, 36, 37}};
} // namespace ScenarioLayer

} // namespace lookup
