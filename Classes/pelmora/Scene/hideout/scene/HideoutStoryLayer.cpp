/*
 * Makes one row for each enabled story, sorted by the total level it needs, and draws it with up
 * to seven card icons and a read button. The rows are built anew each time the layer enters, and
 * the story list is saved to local data after that. A tap on the button passes from pressedRead
 * through actionCallback to the layer, which opens the scenario scene and names this list as the
 * scene that follows.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MDearnessStoryReward.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

// Shared by all instances, so the position stored before a story is opened does not depend on the
// layer that stored it.
HideoutListScrollPosition HideoutStoryLayer::keptScrollPosition;

HideoutStoryCell* HideoutStoryCell::create() {
    return engine::createAutoreleased<HideoutStoryCell>();
}

HideoutStoryCell* HideoutStoryCell::createFromCcb() {
    auto* cell = dynamic_cast<HideoutStoryCell*>(PartsBase::loadUI(kLayout));
    if (!cell) engine::log(engine::LogLevel::Error, "HideoutStoryCell: %s gives no cell", kLayout);
    return cell;
}

void HideoutStoryCell::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // Both layout texts serve as formats and are saved before setDispData replaces them with
    // finished text.
    if (auto* label = getObjectAs<engine::Label>("_levelLabel")) _levelFormat = label->getString();
    if (auto* label = getObjectAs<engine::Label>("_requiredLabel")) _requiredFormat = label->getString();
}

engine::SEL_CCControlHandler HideoutStoryCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<HideoutStoryCell> kButtons[] = {
        {"pressedRead:", &HideoutStoryCell::pressedRead},
    };
    // The table answers only for this cell as target. Another target, or a name that is not in the
    // table, is left to PartsBase.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The same level goes into two labels with different formats. A released row shows its title and
// level node and enables the button; a locked one shows the gray-out node instead. Each of these
// is set both ways, so nothing of the previous row's state remains.
void HideoutStoryCell::setDispData(const std::shared_ptr<HideoutStoryCellData>& row) {
    _data = row;
    if (!_data) return;
    const bool released = _data->released;
    setText("_titleLabel", MStoryDao::selectById(_data->storyId).storyTitle);
    setText("_levelLabel", PelmoraFormat::format(_levelFormat, _data->requiredLevel));
    setText("_requiredLabel", PelmoraFormat::format(_requiredFormat, _data->requiredLevel));
    setNodeVisible("_levelNode", released);
    setNodeVisible("_titleLabel", released);
    setNodeVisible("_grayoutNode", !released);
    setBtnEnable("_readButton", released);
    setCardIcon();
    // The idle sequence can be started only on a PartsBase. For another kind of member the
    // visibility alone is set, by the same condition.
    if (auto* mark = getObjectAs<PartsBase>("ccb_new")) {
        mark->setVisible(released && _data->unread);
        mark->runAnimationsForSequenceNamed("idle", 0);
    } else {
        setNodeVisible("ccb_new", released && _data->unread);
    }
}

void HideoutStoryCell::setCardIcon() {
    if (!_data || _data->mainCardIds.empty()) {
        setNodeVisible("_princeIconParentNode", false);
        return;
    }
    setNodeVisible("_princeIconParentNode", true);
    // The slots run from _princeIconNode00 to _princeIconNode06. A slot past the end of the list,
    // or with an id that MCardDao does not know, is hidden and the others keep their places. The
    // size test has to come first, since it keeps the index in range.
    for (std::size_t i = 0; i < 7; ++i) {
        const std::string node = PelmoraFormat::format("_princeIconNode%02d", static_cast<int>(i));
        const bool known = i < _data->mainCardIds.size() && MCardDao::isById(_data->mainCardIds[i]);
        setNodeVisible(node, known);
        if (known)
            setImg(PelmoraFormat::format("_princeIcon%02d", static_cast<int>(i)),
                   PelmoraResourceUtil::getObjectImagePath(GameObjectType::Card, _data->mainCardIds[i]));
    }
}

void HideoutStoryCell::pressedRead(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // Checks released again in addition to the disabled button, so neither the sound nor the
    // callback can come from a locked row.
    if (event != PartsBase::kTouchUpInside || !_data || !_data->released) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (actionCallback) actionCallback(this);
}

HideoutStoryLayer* HideoutStoryLayer::create() {
    return engine::createAutoreleased<HideoutStoryLayer>();
}

HideoutStoryLayer* HideoutStoryLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutStoryLayer>("HideoutStoryLayer");
}

void HideoutStoryLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setupFrame("03029");
    // The label's text is format and target at once, so this may run only once for a loaded
    // layout; a second run would format the finished text.
    if (auto* label = getObjectAs<engine::Label>("_levelLabel"))
        label->setString(PelmoraFormat::format(label->getString(), HideoutWork::getTotalDearnessLevel()));
}

// The rows take their unread flags while the list is built, and the save comes last, so it cannot
// change the marks shown on this visit.
void HideoutStoryLayer::onEnter() {
    enterFrame();
    setupListBox();
    if (listView) listView->showList();
    HideoutWork::saveStoryListToLocalData();
}

// With a total of 30, a story that needs 30 is released and one that needs 31 is locked. Every row
// gets seven card ids, one for each character field in order, so the index of an id is also its
// icon slot.
std::vector<std::shared_ptr<HideoutStoryCellData>> HideoutStoryLayer::createRows() {
    const int total = HideoutWork::getTotalDearnessLevel();
    std::vector<std::shared_ptr<HideoutStoryCellData>> rows;
    for (const MDearnessStoryReward& story : HideoutWork::getEnabledStoryList()) {
        auto row = std::make_shared<HideoutStoryCellData>();
        row->storyId = story.storyId;
        for (const RecordText* character :
             {&story.appearCharacterId1, &story.appearCharacterId2, &story.appearCharacterId3,
              &story.appearCharacterId4, &story.appearCharacterId5, &story.appearCharacterId6,
              &story.appearCharacterId7})
            row->mainCardIds.push_back(CharacterLogic::getMainCardId(character->str()));
        row->requiredLevel = story.needTotalDearnessLevel;
        row->released = total >= story.needTotalDearnessLevel;
        row->unread = HideoutWork::isUnread(story);
        rows.push_back(std::move(row));
    }
    // Stable, so stories with the same level keep the order of getEnabledStoryList: needs of 20,
    // 10 and 20 become 10, then the first 20, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->requiredLevel < b->requiredLevel; });
    return rows;
}

void HideoutStoryLayer::setupListBox() {
    buildList(createRows());
}

void HideoutStoryLayer::installCellAction(HideoutStoryCell* cell) {
    cell->actionCallback = [this](HideoutStoryCell* tapped) { readButtonActionFromCell(tapped); };
}

void HideoutStoryLayer::readButtonActionFromCell(const HideoutStoryCell* cell) {
    // Does not test released, because pressedRead has already done so before it runs the callback.
    if (!cell || !cell->getData()) return;
    rememberScrollPosition();
    ConfigQuest* quest = ConfigQuest::getInstance();
    // ConfigQuest is a shared instance, so ids set earlier for a quest would otherwise still be
    // there when the story scene starts.
    quest->areaId = 0;
    quest->questId = 0;
    quest->questGroupId = 0;
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->storyId = cell->getData()->storyId;
    parameter->nextSceneType = SCENE_HIDEOUT_STORY;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
}
