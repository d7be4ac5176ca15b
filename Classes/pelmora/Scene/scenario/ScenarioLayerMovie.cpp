// The movie a line plays in place of itself, and the first-run tutorial's skip button,
// progress popup and guiding messages over the reader.
#include <memory>
#include <utility>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraMoviePlayer.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraMovieNode.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "Classes/pelmora/parts/common/ScreenOrientation.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

using cnlang::lang;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

// The first movie row of the line, in key order; null when it has none.
const MStoryMovie* movieOf(const MStoryText& line) {
    // Goes through the whole movie table, and does so again on each call from isStoryMovie and
    // playStoryMovie. The pointer handed back aims into the table's own entry.
    auto [it, end] = MStoryMovieDao::selectAll();
    for (; it != end; ++it)
        if (it->second.unitId == line.unitId && it->second.seqNo == line.seqNo) return &it->second;
    return nullptr;
}

} // namespace

// Tells only whether a movie row exists. It does not look at _lastStoryMovieId, so it can be true
// for a line that playStoryMovie turns down because its movie has just played.
bool ScenarioLayer::isStoryMovie(const MStoryText& line) const {
    return movieOf(line) != nullptr;
}

// True means the movie, its notice or its error popup has taken over and will move the story on
// through nextStoryText; false means nothing was started. The comparison with _lastStoryMovieId
// keeps a movie from starting again when the story comes straight back to a line with the same
// movie id.
bool ScenarioLayer::playStoryMovie(const MStoryText& line) {
    const MStoryMovie* found = movieOf(line);
    if (!found || found->storyMovieId == _lastStoryMovieId) return false;
    // A copy, since the callbacks and the notice use the row long after this call has returned.
    const MStoryMovie movie = *found;
    // The id is noted before nextStoryText, so the check above already holds when the next line is
    // looked at.
    auto onEnd = [this, id = movie.storyMovieId] {
        _lastStoryMovieId = id;
        nextStoryText();
    };
    // A failure also moves the story on, but only after the popup's button is pressed. The id is
    // noted here too, so that the movie that failed is not tried again at once.
    auto onError = [this, id = movie.storyMovieId] {
        engine::CallFunc* goOn = engine::CallFunc::create([this, id] {
            hidePopup(false);
            _lastStoryMovieId = id;
            nextStoryText();
        });
        viewSingleButtonPopup(lang("01337"), lang("10001"), goOn, "ScenarioMovieErrorPopup");
    };
    // A notice that cannot be created falls through to playing directly. The music is stopped
    // below only for that direct way; with a notice it plays on until the notice has closed.
    if (movie.showPopupFlg == 1 && openMovieAttention(movie, onEnd, onError)) return true;
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    playStoryMovie(movie, 1, onEnd, onError);
    return true;
}

// The notice first; the movie starts once it has closed. False when it cannot be shown.
bool ScenarioLayer::openMovieAttention(const MStoryMovie& movie, std::function<void()> onEnd,
                                       std::function<void()> onError) {
    MovieAttentionPopup* popup = MovieAttentionPopup::createPopup();
    if (!popup) return false;
    auto it = layerModules.find(kOrientationModuleName);
    // Null when the layer has no such module or it is of another type. The notice then opens with
    // orientation 0 and does not follow the device; with a module, only the value 1 gives 1.
    auto* orientation = it == layerModules.end() ? nullptr : dynamic_cast<ScreenOrientation*>(it->second);
    popup->setName(MovieAttentionPopup::kNodeName);
    popup->setOrientation(orientation && orientation->getOrientation() == 1 ? 1 : 0);
    popup->setCallbackOnOk([this, movie, onEnd, onError, orientation](MovieAttentionPopup* shown) {
        sound("11001");
        // The start of the movie is hung on the popup's closing before close() is called, so it
        // cannot be missed.
        shown->setCallback(nullptr,
                           engine::CallFunc::create([this, shown, movie, onEnd, onError, orientation] {
                               // The module's callback holds a bare pointer to the popup. It has
                               // to be cleared before the popup is removed below, or a later turn
                               // of the device would reach a popup that is gone.
                               if (orientation) {
                                   orientation->setEnable(false);
                                   orientation->setCallback(nullptr);
                               }
                               PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
                               playStoryMovie(movie, 1, onEnd, onError);
                               // Last, because removal may free the popup.
                               shown->removeFromParent();
                           }));
        shown->close();
    });
    // One below the largest int. The tutorial's layers are stacked in the same range: progress
    // popup at 2147483642, messages at 2147483643, skip question at 2147483647.
    addChild(popup, 2147483646);
    popup->open();
    if (orientation) {
        orientation->setEnable(true);
        // Reacts to a turn to 1 only; turning back leaves the notice as it is.
        orientation->setCallback([popup](int turned) {
            if (turned == 1) popup->changeOrientation(1);
        });
    }
    return true;
}

// Builds the node, wires its callbacks, gives it its files and starts it. Completion and a
// confirmed skip both lead to onEnd, a failure to onError.
void ScenarioLayer::playStoryMovie(const MStoryMovie& movie, int orientation, std::function<void()> onEnd,
                                   std::function<void()> onError) {
    PelmoraMovieNode* node = PelmoraMovieNode::create();
    if (!node) {
        if (onError) onError();
        return;
    }
    node->setLoadingStyle(PelmoraMovieNode::LOADING_PROGRESS);
    node->setScreenOrientation(orientation);
    node->setTapEnabled(movie.enableSkipFlg == 1);
    // The node's callbacks come from its own player: it is taken down a frame later, and
    // only once, however many of them come.
    auto done = std::make_shared<bool>(false);
    auto leave = [this, node, done](std::function<void()> then) {
        // exchange returns the old value: the first caller reads false, leaves true behind and
        // goes on, and a second one reads true and stops here.
        if (std::exchange(*done, true)) return;
        runAction(engine::CallFunc::create([node, then] {
            if (then) then();
            node->removeFromParentAndCleanup(true);
            Screen::keepScreen(false);
        }));
    };
    node->onTap = [this, leave, onEnd, done](PelmoraMovieNode* movieNode) {
        // Taps go off before the question opens, so a second tap cannot stack another one;
        // cancelling turns them on again.
        movieNode->setTapEnabled(false);
        movieNode->pause(true);
        // The question may outlive the movie (a failure while paused): it holds the node and
        // does nothing once the movie has ended.
        engine::RefPtr<PelmoraMovieNode> held(movieNode);
        showStoryMovieSkipPopup(
            [held, done] {
                if (*done) return;
                held->setTapEnabled(true);
                held->pause(false);
            },
            [held, leave, onEnd, done] {
                if (*done) return;
                // Cleared before the stop, so that an error reported while stopping cannot get to
                // leave first and turn a skip into the error popup.
                held->onCompletion = nullptr;
                held->onError = nullptr;
                held->stopAndWaitCompletion();
                leave(onEnd);
            });
    };
    node->onCompletion = [leave, onEnd] { leave(onEnd); };
    node->onError = [leave, onError] { leave(onError); };
    // Added before the files are checked, since leave takes the node down from its parent even
    // when nothing can be played.
    addChild(node, kMovieZOrder);
    // Stays false for an empty list and when every name is turned down. With three pairs of which
    // one is refused, the other two are added and the movie starts.
    bool files = false;
    for (const auto& [file, archive] : PelmoraMoviePlayer::getStoryMovieFileNameList(movie)) {
        // The names come from the master data: a name that reaches outside the cache plays nothing.
        if (!SafePathJoin::isSafeRelativeName(file) || !SafePathJoin::isSafeRelativeName(archive)) continue;
        node->addFile(file, archive);
        files = true;
    }
    showNode(_textPlayNode.get(), false);
    showNode(_stillBalloon.get(), false);
    setNodeVisible("_backgroundImage", false);
    for (int slot = 0; slot < 3; ++slot)
        setPrinceAndPrinceEffectVisible(false, slot);
    if (!files) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: movie %d has no file it may play",
                    movie.storyMovieId);
        // Goes through leave and not straight to onError, because the node is already a child of
        // the layer and has to be removed as well.
        leave(onError);
        return;
    }
    node->setBgm(movie.bgmId);
    node->start();
    // Matched by the keepScreen(false) in leave.
    Screen::keepScreen(true);
}

// Closes itself before either callback runs.
void ScenarioLayer::showStoryMovieSkipPopup(std::function<void()> onCancel, std::function<void()> onSkip) {
    PelmoraPopupBase* popup = PelmoraPopupBaseUtil::createDoubleButtonPopup(
        "", lang("01338"), lang("01339"),
        [onCancel](PelmoraPopupBase* p) {
            sound("11002");
            p->close();
            if (onCancel) onCancel();
        },
        lang("01340"),
        [onSkip](PelmoraPopupBase* p) {
            sound("11001");
            p->close();
            if (onSkip) onSkip();
        },
        "pelmora-popup-MovieSkipPopup");
    if (!popup) {
        // Without the question the movie goes on.
        if (onCancel) onCancel();
        return;
    }
    popup->setLandscape();
    popup->open();
    addChild(popup, kPopupZOrder);
}

// ---- the first-run tutorial

void ScenarioLayer::setTutorialSkipButton() {
    // Only hidden: the tutorial's own button still passes _skipButton to onClickedSkipButton as
    // the sender.
    setNodeVisible("_skipButtonNode", false);
    const float width = engine::Director::getInstance()->getWinSize().width;
    engine::Node* hide = getObject("_undisplayButtonNode");
    const float y = hide ? hide->getPositionY() : 0.f;
    // Positions are shares of the window's width: at 1000 wide, the hide button goes to 412 and
    // the auto button to 660, both at the hide button's height.
    if (hide) hide->setPositionX(0.412f * width);
    if (engine::Node* autoButton = getObject("_autoButtonNode"))
        autoButton->setPosition(engine::Vec2(0.66f * width, y));
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* button = dynamic_cast<TutorialStorySkipButton*>(
        reader->readNodeGraphFromFile(TutorialStorySkipButton::kLayout));
    // Balances the new above. The cast gives null when the layout's root is of another type.
    reader->release();
    engine::Node* ui = getObject("_uiBaseNode");
    if (!button || !ui) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: the tutorial's skip button could not be placed");
        return;
    }
    button->setCallbackOnClickedSkip([this](engine::Ref*, unsigned int event) {
        sound("11001");
        // One question at a time.
        if (getChildByName(StorySkipConfirmPopup::kNodeName)) return;
        StorySkipConfirmPopup* popup = StorySkipConfirmPopup::createPopup();
        if (!popup) return;
        popup->setName(StorySkipConfirmPopup::kNodeName);
        popup->setCallbackRightButton([this, event](StorySkipConfirmPopup* shown) {
            sound("11001");
            // Touches are allowed again before the ordinary skip handler is called, which gets the
            // event of the first click, kept by value.
            _isTouchEnabled = true;
            onClickedSkipButton(getObject("_skipButton"), event);
            shown->close();
        });
        popup->setCallbackLeftButton([this](StorySkipConfirmPopup* shown) {
            sound("11002");
            shown->close();
        });
        popup->open();
        addChild(popup, 2147483647);
    });
    // Level with the auto-play label: its world y.
    float labelY = 0.f;
    // The label's position is relative to its parent, so the parent does the conversion. Without a
    // label the height stays 0.
    if (engine::Node* label = getObject("txt_autotxt"); label && label->getParent())
        labelY = label->getParent()->convertToWorldSpace(label->getPosition()).y;
    button->setPosition(engine::Vec2(68.f, labelY));
    ui->addChild(button);
}

void ScenarioLayer::openPopupPrinceStoryProgress() {
    engine::CallFunc* onButton = engine::CallFunc::create([this] {
        sound("11001");
        hidePopup(false);
        setTutorialMessageParts();
    });
    viewSingleButtonPopup(lang("01335"), lang("01336"), onButton, kProgressPopupName);
    PelmoraPopupBase* popup = getCurrentPopup();
    // The popup call gives no result here, so success is read from the name of the popup now open;
    // a different name means another one holds the place.
    if (popup && popup->getName() == kProgressPopupName) {
        popup->setLocalZOrder(2147483642);
        return;
    }
    // Refused (another popup stands open, or popups are off): nothing would move the tutorial
    // on, so it goes on without the question, and the other popup keeps its place.
    engine::log(engine::LogLevel::Warn, "ScenarioLayer: the story's progress popup could not open; going on");
    setTutorialMessageParts();
}

void ScenarioLayer::setTutorialMessageParts() {
    // Done before the messages are created, so it has run whichever of the two ways below leads to
    // SCENE_TUTORIAL_BASE.
    ConfigTutorialInfo::getInstance()->setNextTutorialSceneData();
    TutorialMessageParts* messages = TutorialMessageParts::createMsgParts();
    if (!messages) {
        // Without the messages the tutorial goes on at once.
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
        return;
    }
    messages->initializeParts(0);
    messages->setWaitManager(this);
    addChild(messages, 2147483643);
    messages->setWindowVisible(true);
    messages->setCallbackMessageFinish([](TutorialMessageParts*) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
    });
    messages->setSkipButtonVisible(true);
    // Skips without the confirming question. There is no button event to pass on here, so a
    // touch-up is given in its place.
    messages->setCallbackClickedSkipBtn([this](TutorialMessageParts*) {
        _isTouchEnabled = true;
        onClickedSkipButton(getObject("_skipButton"), PartsBase::kTouchUpInside);
    });
    messages->setBackGroundAllGray();
}
