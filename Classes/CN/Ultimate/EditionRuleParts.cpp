/*
 * Loads the rules popup and builds the coloured confirmation text of a draw or an exchange. The
 * popup is prepared for removal on close, and a touch on it only calls the callback its opener
 * gave. Each filler of the confirmation part takes the same path: a new label from newText, texts
 * appended in colours, place to put it into the layout, then title and icon. The order of the
 * append calls is the word order on screen, so language texts and arguments have to be moved
 * together.
 */
#include "Classes/CN/Ultimate/EditionRuleParts.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kCurrencyIcon = "images/ui/ico_00254_zadu.png";

} // namespace

namespace {

const engine::Color3B kRed(244, 71, 62);
const engine::Color3B kBrown(180, 129, 66);
// Dark brown is used only for the optional closing text of the two longer forms.
const engine::Color3B kDarkBrown(64, 38, 0);

using cnlang::lang;

} // namespace

// --- the rules ---

RulePopup* RulePopup::createPopup() {
    // The cast gives null both for no layout at all and for a layout of another type, so one test
    // covers the two.
    auto* popup = dynamic_cast<RulePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "RulePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

void RulePopup::onTouchEnded(engine::Touch*, engine::Event*) {
    // Without a callback a touch does nothing, because the popup does not close itself here.
    if (callbackOnClose) callbackOnClose(this);
}

// --- the confirmation text ---

PelmoraCustomLabelParts* GachaPopupConfirmZaDu::newText() {
    // Autoreleased, so the label lasts only if a node takes it: each filler has to pass it to
    // place before it returns.
    auto* text = new PelmoraCustomLabelParts();
    text->autorelease();
    text->close();
    return text;
}

void GachaPopupConfirmZaDu::place(PelmoraCustomLabelParts* text) {
    text->alignment = 1;
    text->setVisible(true);
    // A layout without text_node shows no text, and the label then goes with the autorelease pool.
    if (engine::Node* node = getObject("text_node")) node->addChild(text);
}

void GachaPopupConfirmZaDu::setDispData(const std::string& text, int mode) {
    PelmoraCustomLabelParts* t = newText();
    t->append(lang("10207"), kRed)->append(lang("10209"), kBrown)->newLine();
    // The number at the end is the literal 1, whatever the mode.
    t->append(lang("10210"), kBrown)->append(text, kRed)->append(lang("10211"), kBrown)->append("1", kRed);
    t->append(lang("10212"), kBrown)->newLine();
    t->append(lang("10213"), kBrown);
    place(t);
    setTitle(mode);
    setIconImage(5, 0);
}

void GachaPopupConfirmZaDu::setDispData(const std::string& text1, const std::string& text2,
                                        const std::string& text3, const std::string& text4,
                                        const std::string& text5, int expendType, std::int64_t expendId,
                                        const std::string& text6, int mode) {
    PelmoraCustomLabelParts* t = newText();
    // text4 is compared with the translated text 10215 and replaced by 10216 when equal. The match
    // therefore depends on the caller taking text4 from the same language entry.
    t->append(lang("10214"), kBrown)->append(text4 == lang("10215") ? lang("10216") : text4, kRed);
    t->append(lang("10217"), kBrown)->append(text6, kRed)->append(lang("10218"), kBrown)->newLine();
    // The arguments do not appear in parameter order: text4 and text6 come first, then text2,
    // text3 and text1, and text5 closes.
    t->append(lang("10219"), kBrown)->append(lang("10220"), kBrown)->append(text2, kRed);
    t->append(text3, kBrown)->append(text1, kRed)->newLine();
    t->append(lang("02008"), kBrown)->newLine();
    if (!text5.empty()) t->append(text5, kDarkBrown);
    place(t);
    setTitle(mode);
    setIconImage(expendType, expendId);
}

void GachaPopupConfirmZaDu::setDispDataExchange(const std::string& text1, const std::string& text2,
                                                const std::string& text3, const std::string& text4,
                                                const std::string& text5, const std::string& text6,
                                                const std::string& text7, int expendType,
                                                std::int64_t expendId, const std::string&) {
    PelmoraCustomLabelParts* t = newText();
    // Shown in the order text2, text3, text1, text5, text6, text7, with text4 last if it is not
    // empty. The unnamed last parameter is not used.
    t->append(lang("10222"), kBrown)
        ->append(text2, kRed)
        ->append(text3, kBrown)
        ->append(text1, kRed)
        ->newLine();
    t->append(lang("10223"), kBrown)->append(lang("10224"), kBrown)->append(text5, kRed);
    t->append(lang("10225"), kBrown)->newLine();
    t->append(text6, kRed)->append(text7, kBrown)->append(lang("10226"), kBrown)->newLine();
    if (!text4.empty()) t->append(text4, kDarkBrown);
    place(t);
    // The mode is fixed, so the gacha object's own mode has no say in the title of an exchange.
    setTitle(7);
    setIconImage(expendType, expendId);
}

void GachaPopupConfirmZaDu::setTitle(int mode) {
    // Resolved before the switch, so the mode read here passes through the same cases: if the
    // gacha object holds 2, the pictures of case 2 are set.
    if (mode == 8) mode = static_cast<int>(ConfigGacha::getInstance()->getGachaMode());
    const char* back = nullptr;
    const char* title = nullptr;
    switch (mode) {
    case 0:
        back = "images/ui/dec_00007.png", title = "ico_00048.png";
        break;
    case 2:
        back = "images/ui/dec_00044.png", title = "images/ui/ico_00215.png";
        break;
    case 3:
        back = "images/ui/dec_00009.png", title = "images/ui/ico_00047.png";
        break;
    case 4:
        back = "images/ui/dec_00024.png", title = "images/ui/ico_00166.png";
        break;
    case 7:
        back = "images/ui/dec_00008.png", title = "ico_00166_zadu.png";
        break;
    default:
        // Leaving here keeps the null paths away from setImg; modes 1, 5 and 6, for example, end
        // this way.
        return;
    }
    setImg("img_bkTitle", back);
    setImg("img_title", title);
}

void GachaPopupConfirmZaDu::setIconImage(int, std::int64_t) {
    // Both arguments are ignored, so the icon is the same whatever type and id the caller passes.
    setImg("img_icon", kCurrencyIcon);
}

void GachaPopupConfirmZaDu::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    // A release outside the button sounds as well; the part does nothing more with a press.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}
