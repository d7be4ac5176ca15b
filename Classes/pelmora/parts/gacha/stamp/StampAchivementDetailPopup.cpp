/*
 * Shows a player's stamp card on a popup and opens the popups that hang on the banner. The banner
 * stores the numbers given to setData, and its two press handlers later build a popup from them,
 * fill it, add it to the running scene and open it. The achievement popup passes its data on to
 * the card part that its layout assigned. The stamp animation is set up as a callback before open
 * and runs only when the progress has changed.
 */
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Five below the largest 32-bit int (2147483647 - 5), so the popup is drawn over siblings of lower
// order while a few higher values stay free.
constexpr int kStampPopupZOrder = 2147483642;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The director may have no running scene; the popup then simply gets no parent.
void addToRunningScene(engine::Node* popup) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kStampPopupZOrder);
}

// The label's own text used as the format of the card's pushes per slot.
void showPushCount(PartsBaseObj& part, const std::string& format, std::int64_t stampCardId) {
    // The row is looked up only once its id is known to exist; for an unknown id the label keeps
    // the text it has.
    if (!MStampCardDao::isById(stampCardId)) return;
    part.setText("_stampPushCountLabel",
                 PelmoraFormat::format(format, MStampCardDao::selectById(stampCardId).stampPushCount));
}

} // namespace

// --- the card on a popup ---

GachaPopupStampCard* GachaPopupStampCard::create() {
    return engine::createAutoreleased<GachaPopupStampCard>();
}

// Gives null when the root of the layout is not of this type, so callers have to check the result.
GachaPopupStampCard* GachaPopupStampCard::createFromCcb() {
    return dynamic_cast<GachaPopupStampCard*>(PartsBase::loadUI(kLayout));
}

void GachaPopupStampCard::setData(const GachaStampCard::Parameter& parameter) {
    if (auto* card = getObjectAs<GachaStampCard>("_gachaStampCard")) {
        card->networkDelegate = networkDelegate;
        card->type = GACHA_STAMP_CARD_PROGRESS;
        card->setData(parameter);
    }
    auto* label = getObjectAs<engine::Label>("_stampPushCountLabel");
    if (label) showPushCount(*this, label->getString(), parameter.stampCardId);
}

void GachaPopupStampCard::runStampAction(int before, int after, std::int64_t stampCardId) {
    if (auto* card = getObjectAs<GachaStampCard>("_gachaStampCard"))
        card->runStampAction(before, after, stampCardId);
}

// The notice belongs to the inner card; null means either that the card is missing or that it has
// no notice, and closeFrontPopup treats both alike.
InformationPopup* GachaPopupStampCard::getInformationPopup() const {
    auto* card = getObjectAs<GachaStampCard>("_gachaStampCard");
    return card ? card->getInformationPopup() : nullptr;
}

// --- the banner of a prince gacha cell ---

GachaStampCardCheckBanner* GachaStampCardCheckBanner::create() {
    return engine::createAutoreleased<GachaStampCardCheckBanner>();
}

GachaStampCardCheckBanner* GachaStampCardCheckBanner::createFromCcb() {
    return dynamic_cast<GachaStampCardCheckBanner*>(PartsBase::loadUI(kLayout));
}

engine::SEL_CCControlHandler GachaStampCardCheckBanner::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<GachaStampCardCheckBanner> kButtons[] = {
        {"pressedShowStampCardProgress:", &GachaStampCardCheckBanner::pressedShowGachaStamp},
        {"pressedShowStampCardList:", &GachaStampCardCheckBanner::pressedShowGachaStampList},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The label's text serves as the format, and setData overwrites it with the result. Keeping the
// format here lets setData run again: with "%d pushes", a card of 5 gives "5 pushes" and a later
// card of 10 still finds the placeholder.
void GachaStampCardCheckBanner::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (auto* label = getObjectAs<engine::Label>("_stampPushCountLabel"))
        _pushCountFormat = label->getString();
}

// The numbers are stored for either kind of gacha, since the press handlers read them later. With
// _dream 0 the count and the step-up image show, with 1 only the dream image, and with another
// value none of the three. The count is not formatted while its label is hidden.
void GachaStampCardCheckBanner::setData(Parameter parameter) {
    _stampCardId = parameter.stampCardId;
    _displayCardNumber = parameter.displayCardNumber;
    _progressCount = parameter.progressCount;
    _dream = parameter.dream;
    setNodeVisible("_stampPushCountLabel", _dream == 0);
    setNodeVisible("_bannerImageStepUpGacha", _dream == 0);
    setNodeVisible("_bannerImageDreamGacha", _dream == 1);
    if (_dream != 0) return;
    showPushCount(*this, _pushCountFormat, _stampCardId);
}

void GachaStampCardCheckBanner::pressedShowGachaStamp(engine::Ref*, unsigned int) {
    StampAchivementDetailPopup* popup = StampAchivementDetailPopup::createFromFile();
    if (!popup) return;
    playSE("11001");
    popup->setData(_progressCount, _stampCardId, _displayCardNumber);
    popup->networkDelegate = networkDelegate;
    // The popup comes in as an argument instead of being captured, so the stored function holds no
    // reference to its own owner.
    popup->setCallBackOnOk([](StampAchivementDetailPopup* shown) {
        playSE("11001");
        shown->close();
    });
    // The same count is passed as before and after, so opening from the banner plays no stamp:
    // with a progress of 3 the card just shows 3. The call is still needed, because its second
    // action removes the popup once closed.
    popup->setCallBackPopupAnimation(_progressCount, _progressCount, _stampCardId);
    popup->setName(StampAchivementDetailPopup::kName);
    addToRunningScene(popup);
    popup->open();
}

void GachaStampCardCheckBanner::pressedShowGachaStampList(engine::Ref*, unsigned int) {
    GachaStampCardListPopup* popup = GachaStampCardListPopup::createFromCcb();
    if (!popup) return;
    playSE("11001");
    popup->setup(_stampCardId);
    popup->setName("pelmora-popup-GachaStampCardListPopup");
    addToRunningScene(popup);
    popup->open();
}

// --- the achievement popup ---

StampAchivementDetailPopup* StampAchivementDetailPopup::create() {
    return engine::createAutoreleased<StampAchivementDetailPopup>();
}

// The reader is created with one reference and given back as soon as the graph is read. A null
// root also makes the cast null, so an unreadable file and a root of another type both end in the
// logged branch. initPopup runs only on a popup that passed the cast.
StampAchivementDetailPopup* StampAchivementDetailPopup::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<StampAchivementDetailPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "StampAchivementDetailPopup: layout %s unreadable", kLayout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

StampAchivementDetailPopup::~StampAchivementDetailPopup() {
    // Gives back the reference taken when the layout assigned the card.
    if (_card) _card->release();
}

bool StampAchivementDetailPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name && std::string(name) == "_gachaPopupStampCard") {
        auto* card = dynamic_cast<GachaPopupStampCard*>(node);
        if (!card)
            layoutmembers::reportAssertion("Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup",
                                           __LINE__);
        // The new card is retained before the old one is released, so assigning the same node
        // twice cannot bring its count to zero in between. A node of the wrong type is reported
        // and leaves _card null, yet the name still counts as handled and the base class is not
        // asked.
        if (card) card->retain();
        if (_card) _card->release();
        _card = card;
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler StampAchivementDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<StampAchivementDetailPopup> kButtons[] = {
        {"onClickedOkButton", &StampAchivementDetailPopup::onClickedOkButton},
    };
    if (target == this) {
        // A name missing from the table falls through to the base class, which may have buttons of
        // its own.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The progress comes first here but last in the braces below. Both it and the display number are
// ints, so swapping them would compile without an error.
void StampAchivementDetailPopup::setData(int progressCount, std::int64_t stampCardId, int displayCardNumber) {
    if (!_card) return;
    _card->setData({stampCardId, displayCardNumber, progressCount});
    _card->networkDelegate = networkDelegate;
}

// Both actions capture the bare popup pointer, so they must not run after it is destroyed. The
// card is checked when the action runs, not when it is made. Going from 3 to 5 starts the stamp
// action; 3 to 3 does nothing.
void StampAchivementDetailPopup::setCallBackPopupAnimation(int before, int after, std::int64_t stampCardId) {
    setCallback(engine::CallFunc::create([this, before, after, stampCardId] {
                    if (before != after && _card) _card->runStampAction(before, after, stampCardId);
                }),
                engine::CallFunc::create([this] { removeFromParent(); }));
}

bool StampAchivementDetailPopup::closeFrontPopup() {
    // A missing card and a card without a notice both give null here, and then the popup itself
    // closes. One call closes one layer, so with a notice open it takes a second call to reach the
    // popup.
    if (InformationPopup* notice = _card ? _card->getInformationPopup() : nullptr) {
        notice->closePopup();
        return true;
    }
    close();
    return false;
}

void StampAchivementDetailPopup::onClickedOkButton(engine::Ref*, unsigned int event) {
    // Control events other than 32 are ignored, as is a press before a callback has been set.
    if (event != 32 || !_onOk) return;
    _onOk(this);
}
