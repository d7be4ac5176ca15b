// The studio's live camera background, the photo taken with it, and the share of a photo.
// The device answers through custom events, each awaited by a one-shot listener.
#include <algorithm>
#include <set>

#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

// Static, so one acceptance holds for later studio layers of the same run. chooseCamera() clears
// it in the accepting callback alone; after a cancel the notice comes up again on the next try.
bool FavoritePrinceStudioLayer::s_needCameraNotice = true;

namespace {
// The names are the whole contract with the device side: if one differs by a letter, nothing
// fails, the listener is just not called. Removal also goes by name, so it is not limited to one
// chosen listener.
constexpr const char* kPreviewStarted = "cameraPreviewStart";
constexpr const char* kSurfaceGone = "waitingForSurfaceDestroyed";
constexpr const char* kTookPhoto = "TOOK_PHOTO";
constexpr const char* kGranted = "PERMISSION_GRANTED";
constexpr const char* kDenied = "PERMISSION_DENIED";
constexpr const char* kShared = "COMP_TWITTER_SHARE";
constexpr const char* kShareFailed = "ERROR_TWITTER_SHARE";
constexpr float kCameraSettleTime = 0.5f;
constexpr float kShareCloseDelay = 0.3f;

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
// A request is answered by one of the two events. Whichever comes, both listeners go, or the
// unused one would stay and react to the answer of a later request.
void dropPermissionListeners() {
    dispatcher()->removeCustomEventListeners(kGranted);
    dispatcher()->removeCustomEventListeners(kDenied);
}
} // namespace

void FavoritePrinceStudioLayer::chooseCamera() {
    if (!isTouchable()) return;
    play("11001");
    if (!s_needCameraNotice) {
        checkPermessionAndToggleCamera();
        return;
    }
    viewDoubleButtonPopup(lang("01029"), lang("01030"), engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          lang("10001"), engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                              s_needCameraNotice = false;
                              checkPermessionAndToggleCamera();
                          }),
                          "");
}

void FavoritePrinceStudioLayer::checkPermessionAndToggleCamera() {
    if (AndroidPermissionUtil::verifyPermission(AndroidPermissionUtil::CAMERA)) {
        toggleCamera();
        return;
    }
    // sharePhoto() waits on the same two names for the storage permission; a listener left from
    // there would take this answer as its own.
    dropPermissionListeners();
    listenFor(kGranted, [this](engine::EventCustom*) {
        dropPermissionListeners();
        toggleCamera();
    });
    listenFor(kDenied, [this](engine::EventCustom*) {
        dropPermissionListeners();
        showPopupPermessionDenied();
    });
    AndroidPermissionUtil::requestPermission(AndroidPermissionUtil::CAMERA);
}

void FavoritePrinceStudioLayer::resetCameraBusyLater() {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kCameraSettleTime),
                                 engine::CallFunc::create([this] { resetCameraBusy(kCameraSettleTime); })));
}

// Arms the wait for the camera surface to go away and runs `then` once it has. With backKeyEnds
// true the continuation is also stored in afterSurfaceGone, so endSurfaceWait() can run it without
// the report; with false nothing is stored and awaitingSurface is false.
void FavoritePrinceStudioLayer::awaitSurfaceGone(std::function<void()> then, bool backKeyEnds) {
    // Without this a wait begun earlier would still be listening, and one report would run both
    // continuations.
    dispatcher()->removeCustomEventListeners(kSurfaceGone);
    awaitingSurface = backKeyEnds;
    afterSurfaceGone = backKeyEnds ? then : nullptr;
    listenFor(kSurfaceGone, [this, then](engine::EventCustom*) {
        dispatcher()->removeCustomEventListeners(kSurfaceGone);
        awaitingSurface = false;
        afterSurfaceGone = nullptr;
        resetCameraBusyLater();
        // Runs after the state is cleared: a continuation that begins another wait would otherwise
        // have its new flags wiped here.
        if (then) then();
    });
}

void FavoritePrinceStudioLayer::endSurfaceWait() {
    awaitingSurface = false;
    dispatcher()->removeCustomEventListeners(kSurfaceGone);
    // Taken out of the member first, so a continuation that sets afterSurfaceGone again keeps its
    // value. A moved-from std::function has no defined content, which is why the member is also
    // set to null.
    std::function<void()> then = std::move(afterSurfaceGone);
    afterSurfaceGone = nullptr;
    // The old surface may still be held: input given back at once would let the camera start
    // again and the next wait take the old stop's late report.
    resetCameraBusyLater();
    if (then) then();
}

// Switches between the live preview and the still background. Stopping shows img_background at
// once, while starting hides it in the preview event, so the picture covers the gap until the
// camera delivers. isCameraOn flips at the end, and the early return for a failed start therefore
// leaves it false.
void FavoritePrinceStudioLayer::toggleCamera() {
    FavoritePrinceStudioBackgroundTableView* list = retrieveTableViewBackground();
    if (isCameraOn) {
        if (list) list->selectedId = backgroundId;
        CameraUtil::stopBGCamera();
        isCameraBusy = true;
        awaitSurfaceGone();
        setNodeVisible("img_background", true);
    } else {
        isCameraBusy = true;
        dispatcher()->removeCustomEventListeners(kPreviewStarted);
        listenFor(kPreviewStarted, [this](engine::EventCustom*) {
            dispatcher()->removeCustomEventListeners(kPreviewStarted);
            awaitingPreview = false;
            resetCameraBusyLater();
            setNodeVisible("img_background", false);
        });
        if (!CameraUtil::startBGCamera()) {
            // No camera on this device's Java side: the camera stays off.
            dispatcher()->removeCustomEventListeners(kPreviewStarted);
            resetCameraBusy(0);
            return;
        }
        awaitingPreview = true;
        if (list) list->selectedId = FavoritePrinceStudioLogic::getInstance()->getBackgroundIdCamera();
    }
    isCameraOn = !isCameraOn;
    if (list) {
        // The reload may move the list, so the offset is read first and given back without
        // animation.
        const engine::Vec2 offset = list->getContentOffset();
        list->reloadData();
        list->setContentOffset(offset, false);
    }
}

// Stops the camera without touching the background list or img_background, which toggleCamera()
// would update. With the camera off it does nothing, so no wait is begun for a surface that is not
// there.
void FavoritePrinceStudioLayer::stopCameraForLeaving() {
    if (!isCameraOn) return;
    CameraUtil::stopBGCamera();
    isCameraOn = false;
    isCameraBusy = true;
    awaitSurfaceGone();
}

// The float is ignored: calling this clears the flag at once, and the delay in
// resetCameraBusyLater() comes from the action before it.
void FavoritePrinceStudioLayer::resetCameraBusy(float) {
    isCameraBusy = false;
}

void FavoritePrinceStudioLayer::saveWithPhoto() {
    isCameraBusy = true;
    dispatcher()->removeCustomEventListeners(kTookPhoto);
    listenFor(kTookPhoto, [this](engine::EventCustom* event) { eventHandlerTookPhoto(event); });
    // Set before takePhoto(), because endPhotoWait() clears it when that call fails; the other
    // order would leave the flag up with nothing to wait for.
    awaitingPhoto = true;
    // A Java side that cannot take a picture never reports one.
    if (!CameraUtil::takePhoto()) endPhotoWait();
}

void FavoritePrinceStudioLayer::endPhotoWait() {
    awaitingPhoto = false;
    dispatcher()->removeCustomEventListeners(kTookPhoto);
    resetCameraBusy(0);
    showPhotoNotWritten();
}

void FavoritePrinceStudioLayer::endPreviewWait() {
    awaitingPreview = false;
    dispatcher()->removeCustomEventListeners(kPreviewStarted);
    resetCameraBusy(0);
}

// Handles the taken photo: the preview stops, the shutter plays and the file becomes a sprite.
// isCameraBusy is cleared by whichever comes first, the shutter's callback or the surface report
// plus half a second.
void FavoritePrinceStudioLayer::eventHandlerTookPhoto(engine::EventCustom*) {
    awaitingPhoto = false;
    dispatcher()->removeCustomEventListeners(kTookPhoto);
    CameraUtil::stopBGCamera();
    isCameraBusy = true;
    // The shutter's end gives the input back; the back key does not cut it short.
    awaitSurfaceGone({}, false);
    // The preview no longer shows through the canvas.
    engine::Director::getInstance()->setFrameClearFunction([] {
        engine::glClearColor(0, 0, 0, 1);
        engine::glClear(engine::GL_COLOR_BUFFER_BIT | engine::GL_DEPTH_BUFFER_BIT);
    });
    playShutter([this](PartsBase* part) {
        shutterAnimCallback(part);
        resetCameraBusy(0);
    });
    convertPhotoToTexture();
    // selectPrince() greys the princes that are not selected. Their colour is restored for the
    // picture, while the selection itself stays.
    if (isPrinceSelected)
        for (PrinceInfo& info : princeInfos)
            if (info.prince) info.prince->setColor(PartsBaseObj::_color3BWhite);
}

void FavoritePrinceStudioLayer::convertPhotoToTexture() {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_photo"));
    if (!sprite) return;
    const std::string path = CameraUtil::getPhotoPath();
    engine::Image image;
    // The bridge reports a failed call with this text in place of a path, so it must not be opened
    // as a file.
    if (path != "callFailed" && image.initWithImageFile(path)) {
        auto* texture = new engine::Texture2D();
        if (texture->initWithImage(&image)) {
            const engine::Size size = texture->getContentSize();
            sprite->setContentSize(size);
            sprite->setTexture(texture);
            sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
            sprite->setVisible(true);
        }
        // Gives up the reference from new on both paths: a failed load is freed here, a shown
        // texture lives on through the sprite.
        texture->release();
    }
    const engine::Size own = sprite->getContentSize();
    engine::Node* photo = getObject("node_photo");
    // The zero test guards the divisions. Width and height scale apart, so the box is filled even
    // when the shapes differ: a 1080 by 1920 photo in a 540 by 480 box gets 0.5 and 0.25.
    if (photo && own.width > 0 && own.height > 0) {
        const engine::Rect box = photo->getBoundingBox();
        sprite->setScaleX(box.size.width / own.width);
        sprite->setScaleY(box.size.height / own.height);
    }
}

// Builds the text from the running message, a fixed phrase and one tag for each distinct visible
// prince. With no running message the text starts at the phrase.
std::string FavoritePrinceStudioLayer::createShareText() const {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const MStudioTweetMessage* chosen = nullptr;
    auto [it, end] = MStudioTweetMessageDao::selectAll();
    for (; it != end; ++it) {
        const MStudioTweetMessage& row = it->second;
        if (DateUtil::timeValueOf(std::string(row.startDate)) > now ||
            DateUtil::timeValueOf(std::string(row.endDate)) < now)
            continue;
        // The lowest priority number wins and a tie keeps the row met first: with 5, 2, 2 the
        // second row is used.
        if (!chosen || row.priority < chosen->priority) chosen = &row;
    }
    std::string text = chosen ? std::string(chosen->message) : std::string();
    text += lang("01031");
    std::set<std::string> added;
    for (const PrinceInfo& info : princeInfos) {
        if (!info.baseNode || !info.baseNode->isVisible()) continue;
        const std::string name = MCardDao::selectById(info.cardId).name;
        if (name.find('?') != std::string::npos || name.find("？") != std::string::npos) continue;
        // With the type name removed, two cards can end up with the same name; the set then lets
        // just the first add a tag.
        const std::string plain = CharacterLogic::removeEvolutionTypeNameFromPrinceName(name);
        // A card without a name gives no empty tag.
        if (plain.empty() || !added.insert(plain).second) continue;
        text += "#" + plain + " ";
    }
    return text;
}

// Shares at once when storage access is not needed or already given; otherwise it asks for access
// and leaves the sharing to a later call.
void FavoritePrinceStudioLayer::sharePhoto(CommonDoubleButtonPopup* popup, const std::string& path) {
    play("11001");
    const std::string text = createShareText();
    auto denied = [this](engine::EventCustom*) {
        dropPermissionListeners();
        setNodeVisible("_uiNode", true);
        showPopupPermessionDenied();
    };
    dropPermissionListeners();
    if (AndroidPermissionUtil::isObsoletedWriteExternalStoragePermission() ||
        AndroidPermissionUtil::verifyPermission(AndroidPermissionUtil::WRITE_EXTERNAL_STORAGE)) {
        dispatcher()->removeCustomEventListeners(kShared);
        dispatcher()->removeCustomEventListeners(kShareFailed);
        listenFor(kShared, [this](engine::EventCustom*) { showShareResult(true); });
        listenFor(kShareFailed, [this](engine::EventCustom*) { showShareResult(false); });
        setNodeVisible("_uiNode", true);
        // Holds the popup until the delayed close has run, since by then nothing else may keep it
        // alive.
        engine::RefPtr<CommonDoubleButtonPopup> keep(popup);
        runAction(engine::Sequence::create(engine::DelayTime::create(kShareCloseDelay),
                                           engine::CallFunc::create([keep] { keep->close(); })));
        listenFor(kDenied, denied);
        // The platform's share sheet takes the text and the photo.
        TwitterLauncher::openTweetDialog(text.c_str(), path.c_str());
    } else {
        popup->close();
        // Granting brings the buttons back and no more; the photo is not shared from here.
        listenFor(kGranted, [this](engine::EventCustom*) {
            dropPermissionListeners();
            setNodeVisible("_uiNode", true);
        });
        listenFor(kDenied, denied);
        AndroidPermissionUtil::requestPermission(AndroidPermissionUtil::WRITE_EXTERNAL_STORAGE);
    }
    if (isCameraOn) CameraUtil::resumePreview();
    sendRegisterActionHistory(lang("01034"), "Tweet");
}

// One popup serves both outcomes, with `shared` choosing title and text. The two result listeners
// stay until its button is pressed.
void FavoritePrinceStudioLayer::showShareResult(bool shared) {
    viewSingleButtonPopup(lang(shared ? "02919" : "02921"), lang(shared ? "02920" : "03009"), "OK",
                          engine::CallFunc::create([this] {
                              dispatcher()->removeCustomEventListeners(kShared);
                              dispatcher()->removeCustomEventListeners(kShareFailed);
                              if (currentPopup && currentPopup->isOpen()) {
                                  play("11002");
                                  hidePopup(false);
                                  setNodeVisible("_uiNode", true);
                              }
                          }),
                          "", PartsBaseObj::_color3BMain);
}
