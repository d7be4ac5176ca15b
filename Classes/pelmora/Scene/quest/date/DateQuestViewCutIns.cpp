// The date puzzle screen's prince pictures and hearts, its fever cut-in, result and ending,
// the pause menu with its options and the help pages.
#include <algorithm>

#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kEndingCutInLayout = "ccbi/parts/anim/date/DatePrinceEndingCutIn";
constexpr const char* kMenuLayout = "ccbi/parts/quest/date/DateQuestMenuPopup";

} // namespace

namespace {

constexpr const char* kHeartImage = "images/effect/resources-auto/efe_01103.png";
// The slot in both cut-in layouts into which the prince's picture is put.
constexpr const char* kCutInPrinceMember = "prince_node";
// These names are how later calls find the part or popup among the view's children, so the setName
// and getChildByName calls have to use the same constant.
constexpr const char* kCutInName = "prince_cut_in_effect";
constexpr const char* kEndingCutInName = "prince_ending_cut_in_effect";
constexpr const char* kMenuName = "date_quest_menu_popup";
constexpr const char* kTutorialName = "date_quest_tutorial_popup";

using State = DateQuestModel::DateQuestState;
using Fever = DateQuestModel::FeverPhase;

constexpr float kDimSeconds = 0.15f;
constexpr float kCutInPrinceFadeIn = 2.0f;
constexpr float kCutInPrinceFadeOut = 0.3f;
constexpr float kHeartSeconds = 1.5f;
constexpr float kHeartRise = 150.0f;
constexpr float kPrinceScale = 0.8f;
// Replaces kPrinceScale rather than multiplying it: the prince goes from 0.8 to 1.3, not to 1.04.
constexpr float kFeverPrinceScale = 1.3f;
constexpr float kFeverPrinceDrop = 50.0f;
// One below the largest int, so the menu and the options lie over nearly anything; the help pages
// sit four lower.
constexpr int kPopupZOrder = 2147483646;
constexpr int kTutorialZOrder = 2147483642;

// The three looks a heart may take, drawn evenly.
struct HeartStyle {
    engine::Color3B colour;
    // The size reached at the end of the rise; the heart starts at half of it.
    float scale;
};
constexpr HeartStyle kHeartStyles[] = {
    {{255, 255, 255}, 0.5f},
    {{255, 204, 238}, 0.8f},
    {{255, 170, 238}, 1.0f},
};

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

} // namespace

// --- the prince ---

EmotionalPrince* DateQuestView::createEmotionalPrince() {
    // The result has no parent yet: until the caller adds or holds it, nothing else here keeps it.
    EmotionalPrince* picture = EmotionalPrince::create(kPrinceSituation);
    if (!picture) {
        engine::log(engine::LogLevel::Error, "DateQuestView: the prince's picture could not be made");
        return nullptr;
    }
    picture->setCardId(model ? static_cast<long>(model->setting.cardId) : 0);
    // A missing sheet leaves what of the picture was found; the date goes on.
    if (!picture->reload())
        engine::log(engine::LogLevel::Warn, "DateQuestView: card %ld shows without its whole picture",
                    picture->getCardId());
    // With the anchor on the face, the later change to the fever scale grows the picture around
    // the face and not around its middle.
    picture->setAnchorPointToFaceCenter();
    picture->setScale(kPrinceScale);
    picture->startBlinking();
    return picture;
}

void DateQuestView::setupPrince() {
    // Lives to the end of the method, so the picture made below loads under it.
    FullColour colour(*this);
    if (prince) prince->removeFromParent(); // a second entry makes him anew
    // The field holds the picture even when the layout gave no _princeNode; he is then simply not
    // on screen.
    prince = createEmotionalPrince();
    if (prince && _princeNode) _princeNode->addChild(prince.get());
}

void DateQuestView::refreshPrinceFacialExpression(EmotionalPrince* picture, bool ending) {
    if (!picture || !model) return;
    const int face = ending ? model->setting.endingFaceId : model->getFaceIdByDatePoint();
    // Zero means there is no face to switch to, and an unchanged face needs no reload. With face 3
    // showing, 0 or 3 returns here, while 5 is set and loaded.
    if (face == 0 || face == picture->getFaceId()) return;
    picture->setFaceId(face);
    if (!picture->reload())
        engine::log(engine::LogLevel::Warn, "DateQuestView: face %d of card %ld is missing", face,
                    picture->getCardId());
}

void DateQuestView::showHeartEffectToPrince() {
    if (!_nodePrinceFrontEffect || !model) return;
    // The bounds are the first and last index of kHeartStyles; change them together with the
    // table, or a row is never drawn or the index runs past its end.
    const HeartStyle& style = kHeartStyles[engine::random::shared().draw(0, 2)];
    // Without a board the model gets a zero size to place the heart in.
    const engine::Size area = _peaceBoard ? _peaceBoard->getContentSize() : engine::Size();
    const engine::Vec2 at = model->generateHeartEffectAppearPosition(area);
    engine::Sprite* heart = engine::Sprite::create(kHeartImage);
    if (!heart) return; // the texture cache has said which file is missing
    heart->setColor(style.colour);
    // Half the final size, for the ScaleTo below to double: the 0.8 style starts at 0.4 and the
    // 1.0 style at 0.5.
    heart->setScale(style.scale / 2.0f);
    heart->setOpacity(255);
    heart->setPosition(at);
    _nodePrinceFrontEffect->addChild(heart);
    // Growing, fading and rising all last kHeartSeconds and run side by side, so the heart is
    // fully transparent as it arrives. RemoveSelf then takes it off the layer; without it, spent
    // hearts would pile up there.
    heart->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::EaseCubicActionOut::create(engine::ScaleTo::create(kHeartSeconds, style.scale)),
            engine::FadeTo::create(kHeartSeconds, 0),
            engine::EaseCubicActionOut::create(engine::MoveBy::create(kHeartSeconds, {0, kHeartRise}))),
        engine::Hide::create(), engine::RemoveSelf::create()));
}

// --- the fever cut-in ---

void DateQuestView::execFeverEffectAppear() {
    // He stays hidden until the cut-in's fade-out ends, or until execGetReadyToStartFever finds no
    // cut-in and shows him itself.
    if (prince) prince->setVisible(false);
    // Dims the board before the pieces turn to gold below.
    showPrinceCutInEffect();
    switchAllNormalPiecesToGold();
}

void DateQuestView::showPrinceCutInEffect() {
    showPuzzleBoardDim(true, kDimSeconds);
    FullColour colour(*this);
    // The cast gives null for a node of another type as well as for a null load, so one test
    // covers both.
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kCutInLayout));
    if (!part) {
        // Without the cut-in the fever still starts: its steps follow at once.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kCutInLayout);
        // The order is that of a played cut-in: its end first, then the tap.
        // execGetReadyToStartFever later finds no part and, in the phase CutInTapped, finishes the
        // hand-over itself.
        post(kEventEndOfCutInPrince);
        post(kEventScreenTappedAfterPrinceCutIn);
        return;
    }
    part->setName(kCutInName);
    // Set before the sequence is started, so its end cannot be missed. The part is captured as a
    // raw pointer because it holds this callback; a counted reference would make it keep itself
    // alive.
    part->setAnimCallback([this, part](const char* name) {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        // A null name becomes an empty string, which matches neither branch below.
        const std::string sequence = name ? name : "";
        if (sequence == "cut in") {
            post(kEventEndOfCutInPrince);
        } else if (sequence == "fade out") {
            // The part runs this callback: it leaves on the next frame, not under its own call.
            part->setName("");
            // Hidden at once, because the removal waits for the scheduled call.
            part->setVisible(false);
            // Gives up only this field's reference; the picture stays a child of the part until
            // that leaves.
            cutInPrince = nullptr;
            // The scheduled call carries a counted reference, so the part is still valid then even
            // if something else has removed it from the view.
            engine::RefPtr<PartsBase> done(part);
            ScheduleUtil::scheduleOne(this, 0.0f, "DateQuestViewCutInGone",
                                      [done](float) { done->removeFromParent(); });
            showPuzzleBoardDim(false, kDimSeconds);
            if (prince) {
                prince->setVisible(true);
                prince->setScale(kFeverPrinceScale);
            }
            // The drop is relative to where the node stands: a height of 400 becomes 350.
            if (_princeNode) _princeNode->setPositionY(_princeNode->getPositionY() - kFeverPrinceDrop);
            if (_feverFrameNode) _feverFrameNode->setVisible(true);
            if (_feverEffectNode) _feverEffectNode->setVisible(true);
            // Posted last, so whoever handles it finds the cut-in hidden, the prince back and the
            // fever nodes showing.
            post(kEventEndOfFadeOutPrince);
        }
    });
    // The part's button covers the screen: a release inside or outside it is the tap.
    part->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int event) {
        if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
        // Drops taps made while the cut-in is still entering, and repeated ones once the phase has
        // moved past CutInShown, so one cut-in yields one accepted tap.
        if (!model || model->feverPhase != Fever::CutInShown) return;
        sound("11001");
        post(kEventScreenTappedAfterPrinceCutIn);
    });
    addChild(part, kCutInZOrder);
    // The cut-in plays with or without its prince: a picture that cannot be made is only logged.
    cutInPrince = createEmotionalPrince();
    if (cutInPrince) {
        // Starts transparent; the fade at the end of this method brings him in.
        cutInPrince->setOpacity(0);
        // Looked up first, so a layout without the slot costs the picture and a warning, not the
        // fever.
        if (part->getObject(kCutInPrinceMember))
            part->addChildObject(kCutInPrinceMember, cutInPrince.get());
        else
            engine::log(engine::LogLevel::Warn, "DateQuestView: %s has no \"%s\"", kCutInLayout,
                        kCutInPrinceMember);
        refreshPrinceFacialExpression(cutInPrince.get(), false);
    }
    // A sequence that cannot start never calls back, and the fever would wait forever; its end is
    // posted here instead.
    if (!DispUtils::PartsRunSequenceNamed(part, "cut in")) post(kEventEndOfCutInPrince);
    // Runs for two seconds on its own clock, independent of the part's sequence, so it may still
    // be going when the player taps.
    if (cutInPrince) cutInPrince->runAction(engine::FadeTo::create(kCutInPrinceFadeIn, 255));
}

void DateQuestView::execGetReadyToStartFever() {
    // Null when the cut-in was never made; the block after this one handles that.
    auto* part = dynamic_cast<PartsBase*>(getChildByName(kCutInName));
    if (part) {
        if (cutInPrince) {
            // Ends a fade-in that may still be running. Otherwise two fades would write the
            // opacity each frame, one towards 255 and one towards 0.
            cutInPrince->stopAllActions();
            cutInPrince->runAction(engine::FadeTo::create(kCutInPrinceFadeOut, 0));
        }
        // When the sequence starts, the rest happens in the part's callback in
        // showPrinceCutInEffect. When it does not, no callback comes, so the part is removed and
        // the end posted here.
        if (!DispUtils::PartsRunSequenceNamed(part, "fade out")) {
            part->removeFromParent();
            cutInPrince = nullptr;
            post(kEventEndOfFadeOutPrince);
        }
        return;
    }
    // The cut-in could not be made: the fever starts straight away, once.
    if (model && model->feverPhase == Fever::CutInTapped) {
        showPuzzleBoardDim(false, kDimSeconds);
        if (prince) prince->setVisible(true);
        post(kEventEndOfFadeOutPrince);
    }
}

// --- result and ending ---

void DateQuestView::execTimeUp() {
    // Thirty frames a second are enough from here on; execMenuClosed goes back to sixty only while
    // the state is Playing.
    changeAnimationInterval(1.0 / 30.0);
    // Declared outside the block so that it outlives the colour scope: the scene's own format is
    // back before the result is added and started.
    DateTurnResultCutIn* cutIn = nullptr;
    {
        FullColour colour(*this);
        cutIn = DateTurnResultCutIn::create(model ? model->datePoint : 0,
                                            [](int) { post(kEventEndOfShowingResult); });
    }
    // No result to show still counts as shown, or the date would stop here.
    if (!cutIn) {
        post(kEventEndOfShowingResult);
        return;
    }
    // The white cover goes up while the result is still running, and execShowEndingPrince takes it
    // down again.
    cutIn->setCallbackOnShowEndingPrince([this](DateTurnResultCutIn*) {
        if (_whiteCoverNode) _whiteCoverNode->setVisible(true);
    });
    addChild(cutIn, kCutInZOrder);
    cutIn->setVisible(true);
    cutIn->start();
}

void DateQuestView::execShowEndingPrince() {
    // The braced list needs one element type, hence the cast of the prince to a plain node.
    // Entries may be null, as a layout can lack a node.
    for (engine::Node* node :
         {_puzzleLayer.get(), static_cast<engine::Node*>(prince.get()), _headerBar.get(), _meterNode.get(),
          _feverFrameNode.get(), _feverEffectNode.get(), _whiteCoverNode.get()})
        if (node) node->setVisible(false);
    showPrinceEndingCutInEffect();
}

void DateQuestView::showPrinceEndingCutInEffect() {
    FullColour colour(*this);
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kEndingCutInLayout));
    if (!part) {
        // Without the ending, which holds the button that finishes the date, the date ends
        // at once rather than wait for a tap that has nowhere to land.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kEndingCutInLayout);
        post(kEventEndOfEndingPrinceEffect);
        post(kEventScreenTappedAfterPrinceEndingCutIn);
        return;
    }
    part->setName(kEndingCutInName);
    // Reports the end of whichever sequence finishes, without looking at its name.
    part->setAnimCallback([](const char*) { post(kEventEndOfEndingPrinceEffect); });
    part->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int event) {
        if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
        // Before the state is EndingShown a tap does nothing, so the ending cannot be skipped
        // while it is still appearing; once the state has moved on, a second tap is dropped too.
        if (!model || model->state != State::EndingShown) return;
        sound("11001");
        post(kEventScreenTappedAfterPrinceEndingCutIn);
    });
    // A false result means that no callback will come, so the end is reported here.
    if (!DispUtils::PartsRunSequenceNamed(part, "")) post(kEventEndOfEndingPrinceEffect);
    addChild(part, kCutInZOrder);
    // Unlike the fever's prince he is held by no field: the part owns him and takes him along when
    // it goes. Without him the ending still plays.
    if (EmotionalPrince* ending = createEmotionalPrince()) {
        part->addChildObject(kCutInPrinceMember, ending);
        refreshPrinceFacialExpression(ending, true);
    }
    // A setting with no voice simply plays none.
    if (model && !model->setting.dateQuestEndVoice.empty())
        PelmoraSoundManager::getInstance()->playVOICE(model->setting.dateQuestEndVoice.c_str());
}

// --- pause ---

engine::SEL_CCControlHandler DateQuestView::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<DateQuestView> kButtons[] = {
        {"pressedMenu:", &DateQuestView::pressedMenu},
    };
    // Selectors meant for another target are not this view's to answer.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool DateQuestView::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The null test has to come before the std::string below, which must not be built from a null
    // pointer.
    if (target != this || !name) return false;
    const std::string member = name;
    // Pairs a layout name with the field it fills. A new plain node needs a field in the header
    // and a row here.
    struct Row {
        const char* name;
        engine::RefPtr<engine::Node> DateQuestView::*slot;
    };
    static const Row kRows[] = {
        {"_princeNode", &DateQuestView::_princeNode},
        {"_meterNode", &DateQuestView::_meterNode},
        {"_feverFrameNode", &DateQuestView::_feverFrameNode},
        {"_feverEffectNode", &DateQuestView::_feverEffectNode},
        {"_whiteCoverNode", &DateQuestView::_whiteCoverNode},
        {"_clockHand", &DateQuestView::_clockHand},
        {"_nodePrinceFrontEffect", &DateQuestView::_nodePrinceFrontEffect},
        {"_princeLayer", &DateQuestView::_princeLayer},
        {"_pointCountLabel", &DateQuestView::_pointCountLabel},
    };
    for (const Row& row : kRows)
        if (member == row.name) {
            // The field takes a counted reference, so the node stays valid even if it is later
            // taken out of the tree.
            this->*row.slot = node;
            return true;
        }
    if (member == "_countMeter" || member == "_imageBackground") {
        // A node of another type leaves the field null and is reported as not assigned.
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        (member == "_countMeter" ? _countMeter : _imageBackground) = sprite;
        return sprite != nullptr;
    }
    // Only these names reach the battle screen's own assignment. If the layout starts to use
    // another of its members, add the name here, or the method returns false and the member is
    // never set.
    static const char* const kBattleMembers[] = {"_questBackLayer", "_peaceBoard",  "_peaceLayer",
                                                 "_puzzleBoardDim", "_puzzleLayer", "_headerBar",
                                                 "_feverMeter"};
    for (const char* battle : kBattleMembers)
        if (member == battle) return QuestBattle::onAssignCCBMemberVariable(target, name, node);
    return false;
}

void DateQuestView::pressedMenu(engine::Ref*, unsigned int event) {
    // A finger that slides off the button before lifting does not count as a press.
    if (event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE)) return;
    if (canPause()) post(kEventMenuClicked);
}

bool DateQuestView::canPause() const {
    // Ready and Playing are the only states that can pause; in EndingShown, for one, both the
    // button and the back key do nothing.
    if (!model || (model->state != State::Ready && model->state != State::Playing)) return false;
    // The fever's cut-in keeps the state at play; a menu over it would give the board its
    // taps back on closing, and the player would play the board before the fever's countdown.
    return model->feverPhase == Fever::Normal || model->feverPhase == Fever::Fever;
}

void DateQuestView::execMenuClicked() {
    changeAnimationInterval(1.0 / 30.0);
    sound("11001");
    // Comes before the dim, which matters when the menu cannot open: its close event waits for a
    // later frame, so the dim is already on when execMenuClosed lifts it.
    showMenuPopup();
    showPuzzleBoardDim(true, kDimSeconds);
}

void DateQuestView::showMenuPopup() {
    FullColour colour(*this);
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kMenuLayout);
    if (!popup) {
        // A menu that cannot open must not leave the quest paused for good.
        engine::log(engine::LogLevel::Error, "DateQuestView: %s could not be read", kMenuLayout);
        // Posted later, not at once: execMenuClicked has yet to dim the board, and a close handled
        // before that would leave the dim on.
        postLater(kEventMenuClosed, 0.0f);
        busy = false;
        return;
    }
    popup->setText("_title", CCINIParserManager::getInstance()->getCNLang("03138"));
    popup->setCallbackOnClose([this](CommonDoubleButtonPopup* p) {
        // A popup that is already closing ignores a second press, so the close event goes out
        // once.
        if (!p->isOpen()) return;
        p->close();
        post(kEventMenuClosed);
        busy = false;
    });
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup* p) {
        // Closes the menu without posting kEventMenuClosed, so the quest stays paused while the
        // options are open.
        p->close();
        showOptionPopup();
    });
    popup->setName(kMenuName);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    popup->setPosition(win.width / 2, win.height / 2);
    addChild(popup, kPopupZOrder);
    popup->open();
}

void DateQuestView::showOptionPopup() {
    FullColour colour(*this);
    QuestOptionPopup* popup = QuestOptionPopup::createPopup(
        true, false,
        [this] {
            // Cleared before the menu returns, or the back key would go on being left to a popup
            // that has gone.
            optionPopup = nullptr;
            showMenuPopup();
        },
        true);
    if (!popup) {
        // Back to the menu, so the player can still resume.
        engine::log(engine::LogLevel::Error, "DateQuestView: the option popup could not be made");
        showMenuPopup();
        return;
    }
    optionPopup = popup;
    // The popup is added to the topmost ancestor, not to this view, so getChildByName here could
    // not find it; the field records that it is open.
    engine::Node* top = this;
    while (top->getParent())
        top = top->getParent();
    top->addChild(popup, kPopupZOrder);
    popup->open();
}

void DateQuestView::closeMenu(bool withSound) {
    auto* menu = dynamic_cast<CommonDoubleButtonPopup*>(getChildByName(kMenuName));
    // A menu playing its close is still a child: closed again, it would post its close twice and
    // give the board its taps back a second time, in the middle of the next turn.
    if (!menu || !menu->isOpen()) return;
    if (withSound) sound("11002");
    menu->close();
    // Same steps as the popup's own close callback; keep the two alike.
    post(kEventMenuClosed);
    busy = false;
}

void DateQuestView::execMenuClosed() {
    showPuzzleBoardDim(false, kDimSeconds);
    // Paused from Ready, the screen stays at thirty frames a second; paused from Playing, it
    // returns to sixty.
    if (model && model->state == State::Playing) changeAnimationInterval(1.0 / 60.0);
}

// One press acts on one thing, tried in this order: help pages, options, menu, and only then a new
// pause.
void DateQuestView::keyBackClicked(engine::Event*) {
    if (auto* help = dynamic_cast<HowToPlayPopup*>(getChildByName(kTutorialName))) {
        closeTutorial(help);
        return;
    }
    if (optionPopup) return; // the option popup takes its own back key
    // A menu still playing its close is found here too. closeMenu then does nothing and the press
    // is used up, so it cannot open a new pause.
    if (getChildByName(kMenuName)) {
        closeMenu(true);
        return;
    }
    if (canPause()) post(kEventMenuClicked);
}

// --- the help pages ---

void DateQuestView::execShowTutorialPopup() {
    const auto pages =
        HowToPlayPopup::getHowToInformationList(HideoutConfigWork::getDateQuestHowToInfoGroupId());
    // The pages load in full colour until their OK puts the scene's format back.
    HowToPlayPopup* popup = nullptr;
    // An empty list leaves the popup null and the pixel format untouched.
    if (!pages.empty()) {
        // Each way out has to undo this: the failed creation just below, or closeTutorial when the
        // pages close.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
        popup = HowToPlayPopup::createPopup();
        if (!popup) engine::Texture2D::setDefaultAlphaPixelFormat(savedPixelFormat);
    }
    if (!popup) {
        // Without pages the tutorial stays unfinished, so the next date asks again.
        postLater(kEventTutorialCheckFinished, 0.0f);
        return;
    }
    popup->setHowToList(pages);
    popup->setDispData(0);
    popup->setCallBackOnOk([this, popup] { closeTutorial(popup); });
    // Once the closed pages have left, the controller reports the tutorial finished.
    // A scene that leaves with the pages still open has not finished them.
    popup->setOnExitCallback([popup] {
        // The name doubles as a flag: it is empty only after closeTutorial has run.
        if (popup->getName().empty()) post(kEventTutorialCleared);
    });
    popup->setName(kTutorialName);
    addChild(popup, kTutorialZOrder);
    popup->open();
}

void DateQuestView::closeTutorial(HowToPlayPopup* popup) {
    // Both the OK button and the back key lead here; the second call finds the name gone and must
    // not close the pages again.
    if (popup->getName() != kTutorialName) return; // closed already
    engine::Texture2D::setDefaultAlphaPixelFormat(savedPixelFormat);
    // Has to come before close, because the exit callback reads the name; if the popup left first,
    // the tutorial would not be reported as cleared.
    popup->setName("");
    popup->close();
}
