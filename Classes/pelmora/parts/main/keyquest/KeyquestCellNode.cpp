/*
 * Fills one list cell for a key quest and redraws it as time passes. createFromFile picks the
 * layout by the kind of key quest; setDispData then copies the row, fills the parts of that kind
 * and starts the timers. One timer retries the banner picture until it loads, the other redraws
 * masks, remaining time and key count, and stops itself for a key quest without an open-item row.
 * Both work from the copied row, so setDispData has to come first. Cells are reused, so whatever
 * one row hides or shows must be set again for the next.
 */
#include "Classes/pelmora/parts/main/keyquest/KeyquestCellNode.h"
#include "Classes/pelmora/logic/PlanEventLogic.h"

#include <algorithm>
#include <utility>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/main/KeyquestKeyIcon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr const char* kLayoutMain = "ccbi/parts/main/KeyquestCellNodeMain";
constexpr const char* kLayoutEvent = "ccbi/parts/main/KeyquestCellNodeEvent";
constexpr const char* kLayoutPlain = "ccbi/parts/main/KeyquestCellNode";
// The arrow is found again by this name when it is removed; no pointer to it is kept.
constexpr const char* kGuideArrowName = "guideArrow";

} // namespace

namespace {
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The first match in table order stands for the key quest, even if it has several open groups. The
// pointer leads into the table's own entry and is not owned; null means the key quest has no open
// group.
const MKeyquestOpenGroup* firstOpenGroup(int keyquestId) {
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.keyquestId == keyquestId) return &it->second;
    return nullptr;
}

// A picture a master row names, under "images/ui/"; "" (logged) for a name that would leave it.
std::string uiImagePath(const std::string& name) {
    return PelmoraResourceUtil::getCheckImagePath("images/ui/", name);
}
} // namespace

KeyquestCellNode* KeyquestCellNode::create() {
    return engine::createAutoreleased<KeyquestCellNode>();
}

KeyquestCellNode* KeyquestCellNode::createFromFile(const MKeyquest& row, bool isTopHierarchy) {
    // Main story is tested before event, and setDispData tests in the same order. The two must
    // agree, or a cell would be filled with the parts of another layout.
    const char* path = KeyquestLogic::isMainStory(row.keyquestId)    ? kLayoutMain
                       : KeyquestLogic::isEventQuest(row.keyquestId) ? kLayoutEvent
                                                                     : kLayoutPlain;
    // Null when the layout does not load or its root is of another type, so callers have to check.
    auto* cell = dynamic_cast<KeyquestCellNode*>(PartsBase::loadUI(path));
    if (cell) cell->_topHierarchy = isTopHierarchy;
    return cell;
}

engine::SEL_CCControlHandler KeyquestCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<KeyquestCellNode> kButtons[] = {
        {"onClickedInfoButton", &KeyquestCellNode::onClickedInfoButton},
        {"onClickedInfoButton:", &KeyquestCellNode::onClickedInfoButton},
        {"onClickedTrainingReleaseButton", &KeyquestCellNode::onClickedTrainingReleaseButton},
        {"onClickedTrainingReleaseButton:", &KeyquestCellNode::onClickedTrainingReleaseButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void KeyquestCellNode::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_callbackOnClickedInfoButton) _callbackOnClickedInfoButton(_keyquest);
}

void KeyquestCellNode::onClickedTrainingReleaseButton(engine::Ref*, unsigned int) {
    if (_callbackOnClickedTrainingReleaseButton) _callbackOnClickedTrainingReleaseButton(_keyquest);
}

void KeyquestCellNode::setDispData(const MKeyquest& row) {
    _keyquest = row;
    const char* timeline = "idle";
    const std::string notice = KeyquestLogic::getNoticeMessage(row.keyquestId);
    // Set before the kind's own filling, because setMainStory hides the balloon again for a world
    // that is not open.
    setNodeVisible("notice_balloon", !notice.empty());
    if (!notice.empty())
        if (auto* balloon = dynamic_cast<PartsBase*>(getObject("notice_balloon")))
            balloon->setText("txt_effect", notice);
    if (KeyquestLogic::isMainStory(row.keyquestId))
        setMainStory(row);
    else if (KeyquestLogic::isEventQuest(row.keyquestId))
        setEventQuest(row);
    else if (!_topHierarchy)
        timeline = "hierarchy";
    setNodeVisible("_infoButton", row.informationId > 0);
    // A retry left over from the earlier row is dropped and one attempt is made at once. The timer
    // starts only if that fails; each retry reads the banner group afresh, so a banner that
    // appears later is picked up.
    if (isScheduled("updateBannerImage")) unschedule("updateBannerImage");
    if (!refreshBannerImage())
        schedule([this](float dt) { updateBannerImage(dt); }, 1.0f, "updateBannerImage");
    // The caption follows what updateDisplay counts: type 4 runs to an event's start, while type 5
    // shares its time with type 1 but has a caption of its own.
    setText("txt_finish", text(row.timeRemainingType == 4   ? "02860"
                               : row.timeRemainingType == 5 ? "02861"
                                                            : "02862"));
    // The direct call fills the cell now rather than a second later. The old timer is removed
    // before a new one is scheduled under the same key.
    updateDisplay(0);
    if (isScheduled("updateDisplay")) unschedule("updateDisplay");
    schedule([this](float dt) { updateDisplay(dt); }, 1.0f, "updateDisplay");
    runAnimationsForSequenceNamed(timeline, 0);
    for (auto [part, sequence] : {std::pair<const char*, const char*>{"_playableNoticeIcon", "idle"},
                                  {"_trainingTimeIcon", "idle"},
                                  {"notice_balloon", "Default Timeline"},
                                  {"ccb_point", "Default Timeline"},
                                  {"ccb_coin", "Default Timeline"},
                                  {"ccb_new", "idle"},
                                  {"_itemIcon", "idle"}})
        partsRunAnimationsForSequenceNamed(part, sequence, 0);
    // setupLessonArrow records which key quest the arrow belongs to. It is drawn afresh when that
    // row is shown and removed for other rows, so a reused cell does not carry it along.
    if (_arrowDrawKeyquestId == row.keyquestId)
        setupLessonArrow();
    else
        removeLessonArrow();
}

// The first banner of the row's group, if there is one, replaces the row's own picture. The result
// tells whether a texture loaded, which updateBannerImage takes as its signal to stop.
bool KeyquestCellNode::refreshBannerImage() {
    std::string image = _keyquest.bannerImage;
    const std::list<MBanner> banners = BannerLogic::getBannersFromGroupId(_keyquest.bannerGroupId, true);
    if (!banners.empty()) image = banners.front().imageId;
    // The path as the row or the banner names it, refused (logged) when it would leave the
    // resources.
    const std::string path = !image.empty() && resourcenames::isPlainName(image) ? image : std::string();
    engine::Texture2D* texture = path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
    engine::Node* banner = getObject("_bannerSprite");
    if (auto* sprite = dynamic_cast<engine::Sprite*>(banner); sprite && texture) sprite->setTexture(texture);
    // Visibility follows the texture, so a failed load hides the picture of an earlier row. A
    // layout without the sprite still reports success once the texture loads, and so does not keep
    // the retry going.
    if (banner) banner->setVisible(texture != nullptr);
    return texture != nullptr;
}

void KeyquestCellNode::updateBannerImage(float) {
    if (refreshBannerImage()) unschedule("updateBannerImage");
}

void KeyquestCellNode::convertMaskOnce(const char* maskMember, const char* contentMember) {
    // The set remembers masks by member name; insert gives false for one already handled, so
    // refilling a reused cell does not convert the same mask twice.
    if (!_convertedMasks.insert(maskMember).second) return;
    convertMaskNode(maskMember, contentMember, 0.01f);
}

// A reused cell would keep the earlier row's picture: a row without one (or with a refused
// name) hides it.
void KeyquestCellNode::setKeyVisual(const std::string& bannerImage) {
    const std::string path = uiImagePath(bannerImage);
    setNodeVisible("img_keyVisual", !path.empty());
    if (!path.empty()) setImg("img_keyVisual", path);
}

void KeyquestCellNode::setMainStory(const MKeyquest& row) {
    setKeyVisual(row.bannerImage);
    convertMaskOnce("mask_area", "mask_node");
    setText("txt_mainScene", PelmoraFormat::format(text("02863"), row.worldId));
    // A world released just now shows open until its release tutorial is done.
    const WorldId world = static_cast<WorldId>(row.worldId);
    // All three must hold: the release flag is set, this is the world released last, and its
    // tutorial is unfinished. A world not yet added that meets them gives notOpen false; once the
    // tutorial is finished, only isWorldAdded decides.
    const bool justReleased = ConfigQuest::getInstance()->getHasNewReleasedWorldFlag() &&
                              row.worldId == QuestStatusLogic::getLastReleasedWorldId() &&
                              !ConfigTutorialState::getInstance()->isSectionTutorialFinished(
                                  QuestStatusLogic::getNewWorldReleasedTutorialId(world));
    const bool notOpen = !QuestStatusLogic::isWorldAdded(world) && !justReleased;
    setNodeVisible("node_not_open", notOpen);
    const MQuestGroup last = QuestStatusLogic::getMainQuestGroupLastClear(static_cast<WorldId>(row.worldId));
    // The root is looked up only after isById confirms it. Without a known root the scene texts
    // are hidden below even if the world is open, whereas the balloon is hidden only when the
    // world is not.
    if (!notOpen && MQuestRootDao::isById(last.questRootId)) {
        setText("txt_nowScene",
                PelmoraFormat::format(text("02864"), MQuestRootDao::selectById(last.questRootId).seqNo,
                                      last.questRootSeqNo));
        // A reused cell may have hidden the text for a world not open.
        setNodeVisible("txt_nowScene", true);
        setNodeVisible("label_nowScene", true);
        return;
    }
    setNodeVisible("txt_nowScene", false);
    setNodeVisible("label_nowScene", false);
    if (notOpen) setNodeVisible("notice_balloon", false);
}

void KeyquestCellNode::restoreLayoutEventMarks() {
    LayoutEventMarks& m = _layoutEventMarks;
    auto* logo = dynamic_cast<engine::Sprite*>(getObject("img_logo"));
    // The first call only records how the layout left the logo and the marks; later calls put that
    // back. It must therefore run before setEventQuest changes them, or the first row's state
    // would be taken for the layout's.
    if (!m.taken) {
        m.taken = true;
        m.logo = getNodeVisible("img_logo");
        m.point = getNodeVisible("ccb_point");
        m.coin = getNodeVisible("ccb_coin");
        if (logo) {
            m.logoTexture = logo->getTexture();
            m.logoRect = logo->getTextureRect();
        }
        return;
    }
    setNodeVisible("img_logo", m.logo);
    setNodeVisible("ccb_point", m.point);
    setNodeVisible("ccb_coin", m.coin);
    if (logo) {
        // Texture and rect go back together, as the layout's texture drawn with another logo's
        // rect would show the wrong area.
        logo->setTexture(m.logoTexture.get());
        logo->setTextureRect(m.logoRect);
    }
}

void KeyquestCellNode::setEventQuest(const MKeyquest& row) {
    setKeyVisual(row.bannerImage);
    // A reused cell would keep the earlier row's logo and bonus marks: a row without an event
    // that has an introduction picture shows them as the layout does.
    restoreLayoutEventMarks();
    auto [it, end] = MKeyquestOpenGroupDao::selectAll();
    // The first open group whose event names an introduction picture decides, and the loop ends
    // there. Given a group without a known event, one whose event names no picture and one whose
    // event does, the third is used.
    for (; it != end; ++it) {
        if (it->second.keyquestId != row.keyquestId || !MPlanEventDao::isById(it->second.planEventId))
            continue;
        const MPlanEvent& event = MPlanEventDao::selectById(it->second.planEventId);
        if (event.introductionFile.empty()) continue;
        const std::string logo = uiImagePath(event.introductionFile);
        // A refused name hides the logo, but this event still decides the two marks below.
        setNodeVisible("img_logo", !logo.empty());
        if (!logo.empty()) setImg("img_logo", logo);
        // The marks show while the player's bonus time of the event runs.
        const bool bonusTime = PlanEventLogic::isBonusTimeNow(event);
        // Type 3 goes with the point mark and type 4 with the coin mark, so at most one of them
        // shows, and none for other types.
        setNodeVisible("ccb_point", event.planEventType == 3 && bonusTime);
        setNodeVisible("ccb_coin", event.planEventType == 4 && bonusTime);
        break;
    }
    convertMaskOnce("mask_area_keyVisual", "mask_node_keyVisual");
    convertMaskOnce("mask_area_logo", "mask_node_logo");
    setNodeVisible("ccb_new", isDispNewIcon(row.keyquestId));
}

void KeyquestCellNode::updateDisplay(float) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const bool playable = KeyquestLogic::isPlayable(_keyquest);
    const bool training = _keyquest.purchaseDestType == 1 || _keyquest.purchaseDestType == 2;
    // Exactly one of the three conditions is true: playable, closed, or closed for training, which
    // purchaseDestType 1 and 2 stand for.
    setNodeVisible("_maskNode", !playable && !training);
    setNodeVisible("_trainingMaskNode", !playable && training);
    setNodeVisible("_nomaskNode", playable);

    // Seconds to show. Types not listed below keep zero, and zero hides the time node.
    std::int64_t left = 0;
    switch (_keyquest.timeRemainingType) {
    case 1:
    case 5:
        left = DateActivationConditionLogic::getSpanRemainTime(_keyquest.dateActivationId,
                                                               static_cast<long>(now));
        break;
    case 2:
        left = DateActivationConditionLogic::getPartRemainTime(_keyquest.dateActivationId,
                                                               static_cast<long>(now));
        break;
    case 3: {
        const std::int64_t end = KeyquestLogic::findLongestQuestEndDate(_keyquest.keyquestId);
        // A past end is held at zero: with now at 1000, an end at 1600 gives 600 and one at 900
        // gives 0.
        left = now < end ? end - now : 0;
        break;
    }
    case 4: {
        auto [it, end] = MKeyquestOpenGroupDao::selectAll();
        for (; it != end; ++it) {
            if (it->second.keyquestId != _keyquest.keyquestId ||
                !MPlanEventDao::isById(it->second.planEventId))
                continue;
            const std::int64_t start =
                DateUtil::timeValueOf(MPlanEventDao::selectById(it->second.planEventId).planEventStartDate);
            // A start already passed leaves the time untouched: with now at 1000, a start at 900
            // adds nothing and one at 1600 gives 600.
            if (now < start) left = start - now;
        }
        break;
    }
    default:
        break;
    }
    const char* node = playable ? "_remainTimeNodeNormal" : "_remainTimeNodeMasked";
    const char* right = playable ? "_remainTimeLabelNormalR" : "_remainTimeLabelMaskedR";
    const char* leftLabel = playable ? "_remainTimeLabelNormalL" : "_remainTimeLabelMaskedL";
    setNodeVisible(node, left > 0);
    if (left > 0) {
        // The text is set before aligning, because alignLabel reads the width the new text gives
        // the label.
        setText(right, DateUtil::timeSpanString(left));
        alignLabel(right, leftLabel);
    }
    // Has to come last: it picks its count label by whether _trainingMaskNode is visible, and
    // hides _nomaskNode again for a playable key quest that has an open-item row.
    updateDisplayByNeedKey();
}

void KeyquestCellNode::updateDisplayByNeedKey() {
    const bool playable = KeyquestLogic::isPlayable(_keyquest);
    const int id = _keyquest.keyquestId;
    engine::Node* trainingMask = getObject("_trainingMaskNode");
    const char* countLabel = trainingMask && trainingMask->isVisible() ? "_itemCountLabelTrainingMasked"
                             : playable                                ? "_itemCountLabelNormal"
                                                                       : "_itemCountLabelMasked";
    setNodeVisible("_playableNoticeNode", false);
    // The list reuses its cells: only a training key quest below shows its next free time.
    setNodeVisible("_nextTrainingTimeNode", false);
    // Without an open-item row there is no key to count, so the count, its caption and the icon
    // are hidden, and only the new mark is still worked out.
    if (!MKeyquestOpenItemDao::isById(id)) {
        setNodeVisible("ccb_new", isDispNewIcon(id));
        setNodeVisible(countLabel, false);
        setNodeVisible("_useItemLabel", false);
        setNodeVisible("_itemIcon", false);
        // Nothing here changes with time.
        if (isScheduled("updateDisplay")) unschedule("updateDisplay");
        return;
    }
    setText(countLabel, PelmoraFormat::format(text("02149"), KeyquestLogic::countKeyItem(id)));
    setNodeVisible(countLabel, true);
    setNodeVisible("_useItemLabel", true);
    if (auto* icon = dynamic_cast<KeyquestKeyIcon*>(getObject("_itemIcon"))) {
        icon->setIconImage(
            PelmoraResourceUtil::getKeyQuestIconPath(MKeyquestOpenItemDao::selectById(id).needItemId));
        icon->setVisible(true);
    }
    if (playable) {
        setNodeVisible("_playableNoticeNode", true);
        // The playable notice takes the place of the node updateDisplay has just shown.
        setNodeVisible("_nomaskNode", false);
        setText("_playableRemainLabelR", DateUtil::timeSpanString(KeyquestLogic::getLimitTime(id)));
        alignLabel("_playableRemainLabelR", "_playableRemainLabelL");
        const int plays = KeyquestLogic::calculateQuestLimitCount(id);
        setText("_playableCountLabel", PelmoraFormat::format(text("02150"), plays));
        // A count of zero hides the label instead of showing a zero.
        setNodeVisible("_playableCountLabel", plays > 0);
        setNodeVisible("ccb_new", isDispNewIcon(id));
        return;
    }
    setNodeVisible("ccb_new", false);
    // Other closed key quests stop here, with the next-time node still hidden by the reset above.
    if (_keyquest.purchaseDestType != 1 && _keyquest.purchaseDestType != 2) return;
    // A training key quest tells when it is free again.
    setNodeVisible("_nextTrainingTimeNode", true);
    setNodeVisible("_nextTrainingLabel", true);
    setNodeVisible("_nextTrainingTimeLabel", true);
    setText("_nextTrainingLabel", PelmoraFormat::format(text("02866"), _keyquest.keyquestName));
    // A daily key quest shows its next free week day followed by a fixed text; the others show a
    // span made from two strings.
    if (KeyquestLogic::isDailyKeyquest(id)) {
        setText("_nextTrainingTimeLabel", KeyquestLogic::getNextFreeWeekDay(id) + text("02152"));
        return;
    }
    const std::vector<std::string> schedule = KeyquestLogic::getNextFreeTimeSchedule(id);
    // Both ends are needed: "A" and "B" read "A〜B", while a shorter list or an empty end hides the
    // node rather than showing half a span.
    if (schedule.size() >= 2 && !schedule[0].empty() && !schedule[1].empty())
        setText("_nextTrainingTimeLabel", schedule[0] + "〜" + schedule[1]);
    else
        setNodeVisible("_nextTrainingTimeNode", false);
}

void KeyquestCellNode::alignLabel(const std::string& anchor, const std::string& label) {
    engine::Node* a = getObject(anchor.c_str());
    engine::Node* l = getObject(label.c_str());
    // Puts the label where the anchor's text begins: an anchor at x 200 and 60 wide places it at
    // 140. This counts on the anchor being right-aligned and both nodes sharing a parent. If
    // either is missing, nothing moves.
    if (a && l) l->setPositionX(a->getPositionX() - a->getContentSize().width);
}

bool KeyquestCellNode::isDispNewIcon(int keyquestId) const {
    // Playable is tested first, which spares a closed key quest the walk through the master data.
    return KeyquestLogic::isPlayable(keyquestId) && containsNewQuestByKeyquest(keyquestId);
}

bool KeyquestCellNode::containsNewQuestByKeyquest(int keyquestId) const {
    // A fresh set for each question, so key quests walked for an earlier answer are not skipped in
    // this one.
    std::set<int> walked;
    return containsNewQuestByKeyquest(keyquestId, walked);
}

bool KeyquestCellNode::containsNewQuestByKeyquest(int keyquestId, std::set<int>& walked) const {
    // Master data may link sub-areas in a ring: a key quest already walked adds nothing.
    if (!walked.insert(keyquestId).second) return false;
    const MKeyquestOpenGroup* first = firstOpenGroup(keyquestId);
    if (!first) return false;
    // An area id below 1 marks the end of a branch, where the key quest's own quest groups decide.
    // Otherwise the answer comes from the key quests inside that area.
    if (first->keyquestAreaId < 1) return containsNewQuestFromQuestGroup(keyquestId);
    for (const MKeyquest& child : KeyquestLogic::findActiveKeyquests(first->keyquestAreaId)) {
        const MKeyquestOpenGroup* link = firstOpenGroup(child.keyquestId);
        // A child is walked only if its own first open group is flagged new. With child 11
        // unflagged and child 12 flagged, a new quest under 11 does not count and one under 12
        // does. The first hit ends the walk.
        if (link && link->newFlg && containsNewQuestByKeyquest(child.keyquestId, walked)) return true;
    }
    return false;
}

bool KeyquestCellNode::containsNewQuestFromQuestGroup(int keyquestId) const {
    for (const MQuestGroup& group : KeyquestLogic::findActiveQuests(keyquestId)) {
        // The flag belongs to the pair of key quest and quest group, so one group can count as new
        // under one key quest and not under another. A pair without a row is passed over.
        if (!MKeyquestOpenGroupDao::isById(keyquestId, group.questGroupId)) continue;
        if (MKeyquestOpenGroupDao::selectById(keyquestId, group.questGroupId).newFlg &&
            containsNewQuestFromQuestList(group, PlatformUtils::getAccountId<long>()))
            return true;
    }
    return false;
}

bool KeyquestCellNode::containsNewQuestFromQuestList(const MQuestGroup& group, long accountId) const {
    auto [it, end] = MQuestDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.questGroupId != group.questGroupId) continue;
        // A quest is new when the account has no status row for it, or has one with playStatus 0.
        // One such quest is enough, and a group without quests is not new. The row is read only
        // after isById has found it.
        if (!TQuestStatusDao::isById(accountId, it->second.questId)) return true;
        if (TQuestStatusDao::selectById(accountId, it->second.questId).playStatus == 0) return true;
    }
    return false;
}

bool KeyquestCellNode::setupLessonArrow() {
    // The old arrow goes first, so repeated calls leave at most one and a failed check below
    // leaves none. True is returned only when an arrow was added.
    removeLessonArrow();
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (!lesson->getNowGuidingFlg() && !lesson->hasAllCaseDispGuide()) return false;
    const int lessonId = lesson->getBeginnerLessonId();
    // An arrow step behind the guided one is already past: step 2 with guided step 3 draws
    // nothing, step 3 goes on.
    if (lesson->getGuideArrowSeq(lessonId, "SCENE_KEYQUEST_AREA") < lesson->getGuidedSeq()) return false;
    // Lesson 1 points at the main story of world 1 and lesson 9 at the key quests listed in the
    // configuration; other lessons have no arrow on this cell.
    if (lessonId == 1) {
        if (!KeyquestLogic::isMainStory(_keyquest.keyquestId) || _keyquest.worldId != 1) return false;
    } else if (lessonId == 9) {
        const std::vector<int> ids = ConfigBeginnerLessonFixedId::getInstance()->getKeyquestIds();
        if (std::find(ids.begin(), ids.end(), _keyquest.keyquestId) == ids.end()) return false;
    } else {
        return false;
    }
    // Recorded before the layout loads, so setDispData tries again for this row even if loading
    // fails now.
    _arrowDrawKeyquestId = _keyquest.keyquestId;
    engine::Node* arrow = PartsBase::loadUI(kGuideArrowLayout);
    if (!arrow) {
        engine::log(engine::LogLevel::Warn, "KeyquestCellNode: no guide arrow from %s", kGuideArrowLayout);
        return false;
    }
    arrow->setRotation(180);
    arrow->setPosition(engine::Vec2(getPositionX() + getContentSize().width / 2, getPositionY()));
    arrow->setName(kGuideArrowName);
    addChild(arrow);
    // The list holding the cell comes up to just under the information popup (the top z-order).
    constexpr int kInformationPopupZOrder = 2147483647;
    // The list is taken to be two levels up. If either level is missing, the arrow is still added
    // and only the raising is skipped.
    if (engine::Node* parent = getParent())
        if (engine::Node* list = parent->getParent()) list->setLocalZOrder(kInformationPopupZOrder - 1);
    return true;
}

void KeyquestCellNode::removeLessonArrow() {
    // Only the child is removed; _arrowDrawKeyquestId stays, which lets setDispData bring the
    // arrow back when its row returns.
    if (engine::Node* arrow = getChildByName(kGuideArrowName)) arrow->removeFromParent();
}
