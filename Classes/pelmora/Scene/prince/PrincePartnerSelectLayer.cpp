/*
 * Shows an event's cards as pictures on a turntable and lets the player choose or release a
 * partner. The picture, card id, background and background name arrays share one slot index, which
 * is also the table's index, empty slots included. onEnter builds the table, and the pictures then
 * load one after another, each completion starting the next. A swipe hides the effects and changes
 * the background; a tap opens the voice text and the confirm box, whose select button records the
 * choice in ConfigEvent. Every way out goes through leave(), which holds the scene change until
 * the caption reports that it has closed.
 */
#include "Classes/pelmora/Scene/prince/PrincePartnerSelectLayer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/logic/EventCardVoiceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Retained.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

constexpr int kBlockerZOrder = 2147483644;
// In this escortStatus the confirm box offers select and cancel even for a partner or cleared
// card, and a tap changes the picture's face.
constexpr int kEscortStateRelease = 2;

} // namespace

namespace {
constexpr int kBlockerTag = 1010;
constexpr int kFaceTapped = 8;
constexpr int kFaceDefault = 1;

using R = PartsBaseReader;

constexpr float kTextureScale = 0.5f;
constexpr float kPictureScale = 0.425f;
constexpr float kPictureFade = 0.2f;
constexpr float kBackgroundFade = 0.33f;
constexpr const char* kBackgroundFolder = "images/backgrounds/";
constexpr auto kVoiceCleared = static_cast<CardVoiceType>(35);
constexpr auto kVoiceChoose = static_cast<CardVoiceType>(33);

using cnlang::lang;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

// Binds a member, retained; a node of the wrong kind (or none) writes the assertion line with
// the binding's line and leaves it empty.
template <class T>
bool bind(const char* name, const char* wanted, engine::Node* node, T*& member, int line = __builtin_LINE()) {
    if (std::strcmp(name, wanted) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion("Classes/pelmora/Scene/prince/PrincePartnerSelectLayer", line);
    retained::hold(member, typed);
    // True means that the name matched, not that the node was accepted, so the caller's || chain
    // stops here even when the member is left null.
    return true;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The particle systems among the children and their children.
template <class F> void eachParticle(engine::Node* node, F f) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) f(p);
        for (engine::Node* grandChild : child->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(grandChild)) f(p);
    }
}

void runEffectPart(engine::Node* node, bool stop) {
    // The cast gives null for a missing node as well as for another type, so callers may pass a
    // layout member that was never bound.
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return;
    if (stop) {
        eachParticle(part, [](engine::ParticleSystem* p) {
            // The reset makes the system active again, so stopSystem has to come last. The update
            // of length zero applies the reset without letting time pass.
            p->resetSystem();
            p->update(0);
            p->stopSystem();
        });
        return;
    }
    DispUtils::PartsRunSequenceNamed(part, "");
    eachParticle(part, [](engine::ParticleSystem* p) {
        p->resetSystem();
        p->update(0);
    });
}

// Where a picture's face centre lies in the space of the node that is to stand on it: the
// world point set as a position inside an offset holder would stand away from the face.
engine::Vec2 faceCentreFor(const EmotionalPrince* picture, const engine::Node* node) {
    // If the node's parent has its origin at world (100, 50), unscaled, a face at world (400, 300)
    // gives (300, 250). A node without a parent gets the world point itself.
    const engine::Vec2 world = picture->convertToWorldSpace(picture->getFaceCenterPosition());
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

struct EscortEntry {
    std::int64_t eventCardId = 0;
    int status = 0;
};

std::vector<EscortEntry> escortEntries() {
    // Read anew from ConfigEvent at each call, so the partner and cleared checks follow the
    // current data rather than a copy made on entry.
    std::vector<EscortEntry> entries;
    const engine::ValueMap& dto = ConfigEvent::getInstance()->getEventEscortStatusDto();
    for (const engine::Value& v : R::getDataVec(dto, "escortPrinceStatusDtoList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        entries.push_back({R::getDataLL(m, "eventCardId"), R::getDataInt(m, "escortPrinceStatus")});
    }
    return entries;
}

} // namespace

PrincePartnerSelectLayer::~PrincePartnerSelectLayer() {
    // Each release here matches a hold made in bind, so a member added to the binding chain needs
    // its line here too. The table and the backgrounds are not in the list, because their parent
    // nodes own them.
    retained::letGo(_turnTableScreen);
    retained::letGo(_turnTableAnchor);
    retained::letGo(_uiNode);
    retained::letGo(_serifBaseNode);
    retained::letGo(_serifArea);
    retained::letGo(_selectConfirmNode);
    retained::letGo(_selectEffect);
    retained::letGo(_clearedEffect);
    retained::letGo(_selectNode);
    retained::letGo(_cancelNode);
    retained::letGo(_okNode);
    retained::letGo(_txtSelectTitle);
    retained::letGo(_txtSelectCaution);
    retained::letGo(_selectNodeLabel);
    retained::letGo(_cancelNodeLabel);
    retained::letGo(_ccbEscorted);
    retained::letGo(_backgroundNode);
    retained::letGo(_serifLabel);
}

bool PrincePartnerSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target != this || !name) return false;
    return bind(name, "_turnTableScreen", node, _turnTableScreen) ||
           bind(name, "_turnTableAnchor", node, _turnTableAnchor) || bind(name, "_uiNode", node, _uiNode) ||
           bind(name, "_serifBaseNode", node, _serifBaseNode) || bind(name, "_serifArea", node, _serifArea) ||
           bind(name, "_serifLabel", node, _serifLabel) ||
           bind(name, "_selectConfirmNode", node, _selectConfirmNode) ||
           bind(name, "_selectEffect", node, _selectEffect) ||
           bind(name, "_clearedEffect", node, _clearedEffect) ||
           bind(name, "_selectNode", node, _selectNode) || bind(name, "_cancelNode", node, _cancelNode) ||
           bind(name, "_okNode", node, _okNode) || bind(name, "_txtSelectTitle", node, _txtSelectTitle) ||
           bind(name, "_txtSelectCaution", node, _txtSelectCaution) ||
           bind(name, "_ccbEscorted", node, _ccbEscorted) ||
           bind(name, "_backgroundNode", node, _backgroundNode) ||
           bind(name, "_selectNodeLabel", node, _selectNodeLabel) ||
           bind(name, "_cancelNodeLabel", node, _cancelNodeLabel);
}

engine::SEL_CCControlHandler PrincePartnerSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrincePartnerSelectLayer> kButtons[] = {
        {"onClickedSelectButton", &PrincePartnerSelectLayer::onClickedSelectButton},
        {"onClickedCancelButton", &PrincePartnerSelectLayer::onClickedCancelButton},
        {"onClickedOKButton", &PrincePartnerSelectLayer::onClickedOKButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrincePartnerSelectLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerEventCard();
    preloader->download(nullptr, true, true);
}

bool PrincePartnerSelectLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrincePartnerSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto leaveFor = [this](PelmoraSceneType type) {
        // The inner function copies `type`, because it runs only after the caption has closed,
        // when this call has long returned.
        leave([type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    showGlobalMainMenu(true, 0, 0, leaveFor);
    showStatusBar(true, 0, 0, leaveFor, true);
    setCaption(SCENE_PRINCE_PARTNER_SELECT, true, this);
    // Must come before the partner lookup below: getPartnerSelectedIndex searches
    // _eventCardIdList, which is filled while the table is set up.
    setupScene();
    PelmoraSoundManager* soundManager = PelmoraSoundManager::getInstance();
    const int partner = getPartnerSelectedIndex();
    if (partner >= 0) {
        const std::string bgm = MEventCardSceneConfigDao::selectById(_eventCardIdList[partner]).eventTopBgmId;
        // A partner card without a tune, or with one whose sound data is not there, falls through
        // to the event's limited BGM.
        if (!bgm.empty() && soundManager->isExistSoundData(bgm)) {
            soundManager->playBGM(bgm.c_str(), true);
            return;
        }
    }
    soundManager->playLimitedBGM("00002", std::to_string(ConfigEvent::getInstance()->getEventId()), true);
}

void PrincePartnerSelectLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void PrincePartnerSelectLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // Breaks the loading chain: a picture already on its way still finishes, but its completion no
    // longer starts the next slot.
    _isExiting = true;
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void PrincePartnerSelectLayer::setupScene() {
    // Kept for the whole stay on the screen, unlike the per-card statuses, which escortEntries
    // reads again each time.
    _escortStatus = R::getDataInt(ConfigEvent::getInstance()->getEventEscortStatusDto(), "escortStatus");
    show(_uiNode, true);
    closeSerif();
    hideConfirm();
    hidePrinceEffect(true);
    // Last, because a picture that finishes loading may show its effects, and the lines above
    // would hide them again.
    setupTurnTable();
}

// The partner's slot wins, then the first slot that has a picture. With no picture at all the
// answer is 0, so callers still have to check that slot for null.
int PrincePartnerSelectLayer::startSlot() const {
    const int partner = getPartnerSelectedIndex();
    if (partner != -1) return partner;
    for (int k = 0; k < kSlotCount; ++k)
        if (_princeList[k]) return k;
    return 0;
}

// Slot k belongs to the k-th card by seqNo. A card whose picture cannot be created leaves its slot
// empty; later cards do not move up, so the arrays stay aligned.
void PrincePartnerSelectLayer::createEmotionalPrinceList() {
    _princeList.fill(nullptr);
    _eventCardIdList.fill(0);
    _backgroundList.fill(nullptr);
    _backgroundNameList.fill("");
    std::vector<MEventCard> cards;
    for (const MEventCard& card : MEventCardCustomDao::selectByEventCardType(
             ConfigEvent::getInstance()->getEventId(), EventCardType(4)))
        cards.push_back(card);
    // The stable sort keeps cards with equal seqNo in the order the query gave them, so their
    // slots do not change places by chance.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const MEventCard& a, const MEventCard& b) { return a.seqNo < b.seqNo; });
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (int k = 0; k < kSlotCount && k < static_cast<int>(cards.size()); ++k) {
        const MEventCard& card = cards[k];
        EmotionalPrince* picture = EmotionalPrince::create(kPictureSituation);
        if (!picture) continue;
        picture->setTextureScale(kTextureScale);
        // Opacity zero doubles as the "not loaded yet" mark that isLoaded tests.
        picture->setOpacity(0);
        picture->setCardId(static_cast<long>(card.cardId));
        _princeList[k] = picture;
        _eventCardIdList[k] = card.eventCardId;
        // From here on a `continue` gives up only the background; the picture and card id of this
        // slot are already stored.
        if (!_backgroundNode) continue;
        const std::string name =
            MEventCardSceneConfigDao::selectById(card.eventCardId).escortSelectBackgroundImgId;
        std::string path;
        if (name.empty()) continue;
        // The name comes from the master data: it must stay inside the backgrounds folder.
        if (!SafePathJoin::join(kBackgroundFolder, name, path)) {
            engine::log(engine::LogLevel::Warn, "PrincePartnerSelectLayer: background name refused");
            continue;
        }
        if (!engine::FileUtils::getInstance()->isFileExist(path)) continue;
        engine::Sprite* background = engine::Sprite::create(path);
        if (!background) continue;
        const engine::Size size = background->getContentSize();
        // The larger ratio makes the image cover the window. For a 1280 by 720 window and a 1000
        // by 1000 image it is max(1.28, 0.72) = 1.28: the width fits exactly and the height
        // overhangs. The size test avoids dividing by zero.
        if (size.width > 0 && size.height > 0)
            background->setScale(std::max(window.width / size.width, window.height / size.height));
        _backgroundNode->addChild(background);
        background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        background->setPosition(engine::Vec2(window.width / 2, window.height / 2));
        background->setOpacity(0);
        _backgroundList[k] = background;
        // Stored only together with a sprite, so an empty name means that the slot has no
        // background to show.
        _backgroundNameList[k] = name;
    }
    // Asked only now, since startSlot needs the card ids and pictures filled in above. Loading
    // begins with this slot, so the picture in front is the first to appear.
    const int start = startSlot();
    loadEmotionalPrince(start);
    if (_backgroundList[start]) _backgroundList[start]->setOpacity(255);
}

void PrincePartnerSelectLayer::loadEmotionalPrince(int slot) {
    // _loadedCount counts slots dealt with, empty ones included, and ends the chain after one full
    // round.
    if (_loadedCount >= kSlotCount) return;
    // Wraps in both directions: kSlotCount becomes 0, and -1 would become kSlotCount - 1.
    int i = ((slot % kSlotCount) + kSlotCount) % kSlotCount;
    while (!_princeList[i]) {
        // Counting empty slots as well ends the loop when no slot has a picture.
        if (++_loadedCount >= kSlotCount) return;
        i = (i + 1) % kSlotCount;
    }
    retain(); // a completion after the screen has left still finds it
    EmotionalPrince* picture = _princeList[i];
    picture->reloadAsync([this, picture, i] {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        picture->setScale(kPictureScale);
        // One step above zero makes isLoaded true at once. showPrinceEffect below would otherwise
        // turn the picture away, as the fade has not advanced yet.
        picture->setOpacity(1);
        picture->runAction(engine::FadeIn::create(kPictureFade));
        // Only the slot in front gets its effects now; the others get theirs in onSwipeEnded when
        // they are turned to the front.
        if (_turnTableView && _turnTableView->getCurrentIndex() == i) showPrinceEffect(i);
        if (!_isExiting) {
            ++_loadedCount;
            loadEmotionalPrince(i + 1);
        }
        // Balances the retain above and stays last, since it may free the layer. The next load has
        // taken its own retain by then.
        release();
    });
}

void PrincePartnerSelectLayer::setupTurnTable() {
    _turnTableView = TurnTableView::create();
    if (_turnTableScreen) _turnTableView->setViewSize(_turnTableScreen->getContentSize());
    _turnTableView->setSkipEmptyNode(true);
    // The view must exist before this call: it starts the loading, and each completion asks the
    // view which slot is in front.
    createEmotionalPrinceList();
    // An empty slot still adds a null entry, so the table's index stays equal to the slot index.
    // setSkipEmptyNode tells the table to pass over such entries.
    for (EmotionalPrince* picture : _princeList)
        _turnTableView->addTurningNode(picture ? TurnTableShadingObject::create(picture) : nullptr);
    _turnTableView->relocate();
    // Without its anchor the table goes on the screen itself: left without a parent it would be
    // freed at the frame's end and every later read of it a use after free.
    // On the screen it goes beneath the layout, whose buttons (the caption's back too) keep
    // their taps: the table claims every touch it sees.
    if (_turnTableAnchor)
        _turnTableAnchor->addChild(_turnTableView);
    else
        addChild(_turnTableView, -1);
    _turnTableView->setCallbackOnSwipeBegan([this](TurnTableView*) { onSwipeBegan(); });
    _turnTableView->setCallbackOnSwipeEnded([this](TurnTableView*) { onSwipeEnded(); });
    _turnTableView->setCallbackOnTapped([this](TurnTableView*) { onTapped(); });
    _turnTableView->setCallbackOnLongTapped([](TurnTableView*) {});
    const int start = startSlot();
    // The same startSlot() rule chose the background that is already opaque, so the picture and
    // the background in front belong together.
    _turnTableView->adjustAt(start);
    if (TurnTableShadingObject* object = _turnTableView->getTurningNode(start)) object->startBlinking();
}

int PrincePartnerSelectLayer::getPartnerSelectedIndex() const {
    for (const EscortEntry& entry : escortEntries()) {
        // Statuses 1 and 4 mark the partner. Id 0 is skipped because unused slots hold 0 too and
        // would match it.
        if ((entry.status != 4 && entry.status != 1) || entry.eventCardId == 0) continue;
        for (int k = 0; k < kSlotCount; ++k)
            if (_eventCardIdList[k] == entry.eventCardId) return k;
    }
    return -1;
}

bool PrincePartnerSelectLayer::isPartner(EmotionalPrince* picture) const {
    if (!picture) return false;
    const int p = getPartnerSelectedIndex();
    // Compares card ids rather than slots, so a second slot with the same card would count as the
    // partner too.
    return p >= 0 && p < kSlotCount && _princeList[p] && _princeList[p]->getCardId() == picture->getCardId();
}

// Status 3 is cleared only, 1 is partner only, and 4 is both, so a card with status 4 passes this
// test and the partner test.
bool PrincePartnerSelectLayer::isQuestCleared(long eventCardId) const {
    for (const EscortEntry& entry : escortEntries())
        if (entry.eventCardId == eventCardId && (entry.status == 3 || entry.status == 4)) return true;
    return false;
}

bool PrincePartnerSelectLayer::isLoaded(const EmotionalPrince* picture) {
    return picture && picture->getOpacity() != 0;
}

// A picture that is not loaded yet gets nothing here; its load completion calls again if the slot
// is still in front. Both effects can show together, as for a card with status 4.
void PrincePartnerSelectLayer::showPrinceEffect(int slot) {
    if (slot < 0 || slot >= kSlotCount || !isLoaded(_princeList[slot])) return;
    EmotionalPrince* picture = _princeList[slot];
    if (isPartner(picture)) {
        show(_selectEffect, true);
        runEffectPart(_selectEffect, false);
    }
    if (isQuestCleared(static_cast<long>(_eventCardIdList[slot]))) {
        show(_clearedEffect, true);
        runEffectPart(_ccbEscorted, false);
        // There is one cleared effect for all slots, so it is moved to the current picture's face
        // each time.
        if (_clearedEffect) _clearedEffect->setPosition(faceCentreFor(picture, _clearedEffect));
    }
}

void PrincePartnerSelectLayer::hidePrinceEffect(bool all) {
    show(_selectEffect, false);
    runEffectPart(_selectEffect, true);
    // A tap passes false, which leaves the cleared mark on the picture while the confirm box is
    // open.
    if (!all) return;
    show(_clearedEffect, false);
    runEffectPart(_ccbEscorted, true);
}

// A card id found in no slot leaves the event card id at 0 and the picture null: the text is still
// shown, but the base node stays where it last was.
void PrincePartnerSelectLayer::showSerif(long cardId) {
    EmotionalPrince* picture = nullptr;
    std::int64_t eventCardId = 0;
    for (int k = 0; k < kSlotCount; ++k)
        if (_princeList[k] && _princeList[k]->getCardId() == cardId) {
            picture = _princeList[k];
            eventCardId = _eventCardIdList[k];
            break;
        }
    const MVoice& voice = EventCardVoiceLogic::findCardVoiceByVoiceType(
        static_cast<long>(eventCardId),
        isQuestCleared(static_cast<long>(eventCardId)) ? kVoiceCleared : kVoiceChoose,
        EventVoiceDispType::EscortSelect);
    if (_serifLabel) {
        _serifLabel->setString(voice.voiceText);
        _serifLabel->setVisible(true);
    }
    show(_serifBaseNode, true);
    if (picture && _serifBaseNode) _serifBaseNode->setPosition(faceCentreFor(picture, _serifBaseNode));
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void PrincePartnerSelectLayer::closeSerif() {
    show(_serifBaseNode, false);
}

bool PrincePartnerSelectLayer::isOpendSerif() const {
    // The node's visibility is the only record of the open state. Without the node this is always
    // false, so each tap takes the opening branch.
    return _serifBaseNode && _serifBaseNode->isVisible();
}

void PrincePartnerSelectLayer::showConfirm(EmotionalPrince* picture) {
    if (!picture) return;
    std::int64_t e = 0;
    for (int k = 0; k < kSlotCount; ++k)
        if (_princeList[k] == picture) e = _eventCardIdList[k];
    const std::string name = MCardDao::selectById(static_cast<std::int64_t>(picture->getCardId())).name;
    const bool hasPartner = getPartnerSelectedIndex() != -1;
    const bool partner = isPartner(picture);
    const bool cleared = isQuestCleared(static_cast<long>(e));
    const bool state2 = _escortStatus == kEscortStateRelease;
    if (_txtSelectTitle) {
        // The cleared test comes first. A status 4 card outside state2 gets "00918" although it is
        // also the partner; in state2 the same card gets "00919". The name is put into the text as
        // a format argument.
        const char* id = cleared && !state2 ? "00918" : partner ? "00919" : "00920";
        _txtSelectTitle->setString(PelmoraFormat::format(lang(id), name));
    }
    if (_txtSelectCaution) {
        // Stays empty for the partner itself, for a cleared card outside state2, and in state2
        // whenever some partner exists.
        std::string caution;
        if (cleared && !state2)
            caution = "";
        else if (!hasPartner)
            caution = lang("00921");
        else if (!partner && !state2)
            caution = lang("00922");
        _txtSelectCaution->setString(caution);
    }
    const bool marked = partner || cleared;
    // Either the select and cancel pair or the single OK button is shown. A partner with status 1
    // gets OK alone, but the pair once state2 holds; an unmarked card always gets the pair.
    show(_selectNode, !marked || state2);
    show(_cancelNode, !marked || state2);
    show(_okNode, marked && !state2);
    if (marked && state2) {
        if (_selectNodeLabel) _selectNodeLabel->setString(lang(partner ? "00916" : "00923"));
        if (_cancelNodeLabel) _cancelNodeLabel->setString(lang(partner ? "00917" : "00925"));
    } else if (!marked && _selectNodeLabel) {
        // Set again because an earlier box may have left "00916" on the label, and
        // onClickedSelectButton reads this label to tell a release from a choice.
        _selectNodeLabel->setString(lang("00923"));
    }
    show(_selectConfirmNode, true);
}

void PrincePartnerSelectLayer::hideConfirm() {
    show(_selectConfirmNode, false);
}

EmotionalPrince* PrincePartnerSelectLayer::getPrince(int slot) const {
    return slot >= 0 && slot < kSlotCount ? _princeList[slot] : nullptr;
}

std::int64_t PrincePartnerSelectLayer::getEventCardId(int slot) const {
    // Zero stands for a slot out of range as well as for one without a card.
    return slot >= 0 && slot < kSlotCount ? _eventCardIdList[slot] : 0;
}

const std::string& PrincePartnerSelectLayer::getBackgroundName(int slot) const {
    // Static, because the function returns a reference and a local string would be gone by the
    // time the caller reads it.
    static const std::string none;
    return slot >= 0 && slot < kSlotCount ? _backgroundNameList[slot] : none;
}

engine::Sprite* PrincePartnerSelectLayer::getBackground(int slot) const {
    return slot >= 0 && slot < kSlotCount ? _backgroundList[slot] : nullptr;
}

int PrincePartnerSelectLayer::currentSlot() const {
    return _turnTableView ? _turnTableView->getCurrentIndex() : 0;
}

void PrincePartnerSelectLayer::onSwipeBegan() {
    sound("11004");
    const int c = currentSlot();
    engine::Sprite* current = getBackground(c);
    if (current && current->getNumberOfRunningActions() > 0) {
        // A fade cut short: the front background stands, every other fading one goes.
        current->stopAllActions();
        current->setOpacity(255);
        for (engine::Sprite* background : _backgroundList)
            if (background && background != current && background->getNumberOfRunningActions() > 0) {
                background->stopAllActions();
                background->setOpacity(0);
            }
    }
    show(_uiNode, false);
    hidePrinceEffect(true);
    closeSerif();
    hideConfirm();
    for (EmotionalPrince* picture : _princeList) {
        if (!picture) continue;
        picture->stopBlinking();
        // Undoes the face that onTapped set. Only pictures that still wear it are reloaded.
        if (_escortStatus == kEscortStateRelease && picture->getFaceId() == kFaceTapped) {
            picture->setFaceId(kFaceDefault);
            picture->reload();
        }
    }
}

void PrincePartnerSelectLayer::onSwipeEnded() {
    show(_uiNode, true);
    const int c = currentSlot();
    if (TurnTableShadingObject* object = _turnTableView->getTurningNode(c); object && getPrince(c))
        object->startBlinking();
    engine::Sprite* old = nullptr;
    std::string oldName;
    // Looks for a background still visible behind the new slot. onSwipeBegan has settled any fade
    // that was cut short, so the previous slot's background is the one expected here.
    for (int k = 0; k < kSlotCount; ++k)
        if (k != c && _backgroundList[k] && _backgroundList[k]->getOpacity() != 0) {
            old = _backgroundList[k];
            oldName = _backgroundNameList[k];
        }
    engine::Sprite* current = getBackground(c);
    // Slots that share an image swap at once: two fades of the same picture would show a dip in
    // brightness. With different names the backgrounds cross-fade.
    if (oldName == getBackgroundName(c)) {
        if (current) current->setOpacity(255);
        if (old) old->setOpacity(0);
    } else {
        if (current) current->runAction(engine::FadeIn::create(kBackgroundFade));
        if (old) old->runAction(engine::FadeOut::create(kBackgroundFade));
    }
    showPrinceEffect(c);
}

void PrincePartnerSelectLayer::onTapped() {
    const int c = currentSlot();
    EmotionalPrince* picture = getPrince(c);
    // The tap works as a switch: one opens the text and the box, the next closes both and brings
    // the effects back. A picture still loading opens nothing.
    if (isOpendSerif()) {
        closeSerif();
        hideConfirm();
        showPrinceEffect(c);
    } else if (isLoaded(picture)) {
        sound("11001");
        showSerif(picture->getCardId());
        showConfirm(picture);
        hidePrinceEffect(false);
    }
    // Runs for the closing tap as well as the opening one; the default face returns with the next
    // swipe.
    if (_escortStatus == kEscortStateRelease && picture) {
        picture->setFaceId(kFaceTapped);
        picture->reload();
    }
}

void PrincePartnerSelectLayer::onClickedSelectButton(engine::Ref*, unsigned int) {
    // The choice is made once: a second press would read the card it just left as held and
    // could turn the choice into a release.
    if (getChildByTag(kBlockerTag)) return;
    sound("11001");
    closeSerif();
    hideConfirm();
    const int c = currentSlot();
    if (c >= kSlotCount) return;
    const std::int64_t e = _eventCardIdList[c];
    ConfigEvent* event = ConfigEvent::getInstance();
    // If ConfigEvent already holds this card, its id stays and only a release changes the flag.
    // Any other card replaces the id and sets the flag to kReleaseSet.
    if (event->getEventCardId() == e) {
        // The label's text tells which question was asked: showConfirm writes "00916" for the
        // partner in state2 and "00923" otherwise. Both sides must use the same text id, or a
        // release is not recognised.
        if (_selectNodeLabel && _selectNodeLabel->getString() == lang("00916"))
            event->setReleaseFlg(ConfigEvent::kReleaseRelease);
    } else {
        event->setEventCardId(e);
        event->setReleaseFlg(ConfigEvent::kReleaseSet);
    }
    // Until the screen is gone nothing else may be pressed.
    engine::ControlButton* blocker = engine::ControlButton::create();
    blocker->setPreferredSize(engine::Director::getInstance()->getVisibleSize());
    blocker->setAnchorPoint(engine::Vec2(0, 0));
    // The guard at the top of this method finds the blocker by this tag, so tag and guard have to
    // change together.
    blocker->setTag(kBlockerTag);
    addChild(blocker, kBlockerZOrder);
    leave([] {
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_EVENT_TOP, nullptr));
    });
}

void PrincePartnerSelectLayer::onClickedCancelButton(engine::Ref*, unsigned int) {
    sound("11002");
    closeSerif();
    hideConfirm();
}

void PrincePartnerSelectLayer::onClickedOKButton(engine::Ref*, unsigned int) {
    sound("11001");
    closeSerif();
    hideConfirm();
    // Brings back the partner effect that the opening tap had hidden.
    showPrinceEffect(currentSlot());
}

void PrincePartnerSelectLayer::leave(std::function<void()> action) {
    // Stored before hideCaption, so that the action is in place even if the caption reports its
    // end during that call. A second leave before the end replaces the first action.
    _onCaptionEndAction = std::move(action);
    hideCaption();
}

void PrincePartnerSelectLayer::pressedBack(Caption*) {
    sound("11002");
    leave([] {
        ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_EVENT_TOP, nullptr));
    });
}

void PrincePartnerSelectLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the key press for itself; the screen goes back only when none is open.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void PrincePartnerSelectLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrincePartnerSelectLayer::notifyCaptionEndComplete(Caption*) {
    // The caption's end does nothing unless leave() has stored an action.
    if (!_onCaptionEndAction) return;
    // Moved to a local and cleared before the call, so the action runs once, may store a new one,
    // and stays alive even if the scene change frees this layer. The explicit null is needed
    // because a moved-from std::function has no guaranteed state.
    std::function<void()> action = std::move(_onCaptionEndAction);
    _onCaptionEndAction = nullptr;
    action();
}
