/*
 * Fills the rows of the rates and contents lists by setting texts, images, positions and
 * visibility on named nodes of their layouts. The rows share no state: a row is created, given its
 * data once, and then measured where the list needs its height. Sizes taken from a label follow
 * its text and font, so they are to be read after setDispData. The button row stands apart, as it
 * turns a release into a call of the stored callback.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"

#include <cstdio>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kLongDetailFontSize = 8;
constexpr const char* kOtherNoteImage = "images/ui/txt_00148.png";

} // namespace

namespace {
// The cast also rejects a null sender. A release counts whether the finger is inside or outside
// the button.
bool isTap(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside);
}
} // namespace

// Two decimals are kept, so 5 reads "0.05%" and 10000 reads "100.00%".
std::string gachaRateText(double hundredthsOfPercent) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", hundredthsOfPercent / 100.0);
    return text;
}

GachaCellRuleTitle* GachaCellRuleTitle::create() {
    return engine::createAutoreleased<GachaCellRuleTitle>();
}

void GachaCellRuleTitle::setDispData(const std::string& text, float fontSize, bool decorated) {
    setText("txt_title", text);
    setTextFontSize("txt_title", fontSize);
    setNodeVisible("img_left", decorated);
    setNodeVisible("img_right", decorated);
}

engine::Size GachaCellRuleTitle::getSize() {
    return getNodeContentSize("txt_title");
}

GachaCellRuleRarity* GachaCellRuleRarity::create() {
    return engine::createAutoreleased<GachaCellRuleRarity>();
}

// Shows the first stars of seven and shifts their row so that one to five stars share the centre
// of a six-star row. With images at x 0, 10, 20 and so on, two stars shift by x(3) = 20 and stand
// at 20 and 30; their centre 25 is also that of six stars at 0 to 50. Six, seven and other counts
// stay where the layout has them.
void GachaCellRuleRarity::setDispData(int stars) {
    for (int i = 1; i <= 7; ++i)
        setNodeVisible("img_rare" + std::to_string(i), i <= stars);
    auto x = [this](int i) { return getNodePositionX("img_rare" + std::to_string(i)); };
    float shift = 0;
    switch (stars) {
    case 1:
        shift = (x(3) + x(4)) * 0.5f;
        break;
    case 2:
        shift = x(3);
        break;
    case 3:
        shift = (x(2) + x(3)) * 0.5f;
        break;
    case 4:
        shift = x(2);
        break;
    case 5:
        shift = (x(1) + x(2)) * 0.5f;
        break;
    default:
        return;
    }
    // The shift is added to the node's current x, so it counts on the row still standing where the
    // layout put it.
    if (engine::Node* row = getObject("node_rare")) row->setPositionX(row->getPositionX() + shift);
}

GachaCellRulePrince* GachaCellRulePrince::create() {
    return engine::createAutoreleased<GachaCellRulePrince>();
}

void GachaCellRulePrince::setDispData(const std::string& detail, const std::string& name, CardAttr attr,
                                      float rate, bool memoryPiece) {
    setNodeVisible("node_base_expand", true);
    setText("txt_name_expand", name);
    setText("txt_percentage_expand", gachaRateText(rate));
    setImg("img_attribute_expand", PelmoraResourceUtil::getCardAttrImagePath(static_cast<int>(attr), 1));
    const int chars = TextLabelUtil::utf8StrLength(detail.c_str());
    const int halfWidth = TextLabelUtil::getStrLengthUTF8byHalfCharacter(detail.c_str());
    // Tested before the attribute, so a memory piece flagged as such keeps the short label even
    // when its attribute is 0. The label moves 20 to the left and the attribute icon is hidden.
    if (memoryPiece) {
        setNodePositionX("txt_short_detail_expand", getNodePositionX("txt_short_detail_expand") - 20);
        setNodeVisible("img_attribute_expand", false);
    } else if (attr == CardAttr{}) {
        // A reward named by the server, or a memory piece on a prince list: the wide label.
        setNodeVisible("txt_short_detail_expand", false);
        setNodeVisible("txt_pickup_custom_detail", true);
        setText("txt_pickup_custom_detail", detail);
        // Leaves early, since the lines below would bring the short label back and hide the wide
        // one.
        return;
    } else if (chars > 12 && halfWidth > 20) {
        setTextFontSize("txt_short_detail_expand", kLongDetailFontSize);
    }
    setText("txt_short_detail_expand", detail);
    setNodeVisible("txt_short_detail_expand", true);
    setNodeVisible("txt_pickup_custom_detail", false);
}

GachaCellRuleRateRarity* GachaCellRuleRateRarity::create() {
    return engine::createAutoreleased<GachaCellRuleRateRarity>();
}

void GachaCellRuleRateRarity::setDispData(int rarity, const std::string& rateText) {
    setText("txt_content", rateText);
    setRarity(rarity);
}

GachaCellRuleNortice* GachaCellRuleNortice::create() {
    return engine::createAutoreleased<GachaCellRuleNortice>();
}

GachaCellRuleItemNum* GachaCellRuleItemNum::create() {
    return engine::createAutoreleased<GachaCellRuleItemNum>();
}

GachaCellRuleRateNum* GachaCellRuleRateNum::create() {
    return engine::createAutoreleased<GachaCellRuleRateNum>();
}

void GachaCellRuleRateNum::setDispData(const std::string& left, const std::string& right) {
    setText("txt_content1", left);
    setText("txt_content2", right);
}

GachaCellRuleButton* GachaCellRuleButton::create() {
    return engine::createAutoreleased<GachaCellRuleButton>();
}

void GachaCellRuleButton::btnEvent(engine::Ref* sender, unsigned int event) {
    if (isTap(sender, event) && _callback) _callback(sender);
}

GachaCellRarity* GachaCellRarity::create() {
    return engine::createAutoreleased<GachaCellRarity>();
}

// The layout has one anchor node per rarity, which sets where the row of stars begins. With the
// anchor of rarity 3 at x 40, the stars shown stand at 40, 51 and 62. A rarity without an anchor
// leaves the cell as the layout has it, notes included.
void GachaCellRarity::setDispData(int rarity, bool showNotes, bool otherNote) {
    engine::Node* anchor = getObject(("node_rarity_" + std::to_string(rarity)).c_str());
    if (!anchor) return;
    engine::Vec2 p = anchor->getPosition();
    for (int i = 1; i <= 6; ++i) {
        const std::string star = "img_rarity" + std::to_string(i);
        setNodeVisible(star, i <= rarity);
        setNodePosition(star, p.x, p.y);
        p.x += 11;
    }
    setNodeVisible("node_notes", showNotes);
    // False keeps the layout's own note image.
    if (otherNote) setImg("note_img", kOtherNoteImage);
}

GachaCellChara* GachaCellChara::create() {
    return engine::createAutoreleased<GachaCellChara>();
}

void GachaCellChara::setDispData(bool memory) {
    setNodeVisible("img_prince_notice", !memory);
    setNodeVisible("img_memopi_notice", memory);
}
