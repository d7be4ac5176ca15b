/*
 * Declares the names without their values, so a changed text means recompiling only the source
 * file that defines it. Each namespace acts as the scope of one reading class, which lets short
 * names such as CLEAR_POPUP recur without clashing. A definition must repeat the namespace and the
 * exact type, or the program does not link. The string and vector objects are built during static
 * initialisation, so a static initialiser in another source file may run before they are filled.
 */
#pragma once
// Node, popup, animation, image and placeholder names that screens and parts keep
// as constants, grouped by the class that reads them.
#include <string>
#include <vector>

namespace names {

// Popup and node names.
namespace PrinceDetailLayer {
extern const std::string PROFILE_POPUP, SKILL_POPUP, LOCK_POPUP;
extern const std::string STYLE_BUTTON_IMAGE_ON, STYLE_BUTTON_IMAGE_OFF;
} // namespace PrinceDetailLayer
namespace PrinceListAllLayer {
extern const std::string PRINCE_SORT_POPUP, PRINCE_SIMPLE_DETAIL_POPUP, PRINCE_SKILL_POPUP;
extern const std::string MEMOPI_SORT_POPUP, MEMOPI_SIMPLE_DETAIL_POPUP, MEMOPI_SKILL_POPUP;
} // namespace PrinceListAllLayer
namespace MemopiDetailLayer {
// A separate object from PrinceDetailLayer::SKILL_POPUP; qualify the name where both are in reach.
extern const std::string SKILL_POPUP, SCENARIO_PLAY_CONFIRM_POPUP, STORY_UNRELEASED_POPUP;
}
namespace MemopiModeLayer {
extern const std::string FIRST_MEMORY_MODE_POPUP, SEARCH_POPUP;
extern const std::string CHECK_REFRESH, UI_DEACTIVE, SELECTED_EDIT_MEMOPI, DECIDE_EDIT_MEMOPI;
} // namespace MemopiModeLayer
namespace MissionTopLayer {
extern const std::string RECEIVE_POPUP, CLEAR_POPUP, DETAIL_POPUP, INTRO_POPUP;
}
namespace GuildChatLayer {
extern const std::string POSTING_POPUP;
}
namespace FacilityListLayer {
extern const std::string INFO_POPUP;
}
namespace GuildInvitationSearchResultLayer {
extern const std::string GUILD_INVITE, INVITE_QUESTION, SEARCH_NO_USER;
}
namespace GuildInvitationOutboxLayer {
extern const std::string INVITE_CANCEL;
}
namespace BeginnerLessonTopLayer {
// Defined in NameConstants.cpp, as are KIRA_PARTICLE and SupportMail::address().
extern const std::string LESSON_DETAIL_POPUP, HOW_TO_LESSON_POPUP, CAUTION_POPUP, CLEAR_POPUP;
// A path to a particle file, unlike the popup names above it.
extern const std::string KIRA_PARTICLE;
} // namespace BeginnerLessonTopLayer
namespace MovieBaseLayer {
extern const std::string ATTENTION_POPUP, SKIP_POPUP;
}
namespace ScenarioPrinceChoice {
extern const std::string CONFIRM_POPUP, SEARCH_POPUP;
}
namespace WebAnimationTopLayer {
extern const std::string POPUP, INFO_POPUP;
extern const std::string CELL_TEXT_IMAGE;
} // namespace WebAnimationTopLayer
namespace EventPuzzleMissionTopLayer {
extern const std::string PUZZLE_NODE, POPUP_PUZZLE_COMP, POPUP_NEW_STILL, POPUP_ADDED_STILL,
    POPUP_NEXT_RELEASE_STILL, POPUP_JEWEL_EXCHANGE_NEW_PRIZE;
}
namespace JigsawPuzzleNode {
extern const std::string BACKGROUND;
}
namespace WorldMapLayer {
// The declaration does not give the length of this or any other vector here, so check size()
// before using a fixed index.
extern const std::vector<std::string> ARROW_NODES;
}
namespace PelmoraGlobalMenu {
extern const std::vector<std::string> BUTTON_EFFECTS;
}
namespace EventPuzzleMissionSelectLayer {
// The same four sides appear with their ids in lookup::EventPuzzleMissionSelectLayer::PIECES.
extern const std::string PIECE_BOTTOM, PIECE_LEFT, PIECE_RIGHT, PIECE_TOP;
}
namespace FavoritePrinceStudioLayer {
extern const std::vector<std::string> MEMBER_NAMES;
}
namespace AwardEventCategorySelectPopup {
extern const std::vector<std::string> CATEGORIES;
}

// Animation sequence names.
namespace GachaSelectButton {
extern const std::string RARITY_NORMAL, RARITY_GOLD, RARITY_RAINBOW;
extern const std::string SEQ_OPEN, SEQ_ACTIVE, SEQ_NON_ACTIVE;
} // namespace GachaSelectButton

// Image, font and file names.
namespace SupportPrinceSortPopup {
extern const std::string EXCLUSIVE_BUTTON_IMAGE;
}
namespace TutorialMessageWnd {
extern const std::vector<std::string> FRAME_IMAGES;
}
namespace SuggestionboxCategoryCellNode {
extern const std::string RADIO_ON_IMAGE, RADIO_OFF_IMAGE;
}
namespace ScenarioLogPrinceNode {
extern const std::string CARD_IMAGE;
}
namespace GachaAnimLayer {
extern const std::vector<std::string> BACKGROUNDS;
}
namespace ResourcePreloader {
extern const std::string EXCLUDED_DIR;
}
namespace LogInBonusBaseNode {
// Independent of ResourcePreloader::EXCLUDED_DIR; a change to one does not reach the other.
extern const std::string EXCLUDED_DIR;
}
namespace ResourceLogger {
extern const std::string LOG_FILE;
}

// Placeholders, scene names and other texts.
namespace ScenarioLayer {
extern const std::string USER_NAME_PLACEHOLDER;
}
namespace MemopiScenarioLayer {
// Separate from the constant of the same name in ScenarioLayer, so each reader replaces its own
// placeholder.
extern const std::string USER_NAME_PLACEHOLDER;
}
namespace VoiceArchiveTableView {
extern const std::string TYPE_PLACEHOLDER;
}
namespace WebMovieLayer {
extern const std::string VIDEO_ID_PLACEHOLDER;
// Returns a reference, so the string behind it has to outlive the call.
extern const std::string& baseUrl(); // a build setting
} // namespace WebMovieLayer
namespace BeginnerLessonParts {
extern const std::vector<std::string> TARGET_SCENES;
}
namespace SupportMail {
// A function and not an object: the string is a local static built on the first call, so it can be
// read even during static initialisation.
extern const std::string& address();
} // namespace SupportMail
namespace PelmoraUserDefault {
// The engine's Java class that backs its settings store on Android.
extern const std::string JAVA_SETTINGS_CLASS;
} // namespace PelmoraUserDefault
namespace TextLabelUtil {
// Line-break rules, as 16-bit code units.
extern const std::u16string NOT_LINE_HEAD;
// One 16-bit unit holds a character up to U+FFFF. A character beyond that takes two units, so
// comparing single units cannot match it.
extern const std::u16string NOT_LINE_TAIL;
} // namespace TextLabelUtil

} // namespace names
