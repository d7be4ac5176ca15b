/*
 * Adapts the party screen to a challenge whose deck rule follows a theme taken from ultimateday.
 * The theme is shown as a coloured line of text and is also turned into a deck restriction in
 * checkRestrictionErrorInfo, which both the deck check and the list of offending cards go through,
 * so their verdicts agree. The quest and the chosen supporter are shared through the ConfigQuest
 * singleton. A start is sent with this layer as delegate, and eventConnectionEnd deals with a
 * changed supporter card before handing other replies to the base layer. Entering the screen runs
 * the base set-up first and then hides or moves nodes.
 */
#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

// These values are written into restrictionType for checkDeckRestriction, so they must keep the
// numbers used there. They are not the theme types: theme type 4, for example, becomes kind 9 in
// checkRestrictionErrorInfo.
enum ThemeKind {
    kAttrSet = 1,
    kRarityCeiling = 3,
    kMinimumAge = 9,
    kMaximumAge = 10,
    kSkillKind = 11,
    kAttrVariety = 12
};

} // namespace

QuestMemberLayer_Ultimate* QuestMemberLayer_Ultimate::create() {
    return engine::createAutoreleased<QuestMemberLayer_Ultimate>();
}

QuestMemberLayer_Ultimate::QuestMemberLayer_Ultimate() {
    // The entries are told apart by position alone, so their order must stay. The eighth is
    // literal text among numeric strings.
    _texts = Texts{"10187", "10189",     "10191", "10296", "10192", "10193",
                   "10185", "好友技能:", "10186", "10188", "10190"};
}

// Joins the theme into one string. For a special theme of type 5 the middle part is replaced
// according to needParam: 1 selects the first wording, any other value the second.
std::string QuestMemberLayer_Ultimate::getTodayTheme() {
    const ultimateday::Theme theme = ultimateday::currentTheme();
    ultimateday::ThemeLine line = ultimateday::themeLine(theme, getWhatDayIsToday());
    if (theme.special && theme.type() == 5)
        line.rule = theme.row.needParam == 1 ? "消除类型技能的" : "变换类型技能的";
    return line.lead + line.rule + ultimateday::kThemeTail;
}

void QuestMemberLayer_Ultimate::resetTodayTheme() {
    auto* lead = getObjectAs<engine::Label>("ZhuTiLabel_Right1_1");
    auto* rule = getObjectAs<engine::Label>("ZhuTiLabel_Right1_2");
    auto* tail = getObjectAs<engine::Label>("ZhuTiLabel_Right1_3");
    auto* icon = getObjectAs<engine::Sprite>("attr_1");
    // The row is laid out as a unit, so if one node is missing, none is touched.
    if (!lead || !rule || !tail || !icon) return;
    if (DefineFunc::getInstance()->isFullScreen())
        for (engine::Node* node : std::initializer_list<engine::Node*>{icon, tail, rule, lead})
            node->setPositionY(node->getPositionY() - 80);
    for (engine::Label* label : {lead, rule, tail})
        label->setVisible(true);
    lead->setColor(engine::Color3B(255, 255, 255));
    rule->setColor(engine::Color3B(255, 214, 0));
    tail->setColor(engine::Color3B(255, 255, 255));
    // Without a parent the width counts as 0, and the row is centred on x = 0.
    const float parentWidth = lead->getParent() ? lead->getParent()->getContentSize().width : 0;
    const ultimateday::ThemeLine line =
        ultimateday::themeLine(ultimateday::currentTheme(), getWhatDayIsToday());
    icon->setVisible(line.showIcon);
    lead->setString(line.lead);
    float w = lead->getContentSize().width;
    if (line.showIcon) {
        // The picture is set before the icon's width is read, because a sprite's size follows its
        // image. A hidden icon adds no width and leaves no gap in the row.
        setImg(icon,
               line.iconAttr != 0 ? PelmoraResourceUtil::getCardAttrImagePath(line.iconAttr, 1).c_str() : "");
        w += icon->getContentSize().width;
    }
    rule->setString(line.rule);
    w += rule->getContentSize().width + tail->getContentSize().width;
    // Half the row's width is taken back from the parent's middle. With a parent of 600 and
    // measured widths of 100, 40, 160 and 100, the row is 400 wide: lead starts at 100, icon at
    // 200, rule at 240 and tail at 400.
    float x = parentWidth / 2 - w / 2;
    lead->setPositionX(x);
    x += lead->getContentSize().width;
    if (line.showIcon) {
        icon->setPositionX(x);
        x += icon->getContentSize().width;
    }
    rule->setPositionX(x);
    tail->setPositionX(x + rule->getContentSize().width);
    tail->setString(ultimateday::kThemeTail);
}

// Starts from the quest's own restriction and lets the theme replace it before the deck is judged.
// True means the deck passes. The info pointer is handed on as received, and eventConnectionEnd
// reaches this with null when it needs only the verdict.
bool QuestMemberLayer_Ultimate::checkRestrictionErrorInfo(
    int deckIndex, QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) {
    MQuestRestriction restriction = getMQuestRestriction(ConfigQuest::getInstance()->questId);
    std::set<int> params = restrictionParameters(restriction.restrictionParam);
    ThemeRule rule;
    const ultimateday::Theme theme = ultimateday::currentTheme();
    // Sets the kind, the value set and the theme parameter together, so values of the quest's own
    // rule cannot be read under the theme's kind.
    auto replace = [&](int kind, std::set<int> values, int themeParam) {
        restriction.restrictionType = kind;
        params = std::move(values);
        rule.param = themeParam;
    };
    const int n = theme.row.needParam;
    switch (theme.type()) {
    // If attrToday() returns 0 there is nothing to demand, and the quest's rule stands here too.
    case 0:
        // Only the day's own theme names an attribute; a special one leaves the quest's rule.
        if (!theme.special)
            if (const int attr = ultimateday::attrToday()) replace(kAttrSet, {attr}, 0);
        break;
    case 1:
        // The ceiling is the fixed value 4 and does not come from needParam. A special theme of
        // this type keeps the quest's rule.
        if (!theme.special) replace(kRarityCeiling, {4}, 0);
        break;
    case 2:
        // From here on the theme's number travels in rule.param and the value set is emptied. Type
        // 4 with needParam 20, for example, gives kind 9, no values and parameter 20.
        replace(kAttrVariety, {}, n);
        break;
    case 3:
        replace(kMaximumAge, {}, n);
        break;
    case 4:
        replace(kMinimumAge, {}, n);
        break;
    case 5:
        replace(kSkillKind, {}, n);
        break;
    default:
        break;
    }
    return checkDeckRestriction(deckIndex, restriction, params, &rule, info);
}

bool QuestMemberLayer_Ultimate::checkDeck(int deckIndex,
                                          QuestMemberRestrictionPopup::RestrictionInvalidInfo* info) {
    return checkRestrictionErrorInfo(deckIndex, info);
}

// Returns the ids of the cards that break the rule, or an empty list when the deck passes or a
// puzzle mission is running. The restriction passed in is ignored because the theme may replace
// it. The flag behind all is written first and stays false on every path, so the pointer must not
// be null.
std::vector<std::int64_t>
QuestMemberLayer_Ultimate::restrictionHatching(int deckIndex, const MQuestRestriction&, bool* all) {
    *all = false;
    if (ConfigQuest::getInstance()->isPuzzleMission) return {};
    QuestMemberRestrictionPopup::RestrictionInvalidInfo info;
    if (checkRestrictionErrorInfo(deckIndex, &info)) return {};
    return info.invalidCardIds;
}

// With a limit of 5 and 3 plays today the result is 2; with 7 plays the difference of -2 becomes
// 0.
int QuestMemberLayer_Ultimate::playsLeft() {
    // Worked out wide and kept within [0, INT_MAX]: a count from the reply above the limit
    // would show negative plays, and extreme values would overflow the subtraction.
    const std::int64_t left =
        static_cast<std::int64_t>(ultimateday::season().playCountLimit) -
        static_cast<std::int64_t>(TScoremodeUltimateRecodeDao::selectAll().front().todayPlayCount);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// Reuses the labels of the hp display for the plays left.
void QuestMemberLayer_Ultimate::showPlayCost() {
    setText("txt_hp", CCINIParserManager::getInstance()->getCNLang("10194"));
    setText("txt_hpValue", std::to_string(playsLeft()));
}

void QuestMemberLayer_Ultimate::tintStartButton(const engine::Color3B& tint) {
    setNodeColor("btn_start", tint);
    setTextColor("txt_start", tint);
}

void QuestMemberLayer_Ultimate::onEnter() {
    QuestMemberLayer::onEnter();
    // A wrapper of a layout the base layer read itself: the screen's nodes are not its own.
    if (m_rootNode) return;
    for (const char* node :
         {"node_finish", "node_all_drop", "txt_comboSkill", "txt_comboSkillDetail", "btn_skill", "txt_skill"})
        setNodeVisible(node, false);
    // The same drop of 80 that resetTodayTheme gives the theme row on full-screen devices, so the
    // two keep their distance.
    if (DefineFunc::getInstance()->isFullScreen())
        for (const char* node : {"node_level", "node_hp"})
            if (engine::Node* n = getObject(node)) n->setPositionY(n->getPositionY() - 80);
    resetTodayTheme();
}

// The order of the tests matters: a changed supporter card and a puzzle mission's start reply both
// return before the base layer sees them. A request that is not a ConfigBase casts to null, and
// the result code tests then fail without reading it.
void QuestMemberLayer_Ultimate::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    const bool isQuest = request == ConfigQuest::getInstance();
    if (isQuest && config && config->getResultCode() == 71) {
        // Both supporter choices read this list: kept, it would offer the changed card again.
        ConfigSupporterList::getInstance()->_forceRefresh = true;
        // Handed to the popup instead of being run here, so the player gets the message before the
        // screen is left.
        auto* action = engine::CallFunc::create([this] {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            backToSupporters(ApplicationManager::getInstance()->getPreviousSceneId());
        });
        viewSingleButtonPopup(CCINIParserManager::getInstance()->getCNLang("10192"),
                              CCINIParserManager::getInstance()->getCNLang("10193"), action,
                              "SupportUserCardChangedPopup");
        return;
    }
    // The challenge starts no puzzle mission: its start reply has no road here.
    if (apiPath == reqpath::ConfigQuest::puzzleMissionStart) return;
    // Runs before the deck is checked again, so the visibility set below has the last word on the
    // hint.
    QuestMemberLayer::eventConnectionEnd(apiPath, request);
    // A saved deck is checked again: the hint to change it shows while it breaks the theme.
    if (apiPath == reqpath::ConfigDeckUpdate::RequestTag && config && config->getResultCode() == 0)
        setNodeVisible("node_need_deck_change", !checkDeck(getShownDeckIndex(), nullptr));
}

void QuestMemberLayer_Ultimate::updateDeckDisp() {
    engine::log(engine::LogLevel::Debug, "------------ update index = %d", getShownDeckIndex());
    QuestMemberLayer::updateDeckDisp();
    // The index is tested before isShownDeckValid is asked, so that call is skipped when no deck
    // is shown. The size is cast to int because comparing a negative index with an unsigned size
    // would convert it to a huge number.
    const bool shown =
        getShownDeckIndex() >= 0 && getShownDeckIndex() < static_cast<int>(getDeckList().size());
    setNodeVisible("node_need_deck_change", shown && !isShownDeckValid());
}

// The scene id passed in is ignored: the way back leads to the challenge's own supporter list
// whatever scene came before.
void QuestMemberLayer_Ultimate::backToSupporters(int) {
    leaveThroughCaption([] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_SELECT_SUPPORTER_ULTIMATE, nullptr));
    });
}

// The first matching case wins. A non-zero card id settles it at once; after that, a story that is
// not the first of its group goes to the play top. Only a group's first story depends on
// questGroupType.
int QuestMemberLayer_Ultimate::challengeStoryScene(const MQuest& played, std::int64_t userCardId) {
    if (userCardId != 0) return SCENE_SCENARIO_SECOND_TOP;
    if (!isFirstStoryInQuestGroup(played.questGroupId, played.questBeforeStoryId))
        return SCENE_SCENARIO_PLAY_TOP;
    // The story top is given the parameter it reads (a ScenarioTopLayerParameter): a
    // ScenarioLayerParameter would leave it without its story.
    return MQuestGroupDao::selectById(played.questGroupId).questGroupType != 0 ? SCENE_SCENARIO_SECOND_TOP
                                                                               : SCENE_SCENARIO;
}

void QuestMemberLayer_Ultimate::sendApiPlayStart() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Set before sending, so that the reply comes to this layer's eventConnectionEnd. The controls
    // are disabled afterwards, which keeps a second press from sending another start.
    quest->setDelegate(this);
    quest->sendApi(ConfigQuest::ULTIMATE_START);
    disableControll();
}

void QuestMemberLayer_Ultimate::buildViews() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    // Stops at the first row for this quest group. If none matches, the iterator equals end, which
    // the next test rules out before reading the row.
    for (; it != end; ++it)
        if (it->second.questGroupId == quest->questGroupId) break;
    // A key quest's music is the ordinary party screen's; the flag stays cleared otherwise.
    if (it != end && it->second.keyquestId > 0) {
        playSceneBgm();
        return;
    }
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(quest->areaGroupId), true);
}

void QuestMemberLayer_Ultimate::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerDeckMemberAll(ResourcePreloader::FLAG_CPK);
    // The supporter is not one of the deck's members, so its card is registered separately, under
    // the id of the card displayed for it. Both registrations must come before download.
    const TUserCard& supporter = ConfigQuest::getInstance()->configSupporter.supportCardDto;
    preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(supporter)),
                            ResourcePreloader::FLAG_CPK, false);
    preloader->download(nullptr, true, true);
}

void QuestMemberLayer_Ultimate::setSwipeBtn() {
    setNodeVisible("ccb_left", true);
    setNodeVisible("ccb_right", true);
}

void QuestMemberLayer_Ultimate::showSupporterDetail() {
    // The challenge's own cells follow the closeness switch (off: the card alone); the common
    // rows of the download mode always show the card alone.
    const bool ownCells =
        engine::UserDefault::getInstance()->getIntegerForKey(QuestMemberLayer::kDownLoadModeKey, 0) != 1;
    // If the mode was never saved it reads as 0, which counts as own cells. In mode 1 the switch
    // is not consulted at all.
    if (ownCells && PelmoraAppConfig::getAsBool(APP_CONFIG_QORO_QUESTMEMBER_DEARNESS_LEVEL_SWITCH, true))
        showPrinceSimpleDetailPopup(ConfigQuest::getInstance()->configSupporter);
    else
        showPrinceSimpleDetailPopup(ConfigQuest::getInstance()->configSupporter.supportCardDto, true);
}

// One popup claiming the key is enough to keep this screen open.
bool QuestMemberLayer_Ultimate::otherPopupTakesBackKey() {
    // Past the restriction popup the key leaves this screen, except where leaving under the
    // popup would lose what it does: the orb recovery popup sits on the scene and would outlive
    // the screen, and a spending or deck-building popup's answer would reach a screen gone.
    return orbCureTakesBackKey() || spendingPopupTakesBackKey();
}
