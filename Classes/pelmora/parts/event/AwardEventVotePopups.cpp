/*
 * Drives the dialogs of an award vote: choosing a category, setting the number of votes,
 * confirming them, and showing the rewards and extra items that follow. Each popup is loaded by
 * readPopup, which binds its nodes by name, and only then initialized and given its texts.
 * Possession counts and the rule for extra items are read anew from the current event and the app
 * configuration when a popup needs them. OK and cancel presses go to callbacks set by the owner,
 * and initRemovingPopup gives the popups that use it a callback that takes them off their parent.
 */
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/AwardEventLogic.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kSlop = 6.f; // a touch that moved further selects nothing

} // namespace

namespace names::AwardEventCategorySelectPopup {
// The order carries meaning: position plus one becomes the VotingSubType handed to the owner, from
// 1 for "category_teach_study" to 10 for "category_worker_fellow". The same strings are the names
// the category buttons are looked up by, so inserting or reordering one shifts the category of
// those behind it.
const std::vector<std::string> CATEGORIES = {
    "category_teach_study",   "category_good_store",   "category_relay_anchor", "category_throw_kiss",
    "category_love_latter",   "category_movie_hero",   "category_movie_evil",   "category_worker_master",
    "category_worker_junior", "category_worker_fellow"};
} // namespace names::AwardEventCategorySelectPopup

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

std::string comma(long long n) {
    return PartsBaseObj::longToStringWithComma(n, false);
}

int appConfig(PelmoraAppConfigKey key) {
    return PelmoraAppConfig::getAsInt(key, 0);
}

// The extra category items a grand-prix vote earns: per main votes give add sub items.
struct SubItemRule {
    // Both numbers are read when a rule object is constructed, so each popup works with the
    // configuration of that moment. per falls back to 0, so it has to be tested before dividing by
    // it.
    int per = appConfig(PelmoraAppConfigKey::APP_CONFIG_AWARD_EVENT_SUB_VOTE_ITEM_BY_MAIN_ITEM_VOTE_COUNT);
    int add = appConfig(PelmoraAppConfigKey::APP_CONFIG_AWARD_EVENT_SUB_VOTE_ITEM_ADD_COUNT);
};

VotingItemInfo itemInfo(VotingType type) {
    return AwardEventLogic::getVotingItemInfoByVotingType(AwardEventLogic::getCurrentEvent(), type);
}

// The category's text on a vote popup: the award for the grand prix, else its short name.
std::string categoryText(VotingType type, VotingSubType subType) {
    if (type == VotingType::Main) return AwardEventLogic::getAwardTextByVotingType(VotingType::Main);
    return AwardCategoryNameDataManager::getInstance()->getCategoryShortName(subType);
}

// Keeps the gap between an image and the label it stands before once the label's text changed.
struct GapKeeper {
    // Order matters: construct this before the label gets its new text and call restore()
    // afterwards. Constructed later, it would measure the gap that the new text has already
    // changed. The nodes are held as plain pointers, so it is meant to live only within one
    // method.
    engine::Node* image;
    engine::Node* label;
    float gap = 0;
    GapKeeper(engine::Node* i, engine::Node* l) : image(i), label(l) {
        gap = AwardEventLogic::calcLengthXNodeToNode(i, l);
    }
    void restore() const {
        if (!image || !label) return;
        const float x = AwardEventLogic::calcPositionXbyBaseNode(image, label, gap, true);
        // The image also takes the label's y, so the two end up on one line whatever height the
        // layout gave the image.
        image->setPosition(engine::Vec2(x, label->getPositionY()));
    }
};

// A label that the layout did not bind is skipped, so callers need no null test of their own.
void putText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// A finger lifted outside the button counts as well as one lifted on it. Slides are told apart by
// isTouchMoved, not by where the touch ends.
bool released(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}

} // namespace

// --- the shared base ---

bool AwardEventVoteNamedPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // A popup with its own member table binds through it; the others as before.
    if (layoutmembers::contractOf(this)) return assignOwnMember(target, name, node);
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

bool AwardEventVoteNamedPopupBase::assignOwnMember(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    const layoutmembers::Contract* contract = layoutmembers::contractOf(this);
    // A name outside the popup's table, or one aimed at another target, belongs to the base
    // popup's nodes and is passed on unchanged.
    if (target != this || !name || !contract || !contract->find(name))
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    // The table reports a missing node or one of another kind; the map keeps the first node.
    // The popup's own field takes a later one (its onAssignCCBMemberVariable).
    assignListedMember(*this, contract, name, node);
    // A name from the table counts as taken even if its node was missing or of the wrong kind, so
    // the base does not get to handle it a second time.
    return true;
}

// Returns null both when the layout does not load and when its root is not a T; either way the
// error is logged here and the create functions only pass the null on. The layout's root class
// therefore has to match the T named by the caller.
template <class T> T* AwardEventVotePopupBase::readPopup(const char* layout) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) engine::log(engine::LogLevel::Error, "award vote: %s does not load as its popup", layout);
    return popup;
}

void AwardEventVotePopupBase::initRemovingPopup() {
    // The first callback does nothing and the second takes the popup off its parent, so an owner
    // need not remove it. The lambda holds the popup plainly, which works because the popup itself
    // runs it. The end-reward popup calls initPopup() alone and does not get this removal.
    initPopup();
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
}

// --- the counting popup ---

AwardEventVoteCountingPopup* AwardEventVoteCountingPopup::createPopup(VotingType type,
                                                                      VotingSubType subType) {
    auto* popup = readPopup<AwardEventVoteCountingPopup>(kLayout);
    // Initialization waits until loading is over, since loading is what binds the label and sprite
    // fields that it fills.
    if (popup) popup->initialize(type, subType);
    return popup;
}

engine::SEL_CCControlHandler AwardEventVoteCountingPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<AwardEventVoteCountingPopup> kButtons[] = {
        {"onClickedOkButton", &AwardEventVoteCountingPopup::onClickedOkButton},
        {"onClickedCancelButton", &AwardEventVoteCountingPopup::onClickedCancelButton},
        {"onClickedAllVoteButton", &AwardEventVoteCountingPopup::onClickedAllVoteButton},
    };
    // The popup's own buttons are tried first; a name not in the table, or another target, falls
    // through to the base popup.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// These names have to agree with the takeField chain in onAssignCCBMemberVariable: the table
// describes what the layout must supply, the chain puts it into the fields. A new node needs an
// entry in both.
static const layoutmembers::Contract* membersOfAwardEventVoteCountingPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_categoryLabel", engine::Label),
        LAYOUT_MEMBER("_roseSprite", engine::Sprite),
        LAYOUT_MEMBER("_roseSpriteSmall", engine::Sprite),
        LAYOUT_MEMBER("_allVoteButton", engine::ControlButton),
        LAYOUT_MEMBER("_ownRoseNumLabel", engine::Label),
        LAYOUT_MEMBER("_voteRoseNumLabel", engine::Label),
        LAYOUT_MEMBER("_afterVoteNumLabel", engine::Label),
        LAYOUT_MEMBER("_addButton", CommonPressButton),
        LAYOUT_MEMBER("_downButton", CommonPressButton),
        LAYOUT_MEMBER("_allVoteLabel", engine::Label),
        LAYOUT_MEMBER("_warningLabel", engine::Label),
        LAYOUT_MEMBER("_backgroundImage", engine::Node),
    };
    static constexpr layoutmembers::Contract kContract("Classes/pelmora/parts/event/AwardEventVotePopups",
                                                       kMembers, true);
    return &kContract;
}
// Registered during static initialization, so that contractOf() finds the table and the shared
// base binds this popup through assignOwnMember.
[[maybe_unused]] const bool kAwardEventVoteCountingPopupRegistered =
    registerMemberContract<AwardEventVoteCountingPopup>(&membersOfAwardEventVoteCountingPopup);

AwardEventVoteCountingPopup::AwardEventVoteCountingPopup() = default;
AwardEventVoteCountingPopup::~AwardEventVoteCountingPopup() = default;

bool AwardEventVoteCountingPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    // The base records the node and decides the return value; the fields are filled afterwards and
    // do not change that answer.
    const bool taken = AwardEventVoteNamedPopupBase::onAssignCCBMemberVariable(target, name, node);
    if (target != this) return taken;
    using layoutmembers::takeField;
    // The names differ, so at most one field takes the node, and the || chain ends there. Its
    // result is deliberately not used.
    takeField(name, "_categoryLabel", _categoryLabel, node) ||
        takeField(name, "_roseSprite", _roseSprite, node) ||
        takeField(name, "_roseSpriteSmall", _roseSpriteSmall, node) ||
        takeField(name, "_allVoteButton", _allVoteButton, node) ||
        takeField(name, "_ownRoseNumLabel", _ownRoseNumLabel, node) ||
        takeField(name, "_voteRoseNumLabel", _voteRoseNumLabel, node) ||
        takeField(name, "_afterVoteNumLabel", _afterVoteNumLabel, node) ||
        takeField(name, "_addButton", _addButton, node) ||
        takeField(name, "_downButton", _downButton, node) ||
        takeField(name, "_allVoteLabel", _allVoteLabel, node) ||
        takeField(name, "_warningLabel", _warningLabel, node) ||
        takeField(name, "_backgroundImage", _backgroundImage, node);
    return taken;
}

void AwardEventVoteCountingPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_downButton) _downButton->setLabel("-");
    if (_addButton) _addButton->setLabel("+");
    setCallBackButton();
}

void AwardEventVoteCountingPopup::initialize(VotingType type, VotingSubType subType) {
    initRemovingPopup();
    votingSubType = subType;
    votingType = type;
    // Taken while the label still holds the layout's text; the two calls below replace it, and
    // restore() then moves the small image to the same distance from the new text.
    const GapKeeper gap(_roseSpriteSmall.get(), _ownRoseNumLabel.get());
    initDispInfo();
    updateDispInfo();
    gap.restore();
}

// Cuts at the last ".png" and adds the small image's ending: "item/rose.png" becomes
// "item/rose_s.png". A path without ".png" just gets the ending, so "rose" gives "rose_s.png" and
// an empty path gives "_s.png".
std::string AwardEventVoteCountingPopup::smallImagePath(const std::string& path) {
    const std::size_t dot = path.rfind(".png");
    return (dot == std::string::npos ? path : path.substr(0, dot)) + "_s.png";
}

void AwardEventVoteCountingPopup::initDispInfo() {
    // A type of 0 means none was given; the layout's images and the counts are then left as they
    // are.
    if (static_cast<int>(votingType) == 0) return;
    const VotingItemInfo info = itemInfo(votingType);
    const std::string path = PelmoraResourceUtil::getItemImagePath(MItemDao::selectById(info.itemId));
    if (!path.empty()) setImg(_roseSprite.get(), path.c_str());
    ownedCount = info.possessionCount;
    // Never more than is held: with none, 0 to spend, which OK refuses.
    voteCount = std::min(1, std::max(0, ownedCount));
    // With 5 held the popup opens at 1 to spend and 4 left; with none held both are 0.
    afterVoteCount = ownedCount - voteCount;
    setImg(_roseSpriteSmall.get(), smallImagePath(path).c_str());
    const bool main = votingType == VotingType::Main;
    // The warning explains the extra items that grand-prix votes earn, so a category vote hides it
    // and leaves before the panel is enlarged for it.
    if (_warningLabel) _warningLabel->setVisible(main);
    putText(_categoryLabel.get(), categoryText(votingType, votingSubType));
    if (!main) return;
    // The panel grows by size, not by the scale the timeline gives it.
    if (engine::Node* background = _backgroundImage.get()) {
        // The unscaled height is kept before the timeline runs, as the base for the new size.
        const float h = background->getContentSize().height;
        // Not on the stage yet: the layout's own timelines, not the base's entered manager.
        if (auto* timelines = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
            timelines->runAnimationsForSequenceNamedTweenDuration("Total", 0);
        // Read after the timeline has been applied and before setScale(1) wipes it out. A height
        // of 400 with a vertical scale of 1.25 becomes a height of 500 at scale 1, so the panel is
        // taller without stretching what is inside it. Only the height is made up for; the width
        // keeps its content size.
        const float s = background->getScaleY();
        background->setScale(1);
        background->setContentSize(engine::Size(background->getContentSize().width, h * s));
    }
    const SubItemRule rule;
    const VotingItemInfo sub = itemInfo(VotingType::Category);
    // The arguments fill the text's placeholders in order: the votes needed with their unit and
    // item, then the number earned with its unit and item. A changed text has to keep that order.
    putText(_warningLabel.get(), PelmoraFormat::format(text("01842"), rule.per, info.unitName, info.itemName,
                                                       rule.add, sub.unitName, sub.itemName));
}

void AwardEventVoteCountingPopup::updateDispInfo() {
    const std::string format = text("01839");
    putText(_voteRoseNumLabel.get(), PelmoraFormat::format(format, comma(voteCount)));
    putText(_ownRoseNumLabel.get(), PelmoraFormat::format(format, comma(ownedCount)));
    putText(_afterVoteNumLabel.get(), PelmoraFormat::format(format, comma(afterVoteCount)));
    // The minus button works from 2 upwards, since a step down from 1 would leave nothing to vote
    // with.
    if (CommonPressButton* down = _downButton.get()) {
        if (voteCount >= 2)
            down->enableButton();
        else
            down->disableButton();
    }
    // One flag drives the plus button, the all-votes button with its label, and the colour of the
    // count. With 5 held, a count of 1 leaves them enabled; at 5 they are disabled and the count
    // turns to the attention colour. With none held 0 < 0 is false, so they are disabled from the
    // start.
    const bool more = voteCount < ownedCount;
    if (CommonPressButton* add = _addButton.get()) {
        if (more)
            add->enableButton();
        else
            add->disableButton();
    }
    const engine::Color3B& state = more ? _color3BBtnEnable : _color3BBtnDisable;
    if (_allVoteButton) {
        _allVoteButton->setEnabled(more);
        _allVoteButton->setColor(state);
    }
    setLabelTextColor(_allVoteLabel.get(), state);
    if (_voteRoseNumLabel) _voteRoseNumLabel->setColor(more ? _color3BPopupBrown : _color3BAttention);
}

void AwardEventVoteCountingPopup::voteRose(int delta) {
    se("11001");
    // The sum is made in long long because the all-votes button passes the whole stock as delta,
    // and a large stock plus the present count could exceed an int.
    const long long wanted = std::max(1LL, static_cast<long long>(voteCount) + delta);
    // The stock is applied last and so wins over the minimum of 1: with none held the result is 0.
    // With 25 held, 20 plus 10 gives 30 and is cut to 25; 5 minus 10 gives -5 and is raised to 1.
    voteCount = static_cast<int>(std::min(static_cast<long long>(ownedCount), wanted));
    afterVoteCount = calcAfterVoteNum(voteCount);
    updateDispInfo();
}

void AwardEventVoteCountingPopup::setCallBackButton() {
    // The buttons are this popup's children: they hold it plainly.
    if (CommonPressButton* add = _addButton.get()) {
        add->setCallbackOnButton([this](CommonPressButton*) {
            // The test comes before voteRose because that plays the sound and redraws even when
            // the count cannot change.
            if (voteCount < ownedCount) voteRose(1);
        });
        add->setCallbackPressButton([this](CommonPressButton*) {
            if (voteCount < ownedCount) voteRose(10);
        });
    }
    if (CommonPressButton* down = _downButton.get()) {
        down->setCallbackOnButton([this](CommonPressButton*) {
            // The guards only ask whether a single step is left. A step of ten that goes too far
            // is cut short in voteRose: from 4, minus 10 ends at 1.
            if (voteCount >= 2) voteRose(-1);
        });
        down->setCallbackPressButton([this](CommonPressButton*) {
            if (voteCount >= 2) voteRose(-10);
        });
    }
}

void AwardEventVoteCountingPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (callbackOnOk) callbackOnOk(this);
}

void AwardEventVoteCountingPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (callbackOnCancel) callbackOnCancel(this);
}

void AwardEventVoteCountingPopup::onClickedAllVoteButton(engine::Ref*, unsigned int) {
    // Adding the whole stock to a count that is not negative reaches at least the stock, and
    // voteRose cuts it to exactly that: 3 plus 25 gives 28, then 25.
    voteRose(ownedCount);
}

// --- the confirm popup ---

AwardEventVoteConfirmPopup* AwardEventVoteConfirmPopup::createFromFile(VotingType type, VotingSubType subType,
                                                                       std::int64_t card, int count) {
    auto* popup = readPopup<AwardEventVoteConfirmPopup>(kLayout);
    if (popup) popup->initialize(type, subType, card, count);
    return popup;
}

engine::SEL_CCControlHandler AwardEventVoteConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<AwardEventVoteConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &AwardEventVoteConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &AwardEventVoteConfirmPopup::onClickedCancelButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

AwardEventVoteConfirmPopup::AwardEventVoteConfirmPopup() = default;
AwardEventVoteConfirmPopup::~AwardEventVoteConfirmPopup() = default;

namespace {
constexpr const char* kConfirmSource = "Classes/pelmora/parts/event/AwardEventVotePopups";
} // namespace

bool AwardEventVoteConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // Unlike the counting popup, this one binds its fields directly by name. What is not matched
    // here goes on to the base popup below.
    if (target == this && name) {
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_categoryLabel", _categoryLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_ownRoseNum", _ownRoseNum)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_voteRoseNum", _voteRoseNum)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_afterVoteNumLabel", _afterVoteNumLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_roseSprite", _roseSprite)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_princeNamaLabel", _princeNamaLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_voteItemLabel", _voteItemLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_voteNumLabel", _voteNumLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_voteLabel", _voteLabel)
        PELMORA_BIND_LISTED_MEMBER(kConfirmSource, "_whiteRoseGetLabel", _whiteRoseGetLabel)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void AwardEventVoteConfirmPopup::reportMissingMembers() const {
    // Repeats the names bound in onAssignCCBMemberVariable. A label added there needs an entry
    // here as well, or its absence from the layout goes unreported.
    static constexpr memberbinding::Required kRequired[] = {
        {"_categoryLabel", __LINE__},     {"_ownRoseNum", __LINE__},   {"_voteRoseNum", __LINE__},
        {"_afterVoteNumLabel", __LINE__}, {"_roseSprite", __LINE__},   {"_princeNamaLabel", __LINE__},
        {"_voteItemLabel", __LINE__},     {"_voteNumLabel", __LINE__}, {"_voteLabel", __LINE__},
        {"_whiteRoseGetLabel", __LINE__},
    };
    memberbinding::reportLeftOut(kConfirmSource, kRequired, _offeredMembers);
}
[[maybe_unused]] const bool kAwardEventVoteConfirmPopupCheckRegistered =
    layoutmembers::registerOwnCheck<AwardEventVoteConfirmPopup>();

void AwardEventVoteConfirmPopup::initialize(VotingType type, VotingSubType subType, std::int64_t card,
                                            int count) {
    initRemovingPopup();
    votingType = type;
    votingSubType = subType;
    cardId = card;
    voteCount = count;
    // Comes last because the texts are built from the four fields set above.
    setDispInfo();
}

void AwardEventVoteConfirmPopup::setDispInfo() {
    const VotingItemInfo info = itemInfo(votingType);
    PartsBaseObj::setImg(_roseSprite.get(), PelmoraResourceUtil::getVotingItemIconPath(info.itemId).c_str());
    createConfirmLabel(info.itemName, info.itemId);
    // Measured with the new icon in place but before the label's text changes, so restore() can
    // bring back the spacing of the layout.
    const GapKeeper gap(_roseSprite.get(), _ownRoseNum.get());
    putText(_ownRoseNum.get(), PelmoraResourceUtil::createItemCountAndUnitString(
                                   GameObjectType::Item, info.possessionCount, info.itemId, false));
    // The count is used as passed in, without a limit here. The subtraction is done in long long,
    // so it cannot overflow an int.
    putText(_afterVoteNumLabel.get(),
            PelmoraResourceUtil::createItemCountAndUnitString(
                GameObjectType::Item, static_cast<long long>(info.possessionCount) - voteCount, info.itemId,
                false));
    gap.restore();
    const SubItemRule rule;
    // The grand prix's total is read for a category vote too, but it only matters for Main, as the
    // label is hidden and the method returns early otherwise.
    const long long total =
        AwardEventLogic::getTotalVoteCountByVoteType(AwardEventLogic::getCurrentEvent(), VotingType::Main);
    // Only the votes since the last grant count; with no rule entry nothing is divided.
    const long long progress = rule.per > 0 ? total % rule.per : total;
    // Votes left over from the last grant are added to the new ones. With per 10, add 2 and a
    // total of 37, 7 are left over; 15 more votes make 22.
    const long long reached = progress + voteCount;
    const bool main = votingType == VotingType::Main;
    // With per 10 and 7 left over, 2 more votes reach 9 and the label stays hidden, while 3 more
    // reach 10 and it appears.
    if (_whiteRoseGetLabel) _whiteRoseGetLabel->setVisible(main && rule.per <= reached);
    putText(_categoryLabel.get(), categoryText(votingType, votingSubType));
    if (!main) return;
    const VotingItemInfo sub = itemInfo(VotingType::Category);
    // Whole steps only: 22 / 10 is 2 in integer division, so with add 2 the vote earns 4 items and
    // the remaining 2 votes are not counted. The test on per prevents a division by zero.
    const long long earned = rule.per > 0 ? static_cast<long long>(rule.add) * (reached / rule.per) : 0;
    putText(_whiteRoseGetLabel.get(),
            PelmoraFormat::format(text("01836"), sub.itemName, earned, sub.unitName));
}

void AwardEventVoteConfirmPopup::createConfirmLabel(const std::string& itemName, std::int64_t itemId) {
    putText(_princeNamaLabel.get(),
            PelmoraFormat::format(text("01837"), std::string(MCardDao::selectById(cardId).name)));
    putText(_voteItemLabel.get(), PelmoraFormat::format(text("01838"), itemName));
    putText(_voteNumLabel.get(), PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item,
                                                                                   voteCount, itemId, false));
    // A label the layout lacks counts as width 0, so the others close up around it.
    auto width = [](const engine::Node* n) { return n ? n->getContentSize().width : 0.f; };
    // The widths have to be read after the texts above are set, since a label's content size
    // follows its text.
    const float w1 = width(_voteItemLabel.get());
    const float w2 = width(_voteNumLabel.get());
    const float w3 = width(_voteLabel.get());
    // Places the three labels end to end, centred on x 0. Widths of 120, 60 and 40 give x0 = -110,
    // so they start at -110, 10 and 70 and the row ends at 110. The positions are used as left
    // edges, so the labels need a left anchor in the layout.
    const float x0 = -(w1 + w2 + w3) / 2;
    if (_voteItemLabel) _voteItemLabel->setPositionX(x0);
    if (_voteNumLabel) _voteNumLabel->setPositionX(x0 + w1);
    if (_voteLabel) _voteLabel->setPositionX(x0 + w1 + w2);
}

void AwardEventVoteConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // A press counts only while the popup reports itself open; one that arrives at another time is
    // dropped and the owner is not called.
    if (isOpen() && callbackOnOk) callbackOnOk();
}

void AwardEventVoteConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (isOpen() && callbackOnCancel) callbackOnCancel();
}

// --- the reward popup ---

AwardEventRewardPopup* AwardEventRewardPopup::createFromFile(bool hasNextReward) {
    // Whether there is a further reward decides the layout, and with it whether the next-step
    // nodes exist at all. The popup comes back without texts; the owner fills it through the
    // setters.
    auto* popup = readPopup<AwardEventRewardPopup>(hasNextReward ? kLayout : kShortLayout);
    if (!popup) return nullptr;
    popup->initRemovingPopup();
    return popup;
}

namespace {
// The next-step row is only in the layout with a further step.
constexpr layoutmembers::Member kRewardMembers[] = {
    LAYOUT_MEMBER("_titleLabel", engine::Label),
    LAYOUT_MEMBER("_subTitleLabel", engine::Label),
    LAYOUT_MEMBER("_itemSprite", engine::Sprite),
    LAYOUT_MEMBER("_princeFace", PrinceFace),
    LAYOUT_MEMBER("_obtainedItemLabel", engine::Label),
    LAYOUT_MEMBER_OPTIONAL("_nextPointBaseNode", engine::Node),
    LAYOUT_MEMBER_OPTIONAL("_nextPointLabel[0]", engine::Label),
    LAYOUT_MEMBER_OPTIONAL("_nextPointLabel[1]", engine::Label),
    LAYOUT_MEMBER_OPTIONAL("_nextPointLabel[2]", engine::Label),
    LAYOUT_MEMBER_OPTIONAL("_nextRewardLabel", engine::Label),
};
const layoutmembers::Contract kRewardContract("Classes/pelmora/parts/event/AwardEventVotePopups",
                                              kRewardMembers, true);
} // namespace

AwardEventRewardPopup::AwardEventRewardPopup() = default;
AwardEventRewardPopup::~AwardEventRewardPopup() = default;

bool AwardEventRewardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // Looked up once in the table; a foreign target, a null name or an unlisted name gives null
    // and goes to the base popup.
    const layoutmembers::Member* member = target == this && name ? kRewardContract.find(name) : nullptr;
    if (!member) return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    const std::string_view n = member->name;
    // Picks the node type from the field it is given, so each branch below names only the field.
    // decltype does not evaluate *field.get(), so an empty field does no harm here.
    const auto take = [&](auto& field) {
        using T = std::remove_reference_t<decltype(*field.get())>;
        field = memberbinding::takeListed<T>(kRewardContract, *member, node, _offered);
    };
    // The last branch takes whatever is left to be a numbered label and reads the digit before the
    // closing bracket: for "_nextPointLabel[2]" that is '2', and '2' - '0' is 2. A new name in
    // kRewardMembers therefore needs a branch of its own before it, or it would be read as an
    // array entry.
    if (n == "_titleLabel")
        take(_titleLabel);
    else if (n == "_subTitleLabel")
        take(_subTitleLabel);
    else if (n == "_itemSprite")
        take(_itemSprite);
    else if (n == "_princeFace")
        take(_princeFace);
    else if (n == "_obtainedItemLabel")
        take(_obtainedItemLabel);
    else if (n == "_nextPointBaseNode")
        take(_nextPointBaseNode);
    else if (n == "_nextRewardLabel")
        take(_nextRewardLabel);
    else
        take(_nextPointLabel[static_cast<std::size_t>(n[n.size() - 2] - '0')]); // "_nextPointLabel[i]"
    return true;
}

void AwardEventRewardPopup::reportMissingMembers() const {
    // _offered was collected while the nodes were bound, so this tells something only after
    // loading.
    memberbinding::reportListedLeftOut(kRewardContract, _offered);
}
[[maybe_unused]] const bool kAwardEventRewardPopupCheckRegistered =
    layoutmembers::registerOwnCheck<AwardEventRewardPopup>();

void AwardEventRewardPopup::setTitle(const std::string& text) {
    if (_titleLabel) _titleLabel->setString(text);
}

void AwardEventRewardPopup::setSubtitle(const std::string& text) {
    if (_subTitleLabel) _subTitleLabel->setString(text);
}

engine::SEL_CCControlHandler AwardEventRewardPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<AwardEventRewardPopup> kButtons[] = {
        {"onClickedOkButton", &AwardEventRewardPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void AwardEventRewardPopup::setObtainedReward(const RewardCommonDto& reward) {
    const auto type = static_cast<GameObjectType>(reward.objectType);
    if (_obtainedItemLabel)
        _obtainedItemLabel->setString(
            ConfigEvent::getItemName(type, reward.rewardCount, static_cast<long>(reward.objectId)));
    // Type 1 is a card: objectId is then a card id shown as a prince's face. Other types use the
    // item image. Both nodes are switched each time, so a second call with another kind of reward
    // leaves nothing of the first on view.
    const bool card = reward.objectType == 1;
    if (_itemSprite) _itemSprite->setVisible(!card);
    if (_princeFace) _princeFace->setVisible(card);
    if (card) {
        if (_princeFace) {
            _princeFace->setDispData(reward.objectId, false, false, 0, true);
            _princeFace->setInfoButtonVisible(false);
        }
        return;
    }
    PartsBaseObj::setImg(_itemSprite.get(), ConfigEvent::getImageName(type, reward.objectId).c_str());
}

void AwardEventRewardPopup::setNextReward(const std::string& countText, const RewardCommonDto& reward) {
    if (_nextPointBaseNode) {
        // Only the middle label is variable; the ones before and after it keep the layout's text.
        // It has to be set before the loop, which measures the widths.
        if (_nextPointLabel[1]) _nextPointLabel[1]->setString(countText);
        // Puts the labels one after another from 0 and then shifts their common parent left by
        // half the sum. Widths of 50, 30 and 70 give positions 0, 50 and 80 and a total of 150, so
        // the parent goes to -75. An unbound label is skipped and leaves no gap.
        float x = 0;
        for (const auto& label : _nextPointLabel) {
            if (!label) continue;
            label->setPositionX(x);
            x += label->getContentSize().width;
        }
        _nextPointBaseNode->setPositionX(-x / 2);
    }
    // Tested apart from the row above, as the short layout has neither; calling this method on
    // that popup then changes nothing.
    if (_nextRewardLabel)
        _nextRewardLabel->setString(ConfigEvent::getItemName(static_cast<GameObjectType>(reward.objectType),
                                                             reward.rewardCount,
                                                             static_cast<long>(reward.objectId)));
}

void AwardEventRewardPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (isOpen() && callbackOnOk) callbackOnOk();
}

// --- the extra-item popup ---

AwardEventGetSubItemPopup* AwardEventGetSubItemPopup::createPopup() {
    auto* popup = readPopup<AwardEventGetSubItemPopup>(kLayout);
    if (popup) popup->initRemovingPopup();
    return popup;
}

engine::SEL_CCControlHandler AwardEventGetSubItemPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<AwardEventGetSubItemPopup> kButtons[] = {
        {"onClickedRightButton", &AwardEventGetSubItemPopup::onClickedRightButton},
        {"onClickedLeftButton", &AwardEventGetSubItemPopup::onClickedLeftButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void AwardEventGetSubItemPopup::setDispData(std::int64_t itemId, int count) {
    // An unknown item or a count of 0 or less leaves the popup with the layout's own contents.
    if (!MItemDao::isById(itemId) || count <= 0) return;
    const SubItemRule rule;
    // The explanation and the title come from the current event's two voting items, while the
    // picture and the obtained line come from itemId. They agree only if the caller passes the
    // category vote's item.
    const VotingItemInfo main = itemInfo(VotingType::Main);
    const VotingItemInfo sub = itemInfo(VotingType::Category);
    const std::string unit = PelmoraResourceUtil::getObjectUnit(GameObjectType::Item, itemId, false);
    const MItem item = MItemDao::selectById(itemId);
    setImg("_itemSprite", PelmoraResourceUtil::getItemImagePath(item));
    // The category item's name is passed twice because the text has two places for it at the end.
    setText("_warningLabel", PelmoraFormat::format(text("01835"), rule.per, main.unitName, main.itemName,
                                                   rule.add, sub.unitName, sub.itemName, sub.itemName));
    setText("_titleLabel", PelmoraFormat::format("%sGET!", sub.itemName));
    // An item named "Rose" with a count of 3 and the unit "pcs" reads "Rose 3pcs".
    setText("_obtainedItemLabel", PelmoraFormat::format("%s %d%s", item.itemName, count, unit));
}

void AwardEventGetSubItemPopup::onClickedLeftButton(engine::Ref*, unsigned int) {
    if (callbackOnClickedLeftButton) callbackOnClickedLeftButton();
}

void AwardEventGetSubItemPopup::onClickedRightButton(engine::Ref*, unsigned int) {
    if (callbackOnClickedRightButton) callbackOnClickedRightButton();
}

void AwardEventGetSubItemPopup::keyBackClicked() {
    // The back key does the same as the left button; the null sender is fine because the handler
    // ignores its arguments.
    onClickedLeftButton(nullptr, 0);
}

// --- the category popup ---

AwardEventCategorySelectPopup* AwardEventCategorySelectPopup::createPopup() {
    auto* popup = readPopup<AwardEventCategorySelectPopup>(kLayout);
    if (popup) popup->initialize();
    return popup;
}

// The watcher's lambdas hold this popup as a plain pointer, so a listener left registered would
// call into a destroyed object at the next touch.
AwardEventCategorySelectPopup::~AwardEventCategorySelectPopup() {
    // A fixed-priority listener outlives the node unless removed.
    if (touchWatcher) getEventDispatcher()->removeEventListener(touchWatcher);
}

// Turns a button's name into its 1-based category: "category_relay_anchor" is at index 2 and gives
// 3. 0 is kept for a name that is not in the list, which btnEvent takes as no choice.
int AwardEventCategorySelectPopup::categoryOfButton(const std::string& name) {
    const std::vector<std::string>& categories = names::AwardEventCategorySelectPopup::CATEGORIES;
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (name == categories[i]) return static_cast<int>(i) + 1;
    return 0;
}

engine::SEL_CCControlHandler AwardEventCategorySelectPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    // The colon is part of the name the layout uses. One handler serves the category buttons,
    // which are told apart by node name.
    static constexpr handlertable::Button<AwardEventCategorySelectPopup> kButtons[] = {
        {"onClickedCloseButton", &AwardEventCategorySelectPopup::onClickedCloseButton},
        {"btnEvent:", &AwardEventCategorySelectPopup::btnEvent},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void AwardEventCategorySelectPopup::initialize() {
    initRemovingPopup();
    setScroll();
    // The category buttons lie in the scroll view and come before it: their touches go on to
    // it, or a drag that starts on one would never scroll the list.
    for (const std::string& name : names::AwardEventCategorySelectPopup::CATEGORIES)
        if (auto* button = dynamic_cast<engine::ControlButton*>(getObject(name.c_str())))
            if (engine::EventListenerTouchOneByOne* listener = button->getTouchListener())
                listener->setSwallowTouches(false);
    // The buttons lie in a scroll view: a touch that slid is a scroll, not a choice. This
    // watcher sees every touch before the buttons and the scroll view and takes none.
    auto* watcher = engine::EventListenerTouchOneByOne::create();
    watcher->setSwallowTouches(false);
    watcher->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        onTouchBegan(t, e);
        // Returning true claims the touch, and only a claimed touch gets the moved and cancelled
        // calls. With swallowing off, the buttons and the scroll view still receive it.
        return true;
    };
    watcher->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    watcher->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    // The negative priority puts this listener ahead of those ordered by the scene graph, so
    // isTouchMoved is up to date when btnEvent reads it.
    getEventDispatcher()->addEventListenerWithFixedPriority(watcher, -1);
    touchWatcher = watcher;
}

void AwardEventCategorySelectPopup::setScroll() {
    engine::Node* window = getObject("_scrollViewArea");
    engine::Node* area = getObject("_scrollArea");
    if (!window || !area) return;
    // Clearing the window drops its reference to the area, which could be the last one. This
    // reference keeps the area alive until it is added to its new parent.
    engine::RefPtr<engine::Node> keep(area);
    window->removeAllChildren();
    // A list that fits needs no scroll view or bar and is hung from the window's top edge: in a
    // window 500 high, an area of 300 covers 200 to 500.
    if (area->getContentSize().height <= window->getContentSize().height) {
        area->setAnchorPoint(engine::Vec2(0, 1));
        area->setPosition(engine::Vec2(0, window->getContentSize().height));
        window->addChild(area);
        return;
    }
    area->setAnchorPoint(engine::Vec2(0, 0));
    area->setPosition(engine::Vec2(0, 0));
    auto* view = engine::ScrollView::create(window->getContentSize(), area);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(true);
    view->setContentSize(area->getContentSize());
    // Starts at the top of the list. The y axis points up, so offset 0 would show the bottom end:
    // with a window of 500 and an area of 800 the smallest offset is 500 - 800 = -300, which
    // brings the upper edge into view.
    view->setContentOffset(view->minContainerOffset(), false);
    // Makes this popup receive the scroll events, which scrollViewDidScroll passes on to the bar.
    view->setDelegate(this);
    window->addChild(view);
    scrollBar = SpriteBuilderScrollBar::createFromFile();
    // The bar is an extra: if its layout does not load, the list can still be scrolled.
    if (!scrollBar) return;
    scrollBar->init(view, 0);
    scrollBar->setPosition(view->getPosition() + engine::Vec2(view->getViewSize().width + 5, 0));
    window->addChild(scrollBar);
}

void AwardEventCategorySelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A touch that slid is turned away here although the button reports a normal release, because
    // buttons and scroll view both follow the same touch.
    if (!callbackOnCategoryButton || !button || isTouchMoved || !released(event)) return;
    const int category = categoryOfButton(button->getName());
    if (category == 0) return;
    // Played only once the choice is certain, so an ignored press makes no sound.
    se("11001");
    // The popup is passed along and stays open; closing it after a choice is left to the owner.
    callbackOnCategoryButton(static_cast<VotingSubType>(category), this);
}

void AwardEventCategorySelectPopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    keyBackClicked();
}

void AwardEventCategorySelectPopup::keyBackClicked() {
    se("11002");
    close();
}

bool AwardEventCategorySelectPopup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Cleared at every new touch, or one scroll would block the presses that follow it.
    isTouchMoved = false;
    if (touch) touchBeganLocation = touch->getLocation();
    return true;
}

void AwardEventCategorySelectPopup::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    const engine::Vec2 d = touch->getLocation() - touchBeganLocation;
    // Measured from where the touch began, not from the last move, and for each axis apart: a
    // shift of (6, 6) is still a press, (7, 0) is a slide. Once set, the flag stays even if the
    // finger returns to its start.
    if (std::fabs(d.x) > kSlop || std::fabs(d.y) > kSlop) isTouchMoved = true;
}

void AwardEventCategorySelectPopup::onTouchCancelled(engine::Touch*, engine::Event*) {
    isTouchMoved = false;
}

void AwardEventCategorySelectPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar when the list fits its window or the bar's layout did not load.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

// --- the end-reward popup ---

AwardEventEndRewardPopup* AwardEventEndRewardPopup::createPopup() {
    auto* popup = readPopup<AwardEventEndRewardPopup>(kLayout);
    if (!popup) return nullptr;
    // Uses initPopup() without the removing callback, so taking this popup off the stage is up to
    // its owner.
    popup->initPopup();
    return popup;
}

static const layoutmembers::Contract* membersOfAwardEventEndRewardPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_itemSprite", engine::Sprite),
        LAYOUT_MEMBER("_princeNamesLabel", engine::Label),
    };
    static constexpr layoutmembers::Contract kContract("Classes/pelmora/parts/event/AwardEventVotePopups",
                                                       kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kAwardEventEndRewardPopupRegistered =
    registerMemberContract<AwardEventEndRewardPopup>(&membersOfAwardEventEndRewardPopup);

engine::SEL_CCControlHandler AwardEventEndRewardPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<AwardEventEndRewardPopup> kButtons[] = {
        {"onClickedOkButton", &AwardEventEndRewardPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

AwardEventEndRewardPopup::AwardEventEndRewardPopup() = default;
AwardEventEndRewardPopup::~AwardEventEndRewardPopup() = default;

bool AwardEventEndRewardPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    const bool taken = AwardEventVoteNamedPopupBase::onAssignCCBMemberVariable(target, name, node);
    if (target != this) return taken;
    // Fills the popup's own fields after the base has recorded the node; the return value stays
    // the base's.
    layoutmembers::takeField(name, "_itemSprite", _itemSprite, node) ||
        layoutmembers::takeField(name, "_princeNamesLabel", _princeNamesLabel, node);
    return taken;
}

void AwardEventEndRewardPopup::setDispData(const std::vector<ConfigAwardTop::EndRewardInfo>& list) {
    // With nothing to show, the layout's picture and text remain, and list.front() below is never
    // read on an empty list.
    if (list.empty()) return;
    // One picture stands for the whole list: the first entry's item decides it, and the item ids
    // of the others are not looked at.
    const std::string path = PelmoraResourceUtil::getItemImagePath(MItemDao::selectById(list.front().itemId));
    if (!path.empty()) setImg(_itemSprite.get(), path.c_str());
    std::string names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The break goes between entries, not after the last: two cards give the first name with
        // its ending, a line break, then the second name with the same ending.
        if (i > 0) names += "\n";
        names += MCardDao::selectById(list[i].cardId).name + text("01834");
    }
    putText(_princeNamesLabel.get(), names);
}

void AwardEventEndRewardPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (callbackOnOk) callbackOnOk();
}
