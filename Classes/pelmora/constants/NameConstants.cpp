#include "Classes/pelmora/constants/NameConstants.h"

namespace names {

namespace PrinceDetailLayer {
const std::string PROFILE_POPUP = "pelmora-popup-PrinceProfilePopup";
const std::string SKILL_POPUP = "pelmora-popup-PrinceSkillPopup";
const std::string LOCK_POPUP = "pelmora-popup-PrinceLockPopup";
const std::string STYLE_BUTTON_IMAGE_ON = "images/ui/btn_00248.png";
const std::string STYLE_BUTTON_IMAGE_OFF = "images/ui/btn_00249.png";
} // namespace PrinceDetailLayer

namespace PrinceListAllLayer {
const std::string PRINCE_SORT_POPUP = "pelmora-popup-PrinceSortPopup";
const std::string PRINCE_SIMPLE_DETAIL_POPUP = "pelmora-popup-PrinceSimpleDetailPopup";
const std::string PRINCE_SKILL_POPUP = "pelmora-popup-PrinceSkillPopup";
const std::string MEMOPI_SORT_POPUP = "pelmora-popup-MemopiSortPopup";
const std::string MEMOPI_SIMPLE_DETAIL_POPUP = "pelmora-popup-MemopiSimpleDetailPopup";
const std::string MEMOPI_SKILL_POPUP = "pelmora-popup-MemopiSkillPopup";
} // namespace PrinceListAllLayer

namespace MemopiDetailLayer {
const std::string SKILL_POPUP = "pelmora-popup-MemopiSkillPopup";
const std::string SCENARIO_PLAY_CONFIRM_POPUP = "pelmora-popup-ScenarioMemoryPlayConfirmPopup";
// The ".h" is part of the node name; adding and finding use the same text.
const std::string STORY_UNRELEASED_POPUP = "pelmora-popup-MemopiStoryUnreleasedPopup.h";
} // namespace MemopiDetailLayer

namespace MemopiModeLayer {
const std::string FIRST_MEMORY_MODE_POPUP = "pelmora-popup-FirstMemoryModePopup";
const std::string SEARCH_POPUP = "pelmora-popup-SearchMemopi";
const std::string CHECK_REFRESH = "checkRefresh";
const std::string UI_DEACTIVE = "uiDeactive";
const std::string SELECTED_EDIT_MEMOPI = "selectedEditMemopi";
const std::string DECIDE_EDIT_MEMOPI = "decideEditMemopi";
} // namespace MemopiModeLayer

namespace MissionTopLayer {
const std::string RECEIVE_POPUP = "pelmora-mission-receivepop";
const std::string CLEAR_POPUP = "pelmora-mission-clearpop";
const std::string DETAIL_POPUP = "pelmora-mission-detailpop";
const std::string INTRO_POPUP = "pelmora-mission-intropop";
} // namespace MissionTopLayer

namespace GuildChatLayer {
const std::string POSTING_POPUP = "pelmora-popup-GuildChatPostingPopup";
}
namespace FacilityListLayer {
const std::string INFO_POPUP = "pelmora-popup-FacilityInfoPopup";
}
namespace GuildInvitationSearchResultLayer {
const std::string GUILD_INVITE = "guild-invite";
const std::string INVITE_QUESTION = "invite-question";
const std::string SEARCH_NO_USER = "search-no-user";
} // namespace GuildInvitationSearchResultLayer
namespace GuildInvitationOutboxLayer {
const std::string INVITE_CANCEL = "invite_cancel";
}

namespace BeginnerLessonTopLayer {
const std::string LESSON_DETAIL_POPUP = "lessonDetailPopup";
const std::string HOW_TO_LESSON_POPUP = "howToLessonPopup";
const std::string CAUTION_POPUP = "cautionPopup";
const std::string CLEAR_POPUP = "clearPopup";
const std::string KIRA_PARTICLE = "images/effects/particles/beginner_kira.plist";
} // namespace BeginnerLessonTopLayer

namespace MovieBaseLayer {
const std::string ATTENTION_POPUP = "MovieAttentionPopup";
const std::string SKIP_POPUP = "MovieSkipPopup";
} // namespace MovieBaseLayer

namespace ScenarioPrinceChoice {
const std::string CONFIRM_POPUP = "ScenarioPrinceChoiceConfirmPopup";
const std::string SEARCH_POPUP = "ScenarioPrinceChoiceSearchPopup";
} // namespace ScenarioPrinceChoice

namespace WebAnimationTopLayer {
const std::string POPUP = "pelmora-webanimation-popup";
const std::string INFO_POPUP = "pelmora-webanimation-info-popup";
const std::string CELL_TEXT_IMAGE = "images/ui/txt_00098.png";
} // namespace WebAnimationTopLayer

namespace EventPuzzleMissionTopLayer {
const std::string PUZZLE_NODE = "puzzleNode";
const std::string POPUP_PUZZLE_COMP = "popup_puzzle_comp";
const std::string POPUP_NEW_STILL = "popup_new_still";
const std::string POPUP_ADDED_STILL = "popup_added_still";
const std::string POPUP_NEXT_RELEASE_STILL = "popup_next_relase_still";
const std::string POPUP_JEWEL_EXCHANGE_NEW_PRIZE = "popup_jewel_exchange_new_prize";
} // namespace EventPuzzleMissionTopLayer

namespace JigsawPuzzleNode {
const std::string BACKGROUND = "puzzle-background";
}
namespace WorldMapLayer {
const std::vector<std::string> ARROW_NODES = {"arrow_left", "arrow_right", "slide_right", "slide_left"};
}
namespace PelmoraGlobalMenu {
const std::vector<std::string> BUTTON_EFFECTS = {"btn_topEffect", "btn_princeEffect", "btn_questEffect",
                                                 "btn_gachaEffect", "btn_shopEffect"};
}
namespace KeyquestAreaLayer {
const std::string TAB_MAIN = "ccbQuestTabMain";
const std::string TAB_EVENT = "ccbQuestTabEvent";
const std::string TAB_DAILY = "ccbQuestTabDaily";
} // namespace KeyquestAreaLayer
namespace EventPuzzleMissionSelectLayer {
const std::string PIECE_BOTTOM = "ccb_pieceBottom";
const std::string PIECE_LEFT = "ccb_pieceLeft";
const std::string PIECE_RIGHT = "ccb_pieceRight";
const std::string PIECE_TOP = "ccb_pieceTop";
} // namespace EventPuzzleMissionSelectLayer
namespace FavoritePrinceStudioLayer {
const std::vector<std::string> MEMBER_NAMES = {
    "img_listViewBg", "img_princeListViewBg", "img_stampListViewBg", "img_garbage_bg",
    "btn_prince",     "btn_background",       "btn_frame",           "btn_stamp",
    "btn_ok",         "btn_preview"};
}
namespace AwardEventCategorySelectPopup {
const std::vector<std::string> CATEGORIES = {
    "category_teach_study",   "category_good_store",   "category_relay_anchor", "category_throw_kiss",
    "category_love_latter",   "category_movie_hero",   "category_movie_evil",   "category_worker_master",
    "category_worker_junior", "category_worker_fellow"};
}

namespace GachaSelectButton {
const std::string RARITY_NORMAL = "normal";
const std::string RARITY_GOLD = "gold";
const std::string RARITY_RAINBOW = "rainbow";
const std::string SEQ_OPEN = "Open";
const std::string SEQ_ACTIVE = "Active";
const std::string SEQ_NON_ACTIVE = "NonActive";
} // namespace GachaSelectButton

namespace SupportPrinceSortPopup {
const std::string EXCLUSIVE_BUTTON_IMAGE = "images/ui/btn_00091.png";
}
namespace TutorialMessageWnd {
const std::vector<std::string> FRAME_IMAGES = {"images/ui/tab_00020.png", "images/ui/tab_00098.png",
                                               "images/ui/tab_00016.png", "images/ui/tab_00100.png"};
}
namespace SuggestionboxCategoryCellNode {
const std::string RADIO_ON_IMAGE = "images/ui/tab_00214.png";
const std::string RADIO_OFF_IMAGE = "images/ui/tab_00215.png";
} // namespace SuggestionboxCategoryCellNode
namespace ScenarioLogPrinceNode {
const std::string CARD_IMAGE = "images/prince/pri_00000_still.png";
}
namespace GachaAnimLayer {
const std::vector<std::string> BACKGROUNDS = {
    "images/backgrounds/bgs_00175_02.jpg", "images/backgrounds/bgs_00049_01.jpg",
    "images/backgrounds/bgs_00228_02.jpg", "images/backgrounds/bgs_00098_01.jpg",
    "images/backgrounds/bgs_00017_03.jpg", "images/backgrounds/bgs_00062_01.jpg",
    "images/backgrounds/bgs_00162_03.jpg", "images/backgrounds/bgs_00042_01.jpg",
    "images/backgrounds/bgs_00218_03.jpg", "images/backgrounds/bgs_00033_02.jpg",
    "images/backgrounds/bgs_00030_01.jpg", "images/backgrounds/bgs_00237_01.jpg",
    "images/backgrounds/bgs_00034_02.jpg", "images/backgrounds/bgs_00066_01.jpg",
    "images/backgrounds/bgs_00092_01.jpg", "images/backgrounds/bgs_01010.jpg",
    "images/backgrounds/bgs_00121_01.jpg", "images/backgrounds/bgs_00125_01.jpg",
    "images/backgrounds/bgs_01012_01.jpg", "images/backgrounds/bgs_00131_01.jpg",
    "images/backgrounds/bgs_01017_01.jpg", "images/backgrounds/bgs_00225_01.jpg",
    "images/backgrounds/bgs_00222_03.jpg", "images/backgrounds/bgs_00229_03.jpg",
    "images/backgrounds/bgs_00033_01.jpg", "images/backgrounds/bgs_00157_02.jpg",
    "images/backgrounds/bgs_00163_01.jpg", "images/backgrounds/bgs_00019_03.jpg",
    "images/backgrounds/bgs_00060_01.jpg", "images/backgrounds/bgs_00045_03.jpg"};
}
namespace ResourcePreloader {
const std::string EXCLUDED_DIR = "excluded/";
}
namespace LogInBonusBaseNode {
const std::string EXCLUDED_DIR = "excluded/";
}
namespace ResourceLogger {
const std::string LOG_FILE = "card-resource.log";
}

namespace ScenarioLayer {
const std::string USER_NAME_PLACEHOLDER = "${USER_NAME}";
}
namespace MemopiScenarioLayer {
const std::string USER_NAME_PLACEHOLDER = "${USER_NAME}";
}
namespace VoiceArchiveTableView {
const std::string TYPE_PLACEHOLDER = "%type%";
}
namespace WebMovieLayer {
const std::string VIDEO_ID_PLACEHOLDER = "@YOUTUBE_VIDEO_ID@";
const std::string& baseUrl() {
    static const std::string url = "https://movie.pelmora-game.cn/";
    return url;
}
} // namespace WebMovieLayer
namespace BeginnerLessonParts {
const std::vector<std::string> TARGET_SCENES = {"SCENE_QUEST_LIST", "SCENE_SELECT_SUPPORTER",
                                                "SCENE_KEYQUEST_QUEST_LIST"};
}
namespace SupportMail {
const std::string& address() {
    static const std::string mail = "support@pelmora.example";
    return mail;
}
} // namespace SupportMail
namespace PelmoraUserDefault {
const std::string JAVA_SETTINGS_CLASS = "com/engine/lib/EngineHelper";
}
namespace TextLabelUtil {
const std::u16string NOT_LINE_HEAD =
    u"）］｝〕〉》」』】〟ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎ？！・：；。、";
const std::u16string NOT_LINE_TAIL = u"（［｛〔〈《「『【〝";
} // namespace TextLabelUtil

} // namespace names
