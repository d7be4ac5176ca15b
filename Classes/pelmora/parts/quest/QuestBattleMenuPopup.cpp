/*
 * Runs the pause menu of a quest battle, with one layout for each play mode and one class behind
 * them all. createPopup loads the layout, the setters fill whichever members that layout has, and
 * show hangs the menu from the root node. Give up, option and resume share one path: select stores
 * the button, then close reports it to buttonCallback and removes the menu. The skill button
 * instead opens a list over the menu and hides the body meanwhile. Between onEnter and onExit the
 * menu also borrows the application's wait manager role and gives it back.
 */
#include "Classes/pelmora/parts/quest/QuestBattleMenuPopup.h"

#include "Classes/pelmora/parts/quest/QuestBattleSkillList.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kGiveupEnabledImage = "images/ui/btn_00004.png";
constexpr const char* kGiveupDisabledImage = "images/ui/btn_00041.png";

} // namespace

// Any mode without a case of its own gets the normal menu's layout.
const char* QuestBattleMenuPopup::layoutFor(Mode mode) {
    switch (mode) {
    case MODE_SCORE:
        return "ccbi/parts/quest/QuestBattleScoreModeMenuPopup";
    case MODE_PUZZLE_MISSION:
        return "ccbi/parts/quest/QuestBattlePuzzleMissionMenuPopup";
    case MODE_SCORE_ATTACK:
        return "ccbi/parts/quest/QuestBattleScoreAttackMenuPopup";
    default:
        return "ccbi/parts/quest/QuestBattleMenuPopup";
    }
}

QuestBattleMenuPopup* QuestBattleMenuPopup::create() {
    return engine::createAutoreleased<QuestBattleMenuPopup>();
}

// Returns null, after logging the path, when the layout gives no menu. The players are kept for
// the skill list that pressedSkill opens.
QuestBattleMenuPopup* QuestBattleMenuPopup::createPopup(Mode mode, const std::vector<QuestPlayer*>& players) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(layoutFor(mode));
    reader->release();
    auto* popup = dynamic_cast<QuestBattleMenuPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestBattleMenuPopup: no menu from %s", layoutFor(mode));
        return nullptr;
    }
    // Only the normal layout is moved, down by a quarter of the hidden view height: 80 hidden
    // units lower it by 20.
    if (mode == MODE_NORMAL) {
        if (engine::Node* container = popup->getMember("_container"))
            container->setPositionY(container->getPositionY() - PlatformUtils::getViewHiddenHeight() / 4);
    }
    popup->partyPlayers = players;
    return popup;
}

QuestBattleMenuPopup::~QuestBattleMenuPopup() {
    // Gives back the reference taken in onAssignCCBMemberVariable.
    if (txt_hiscore) txt_hiscore->release();
}

void QuestBattleMenuPopup::onEnter() {
    // Read before the base class enters, because entering makes this menu the wait manager;
    // afterwards the previous one could no longer be found here.
    _screenWaitManager = ApplicationManager::getInstance()->getWaitManager();
    PelmoraCoreLayer::onEnter();
}

void QuestBattleMenuPopup::onExit() {
    // The layer took the deferred scene changes on entering; left with them, a change asked
    // for after the menu has gone would reach a freed menu.
    ApplicationManager* app = ApplicationManager::getInstance();
    // Hands the role back only while this menu still holds it, so a manager installed later by
    // someone else is not overwritten.
    if (app->getWaitManager() == this) app->setWaitManager(_screenWaitManager);
    _screenWaitManager = nullptr;
    PelmoraCoreLayer::onExit();
}

bool QuestBattleMenuPopup::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "txt_hiscore") {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) engine::log(engine::LogLevel::Error, "QuestBattleMenuPopup: txt_hiscore is not a label");
        // The new label is retained before the old one is released, so binding the same node twice
        // cannot free it in between. A node that is not a label leaves the member null, which
        // setHiscoreVisable and the destructor both allow.
        if (label) label->retain();
        if (txt_hiscore) txt_hiscore->release();
        txt_hiscore = label;
        return true;
    }
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestBattleMenuPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<QuestBattleMenuPopup> kButtons[] = {
        {"pressed_btn_giveup:", &QuestBattleMenuPopup::pressedGiveup},
        {"pressed_btn_option:", &QuestBattleMenuPopup::pressedOption},
        {"pressed_btn_resume:", &QuestBattleMenuPopup::pressedResume},
        {"pressed_btn_skill:", &QuestBattleMenuPopup::pressedSkill},
    };
    // Controls that belong to another target are left unresolved, so a nested part's button of the
    // same name does not act on this menu.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

engine::Node* QuestBattleMenuPopup::getMember(const std::string& name) const {
    return getObject(name.c_str());
}

// Climbs to the node without a parent and adds the menu there; a null node leaves the menu
// unattached.
void QuestBattleMenuPopup::show(engine::Node* anyNode) {
    if (!anyNode) return;
    engine::Node* top = anyNode;
    while (top->getParent())
        top = top->getParent();
    top->addChild(this);
}

void QuestBattleMenuPopup::close(bool notify) {
    // The callback may drop the last other reference to the menu.
    retain();
    // The callback runs while the menu is still in the scene, and gets the button that select
    // stored beforehand.
    if (notify && buttonCallback) buttonCallback(selectedButton);
    removeFromParent();
    release();
}

// The layouts differ in their members, so a label that is absent is skipped; this lets the setters
// be called in any mode.
void QuestBattleMenuPopup::setLabel(const char* member, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(getMember(member))) label->setString(text);
}

void QuestBattleMenuPopup::setTitle(const std::string& title) {
    setLabel("_title", title);
}

void QuestBattleMenuPopup::setStageStep(int current, int count) {
    setLabel("_stageNum", std::to_string(current) + "/" + std::to_string(count));
}

void QuestBattleMenuPopup::setScore(long score) {
    setLabel("_scoreNum", PartsBaseObj::longToStringWithComma(score, false));
}

void QuestBattleMenuPopup::setHiscore(long score) {
    setLabel("_hiscoreNum", PartsBaseObj::longToStringWithComma(score, false));
}

void QuestBattleMenuPopup::setHiscoreVisable(bool visible) {
    if (txt_hiscore) txt_hiscore->setVisible(visible);
}

void QuestBattleMenuPopup::setScoreAttack(int turnCount, int maxDamage, long hiscore) {
    const std::string turns = std::to_string(turnCount);
    setLabel("_turnNum", CCINIParserManager::getInstance()->getCNLang("02396", "1", turns.c_str()));
    setLabel("_maxDamageNum", PartsBaseObj::longToStringWithComma(maxDamage, false));
    setHiscore(hiscore);
}

void QuestBattleMenuPopup::setGiveupEnable(bool enable) {
    auto* button = dynamic_cast<engine::ControlButton*>(getMember("btn_giveup"));
    if (!button) return;
    // Set before the image is loaded, so the button still obeys the flag when the texture is
    // unavailable.
    button->setEnabled(enable);
    const char* image = enable ? kGiveupEnabledImage : kGiveupDisabledImage;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
    if (!texture) return;
    // Both states get the same image, because the flag has already chosen it, and each state gets
    // a sprite of its own.
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::DISABLED})
        if (auto* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
    // Fits the button to the size of the new image.
    button->setPreferredSize(texture->getContentSize());
}

// Mission id 0 means no mission and hides the cell. For any other id the cell receives a callback
// that opens the hint text in a popup on top of this menu.
void QuestBattleMenuPopup::setPuzzleMission(long missionId, long progress) {
    auto* cell = dynamic_cast<MissionEventCell*>(getMember("ccb_mission"));
    if (!cell) return;
    cell->setVisible(missionId != 0);
    if (missionId == 0) return;
    cell->setMission(static_cast<int>(missionId), progress, [this](const std::string& hint) {
        EventHintPopup* popup = EventHintPopup::createMissionHint(hint);
        if (!popup) return;
        // invokeClickedKeyBackButton finds the open hint by this name.
        popup->setName(EventHintPopup::kNodeName);
        popup->callbackOnClose = [](EventHintPopup* shown) { shown->removeFromParent(); };
        addChild(popup, 2147483646);
    });
}

void QuestBattleMenuPopup::setPuzzleMissionBoostItem(const std::vector<int>& bonusEffectIds) {
    engine::Node* node = getMember("node_boost_item");
    if (!node) return;
    node->setVisible(!bonusEffectIds.empty());
    engine::Node* icons = getMember("node_boost_item_icon");
    if (!icons) return;
    // The usable sprites are gathered before any is placed, because the starting position depends
    // on their number. Ids without a row, an image name or a file are dropped and leave no hole
    // between the icons.
    std::vector<engine::Sprite*> sprites;
    for (int id : bonusEffectIds) {
        if (!MPuzzleBonusEffectDao::isById(id)) continue;
        const std::string& image = MPuzzleBonusEffectDao::selectById(id).selectedEffectImg;
        if (image.empty() || !engine::FileUtils::getInstance()->isFileExist(image)) continue;
        if (engine::Sprite* sprite = engine::Sprite::create(image)) sprites.push_back(sprite);
    }
    // Icons 65 wide, 3.3333 apart, centred on the node.
    const float n = static_cast<float>(sprites.size());
    const float gap = sprites.size() >= 3 ? 3.3333333f * (n - 1) : 0.0f;
    // x is the centre of the first icon, hence the half width of 32.5. Three icons take 195 plus a
    // gap of 6.67, so they stand at about -68.33, 0 and 68.33; a single icon stands at 0.
    float x = 32.5f - (65.0f * n + gap) / 2;
    for (engine::Sprite* sprite : sprites) {
        sprite->setPositionX(x);
        icons->addChild(sprite);
        x += 68.333336f;
    }
}

// The button is stored before close, which passes it to buttonCallback. onCloseCallback runs
// earlier, with the menu still in the scene. close comes last because it may free the menu, so no
// member may be touched after it.
void QuestBattleMenuPopup::select(int button, const char* sound) {
    PelmoraSoundManager::getInstance()->playSE(sound, false);
    selectedButton = button;
    if (onCloseCallback) onCloseCallback();
    close(true);
}

void QuestBattleMenuPopup::pressedGiveup(engine::Ref*, unsigned int) {
    select(BUTTON_GIVE_UP, "11001");
}

void QuestBattleMenuPopup::pressedOption(engine::Ref*, unsigned int) {
    select(BUTTON_OPTION, "11001");
}

void QuestBattleMenuPopup::pressedResume(engine::Ref*, unsigned int) {
    select(BUTTON_RESUME, "11002");
}

void QuestBattleMenuPopup::pressedSkill(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    // The menu stays open with its body hidden until the list closes.
    QuestBattleSkillList* list = QuestBattleSkillList::createPopup(partyPlayers);
    // The hidden body waits for QuestBattleSkillList to close, so it is hidden only once the
    // list exists: without a list nothing would show it again.
    if (!list) return;
    engine::Node* container = getMember("_container");
    if (container) container->setVisible(false);
    list->setName(QuestBattleSkillList::kPopupName);
    // The list's callback holds its own reference to the body, so the node stays valid until the
    // list closes, even if the menu has gone by then. A layout without a container leaves it
    // empty, and the callback then does nothing.
    engine::RefPtr<engine::Node> keep(container);
    list->setOnCloseCallback([keep] {
        if (keep) keep->setVisible(true);
    });
    list->show(this);
}

// The back key closes one level at a time: first an open mission hint, otherwise the menu itself,
// just as the resume button does.
void QuestBattleMenuPopup::invokeClickedKeyBackButton() {
    if (engine::Node* hint = getChildByName(EventHintPopup::kNodeName)) {
        // An open mission hint takes the key and closes through its own back button.
        if (auto* popup = dynamic_cast<EventHintPopup*>(hint))
            popup->keyBackClicked();
        else
            hint->removeFromParent();
        return;
    }
    // pressedResume ignores both arguments, so no sender is needed.
    pressedResume(nullptr, 32);
}
