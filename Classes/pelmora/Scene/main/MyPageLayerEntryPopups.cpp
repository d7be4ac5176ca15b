// Entry steps of the home screen that show a popup when something is due: the notice
// board, attention notices, friend points, the item sent after a quest, compensations and
// completion notices.
#include <climits>
#include <cstdio>

#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Director.h"

namespace {

using cnlang::lang;

// The pattern is a language text: checked formatting, never the raw printf family.
std::string formatText(const std::string& pattern, const std::string& name, int a, int b) {
    return PelmoraFormat::format(pattern, name, a, b);
}

// Returns the table's row for the id, or NullObject when the current synced time lies outside the
// item's validity period. The caller gets a reference to read in both cases, but for an expired
// item the name and image come from the null row.
const MItem& validItem(std::int64_t itemId) {
    const MItem& item = MItemDao::selectById(itemId);
    // A row that lacks either date counts as unlimited, so a start date on its own restricts
    // nothing.
    if (item.validStartDate.empty() || item.validEndDate.empty()) return item;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Both ends are inclusive: with a period from 100 to 200, the times 100 and 200 still pass and
    // 201 gives NullObject.
    if (now < ConfigBase::strToTime(item.validStartDate) || now > ConfigBase::strToTime(item.validEndDate))
        return MItemDao::NullObject;
    return item;
}

} // namespace

// True means the board has taken over and its close callback moves the entry queue on. False means
// nothing was opened, so the caller has to go on by itself. The other popup steps here follow the
// same convention.
bool MyPageLayer::openInformationPopup() {
    ConfigMypage* mypage = ConfigMypage::getInstance();
    // After the first showing the board opens again only on request: shown with no request stops
    // here, shown with a request passes.
    if (mypage->informationPopupShown && !mypage->informationPopupRequested) return false;
    // This test comes before the flags change, so a missing board does not use up the showing or
    // the request.
    if (!informationPopup) return false;
    mypage->informationPopupShown = true;
    mypage->informationPopupRequested = false;
    informationPopup->showInformationPopup();
    InformationPopup* board = informationPopup;
    board->setCallbackOnClosed([this, board] {
        bannerOpenPending = uiManager && uiManager->isImgLoadedBanner();
        // A later opening from the button leaves the queue alone. Clearing the callback
        // ends this closure: what follows uses a copy.
        MyPageLayer* layer = this;
        board->setCallbackOnClosed(nullptr);
        layer->executeNextAsyncFunction();
    });
    board->openPopup();
    if (uiManager) uiManager->hideInformationBadge();
    return true;
}

// Shows the pending notices one after the other by calling itself from the close callback. With
// two notices, the first call shows one, closing it shows the second, and closing that finds none
// and moves the queue on.
bool MyPageLayer::openAttentionInformationPopup(bool continueQueue) {
    // Without the board a notice stays queued rather than be marked read unseen.
    const int informationId =
        informationPopup ? ConfigMypage::getInstance()->getNextAttentionInfomationAndNotifyServer() : -1;
    if (informationId < 0) {
        // The first call can hand "nothing to show" back to its caller. A call from the close
        // callback has nobody reading the result, so it must run the next step itself or the queue
        // would stop.
        if (!continueQueue) return false;
        executeNextAsyncFunction();
        return true;
    }
    // The board is not null here: without one the id is -1 and the method has already returned.
    informationPopup->showInformationDetail(informationId, false, false, false);
    InformationPopup* board = informationPopup;
    board->setCallbackOnClosed([this, board] {
        MyPageLayer* layer = this;
        board->setCallbackOnClosed(nullptr);
        layer->openAttentionInformationPopup(true);
    });
    board->openPopup();
    return true;
}

bool MyPageLayer::openGetFriendCoinPopup() {
    ConfigLogin* login = ConfigLogin::getInstance();
    const int count = login->_supportCount;
    if (count < 1) return false;
    // The language texts carry the format: the supporter's name, the count, the points.
    const std::string pattern = lang(count == 1 ? "00729" : "00730");
    // A text without a percent sign has no place for the values and is shown as it stands.
    const std::string message = pattern.find('%') == std::string::npos
                                    ? pattern
                                    : formatText(pattern, login->_supportName, count, login->_supportAmount);
    viewSingleButtonPopup(lang("00731"), message, lang("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              executeNextAsyncFunction();
                          }),
                          "GetFriendCoinPopup", _color3BMain);
    // The support data is cleared after the message has been built, because the text is made from
    // its name, count and amount.
    login->clearSupportInfo();
    return true;
}

bool MyPageLayer::showStorySendItemPopup() {
    // This is a reference to the list held by ConfigReward, so emptying it at the end means that a
    // later run of this step finds nothing to show.
    std::vector<ConfigReward::QuestSendItem>& items = ConfigReward::getInstance()->questSendItemList;
    if (items.empty()) return false;
    const ConfigReward::QuestSendItem sent = items.front();
    std::string image;
    std::string caption;
    char text[512];
    // An object type that is neither item nor card leaves image and caption empty, yet the popup
    // still opens. The text buffer is read only in the branches that have filled it, and a caption
    // longer than 511 bytes is cut.
    if (sent.objectType == static_cast<int>(GameObjectType::Item)) {
        // For an item outside its period the image and the name come from the null row, while the
        // count and unit are still made from the id that was sent.
        const MItem& item = validItem(sent.objectId);
        image = PelmoraResourceUtil::getItemImagePath(item);
        std::snprintf(text, sizeof text, "%s:%s", item.itemName.c_str(),
                      PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, sent.count,
                                                                        sent.objectId, false)
                          .c_str());
        caption = text;
    } else if (sent.objectType == static_cast<int>(GameObjectType::Card)) {
        image = PelmoraResourceUtil::getCardImagePath(sent.objectId, 1);
        std::snprintf(text, sizeof text, "%s:%s",
                      PelmoraResourceUtil::getObjectName(GameObjectType::Card, sent.objectId, false).c_str(),
                      PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Card, sent.count,
                                                                        sent.objectId, false)
                          .c_str());
        caption = text;
    }
    viewSingleButtonPopupWithImageAddAttention(
        lang("00735"), "", "", image, caption, lang("10001"), engine::CallFunc::create([this] {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            hidePopup(false);
            executeNextAsyncFunction();
        }),
        "StorySendItemPopup", lang("00736"));
    items.clear(); // the entries after the first are dropped unseen
    return true;
}

// Shows one compensation per run and repeats itself through the entry queue until the compensation
// queue is empty. With two entries, closing the first popup runs this step again for the second,
// and the run after that returns false.
bool MyPageLayer::showCompensationPopup() {
    ConfigCompensation* queue = ConfigCompensation::getInstance();
    if (queue->compensationQueue.empty()) return false;
    // The step goes back to the front, so the remaining compensations come before the later entry
    // steps. This cannot repeat for ever, since a run that gets this far also takes one entry out.
    entrySteps.push_front([this] { return showCompensationPopup(); });
    const CompensationDto dto = queue->pop();
    CompensationPopup* popup = CompensationPopup::createPopup(dto, [this] { executeNextAsyncFunction(); });
    // The entry has already been popped at this point, so the step queued again above goes on with
    // the one after it.
    if (!popup || !getParent()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // The popup is added to the layer's parent at the highest possible order, which puts it above
    // this layer and its children.
    getParent()->addChild(popup, INT_MAX);
    return true;
}

bool MyPageLayer::openReleasedHideoutPopup() {
    ConfigMypage* mypage = ConfigMypage::getInstance();
    if (!mypage->getIsHideoutNewFlg()) return false;
    // The flag is dropped before the popup opens, so running the entry steps again does not
    // announce the hideout twice.
    mypage->setIsHideoutNewFlg(false);
    viewSingleButtonPopup(lang("03005"), "OK", engine::CallFunc::create([this] {
                              hidePopup(false);
                              executeNextAsyncFunction();
                          }),
                          "HideoutOpen");
    return true;
}

bool MyPageLayer::openReleasedCommunityPopup() {
    ConfigMypage* mypage = ConfigMypage::getInstance();
    const engine::ValueMap entry = mypage->getRestrictFunctionData(FUNCTION_TYPE_COMMUNITY);
    // The value is read from a copy of the entry taken before the entry is written back below.
    if (PartsBaseObj::getDataInt(entry, "newFlg") == 0) return false;
    mypage->setRestrictFunctionData(FUNCTION_TYPE_COMMUNITY, false);
    viewSingleButtonPopup("", lang("00732"), lang("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              executeNextAsyncFunction();
                          }),
                          "ReleasedCommunityPopup", _color3BMain);
    return true;
}

bool MyPageLayer::checkLoginJack() {
    // A true result from here means that another scene is taking over, which is why no callback
    // moves the queue on.
    if (!ConfigLoginJack::getInstance()->isExistLoginjack()) return false;
    // A refused change (its layout unreadable) leaves home on screen: the entry steps go on.
    return ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_LOGIN_JACK, nullptr));
}

bool MyPageLayer::checkDateChanged() {
    // Until this tutorial section is finished a change of date is ignored and the entry steps
    // carry on.
    if (!ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_TOP_PAGE, 0)) return false;
    if (!DateBoundaryLogic::isDateChanged()) return false;
    // The base layer's date-change popup leaves the screen: the queue does not go on.
    if (isEnterTransitionFinished()) return DateBoundaryLogic::checkChangeDate();
    // While the enter transition is still running the check is put off. Returning true holds the
    // queue, and waitForTransitionFinished becomes responsible for moving it on.
    schedule(schedule_selector(MyPageLayer::waitForTransitionFinished));
    return true;
}

void MyPageLayer::waitForTransitionFinished(float) {
    if (!isEnterTransitionFinished()) return;
    // The polling stops before the check, so the date popup is asked for once and not again on the
    // following frames.
    unschedule(schedule_selector(MyPageLayer::waitForTransitionFinished));
    // If the check opens nothing after all, the queue has to be restarted here, because
    // checkDateChanged stopped it by returning true.
    if (!DateBoundaryLogic::checkChangeDate()) executeNextAsyncFunction();
}

// Reuses the compensation popup for a fixed campaign text. The data is built here and not taken
// from the compensation queue, and the step does not queue itself again, so one run shows at most
// one popup.
bool MyPageLayer::showCollaborationRewardPopup() {
    if (!ConfigMypage::getInstance()->getSerialCampaignViewFlg()) return false;
    CompensationDto dto;
    dto.setup(engine::ValueMap{{"presentTitle", engine::Value(lang("10455"))},
                               {"presentMessage", engine::Value(lang("10456"))},
                               {"objectType", engine::Value(static_cast<int>(GameObjectType::Item))},
                               {"objectId", engine::Value(95002991)},
                               {"amount", engine::Value(0)}});
    CompensationPopup* popup = CompensationPopup::createPopup(dto, [this] { executeNextAsyncFunction(); });
    if (!popup || !getParent()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    getParent()->addChild(popup, INT_MAX);
    return true;
}

bool MyPageLayer::checkLessonStatus() {
    if (!ConfigMypage::getInstance()->lessonClearFlag) return false;
    // The buttons are opened before the scene change is tried, so they stay open on the home
    // screen when the change is refused.
    openTopButtons();
    // A refused change opens nothing that would take over: the entry steps go on.
    return ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_BEGINNER_LESSON_TOP, nullptr));
}

bool MyPageLayer::checkNeedStoryOrArrowByTutorialId(int lessonId) {
    // The listed ids answer true and the rest false, including zero and negative ids: 3 gives
    // true, 2 and 6 give false.
    switch (lessonId) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
        return true;
    default:
        return false;
    }
}
