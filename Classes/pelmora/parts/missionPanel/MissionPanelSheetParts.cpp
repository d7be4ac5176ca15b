/*
 * Fills nine layout nodes with mission cells and runs what follows from them. setPanelView makes
 * the cells and decides their states; playClearAnimation then walks those cells, so it needs
 * setPanelView first. On a selectable sheet a touch leads from the cell's callback to
 * openAchievementPopup, and from its OK button to followLink, which opens another popup or changes
 * the scene. The top layer is shared by these popups and has to be set beforehand for the links
 * that show a popup.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// The largest 32-bit int, two above kPopupZOrder, so the information popup lies over an
// achievement popup on the same layer.
constexpr int kInformationZOrder = 2147483647;

} // namespace

namespace {

// The sheet button, under its holder.
constexpr int kButtonTag = 201;

using cnlang::lang;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

MissionPanelSheetParts* MissionPanelSheetParts::create() {
    return engine::createAutoreleased<MissionPanelSheetParts>();
}

MissionPanelSheetParts::~MissionPanelSheetParts() = default;

// Null stands both for an index outside 0 to 8 and for a node the layout did not bind, so callers
// need one test.
engine::Node* MissionPanelSheetParts::getPanelNode(int index) const {
    if (index < 0 || index >= kPanelCount) return nullptr;
    return _panelNodes[static_cast<std::size_t>(index)].get();
}

bool MissionPanelSheetParts::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    engine::RefPtr<engine::Node>* slot = nullptr;
    if (member == "_buttonAddNode") {
        slot = &_buttonAddNode;
    } else {
        // Layout names count from 1 and the array from 0: "_panelNode1" fills slot 0 and
        // "_panelNode9" slot 8.
        for (int k = 1; k <= kPanelCount; ++k)
            if (member == "_panelNode" + std::to_string(k))
                slot = &_panelNodes[static_cast<std::size_t>(k - 1)];
    }
    if (!slot) return false;
    // An empty node is reported but still stored and counted as taken; later users of the slot
    // test it for null.
    if (!node)
        layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionPanelSheetParts", __LINE__);
    *slot = node;
    return true;
}

void MissionPanelSheetParts::setPanelView(const ConfigMissionPanel::MissionInfo* missions, int count,
                                          bool selectable) {
    for (int i = 0; i < kPanelCount; ++i) {
        MissionPanelParts* cell = MissionPanelParts::create();
        if (!cell) continue;
        cell->setTag(kCellTag);
        if (engine::Node* host = getPanelNode(i)) host->addChild(cell);
        // Cells beyond the list still appear, uncleared and untitled. With a count of 7, cells 0
        // to 6 show missions and cells 7 and 8 stay blank.
        if (!missions || i >= count) {
            cell->setPanelView(MissionPanelParts::PANEL_STATE_NOT_CLEAR);
            cell->setMissionTitle("");
            continue;
        }
        const ConfigMissionPanel::MissionInfo& mission = missions[i];
        // Status "1" wins over isNewClear. With status "2" and isNewClear set, a selectable sheet
        // gives CLEAR and the animation sheet NEW_CLEAR.
        MissionPanelParts::MissionPanelState state = MissionPanelParts::PANEL_STATE_CLEAR;
        if (mission.clearStatus == "1")
            state = MissionPanelParts::PANEL_STATE_NOT_CLEAR;
        else if (mission.isNewClear && !selectable)
            state = MissionPanelParts::PANEL_STATE_NEW_CLEAR;
        // The callback holds its own copy of the mission, so a later touch does not depend on the
        // caller's array.
        if (selectable && state != MissionPanelParts::PANEL_STATE_NEW_CLEAR)
            cell->setCallbackOnSelect([this, mission](MissionPanelParts*) { openAchievementPopup(mission); });
        cell->setPanelView(state);
        cell->setMissionTitle(MissionPanelAchievementPopup::withLineBreaks(mission.condText));
        cell->setRewardImage(mission.missionDispImgId);
    }
}

void MissionPanelSheetParts::addSheetButton(MissionPanelButton::MissionButtonType type,
                                            std::function<void(engine::ControlButton*)> callback) {
    auto* button = dynamic_cast<MissionPanelButton*>(PartsBase::loadUI(MissionPanelButton::kLayout));
    if (!button || !_buttonAddNode) return;
    button->setButtonType(type);
    button->setCallback(std::move(callback));
    // The tag is how both enable methods find the button again.
    button->setTag(kButtonTag);
    _buttonAddNode->addChild(button);
}

void MissionPanelSheetParts::setMissionPanelButtonEnable(bool flag) {
    if (!_buttonAddNode) return;
    if (auto* button = dynamic_cast<MissionPanelButton*>(_buttonAddNode->getChildByTag(kButtonTag)))
        button->setButtonEnable(flag);
}

// Unlike setMissionPanelButtonEnable, this also sets the button's visibility, so a button hidden
// here has to be shown again through here.
void MissionPanelSheetParts::setButtonEnable(bool flag) {
    if (!_buttonAddNode) return;
    if (auto* button = dynamic_cast<MissionPanelButton*>(_buttonAddNode->getChildByTag(kButtonTag))) {
        button->setButtonEnable(flag);
        button->setVisible(flag);
    }
}

// Runs one animation for each call, and each animation's end calls it again. If cells 2 and 5 are
// newly cleared, the first call starts cell 2 and leaves the index at 3, the second starts cell 5
// and leaves 6, and the third finds none and finishes at 9.
void MissionPanelSheetParts::playClearAnimation() {
    setMissionPanelButtonEnable(false);
    for (; _nextClearIndex < kPanelCount; ++_nextClearIndex) {
        engine::Node* host = getPanelNode(_nextClearIndex);
        auto* cell = host ? dynamic_cast<MissionPanelParts*>(host->getChildByTag(kCellTag)) : nullptr;
        if (!cell || cell->getState() != MissionPanelParts::PANEL_STATE_NEW_CLEAR) continue;
        // The return below skips the loop's own increment. Without this step the next call would
        // look at the same cell again.
        ++_nextClearIndex;
        cell->setCallBackCompleteClearAnime([this] { playClearAnimation(); });
        cell->startClearAnimation();
        return;
    }
    // Reached when no newly cleared cell is left, also on a sheet that had none. The finish
    // callback additionally needs a new clear count above 0.
    setMissionPanelButtonEnable(true);
    if (ConfigMissionPanel::getInstance()->getNewClearCount() > 0 && _finishAllClearEffect)
        _finishAllClearEffect();
}

void MissionPanelSheetParts::openAchievementPopup(const ConfigMissionPanel::MissionInfo& mission) {
    sound("11001");
    MissionPanelAchievementPopup* popup = MissionPanelAchievementPopup::createFromFile();
    if (!popup) return;
    popup->open();
    popup->setName(kPopupName);
    popup->setTitleLabel(mission.missionTitle);
    popup->setAchievementDetailLabel(mission.missionDetail);
    popup->setNaviSpeechSprite(mission.missionDetailSpeech);
    popup->setLinkButtonLabel(mission.missionLinkDescription);
    // A mission with status "2" or without a link has nowhere to lead, so its popup keeps just the
    // cancel button.
    if (mission.clearStatus == "2" || mission.missionLink == "NONE" || mission.missionLink == "EMPTY")
        popup->hideOkButton(true);
    else
        popup->setCallbackOnOkButton([this, mission] { followLink(mission); });
    popup->setCallbackOnCancelButton([](MissionPanelAchievementPopup* shown) {
        sound("11002");
        shown->close();
    });
    if (_topLayer)
        _topLayer->addChild(popup, kPopupZOrder);
    else
        addChild(popup, kPopupZOrder);
}

void MissionPanelSheetParts::followLink(const ConfigMissionPanel::MissionInfo& mission) {
    sound("11001");
    const std::string& link = mission.missionLink;
    if (link == "NOT_MET") {
        if (!_topLayer) return;
        // The action below captures this local copy and not the sheet, so hiding the popup needs
        // nothing from the sheet.
        PelmoraCoreLayer* layer = _topLayer;
        layer->viewSingleButtonPopup(
            MissionPanelAchievementPopup::withLineBreaks(mission.missionTitle), lang("02214"), lang("10001"),
            engine::CallFunc::create([layer] { layer->hidePopup(false); }), "", PartsBaseObj::_color3BMain);
        return;
    }
    if (link == "InformationDetailPopup") {
        if (!_topLayer) return;
        // Made at the first such link and reused afterwards. Closing merely hides it, which keeps
        // it a child of the layer and this plain pointer usable. If creation fails the pointer
        // stays null and the next touch tries again.
        if (!_informationPopup) {
            _informationPopup = InformationPopup::createFromFile();
            if (!_informationPopup) return;
            _informationPopup->setName("InformationPopup");
            InformationPopup* shown = _informationPopup;
            _informationPopup->setCallbackOnClosed([shown] { shown->setVisible(false); });
            _topLayer->addChild(_informationPopup, kInformationZOrder);
        }
        _informationPopup->showInformationDetail(mission.param, false, false, false);
        _informationPopup->setVisible(true);
        // A popup that is not closed gets the new detail without being opened a second time.
        if (_informationPopup->getPopupStatus() == InformationPopup::CLOSED) _informationPopup->openPopup();
        return;
    }
    if (link == "SCENE_PRINCE_STORY_LIST") {
        changeToStoryList();
        return;
    }
    const int sceneType = MissionPanelAchievementPopup::getStringToSceneType(link);
    if (sceneType == 0) {
        // Scene 0 is no screen: an unknown link would leave the player nowhere.
        engine::log(engine::LogLevel::Warn, "MissionPanelSheetParts: unknown mission link %s; ignored",
                    link.c_str());
        return;
    }
    // These settings are written before the scene change, so they are in place when the next scene
    // is built.
    if (link == "SCENE_GACHA_TOP") {
        ConfigGacha::getInstance()->setGachaMode(ConfigGacha::GACHA_MODE_FRIEND_POINT);
        ConfigGacha::getInstance()->setReturnGachaId(0);
    } else if (link == "SCENE_QUEST_MAP_DETAIL") {
        ConfigQuest::getInstance()->areaGroupId = mission.param;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}
