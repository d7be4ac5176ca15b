/*
 * Switches between a list page and a detail page behind a fading cover while download progress is
 * shown. onEnter wires the buttons, resets the gauge and opens on the detail page; later
 * onClickedPrince, called by the list page as its delegate, and backToSelector flip _mode and swap
 * the two pages once the cover is opaque. _changing turns away a second switch until that swap has
 * run. Progress enters through setLoadingPercent, which also refreshes the megabyte text. Members
 * are bound by name from the layout and may stay null, hence the null checks.
 */
#include "Classes/pelmora/Scene/startup/PrincePickerLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"
#include "Classes/pelmora/Scene/startup/PrincePickerListPage.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

// Seconds for one half of a page switch: 0.2 to cover the screen and 0.2 to uncover it, 0.4 in
// all.
constexpr float kFadeTime = 0.2f;

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/startup/PrincePickerLayer";
constexpr unsigned kTouchUpInside = static_cast<unsigned>(engine::Control::EventType::TOUCH_UP_INSIDE);
} // namespace

PrincePickerLayer* PrincePickerLayer::create() {
    return engine::createAutoreleased<PrincePickerLayer>();
}

// The bound members are released before the texture purge, so that a texture losing its last user
// here can be dropped by it.
PrincePickerLayer::~PrincePickerLayer() {
    startup::releaseMember(_nextSceneButton);
    startup::releaseMember(_backButton);
    startup::releaseMember(_fadeAll);
    startup::releaseMember(_listPage);
    startup::releaseMember(_detailPage);
    startup::releaseMember(_loadingBar);
    startup::releaseMember(_percentSize);
    engine::TextureCache::getInstance()->removeUnusedTextures();
    releasePausedTargets();
}

// The list is kept as well as handed on, because onEnter reads it to choose the picture detail and
// passes it to both pages again. A list set after onEnter reaches the pages but does not change
// that choice.
void PrincePickerLayer::setupContents(std::vector<PrincePickerInfo> list) {
    _princeList = std::move(list);
    if (_detailPage) _detailPage->setupContents(_princeList);
    if (_listPage) _listPage->setupContents(_princeList);
}

void PrincePickerLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (_nextSceneButton) {
        // Removing this target first keeps a second onEnter from registering the handler twice,
        // which would run it twice per tap. The handler is virtual, so the pointer registered
        // below reaches an override in a subclass.
        _nextSceneButton->removeTargetWithActionForControlEvents(this, nullptr, kTouchUpInside);
        _nextSceneButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(PrincePickerLayer::onClickNextSceneButton), kTouchUpInside);
    }
    if (_backButton) {
        _backButton->removeTargetWithActionForControlEvents(this, nullptr, kTouchUpInside);
        _backButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(PrincePickerLayer::onClickBackButton), kTouchUpInside);
    }
    if (_listPage) _listPage->setDelegate(this);
    if (_loadingBar) {
        // The full size has to be read before setLoadingPercent(0) below, because setTextureRect
        // also resizes the sprite and the width would then be read as zero.
        _loadingBarWidth = _loadingBar->getContentSize().width;
        _loadingBarHeight = _loadingBar->getContentSize().height;
    }
    setLoadingPercent(0.f);
    setVisibleLoadingGage(false);
    setVisibleNextSceneButton(false);
    if (_backButton) _backButton->setVisible(false);
    setNodeVisible("backButtonLabel", false);
    setNodeVisible("decidePrince", false);
    if (_listPage) _listPage->setVisibleTutorialInfomation(false);
    setVisibleLoadingGage(true);
    _backEnabled = false;
    if (_listPage) _listPage->setVisible(false);
    if (_detailPage) _detailPage->active(true);

    // Animated pictures only when every prince has both sprite sheets.
    bool high = true;
    // A single missing body or face sheet turns high detail off for the whole list, so the search
    // stops at the first one. An empty list leaves it on.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const PrincePickerInfo& info : _princeList) {
        if (!files->isFileExist(PelmoraResourceUtil::getCardBodyPlistPath(info.cardId, false)) ||
            !files->isFileExist(PelmoraResourceUtil::getCardFacePlistPath(info.cardId, false))) {
            high = false;
            break;
        }
    }
    if (_detailPage) _detailPage->enableHighDetail(high);
    _mode = PROFILE;
    if (_detailPage) _detailPage->setupContents(_princeList);
    // The list page drops its page indicator and looks up its buttons afresh whenever it enters,
    // so it needs the list again after the base onEnter, even if setupContents was called earlier.
    if (_listPage) _listPage->setupContents(_princeList);
}

void PrincePickerLayer::onClickedPrince(long cardId) {
    changeToProfile(cardId);
}

// Ignored while a switch is covering the screen, when the detail page is already showing, or while
// that page is busy. _mode changes at once, before the fade, so getMode reports the target page
// and not the visible one.
void PrincePickerLayer::changeToProfile(long cardId) {
    if (_changing || _mode == PROFILE || (_detailPage && _detailPage->isBusy())) return;
    _changing = 1;
    _mode = PROFILE;
    // The first entry with this card id wins; an id that is not in the list opens the first
    // prince.
    int index = 0;
    for (std::size_t i = 0; i < _princeList.size(); ++i)
        if (_princeList[i].cardId == cardId) {
            index = static_cast<int>(i);
            break;
        }
    // Runs while the cover is opaque, so neither the page swap nor the jump to the chosen prince
    // is seen.
    auto swap = engine::CallFunc::create([this, index] {
        if (_listPage) _listPage->setVisible(false);
        if (_detailPage) _detailPage->active(true);
        if (_backButton) _backButton->setVisible(true);
        setNodeVisible("backButtonLabel", true);
        if (_detailPage) _detailPage->setCurrentPage(index);
    });
    auto done = engine::CallFunc::create([this] { _changing = 0; });
    // Without a cover both steps run on the spot; skipping done here would leave _changing set and
    // block every later switch.
    if (!_fadeAll) {
        swap->execute();
        done->execute();
        return;
    }
    // done sits before the second fade, so input is accepted again after 0.2 seconds although the
    // cover needs 0.4 to disappear.
    _fadeAll->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeTime, 255), swap, done,
                                                 engine::FadeTo::create(kFadeTime, 0), nullptr));
}

// Mirror of changeToProfile with the same guards and fade. The card id is ignored: the list page
// comes back on the page it was left on.
void PrincePickerLayer::backToSelector(long) {
    if (_changing || _mode != PROFILE || (_detailPage && _detailPage->isBusy())) return;
    _changing = 1;
    _mode = SELECTOR;
    auto swap = engine::CallFunc::create([this] {
        if (_listPage) _listPage->setVisible(true);
        if (_detailPage) _detailPage->active(false);
        if (_backButton) _backButton->setVisible(false);
        setNodeVisible("backButtonLabel", false);
        if (_listPage) {
            // The list page is put back at the origin before its "start" sequence plays, so the
            // animation begins from the same place on each return.
            _listPage->setPosition(0, 0);
            _listPage->runAnimationsForSequenceNamed("start", 0.f);
        }
    });
    auto done = engine::CallFunc::create([this] { _changing = 0; });
    if (!_fadeAll) {
        swap->execute();
        done->execute();
        return;
    }
    _fadeAll->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeTime, 255), swap, done,
                                                 engine::FadeTo::create(kFadeTime, 0), nullptr));
}

void PrincePickerLayer::onClickBackButton(engine::Ref*, unsigned int) {
    if (!_backEnabled) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    backToSelector(_detailPage ? _detailPage->getCardId() : 0);
}

// The mode and _changing are tested here although backToSelector tests them too, because
// onClickBackButton plays its sound before calling it and would click for a key press that does
// nothing.
void PrincePickerLayer::keyBackClicked(engine::Event*) {
    if (_changing || _mode != PROFILE || !_backEnabled) return;
    onClickBackButton(nullptr, kTouchUpInside);
}

void PrincePickerLayer::onClickNextSceneButton(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
}

void PrincePickerLayer::setVisibleLoadingGage(bool visible) {
    setNodeVisible("loadingGage", visible);
}

void PrincePickerLayer::setVisibleNextSceneButton(bool visible) {
    setNodeVisible("finishedLoading", visible);
}

// Values above 1 count as 1. The cast cuts decimals off, so 0.456 shows "45%" and "100%" appears
// only at a full 1. The bar is cropped to the fraction, not scaled: at 0.25 a bar 400 wide shows
// its first 100 units. Its width is also held at zero or more, as a negative fraction would give
// an invalid rectangle.
void PrincePickerLayer::setLoadingPercent(float fraction) {
    const float f = std::min(1.f, fraction);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d%%", static_cast<int>(f * 100.f));
    setText("percent", buffer);
    if (_loadingBar)
        _loadingBar->setTextureRect(
            engine::Rect(0, 0, _loadingBarWidth * std::max(0.f, f), _loadingBarHeight));
    updateLoadingPercentMB(f);
}

// Hidden first and shown again only when the total size is known, so a total of zero or less
// leaves no stale text. ldexp(1, -20) is 1/1048576, bytes to megabytes: 52428800 bytes at 0.5 read
// "25.00MB/50.00MB".
void PrincePickerLayer::updateLoadingPercentMB(float fraction) {
    if (_percentSize) _percentSize->setVisible(false);
    const long long bytes = ResourceDownloader::getInstance()->getDownloadResourceTotalSize();
    if (bytes <= 0) return;
    const float total = static_cast<float>(bytes) * std::ldexp(1.f, -20);
    const float done = std::min(1.f, fraction) >= 1.f ? total : std::min(fraction * total, total);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f%s/%.2f%s", done, "MB", total, "MB");
    if (_percentSize && total > 0.f) {
        _percentSize->setString(buffer);
        _percentSize->setVisible(true);
    }
}

// Gives back the references taken in pauseDownLoadAnimation; clearing the list keeps a later call
// from releasing the same nodes again.
void PrincePickerLayer::releasePausedTargets() {
    for (engine::Node* node : _pausedTargets)
        node->release();
    _pausedTargets.clear();
}

namespace {
// The part and the nodes under it that have actions running, not paused yet.
void collectRunning(engine::ActionManager* manager, engine::Node* node, std::vector<engine::Node*>& out) {
    // Nodes that are already paused are left out, so that resuming the download animation does not
    // wake something other code had stopped.
    if (manager->getNumberOfRunningActionsInTarget(node) > 0 && !manager->isTargetPaused(node))
        out.push_back(node);
    for (engine::Node* child : node->getChildren())
        collectRunning(manager, child, out);
}
} // namespace

void PrincePickerLayer::pauseDownLoadAnimation() {
    auto* parts = dynamic_cast<PartsBase*>(getObject("dl_parts"));
    if (!parts) return;
    // Only the download animation stops: the action manager is shared with the scene's
    // transition and every other screen node.
    engine::ActionManager* manager = parts->getActionManager();
    std::vector<engine::Node*> targets;
    collectRunning(manager, parts, targets);
    releasePausedTargets();
    for (engine::Node* node : targets) {
        manager->pauseTarget(node);
        // The list can outlive a node's place in the tree; without this reference the resume could
        // reach a freed node.
        node->retain();
    }
    _pausedTargets = std::move(targets);
}

// Resumes just the recorded nodes and then drops their references. If the download part is gone by
// now, this layer's own action manager is used instead.
void PrincePickerLayer::resumeDownLoadAnimation() {
    if (_pausedTargets.empty()) return;
    auto* parts = dynamic_cast<PartsBase*>(getObject("dl_parts"));
    engine::ActionManager* manager = parts ? parts->getActionManager() : getActionManager();
    manager->resumeTargets(_pausedTargets);
    releasePausedTargets();
}

// A name matched here is not passed on to PartsBaseObj. It counts as handled even when the binding
// fails: the failure is reported and the member is left for the null checks elsewhere. Other names
// and other targets go to the base.
bool PrincePickerLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    bool bound = false;
    if (std::strcmp(name, "princeList") == 0)
        bound = startup::bindMember(_listPage, node);
    else if (std::strcmp(name, "princeDetail") == 0)
        bound = startup::bindMember(_detailPage, node);
    else if (std::strcmp(name, "nextScene") == 0)
        bound = startup::bindMember(_nextSceneButton, node);
    else if (std::strcmp(name, "back") == 0)
        bound = startup::bindMember(_backButton, node);
    else if (std::strcmp(name, "fadeAll") == 0)
        bound = startup::bindMember(_fadeAll, node);
    else if (std::strcmp(name, "percentSize") == 0)
        bound = startup::bindMember(_percentSize, node);
    else if (std::strcmp(name, "loadingBar") == 0)
        bound = startup::bindMember(_loadingBar, node);
    else
        return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    if (!bound) layoutmembers::reportAssertion(kSource, __LINE__);
    return true;
}
