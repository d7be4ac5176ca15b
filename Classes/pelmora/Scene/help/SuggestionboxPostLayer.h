/*
 * Declares a layer that is at once the receiver of its layout's members and buttons, the delegate
 * of its edit box and the listener for its own request. The layout fills the node pointers,
 * onEnter configures them, and the edit box callbacks then keep the comment current. The comment,
 * the category and the posting flag are the state these paths share.
 */
#pragma once
// Writing one suggestion (SCENE_SUGGESTIONBOX_POST): the comment, its category from a radio popup, and the
// post after a confirmation, sent once until its reply.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/help/SuggestionboxLayerBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/EditBox.h"

// The forward declarations suffice because the header only holds pointers to these classes.
class ConfigSuggestionboxPost;
namespace engine {
class ControlButton;
class Label;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class SuggestionboxPostLayer : public SuggestionboxLayerBase, public engine::EditBoxDelegate {
public:
    // The largest 32-bit int, so that the category popup is drawn above the layer's other
    // children.
    static constexpr int kPopupZOrder = 2147483647;

    static SuggestionboxPostLayer* create();
    ~SuggestionboxPostLayer() override;
    const char* getTypeName() const override { return "SuggestionboxPostLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void onClickedCategoryButton(engine::Ref* sender, unsigned int event);
    void onClickedPostButton(engine::Ref* sender, unsigned int event);
    void onClickedHelpFaqButton(engine::Ref* sender, unsigned int event);
    void setCategory(int id);
    int getCategory() const { return _category; }
    void refreshTextLengthLabel();
    void refreshDummyLabel();

private:
    friend struct testsupport::TestAccess;

    // Shared by the text-changed and return callbacks; it copies the field only during editing.
    void takeWhileEditing();

    // The text as typed, without the line breaks made for the label.
    std::string _comment;
    // 0 while no category is chosen, which keeps the post button disabled.
    int _category = 0;
    int _maxLength = 0;
    // True from sending until the matching reply, whether that reports success or failure.
    bool _posting = false;
    // Null until the post button is first pressed.
    ConfigSuggestionboxPost* _post = nullptr;     // owned
    engine::EditBox* _commentField = nullptr;     // retained
    engine::Label* _commentLabel = nullptr;       // retained
    engine::Label* _categoryLabel = nullptr;      // retained
    engine::Label* _inputLengthLabel = nullptr;   // retained
    engine::Label* _dummyText = nullptr;          // retained
    engine::ControlButton* _postButton = nullptr; // retained
    engine::Label* _postLabel = nullptr;          // retained
};
