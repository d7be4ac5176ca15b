#pragma once
// The modal popup of the standard popups: a vertical list of text lines and button
// rows that opens and closes with a short animation. A button runs its action when
// pressed; it does not close the popup by itself.
#include <deque>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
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

class PelmoraPopupBase : public engine::Node {
public:
    enum State { kClosed = 0, kOpening = 1, kOpen = 2, kClosing = 3 };
    static constexpr float kAnimationTime = 0.2f;
    static constexpr const char* kDefaultButtonImage = "images/ui/btn_00004.png";

    struct Item {
        std::string text;
        engine::Color3B colour;
        std::string font;
        int size = 0;
        bool enabled = true;
    };
    struct Button {
        std::string label;
        std::string image;
        engine::Size size;
        engine::CallFunc* action = nullptr;  // retained
    };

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

    Item* addTitleString(std::string text, const engine::Color3B& colour, std::string font, int size);
    Item* addItemString(std::string text, const engine::Color3B& colour, std::string font, int size);
    Item* addAttentionString(std::string text, const engine::Color3B& colour, std::string font, int size);
    std::vector<Button>* addItemButtonGroupSettings(const std::vector<PopupCustomBtnSetting>& settings,
                                                    const engine::Size& size);
    std::vector<Button>* addItemButtonGroupSettingsDefault(const PopupCustomBtnSetting& setting);
    std::vector<Button>* addItemButtonGroupSettingsWidth(const PopupCustomBtnSetting& setting, float width);
    void execSingleButtonPressed();
    // Presses one button of the first non-empty row (a touch on it).
    void pressButton(std::size_t index);

    const std::vector<Item>& getTitles() const { return m_titles; }
    const std::vector<Item>& getLines() const { return m_lines; }
    const std::deque<std::vector<Button>>& getButtonRows() const { return m_rows; }
    std::vector<std::string> getButtonLabels() const;
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    void runButton(Button& button);
    void finishOpening();
    void finishClosing();

    int m_state = kClosed;
    engine::CallFunc* m_openDone = nullptr;   // retained
    engine::CallFunc* m_closeDone = nullptr;  // retained
    std::vector<Item> m_titles;
    std::vector<Item> m_lines;
    std::deque<std::vector<Button>> m_rows;
    engine::CallFunc* m_runningAction = nullptr;
};
