/*
 * Runs a screen that asks the server for the support list on each entry and builds its content
 * from the database once the reply arrives. onEnter registers the layer as list delegate and sends
 * the request; eventConnectionEnd then builds the slot row, the deck totals and the spoken line,
 * while a refusal only shows a popup. The line starts when both the reply and the enter transition
 * are done, whichever comes last. Touches reported by the row and its thumbnails lead to the
 * editor or the prince's detail, and the shared move-page flag keeps a second change from
 * starting.
 */
#include "Classes/CN/support/SupportTopLayer.h"

#include <vector>

#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/CN/support/SupportTopMembersLayout.h"
#include "Classes/pelmora/Config/ConfigSupportList.h"
#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Passed to the slot row, which takes touches up to half of this, 130, above or below its middle.
constexpr float kTouchBandHeight = 260.0f;

} // namespace

namespace {

// Both preloads here, for the slots' pictures and for the spoken line, register their cards under
// this same kind.
constexpr unsigned kCardResourceKind = 7;
// Replaces the black that the serif label is created with.
const engine::Color4B kSerifColour(64, 38, 0, 255);

// The account id is the key under which the player's support row is read.
std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

// Slots and attributes share the numbers 1 to 5, so slot 3 gives attribute 3. Anything else, such
// as 0 or 6, gives 0.
int attrOfSlot(int slotNo) {
    return slotNo >= 1 && slotNo <= 5 ? slotNo : 0;
}

} // namespace

SupportTopLayer* SupportTopLayer::create() {
    return engine::createAutoreleased<SupportTopLayer>();
}

SupportTopLayer::~SupportTopLayer() {
    ConfigSupportList* list = ConfigSupportList::getInstance();
    // The delegate is cleared only while it is still this layer. If another object has registered
    // since, its registration must survive this destructor, and without the clearing the singleton
    // would keep a dangling pointer.
    if (list->getDelegate() == this) list->setDelegate(nullptr);
}

bool SupportTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Names are matched only for members bound to this layer itself; a null name is turned down
    // before the lookup.
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// The kinds listed here have to agree with the casts made later: showSerif flips
// "_serifBallonTail" as a Sprite, and eventConnectionEnd fills "_deckTotalStatusNode" as a
// SupportDeckTotalStatusNode. The contract is a function static, built on the first call and kept
// from then on.
static const layoutmembers::Contract* membersOfSupportTopLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_memberDispArea", engine::Node),
        LAYOUT_MEMBER("_statusDispBaseNode", engine::Node),
        LAYOUT_MEMBER("_serifArea", engine::Node),
        LAYOUT_MEMBER("_serifBallonTail", engine::Sprite),
        LAYOUT_MEMBER("_deckTotalStatusNode", SupportDeckTotalStatusNode),
    };
    static const layoutmembers::Contract kContract("Classes/CN/support/SupportTopLayer", kMembers, false);
    return &kContract;
}
// The constant exists for its initialiser, which registers the contract function for this class
// during static initialisation.
[[maybe_unused]] const bool kSupportTopLayerRegistered =
    registerMemberContract<SupportTopLayer>(&membersOfSupportTopLayer);

void SupportTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void SupportTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    showMenus();
    setCaption(SCENE_SUPPORT_TOP, true, this);
    // The loading layer stays up until the reply is refused, the connection fails, or the preload
    // in buildSupportMember finishes. A new exit path from the loading sequence has to hide it
    // too.
    showLoadingLayerWithTipsCategory(static_cast<ConfigTips::Category>(0), 0.2f, 0.2f);
    // Hidden until eventConnectionEnd has totals to show, so the layout's placeholder content is
    // not seen while loading.
    setNodeVisible("_deckTotalStatusNode", false);
    ConfigSupportList* list = ConfigSupportList::getInstance();
    // Registered before sendTo, so that this layer is already the receiver when the reply comes.
    list->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    list->sendTo(reqpath::ConfigSupportList::list, false, false);
}

void SupportTopLayer::onEnterTransitionDidFinish() {
    PrinceScreenLayer::onEnterTransitionDidFinish();
    // Does nothing audible if the reply has not been handled yet, since there is no label or voice
    // then; showSerif starts the line itself in that case.
    startSerif();
}

void SupportTopLayer::onExitTransitionDidStart() {
    // The voice is cut as the exit transition starts, not when the layer is finally removed, so it
    // does not run on over the next screen's entry.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void SupportTopLayer::onExit() {
    EventEffectController::getInstance()->setShowEventEffect(false, -1);
    PelmoraCoreLayer::onExit();
}

void SupportTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Replies to other requests are ignored here.
    if (apiPath != reqpath::ConfigSupportList::list) return;
    // A reply with a result code is a refusal: nothing is built from it.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        hideLoadingLayer(0.2f, 0.2f);
        // The screen stays as it is behind the popup, without slots or totals. The button's
        // callback only plays a sound and closes the popup.
        viewSingleButtonPopup(getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode()),
                              langText("00868"), engine::CallFunc::create([this] {
                                  playSound("11001");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    // The row and totals read the support table, so they are built only here, after an accepted
    // reply.
    buildSupportMember();
    const SupportDeckTotalStatus totals =
        SupportDeckTotalStatusNode::calcTotalStatus(TUserSupportDao::selectById(me()));
    if (auto* node = dynamic_cast<SupportDeckTotalStatusNode*>(getObject("_deckTotalStatusNode"))) {
        node->setVisible(true);
        node->showTotalStatus(totals, totals);
    }
}

void SupportTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The loading layer is taken down before the base class handles the error, because no preload
    // will follow to hide it.
    hideLoadingLayer(0.2f, 0.2f);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void SupportTopLayer::buildSupportMember() {
    // The row is created on the first accepted reply and kept. A later call skips this block and
    // repeats only the preload, the levels and the line.
    if (!membersLayout) {
        engine::Node* area = getObject("_memberDispArea");
        auto* delegate = ThumbnailViewItemDelegate::create();
        delegate->onTap = createMemopiTouchedCallback();
        delegate->onLongTap = createMemopiLongTouchedCallback();
        membersLayout = SupportTopMembersLayout::create();
        membersLayout->setVisible(true);
        membersLayout->setTouchEnabled(true);
        // The size has to be set before setUserSupport, which places each slot from the row's
        // width and height.
        if (area) membersLayout->setContentSize(area->getContentSize());
        membersLayout->setUserSupport(delegate);
        membersLayout->setCallbackOnSelected([this](int tag, int slot) { onSlotSelected(tag, slot); });
        membersLayout->setCallbackOnLongTimeTapped(
            [this](int tag, std::int64_t userCardId) { onSlotLongPressed(tag, userCardId); });
        membersLayout->setTouchBandHeight(kTouchBandHeight);
        if (area) area->addChild(membersLayout);
    }
    ResourcePreloader* preloader = getResourcePreloader();
    for (SupportTopAssignedSlotNode* slot : membersLayout->getSlotNodes()) {
        // An empty slot is a null entry in the list, and a card id of 0 has no picture to fetch.
        if (!slot || slot->getUserCard().cardId == 0) continue;
        preloader->registerCard(static_cast<long>(slot->getUserCard().cardId), kCardResourceKind, false);
        // A prince may wear a style whose picture is a card resource of its own; it is fetched as
        // well as the base card, not in place of it.
        if (slot->getUserCard().princeStyleId > 0)
            preloader->registerCard(static_cast<long>(slot->getUserCard().princeStyleId), kCardResourceKind,
                                    false);
    }
    preloader->download(
        [this] {
            // The slot nodes exist before their pictures are downloaded, so the textures are
            // loaded again once the files are there, and only then is the loading layer lifted.
            if (membersLayout) membersLayout->reloadTexture();
            hideLoadingLayer(0.2f, 0.2f);
        },
        false, true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
    updateCardlvl();
    showSerif();
}

void SupportTopLayer::updateCardlvl() {
    for (auto& [attr, label] : levelLabels) {
        if (!label) continue;
        // Hidden first, so that each early continue below leaves the label hidden and not showing
        // an old level.
        label->setVisible(false);
        if (attr < 1 || attr > 5) continue;
        const std::int64_t userCardId = TUserSupportDao::getSupportUserCardId(attr);
        if (!TUserCardDao::isById(userCardId)) continue;
        label->setString(PelmoraFormat::format("%d", TUserCardDao::selectById(userCardId).cardLevel));
        label->setVisible(true);
    }
}

int SupportTopLayer::randSlotNo() {
    std::vector<int> candidates;
    for (int slot = 1; slot <= 5; ++slot)
        if (TUserSupportDao::getSupportCardId(slot) != -1) candidates.push_back(slot);
    // Returning here also keeps the modulo below from dividing by zero.
    if (candidates.empty()) return 0;
    // With slots 2 and 5 filled, the candidates are {2, 5}; a random 7 gives 7 % 2 = 1, hence slot
    // 5.
    return candidates[static_cast<std::size_t>(engine::random::rand()) % candidates.size()];
}

// Picks one support prince, builds the label with the line and points the balloon's tail at that
// slot. An empty deck hides both balloon parts and returns before any card or voice is looked up.
void SupportTopLayer::showSerif() {
    const TUserSupport row = TUserSupportDao::selectById(me());
    const int slot = row.cardList.empty() ? 0 : randSlotNo();
    if (slot == 0) {
        setNodeVisible("_serifArea", false);
        setNodeVisible("_serifBallonTail", false);
        return;
    }
    setNodeVisible("_serifArea", true);
    setNodeVisible("_serifBallonTail", true);
    serifCardId = TUserSupportDao::getSupportCardId(slot);
    serifVoice = CardVoiceLogic::findVoiceAtRandom(serifCardId, static_cast<CardVoiceType>(kSerifVoiceType));
    // The label of an earlier call is removed first, otherwise two lines would lie on top of each
    // other in the area.
    if (serifLabel) {
        serifLabel->removeFromParent();
        serifLabel = nullptr;
    }
    engine::Node* area = getObject("_serifArea");
    if (!area) return;
    // The size is cut to whole units, so a width of 300.7 becomes 300.
    const engine::Size size(static_cast<float>(static_cast<int>(area->getContentSize().width)),
                            static_cast<float>(static_cast<int>(area->getContentSize().height)));
    serifLabel = CharByCharLabel::createWithSysData(
        serifVoice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size(),
        0.2f, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (serifLabel) {
        serifLabel->setTextColor(kSerifColour);
        serifLabel->setDimensions(size.width, size.height);
        serifLabel->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
        serifLabel->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        // With anchor and position both at zero, the label's box covers the area from its lower
        // left corner; the centring happens inside that box.
        serifLabel->setAnchorPoint(engine::Vec2::ZERO);
        serifLabel->setPosition(engine::Vec2::ZERO);
        area->addChild(serifLabel);
    }
    if (auto* tail = dynamic_cast<engine::Sprite*>(getObject("_serifBallonTail"))) {
        const float ax = area->getPositionX();
        const float aw = area->getContentSize().width;
        // The area's x position is taken as its centre, with 10 kept free at each end. For x 300
        // and width 420 the tail runs from 100 to 500 in quarter steps: slot 1 at 100, slot 3 at
        // 300, slot 5 at 500.
        const float left = ax - aw * 0.5f + 10, right = ax + aw * 0.5f - 10;
        tail->setPositionX(left + (right - left) * 0.25f * static_cast<float>(slot - 1));
        // Slots 4 and 5 hang the tail by its right corner and the others by their left, mirrored,
        // so the tail extends inward at both ends of the balloon.
        tail->setAnchorPoint(slot >= 4 ? engine::Vec2(1, 1) : engine::Vec2(0, 1));
        tail->setFlippedX(slot < 4);
    }
    // If the transition is still running, onEnterTransitionDidFinish starts the line later.
    if (isEnterTransitionFinished()) startSerif();
}

void SupportTopLayer::startSerif() {
    if (serifLabel) serifLabel->start();
    // A line without a voice file still shows its text, as the label has already been started.
    if (serifVoice.voiceFileId.empty()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(serifCardId), kCardResourceKind, false);
    // The file id is copied into the callback, so playback does not depend on serifVoice, which a
    // later showSerif may replace.
    const std::string voice = serifVoice.voiceFileId;
    preloader->download([voice] { PelmoraSoundManager::getInstance()->playVOICE(voice.c_str()); }, false,
                        true);
}

// Stops at the first match. Cards whose master has deckAssignType 0 do not count, whatever their
// attribute.
bool SupportTopLayer::isExitAttrCard(int attr) {
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse()) {
        if (card.cardId == 0) continue;
        const MCard& master = MCardDao::selectById(card.cardId);
        if (master.deckAssignType != 0 && master.attr == attr) return true;
    }
    return false;
}

// Shared by both ways into the editor: a tap on a slot opens the prince tab, a tap on a memory
// piece the other one. Callers set the move-page flag first.
void SupportTopLayer::toEditor(int slotNo, bool princeTab) {
    auto* parameter = new SupportSelectAtOnceLayerParameter();
    parameter->attribute = attrOfSlot(slotNo);
    parameter->slotNo = slotNo;
    parameter->isTabSpecified = true;
    parameter->isPrinceTab = princeTab;
    changeSceneNow(SCENE_SUPPORT_SELECT_ATONCE, parameter);
    hideCaption();
}

void SupportTopLayer::onSlotSelected(int, int slotNo) {
    // A touch starts one change at most, and none once the screen is leaving.
    if (getIsMovePage() || captionEndAction) return;
    playSound("11001");
    // The flag is set only when there is a prince to choose. Otherwise the popup appears and the
    // screen must keep taking touches.
    if (isExitAttrCard(attrOfSlot(slotNo))) {
        setIsMovePage(true);
        toEditor(slotNo, true);
        return;
    }
    viewSingleButtonPopup(langText("10090"), langText("10091"), engine::CallFunc::create([this] {
                              playSound("11001");
                              hidePopup(false);
                          }),
                          "");
}

void SupportTopLayer::onSlotLongPressed(int, std::int64_t userCardId) {
    if (userCardId <= 0 || getIsMovePage() || captionEndAction) return;
    // Set before the scene change, so later touches, the release of this same press included, are
    // turned away by the guard in onSlotSelected.
    setIsMovePage(true);
    playSound("11001");
    PrinceDetailLayerParameter::changeToOwnPrince(userCardId);
    hideCaption();
}

std::function<void(ThumbnailViewItem*, int, int)> SupportTopLayer::createMemopiTouchedCallback() {
    return [this](ThumbnailViewItem* item, int, int) {
        auto* piece = dynamic_cast<MemopiThumbnailViewItem*>(item);
        // Items of another kind fail the cast and are ignored. Unlike a slot tap, this path does
        // not ask whether a prince of the attribute is owned.
        if (!piece || getIsMovePage() || captionEndAction) return;
        setIsMovePage(true);
        playSound("11001");
        toEditor(piece->getStatus().slotNo, false);
    };
}

std::function<void(ThumbnailViewItem*, int, int)> SupportTopLayer::createMemopiLongTouchedCallback() {
    return [this](ThumbnailViewItem* item, int, int) {
        auto* piece = dynamic_cast<MemopiThumbnailViewItem*>(item);
        if (!piece || getIsMovePage()) return;
        if (TUserMemoryPieceDao::isById(piece->getStatus().userMemoryPieceId)) playSound("11001");
    };
}

void SupportTopLayer::keyBackClicked(engine::Event*) {
    // An open popup takes the back key for itself; only without one does the key act like the
    // caption's back button.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

// The caption argument is not used, which is why keyBackClicked can pass null.
void SupportTopLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    playSound("11002");
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
