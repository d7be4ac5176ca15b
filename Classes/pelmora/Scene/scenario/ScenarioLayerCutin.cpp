// The cut-in layouts a line puts over the reader, and the sequences that some of them
// start: the fifth anniversary, the ice mirror, the bridal and ring scenes, and the still
// an escort event awards at the story's end.
#include <algorithm>
#include <optional>
#include <random>

#include "Classes/pelmora/Scene/scenario/ScenarioFader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// The back and the front holder share this tag. removeCutin and getCutinPart find a cut-in by it,
// so a part put into a holder without it would be neither reached nor removed by them.
constexpr int kCutinTag = 101;

} // namespace

namespace {

// These two names serve the warning in updateCutinCcb; the holders themselves are reached through
// the members of the same names.
constexpr const char* kBackHolder = "_cutinPartsAddNode";
constexpr const char* kFrontHolder = "_frontCutinPartsAddNode";
// This also caps the ice mirror's stills, since both scenes draw through pickStills. The number
// drawn becomes part of a timeline name, so a higher cap needs layouts with as many _stillImage
// members and timelines to match.
constexpr std::size_t kFifthStillCount = 4;

// Callback and delegate are dropped before the part leaves its holder, so that its removal cannot
// report a timeline's end to the reader. A missing holder or part is simply passed over. Callers
// about to show another layout pass false for purge; closing the cut-in for good passes true.
void removeCutin(engine::Node* holder, bool purge) {
    if (!holder) return;
    auto* part = dynamic_cast<PartsBase*>(holder->getChildByTag(kCutinTag));
    if (!part) return;
    part->stopAllActions();
    part->setAnimCallback(nullptr);
    part->clearAnimationManagerDelegate();
    part->removeFromParentAndCleanup(true);
    if (purge) PurgeUtil::purgeCachedDataWithoutFont();
}

void centre(engine::Node* node) {
    if (!node) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    node->setPosition(engine::Vec2(win.width / 2.f, win.height / 2.f));
}

// Does nothing when the member is missing or is not a colour layer, so it can be called on a
// layout that lacks it.
void anchorRespected(PartsBase* part, const char* member) {
    if (!part) return;
    if (auto* layer = dynamic_cast<engine::LayerColor*>(part->getObject(member)))
        layer->setIgnoreAnchorPointForPosition(false);
}

// Stops whatever the part is running before the new sequence starts, and accepts a null part, so
// settingAnimation can pass a holder's part without testing it.
void runTimeline(PartsBase* part, const std::string& name) {
    if (!part) return;
    part->stopAllActions();
    part->runAnimationsForSequenceNamed(name.c_str(), 0.f);
}

long centerCardOf(const MStoryText& line) {
    return static_cast<long>(gamedata::parseDecimal(line.centerCharaImageId.c_str()));
}

// Up to four of the owned stills, in a random order.
std::vector<int> pickStills(std::vector<int> ids) {
    // The list is taken by value, so the caller's own order is kept. Six ids come back as four of
    // the six in random order, three come back as all three shuffled, and an empty list stays
    // empty, which callers take as the case without stills.
    if (ids.empty()) return ids;
    std::mt19937 generator(static_cast<std::mt19937::result_type>(engine::random::shared().next()));
    std::shuffle(ids.begin(), ids.end(), generator);
    if (ids.size() > kFifthStillCount) ids.resize(kFifthStillCount);
    return ids;
}

// A texture scale, when given, is set before the load: it only takes effect on a reload.
EmotionalPrince* makePrince(int situation, long cardId, int faceId, bool blinking,
                            std::optional<float> textureScale = std::nullopt) {
    // Card, size and face are set before reload as well, so that the one reload takes them all in.
    // The prince returned has no parent and no position yet: the caller checks for null, places it
    // and adds it to a node.
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(situation));
    if (!prince) return nullptr;
    prince->setCardId(cardId);
    prince->setSizeType(EmotionalPrince::SIZE_TYPE_FULL);
    prince->setFaceId(faceId);
    if (textureScale) prince->setTextureScale(*textureScale);
    prince->reload();
    if (blinking) prince->startBlinking();
    return prince;
}

// At the face's height, half the window up, as the bridal and ring scenes stand a prince.
void standAtFace(EmotionalPrince* prince, float scale) {
    const float height = engine::Director::getInstance()->getWinSize().height;
    // With the anchor's y at 1 the position below is that of the prince's top edge, while x lines
    // the middle of the face up with the parent's origin. In a window 1000 high the top stands at
    // 460.
    prince->setAnchorPoint(engine::Vec2(prince->getFaceCenterAnchorPoint().x, 1.f));
    prince->setPosition(engine::Vec2(0.f, height / 2.f - 40.f));
    prince->setScale(scale);
    prince->setVisible(true);
}

} // namespace

// Expects a part that is not null. While _cutinEndCallback is set it receives every timeline end,
// and it stays set until replaced or cleared; otherwise the sequence's name goes to
// completedAnimationSequenceNamed.
void ScenarioLayer::attachCutinTimelines(PartsBase* part) {
    part->setTag(kCutinTag);
    // Timelines end through the reader, a frame later, so that what they start may remove the part.
    part->setAnimCallback([this](const char* name) {
        // The name is copied into a string because the action runs later, when the pointer may no
        // longer be valid.
        const std::string ended = name ? name : "";
        runAction(engine::CallFunc::create([this, ended] {
            if (_cutinEndCallback) {
                // The copy keeps the function alive while it runs: what it starts may assign or
                // clear _cutinEndCallback, which would destroy the function in the middle of its
                // own call.
                std::function<void()> then = _cutinEndCallback;
                then();
                return;
            }
            completedAnimationSequenceNamed(ended.c_str());
        }));
    });
}

// Null when the holder is missing, is empty or holds something other than a PartsBase. Work that
// waits for a load or a timeline asks again through here instead of keeping a pointer, since the
// part may have been replaced meanwhile.
PartsBase* ScenarioLayer::getCutinPart(bool front) const {
    engine::Node* holder = (front ? _frontCutinPartsAddNode : _cutinPartsAddNode).get();
    return holder ? dynamic_cast<PartsBase*>(holder->getChildByTag(kCutinTag)) : nullptr;
}

// True when the line before belongs to the running anniversary cut-in and both lines ask for the
// same timeline step. With effect 50 running, a previous line with effect 50 and step 3 followed
// by a line with step 3 gives true; a step 4 gives false. The first line has none before it, so
// the index must be at least 1.
bool ScenarioLayer::isInactiveCcbStory() const {
    if (!is5thAnniversary(_cutinType) || _cutinEffectId <= 0 || _currentTextIndex < 1 ||
        _currentTextIndex >= static_cast<int>(_storyTexts.size()))
        return false;
    const MStoryText& before = _storyTexts[static_cast<std::size_t>(_currentTextIndex - 1)];
    const MStoryText& now = _storyTexts[static_cast<std::size_t>(_currentTextIndex)];
    return before.allEffectId[9] == _cutinEffectId && before.allEffectId[8] == now.allEffectId[8];
}

// This only ever hides the slot, and only for the anniversary types; settingAnimation clears the
// flag when such a cut-in starts.
void ScenarioLayer::setup5thPrinceEnable(int type, int slot) {
    if (is5thAnniversary(type) && _isFifthPrinceHidden) setPrinceAndPrinceEffectVisible(false, slot);
}

// Returns the cut-in state to its start values once both parts are gone. Auto-play resumes only if
// a cut-in paused it, so a reader who was tapping through by hand is not switched to auto-play.
void ScenarioLayer::forwardWithoutCutinCcb() {
    removeCutin(_cutinPartsAddNode.get(), true);
    removeCutin(_frontCutinPartsAddNode.get(), true);
    _cutinEffectId = 0;
    _cutinTimelineIndex = 1;
    _cutinType = UnusualCutinType{};
    _cutinEndCallback = nullptr;
    if (_isAutoPlayPausedByCutin) {
        _isAutoPlayPausedByCutin = false;
        startAutoPlay();
    }
}

// Entry 9 of the line's effect ids names the cut-in and entry 8 the timeline step within it. An
// unknown id or an empty layout name closes the running cut-in, the id already running moves on to
// its next step, and a new id replaces the parts in both holders.
void ScenarioLayer::updateCutinCcb(const MStoryText& line) {
    const int effectId = line.allEffectId[9];
    if (!MStoryTextEffectDao::isById(effectId)) {
        forwardWithoutCutinCcb();
        return;
    }
    const MStoryTextEffect effect = MStoryTextEffectDao::selectById(effectId);
    // An effect of another type is not a cut-in, so whatever cut-in is running stays as it is.
    if (effect.effectType != 2) return;
    if (effect.ccbFile.empty()) {
        forwardWithoutCutinCcb();
        return;
    }
    if (_cutinEffectId == effectId) {
        updateCutinCcbByTimeline(line);
        return;
    }
    removeCutin(_cutinPartsAddNode.get(), false);
    removeCutin(_frontCutinPartsAddNode.get(), false);
    _cutinEndCallback = nullptr;
    // For type 18 the stored name is a pattern, filled in with the number of the line's centre
    // card, so the layout depends on who stands in the centre. The check on the name comes after
    // this, on the finished result.
    const std::string file =
        effect.unusualCutinType == 18
            ? PelmoraFormat::format(effect.ccbFile, gamedata::parseDecimal(line.centerCharaImageId.c_str()))
            : effect.ccbFile;
    // The layout's name comes from the master data: it names a file under the layouts, or nothing.
    auto* part = SafePathJoin::isSafeRelativeName(file)
                     ? dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()))
                     : nullptr;
    if (!part) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: cut-in %d: layout %s could not be read", effectId,
                    file.c_str());
        _cutinTimelineIndex = 1;
        return;
    }
    attachCutinTimelines(part);
    const bool front = effect.showFrontViewFlg == 1;
    engine::Node* holder = (front ? _frontCutinPartsAddNode : _cutinPartsAddNode).get();
    if (!holder) {
        // Its holder is not in the layout: nothing to show it in. The window, auto-play and
        // taps stay as they are, since no timeline's end would give them back.
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: cut-in %d: no %s to show it in", effectId,
                    front ? kFrontHolder : kBackHolder);
        part->setAnimCallback(nullptr);
        _cutinTimelineIndex = 1;
        return;
    }
    holder->addChild(part);
    // A front cut-in takes over the screen. The pause is noted only if auto-play was on, because
    // that flag is what later decides whether to start it again. An effect that cannot be skipped
    // also shuts off taps.
    if (front) {
        setNodeVisible("_uiBaseNode", false);
        if (_isAutoPlay) {
            _isAutoPlayPausedByCutin = true;
            stopAutoPlay();
        }
        if (effect.skippableFlg == 0) _isTouchEnabled = false;
    }
    // Id and type are taken over only now that the part is in its holder, so a layout that failed
    // to load is tried again by the next line naming it. settingAnimation needs both steps done:
    // it switches on the type and finds the part through the holder.
    _cutinEffectId = effectId;
    _cutinType = static_cast<UnusualCutinType>(effect.unusualCutinType);
    settingAnimation(line);
    // The opening timeline counts as step 1, so a following line that also asks for step 1 does
    // not start it over.
    _cutinTimelineIndex = 1;
}

// Runs for a further line under the cut-in already showing. _cutinTimelineIndex holds the step
// last reached; a line asking for that same step changes nothing for the types handled by step.
void ScenarioLayer::updateCutinCcbByTimeline(const MStoryText& line) {
    const int effectId = line.allEffectId[9];
    if (!MStoryTextEffectDao::isById(effectId)) return;
    const MStoryTextEffect& effect = MStoryTextEffectDao::selectById(effectId);
    const int k = _cutinTimelineIndex;
    const int t = line.allEffectId[8];
    const int n = effect.timeLineCount;
    if (_cutinType == 7) {
        PartsBase* back = getCutinPart(false);
        if (t == k || !back || k >= n) return;
        // The timeline played is numbered by the step being left, not by the one asked for. After
        // the opening MangaTimeline00 the index is 1, so a line with step 2 plays MangaTimeline01
        // and stores 2, and step 3 then plays MangaTimeline02. With a count of 3, nothing more
        // plays once the index is 3.
        runTimeline(back, PelmoraFormat::format("MangaTimeline%02d", k));
        _cutinTimelineIndex = t;
        return;
    }
    // Unlike type 7, the two setups read the step from the line itself and play that one. The
    // limit still tests the step being left: with a count of 7, step 7 is accepted while the index
    // is 6, and nothing follows it.
    if (_cutinType == 19 || _cutinType == 20) {
        if (t == k || k >= n) return;
        if (_cutinType == 20)
            setup5thAnniversaryAnimationEndTimeline(line);
        else
            setup5thAnniversaryAnimationTimeline(line);
        _cutinTimelineIndex = t;
        return;
    }
    // For the other types, a second line under the same cut-in is the point where auto-play paused
    // by its opening goes on, with the part still showing.
    if (_isAutoPlayPausedByCutin) {
        _isAutoPlayPausedByCutin = false;
        startAutoPlay();
    }
}

// Sets up the screen for a cut-in just added. The part sits in one holder and the other was
// emptied, so either pointer may be null; the helpers accept that, and a type meant for the front
// then leaves a part in the back untouched.
void ScenarioLayer::settingAnimation(const MStoryText& line) {
    PartsBase* back = getCutinPart(false);
    PartsBase* front = getCutinPart(true);
    auto hideWindow = [this] {
        showNode(_textPlayNode.get(), false);
        showNode(_stillBalloon.get(), false);
    };
    switch (_cutinType) {
    case 1:
        runTimeline(back, "Default Timeline");
        return;
    case 2:
        hideWindow();
        centre(front);
        return;
    case 9:
    case 10:
        hideWindow();
        [[fallthrough]];
    case 3:
        centre(front);
        anchorRespected(front, "_backgroundBlackLayer");
        return;
    case 4:
    case 6:
        centre(front);
        hideWindow();
        return;
    case 5:
        hideWindow();
        ringAnimation();
        if (_fader) _fader->setBackGroundFadeState(ScenarioFader::FADE_NONE);
        return;
    case 7:
        centre(back);
        runTimeline(back, "MangaTimeline00");
        return;
    case 8:
        centre(front);
        anchorRespected(front, "_fillColorWhite");
        hideWindow();
        return;
    case 11:
        centre(back);
        runTimeline(back, "Default Timeline");
        return;
    case 12:
        hideWindow();
        updateBackground(line);
        [[fallthrough]];
    case 13:
    case 14: {
        const std::string* images[] = {&line.leftCharaImageId, &line.centerCharaImageId,
                                       &line.rightCharaImageId};
        // Slots 0, 1 and 2 are left, centre and right. Only those the line gives an image for are
        // shown, so an empty slot stays as it was.
        for (int slot = 0; slot < 3; ++slot)
            if (!images[slot]->empty()) setPrinceAndPrinceEffectVisible(true, slot);
        return;
    }
    case 15:
        hideWindow();
        setupBridalAnimation(line);
        return;
    case 16:
    case 21:
        hideWindow();
        setupIceMirrorStillAnimation(centerCardOf(line));
        return;
    case 17:
        hideWindow();
        setupBridalAnimation(line);
        // One cut-in walks through the following lines, each from its own timeline callback.
        if (front)
            front->setCallFuncCcb([this](engine::Node*, PartsBase*) {
                const MStoryText* current = currentLine();
                // On the unit's last line there is no next line to read: advancing would read
                // past the end of the unit. The line is not logged here either, as the reader's
                // own step from it logs it once.
                if (!current || _currentTextIndex + 1 >= static_cast<int>(_storyTexts.size())) return;
                // The index moves here without the reader's own step, so the line being left is
                // logged before it changes. In a unit of five lines, index 3 is logged and moves
                // on to 4, where the check above then stops.
                _logTexts.push_back(*current);
                ++_currentTextIndex;
                setupBridalAnimation(_storyTexts[static_cast<std::size_t>(_currentTextIndex)]);
            });
        return;
    case 18: {
        if (back) {
            // Centres on the visible area, which may be offset within the window, rather than on
            // the window as centre() does. A visible origin of (0, 50) with a size of 640 by 1000
            // gives (320, 550).
            const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
            const engine::Size size = engine::Director::getInstance()->getVisibleSize();
            back->setPosition(engine::Vec2(origin.x + size.width / 2.f, origin.y + size.height / 2.f));
        }
        for (int slot = 0; slot < 3; ++slot)
            setPrinceAndPrinceEffectVisible(false, slot);
        return;
    }
    case 19:
    case 20:
        hideWindow();
        setNodeVisible("_menuButton", false);
        setNodeVisible("_menuBaseNode", false);
        setNodeVisible("_menuTopBaseNode", false);
        // Cleared before the first step runs, so that a value left from an earlier anniversary
        // scene does not hide the princes in this one.
        _isFifthPrinceHidden = false;
        if (_cutinType == 19)
            setup5thAnniversaryAnimationTimeline(line);
        else
            setup5thAnniversaryAnimationEndTimeline(line);
        return;
    default:
        return;
    }
}

// ---- the fifth anniversary

void ScenarioLayer::setup5thAnniversaryAnimationTimeline(const MStoryText& line) {
    // Steps other than 1 and 2 have no timeline here and advance at once, so that the reader does
    // not wait for an end that never comes.
    switch (line.allEffectId[8]) {
    case 1:
        setup5thAnniversaryAnimation(line);
        return;
    case 2:
        setup5thAnniversaryAnimationRing(line);
        return;
    default:
        animCallBackAutoPlay();
        return;
    }
}

// Takes out the layout updateCutinCcb has just added and loads it afresh once the stills are
// ready. The ids drawn are kept in _fifthStillIds, from which step 4 of
// setup5thAnniversaryAnimationEndTimeline later fills its images.
void ScenarioLayer::setup5thAnniversaryAnimation(const MStoryText& line) {
    removeCutin(_frontCutinPartsAddNode.get(), false);
    _fifthStillIds.clear();
    // The still loader may call back after this method has returned, so build keeps its own line
    // rather than a reference to the caller's.
    const MStoryText copy = line;
    auto build = [this, copy] {
        if (_emotionalPrinces[0]) _emotionalPrinces[0]->setVisible(false);
        const int effectId = copy.allEffectId[9];
        const std::string file = MStoryTextEffectDao::isById(effectId)
                                     ? MStoryTextEffectDao::selectById(effectId).ccbFile
                                     : std::string();
        engine::Node* holder = _frontCutinPartsAddNode.get();
        auto* part = holder && SafePathJoin::isSafeRelativeName(file)
                         ? dynamic_cast<PartsBase*>(PartsBase::loadUI(file.c_str()))
                         : nullptr;
        // With no layout there is no timeline to end, so the reader is moved on directly.
        if (!part) {
            animCallBackAutoPlay();
            return;
        }
        // Tagging the new part lets getCutinPart find it in the steps that follow, just like the
        // one it replaces.
        attachCutinTimelines(part);
        holder->addChild(part);
        setupCharacterNodeFace(copy);
        _cutinEndCallback = [this] { animCallBackAutoPlay(); };
        runTimeline(part, "AutoMoveNextTimeline");
    };
    const std::vector<int> stills = pickStills(getStillIdListByCardId(centerCardOf(line)));
    if (stills.empty()) {
        build();
        return;
    }
    _fifthStillIds = stills;
    _stillLoader->load(std::list<int>(stills.begin(), stills.end()), [this, build] {
        hideLoadingLayer(0.f, 0.f);
        build();
    });
    // If the load is already over by now, its callback has run and hidden the loading layer;
    // showing it regardless would leave it up with nothing to take it down.
    if (_stillLoader->isBusy()) showLoadingConnect();
}

// Plays the ring timeline on the layout that step 1 left in front. Without that layout the centre
// character is updated and the reader moves on, so the story ends up at the same place without the
// animation.
void ScenarioLayer::setup5thAnniversaryAnimationRing(const MStoryText& line) {
    PartsBase* front = getCutinPart(true);
    if (!front) {
        updateCharacter(line, 1);
        animCallBackAutoPlay();
        return;
    }
    setupCharacterNodeFace(line);
    const MStoryText copy = line;
    _cutinEndCallback = [this, copy] {
        // Gives back the taps that a cut-in which cannot be skipped had shut off. The prince
        // inside the layout is then hidden before the reader's own centre character is updated, so
        // the two do not stand there together.
        _isTouchEnabled = true;
        if (PartsBase* part = getCutinPart(true)) part->setNodeVisible("_characterNodeFace", false);
        updateCharacter(copy, 1);
        animCallBackAutoPlay();
    };
    runTimeline(front, "AutoMoveNextTimelineRing");
}

// Plays one of seven steps on the front layout. Most advance the reader when their timeline ends;
// step 2 waits for a swipe and step 6 goes on to wait for the voice. A step out of range, or a
// missing layout, advances at once.
void ScenarioLayer::setup5thAnniversaryAnimationEndTimeline(const MStoryText& line) {
    PartsBase* front = getCutinPart(true);
    const int step = line.allEffectId[8];
    if (!front || step < 1 || step > 7) {
        animCallBackAutoPlay();
        return;
    }
    auto advanceAfter = [this](PartsBase* part, const std::string& timeline) {
        _cutinEndCallback = [this] { animCallBackAutoPlay(); };
        part->runAnimationsForSequenceNamed(timeline.c_str(), 0.f);
    };
    switch (step) {
    case 1:
        advanceAfter(front, "5thAnimation01");
        return;
    // The empty function still counts as set, so attachCutinTimelines calls it and stops there. A
    // null one would let the timeline's end through to completedAnimationSequenceNamed.
    case 2:
        // Only a swipe moves on from here.
        _cutinEndCallback = [] {};
        front->runAnimationsForSequenceNamed("5thAnimation02", 0.f);
        _isWaitingSwipe = true;
        return;
    case 3:
        advanceAfter(front, "5thAnimation03");
        return;
    case 4: {
        if (_fifthStillIds.empty()) {
            animCallBackAutoPlay();
            return;
        }
        // The number of stills selects the timeline: three ids fill _stillImage[0] to
        // _stillImage[2] and play 5thAnimation043. With none drawn there is no timeline to choose,
        // hence the early way out above.
        for (std::size_t i = 0; i < _fifthStillIds.size(); ++i) {
            const std::string member = PelmoraFormat::format("_stillImage[%d]", static_cast<int>(i));
            front->setImg(member, ScenarioStillLoader::getStillImagePath(_fifthStillIds[i]));
            front->setNodeVisible(member, true);
        }
        advanceAfter(front,
                     PelmoraFormat::format("5thAnimation04%d", static_cast<int>(_fifthStillIds.size())));
        return;
    }
    case 5:
        setupCharacterNodeFace(line);
        _cutinEndCallback = [this] { animCallBackAutoPlay(); };
        front->stopAllActions();
        // Shows the centre prince again at full opacity and at a set scale, whatever earlier steps
        // left on it.
        if (EmotionalPrince* center = _emotionalPrinces[1]) {
            center->setVisible(true);
            center->setScale(0.75f);
            center->setOpacity(255);
        }
        front->runAnimationsForSequenceNamed("5thAnimation05", 0.f);
        return;
    case 6:
        setup5thAnniversaryCutinPrince(line);
        return;
    default:
        advanceAfter(front, "5thAnimation07");
        return;
    }
}

// The text appears at once, while the timeline waits for the card's image. The same ready function
// runs after the download, or directly when there is no preloader, so both ways end in one place.
void ScenarioLayer::setup5thAnniversaryCutinPrince(const MStoryText& line) {
    const long cardId = centerCardOf(line);
    if (PartsBase* front = getCutinPart(true)) {
        front->setText("_text", replaceUserName(line.textString));
        front->setNodeVisible("_text", true);
    }
    auto ready = [this, cardId] {
        hideLoadingLayer(0.f, 0.f);
        // Looked up again because the layout may have gone during the download; the reader then
        // advances instead of waiting.
        PartsBase* front = getCutinPart(true);
        if (!front) {
            animCallBackAutoPlay();
            return;
        }
        // The end of this timeline does not advance the reader. It starts a check that runs
        // waitVoiceEndByCcb every 0.1 seconds, with no limit on the number of runs.
        _cutinEndCallback = [this] {
            schedule(schedule_selector(ScenarioLayer::waitVoiceEndByCcb), 0.1f, engine::kRepeatForever, 0.f);
        };
        front->stopAllActions();
        front->setImg("_princeCutinSprite", PelmoraResourceUtil::getCardImagePath(cardId, 0));
        front->runAnimationsForSequenceNamed("5thAnimation06", 0.f);
    };
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) {
        ready();
        return;
    }
    preloader->registerCard(cardId, 1, false);
    preloader->download(ready, false, true);
}

// ---- the ice mirror, the bridal and the ring scenes

void ScenarioLayer::setupIceMirrorStillAnimation(long cardId) {
    PartsBase* front = getCutinPart(true);
    if (!front) return;
    front->stopAllActions();
    // Kept hidden until the images are set and the timeline has been started, so the layout is not
    // seen unfilled while the stills load.
    front->setVisible(false);
    _cutinEndCallback = [this] { animCallBackAutoPlay(); };
    const std::vector<int> stills = pickStills(getStillIdListByCardId(cardId, false));
    if (stills.empty()) {
        // Having no stills is a case of its own with its own timeline. Otherwise the count names
        // it: two stills fill _stillImage[0] and _stillImage[1] and play Still_2.
        front->runAnimationsForSequenceNamed("Still_0", 0.f);
        front->setVisible(true);
        return;
    }
    _stillLoader->load(std::list<int>(stills.begin(), stills.end()), [this, stills] {
        hideLoadingLayer(0.f, 0.f);
        PartsBase* part = getCutinPart(true);
        if (!part) return;
        for (std::size_t i = 0; i < stills.size(); ++i) {
            const std::string member = PelmoraFormat::format("_stillImage[%d]", static_cast<int>(i));
            part->setImg(member, ScenarioStillLoader::getStillImagePath(stills[i]));
            part->setNodeVisible(member, true);
        }
        part->runAnimationsForSequenceNamed(
            PelmoraFormat::format("Still_%d", static_cast<int>(stills.size())).c_str(), 0.f);
        part->setVisible(true);
    });
}

// Fills whichever of the foot node, face node and text the layout has, so one method serves
// different layouts. Type 17 calls it again for each line it walks through.
void ScenarioLayer::setupBridalAnimation(const MStoryText& line) {
    PartsBase* front = getCutinPart(true);
    if (!front) return;
    const long cardId = centerCardOf(line);
    if (engine::Node* foot = front->getObject("_characterNodeFoot")) {
        if (EmotionalPrince* prince = makePrince(1400, cardId, line.centerCharaFaceId, true)) {
            prince->setAnchorPointToFootCenter();
            prince->setScale(0.75f);
            prince->setVisible(true);
            foot->addChild(prince);
        }
    }
    if (engine::Node* face = front->getObject("_characterNodeFace")) {
        // Emptied first, so that a repeated call replaces the prince of the line before instead of
        // standing a second one over it.
        face->removeAllChildrenWithCleanup(true);
        if (EmotionalPrince* prince = makePrince(1400, cardId, line.centerCharaFaceId, true, 1.f)) {
            standAtFace(prince, 0.75f);
            face->addChild(prince);
        }
    }
    // The text is set only if the member really is a label; a layout without one keeps its own
    // look.
    if (dynamic_cast<engine::Label*>(front->getObject("_text"))) {
        front->setText("_text", replaceUserName(line.textString));
        front->setNodeVisible("_text", true);
    }
}

void ScenarioLayer::ringAnimation() {
    for (int slot = 0; slot < 3; ++slot)
        setPrinceAndPrinceEffectVisible(false, slot);
    PartsBase* front = getCutinPart(true);
    if (!front) return;
    engine::Node* holder = front->getObject("_princeAddNode");
    // The line is read by the reader's index rather than passed in, so an index outside the unit,
    // or an empty unit, must be ruled out. The layout is still centred then, only without a
    // prince.
    const bool hasLine = _currentTextIndex >= 0 && _currentTextIndex < static_cast<int>(_storyTexts.size());
    if (holder && hasLine) {
        const MStoryText& current = _storyTexts[static_cast<std::size_t>(_currentTextIndex)];
        if (EmotionalPrince* prince =
                makePrince(1401, centerCardOf(current), current.centerCharaFaceId, false)) {
            standAtFace(prince, 1.f);
            holder->addChild(prince);
        }
    }
    centre(front);
}

// ---- the escort event's still

void ScenarioLayer::runEventStillGetAnim() {
    removeBgLongEffectAddNode();
    if (_fader) {
        _fader->stopMoya();
        _fader->setMoyaVisible(false);
    }
    setNodeVisible("_uiBaseNode", false);
    setNodeVisible("_backgroundImage", false);
    showNode(_characterBaseNode.get(), false);
    engine::Node* holder = getObject("node_still_anim");
    // Without its node the animation would never end and the reader would wait for good.
    auto* part = holder ? dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/anim/questEnd/event_still"))
                        : nullptr;
    if (!part) {
        engine::log(engine::LogLevel::Warn, "ScenarioLayer: the event still animation cannot be shown");
        // Nothing to wait for: the next tap goes on as after the animation.
        _isTouchEnabled = true;
        _isEscortClearPending = true;
        return;
    }
    part->setTag(100);
    // The returned callback keeps only the pointer to the cue, so what is passed must outlive the
    // animation; string literals do.
    auto play = [](const char* cue) {
        return [cue](engine::Node*, PartsBase*) {
            PelmoraSoundManager::getInstance()->playLimitedSE(cue, false, 0.f);
        };
    };
    part->setCallFuncCcb(play("12003"));
    part->setCallFuncCcb2(play("12003"));
    part->setCallFuncCcb3(play("17016"));
    // The fourth callback puts the awarded still into the reader's own image, so it is there
    // beneath once the animation is over.
    part->setCallFuncCcb4([this](engine::Node*, PartsBase*) {
        if (auto* still = _stillImage.get()) {
            setImg(still, ScenarioStillLoader::getStillImagePath(_eventStillId).c_str());
            still->setVisible(true);
        }
    });
    part->setCallFuncCcb5(play("17002"));
    // This does not go through attachCutinTimelines, so an end callback left by an earlier cut-in
    // cannot catch the end; it always reaches completedAnimationSequenceNamed.
    part->setAnimCallback([this](const char* name) {
        const std::string ended = name ? name : "";
        runAction(
            engine::CallFunc::create([this, ended] { completedAnimationSequenceNamed(ended.c_str()); }));
    });
    holder->addChild(part);
}
