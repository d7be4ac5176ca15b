/*
 * Shows one nominated card of the award event, lets the player page through its released
 * alternative cards, save its poster and vote for it. The scene parameter has to be set before the
 * preload and onEnter, because both read the nominated card from it. That card stays fixed for the
 * vote count, the vote and the poster, while an index into the list of alternatives decides which
 * card is pictured. Flags hold back a second card switch and a second vote while a first is
 * running. A poster goes from download to cache file, then to the device's pictures once storage
 * permission is settled.
 */
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"

#include <algorithm>
#include <memory>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardCustomDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/AwardEventPosterPopup.h"
#include "Classes/pelmora/parts/event/AwardEventVoteProcess.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kPosterPopup = "pelmora-popup-AwardEventPosterPopup";
// The three result popups are recognised by these names in keyBackClicked, which swallows the back
// key while one of them is open. A new result popup that should behave the same way needs its name
// added to that test.
constexpr const char* POPUP_POSTER_SAVED = "AwardEventNominatedDetailLayer::POPUP_POSTER_SAVED";
constexpr const char* POPUP_POSTER_SAVE_FAIL = "AwardEventNominatedDetailLayer::POPUP_POSTER_SAVE_FAIL";
constexpr const char* POPUP_PERMISSION_DENIED = "AwardEventNominatedDetailLayer::POPUP_PERMISSION_DENIED";
constexpr const char* kPermissionGranted = "PERMISSION_GRANTED";
constexpr const char* kPermissionDenied = "PERMISSION_DENIED";
constexpr CardViewSituationType kPictureSituation = CardViewSituationType(2601);
// The resting scale of the picture. onTouchBegan shrinks it to 0.9140625, which is 0.9375 * 0.975,
// and onTouchEnded returns to this value, so changing it means recomputing the pressed scale too.
constexpr float kPictureScale = 0.9375f;
constexpr int kSpeechVoiceType = 29;
constexpr int kTouchVoiceType = 16;
constexpr const char* kCoinParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
// Relative to the cache path. downloadPoster writes here and onExit clears files from here, so
// both must keep using the same folder and the same "poster_" mark in the file name.
constexpr const char* kPosterDir = "pelmora/still";

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

AwardEventNominatedDetailLayer::AwardEventNominatedDetailLayer() {
    auto* d = new PelmoraDownloader();
    downloader = engine::RefPtr<PelmoraDownloader>(d);
    // The new object starts with one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as sole owner, so the downloader goes with the layer.
    d->release();
}

AwardEventNominatedDetailLayer::~AwardEventNominatedDetailLayer() {
    // A permission answer that comes after the scene has gone must not reach it.
    stopListeningForPermission();
    // Balances the retain in setCardSpeach. The label is held apart from its parent node, so
    // removing the children alone would not free it.
    if (speechLabel) speechLabel->release();
    // The completion callback of a poster download captures this layer plainly, so a running
    // download is cancelled before the layer is gone.
    if (downloader && downloader->isBusy()) downloader->cancelAll();
}

// Copies the values, so the parameter object isn't needed afterwards. A null parameter leaves the
// members as they were.
void AwardEventNominatedDetailLayer::setSceneParameter(AwardEventNominatedDetailLayerParameter* parameter) {
    if (!parameter) return;
    cardId = parameter->cardId;
    votingType = parameter->votingType;
    votingSubType = parameter->votingSubType;
}

engine::SEL_CCControlHandler AwardEventNominatedDetailLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                           const char* name) {
    // The strings must match the control names in the layout exactly, as the lookup is by text.
    // Renaming a handler method is harmless, but renaming its string cuts the button off.
    static constexpr handlertable::Button<AwardEventNominatedDetailLayer> kButtons[] = {
        {"onClickedPosterButton", &AwardEventNominatedDetailLayer::onClickedPosterButton},
        {"onClickedProfileButton", &AwardEventNominatedDetailLayer::onClickedProfileButton},
        {"onClickedAlternateButton", &AwardEventNominatedDetailLayer::onClickedAlternateButton},
        {"onClickedTopButton", &AwardEventNominatedDetailLayer::onClickedTopButton},
        {"onClickedGrandprixButton", &AwardEventNominatedDetailLayer::onClickedGrandprixButton},
        {"onClickedCategoryButton", &AwardEventNominatedDetailLayer::onClickedCategoryButton},
    };
    return handlertable::find(kButtons, name);
}

void AwardEventNominatedDetailLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // Only the nominated card is fetched before the scene shows. The alternatives are fetched one
    // at a time in onClickedAlternateButton, when the player switches to them.
    preloader->registerCard(cardId, ResourcePreloader::FLAG_ALL, false);
    preloader->download([this] { hideLoadingLayer(0, 0); }, false, true);
}

// The order matters here: the event data must be there before the vote count and button are
// filled, and the list of alternatives must be built before setAlterCardIndex picks from it.
void AwardEventNominatedDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Both menu bars share this callback. It routes the scene change through leave() instead of
    // changing the scene directly, as pressedBack and the top button do too.
    const SceneCallback menu = [this](PelmoraSceneType type) {
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(SCENE_AWARD_EVENT_NOMINATED_DETAIL, true, this);
    setupCaptionName();
    eventInfo = AwardEventLogic::getCurrentEvent();
    setNodeVisible("btn_dummy", false);
    updateAlternativeCardList();
    updateVoteCount();
    setupVoteButton();
    setupDecoRoseSprite();
    // Keeps the alternate button inert until the first picture is in place. setCardImage runs the
    // callback that lifts the lock.
    switching = true;
    setAlterCardIndex(0, [this] { switching = false; });
    // On a full-screen display the poster button moves up by 60 and the background is enlarged to
    // 1.2 times its size.
    if (DefineFunc::getInstance()->isFullScreen()) {
        setNodePositionY("posterButtonNode", getNodePositionY("posterButtonNode") + 60);
        setNodeScale("_backgroundSprite", 1.2f, 1.2f);
    }
}

void AwardEventNominatedDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // From here on setCardSpeach starts a new label by itself. The label built during onEnter was
    // left waiting so that its text doesn't run during the transition, and it is started below.
    enterFinished = true;
    showCaption();
    if (speechLabel) speechLabel->start();
}

void AwardEventNominatedDetailLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}

// Clears the poster files that downloadPoster left in the cache folder. Matching on "poster_"
// spares other files that may lie in the same folder.
void AwardEventNominatedDetailLayer::onExit() {
    PelmoraCoreLayer::onExit();
    const std::string dir = PlatformUtils::getCachePath() + kPosterDir;
    for (const std::string& entry : ConfigAllFileData::getDirContents(dir))
        if (entry.find("poster_") != std::string::npos)
            engine::FileUtils::getInstance()->removeFile(dir + "/" + entry);
}

// The main vote shows the name of the award, a category vote the short name of its category. With
// another voting type the caption keeps the text it had.
void AwardEventNominatedDetailLayer::setupCaptionName() {
    if (!caption) return;
    if (votingType == VotingType::Main)
        caption->setCaptionName(AwardEventLogic::getAwardTextByVotingType(VotingType::Main));
    else if (votingType == VotingType::Category)
        caption->setCaptionName(
            AwardCategoryNameDataManager::getInstance()->getCategoryShortName(votingSubType));
}

void AwardEventNominatedDetailLayer::setupDecoRoseSprite() {
    setNodeVisible("_decRoseRedSprite", votingType == VotingType::Main);
    setNodeVisible("_decRoseWhiteSprite", votingType == VotingType::Category);
}

// Hides the button of the other voting type and fills in the item count on its own. It runs again
// after a vote, so that the count left on the button is current.
void AwardEventNominatedDetailLayer::setupVoteButton() {
    if (votingType == VotingType::Main) {
        setNodeVisible("_voteButtonCategoryNode", false);
        setupGrandprixVoteButton();
    } else if (votingType == VotingType::Category) {
        setNodeVisible("_voteButtonGrandPrixNode", false);
        setupCategoryVoteButton();
    }
}

void AwardEventNominatedDetailLayer::setupGrandprixVoteButton() {
    setNodeVisible("_voteButtonGrandPrixNode", true);
    const VotingItemInfo info = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType);
    setText("_grandprixVoteItemCountLabel", longToStringWithComma(info.possessionCount, false));
    setText("_grandprixVoteItemCountUnitLabel", info.unitName);
}

void AwardEventNominatedDetailLayer::setupCategoryVoteButton() {
    setNodeVisible("_voteButtonCategoryNode", true);
    const VotingItemInfo info = AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType);
    setText("_categoryVoteItemCountLabel", longToStringWithComma(info.possessionCount, false));
    setText("_categoryVoteItemCountUnitLabel", info.unitName);
}

// The count is looked up by account, event, voting type, sub type and the nominated card. It
// therefore stays the same when the player pages to an alternative picture, and needs a refresh
// only after a vote.
void AwardEventNominatedDetailLayer::updateVoteCount() {
    const TVotingStatus& status = TVotingStatusDao::selectById(
        PlatformUtils::getAccountId<long long>(), eventInfo.awardEventId, votingType, votingSubType, cardId);
    setText("_voteCountLabel", longToStringWithComma(status.voteCount, false));
    setText("_voteCountNameLabel", AwardEventLogic::getSendItemText(votingType));
    setText("_voteCountUnitLabel",
            AwardEventLogic::getVotingItemInfoByVotingType(eventInfo, votingType).unitName);
}

// Builds the ring of cards the alternate button walks through, with the nominated card first and
// the rest sorted by id. For example, if card 20 is an alternative of main card 10, whose released
// alternatives are 20 and 30, then base becomes 10, others becomes {10, 30} and the list is {20,
// 10, 30}. If 10 itself is nominated, the list is {10, 20, 30}.
void AwardEventNominatedDetailLayer::updateAlternativeCardList() {
    std::vector<std::int64_t> others;
    std::int64_t base = cardId;
    if (MAlternativeCardDao::isById(cardId)) {
        base = MAlternativeCardDao::selectById(cardId).mainCardId;
        others.push_back(base);
    }
    // The rows belong to the main card, so they can include the nominated card itself. It is
    // skipped here because it is put in front below, and would otherwise appear twice.
    for (const MAlternativeCard& row : MAlternativeCardCustomDao::selectByMainCardId(base))
        if (row.cardId != cardId && ConfigCardReleaseInfo::getInstance()->isReleased(row.cardId))
            others.push_back(row.cardId);
    std::sort(others.begin(), others.end());
    alternativeList = {cardId};
    alternativeList.insert(alternativeList.end(), others.begin(), others.end());
    // With a single entry there is nothing to switch to, so the button is hidden.
    setNodeVisible("_alternateButtonNode", alternativeList.size() >= 2);
}

// An index outside the list falls back to 0, the nominated card. The list must already hold at
// least that card, which updateAlternativeCardList guarantees.
void AwardEventNominatedDetailLayer::setAlterCardIndex(int index, std::function<void()> done) {
    if (index < 0 || static_cast<std::size_t>(index) >= alternativeList.size()) index = 0;
    alternativeIndex = index;
    setCardId(alternativeList[static_cast<std::size_t>(index)], std::move(done));
}

void AwardEventNominatedDetailLayer::setCardId(std::int64_t shown, std::function<void()> done) {
    const MCard& card = MCardDao::selectById(shown);
    setCardName(card);
    setCardSpeach();
    setCardCvName(card);
    setCardShortDetail(card);
    setChibiSelfy(card);
    // The picture comes last because it carries the callback: when done runs, the texts and the
    // small figure already belong to the new card.
    setCardImage(card, std::move(done));
}

void AwardEventNominatedDetailLayer::setCardName(const MCard& card) {
    setText("_cardNameLabel", card.name);
}

void AwardEventNominatedDetailLayer::setCardShortDetail(const MCard& card) {
    setText("_cardShortDetailLabel", card.shortDetail);
}

// Replaces the big picture and reports through done. With no anchor in the layout done runs at
// once, inside this call; otherwise it runs later, from an action of the layer. Callers rely on it
// in both cases to lift the switching lock.
void AwardEventNominatedDetailLayer::setCardImage(const MCard& card, std::function<void()> done) {
    engine::Node* anchor = getObject("_fullPrinceAnchor");
    if (!anchor) {
        if (done) done();
        return;
    }
    // This also removes the previous prince, so the member has to be reassigned right after. It
    // may become null, which is why the touch handlers test it.
    anchor->removeAllChildren();
    prince = EmotionalPrince::create(kPictureSituation);
    if (prince) {
        prince->setCardId(static_cast<long>(card.cardId));
        prince->reload();
        prince->setAnchorPointToFaceCenter();
        prince->setScale(kPictureScale);
        prince->startBlinking();
        prince->setVisible(true);
        anchor->addChild(prince);
    }
    // Runs even if no prince could be created, since otherwise the alternate button would stay
    // locked.
    runAction(engine::CallFunc::create([done] {
        if (done) done();
    }));
}

// Throws the old label away and builds a new one with a randomly picked line, so repeated calls
// can show different texts. It also makes the speech bubble visible again after a switch or a
// touch has hidden it.
void AwardEventNominatedDetailLayer::setCardSpeach() {
    if (speechLabel) {
        speechLabel->removeFromParent();
        speechLabel->release();
        speechLabel = nullptr;
    }
    engine::Node* area = getObject("_princeVoiceNode");
    if (!area) return;
    area->setVisible(true);
    setNodeVisible("_princeMesseageNode", true);
    const MVoice& voice = CardVoiceLogic::findVoiceAtRandom(cardId, CardVoiceType(kSpeechVoiceType));
    speechLabel = CharByCharLabel::createWithSysData(
        voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(), 0.2f,
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!speechLabel) return;
    // The layer keeps its own reference, which is released when the label is replaced or in the
    // destructor.
    speechLabel->retain();
    speechLabel->setTextColor(engine::Color4B(64, 38, 0, 255));
    speechLabel->setDimensions(area->getContentSize().width, area->getContentSize().height);
    speechLabel->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
    speechLabel->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    speechLabel->setAnchorPoint(engine::Vec2::ZERO);
    speechLabel->setPosition(engine::Vec2::ZERO);
    area->addChild(speechLabel);
    // Before the transition has ended the label only waits, and onEnterTransitionDidFinish starts
    // it. After a later card switch nobody else would, so it starts here.
    if (enterFinished) speechLabel->start();
}

// Uses the first voice actor found for the card. If there is none the label is hidden, so the name
// from the previous card doesn't stay on the screen.
void AwardEventNominatedDetailLayer::setCardCvName(const MCard& card) {
    auto actors = MCvInsideCustomDao::selectByCardId(card.cardId);
    auto actor = actors.begin();
    const bool known = actor != actors.end();
    if (known)
        setText("_cvNameLabel", PelmoraFormat::format("CV:%s", MCvDao::selectById(actor->cvId).cvName));
    setNodeVisible("_cvNameLabel", known);
}

void AwardEventNominatedDetailLayer::setChibiSelfy(const MCard& card) {
    engine::Node* node = getObject("_selfyNode");
    if (!node) return;
    // Such a card shows no small figure. The figure of an earlier card may still exist under the
    // hidden node, so code that wants to know whether one is on the screen must test the node's
    // visibility as well as the pointer, as executeVoteButton does.
    if (card.deckAssignType == 0) {
        node->setVisible(false);
        return;
    }
    // The old figure is removed before the new one is created, so that two never stand on the same
    // spot.
    if (figure) figure->removeFromParent();
    figure = ChibiSelfy::create();
    if (!figure) return;
    figure->setPosition(engine::Vec2::ZERO);
    figure->setupView(card.cardId);
    figure->doWaitAction();
    figure->setVisible(true);
    node->addChild(figure);
    node->setVisible(true);
}

// Returning false without a prince leaves the touch unclaimed, so onTouchEnded isn't called for
// it. Returning true claims it, and the matching end then restores the scale.
bool AwardEventNominatedDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!prince || !touch) return false;
    prince->runAction(engine::ScaleTo::create(0.1f, 0.9140625f));
    showParticle(kCoinParticle, touch->getLocation(), this);
    se("11005");
    return true;
}

void AwardEventNominatedDetailLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!prince) return;
    prince->runAction(engine::ScaleTo::create(0.1f, kPictureScale));
    // The voice is that of the pictured card, taken from the prince and not from the nominated
    // card. An entry without a file id plays nothing, but the speech bubble is still toggled
    // below.
    const MVoice& voice =
        CardVoiceLogic::findVoiceAtRandom(prince->getCardId(), CardVoiceType(kTouchVoiceType));
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    setNodeVisible("_princeMesseageNode", !getNodeVisible("_princeMesseageNode"));
}

// Switches to the next card in the ring. The old picture, bubble and figure are hidden at once,
// the files of the next card are fetched, and only then is the card set. Setting the card brings
// the bubble back, and the figure too if the card has one.
void AwardEventNominatedDetailLayer::onClickedAlternateButton(engine::Ref*, unsigned int) {
    if (switching || alternativeList.empty()) return;
    switching = true;
    if (prince) prince->setVisible(false);
    setNodeVisible("_princeMesseageNode", false);
    setNodeVisible("_selfyNode", false);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    se("11001");
    // Wraps around at the end: with three cards the index goes 0, 1, 2 and back to 0.
    const int next = (alternativeIndex + 1) % static_cast<int>(alternativeList.size());
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(alternativeList[static_cast<std::size_t>(next)], ResourcePreloader::FLAG_ALL,
                            false);
    // The preloader and the downloader are the layer's own and go with it: they hold it plainly.
    preloader->download(
        [this, next] {
            // The lock and the loading layer are dropped only when the new picture is in place,
            // not when the download ends, so a quick second tap can't start another switch in
            // between.
            setAlterCardIndex(next, [this] {
                hideLoadingLayer(0, 0);
                switching = false;
            });
        },
        false, true);
    // If the files were already there the preloader has finished by now, and no loading layer is
    // needed.
    if (!preloader->isFinished()) showLoadingConnect();
}

void AwardEventNominatedDetailLayer::onClickedProfileButton(engine::Ref*, unsigned int) {
    se("11001");
    showProfilePopup();
}

void AwardEventNominatedDetailLayer::showProfilePopup() {
    auto* popup = PrinceProfilePopup::createPopup();
    if (!popup) return;
    popup->setName(kProfilePopup);
    // The text follows the pictured card, so an alternative shows its own profile. The nominated
    // card stands in when the list is empty.
    const std::int64_t shown =
        alternativeList.empty() ? cardId : alternativeList[static_cast<std::size_t>(alternativeIndex)];
    popup->setProfileText(MCardDao::selectById(shown).detail);
    popup->setCallbackOnClose([](PrinceProfilePopup* p) {
        se("11002");
        p->close();
    });
    popup->open();
    // The largest 32-bit signed z-order puts the popup in front of the layer's other children.
    addChild(popup, 2147483647);
}

void AwardEventNominatedDetailLayer::onClickedPosterButton(engine::Ref*, unsigned int) {
    se("11001");
    showPosterPopup();
}

void AwardEventNominatedDetailLayer::showPosterPopup() {
    auto* popup = AwardEventPosterPopup::createFromFile();
    if (popup) {
        popup->setName(kPosterPopup);
        // The poster is that of the nominated card, whichever alternative is pictured.
        popup->setDispData(cardId);
        // The popup is the layer's child: its callbacks hold the layer plainly.
        popup->setCallbackOnClose([popup] {
            se("11002");
            popup->removeFromParent();
        });
        popup->setCallbackOnDownloadButton([this](AwardEventPosterPopup* p) {
            se("11001");
            showLoadingConnectLayerWithBand(engine::Color4B(0, 0, 0, 0), 0, 0);
            downloadPoster();
            // The popup goes last, because removing it may destroy the object that holds this
            // running callback.
            p->removeFromParent();
        });
        addChild(popup, 2147483647);
    }
    sendRegisterActionHistory(text("00364"),
                              PelmoraFormat::format(text("02708"), static_cast<long long>(cardId)));
}

// Returns the file extension with its dot, or an empty text if the last path part has none.
// "a/b.png?v=1" is cut at the question mark to "a/b.png" and gives ".png". In "a.b/c" the last dot
// lies before the last slash, so it belongs to a folder and the result is empty.
std::string AwardEventNominatedDetailLayer::posterExtension(const std::string& url) {
    const std::size_t end = url.find_first_of("?#");
    const std::string path = url.substr(0, end);
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot);
}

void AwardEventNominatedDetailLayer::downloadPoster() {
    const std::string url = AwardEventLogic::getPosterImageURL(cardId);
    // The name is made of the cache path, the poster folder, "poster_", the synced time down to
    // the second and the extension of the URL. Two downloads within one second get the same name,
    // so a file already there is removed first.
    const std::string path = PelmoraFormat::format(
        "%s%s/%s%s%s", PlatformUtils::getCachePath(), std::string(kPosterDir), std::string("poster_"),
        DateUtil::format("%Y%m%d%H%M%S", TimeSyncLogic::getInstance()->getSyncedUnixTime()),
        posterExtension(url));
    engine::FileUtils::getInstance()->removeFile(path);
    // The path is captured by value because the download ends after this method has returned.
    downloader->downloadFile(url, path, [this, path] {
        savePoster(path);
        hideLoadingLayer(0, 0);
    });
}

// Saves at once when the write permission is no longer needed or already granted. Otherwise it
// asks for the permission, and the answer arrives as a custom event that either saves the file or
// shows the refusal.
void AwardEventNominatedDetailLayer::savePoster(const std::string& path) {
    using P = AndroidPermissionUtil;
    // Listeners left from an earlier save would react to this answer as well and save or report a
    // second time.
    stopListeningForPermission();
    if (P::isObsoletedWriteExternalStoragePermission() || P::verifyPermission(P::WRITE_EXTERNAL_STORAGE)) {
        // No permission is requested on this path, but a refusal can still be reported as an
        // event, so the listener is set before the save begins.
        deniedListener =
            dispatcher()->addCustomEventListener(kPermissionDenied, [this](engine::EventCustom*) {
                dropPermissionListeners();
                showPopupPermissionDenied();
            });
        saveNow(path);
        return;
    }
    grantedListener =
        dispatcher()->addCustomEventListener(kPermissionGranted, [this, path](engine::EventCustom*) {
            dropPermissionListeners();
            saveNow(path);
        });
    deniedListener = dispatcher()->addCustomEventListener(kPermissionDenied, [this](engine::EventCustom*) {
        dropPermissionListeners();
        showPopupPermissionDenied();
    });
    // Asked last, so that both listeners are in place before an answer can come.
    P::requestPermission(P::WRITE_EXTERNAL_STORAGE);
}

void AwardEventNominatedDetailLayer::saveNow(const std::string& path) {
    // The save returns an empty text when it fails, and that alone decides between the two result
    // popups.
    const bool saved = !ImageUtil::saveImageToVisibleDeviceDirectory(path.c_str()).empty();
    if (saved)
        showResultPopup("00362", POPUP_POSTER_SAVED);
    else
        showResultPopup("00361", POPUP_POSTER_SAVE_FAIL);
}

void AwardEventNominatedDetailLayer::showPopupPermissionDenied() {
    showResultPopup("00363", POPUP_PERMISSION_DENIED);
}

// May be called away from the main thread, so the popup itself is opened through the scheduler.
// The RefPtr keeps the layer alive until that function has run, and the texts are copied into
// strings for the same reason.
void AwardEventNominatedDetailLayer::showResultPopup(const char* textId, const char* name) {
    engine::RefPtr<AwardEventNominatedDetailLayer> self(this);
    const std::string message = text(textId);
    const std::string popupName = name;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([self, message, popupName] {
        // The popup is the layer's child: its button holds the layer plainly, never in a cycle.
        AwardEventNominatedDetailLayer* layer = self.get();
        layer->viewSingleButtonPopup(message, text("10001"), engine::CallFunc::create([layer] {
                                         se("11001");
                                         layer->hidePopup(false);
                                     }),
                                     popupName);
    });
}

// Removes only the listeners this layer registered and clears the pointers, so a repeated call
// does nothing. savePoster and the destructor use it.
void AwardEventNominatedDetailLayer::stopListeningForPermission() {
    for (engine::EventListenerCustom** listener : {&grantedListener, &deniedListener}) {
        if (!*listener) continue;
        dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

// Used once an answer has come. It removes listeners by event name, so it reaches every custom
// listener of these two events, not just this layer's. The pointers are cleared so that
// stopListeningForPermission doesn't touch listeners already removed.
void AwardEventNominatedDetailLayer::dropPermissionListeners() {
    dispatcher()->removeCustomEventListeners(kPermissionGranted);
    dispatcher()->removeCustomEventListeners(kPermissionDenied);
    grantedListener = nullptr;
    deniedListener = nullptr;
}

void AwardEventNominatedDetailLayer::onClickedGrandprixButton(engine::Ref*, unsigned int) {
    executeVoteButton();
}

void AwardEventNominatedDetailLayer::onClickedCategoryButton(engine::Ref*, unsigned int) {
    executeVoteButton();
}

// The voting term is checked before the items, so outside the term the player is told about the
// date even if he has no items either. With both in order, the small figure plays its victory
// motion first and the vote follows when it ends.
void AwardEventNominatedDetailLayer::executeVoteButton() {
    const bool open = AwardEventLogic::canVote(eventInfo);
    se("11001");
    if (!open) {
        showOutOfDatePopup();
        return;
    }
    if (!AwardEventLogic::haveVoteItem(eventInfo, votingType)) {
        showNotHasVoteItemPopup();
        return;
    }
    // Without a figure there is no victory motion to wait for: the vote starts at once. A
    // figure whose files are missing has no body, and its motion would never end.
    if (!figure || !figure->getBodyNode() || !getNodeVisible("_selfyNode")) {
        executeVoteSequence();
        return;
    }
    // Blocks the layer's buttons, the global menus and the caption for the length of the motion,
    // so that nothing else is pressed before the vote begins. The callback below lifts it again.
    setTouchGuardEnable(true);
    // The figure is the layer's child: its callback holds the layer plainly. Only the end of
    // the victory motion votes; the wait motion's ends that follow do nothing.
    awaitingVictory = true;
    ChibiSelfy* shownFigure = figure;
    shownFigure->setAnimEndedCallback([this, shownFigure] {
        if (!awaitingVictory) return;
        awaitingVictory = false;
        // Puts the figure back into its wait motion. Its callback stays set, which is why the flag
        // is cleared before this call.
        shownFigure->doWaitAction();
        executeVoteSequence();
        setTouchGuardEnable(false);
    });
    shownFigure->doVictoryAction();
}

void AwardEventNominatedDetailLayer::setTouchGuardEnable(bool on) {
    setNodeVisible("btn_dummy", on);
    setAllGlobalMenuEnable(!on, false);
    setCaptionEnable(!on);
}

// Passes both cards on: the nominated one and the one pictured. With the list {20, 10, 30} and
// index 2 these are 20 and 30. The callback then refreshes the vote count and the items left on
// the button.
void AwardEventNominatedDetailLayer::executeVoteSequence() {
    const std::int64_t shown =
        alternativeList.empty() ? cardId : alternativeList[static_cast<std::size_t>(alternativeIndex)];
    startVote(cardId, shown, votingType, votingSubType, [this] {
        updateVoteCount();
        setupVoteButton();
    });
}

void AwardEventNominatedDetailLayer::showNotHasVoteItemPopup() {
    const auto [title, message] = AwardEventLogic::getNotHasVoteItemPopupTexts(votingType);
    viewSingleButtonPopupNegative(title, message, text("00360"), engine::CallFunc::create([this] {
                                      se("11002");
                                      hidePopup(false);
                                  }),
                                  PartsBaseObj::_color3BPopupBeige, "");
}

void AwardEventNominatedDetailLayer::showOutOfDatePopup() {
    const auto [title, message] = AwardEventLogic::getOutOfVotingTermPopupTexts();
    viewSingleButtonPopupNegative(title, message, text("00360"), engine::CallFunc::create([this] {
                                      se("11002");
                                      hidePopup(false);
                                  }),
                                  PartsBaseObj::_color3BPopupBeige, "");
}

// Closes the topmost thing first: the vote process may consume the key, then come the current
// popup, the profile and the poster popup. Only when none of them is open does the key leave the
// scene.
void AwardEventNominatedDetailLayer::keyBackClicked(engine::Event*) {
    if (voteProcess && voteProcess->handleBackKey()) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        const std::string& name = popup->getName();
        // These popups close only through their own button, so the key is consumed here without
        // any effect.
        if (name == POPUP_POSTER_SAVED || name == POPUP_POSTER_SAVE_FAIL || name == POPUP_PERMISSION_DENIED)
            return;
        hidePopup(true);
        se("11002");
        return;
    }
    if (auto* profile = dynamic_cast<PrinceProfilePopup*>(getChildByName(kProfilePopup))) {
        se("11002");
        profile->close();
        return;
    }
    if (engine::Node* poster = getChildByName(kPosterPopup)) {
        se("11002");
        poster->removeFromParent();
        return;
    }
    pressedBack(nullptr);
}

// The caption isn't used, so keyBackClicked can pass null.
void AwardEventNominatedDetailLayer::pressedBack(Caption*) {
    se("11002");
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void AwardEventNominatedDetailLayer::onClickedTopButton(engine::Ref*, unsigned int) {
    se("11001");
    leave([] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_AWARD_EVENT_TOP, nullptr));
    });
}
