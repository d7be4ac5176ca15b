/*
 * Fills the rows of a party's celebrations and comments, and runs the popups for typing a text and
 * for showing it before it is posted. Nodes are bound by name while a layout loads and looked up
 * later under the same names, so the loading must come before any call that displays something. In
 * the edit popup the typed text lives in _message: the edit box events copy the box into it and
 * clean it, and the count line, the content label and the OK button are refreshed from it.
 */
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// The limit of each edit type. The same number caps the edit box and appears as the maximum in the
// count line.
constexpr int kMessageMaxLength = 48;
constexpr int kCommentMaxLength = 40;

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/party/ImprovePartyCommentParts";

const engine::Color3B kCelebrationColour(157, 111, 54);
const engine::Color3B kRetiredGrey(125, 125, 125);

void showBroken(engine::Label* label, const std::string& text) {
    if (label) label->setString(TextLabelUtil::convertLineBreakedString(label, text, false));
}

} // namespace

ImprovePartyCommentListCellNode* ImprovePartyCommentListCellNode::create() {
    return engine::createAutoreleased<ImprovePartyCommentListCellNode>();
}

ImprovePartyCommentListCellNode* ImprovePartyCommentListCellNode::createFromFile() {
    // The cast gives null both when nothing was loaded and when the layout's root is another type,
    // so callers have to check the result.
    auto* cell = dynamic_cast<ImprovePartyCommentListCellNode*>(PartsBase::loadUI(kLayout));
    if (!cell) engine::log(engine::LogLevel::Error, "party detail: %s gives no comment cell", kLayout);
    return cell;
}

bool ImprovePartyCommentListCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                engine::Node* node) {
    // Only members that the layout addresses to this very node are taken; false reports that the
    // name was not bound here.
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfImprovePartyCommentListCellNode() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_celebrateBgSprite", engine::Sprite),
        LAYOUT_MEMBER("_commentBgSprite", engine::Sprite),
        LAYOUT_MEMBER("_commentSprite", engine::Sprite),
        LAYOUT_MEMBER("_celebrateSprite", engine::Sprite),
        LAYOUT_MEMBER("_princeSprite", engine::Sprite),
        LAYOUT_MEMBER("_commentLabel", engine::Label),
        LAYOUT_MEMBER("_commentUserNameLabel", engine::Label),
        LAYOUT_MEMBER("_addDateLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
// The bool exists so that the registration runs during static initialisation; its value is not
// read.
[[maybe_unused]] const bool kImprovePartyCommentListCellNodeRegistered =
    registerMemberContract<ImprovePartyCommentListCellNode>(&membersOfImprovePartyCommentListCellNode);

// Zero counts as not set: style 0, profile card 120 and leader 45 give 120. The leader's id is
// returned unchecked, so three zeros give 0.
std::int64_t ImprovePartyCommentListCellNode::pictureCardId(const PartyCommentDto& dto) {
    if (dto.princeStyleId != 0) return dto.princeStyleId;
    if (dto.profileCardId != 0) return dto.profileCardId;
    return dto.leaderCardId;
}

void ImprovePartyCommentListCellNode::setDispData(const PartyCommentDto& dto) {
    const std::string path = PelmoraResourceUtil::getCardImagePath(pictureCardId(dto), 1);
    auto* prince = getObjectAs<engine::Sprite>("_princeSprite");
    // Without a texture the sprite keeps the picture it already has.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        if (prince) prince->setTexture(texture);
    // 1 marks a celebration; every other joinType is shown as a comment.
    const bool celebration = dto.joinType == 1;
    std::string text = dto.partyComment;
    // The extra text goes only on the player's own celebration while time is left. With remainTime
    // 0 it is already gone.
    if (celebration && dto.joinAccountId == PlatformUtils::getAccountId<long long>() && dto.remainTime > 0)
        text += partytext::lang("02225");
    showBroken(getObjectAs<engine::Label>("_commentLabel"), text);
    setText("_commentUserNameLabel", PelmoraFormat::format("by %s", dto.nickname));
    setText("_addDateLabel", dto.commentAddDate);
    // The names of the pair that stays visible, kept for the tinting of a retired account further
    // down.
    const char* bg = celebration ? "_celebrateBgSprite" : "_commentBgSprite";
    const char* mark = celebration ? "_celebrateSprite" : "_commentSprite";
    setNodeVisible("_celebrateBgSprite", celebration);
    setNodeVisible("_celebrateSprite", celebration);
    setNodeVisible("_commentBgSprite", !celebration);
    setNodeVisible("_commentSprite", !celebration);
    // The colour is settled before the labels are touched, because a retired account overrides the
    // choice for both kinds of row.
    engine::Color3B colour = celebration ? kCelebrationColour : _color3BPopupBeige;
    if (dto.isRetiredAccount) {
        // Background, mark and picture turn grey, and so do the name and date through colour; the
        // comment text is not recoloured.
        for (const char* name : {bg, mark, "_princeSprite"})
            setNodeColor(name, kRetiredGrey);
        colour = kRetiredGrey;
    }
    setTextColor("_addDateLabel", colour);
    setTextColor("_commentUserNameLabel", colour);
}

engine::SEL_CCControlHandler ImprovePartyCommentPopupBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const char* name) {
    static constexpr handlertable::Button<ImprovePartyCommentPopupBase> kButtons[] = {
        {"onClickedOkButton", &ImprovePartyCommentPopupBase::onClickedOkButton},
        {"onClickedCancelButton", &ImprovePartyCommentPopupBase::onClickedCancelButton},
    };
    // The popup's own buttons are searched first, and a name not found here is passed on to the
    // popup base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

bool ImprovePartyCommentPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                             engine::Node* node) {
    // Here the popup base has the first pick, and only what it declines is looked up in the member
    // list. The lists are registered for the two derived popups, not for this class.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void ImprovePartyCommentPopupBase::onClickedOkButton(engine::Ref*, unsigned int) {
    // Calling an empty std::function throws, so a callback that was not set is skipped. Nothing
    // here closes the popup.
    if (_callbackOnOk) _callbackOnOk();
}

void ImprovePartyCommentPopupBase::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_callbackOnCancel) _callbackOnCancel();
}

ImprovePartyConfirmCommentPopup* ImprovePartyConfirmCommentPopup::create() {
    return engine::createAutoreleased<ImprovePartyConfirmCommentPopup>();
}

ImprovePartyConfirmCommentPopup* ImprovePartyConfirmCommentPopup::createFromFile() {
    return readCommentPopup<ImprovePartyConfirmCommentPopup>(kLayout);
}

static const layoutmembers::Contract* membersOfImprovePartyConfirmCommentPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_commentLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kImprovePartyConfirmCommentPopupRegistered =
    registerMemberContract<ImprovePartyConfirmCommentPopup>(&membersOfImprovePartyConfirmCommentPopup);

void ImprovePartyConfirmCommentPopup::setDispData(const std::string& text) {
    showBroken(getObjectAs<engine::Label>("_commentLabel"), text);
}

ImprovePartyEditCommentPopup* ImprovePartyEditCommentPopup::create() {
    return engine::createAutoreleased<ImprovePartyEditCommentPopup>();
}

// Type and limit are stored after the load but before the popup enters the scene, because
// onEnter() uses both for the title and the edit box. Without this step _maxLength would stay 0.
ImprovePartyEditCommentPopup* ImprovePartyEditCommentPopup::createFromFile(EDIT_TYPE type) {
    auto* popup = readCommentPopup<ImprovePartyEditCommentPopup>(kLayout);
    if (!popup) return nullptr;
    popup->_editType = type;
    if (type == EDIT_TYPE_MESSAGE) popup->_maxLength = kMessageMaxLength;
    if (type == EDIT_TYPE_COMMENT) popup->_maxLength = kCommentMaxLength;
    return popup;
}

static const layoutmembers::Contract* membersOfImprovePartyEditCommentPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_titleLabel", engine::Label),       LAYOUT_MEMBER("_contentLabel", engine::Label),
        LAYOUT_MEMBER("_charaCountLabel", engine::Label),  LAYOUT_MEMBER("_okButton", engine::ControlButton),
        LAYOUT_MEMBER("_contentEditbox", engine::EditBox),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kImprovePartyEditCommentPopupRegistered =
    registerMemberContract<ImprovePartyEditCommentPopup>(&membersOfImprovePartyEditCommentPopup);

void ImprovePartyEditCommentPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    setEditbox();
    setTitleNode();
}

// A character outside the basic plane counts as two, so "a" followed by one emoji gives 3.
int ImprovePartyEditCommentPopup::utf16Length(const std::string& text) {
    return engine::StringUtils::utf16Length(text);
}

std::string ImprovePartyEditCommentPopup::sanitizeText() const {
    std::string text = _message;
    for (const char* removed : {"\u2606", "(", ")", "&", "\u00A5", "\t"}) {
        const std::string r = removed;
        // The search resumes at the same index because the erase pulls the rest of the text there:
        // "a((b" becomes "a(b", is found again at 1 and ends as "ab". The erase takes r.size()
        // bytes, as some of these characters are longer than one byte in UTF-8.
        for (std::size_t at = text.find(r); at != std::string::npos; at = text.find(r, at))
            text.erase(at, r.size());
    }
    // Whether a character can be drawn depends on the label, so without one only the fixed list
    // above is applied.
    if (auto* label = getObjectAs<engine::Label>("_contentLabel"))
        text = TextLabelUtil::removeUndefinedCharacter(label, text);
    return text;
}

void ImprovePartyEditCommentPopup::refreashCharaCountLabel() {
    setText("_charaCountLabel", partytext::format("02228", utf16Length(_message), _maxLength));
}

void ImprovePartyEditCommentPopup::setMessage(const std::string& text) {
    _message = text;
    // Cleaning comes first so that the label, the count and getMessage() all give the same text.
    sanitize();
    showBroken(getObjectAs<engine::Label>("_contentLabel"), _message);
    refreashCharaCountLabel();
}

void ImprovePartyEditCommentPopup::setOkEnabled() {
    // Called after sanitize(), so an input such as "()" is already empty and leaves OK disabled.
    if (auto* ok = getObjectAs<engine::ControlButton>("_okButton")) ok->setEnabled(!_message.empty());
}

// A hidden content label means that editing is under way: the begin event hides it and the end
// event shows it. A missing label counts as hidden, so that the box is still read.
bool ImprovePartyEditCommentPopup::contentHidden() {
    auto* label = getObject("_contentLabel");
    return !label || !label->isVisible();
}

void ImprovePartyEditCommentPopup::setEditbox() {
    auto* box = getObjectAs<engine::EditBox>("_contentEditbox");
    if (!box) return;
    box->setFontColor(engine::Color3B(64, 38, 0));
    box->setFontSize(15);
    box->setMaxLength(_maxLength);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    // The delegate must be in place before the keyboard opens, or the begin event would not reach
    // this popup.
    box->setDelegate(this);
    box->openKeyboard();
}

void ImprovePartyEditCommentPopup::setTitleNode() {
    if (_editType == EDIT_TYPE_MESSAGE) setText("_titleLabel", partytext::lang("02226"));
    if (_editType == EDIT_TYPE_COMMENT) setText("_titleLabel", partytext::lang("02227"));
}

// Hiding the label first makes contentHidden() true for the events that follow. The box then
// receives the cleaned message, so editing continues from the existing text.
void ImprovePartyEditCommentPopup::editBoxEditingDidBegin(engine::EditBox* box) {
    setNodeVisible("_contentLabel", false);
    sanitize();
    setOkEnabled();
    if (box) box->setText(_message);
    refreashCharaCountLabel();
}

void ImprovePartyEditCommentPopup::editBoxTextChanged(engine::EditBox* box, const std::string&) {
    // The text is read from the box, not from the second parameter, and only during editing. The
    // cleaned result goes to _message while the box keeps what was typed.
    if (contentHidden() && box) _message = box->getText();
    sanitize();
    setOkEnabled();
    refreashCharaCountLabel();
}

void ImprovePartyEditCommentPopup::editBoxReturn(engine::EditBox* box) {
    // If this event arrives after the end of editing, the label is visible again and the emptied
    // box is not read, so _message survives.
    if (contentHidden() && box) _message = box->getText();
    refreashCharaCountLabel();
}

void ImprovePartyEditCommentPopup::editBoxEditingDidEnd(engine::EditBox* box) {
    // The box has to be read before it is emptied at the end of this method.
    if (box) _message = box->getText();
    sanitize();
    setOkEnabled();
    showBroken(getObjectAs<engine::Label>("_contentLabel"), _message);
    refreashCharaCountLabel();
    // The label is shown before the box is cleared. A change event caused by the clearing then
    // finds contentHidden() false and does not overwrite _message with an empty text.
    setNodeVisible("_contentLabel", true);
    if (box) box->setText("");
}
