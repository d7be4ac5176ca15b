#include "Classes/pelmora/parts/main/keyquest/KeyquestCellNode.h"

#include "Classes/pelmora/core/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"

namespace {
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

KeyquestCellNode* KeyquestCellNode::create() {
    return engine::createAutoreleased<KeyquestCellNode>();
}

KeyquestCellNode* KeyquestCellNode::createFromFile(const MKeyquest& row, bool isTopHierarchy) {
    const char* path = KeyquestLogic::isMainStory(row.keyquestId)    ? kLayoutMain
                       : KeyquestLogic::isEventQuest(row.keyquestId) ? kLayoutEvent
                                                                     : kLayoutPlain;
    auto* cell = dynamic_cast<KeyquestCellNode*>(PartsBase::loadUI(path));
    if (cell) cell->_topHierarchy = isTopHierarchy;
    return cell;
}

engine::SEL_CCControlHandler KeyquestCellNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "onClickedInfoButton" || n == "onClickedInfoButton:")
            return cccontrol_selector(KeyquestCellNode::onClickedInfoButton);
        if (n == "onClickedTrainingReleaseButton" || n == "onClickedTrainingReleaseButton:")
            return cccontrol_selector(KeyquestCellNode::onClickedTrainingReleaseButton);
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
    setNodeVisible("notice_balloon", !notice.empty());
    if (!notice.empty())
        if (auto* balloon = dynamic_cast<PartsBase*>(getObject("notice_balloon")))
            balloon->setText("txt_effect", notice);
    if (KeyquestLogic::isMainStory(row.keyquestId))
        setMainStory(row);
    else if (!KeyquestLogic::isEventQuest(row.keyquestId) && !_topHierarchy)
        timeline = "hierarchy";
    // waits for the event form: logo and bonus-time marks.
    setNodeVisible("_infoButton", row.informationId > 0);
    // waits for the banner download and the one-second refresh of times and key counts.
    setText("txt_finish", text(row.timeRemainingType == 4   ? "02860"
                               : row.timeRemainingType == 5 ? "02861"
                                                            : "02862"));
    runAnimationsForSequenceNamed(timeline, 0);
    if (_arrowDrawKeyquestId == row.keyquestId)
        setupLessonArrow();
    else
        removeLessonArrow();
}

void KeyquestCellNode::setMainStory(const MKeyquest& row) {
    if (!row.bannerImage.empty())
        setImg("img_keyVisual", PelmoraResourceUtil::getCheckImagePath("images/ui/", row.bannerImage));
    setText("txt_mainScene", PelmoraFormat::format(text("02863"), row.worldId));
    // waits for ConfigQuest's released-world flag: a world released just now shows open.
    const bool notOpen = !QuestStatusLogic::isWorldAdded(static_cast<WorldId>(row.worldId));
    setNodeVisible("node_not_open", notOpen);
    // waits for QuestStatusLogic::getMainQuestGroupLastClear and MQuestRoot: the chapter reached.
    setNodeVisible("txt_nowScene", false);
    setNodeVisible("label_nowScene", false);
    if (notOpen) setNodeVisible("notice_balloon", false);
}

// waits for the beginner-lesson guide arrow part.
bool KeyquestCellNode::setupLessonArrow() {
    return false;
}

void KeyquestCellNode::removeLessonArrow() {}
