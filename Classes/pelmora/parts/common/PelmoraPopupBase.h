#pragma once
// The modal popup of the standard popups: a vertical list of items (text lines, an
// image row, button rows) that opens and closes with a short animation. A button runs
// its action when pressed; it does not close the popup by itself.
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

// One popup button as data. The action is retained by the button made from it.
struct PopupCustomBtnSetting {
    std::string label;
    std::string image;
    engine::CallFunc* action = nullptr;
};

class PopupButton {
public:
    // While true, a pressed button keeps its action so it can be pressed again.
    static void set_DoNowDeleteCallBack(bool keep);
    static bool get_DoNowDeleteCallBack();
};

class PopupItem : public engine::Node {
public:
    const char* getTypeName() const override { return "PopupItem"; }
    float getTopSpacing() const { return m_topSpacing; }
    void setTopSpacing(float spacing) { m_topSpacing = spacing; }
    bool isItemEnabled() const { return m_enabled; }
    virtual void setItemEnabled(bool enabled) { m_enabled = enabled; }

private:
    float m_topSpacing = 0;
    bool m_enabled = true;
};

class PopupItemString : public PopupItem {
public:
    static PopupItemString* create(const std::string& text, const engine::Color3B& colour,
                                   const std::string& font, int size);
    const char* getTypeName() const override { return "PopupItemString"; }
    void setHorizontalAlignment(engine::TextHAlignment alignment);
    void setDimensions(const engine::Size& size);
    const std::string& getString() const;
    engine::Label* getLabel() const { return m_label; }
    int getFontSize() const { return m_size; }
    const engine::Color3B& getTextColour() const { return m_colour; }

private:
    engine::Label* m_label = nullptr;
    engine::Color3B m_colour;
    int m_size = 0;
};

class PopupItemSprites : public PopupItem {
public:
    static PopupItemSprites* create(const std::vector<std::string>& paths);
    const char* getTypeName() const override { return "PopupItemSprites"; }
    const std::vector<std::string>& getPaths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};

class PopupItemButtonGroup : public PopupItem {
public:
    struct Button {
        std::string label;
        std::string image;
        engine::Size size;
        engine::CallFunc* action = nullptr; // retained until it has run
    };
    static PopupItemButtonGroup* create(const std::vector<PopupCustomBtnSetting>& settings,
                                        const engine::Size& size);
    ~PopupItemButtonGroup() override;
    const char* getTypeName() const override { return "PopupItemButtonGroup"; }
    std::vector<Button>& getButtons() { return m_buttons; }
    const std::vector<Button>& getButtons() const { return m_buttons; }
    // Runs the button's action unless that same action is running now.
    void press(std::size_t index);
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    std::vector<Button> m_buttons;
    engine::CallFunc* m_running = nullptr;
};

class PelmoraPopupBase : public engine::Node {
public:
    enum State { kClosed = 0, kOpening = 1, kOpen = 2, kClosing = 3 };
    static constexpr float kAnimationTime = 0.2f;
    static constexpr const char* kDefaultButtonImage = "images/ui/btn_00004.png";
    static constexpr float kDefaultButtonWidth = 140.f;
    static constexpr float kButtonHeight = 43.f;

    static PelmoraPopupBase* create();
    ~PelmoraPopupBase() override;
    const char* getTypeName() const override { return "PelmoraPopupBase"; }
    bool init() override;

    void initPopup();
    void setCallback(engine::CallFunc* openDone, engine::CallFunc* closeDone);
    bool isOpen() const { return m_state == kOpening || m_state == kOpen; }
    int getState() const { return m_state; }
    void open();
    void close();

    PopupItemString* addTitleString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemString* addItemString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemString* addAttentionString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemSprites* addSprites(std::vector<std::string> paths);
    PopupItemButtonGroup* addItemButtonGroupSettings(std::vector<PopupCustomBtnSetting> settings,
                                                     engine::Size size);
    PopupItemButtonGroup* addItemButtonGroupSettingsDefault(PopupCustomBtnSetting setting);
    PopupItemButtonGroup* addItemButtonGroupSettingsWidth(PopupCustomBtnSetting setting, float width);
    void execSingleButtonPressed();
    // A touch on a button of the first button row that has buttons; only while open.
    void pressButton(std::size_t index);

    std::vector<PopupItem*> getItems() const;
    std::vector<std::string> getTexts() const; // every text line, top to bottom
    PopupItemButtonGroup* getFirstButtonGroup() const;
    std::vector<std::string> getButtonLabels() const;
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    void addItem(PopupItem* item);
    void layoutItems();
    void finishOpening();
    void finishClosing();

    int m_state = kClosed;
    engine::CallFunc* m_openDone = nullptr;  // retained
    engine::CallFunc* m_closeDone = nullptr; // retained
};

class PelmoraPopupBaseLoader : public engine::NodeLoader {
public:
    static PelmoraPopupBaseLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
