/*
 * Shows one reward at a time in a popup: a picture, extra marks for a card, and a line of text.
 * The layout reader binds the labels, sprite and button by name, the creator then initialises the
 * popup, and the owner fills it through the setters. Picture and text are both chosen from the
 * reward's numeric type by two static methods, which need no popup and can be used on their own.
 * The two switches have to be kept in step when a type is added. The OK button reports to the
 * owner through a callback and does not close the popup itself.
 */
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/zelklib/layer/LayoutMembers.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kStarsLayout = "ccbi/parts/prince/PrinceRarityStars";

} // namespace

namespace {

using cnlang::lang;

// The item's row, or the empty row when it is outside its dates.
const MItem& validItem(std::int64_t id) {
    return MItemCustomDao::selectValidById(id);
}

// Empties the slot when the node is null or of another kind, after reporting it. The answer is
// still true, so the caller does not pass the name on to the base class.
template <class T> bool bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
        layoutmembers::reportAssertion("Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup",
                                       __LINE__);
    slot = typed;
    return true;
}

} // namespace

MissionPanelRewardGetPopup* MissionPanelRewardGetPopup::create() {
    return engine::createAutoreleased<MissionPanelRewardGetPopup>();
}

MissionPanelRewardGetPopup::~MissionPanelRewardGetPopup() = default;

MissionPanelRewardGetPopup* MissionPanelRewardGetPopup::createPopup() {
    auto* popup = dynamic_cast<MissionPanelRewardGetPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the reward popup", kLayout);
        return nullptr;
    }
    // Runs after loadUI, when the layout has been read and its members are bound, and is skipped
    // when the cast fails.
    popup->initPopup();
    return popup;
}

bool MissionPanelRewardGetPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    if (target == this && name) {
        const std::string n(name);
        if (n == "_titleLabel") return bindMember(_titleLabel, node, name);
        if (n == "_titleDetailLabel") return bindMember(_titleDetailLabel, node, name);
        if (n == "_presentSprite") return bindMember(_presentSprite, node, name);
        if (n == "_presentDetailLabel") return bindMember(_presentDetailLabel, node, name);
        if (n == "_cardPartsAddNode") return bindMember(_cardPartsAddNode, node, name);
        if (n == "_okButton") return bindMember(_okButton, node, name);
    }
    // Names not listed above, and other targets, go to the base class so that it can bind members
    // of its own.
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler MissionPanelRewardGetPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                       const char* name) {
    static constexpr handlertable::Button<MissionPanelRewardGetPopup> kButtons[] = {
        {"onClickedOkButton", &MissionPanelRewardGetPopup::onClickedOkButton},
    };
    return handlertable::find(kButtons, name);
}

void MissionPanelRewardGetPopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // Turned off before the callback, so a second tap does not report twice; an owner that keeps
    // the popup open for another reward turns it on again with setOkButtonEnable. The callback
    // runs even if the sender is not a ControlButton.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (_onOk) _onOk(this);
}

void MissionPanelRewardGetPopup::setTitle(const std::string& text) {
    if (_titleLabel) _titleLabel->setString(text);
}

void MissionPanelRewardGetPopup::setTitleDetail(const std::string& text) {
    if (_titleDetailLabel) _titleDetailLabel->setString(text);
}

void MissionPanelRewardGetPopup::setOkButtonEnable(bool enable) {
    if (_okButton) _okButton->setEnabled(enable);
}

engine::Texture2D* MissionPanelRewardGetPopup::getRewardTexture(std::int64_t id, GameObjectType type) {
    std::string path;
    // Switches on the plain number. Some types share a picture: 3 with 6, 5 with 999, and 7 with
    // 8. Cards and items look theirs up by id, while the rest ignore the id. An unlisted type
    // leaves the path empty and ends in a null texture.
    switch (static_cast<int>(type)) {
    case 1:
        path = PelmoraResourceUtil::getCardImagePath(id, PelmoraResourceUtil::CARD_IMAGE_SMALL);
        break;
    case 2: {
        const MItem& item = validItem(id);
        // An item outside its dates arrives as the empty row; with no image id the path stays
        // empty, and the caller gets null instead of a texture.
        if (!item.itemImageId.empty()) path = resourcenames::join("images/ui/", item.itemImageId);
        break;
    }
    case 3:
    case 6:
        path = "images/ui/ite_90000002.png";
        break;
    case 5:
    case 999:
        path = "images/ui/ite_90000001.png";
        break;
    case 7:
    case 8:
        path = "images/ui/ite_90000005.png";
        break;
    case 9:
        path = "images/ui/ite_90000003.png";
        break;
    case 22:
        path = "images/ui/ite_90000011.png";
        break;
    default:
        break;
    }
    if (path.empty()) return nullptr;
    return ImageManager::addTextureToCache(path);
}

std::string MissionPanelRewardGetPopup::getRewardCountString(std::int64_t id, GameObjectType type,
                                                             int count) {
    // The formats are language data: each is checked against its two values.
    auto nameFirst = [count](const char* format, const std::string& name) {
        return PelmoraFormat::format(lang(format), name, count);
    };
    auto countFirst = [count](const char* format, const std::string& name) {
        return PelmoraFormat::format(lang(format), count, name);
    };
    switch (static_cast<int>(type)) {
    case 1:
        return nameFirst("02206", MCardDao::selectById(id).name);
    case 2: {
        const MItem& item = validItem(id);
        // An item type of 0 takes text 02207, any other 02208; both receive the name first.
        return nameFirst(item.itemType != 0 ? "02208" : "02207", item.itemName);
    }
    case 3:
    case 6:
        return countFirst("02209", lang("02201"));
    case 5:
        return nameFirst("02208", lang("02203"));
    case 7:
        return nameFirst("02208", lang("02205"));
    case 8:
        return countFirst("02209", lang("02204"));
    case 9:
        return countFirst("02209", lang("02202"));
    case 22:
        return nameFirst("02995", lang("02996"));
    case 999: {
        // The count is passed as text here. The named string keeps the pointer from c_str valid
        // until the call returns.
        const std::string number = std::to_string(count);
        return CCINIParserManager::getInstance()->getCNLang("10323", "1", number.c_str());
    }
    default:
        // An unlisted type gives an empty text, which getRewardString still places inside text
        // 02200.
        return "";
    }
}

std::string MissionPanelRewardGetPopup::getRewardString(std::int64_t id, GameObjectType type, int count) {
    // Formats in two steps: the name and count become one string, and that string is the single
    // value for the outer text.
    return PelmoraFormat::format(lang("02200"), getRewardCountString(id, type, count));
}

void MissionPanelRewardGetPopup::setRewardInfo(std::int64_t id, GameObjectType type, int count) {
    if (engine::Texture2D* texture = getRewardTexture(id, type))
        if (_presentSprite) _presentSprite->setTexture(texture);
    // Emptied for every type, not just for cards: the popup can be filled again, and the icon and
    // stars of an earlier card would otherwise remain beside an item.
    if (_cardPartsAddNode) _cardPartsAddNode->removeAllChildren();
    if (static_cast<int>(type) == 1 && _cardPartsAddNode) {
        const MCard& card = MCardDao::selectById(id);
        float x = 0;
        if (engine::Sprite* icon =
                engine::Sprite::create(PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1))) {
            icon->setPosition(engine::Vec2::ZERO);
            _cardPartsAddNode->addChild(icon);
            // The stars start where the icon ends: an icon 40 wide puts them at x = 40. If the
            // icon cannot be created, x stays 0 and the stars take its place.
            x = icon->getContentSize().width;
        }
        if (auto* stars = dynamic_cast<PrinceRarityStars*>(PartsBase::loadUI(kStarsLayout))) {
            stars->setRarity(card.rare);
            stars->setPosition(engine::Vec2(x, 0));
            _cardPartsAddNode->addChild(stars);
        }
    }
    // Set for every type, outside the card branch, so an unlisted type still changes the line.
    if (_presentDetailLabel) _presentDetailLabel->setString(getRewardString(id, type, count));
}
