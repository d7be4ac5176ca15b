// The caption of the base screen layer, filled by scene type.
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {

// Caption title and back button by scene type.
struct CaptionEntry {
    int sceneType;
    const char* title; // text id; empty: no title
    bool backVisible;
};

const CaptionEntry kCaptionTable[] = {
    {10, "00025", true},   // SCENE_QUEST_WORLDMAP
    {13, "00021", true},   // SCENE_SHOP_TOP
    {14, "00022", true},   // SCENE_SHOP_COIN
    {15, "00023", true},   // SCENE_SHOP_ITEM
    {16, "00060", true},   // SCENE_FRIEND
    {18, "00046", true},   // SCENE_OTHERS_MENU
    {19, "00102", true},   // SCENE_MISSION_PANEL
    {23, "00058", true},   // SCENE_PRESENT_TOP
    {24, "00059", true},   // SCENE_PRESENT_HISTORY
    {25, "00061", true},   // SCENE_SERIAL_TOP
    {26, "00062", true},   // SCENE_SERIAL_INPUT
    {28, "00064", true},   // SCENE_ITEMVIEW
    {29, "00065", true},   // SCENE_OPTION
    {30, "00105", true},   // SCENE_COLLABORATE_TOP
    {31, "", true},        // SCENE_QUEST_MAP_DETAIL
    {33, "00020", true},   // SCENE_SELECT_SUPPORTER
    {34, "00042", true},   // SCENE_QUEST_MEMBER
    {39, "00043", false},  // SCENE_QUEST_RESULT
    {41, "00045", false},  // SCENE_QUEST_FRIEND
    {46, "00107", true},   // SCENE_KEYQUEST_AREA
    {48, "00040", true},   // SCENE_PARTY_TOP
    {49, "00041", true},   // SCENE_PARTY_DETAIL
    {51, "00024", true},   // SCENE_GACHA_TOP
    {53, "02762", true},   // SCENE_GACHA_EXCHANGE
    {54, "00039", false},  // SCENE_GACHA_RESULT
    {55, "02881", true},   // SCENE_GACHA_PRINCE
    {70, "00026", true},   // SCENE_PRINCE_TOP
    {71, "00033", true},   // SCENE_PRINCE_TRAINING_TOP
    {73, "00029", true},   // SCENE_PRINCE_EVOLUTION_INDEX
    {74, "00035", true},   // SCENE_PRINCE_EVOLUTION_SHOW
    {76, "00034", true},   // SCENE_PRINCE_TENDING_SHOW
    {77, "00031", true},   // SCENE_PRINCE_LIST_ALL
    {78, "00032", true},   // SCENE_PRINCE_GOODBY
    {79, "", true},        // SCENE_PRINCE_DETAIL
    {80, "00052", true},   // SCENE_PRINCE_STORY_LIST
    {82, "00036", true},   // SCENE_DECK_TOP
    {83, "00037", true},   // SCENE_DECK_MEMBER_SELECT
    {84, "00047", true},   // SCENE_PRINCE_STORY
    {85, "00048", true},   // SCENE_PRINCE_MAIN_STORY
    {86, "00048", true},   // SCENE_PRINCE_MAIN_DETAIL
    {87, "00055", true},   // SCENE_PRINCE_SIDE_STORY
    {88, "00055", true},   // SCENE_PRINCE_SIDE_DETAIL
    {89, "00050", true},   // SCENE_PRINCE_CORRELATIVE_STORY
    {90, "00050", true},   // SCENE_PRINCE_CORRELATIVE_DETAIL
    {91, "00052", true},   // SCENE_PRINCE_PRINCE_STORY
    {92, "00091", true},   // SCENE_PRINCE_PRINCE_STORY_LIST
    {93, "00090", true},   // SCENE_PRINCE_PRINCE_STORY_DETAIL
    {94, "00053", true},   // SCENE_PRINCE_EVENT_STORY
    {96, "00057", true},   // SCENE_PRINCE_GALLERY
    {101, "00104", true},  // SCENE_PRINCE_AREA_STORY
    {102, "", true},       // SCENE_PRINCE_GENERAL_STORY_LIST
    {103, "00106", true},  // SCENE_DECK_SELECT_ATONCE
    {104, "00018", true},  // SCENE_PLAYER_INFO
    {108, "00066", true},  // SCENE_SCORE_MODE_TOP
    {109, "00068", true},  // SCENE_SCORE_MODE_TITLE
    {111, "00067", true},  // SCENE_SCORE_MODE_SELECT
    {112, "00069", false}, // SCENE_SCORE_MODE_RESULT
    {115, "00070", true},  // SCENE_GUILD_TOP
    {116, "00072", true},  // SCENE_GUILD_MEMBER
    {117, "00073", true},  // SCENE_GUILD_MEMBER_MANAGE
    {118, "00074", true},  // SCENE_GUILD_NEWS
    {119, "00080", true},  // SCENE_GUILD_CHAT
    {120, "00075", true},  // SCENE_GUILD_ENTRY_INBOX
    {121, "00076", true},  // SCENE_GUILD_INVITATION_SEARCH_TOP
    {122, "00076", true},  // SCENE_GUILD_INVITATION_SEARCH_RESULT
    {123, "00078", true},  // SCENE_GUILD_INVITATION_OUTBOX
    {124, "00079", true},  // SCENE_GUILD_MANAGEMENT_MENU
    {125, "00071", true},  // SCENE_GUILD_CONFIG
    {126, "00070", true},  // SCENE_GUILD_ENTRANCE
    {127, "00082", true},  // SCENE_GUILD_CREATION
    {128, "00086", true},  // SCENE_GUILD_INVITATION_INBOX
    {129, "00083", true},  // SCENE_GUILD_ENTRY_SEARCH_TOP
    {130, "00083", true},  // SCENE_GUILD_ENTRY_SEARCH_RESULT
    {131, "00085", true},  // SCENE_GUILD_AWAITING
    {132, "00087", true},  // SCENE_GUILD_FACILITY_LIST
    {133, "00088", true},  // SCENE_GUILD_FACILITY_INVEST
    {134, "00088", true},  // SCENE_GUILD_FACILITY_INVEST_RECORD
    {141, "00092", true},  // SCENE_EVENT_TOP
    {142, "00093", true},  // SCENE_EVENT_RANKING
    {143, "00094", true},  // SCENE_EVENT_REWARD
    {148, "00096", true},  // SCENE_EVENT_COMMUNITY_RANKING
    {150, "00121", true},  // SCENE_CAMPAIGN_TOP
    {151, "", true},       // SCENE_AWARD_EVENT_TOP
    {152, "00097", true},  // SCENE_AWARD_EVENT_NOMINATED_LIST
    {153, "00098", true},  // SCENE_AWARD_EVENT_NOMINATED_DETAIL
    {154, "00099", true},  // SCENE_AWARD_EVENT_FAVORITES_LIST
    {155, "00094", true},  // SCENE_AWARD_EVENT_REWARD_LIST
    {159, "00103", true},  // SCENE_FRIEND_MAIL_LIST
    {166, "00111", true},  // SCENE_SHOP_LIMITED_ITEM
    {167, "00112", true},  // SCENE_TICKET_EXCHANGE
    {169, "00063", true},  // SCENE_RESTORE_ENTRANCE
    {170, "00063", true},  // SCENE_RESTORE_ACCOUNT
    {172, "00115", true},  // SCENE_SNS_INTEGRATION
    {175, "00063", true},  // SCENE_TAKEOVER_INTEGRATED_TOP
    {185, "02763", true},  // SCENE_WAREHOUSE_MEMBER_REPLACE
    {186, "00116", true},  // SCENE_JEWEL_EXCHANGE
    {188, "00117", true},  // SCENE_SUGGESTIONBOX_TOP
    {190, "00118", true},  // SCENE_HELP_FAQ_TOP
    {191, "10458", true},  // SCENE_POLICY_OF_EXTERNAL_SEND
    {193, "00119", true},  // SCENE_PRINCE_PARTNER_SELECT
    {195, "00122", true},  // SCENE_ANIM_LIST
    {198, "00120", true},  // SCENE_BEGINNER_LESSON_TOP
    {200, "", true},       // SCENE_MISSION_TOP
    {201, "00054", true},  // SCENE_PRINCE_SITUATION_STORY
    {202, "00368", true},  // SCENE_EVENT_REWARD_LOOP
    {206, "", true},       // SCENE_PUZZLE_MISSION_TOP
    {207, "00131", true},  // SCENE_PUZZLE_MISSION_SELECT
    {208, "00127", true},  // SCENE_PUZZLE_MISSION_RANKING
    {209, "00129", true},  // SCENE_PUZZLE_MISSION_STILL_SELECT
    {210, "00123", true},  // SCENE_ARCHIVE_PRINCE_SELECT
    {211, "00124", true},  // SCENE_ARCHIVE_PRINCE_DETAIL
    {212, "00125", true},  // SCENE_VOICE_ARCHIVE
    {213, "00126", true},  // SCENE_STORY_ARCHIVE
    {215, "00027", true},  // SCENE_FAVORITE_PRINCE
    {216, "00028", true},  // SCENE_FAVORITE_PRINCE_SELECT
    {218, "00094", true},  // SCENE_PUZZLE_MISSION_REWARD
    {220, "00069", false}, // SCENE_PUZZLE_MISSION_RESULT
    {221, "", true},       // SCENE_PUZZLE_MISSION_EXCHANGE
    {223, "00025", true},  // SCENE_QUEST_WORLD2MAP
    {224, "", true},       // SCENE_QUEST_WORLD2MAP_DETAIL
    {225, "00132", false}, // SCENE_SCORE_ATTACK_RESULT
    {226, "00044", false}, // SCENE_QUEST_RESULT_TREASURE
    {227, "00133", true},  // SCENE_TAKEOVER_AI_SUPPORT
    {228, "00134", true},  // SCENE_COMIC_ARCHIVE
    {231, "00135", true},  // SCENE_PICKUP_PRINCE_SELECT
    {232, "00136", false}, // SCENE_PICKUP_RESULT_PRINCE_SELECT
    {233, "00135", true},  // SCENE_DREAM_PRINCE_SELECT
    {237, "", true},       // SCENE_MEMOPI_DETAIL
    {239, "", false},      // SCENE_AWARD_EVENT_END_ANIM
    {241, "10362", true},  // SCENE_QUEST_MEMBER_ULTIMATE
    {243, "10293", true},  // SCENE_SCORE_MODE_ULTIMATE_MAIN
    {244, "10292", false}, // SCENE_SCORE_MODE_RESULT_ULTIAMTE
    {245, "10291", true},  // SCENE_ULTIMATE_EXCHANGE
    {246, "10294", true},  // SCENE_SUPPORT_TOP
    {247, "00037", true},  // SCENE_SUPPORT_MEMBER_SELECT
    {248, "00037", true},  // SCENE_SUPPORT_SELECT_ATONCE
    {249, "10286", true},  // SCENE_MONTH_CARD
    {252, "10418", true},  // SCENE_SHOP_VIP_CARD_LAYER
    {253, "10419", true},  // SCENE_SHOP_VIP_CARD_PAGE_LAYER
    {254, "10530", true},  // SCENE_SHOP_PRINCE_FOUND_LAYER
    {255, "02923", false}, // SCENE_HIDEOUT
    {262, "03112", true},  // SCENE_SUPPORTER_EDIT
    {263, "00025", true},  // SCENE_QUEST_WORLD3MAP
    {270, "10392", true},  // SCENE_CELEBRATION_LAYER
};

const CaptionEntry* findCaption(int sceneType) {
    for (const CaptionEntry& e : kCaptionTable)
        if (e.sceneType == sceneType) return &e;
    return nullptr;
}

Caption* readCaption() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    if (!library->hasNodeLoader("Caption")) library->registerNodeLoader("Caption", CaptionLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(Caption::kLayout, nullptr,
                                                       engine::Director::getInstance()->getWinSize());
    reader->release();
    return dynamic_cast<Caption*>(root);
}

} // namespace

bool PelmoraCoreLayer::hasCaptionEntry(int sceneType) {
    return findCaption(sceneType) != nullptr;
}

void PelmoraCoreLayer::setCaption(int sceneType, bool underStatusBar, CaptionDelegate* delegate) {
    if (!caption) {
        caption = readCaption();
        if (!caption) {
            // Without its layout the caption never plays its start or end: its delegate hears
            // of both from showCaption / hideCaption, so a screen that leaves through it still
            // leaves.
            captionlessDelegate = delegate;
            return;
        }
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        caption->setPosition(engine::Vec2(win.width / 2, win.height - (underStatusBar ? 39.f : 10.f)));
        // Just below the status bar when the screen has one, over the screen's own parts.
        addChild(caption, statusBar ? statusBar->getLocalZOrder() - 1 : 999);
    }
    if (const CaptionEntry* entry = findCaption(sceneType)) {
        caption->setBackVisible(entry->backVisible);
        caption->setCaptionName(entry->title[0] ? CCINIParserManager::getInstance()->getCNLang(entry->title)
                                                : std::string());
    }
    caption->setButtonEnable(false);
    caption->setVisible(false);
    caption->setDelegate(delegate);
}

void PelmoraCoreLayer::showCaption() {
    if (!caption) {
        if (CaptionDelegate* delegate = captionlessDelegate)
            scheduleOnce([delegate](float) { delegate->notifyCaptionStartComplete(nullptr); }, 0.0f,
                         "captionStartWithoutLayout");
        return;
    }
    caption->setVisible(true);
    caption->show();
}

void PelmoraCoreLayer::hideCaption() {
    if (caption) {
        caption->hide();
    } else if (CaptionDelegate* delegate = captionlessDelegate) {
        scheduleOnce([delegate](float) { delegate->notifyCaptionEndComplete(nullptr); }, 0.0f,
                     "captionEndWithoutLayout");
    }
}

void PelmoraCoreLayer::setCaptionEnable(bool enable) {
    if (caption) caption->setButtonEnable(enable);
}

void PelmoraCoreLayer::hideCaptionTitle() {
    if (caption) caption->setCaptionTileImgVisible(false);
}
