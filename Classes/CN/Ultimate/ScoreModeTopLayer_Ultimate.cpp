/*
 * Runs the challenge's top screen: today's theme, the player's rank and total, the reward
 * countdown, and the server and friend rankings. onEnter shows the values already held and sends
 * dispInfoUltimate; its reply reveals the countdown and builds the lists. A one-second tick lowers
 * remainSeconds, and updateUI turns it into a state through panelOf. That state sets
 * isPresentReceivable, which decides whether awardItemBtn sends presentReceive. The move-page flag
 * blocks presses while that request or a scene change is under way.
 */
#include "Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate.h"

#include <cstdlib>
#include <ctime>

#include "Classes/CN/Ultimate/EditionRuleParts.h"
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The last rank written as a number: 5000 is shown as "5000", 5001 as the text of key 10297.
constexpr int kRankShownMax = 5000;

} // namespace

namespace {

// onEnter schedules the tick under this key; onExit and a reload stop it by the same key.
constexpr const char* kTickKey = "ScoreModeTopLayer_Ultimate.updateTime";
constexpr const char* kTutorialKey = "ScoreModeTopLayer_Ultimate.tutorial";
// Given to the popup in btnEvent_Rule and looked up in keyBackClicked, so the back key can find
// and close it.
constexpr const char* kRulePopupName = "pelmora-popup-RulePopup";
constexpr int kTabServer = 0;
// The challenge button's effects, shown only while it can be pressed.
const char* const kChallengeEffects[] = {"eff_challenge", "CCBFile_challenge1", "CCBFile_challenge2"};

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

void changeNow(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

// A release outside the button counts as a press too. A null sender fails the cast, so the answer
// is then false.
bool isButtonPress(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside);
}

long long dayTotal() {
    return TScoremodeUltimateRecodeDao::selectAll().front().getMaxTotalScore();
}

// A season whose ultimateId is 0 stands for no season at all.
bool hasSeason() {
    return ultimateday::season().ultimateId != 0;
}

} // namespace

ScoreModeTopLayer_Ultimate* ScoreModeTopLayer_Ultimate::create() {
    return engine::createAutoreleased<ScoreModeTopLayer_Ultimate>();
}

ScoreModeTopLayer_Ultimate::ScoreModeTopLayer_Ultimate() {
    configScoreUltimate = engine::createAutoreleased<ConfigScoreUltimate>();
    // The answer to presentReceive comes back through this delegate, to eventConnectionEnd or
    // eventConnectionError.
    if (configScoreUltimate) configScoreUltimate->setDelegate(this);
}

ScoreModeTopLayer_Ultimate::~ScoreModeTopLayer_Ultimate() {
    // Taken back so that no late answer is delivered to a destroyed layer, and left alone if
    // another object has become the delegate.
    if (configScoreUltimate && configScoreUltimate->getDelegate() == this)
        configScoreUltimate->setDelegate(nullptr);
}

engine::SEL_CCControlHandler ScoreModeTopLayer_Ultimate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    // The names must match the layout's character for character, the colon of "btnEvent:"
    // included. btnEvent serves several buttons and tells them apart by node name.
    static constexpr handlertable::Button<ScoreModeTopLayer_Ultimate> kButtons[] = {
        {"awardItemBtn", &ScoreModeTopLayer_Ultimate::awardItemBtn},
        {"btnEvent:", &ScoreModeTopLayer_Ultimate::btnEvent},
        {"ultimateChallenge", &ScoreModeTopLayer_Ultimate::ultimateChallenge},
        {"btnEvent_Rule", &ScoreModeTopLayer_Ultimate::btnEvent_Rule},
        {"btnEvent_exchange", &ScoreModeTopLayer_Ultimate::btnEvent_exchange},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool ScoreModeTopLayer_Ultimate::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (!name) return false;
    // The countdown label is kept as a member because updateTime, updateUI and awardItemBtn test
    // it. It is then passed on to PartsBaseObj like other nodes, since the rest of the code
    // reaches it by name.
    if (target == this && std::string(name) == "awardItemTimeLeft") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) {
            layoutmembers::reportAssertion("Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate", 503);
            return false;
        }
        timeLeftLabel = label;
    }
    if (!node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// ---- entry

void ScoreModeTopLayer_Ultimate::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenusAndCaption();
    // Stays hidden until the reply to dispInfoUltimate. While the label is hidden, updateUI leaves
    // the panel alone during a season, so ticks before the reply lower remainSeconds and nothing
    // else.
    setNodeVisible("awardItemTimeLeft", false);
    setText("txt_challenge", lang("10136"));
    setChallengeOpen(true);

    _currentTab = kTabServer;
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // Set before the request goes out, because the reply is delivered to the delegate.
    state->setDelegate(this);
    state->sendTo(reqpath::ConfigScoreMode::dispInfoUltimate, false, false);

    setupRankingFrame();
    setNodeVisible("ccb_heart", false);
    setNodeVisible("txt_event_time", false);
    setNodeVisible("node_title", false);

    // Rank, total and time are first filled from the data at hand; the reply fills them again.
    resetMyRanking();
    setText("myScore_Value", std::to_string(dayTotal()));
    resetTime();
    resetTodayTheme();
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTickKey);
}

void ScoreModeTopLayer_Ultimate::onExit() {
    PelmoraCoreLayer::onExit();
    unschedule(kTickKey);
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // A layer that has meanwhile made itself the delegate keeps its place.
    if (state->getDelegate() == this) state->setDelegate(nullptr);
}

// ---- day and theme

int ScoreModeTopLayer_Ultimate::getWhatDayIsToday() {
    return ultimateday::today();
}

std::string ScoreModeTopLayer_Ultimate::getWhatdayInWeek() {
    return ultimateday::weekdayName(getWhatDayIsToday());
}

void ScoreModeTopLayer_Ultimate::resetTodayTheme() {
    auto* lead = getObjectAs<engine::Label>("ZhuTiLabel_Right1_1");
    auto* rule = getObjectAs<engine::Label>("ZhuTiLabel_Right1_2");
    auto* tail = getObjectAs<engine::Label>("ZhuTiLabel_Right1_3");
    auto* icon = getObjectAs<engine::Sprite>("attr_1");
    // The line is laid out as a whole: if one of its nodes is missing, the others stay as the
    // layout has them.
    if (!lead || !rule || !tail || !icon) return;
    for (engine::Label* label : {lead, rule, tail})
        label->setVisible(true);
    lead->setColor(engine::Color3B(255, 255, 255));
    rule->setColor(engine::Color3B(255, 214, 0));
    tail->setColor(engine::Color3B(255, 255, 255));
    const ultimateday::ThemeLine line =
        ultimateday::themeLine(ultimateday::currentTheme(), getWhatDayIsToday());
    // x runs along the line and each part starts 2 after the one before. With lead at 100 and 80
    // wide, the icon goes to 182; if that is 30 wide, rule goes to 214. Without an icon, rule
    // itself goes to 182.
    float x = lead->getPositionX();
    icon->setVisible(line.showIcon);
    lead->setString(line.lead);
    // Measured after setString, as the width depends on the text just set.
    x += lead->getContentSize().width + 2;
    if (line.showIcon) {
        // The picture is set before the width is read, so the next part follows the new picture.
        // An attribute of 0 gives an empty path.
        setImg(icon,
               line.iconAttr != 0 ? PelmoraResourceUtil::getCardAttrImagePath(line.iconAttr, 1).c_str() : "");
        icon->setPositionX(x);
        x += icon->getContentSize().width + 2;
    }
    rule->setPositionX(x);
    rule->setString(line.rule);
    x += rule->getContentSize().width + 2;
    tail->setString(ultimateday::kThemeTail);
    tail->setPositionX(x);
}

void ScoreModeTopLayer_Ultimate::setUpChallenge() {
    // Read once, so the quest and the challenge id written to ConfigQuest come from the same theme
    // even if the day changes meanwhile.
    const ultimateday::Theme theme = ultimateday::currentTheme();
    ConfigQuest* quest = ConfigQuest::getInstance();
    // A master text past the 64-bit range stays at its end, where atoll is undefined.
    quest->questId = gamedata::parseDecimal(theme.row.questId.c_str());
    quest->questGroupId = MQuestDao::selectById(quest->questId).questGroupId;
    // The first stage mode that costs 3 orbs is taken; if the table has none, the id stays 1.
    int scoremodeId = 1;
    auto [it, end] = MScoremodeDao::selectAll();
    for (; it != end; ++it)
        if (it->second.orbCost == 3) {
            scoremodeId = static_cast<int>(it->second.scoremodeId);
            break;
        }
    quest->setScoremodeId(scoremodeId);
    // The challenge's own id goes in beside the ordinary stage mode's id; the two are separate
    // fields.
    quest->setScoremodeIdUltimate(theme.row.scoremodeUltimateId);
}

// ---- rank and reward panel

std::string ScoreModeTopLayer_Ultimate::rankText(int rank) {
    // No rank yet: 0 and negative values are shown as "--".
    if (rank < 1) return "--";
    if (rank > kRankShownMax) return lang("10297");
    return std::to_string(rank);
}

void ScoreModeTopLayer_Ultimate::resetMyRanking() {
    setText("myRank_Value", rankText(ConfigScoreMode::getInstance()->getMyRanking_Ultimate()));
}

// Gives the seconds from now to the next hour:minute on the local clock, today if that is still
// ahead and otherwise tomorrow, plus 3. If the time cannot be converted the result is 0.
int ScoreModeTopLayer_Ultimate::remainSecondsAt(std::int64_t now, int hour, int minute) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    const int h = local.tm_hour, m = local.tm_min, s = local.tm_sec;
    int remain = 0;
    std::tm target = local;
    // Still ahead today. At the target minute itself this is already false: for 20:30, a clock of
    // 20:30:00 counts towards tomorrow and gives 86403.
    if ((h >= 0 && h < hour) || (h == hour && m < minute && minute > 0)) {
        target.tm_hour = hour;
        target.tm_min = minute;
        target.tm_sec = 0;
    } else {
        // Hour 24 lets mktime carry over to midnight of the next day, across the end of a month or
        // year. The target's hour and minute are then set on that date.
        target.tm_hour = 24;
        target.tm_min = 0;
        target.tm_sec = 0;
        // tm_year counts from 1900, so 137 is 2037, the last full year a 32-bit time_t can hold.
        if (target.tm_year > 137) target.tm_year = 137;
        std::time_t midnight = std::mktime(&target);
        localtime_r(&midnight, &target);
        target.tm_hour = hour;
        target.tm_min = minute;
        target.tm_sec = 0;
        remain = 86400;
    }
    if (target.tm_year > 137) target.tm_year = 137;
    // Lets mktime work out whether daylight saving time applies on the target's date instead of
    // reusing the flag of now.
    target.tm_isdst = -1;
    std::time_t normalised = std::mktime(&target);
    std::tm back{};
    localtime_r(&normalised, &back);
    // Just the clock fields are subtracted; the change of day is in remain. For a target of 20:00,
    // a clock of 18:59:50 gives 7200 - 3540 - 50 + 3 = 3613. A clock of 21:30:00 gives 86400 -
    // 3600 - 1800 + 3 = 81003.
    return remain + (back.tm_hour - h) * 3600 + (back.tm_min - m) * 60 + (back.tm_sec - s) + 3;
}

std::string ScoreModeTopLayer_Ultimate::countdownText(int seconds) {
    char text[32];
    // 3725 becomes "1:02:05": the hours are not padded, minutes and seconds are.
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return text;
}

void ScoreModeTopLayer_Ultimate::resetTime() {
    const MUltimate& season = ultimateday::season();
    // Starts from the synced time, not the device's clock. The tick merely subtracts 1, so calling
    // this again on each reply removes any drift.
    remainSeconds = remainSecondsAt(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                                    season.receivePresentTime, season.receivePresentTimeMin);
}

// Picks the reward state from plain values, and the order of the tests is the rule. With
// closedMinutes 30, a remain of 1799 is CLOSED and 0 is RELOAD, whatever the status. From 1800 up,
// a presentStatus of 1 is READY even with a total of 0; otherwise a total gives COUNTDOWN and no
// total NO_SCORE. HIDDEN is never returned.
ScoreModeTopLayer_Ultimate::Panel ScoreModeTopLayer_Ultimate::panelOf(int remain, int closedMinutes,
                                                                      int presentStatus, long long total) {
    if (remain < saturate::mul<std::int64_t>(closedMinutes, 60))
        return remain < 1 ? Panel::RELOAD : Panel::CLOSED;
    if (presentStatus == 1) return Panel::READY;
    // With closedMinutes 0 the first test does not catch a remain of exactly 0, so the end of the
    // countdown is tested here as well.
    if (total != 0) return remain > 0 ? Panel::COUNTDOWN : Panel::RELOAD;
    return Panel::NO_SCORE;
}

// Text, button and effects change together, so the button does not look usable while it is off.
void ScoreModeTopLayer_Ultimate::setChallengeOpen(bool open) {
    const engine::Color3B& tint = open ? _color3BWhite : _color3BGray;
    setTextColor("txt_challenge", tint);
    setNodeColor("btn_challenge", tint);
    setBtnEnable("btn_challenge", open);
    for (const char* effect : kChallengeEffects)
        setNodeVisible(effect, open);
}

void ScoreModeTopLayer_Ultimate::updateUI() {
    // Tested before the label's visibility, so the challenge is shut without a season even while
    // the countdown is hidden.
    if (!hasSeason()) {
        // No season: nothing to count down to, nothing to play or collect.
        setNodeVisible("awardItemTimeLeft", false);
        setChallengeOpen(false);
        isPresentReceivable = false;
        return;
    }
    // A hidden label means that the info has not arrived or has failed. The panel then stays as it
    // is.
    if (timeLeftLabel && !timeLeftLabel->isVisible()) return;
    const int closedMinutes = ultimateday::season().receivePresentTimeMin;
    TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
    const long long total = record.getMaxTotalScore();
    // The same season field is the target's minute and the length of the closed time. With 20 and
    // 30 the target is 20:30 and the challenge shuts once less than 1800 seconds remain, which is
    // just after 20:00.
    const bool closed = remainSeconds < saturate::mul<std::int64_t>(closedMinutes, 60); // a master's minutes
    if (closed) {
        setText("txt_challenge", lang("10143"));
        setChallengeOpen(false);
        setText("awardItemTimeLeft", lang("10144"));
        isPresentReceivable = false;
    } else {
        setText("txt_challenge", lang("10145"));
        setChallengeOpen(true);
    }
    // The record is read anew on each call, so a status changed by a reply shows at the next tick
    // without further work.
    switch (panelOf(remainSeconds, closedMinutes, record.presentStatus, total)) {
    case Panel::READY:
        setText("awardItemTimeLeft", lang("10146"));
        isPresentReceivable = true;
        break;
    case Panel::COUNTDOWN:
        setText("awardItemTimeLeft", countdownText(remainSeconds));
        setNodeVisible("awardItemEff", false);
        // A reward just collected must not be collected again by the next press.
        isPresentReceivable = false;
        break;
    case Panel::NO_SCORE:
        setText("awardItemTimeLeft", lang("10147"));
        isPresentReceivable = false;
        break;
    case Panel::RELOAD:
        // The next tick makes this -1, which is RELOAD again, so a reload held back by the lock is
        // tried once more each second.
        remainSeconds = 0;
        // Already leaving (or collecting): that change, or the next tick after the answer, goes first.
        if (getIsMovePage()) break;
        // Locked and unscheduled before the change, so that no press or further tick asks for a
        // second one. Entering the same scene again asks for new info and counts to the next
        // target.
        setIsMovePage(true);
        unschedule(kTickKey);
        changeNow(SCENE_SCORE_MODE_ULTIMATE_MAIN);
        break;
    case Panel::CLOSED:
    case Panel::HIDDEN:
        break;
    }
}

void ScoreModeTopLayer_Ultimate::updateTime(float) {
    // Without the label in the layout the countdown does not run, and with it no tick shuts the
    // challenge or reloads the scene.
    if (!timeLeftLabel) return;
    --remainSeconds;
    updateUI();
}

void ScoreModeTopLayer_Ultimate::awardItemBtn(engine::Ref*, unsigned int) {
    // Refused while leaving or collecting, while the countdown is hidden, and without a season.
    if (getIsMovePage() || (timeLeftLabel && !timeLeftLabel->isVisible()) || !hasSeason()) return;
    const long long total = dayTotal();
    if (isPresentReceivable) {
        if (!configScoreUltimate) return;
        // Sent once: the screen stays locked until the answer.
        setIsMovePage(true);
        configScoreUltimate->sendTo(reqpath::ConfigScoreUltimate::presentReceive.c_str());
        return;
    }
    // Past this point the challenge is open, nothing can be collected and the day's total is 0. In
    // that case a popup answers the press; during a countdown or the closed time it has no effect.
    if (remainSeconds < saturate::mul<std::int64_t>(ultimateday::season().receivePresentTimeMin, 60) ||
        total != 0)
        return;
    viewSingleButtonPopup(lang("10141"), lang("10142"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void ScoreModeTopLayer_Ultimate::showGotItems() {
    UltimateSerialGotItemPopup* popup = UltimateSerialGotItemPopup::createPopup();
    if (!popup) return;
    // The name is what keyBackClicked looks for.
    popup->setName(kGotItemPopupName);
    popup->setCallbackOnOk([](UltimateSerialGotItemPopup* p) {
        playSE("11001");
        p->close();
    });
    if (!configScoreUltimate) return;
    const TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
    // The items come from the answer just received, the rank shown with them from the player's
    // record.
    popup->setItemList(configScoreUltimate->presentResultList);
    popup->open();
    addChild(popup, kPopupZOrder);
    popup->setRank_CN(record.lastRanking);
}

// ---- ranking lists

void ScoreModeTopLayer_Ultimate::createTableView() {
    const int k = _currentTab;
    // The button of the tab being shown is switched off, so it cannot be pressed again.
    setBtnEnable("btn_guild", k != kTabServer);
    setBtnEnable("btn_friend", k != kTabFriend);
    setNodeVisible("txt_friend", false);
    setNodeVisible("txt_quild", false);
    setNodeVisible("TopLabel", true);
    setNodeVisible("TopLabel2", true);
    if (k == kTabFriend) {
        // An empty friend list shows its notice in place of the heading. TopLabel2 is off on this
        // tab whether there are rows or not.
        if (rowsOf(kTabFriend).empty()) {
            setNodeVisible("txt_friend", true);
            setNodeVisible("TopLabel", false);
        }
        setText("TopLabel", lang("10137"));
        setNodeVisible("TopLabel2", false);
    } else {
        if (rowsOf(kTabServer).empty()) {
            setNodeVisible("txt_quild", true);
            setNodeVisible("TopLabel", false);
            setNodeVisible("TopLabel2", false);
        }
        setText("TopLabel", lang("10138"));
    }
    // When showTab can show the tab's list there is nothing to build; otherwise one is added, with
    // a cell for each row.
    if (showTab(k)) return;
    addRankingList(k, [](std::size_t rows) { return static_cast<ssize_t>(rows); });
}

// Finds the row where a score band ends: the row is at or above 3, 2 or 1 million and the next one
// is below that mark. The results are 0, 1 and 2, and 3 where no band ends. With scores 3200000,
// 2900000, 1500000 and 900000, index 0 gives 0 and index 1 gives 1.
int ScoreModeTopLayer_Ultimate::bandMarkOf(const engine::ValueVector& rows, std::size_t index) {
    // The last two rows get 3 without a look at their scores, which also keeps index + 1 inside
    // the list below.
    if (index + 2 >= rows.size()) return ScoreModeItem::DispType(3);
    auto scoreOf = [&rows](std::size_t i) -> long long {
        // A row that is no map, or has no highScore, counts as 0 and so ends the band of the row
        // above it.
        if (rows[i].getType() != engine::Value::Type::MAP) return 0;
        const engine::ValueMap& row = rows[i].asValueMap();
        auto it = row.find("highScore");
        return it == row.end() ? 0 : it->second.asInt64();
    };
    const long long b = scoreOf(index), next = scoreOf(index + 1);
    if (b >= 3000000) return next < 3000000 ? 0 : 3;
    if (b >= 2000000) return next < 2000000 ? 1 : 3;
    if (b >= 1000000) return next < 1000000 ? 2 : 3;
    return 3;
}

engine::TableViewCell* ScoreModeTopLayer_Ultimate::tableCellAtIndex(engine::TableView* table, ssize_t index,
                                                                    const engine::ValueVector& rows) {
    engine::TableViewCell* cell = table->dequeueCell();
    ScoreModeItem* item = nullptr;
    if (cell) {
        // A reused cell already carries its row under kRowTag. If it has none, the cell is
        // returned unchanged.
        item = dynamic_cast<ScoreModeItem*>(cell->getChildByTag(kRowTag));
        if (!item) return cell;
    } else {
        cell = engine::TableViewCell::create();
        item = dynamic_cast<ScoreModeItem*>(PartsBase::loadUI(ScoreModeItem::kLayout));
        if (!item) return cell;
        // The tag is how the row is found again when the cell is reused.
        item->setTag(kRowTag);
        cell->addChild(item);
    }
    // Centred, then moved 4 to the left: a table 600 wide and a row 560 wide give x 16.
    item->setPositionX((table->getContentSize().width - item->getContentSize().width) * 0.5f - 4);
    const std::size_t r = static_cast<std::size_t>(index);
    // A row that is no map, or one past a list that shrank, shows nothing: a reused cell would
    // still show the player of its earlier row, twice on the list.
    const bool shown = r < rows.size() && rows[r].getType() == engine::Value::Type::MAP;
    item->setVisible(shown);
    if (!shown) return cell;
    item->setDispData(rows[r].asValueMap(), static_cast<ScoreModeItem::DispType>(bandMarkOf(rows, r)));
    item->setNodeVisible("node_heart", false);
    item->setNodeVisible("txt_title", false);
    return cell;
}

// ---- buttons and leaving

void ScoreModeTopLayer_Ultimate::btnEvent(engine::Ref* sender, unsigned int event) {
    // isButtonPress has checked the cast, so the one below cannot give null.
    if (!sender || getIsMovePage() || !isButtonPress(sender, event)) return;
    const std::string& name =
        static_cast<engine::Node*>(dynamic_cast<engine::ControlButton*>(sender))->getName();
    if (name == "btn_title") {
        playSE("11001");
        leave(SCENE_SCORE_MODE_TITLE);
    } else if (name == "btn_challenge") {
        // Without a season there is no theme: the challenge would be set up for quest 0 and its
        // play asked for a quest that does not exist. The button is off then; a press is refused.
        if (!hasSeason()) return;
        playSE("11001");
        // Locked before the quest is set up, so a second press cannot start it again.
        // setUpChallenge must come before leaving, as it writes the quest and stage mode to
        // ConfigQuest.
        setIsMovePage(true);
        setUpChallenge();
        leave(SCENE_SELECT_SUPPORTER_ULTIMATE);
    } else if (name == "btn_guild" || name == "btn_friend") {
        playSE("11001");
        // The tab is stored first because createTableView reads it to choose the buttons, headings
        // and list.
        _currentTab = name == "btn_guild" ? kTabServer : kTabFriend;
        createTableView();
        showList();
    } else if (name == "btn_item") {
        playSE("11001");
        leave(SCENE_PRESENT_TOP);
    }
}

void ScoreModeTopLayer_Ultimate::ultimateChallenge(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage() || !isButtonPress(sender, event)) return;
    if (static_cast<engine::Node*>(dynamic_cast<engine::ControlButton*>(sender))->getName() !=
        "btn_ultimateChallenge")
        return;
    playSE("11001");
    // Leads to the screen's own scene, so the top is built anew.
    leave(SCENE_SCORE_MODE_ULTIMATE_MAIN);
}

void ScoreModeTopLayer_Ultimate::btnEvent_Rule(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    playSE("11001");
    RulePopup* popup = RulePopup::createPopup();
    if (!popup) return;
    popup->setName(kRulePopupName);
    popup->setProfileText(lang("10139"));
    // The popup is passed in by the caller, so nothing has to be captured and the layer is not
    // touched.
    popup->setCallbackOnClose([](RulePopup* p) {
        playSE("11002");
        p->close();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void ScoreModeTopLayer_Ultimate::btnEvent_exchange(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    playSE("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_ULTIMATE_EXCHANGE, nullptr));
}

// Reached from the caption and from the back key, so both make the same sound and lead to the same
// scene.
void ScoreModeTopLayer_Ultimate::pressedBack(Caption*) {
    playSE("11002");
    leave(SCENE_SCORE_MODE_TOP);
}

void ScoreModeTopLayer_Ultimate::keyBackClicked(engine::Event*) {
    // What is on top goes first: the layer's own popup, the high score popup, the rule and item
    // popups, and last the screen itself. One press closes one thing.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* high =
            scoremodescreen::findPopup<ScoreModeHighScorePopup>(scoremodescreen::popupParent(this))) {
        engine::LayoutAnimationManager* manager = high->getAnimationManager();
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        // Hidden when none of its animations is running. During one the popup stays, but the key
        // is used up all the same, so the screen below is not left.
        if (!running || !*running) high->hide(0);
        return;
    }
    for (const char* name : {kRulePopupName, kGotItemPopupName}) {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        // A popup that is already closing no longer counts as open, and the search goes on.
        if (!popup || !popup->isOpen()) continue;
        playSE("11001");
        popup->close();
        return;
    }
    // pressedBack does not test the lock itself, so it is tested here.
    if (!getIsMovePage()) pressedBack(caption);
}

// ---- replies

void ScoreModeTopLayer_Ultimate::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ScoreModeTopLayer_Ultimate, const std::string&, engine::Ref*> kReturning[] =
        {
            {reqpath::ConfigScoreUltimate::presentReceive, &ScoreModeTopLayer_Ultimate::presentReceiveReply},
            {reqpath::ConfigScoreMode::dispInfoUltimate, &ScoreModeTopLayer_Ultimate::dispInfoUltimateReply},
        };
    // apiPath is given twice: once to find the row, once as the handler's first argument. A path
    // found in this table does not reach the second one, whose handlers take no arguments.
    if (replytable::dispatch(*this, kReturning, apiPath, apiPath, request)) return;
    static const replytable::Row<ScoreModeTopLayer_Ultimate> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &ScoreModeTopLayer_Ultimate::tutorialExecStartReply},
        {ConfigSectionTutorial::kFinishPath, &ScoreModeTopLayer_Ultimate::tutorialExecFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void ScoreModeTopLayer_Ultimate::presentReceiveReply(const std::string& apiPath, engine::Ref* request) {
    // An answer can arrive and still carry a failure. It is then treated like a failed connection,
    // where presentReceiveError lifts the lock.
    if (configScoreUltimate && configScoreUltimate->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    showGotItems();
    // The time and the record are read again, so the panel leaves READY if the record's status has
    // changed.
    resetTime();
    updateUI();
    resetMyRanking();
    // Lifted last. If updateUI finds the countdown at its end, it does not change the scene under
    // the item popup at once but leaves that to a later tick.
    setIsMovePage(false);
}

void ScoreModeTopLayer_Ultimate::dispInfoUltimateReply(const std::string& apiPath, engine::Ref*) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    // Must come before updateUI, which during a season returns early while the label is hidden.
    setNodeVisible("awardItemTimeLeft", true); // updateUI hides it again without a season
    resetTime();
    updateUI();
    resetMyRanking();
    setText("myScore_Value", std::to_string(dayTotal()));
    hideLoadingLayer(0.2f, 0.2f);
    // The time, rank and total are refreshed even for a failed result; lists, popup and tutorial
    // are left out. The base handler is called directly, so dispInfoError does not run and the
    // countdown stays visible.
    if (state->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, state);
        return;
    }
    // The lists are built before showList is called and before a tutorial that is due can start.
    createTableView();
    showWeeklyHighScorePopup();
    showList();
    startSectionTutorialIfDue();
}

void ScoreModeTopLayer_Ultimate::tutorialExecStartReply() {
    // Runs once, 0.1 seconds after the reply, under a key of its own, so stopping the tick does
    // not affect it.
    scheduleOnce([this](float dt) { setSectionTutorialParts(dt); }, 0.1f, kTutorialKey);
}

void ScoreModeTopLayer_Ultimate::tutorialExecFinishReply() {
    removeTutorial();
}

void ScoreModeTopLayer_Ultimate::eventConnectionError(std::string apiPath, engine::Ref* request) {
    using L = ScoreModeTopLayer_Ultimate;
    static const replytable::Row<L> kRows[] = {
        {ConfigSectionTutorial::kFinishPath, &L::tutorialFinishError},
        {reqpath::ConfigScoreUltimate::presentReceive, &L::presentReceiveError},
        {reqpath::ConfigScoreMode::dispInfoUltimate, &L::dispInfoError},
    };
    // The row undoes what belongs to its own request. Its result is not tested: hiding the loading
    // layer and the base handler follow for each path, listed or not.
    replytable::dispatch(*this, kRows, apiPath);
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void ScoreModeTopLayer_Ultimate::tutorialFinishError() {
    // The tutorial goes away as it does after a successful finish, so a failed request does not
    // leave it on the screen.
    removeTutorial();
}

void ScoreModeTopLayer_Ultimate::presentReceiveError() {
    // Without this the screen would stay locked after a failed collection; with it the player can
    // press again.
    setIsMovePage(false);
}

void ScoreModeTopLayer_Ultimate::dispInfoError() {
    // With the label hidden, awardItemBtn refuses presses and the ticks no longer change the panel
    // during a season.
    setNodeVisible("awardItemTimeLeft", false);
    isPresentReceivable = false;
}
