/*
 * Takes the next completion reward off ConfigScenario's queue and shows it in a popup loaded from
 * a layout. showNextStoryCompleteReward drives the whole path: pop the entry, load the layout,
 * fill it through initialize, add the popup to the screen and open it. Picture, text and font size
 * are each worked out from the reward's type by static helpers that keep no state. OK and the back
 * key both end in finish, which runs the stored callback and then closes. The popup leaves its
 * parent only once the closing is complete.
 */
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"

namespace {

// These two types, like kTypeCard, look up a master row by the reward's id. Types 3, 5, 6 and 9
// below use only the amount, with a fixed picture.
constexpr int kTypeItem = 2;
constexpr int kTypeHideoutClothes = 26;

} // namespace

namespace {
using cnlang::lang;

// An item shown outside its validity period has neither name nor picture.
MItem itemOf(std::int64_t id) {
    // The result is returned by value because the fallback at the end is a temporary. An item
    // lacking either date counts as valid at any time.
    const MItem& item = MItemDao::selectById(id);
    if (item.validStartDate.empty() || item.validEndDate.empty()) return item;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Both ends are inclusive and measured in synced time, not the device clock: with a period of
    // 100 to 200, an item still shows at 200 and is blank at 201.
    if (DateUtil::timeValueOf(item.validStartDate) <= now && now <= DateUtil::timeValueOf(item.validEndDate))
        return item;
    return MItem();
}

// A row without a picture name (unknown, or out of its period) shows no picture.
std::string underUi(const std::string& image) {
    return image.empty() ? std::string() : resourcenames::join("images/ui/", image);
}

// Drops real CR and LF characters as well as the two-character escape, a backslash followed by the
// letter n, so that the name fits on one line. Nothing is put in their place: "ab", a break and
// "cd" give "abcd".
std::string withoutLineBreaks(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a backslash at the very end from reading past the text; such a
        // backslash is copied like any other character.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            ++i;
            continue;
        }
        if (text[i] == '\n' || text[i] == '\r') continue;
        out += text[i];
    }
    return out;
}
} // namespace

PrinceStoryRewardPopup* PrinceStoryRewardPopup::create() {
    return engine::createAutoreleased<PrinceStoryRewardPopup>();
}

PrinceStoryRewardPopup* PrinceStoryRewardPopup::createFromRewards(
    StoryRewardType type, const std::vector<StoryCompleteRewardInfo>& rewards, std::function<void()> close) {
    // The cast also gives null when the root of the layout is of another class, so a popup past
    // the next check is known to be of this type.
    auto* popup = dynamic_cast<PrinceStoryRewardPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->setName(POPUP_NAME);
    popup->initialize(type, rewards, std::move(close));
    return popup;
}

// On false the close callback is not run, so the caller has to go on by itself. On true it runs
// later, from finish.
bool PrinceStoryRewardPopup::showNextStoryCompleteReward(engine::Node* screen, std::function<void()> close) {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    if (!screen || !scenario->hasStoryCompleteReward()) return false;
    // The entry leaves the queue here, before its list is looked at, so an entry with an empty
    // list is used up although nothing is shown.
    const ConfigScenario::CompleteReward reward = scenario->popNextStoryCompleteReward();
    if (reward.second.empty()) return false;
    PrinceStoryRewardPopup* popup = createFromRewards(reward.first, reward.second, std::move(close));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceStoryRewardPopup: %s cannot be read", kLayout);
        return false;
    }
    // The z-order is one below the largest 32-bit int, which puts the popup over practically every
    // sibling on the screen.
    screen->addChild(popup, kZOrder);
    popup->open();
    return true;
}

engine::SEL_CCControlHandler PrinceStoryRewardPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PrinceStoryRewardPopup> kButtons[] = {
        {"onClickedButtonOk", &PrinceStoryRewardPopup::onClickButtonOk},
    };
    // Selectors meant for another target are left unresolved; only this popup's own button is
    // looked up in the table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Run this once per popup: the moves at the end are added to the current positions and frame size,
// so a second run would shift and shrink the layout again.
void PrinceStoryRewardPopup::initialize(StoryRewardType type,
                                        const std::vector<StoryCompleteRewardInfo>& rewards,
                                        std::function<void()> close) {
    onClose = std::move(close);
    setText("labelTitle", lang(type == STORY_REWARD_SECRET ? "10475" : "10476"));
    // Node names count from 1 while the vector counts from 0, hence rewards[n - 1]. With two
    // rewards, slots 1 and 2 are filled and slots 3 and 4 are hidden. Rewards past the fourth are
    // not shown.
    for (int n = 1; n <= kSlots; ++n) {
        const std::string thumbnail = PelmoraFormat::format("thumbnailPresent%d", n);
        const std::string detail = PelmoraFormat::format("labelPresentDetail%d", n);
        const bool has = n <= static_cast<int>(rewards.size());
        setNodeVisible(thumbnail, has);
        setNodeVisible(detail, has);
        if (!has) continue;
        const StoryCompleteRewardInfo& reward = rewards[n - 1];
        const std::string path = getThumbnailPath(reward);
        if (!path.empty()) {
            // A texture that cannot be loaded is skipped, and the slot's text is still filled in.
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
                setImg(thumbnail.c_str(), texture);
        }
        if (auto* label = getObjectAs<engine::Label>(detail))
            label->setSystemFontSize(getDetailFontSize(reward));
        setText(detail, getRewardDetailText(reward));
    }
    const bool outfit = hasHideoutClothesReward(rewards);
    setNodeVisible("nodeHideoutClothesRewardCaution", outfit);
    // The height of this label is taken off the frame only when no outfit is among the rewards;
    // with an outfit the caution is visible and the room is kept.
    const int h = outfit ? 0 : static_cast<int>(getNodeContentSizeHeight("labelReceiveDirectly"));
    if (rewards.size() == kSlots) return;
    // More than four rewards would enlarge the frame; only four slots exist, so the layout
    // stays as it is for four.
    const int k = std::max(0, kSlots - static_cast<int>(rewards.size()));
    // Each empty slot gives up 20 points, and d is half of the total. Two rewards, no outfit and a
    // label 12 high give k = 2, a frame lower by 52 and d = 26: the title, header and reward rows
    // move down 26, the caution and button move up 26, and the thumbnails move right by 70.
    const float d = (20.0f * k + h) / 2.0f;
    setNodePositionX("nodePresentThumbnail", getNodePositionX("nodePresentThumbnail") + 35.0f * k);
    engine::Size frame = getNodeContentSize("frame");
    frame.height -= 20.0f * k + h;
    setScale9SpriteContentSize("frame", frame);
    for (const char* down : {"labelTitle", "labelPresentHeader", "nodePresentThumbnail", "nodePresentDetail"})
        setNodePositionY(down, getNodePositionY(down) - d);
    for (const char* up : {"nodeHideoutClothesRewardCaution", "nodeButton"})
        setNodePositionY(up, getNodePositionY(up) + d);
}

// The reward types handled here must match those in getRewardDetailText, since initialize asks
// both for each slot; a type added to only one would show a picture without text or the reverse.
std::string PrinceStoryRewardPopup::getThumbnailPath(const StoryCompleteRewardInfo& reward) {
    switch (reward.type) {
    case kTypeCard:
        return PelmoraResourceUtil::getCardImagePath(reward.id, 1);
    case kTypeItem:
        return underUi(itemOf(reward.id).itemImageId);
    case 3:
    case 6:
        return "images/ui/ite_90000002.png";
    case 5:
        return "images/ui/ite_90000001.png";
    case 9:
        return "images/ui/ite_90000003.png";
    case kTypeHideoutClothes:
        return underUi(MHideoutClothesGroupDao::selectById(reward.id).clothesImageId);
    default:
        break;
    }
    engine::log(engine::LogLevel::Error,
                "Invalid reward type detected, in PrinceStoryRewardPopup::getThumbnailPath.");
    return "";
}

std::string PrinceStoryRewardPopup::getRewardDetailText(const StoryCompleteRewardInfo& reward) {
    switch (reward.type) {
    case kTypeCard:
        return PelmoraFormat::format(lang("02238"), MCardDao::selectById(reward.id).name, reward.num);
    case kTypeItem: {
        const MItem item = itemOf(reward.id);
        // Item types 0 and 22 take a different unit text from the rest. The line is built as name,
        // amount, unit, so an item outside its period shows only amount and unit.
        const char* unit = item.itemType == 0 || item.itemType == 22 ? "02040" : "02027";
        return PelmoraFormat::format("%s%d%s", item.itemName, reward.num, lang(unit));
    }
    case 3:
    case 6:
        return PelmoraFormat::format(lang("01983"), reward.num);
    case 5:
        return PelmoraFormat::format(lang("10324"), reward.num);
    case 9:
        return PelmoraFormat::format(lang("01986"), reward.num);
    case kTypeHideoutClothes:
        // Outfits show the name alone, without an amount.
        return withoutLineBreaks(MHideoutClothesGroupDao::selectById(reward.id).displayClothesName);
    default:
        break;
    }
    engine::log(engine::LogLevel::Error,
                "Invalid reward type detected, in PrinceStoryRewardPopup::getRewardDetailText.");
    return "";
}

float PrinceStoryRewardPopup::getDetailFontSize(const StoryCompleteRewardInfo& reward) {
    if (reward.type != kTypeHideoutClothes) return 11.0f;
    // The length is counted in half-width characters on the text as displayed, after line breaks
    // are removed. A length of 40 keeps size 11, 41 to 48 gives 10, and 49 or more gives 9.
    const int length = TextLabelUtil::getStrLengthUTF8byHalfCharacter(getRewardDetailText(reward).c_str());
    return length > 48 ? 9.0f : length > 40 ? 10.0f : 11.0f;
}

bool PrinceStoryRewardPopup::hasHideoutClothesReward(const std::vector<StoryCompleteRewardInfo>& rewards) {
    for (const StoryCompleteRewardInfo& r : rewards)
        if (r.type == kTypeHideoutClothes) return true;
    return false;
}

// The callback runs before close, while the popup is still on the screen, so it must not count on
// the popup being gone.
void PrinceStoryRewardPopup::finish(const char* sound) {
    PelmoraSoundManager::getInstance()->playSE(sound, false, 0.0f);
    if (onClose) onClose();
    close();
}

void PrinceStoryRewardPopup::onClickButtonOk(engine::Ref*, unsigned int event) {
    // The event is checked before anything happens, so a press that is not allowed neither sounds
    // nor closes.
    if (!isAllowInput(event)) return;
    finish("11001");
}

// The back key ends the popup just as OK does, callback included, but with its own sound.
void PrinceStoryRewardPopup::onKeyBackClicked(engine::Event*) {
    finish("11002");
}
