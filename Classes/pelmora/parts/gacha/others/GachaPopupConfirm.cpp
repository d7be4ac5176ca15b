/*
 * Fills the content of a gacha confirmation: a coloured message label, title images by gacha mode
 * and an icon by expend type. Both setDispData forms build the label piece by piece, hand it to
 * finishMessage, then set title and icon. resetContentSize finds that label again by its name and
 * fits the block to its height, so it needs setDispData first. The separate button block plays a
 * sound and reports a press of its content button.
 */
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kLabelName = "PelmoraCustomLabelParts";

} // namespace

using gachaparts::lang;

namespace {

struct TitleImages {
    const char* background;
    const char* title;
};

// Title images by gacha mode 0-4.
constexpr TitleImages kTitles[] = {
    {"images/ui/dec_00007.png", "ico_00048.png"},
    {"images/ui/dec_00081.png", "images/ui/ico_00372.png"},
    {"images/ui/dec_00044.png", "images/ui/ico_00215.png"},
    {"images/ui/dec_00009.png", "images/ui/ico_00047.png"},
    {"images/ui/dec_00024.png", "images/ui/ico_00166.png"},
};

// The new label has no parent yet; finishMessage must put it under one, or the autorelease drops
// it.
PelmoraCustomLabelParts* newLabel() {
    auto* label = engine::createAutoreleased<PelmoraCustomLabelParts>();
    label->close();
    return label;
}

} // namespace

GachaPopupConfirm* GachaPopupConfirm::create() {
    return engine::createAutoreleased<GachaPopupConfirm>();
}

GachaPopupConfirm::~GachaPopupConfirm() = default;

// Only the sound is done here; answering and closing belong to GachaPopupBase::btnEvent.
void GachaPopupConfirm::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    gachaparts::playSE("11001");
}

void GachaPopupConfirm::finishMessage(PelmoraCustomLabelParts* label, bool shrink) {
    label->alignment = 1;
    label->setVisible(true);
    label->setName(kLabelName);
    if (shrink) {
        label->setScale(0.8f);
        label->setPositionY(label->getPositionY() + 13.f);
    }
    addChildObject("text_node", label);
}

void GachaPopupConfirm::setDispData(const std::string& name, int mode) {
    auto* label = newLabel();
    label->append(lang("02005"), _color3BAttention)
        ->append(lang("02006"), _color3BPopupBeige)
        ->newLine()
        ->append(lang("10298"), _color3BPopupBeige)
        ->append(name, _color3BAttention)
        ->append(lang("02007"), _color3BPopupBeige)
        ->newLine()
        ->append(lang("02008"), _color3BPopupBeige);
    finishMessage(label, false);
    setTitle(mode);
    // Type 5 has no case in setIconImage, so the icon is hidden and the id 0 is not looked up.
    setIconImage(5, 0);
}

void GachaPopupConfirm::setDispData(const std::string& s1, const std::string& s2, const std::string& s3,
                                    const std::string& s4, const std::string& s5, int expendType,
                                    std::int64_t expendId, int mode, bool shrink) {
    auto* label = newLabel();
    label->append(lang("10299"), _color3BPopupBeige);
    // Compared as displayed text, so s4 must match the localized string exactly to be swapped;
    // otherwise it is shown as it came.
    label->append(s4 == lang("10300") ? lang("10301") : s4, _color3BAttention);
    label->append(lang("02007"), _color3BPopupBeige)->newLine();
    label->append(lang("10302"), _color3BPopupBeige)
        ->append(s2, _color3BAttention)
        ->append(s3, _color3BPopupBeige)
        ->append(s1, _color3BAttention)
        ->newLine();
    label->append(lang("02008"), _color3BPopupBeige)->newLine();
    if (!s5.empty()) {
        const std::string separator = lang("02013");
        // The separators are cut out to get their own colour: with "+" as separator, "A+B" is
        // appended as A, + and B. An empty separator cannot divide anything, so the whole text is
        // then one piece.
        const std::vector<std::string> pieces =
            separator.empty() ? std::vector<std::string>{s5} : PlatformUtils::split(s5, separator);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) label->append(separator, _color3BAttention);
            label->append(pieces[i], _color3BMain);
        }
    }
    finishMessage(label, shrink);
    setTitle(mode);
    setIconImage(expendType, expendId);
}

// Null when the layout has no "text_node" or no message was set; resetContentSize then counts 0
// for it.
PelmoraCustomLabelParts* GachaPopupConfirm::getMessageLabel() const {
    engine::Node* holder = getObject("text_node");
    return holder ? dynamic_cast<PelmoraCustomLabelParts*>(holder->getChildByName(kLabelName)) : nullptr;
}

// The header keeps its relative height in the base, then goes up by `extra`. Title strip 40 and
// message 100 give 140; a header at 180 in a base of 200 goes to 140 * 0.9 = 126, with an extra of
// 70 to 196, and "node_content" moves by the same 16. A second call would add its extra to the
// header already moved.
engine::Size GachaPopupConfirm::resetContentSize(float extra) {
    PelmoraCustomLabelParts* label = getMessageLabel();
    const float height = getNodeContentSizeHeight("img_bkTitle") + (label ? label->getMessageHeight() : 0.f);
    setContentSize(engine::Size(getContentSize().width, height));
    // Read before the next line overwrites it with the new height.
    const float oldBase = getNodeContentSizeHeight("node_base");
    setNodeContentSize("node_base", getContentSize());
    setNodePositionY("node_base", height * 0.5f);
    const float oldHeader = getNodePositionY("node_header");
    // A base without height keeps the header where it is, moved by the extra: divided by 0 it
    // would go to an infinite or undefined height.
    const float newHeader = (oldBase != 0 ? height * (oldHeader / oldBase) : oldHeader) + extra;
    setNodePositionY("node_header", newHeader);
    setNodePositionY("node_content", getNodePositionY("node_content") + (newHeader - oldHeader));
    return getContentSize();
}

void GachaPopupConfirm::setTitle(int mode) {
    // Replaced before the range check, so a configured mode without a table row also leaves the
    // layout's images as they are.
    if (mode == kCurrentMode) mode = ConfigGacha::getInstance()->getGachaMode();
    if (mode < 0 || mode >= static_cast<int>(std::size(kTitles))) return;
    setImg("img_bkTitle", kTitles[mode].background);
    setImg("img_title", kTitles[mode].title);
}

// Only types 1, 7 and 9 to 13 look the item up by `id`; the others ignore it. A type without a
// case hides the icon.
void GachaPopupConfirm::setIconImage(int expendType, std::int64_t id) {
    switch (expendType) {
    case 1: {
        const MItem& item = gachaparts::itemInPeriod(id);
        if (item.itemType == 0)
            setImg("img_icon", "images/ui/ico_00258.png");
        else if (item.itemType == 3)
            setImg("img_icon", "images/ui/ico_00254.png");
        else if (item.itemType == 6)
            setImg(std::string("img_icon"),
                   PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_THUMB));
        else
            setNodeVisible("img_icon", false);
        return;
    }
    case 2:
    case 8:
        setImg("img_icon", "images/ui/ico_00257.png");
        return;
    case 4:
        setImg("img_icon", "images/ui/ico_00256.png");
        return;
    case 6:
        setImg("img_icon", "images/ui/ico_00336.png");
        return;
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        setImg(std::string("img_icon"),
               PelmoraResourceUtil::getGachaIconPath(gachaparts::itemInPeriod(id),
                                                     PelmoraResourceUtil::GACHA_ICON_THUMB));
        return;
    default:
        setNodeVisible("img_icon", false);
        return;
    }
}

GachaBtnContent* GachaBtnContent::create() {
    return engine::createAutoreleased<GachaBtnContent>();
}

GachaBtnContent::~GachaBtnContent() = default;

// The sound goes with any control button of the block, the callback only with "btn_content". The
// button is not disabled here, so a further release reports again.
void GachaBtnContent::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11001");
    if (button->getName() == "btn_content" && _callbackContent) _callbackContent();
}
