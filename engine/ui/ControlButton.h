#pragma once
// A push button: a nine-slice background and a title label per state, sized around
// the title (or to a preferred size), zooming a little while pressed.
#include <map>
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;
class SpriteFrame;

class ControlButton : public Control {
public:
    static constexpr float MARGIN_LR = 8.f;
    static constexpr float MARGIN_TB = 2.f;
    static constexpr float PRESSED_SCALE = 1.1f;
    static constexpr float ZOOM_DURATION = 0.05f;
    static constexpr int ZOOM_ACTION_TAG = 0x0CCB0001;

    ControlButton();
    ~ControlButton() override;

    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    static ControlButton* create(Node* label, Scale9Sprite* backgroundSprite,
                                 bool adjustBackGroundSize = true);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool init() override;
    // label: the normal state's title label (a Label; may be null); background: the normal state's.
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite,
                                                  bool adjustBackGroundSize);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(Scale9Sprite* sprite);

    // --- per state; a state without its own value uses the normal state's ---
    virtual void setTitleForState(const std::string& title, State state);
    virtual std::string getTitleForState(State state) const;
    virtual void setTitleColorForState(const Color3B& color, State state);
    virtual Color3B getTitleColorForState(State state) const;
    virtual void setTitleLabelForState(Node* label, State state); // retains the label
    virtual Node* getTitleLabelForState(State state) const;
    virtual void setTitleTTFForState(const std::string& fontName, State state);
    virtual std::string getTitleTTFForState(State state) const;
    virtual void setTitleTTFSizeForState(float size, State state);
    virtual float getTitleTTFSizeForState(State state) const;
    virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, State state); // retains the sprite
    virtual Scale9Sprite* getBackgroundSpriteForState(State state) const;
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);

    // The current state's.
    Node* getTitleLabel() const { return _titleLabel; }
    Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    const std::string& getCurrentTitle() const { return _currentTitle; }
    const Color3B& getCurrentTitleColor() const { return _currentTitleColor; }

    // A zero size lets the background follow the title (adjust-background-image on).
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    // Space around the title when the background follows it.
    void setMargins(int marginH, int marginV);
    int getHorizontalOrigin() const { return static_cast<int>(_marginH); }
    int getVerticalMargin() const { return static_cast<int>(_marginV); }
    bool isPushed() const { return _isPushed; }
    // Touches this far outside the button still count (a small button a thumb may miss).
    void setTouchExtendMargin(float margin) { _touchExtendMargin = margin > 0.f ? margin : 0.f; }
    float getTouchExtendMargin() const { return _touchExtendMargin; }
    bool isTouchInside(Touch* touch) override;

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    const char* getTypeName() const override { return "ControlButton"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    Label* ensureLabelForState(State state);

    bool _parentInited = false;
    bool _isPushed = false;
    bool _zoomOnTouchDown = true;
    bool _adjustBackgroundImage = true;
    bool _doesLayout = false;
    Size _preferredSize;
    Vec2 _labelAnchorPoint{0.5f, 0.5f};
    float _marginH = MARGIN_LR, _marginV = MARGIN_TB;
    float _touchExtendMargin = 0.f;
    std::string _currentTitle;
    Color3B _currentTitleColor = Color3B::WHITE;
    Node* _titleLabel = nullptr;               // the current state's (a child)
    Scale9Sprite* _backgroundSprite = nullptr; // the current state's (a child)

    std::map<int, std::string> _titles;
    std::map<int, Color3B> _titleColors;
    std::map<int, Node*> _titleLabels;               // retained
    std::map<int, Scale9Sprite*> _backgroundSprites; // retained
};

} // namespace engine
