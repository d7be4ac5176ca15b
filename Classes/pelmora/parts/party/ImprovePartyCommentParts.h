#pragma once
// The parts of a welcome party's detail: one row of the celebrations and comments, the
// popup in which the host types the party message or a guest a comment, and the popup that
// shows a comment once more before it is posted. OK and cancel only run the callbacks.
#include <functional>
#include <string>

#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "engine/ui/EditBox.h"

class ImprovePartyCommentListCellNode : public CoreCCBNode,
                                        public PartsBaseObj,
                                        public engine::LayoutNodeLoaderListener,
                                        public ListboxCell<PartyCommentDto> {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyCommentListCellNode";
    static ImprovePartyCommentListCellNode* create();
    static ImprovePartyCommentListCellNode* createFromFile();
    const char* getTypeName() const override { return "ImprovePartyCommentListCellNode"; }
    void onEnter() override { CoreCCBNode::onEnter(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void setDispData(const PartyCommentDto& dto) override;
    // The card whose picture the row shows: the style, else the profile card, else the leader.
    static std::int64_t pictureCardId(const PartyCommentDto& dto);
};

// What the two comment popups share: their members bound by name (the remaining names to the
// popup base), their OK and cancel callbacks.
class ImprovePartyCommentPopupBase : public ImprovePartyPopupBase, public PartsBaseObj {
public:
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    using PartsBaseObj::getObject;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnOk(const std::function<void()>& callback) { _callbackOnOk = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { _callbackOnCancel = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void invokeCancelButton() { onClickedCancelButton(nullptr, PartsBase::kTouchUpInside); }

protected:
    template <class T> static T* readCommentPopup(const char* layout) {
        return readPopup<T>(layout, nullptr);
    }

private:
    std::function<void()> _callbackOnOk;
    std::function<void()> _callbackOnCancel;
};

class ImprovePartyConfirmCommentPopup : public ImprovePartyCommentPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyConfirmCommentPopup";
    static ImprovePartyConfirmCommentPopup* create();
    static ImprovePartyConfirmCommentPopup* createFromFile();
    const char* getTypeName() const override { return "ImprovePartyConfirmCommentPopup"; }
    void setDispData(const std::string& text);
};

class ImprovePartyEditCommentPopup : public ImprovePartyCommentPopupBase, public engine::EditBoxDelegate {
public:
    enum EDIT_TYPE { EDIT_TYPE_MESSAGE = 0, EDIT_TYPE_COMMENT = 1 };
    static constexpr const char* kLayout = "ccbi/parts/party/ImprovePartyEditCommentPopup";

    static ImprovePartyEditCommentPopup* create();
    static ImprovePartyEditCommentPopup* createFromFile(EDIT_TYPE type);
    const char* getTypeName() const override { return "ImprovePartyEditCommentPopup"; }
    void onEnter() override;

    void setMessage(const std::string& text);
    std::string getMessage() const { return _message; }
    // The text without the characters the server refuses and those the label cannot draw.
    std::string sanitizeText() const;
    void refreashCharaCountLabel();
    void setEditbox();
    void setTitleNode();
    int getMaxLength() const { return _maxLength; }
    // The length the count line shows: UTF-16 code units.
    static int utf16Length(const std::string& text);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void sanitize() { _message = sanitizeText(); }
    void setOkEnabled();
    bool contentHidden();

    EDIT_TYPE _editType = EDIT_TYPE_COMMENT;
    int _maxLength = 0;
    std::string _message;
};
