/*
 * Takes one written comment and one category and sends them to the server after a confirmation
 * popup. `_comment` holds the text at all times, while the edit box shows it only during editing
 * and `_commentLabel` shows it otherwise. The post button's state is worked out from the comment
 * length and the category together. Confirming fills `_post`, sends it and sets `_posting`, which
 * makes the button handlers return early. The matching reply reaches eventConnectionEnd, which
 * clears the flag and either resets the form or keeps it for another try.
 */
#include "Classes/pelmora/Scene/help/SuggestionboxPostLayer.h"

#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"
#include "Classes/pelmora/parts/help/SuggestionboxCategoryParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {

// The looked-up string may be a finished text or a pattern: "00698" and "00699" still go through
// PelmoraFormat::format before they are shown.
std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kRed(255, 0, 0);

} // namespace

SuggestionboxPostLayer* SuggestionboxPostLayer::create() {
    return engine::createAutoreleased<SuggestionboxPostLayer>();
}

// The delegates are cleared before the references are dropped, because a field or request that
// something else still holds could otherwise call back into a destroyed layer. `_post` was made
// with new, so the release here gives back that first reference.
SuggestionboxPostLayer::~SuggestionboxPostLayer() {
    if (_commentField) _commentField->setDelegate(nullptr);
    if (_post) {
        _post->setDelegate(nullptr);
        _post->release();
    }
    memberbinding::release(_commentField);
    memberbinding::release(_commentLabel);
    memberbinding::release(_categoryLabel);
    memberbinding::release(_inputLengthLabel);
    memberbinding::release(_dummyText);
    memberbinding::release(_postButton);
    memberbinding::release(_postLabel);
}

// Takes only members addressed to this layer and answers false for a name that matches no row. A
// member the layout does not supply stays null, which is why the other methods test these pointers
// before using them.
bool SuggestionboxPostLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_commentField", _commentField)
    PELMORA_BIND_MEMBER("_commentLabel", _commentLabel)
    PELMORA_BIND_MEMBER("_categoryLabel", _categoryLabel)
    PELMORA_BIND_MEMBER("_inputLengthLabel", _inputLengthLabel)
    PELMORA_BIND_MEMBER("_dummyText", _dummyText)
    PELMORA_BIND_MEMBER("_postButton", _postButton)
    PELMORA_BIND_MEMBER("_postLabel", _postLabel)
    return false;
}

engine::SEL_CCControlHandler SuggestionboxPostLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<SuggestionboxPostLayer> kButtons[] = {
        {"onClickedCategoryButton", &SuggestionboxPostLayer::onClickedCategoryButton},
        {"onClickedPostButton", &SuggestionboxPostLayer::onClickedPostButton},
        {"onClickedHelpFaqButton", &SuggestionboxPostLayer::onClickedHelpFaqButton},
    };
    // A selector meant for another object is not resolved here, even when its name is in the
    // table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SuggestionboxPostLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already present, entering again skips the set-up below and leaves the field
    // settings and labels as they are.
    if (m_rootNode) return;
    showMenusAndCaption();
    // Read before the field and the length label are set up, since both use it; until then it is
    // 0.
    _maxLength = ConfigSuggestionboxTop::getInstance()->getSuggestionCommentMaxLength();
    if (_commentField) {
        _commentField->setDelegate(this);
        _commentField->setFontSize(14);
        _commentField->setFontColor(engine::Color3B(0, 0, 0));
        _commentField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _commentField->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        _commentField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _commentField->setMaxLength(_maxLength);
    }
    // On a fresh screen the comment is empty and the category is 0, so this disables and greys the
    // post button, and the next call shows the dummy text.
    refreshTextLengthLabel();
    refreshDummyLabel();
}

// The visibility of `_commentLabel` serves as the editing flag: hidden from the start of editing,
// shown again at its end. Outside editing the field is empty, so copying it then would replace the
// stored comment with nothing. A return event that arrives after the end of editing therefore only
// refreshes the labels.
void SuggestionboxPostLayer::takeWhileEditing() {
    if (_commentLabel && !_commentLabel->isVisible() && _commentField) _comment = _commentField->getText();
    refreshTextLengthLabel();
    refreshDummyLabel();
}

// The field was emptied when the last edit ended, so the stored comment is put back for the player
// to continue from.
void SuggestionboxPostLayer::editBoxEditingDidBegin(engine::EditBox* editBox) {
    if (_commentLabel) _commentLabel->setVisible(false);
    if (editBox) editBox->setText(_comment);
}

void SuggestionboxPostLayer::editBoxTextChanged(engine::EditBox*, const std::string&) {
    takeWhileEditing();
}

void SuggestionboxPostLayer::editBoxReturn(engine::EditBox*) {
    takeWhileEditing();
}

// The text is read first, because the last line empties the field. The label is made visible
// before that emptying, so a text change raised by it would find editing over in takeWhileEditing
// and leave `_comment` alone.
void SuggestionboxPostLayer::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (editBox) _comment = editBox->getText();
    if (_commentLabel) {
        // Only the label receives the converted string. `_comment` stays as typed, and that is
        // what is counted and sent.
        _commentLabel->setString(TextLabelUtil::convertLineBreakedString(_commentLabel, _comment, false));
        _commentLabel->setVisible(true);
    }
    if (editBox) editBox->setText("");
}

// Updates the counter and decides whether posting is possible, which needs both a non-empty
// comment and a chosen category. A comment of length 5 with category 0 leaves the button disabled
// and grey; with category 3 it becomes enabled and white.
void SuggestionboxPostLayer::refreshTextLengthLabel() {
    const int n = rafflepopup::utf16Length(_comment);
    const bool ready = n > 0 && _category != 0;
    if (_postButton) {
        _postButton->setEnabled(ready);
        _postButton->setColor(ready ? kWhite : kGrey);
    }
    if (_postLabel) _postLabel->setColor(ready ? kWhite : kGrey);
    if (_inputLengthLabel) _inputLengthLabel->setString(PelmoraFormat::format(text("00698"), n, _maxLength));
}

void SuggestionboxPostLayer::refreshDummyLabel() {
    if (_dummyText) _dummyText->setVisible(_comment.empty());
}

// An id of 0 means that nothing is chosen. The refresh is needed because the choice can be the
// last thing the post button was waiting for.
void SuggestionboxPostLayer::setCategory(int id) {
    _category = id;
    if (_categoryLabel)
        _categoryLabel->setString(ConfigSuggestionboxTop::getInstance()->getCategoryNameById(id));
    refreshTextLengthLabel();
    refreshDummyLabel();
}

void SuggestionboxPostLayer::onClickedCategoryButton(engine::Ref*, unsigned int) {
    if (_posting) return;
    se("11001");
    std::vector<MSuggestionCategory> categories =
        ConfigSuggestionboxTop::getInstance()->getMSuggestionCategoryList();
    // The list is a local copy, so sorting it does not reorder the config's own. Ids 1, 3, 2
    // become 3, 2, 1, which puts the lowest id at the back.
    std::sort(categories.begin(), categories.end(),
              [](const MSuggestionCategory& a, const MSuggestionCategory& b) {
                  return a.categoryId > b.categoryId;
              });
    // An earlier choice is preselected again. Without one it is the last entry, 1 in a list of 3,
    // 2, 1, and with an empty list 0, since back() needs at least one element.
    const int initial = _category != 0 ? _category : categories.empty() ? 0 : categories.back().categoryId;
    SuggestionboxCategoryPopup* popup = SuggestionboxCategoryPopup::createFromFile();
    if (!popup) return;
    popup->setScrollViewData(categories, initial);
    // The popup's choice reaches this layer only through OK; closing it with the back key leaves
    // the category unchanged. A temporary id of 0 also keeps the earlier category.
    popup->setCallbackOnOkButton([this, popup] {
        se("11001");
        if (popup->getTmpCategoryId() != 0) setCategory(popup->getTmpCategoryId());
        popup->close();
    });
    addChild(popup, kPopupZOrder);
    // keyBackClicked finds the popup by this name, so both strings must stay the same.
    popup->setName("SuggestionboxCategoryPopup");
    popup->open();
}

void SuggestionboxPostLayer::onClickedPostButton(engine::Ref*, unsigned int) {
    if (_posting) return;
    se("11001");
    // The request object is made at the first press and reused for later posts. Its delegate is
    // this layer, so the reply arrives in eventConnectionEnd.
    if (!_post) {
        _post = new ConfigSuggestionboxPost();
        _post->init();
        _post->setDelegate(this);
    }
    // This press sends nothing yet: the first action only closes the popup, the second one sends.
    viewDoubleButtonPopup(text("00703"), text("00704"), engine::CallFunc::create([this] {
                              se("11002");
                              hidePopup(false);
                          }),
                          text("00705"), engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                              // Once: the buttons that could send it again wait for the reply.
                              if (_posting) return;
                              // The comment and category are copied at confirmation, not when the
                              // popup opens, so the request carries their current values.
                              _post->suggestionDetail = _comment;
                              _post->categoryId = _category;
                              _post->sendTo(ConfigSuggestionboxPost::API_PATH, false, false);
                              _posting = true;
                              showLoadingConnect();
                          }),
                          "");
}

void SuggestionboxPostLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Without its own post nothing of this screen was sent: such a reply is no success, and
    // taken as one it would clear what the player wrote.
    if (apiPath != ConfigSuggestionboxPost::API_PATH || !_post) return;
    // Both outcomes show this same limit text and share the close action below.
    const std::string limit =
        PelmoraFormat::format(text("00699"), ConfigSuggestionboxTop::getInstance()->getSuggestionPostMax());
    auto close = engine::CallFunc::create([this] {
        se("11001");
        hidePopup(false);
    });
    // A non-zero result code counts as failure; the comment and category are kept so that the
    // player can post them again.
    if (_post && _post->getResultCode() != 0) {
        viewSingleButtonPopup(text("00700"), limit, text("10001"), close, "SuggestionboxPostErrorPopup",
                              kRed);
    } else {
        _comment.clear();
        if (_commentLabel) _commentLabel->setString("");
        // Reset directly instead of through setCategory(0), which would look up a category name
        // for id 0 where the label should return to its own text "00697".
        _category = 0;
        if (_categoryLabel) _categoryLabel->setString(text("00697"));
        viewSingleButtonPopup(text("00702"), limit, text("10001"), close, "SuggestionboxPostFinishPopup",
                              kRed);
    }
    // Done for both outcomes. The refresh then turns the post button off after a success, as the
    // comment is empty, and leaves it usable after a failure.
    _posting = false;
    hideLoadingConnect();
    refreshTextLengthLabel();
    refreshDummyLabel();
}

void SuggestionboxPostLayer::onClickedHelpFaqButton(engine::Ref* sender, unsigned int) {
    if (_posting) return;
    se("11001");
    // Disabled so that a second tap cannot start the scene change again while the first is under
    // way.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(
        SCENE_HELP_FAQ_TOP,
        new HelpFaqTopLayerParameter(ConfigSuggestionboxTop::getInstance()->getIsVisibleMenu())));
}

// One press closes one thing: an open popup first, then the category popup, and only with neither
// present does it go on to pressedBack.
void SuggestionboxPostLayer::keyBackClicked(engine::Event*) {
    if (hideOpenPopup()) return;
    if (auto* category =
            dynamic_cast<SuggestionboxCategoryPopup*>(getChildByName("SuggestionboxCategoryPopup"))) {
        se("11002");
        category->close();
        return;
    }
    pressedBack(nullptr);
}
