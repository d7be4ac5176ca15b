#pragma once
// A label that reveals its text one character at a time at a fixed interval and
// tells its owner when all is shown. Each character is its own small label on a fixed
// grid: every character advances by the font size and every line is 1.2 font sizes
// high, so the reader and its log wrap alike and each character can appear alone.
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"

class CharByCharLabel : public engine::Label {
public:
    enum PlayState { kIdle = 0, kPlaying = 1, kPaused = 2, kFinishRequested = 3, kDisplayedAll = 4 };
    using FinishCallback = std::function<void(CharByCharLabel*)>;

    static CharByCharLabel* createWithSysData(const std::string& text, const std::string& fontName,
                                              float fontSize, const engine::Color4B& textColor,
                                              const engine::Size& dimensions, float intervalTime,
                                              engine::TextHAlignment hAlignment,
                                              engine::TextVAlignment vAlignment);
    static CharByCharLabel* createWithTTFData(const std::string& text, const std::string& fontFile,
                                              float fontSize, const engine::Color4B& textColor,
                                              const engine::Size& dimensions, float intervalTime,
                                              engine::TextHAlignment hAlignment,
                                              engine::TextVAlignment vAlignment);
    CharByCharLabel(engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment);
    ~CharByCharLabel() override;
    const char* getTypeName() const override { return "CharByCharLabel"; }

    bool start();
    // The reveal's pause and resume; the engine's own calls from enter and exit keep
    // their engine meaning.
    void pause() override;
    void resume() override;
    void onEnter() override;
    void onExit() override;
    void finish();
    void setIntervalTime(float seconds) { m_intervalTime = seconds; }
    void setCallbackOnFinish(FinishCallback callback) { m_finishCallback = std::move(callback); }
    bool isPlaying() const { return m_playState == kPlaying; }
    bool isDisplayedAll() const { return m_playState == kDisplayedAll; }

    void setMemopiMode(bool on) { m_memopiMode = on; }
    void setRtnCodeCount(int n) { m_rtnCodeCount = n; }
    void setEmptyLineCount(int n) { m_emptyLineCount = n; }
    void setSpeakerNameLength(int n) { m_speakerNameLength = n; }
    void setSpeakerNameCount(int n) { m_speakerNameCount = n; }
    void setHasNextPageCode(bool on) { m_hasNextPageCode = on; }

    static std::string lineBreak(float maxWidth, float advance, const std::string& text);
    static std::u16string lineBreakU16(float maxWidth, float advance, const std::u16string& text);

    void alignDispSprites(const engine::Rect& rect, const engine::Size& size, float advance);
    void alignDispSpritesVertical(const engine::Rect& rect, const engine::Size& size, std::size_t first,
                                  std::size_t end);
    void alignDispSpritesHorizonal(const engine::Rect& rect, const engine::Size& size, std::size_t first,
                                   std::size_t end, float advance);

    void update(float delta) override;
    // The rebuild of the letters. The label's setters only mark the content: it is run
    // before the next draw (or when the size is asked for), once the owner has set every
    // count that the visible part of a memory-piece text depends on.
    void updateContent() override;
    virtual void createCharByCharSprite();
    void visit() override;
    const engine::Size& getContentSize() const override;
    engine::Rect getBoundingBox() const override;

protected:
    // Initialises, autoreleases and configures a label made with a system font name;
    // setString is the most derived one.
    void initWithSysData(const std::string& text, const std::string& fontName, float fontSize,
                         const engine::Color4B& textColor, const engine::Size& dimensions,
                         float intervalTime);
    std::vector<engine::Node*> m_letterSprites; // children of the text sprite
    double m_intervalTime = 0.2;
    double m_lastRevealTime = -1;
    int m_displayedCount = 0;
    int m_playState = kIdle;
    int m_rtnCodeCount = 0;
    int m_emptyLineCount = 0;
    bool m_memopiMode = false;
    int m_speakerNameLength = 0;
    int m_speakerNameCount = 0;
    bool m_hasNextPageCode = false;
    FinishCallback m_finishCallback;

private:
    void reveal(int index);
    void rebuildIfDirty();
    // Set while the letters are rebuilt: the engine's setters rebuild at once, before the owner
    // has set the counts a memory-piece text is shown by, and the letters would show the former
    // counts' part of the text.
    bool m_rebuilding = false;
    // Set while the engine's own enter or exit runs its pause and resume: taken as the reveal's,
    // a label that has shown all would leave the scene paused and come back playing, and call
    // its owner's finish a second time.
    bool m_inEngineStep = false;
};
