// The battle's own popups: the menu and what it leads to, the lost-battle flow, the tips
// that end a lost or abandoned battle, and which popup the back key acts on. Buttons write
// the answer into the popup's tag and close it; the popup's closed step reads the tag.
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowRequest.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/MTips.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/pelmora/logic/TipsLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/QuestBattleMenuPopup.h"
#include "Classes/pelmora/parts/quest/QuestBattleSkillList.h"
#include "Classes/pelmora/parts/quest/QuestContinueConfirmPopup.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace {
// The menu's popup id.
constexpr int kPopupMenu = 11001;
// The notice is not kept in a member; this name is how closePopupTargetMarkDisable finds it again.
constexpr const char* kTargetMarkDisableName = "pelmora-popup-TargetMarkDisable";

constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
constexpr const char* kBaseLayout = "ccbi/parts/common/PelmoraPopupBase";
constexpr const char* kNegativeImage = "images/ui/btn_00007.png";
constexpr const char* kPositiveImage = "images/ui/btn_00004.png";
const engine::Size kButtonSize(PelmoraPopupBase::kDefaultButtonWidth, PelmoraPopupBase::kButtonHeight);

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

// Climbs to the ancestor without a parent: a lone node gives itself, null gives null. Popups found
// by name hang directly under this root, so adding and searching must both start from it.
engine::Node* topOf(engine::Node* node) {
    while (node && node->getParent())
        node = node->getParent();
    return node;
}

// Makes an empty popup that is in no node tree yet: the caller adds the texts and attaches it. A
// missing layout or one with another root class gives null, so each caller needs a way on without
// the popup.
PelmoraPopupBase* readBasePopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kBaseLayout);
    reader->release();
    auto* popup = dynamic_cast<PelmoraPopupBase*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestBattle: no popup from %s", kBaseLayout);
        return nullptr;
    }
    // Done before the popup is handed out, so callers can add titles and buttons straight away.
    popup->initPopup();
    return popup;
}

// The answer of a button: its cue, the tag (none when tag is 0), then the close.
engine::CallFunc* answer(PelmoraPopupBase* popup, const char* cue, int tag) {
    // The tag is written before close because the closed step decides by it. The popup is captured
    // as a plain pointer, so the button must not outlive it.
    return engine::CallFunc::create([popup, cue, tag] {
        playSE(cue);
        if (tag) popup->setTag(tag);
        popup->close();
    });
}

void addTwoButtons(PelmoraPopupBase* popup) {
    popup->addItemButtonGroupSettings(
        {{text("01297"), kNegativeImage, answer(popup, "11002", QuestBattlePopups::kPopupTagNegative)},
         {text("01298"), kPositiveImage, answer(popup, "11001", QuestBattlePopups::kPopupTagPositive)}},
        kButtonSize);
}

// A tag of 0 leaves the popup's tag untouched, which suits a popup whose closed step has only one
// way on.
void addOneButton(PelmoraPopupBase* popup, int tag) {
    popup->addItemButtonGroupSettings({{text("10001"), kPositiveImage, answer(popup, "11001", tag)}},
                                      kButtonSize);
}

// An offset in layout units, negative for downwards: a visible height of 640 gives -160.
float quarterBelow() {
    return -0.25f * engine::Director::getInstance()->getVisibleSize().height;
}

} // namespace

// --- text popups ---

PelmoraPopupBase* QuestBattlePopups::popupCommon(const std::vector<std::string>& lines, int fontSize) {
    // Comes back attached to the root but not opened: the caller still adds the buttons and the
    // closed step, then calls open.
    PelmoraPopupBase* popup = readBasePopup();
    if (!popup) return nullptr;
    for (const std::string& line : lines)
        popup->addTitleString(line, palette::PartsBaseObj::_color3BMain, kFont, fontSize);
    topOf(screenLayer())->addChild(popup);
    return popup;
}

PelmoraPopupBase* QuestBattlePopups::popupCommonWithCaption(const std::string& caption,
                                                            const std::vector<std::string>& lines,
                                                            int fontSize) {
    PelmoraPopupBase* popup = readBasePopup();
    if (!popup) return nullptr;
    popup->addTitleString(caption, palette::PartsBaseObj::_color3BSubBeige, kFont, fontSize);
    for (const std::string& line : lines)
        popup->addTitleString(line, palette::PartsBaseObj::_color3BMain, kFont, fontSize);
    // Attached to the screen layer, not the root, so a search by name among the root's children
    // does not find this popup; its user keeps it in a member instead.
    screenLayer()->addChild(popup, kPopupLocalZOrder);
    return popup;
}

// --- the menu ---

bool QuestBattlePopups::showPopup(int popupId, PopupCallback, float, bool retreatAllowed) {
    // One popup at a time. These pointers are the record of what is open, so each closed step has
    // to reset its own to null, or the menu could never be opened again.
    if (_menuPopup || _tipsPopup || _continueConfirmPopup || _shopCoinListPopup || _retireConfirmPopup ||
        _optionPopup)
        return false;
    // Covers a popup the layer holds that none of the members above knows of.
    if (screenLayer()->getCurrentPopup() && screenLayer()->getCurrentPopup()->isOpen()) return false;
    if (_finishMissingErrorPopup || _finishValidateErrorPopup || _continueRemindPopup) return false;
    // No menu once the quest is cleared or lost.
    if (getRestorePhase() == RESTORE_PHASE_QUEST_CLEAR || getRestorePhase() == RESTORE_PHASE_QUEST_LOSE)
        return false;
    // Outside these two modes the battle is in the middle of something the menu must not
    // interrupt.
    if (getQuestMode() != QUEST_MODE_READY && getQuestMode() != QUEST_MODE_PLAYER_TURN) return false;
    if (getPauseCount() > 0) return false;
    // A skill question left open would stay answerable under the menu.
    skills().closeSkillConfirmPopup();
    pauseInternal();
    if (popupId != kPopupMenu) return false;
    playSE("11001");
    popupBattleMenu(retreatAllowed);
    // False also when the menu could not be made; popupBattleMenu has then resumed the battle
    // itself.
    return _menuPopup != nullptr;
}

// Expects a paused battle and does not pause it again, since it is also the way back from the
// retire question and the option popup. The mode is the first match in the order score mode,
// puzzle mission, score attack, normal.
void QuestBattlePopups::popupBattleMenu(bool retreatAllowed) {
    QuestBattleMenuPopup::Mode mode = QuestBattleMenuPopup::MODE_NORMAL;
    if (isScoreModeBattle())
        mode = QuestBattleMenuPopup::MODE_SCORE;
    else if (isPuzzleMissionBattle())
        mode = QuestBattleMenuPopup::MODE_PUZZLE_MISSION;
    else if (getConfig() && getConfig()->isScoreAttack)
        mode = QuestBattleMenuPopup::MODE_SCORE_ATTACK;
    QuestBattleMenuPopup* menu = QuestBattleMenuPopup::createPopup(mode, getPlayerList());
    if (!menu) {
        // Without a menu nothing would ever resume the battle.
        resumeInternal(0);
        return;
    }
    _menuPopup = menu;
    const ConfigQuest* quest = ConfigQuest::getInstance();
    menu->setScore(getConfig() ? static_cast<long>(getConfig()->getScore()) : 0);
    if (mode == QuestBattleMenuPopup::MODE_PUZZLE_MISSION) {
        // The quest state keeps the event's high score with the last mission result.
        menu->setHiscore(
            static_cast<long>(PartsBaseReader::getDataLL(quest->puzzleMissionResult, "eventHighScore")));
        // With no mission logic the progress shows as 0 and the menu still opens.
        menu->setPuzzleMission(getConfig() ? getConfig()->puzzleMissionId : 0,
                               getPuzzleMissionLogic() ? static_cast<long>(getPuzzleMissionLogic()->_progress)
                                                       : 0);
        menu->setPuzzleMissionBoostItem(quest->getBonusEffectIdList());
    } else if (mode == QuestBattleMenuPopup::MODE_SCORE_ATTACK) {
        // The configuration needs no null test in this branch: the score-attack mode is chosen
        // above only when it exists.
        menu->setScoreAttack(getConfig()->turnCount, getConfig()->maxDamage,
                             static_cast<long>(ScoreAttackLogic::getHighScore(quest->questGroupId)));
    } else {
        menu->setHiscore(getConfig() ? static_cast<long>(getConfig()->scoreModeInfo.weeklyHiscore) : 0);
    }
    // The ultimate score mode has a fixed title in place of the quest's and hides the high score
    // set above.
    menu->setTitle(isScoremodeUltimate() ? text("10182") : quest->getQuestTitle());
    menu->setHiscoreVisable(!isScoremodeUltimate());
    // Matches setStageIndex, which labels this battle 1/1 whatever its real stage count is.
    if (getConfig() && getConfig()->isTwelfthLastBossBattle(false))
        menu->setStageStep(1, 1);
    else
        menu->setStageStep(currentStageIndex(), getStageNum());
    // Give-up and option leave the battle paused and pass this method on as their way back, with
    // the same retreat permission, so a declined retire shows the menu again. Any other button
    // resumes the battle.
    menu->setCallback([this, retreatAllowed](int button) {
        if (button == QuestBattleMenuPopup::BUTTON_GIVE_UP)
            popupRetireConfirm([this, retreatAllowed] { popupBattleMenu(retreatAllowed); });
        else if (button == QuestBattleMenuPopup::BUTTON_OPTION)
            popupOption([this, retreatAllowed] { popupBattleMenu(retreatAllowed); });
        else
            resumeInternal(0);
        return true;
    });
    // Without this reset showPopup would go on refusing and the back key would be sent to a closed
    // menu.
    menu->setOnCloseCallback([this] { _menuPopup = nullptr; });
    menu->setGiveupEnable(retreatAllowed);
    menu->show(screenLayer());
}

// The new settings take effect when the popup closes: the skill cut-in choice is read back from
// the option manager and the animation speed is refreshed.
void QuestBattlePopups::popupOption(Done onClose) {
    const bool autoAvailable = isAutoEnabled();
    QuestOptionPopup* popup = QuestOptionPopup::createPopup(
        isTimeScaleFixed(), autoAvailable,
        [this, onClose] {
            PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
            setShowSkillCutIn(options->getSkillCutIn());
            updateAnimationSpeed();
            // Reset before onClose, which may open the menu again: while this pointer is set, the
            // back key is swallowed and showPopup refuses.
            _optionPopup = nullptr;
            if (onClose) onClose();
        },
        false);
    _optionPopup = popup;
    if (!popup) {
        // Without the popup the paused battle would be left with nothing open.
        if (onClose) onClose();
        return;
    }
    topOf(screenLayer())->addChild(popup);
    popup->open();
}

// --- retire ---

PelmoraPopupBase* QuestBattlePopups::popupPuzzleMissionRetire() {
    PelmoraPopupBase* popup = readBasePopup();
    if (!popup) return nullptr;
    const engine::Color3B& main = palette::PartsBaseObj::_color3BMain;
    popup->addTitleString(text("01284"), main, kFont, 12);
    // The title and these four lines make up the question; the last stands out in the attention
    // colour.
    const std::pair<const char*, const engine::Color3B*> lines[] = {
        {"01285", &main},
        {"01286", &main},
        {"01287", &main},
        {"01288", &palette::PartsBaseObj::_color3BAttention}};
    for (const auto& [id, colour] : lines) {
        PopupItemString* item = popup->addItemString(text(id), *colour, kFont, 12);
        // A line that cannot be made is left out and the rest of the question still shows.
        if (!item) continue;
        item->setTopSpacing(2);
        item->setDialogAlignment(kDialogItemAlignmentLeft);
        item->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        // Left alignment shows only inside a box wider than the text, so the width is fixed at 260
        // while the height stays as measured.
        item->setDimensions(engine::Size(260, item->getItemContentSize().height));
    }
    topOf(screenLayer())->addChild(popup);
    return popup;
}

// Like the other retire questions it comes back without buttons and unopened; popupRetireConfirm
// adds both.
PelmoraPopupBase* QuestBattlePopups::popupRepetitionTicketRetire() {
    PelmoraPopupBase* popup = readBasePopup();
    if (!popup) return nullptr;
    popup->addTitleString(text("01289"), palette::PartsBaseObj::_color3BMain, kFont, 12);
    popup->addTitleString(text("01290"), palette::PartsBaseObj::_color3BAttention, kFont, 12);
    screenLayer()->addChild(popup);
    return popup;
}

// Picks one question by battle kind, then treats them all alike. The order decides when several
// apply: a puzzle mission with 2 repetition tickets in use gets the mission's question, not the
// ticket's.
void QuestBattlePopups::popupRetireConfirm(Done onCancel, Done onMissing) {
    PelmoraPopupBase* popup = nullptr;
    if (isPuzzleMissionBattle())
        popup = popupPuzzleMissionRetire();
    else if (ConfigQuest::getInstance()->repetitionTicketUseCount > 0)
        popup = popupRepetitionTicketRetire();
    else if (isScoreModeBattle())
        popup = popupCommon({text("01300"), text("01301")}, 12);
    else
        popup = popupCommon({text("01302"), text("01303"), text("01301")}, 12);
    _retireConfirmPopup = popup;
    if (!popup) {
        // The menu has closed and the battle is paused: with nothing open the player would
        // be held for good. The caller's road for it, else the question's no: back to where
        // it was asked.
        if (onMissing)
            onMissing();
        else if (onCancel)
            onCancel();
        return;
    }
    addTwoButtons(popup);
    // The tag is read before removeFromParent, which may free the popup. The member is reset
    // before the answer is acted on, because onCancel may open the menu or the continue question,
    // and the back key would otherwise still act on this popup.
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup, onCancel] {
                           const int tag = popup->getTag();
                           popup->removeFromParent();
                           _retireConfirmPopup = nullptr;
                           if (tag == kPopupTagPositive)
                               finish().applyGameOver();
                           else if (tag == kPopupTagNegative && onCancel)
                               onCancel();
                       }));
    popup->open();
}

// --- the end of a lost or abandoned battle ---

void QuestBattlePopups::popupTips() {
    // The tips category follows the battle kind, first match first; a quest that allows a continue
    // gets its own only when it is neither score mode nor puzzle mission.
    TipsPlaceType place = TIPS_PLACE_QUEST_BATTLE;
    if (isScoreModeBattle())
        place = TIPS_PLACE_SCORE_MODE_BATTLE;
    else if (isPuzzleMissionBattle())
        place = TIPS_PLACE_PUZZLE_MISSION_BATTLE;
    else if (isContinueEnableQuest())
        place = TIPS_PLACE_CONTINUE_QUEST_BATTLE;
    // This battle shows one fixed text; the others take a tip from the category chosen above.
    const std::string tip = getConfig() && getConfig()->isTwelfthLastBossBattle(true)
                                ? text("01291")
                                : TipsLogic::getTipsWithCateogory(place).tipsText;
    PelmoraPopupBase* popup = popupCommonWithCaption(text("01292"), {tip}, 16);
    _tipsPopup = popup;
    if (!popup) {
        // Without the tips the battle would stop here: its button's road is taken at once.
        closeTipsAndRetire();
        return;
    }
    // Tag 0, as closing can only lead to the retire and the closed step reads no tag.
    addOneButton(popup, 0);
    popup->setBasePosition(engine::Vec2(0, quarterBelow()));
    // When finishedSectionTutorial answers true, the retire is handed to the tutorial as its wait
    // command and runs from there; otherwise it follows at once.
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                           _tipsPopup = nullptr;
                           popup->removeFromParent();
                           if (tutorials().finishedSectionTutorial())
                               tutorials().setSectionTutorialWaitCommand([this] { closeTipsAndRetire(); });
                           else
                               closeTipsAndRetire();
                       }));
    popup->open();
}

// The single exit of a lost or abandoned battle: exactly one request goes out, chosen by battle
// kind. The order counts, as a battle of two kinds takes the first branch that fits.
void QuestBattlePopups::closeTipsAndRetire() {
    if (isScoreModeBattle()) {
        requests().sendToScoreModePlayFinish();
    } else if (getConfig() && getConfig()->isRankingEventBattle()) {
        sendToRankingBattleFinishOnRetire();
    } else if (isPuzzleMissionBattle()) {
        // The discard flag goes into the quest state before the finish request is made, so the
        // request is built with it already set.
        ConfigQuest::getInstance()->setDiscardFlg(true);
        requests().sendToPuzzleMissionFinish();
    } else {
        sendToRetire();
    }
}

// --- the lost-battle flow ---

void QuestBattlePopups::popupContinueConfirm() {
    // The hub of the lost-battle flow. Yes with stones asks once more through the reminder, yes
    // without stones offers the purchase, no leads to the retire question; backing out of any of
    // these comes back here with a newly made popup.
    QuestContinueConfirmPopup* popup = QuestContinueConfirmPopup::createPopup();
    _continueConfirmPopup = popup;
    if (!popup) {
        // Nothing to ask the continue with: the lost battle goes on to its end, as a
        // confirmed retire does, rather than stopping with nothing on the screen.
        finish().applyGameOver();
        return;
    }
    // The two button callbacks only record the answer and close. What follows is decided in the
    // closed step, so a new popup is not opened while this one is still closing.
    popup->setCallbackOnOk([](QuestContinueConfirmPopup* p) {
        playSE("11001");
        p->setTag(kPopupTagPositive);
        p->close();
    });
    popup->setCallbackOnCancel([](QuestContinueConfirmPopup* p) {
        playSE("11002");
        p->setTag(kPopupTagNegative);
        p->close();
    });
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                           const int tag = popup->getTag();
                           // Taken with the tag before the popup leaves the tree, so the branches
                           // below work on values and not on the popup.
                           const bool stones = popup->hasStone();
                           // Removing the popup from its parent may drop the last reference to it;
                           // this one keeps it alive until the release at the end of the step.
                           popup->retain();
                           popup->removeFromParent();
                           _continueConfirmPopup = nullptr;
                           if (tag == kPopupTagPositive && stones) {
                               CommonRemindPopup* remind = CommonRemindPopup::createPopup();
                               _continueRemindPopup = remind;
                               if (remind) {
                                   remind->setName("popupContinueConfirm");
                                   remind->setDisplayText(text("01299"));
                                   if (getConfig() && getConfig()->isScoreAttack)
                                       remind->setDisplayAttentionText(text("01283"));
                                   // The only place in these popups that sends the continue,
                                   // reached after two confirmations. The pointer is reset first
                                   // so that nothing counts as open while the request runs.
                                   remind->setCallbackOnSelect([this](CommonRemindPopup* r) {
                                       playSE("11001");
                                       r->close();
                                       _continueRemindPopup = nullptr;
                                       requests().sendToContinue();
                                   });
                                   // Declining the reminder does not give the battle up: the
                                   // continue question is asked again.
                                   remind->setCallbackOnClose([this](CommonRemindPopup* r) {
                                       playSE("11002");
                                       r->close();
                                       _continueRemindPopup = nullptr;
                                       popupContinueConfirm();
                                   });
                                   remind->open();
                                   remind->show(screenLayer());
                               } else {
                                   // Without the reminder the lost battle would stop with
                                   // nothing on the screen: the continue question comes back
                                   // (nothing paid is sent unconfirmed).
                                   engine::log(engine::LogLevel::Error,
                                               "QuestBattlePopups: no continue reminder; asking again");
                                   popupContinueConfirm();
                               }
                           } else if (tag == kPopupTagPositive) {
                               // Yes was chosen without stones, so there is nothing to pay with
                               // yet.
                               popupStoneBuyConfirm();
                           } else if (tag == kPopupTagNegative) {
                               // No retire question: the continue was declined, the battle
                               // ends (asking the continue again would never let it end).
                               popupRetireConfirm([this] { popupContinueConfirm(); },
                                                  [this] { finish().applyGameOver(); });
                           }
                           popup->release();
                       }));
    // The score-attack warning appears here and again in the reminder, so it is seen before each
    // confirmation.
    if (getConfig() && getConfig()->isScoreAttack) popup->setDispAttentionText(text("01283"));
    popup->show(screenLayer());
    popup->open();
}

// Asks whether to buy stones: yes opens the coin list, no goes back to the continue question. It
// is kept in no member, so showPopup's pointer tests do not see it.
void QuestBattlePopups::popupStoneBuyConfirm() {
    PelmoraPopupBase* popup = popupCommon({text("01295"), text("01296")}, 16);
    if (!popup) {
        // Back to the continue question rather than nothing on a paused battle.
        popupContinueConfirm();
        return;
    }
    addTwoButtons(popup);
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                           const int tag = popup->getTag();
                           popup->removeFromParent();
                           if (tag == kPopupTagPositive)
                               popupBuyCoinList();
                           else if (tag == kPopupTagNegative)
                               popupContinueConfirm();
                       }));
    // The back key looks this name up among the root's children, which works because popupCommon
    // attaches there.
    popup->setName(kStoneBuyConfirmName);
    popup->open();
}

// Shown when the lost battle cannot be continued. Its one button leads to the tips and from there
// to the retire.
void QuestBattlePopups::popupContinueDisable() {
    PelmoraPopupBase* popup = popupCommon({text("01293"), text("01294")}, 16);
    if (!popup) {
        // Its button's road at once, rather than a lost battle with nothing on the screen.
        popupTips();
        return;
    }
    addOneButton(popup, kPopupTagPositive);
    popup->setCallback(nullptr, engine::CallFunc::create([this, popup] {
                           const int tag = popup->getTag();
                           popup->removeFromParent();
                           // Only the positive tag moves the battle on, so whatever closes this
                           // popup has to set that tag first, as the button and the back key both
                           // do.
                           if (tag == kPopupTagPositive) popupTips();
                       }));
    popup->setBasePosition(engine::Vec2(0, quarterBelow()));
    popup->setName(kContinueDisableName);
    popup->setLocalZOrder(kPopupLocalZOrder);
    popup->open();
}

// --- the target-mark notice ---

void QuestBattlePopups::popupTargetMarkDisable() {
    PelmoraPopupBase* popup = popupCommon({text("01309")}, 16);
    // Nothing waits for this notice, so a failure needs no other way on.
    if (!popup) return;
    addOneButton(popup, kPopupTagPositive);
    // No answer to read: closing just takes the notice out of the tree.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    popup->setBasePosition(engine::Vec2(0, quarterBelow()));
    popup->setName(kTargetMarkDisableName);
    popup->setLocalZOrder(kPopupLocalZOrder);
    popup->open();
}

bool QuestBattlePopups::closePopupTargetMarkDisable(bool playSound) {
    // Looks at the root's direct children only. The cast turns both a missing child and one of
    // another class into null, so the result below simply says whether a notice was there to
    // close.
    auto* popup =
        dynamic_cast<PelmoraPopupBase*>(topOf(screenLayer())->getChildByName(kTargetMarkDisableName));
    if (!popup) return false;
    if (playSound) playSE("11002");
    // The same tag the button writes, so both ways of closing leave the popup in the same state.
    popup->setTag(kPopupTagPositive);
    popup->close();
    return true;
}

// --- the back key ---

bool QuestBattlePopups::keyBackClickedPopup(engine::Event* event) {
    // The key acts on one popup only, the first that matches below, so the order of the tests is
    // the priority. The result is true on every path, even when nothing reacts to the key.
    engine::Node* root = topOf(screenLayer());
    auto named = [root](const char* name) {
        return dynamic_cast<PelmoraPopupBase*>(root->getChildByName(name));
    };
    // A popup already closing holds the player's answer in its tag: the key must not
    // rewrite it (a confirmed continue would become the retire question).
    auto answerBack = [](PelmoraPopupBase* popup, int tag) {
        const int state = popup->getState();
        if (state == PelmoraPopupBase::kClosing || state == PelmoraPopupBase::kClosed) return;
        playSE("11002");
        if (tag) popup->setTag(tag);
        popup->close();
    };
    if (_optionPopup) return true; // the option popup takes its own keys
    if (_retireConfirmPopup) {
        // Back means no here: the closed step runs as if the negative button had been pressed, so
        // the caller's cancel route is taken.
        answerBack(_retireConfirmPopup, kPopupTagNegative);
    } else if (_continueRemindPopup) {
        // The reminder works with callbacks and not with a tag, so answerBack does not fit; these
        // steps repeat what its own close callback does.
        CommonRemindPopup* remind = _continueRemindPopup;
        playSE("11002");
        remind->close();
        _continueRemindPopup = nullptr;
        popupContinueConfirm();
    } else if (_continueConfirmPopup) {
        answerBack(_continueConfirmPopup, kPopupTagNegative);
    } else if (_tipsPopup) {
        // No tag to write, as closing the tips has a single outcome.
        answerBack(_tipsPopup, 0);
    } else if (PelmoraPopupBase* disable = named(kContinueDisableName)) {
        // Positive although the key means back: this notice has one button, and its closed step
        // does nothing on another tag, which would leave the lost battle with nothing on the
        // screen.
        answerBack(disable, kPopupTagPositive);
    } else if (PelmoraPopupBase* buy = named(kStoneBuyConfirmName)) {
        // Counts as declining the purchase, so the continue question returns.
        answerBack(buy, kPopupTagNegative);
    } else if (_shopCoinListPopup) {
        _shopCoinListPopup->keyBackClicked(event);
    } else if (auto* list = dynamic_cast<QuestBattleSkillList*>(
                   root->getChildByName(QuestBattleSkillList::kPopupName))) {
        // Handled as a press of the list's own OK button, so the list goes through its usual
        // closing steps.
        list->onClickedOkButton(nullptr, 32);
    } else if (_menuPopup) {
        // The menu decides for itself what back means, and its callback set in popupBattleMenu
        // carries the result on.
        _menuPopup->invokeClickedKeyBackButton();
    } else if (CanUseSysReturnBtn()) {
        // With nothing open the key asks for the menu, retreat allowed. showPopup still applies
        // its own tests, so the key may have no effect, for instance outside the ready and
        // player-turn modes.
        showPopup(kPopupMenu, nullptr, 0, true);
    }
    return true;
}

QuestBattlePopups::~QuestBattlePopups() = default;
