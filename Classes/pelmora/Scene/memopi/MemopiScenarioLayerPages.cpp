// The memory-piece reader's pages: each line composed into a page of at most twelve display
// lines, the text that does not fit carried over to the next page, the page log, the
// closing text and the music that lines carry.
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"

#include "Classes/pelmora/Scene/scenario/ScenarioTextUnit.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

// A line's text carries this marker when the page must end after that line; updateMessageLabel
// notes it and cuts it out before the text is shown.
constexpr const char* kPageEndCode = "\xC2\xA5\xC2\xA5pe";
// Where this marker stands in the closing text decides the side the text is shown on, see
// dispEndText.
constexpr const char* kEndSideCode = "\xC2\xA5\xC2\xA5se";
constexpr int kPageLines = 12;

} // namespace

namespace {
constexpr const char* kMessageFont = "fonts/ModeMinAStd-B.ttf";
constexpr float kMessageFontSize = 12.f;
constexpr int kMessageLabelTag = 23;
constexpr int kMessageLabelZOrder = 10;
constexpr float kMeasureWidth = 420.f;
constexpr float kMeasureHeight = 172.79999f;
constexpr const char* kRestartBgm = "00004";
constexpr int kBgmFadeInMs = 4000;

bool contains(const std::string& text, const char* code) {
    return text.find(code) != std::string::npos;
}
} // namespace

// An interval of zero means whole pages: lines are gathered unseen until a page is full. Above
// zero each line is typed as it comes and waits for a tap.
bool MemopiScenarioLayer::isTypewriterMode() const {
    return PelmoraOptionManager::getInstance()->getDrawTextIntervalTime() > 0.f;
}

void MemopiScenarioLayer::resetPageState() {
    _pageTexts.clear();
    _pageText.clear();
    _carryOverText.clear();
    _rtnCodeCount = 0;
    _emptyLineCount = 0;
    _shownPageIndex = 0;
    _pageLineCount = 0;
    _newestPageIndex = 0;
    _speakerNameCount = 0;
}

// The lines must be in order before play starts, because showStoryTextLine takes the last element
// as the closing text.
void MemopiScenarioLayer::setStoryLines(std::vector<MStoryText> lines) {
    resetPageState();
    _storyLines = std::move(lines);
    scenariotext::sortBySeqNo(_storyLines);
}

void MemopiScenarioLayer::setupMainMessage() {
    engine::Node* area = getObject("_mainMessageArea");
    if (!area || _messageLabel) return;
    // Set before the label is made, so that dispStoryText can still report a page as shown when
    // the label could not be created.
    _pageFinishedHandler = [this] {
        // A page finished after the report (shown by a tap in the same frame) would turn input
        // on again, and a further tap would send the report twice.
        _isTouchEnabled = !_storyFinishSent;
        // An older page called up from the log must not touch the page being composed.
        if (_shownPageIndex != _newestPageIndex) return;
        // The text goes into the log before the buffer is emptied. The next line then finds an
        // empty page text and starts typing from the top.
        if (_isPageComplete) {
            updatePageTextList(_shownPageIndex);
            _pageText.clear();
            _speakerNameCount = 0;
        }
        updateArrowBtn();
    };
    _messageLabel = CharByCharLabel::createWithSysData(
        "", kMessageFont, kMessageFontSize, engine::Color4B(255, 255, 255, 255), area->getContentSize(),
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    if (!_messageLabel) return;
    // The anchor is the label's top left corner and sits at the area's full height, so the text
    // hangs from the top edge of the area.
    _messageLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    _messageLabel->setPosition(engine::Vec2(0.f, area->getContentSize().height));
    _messageLabel->setMemopiMode(true);
    area->addChild(_messageLabel, kMessageLabelZOrder, kMessageLabelTag);
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        if (_pageFinishedHandler) _pageFinishedHandler();
    });
}

// The first line is shown directly, since nextStoryText steps the index before it shows. If this
// line goes straight on, _showingLine is still false and nextStoryText runs its loop from here.
void MemopiScenarioLayer::startPlayScenario() {
    _lineIndex = 0;
    if (!_storyLines.empty()) showStoryTextLine(_storyLines.front());
}

// Stores the composed text as the log entry of that page, appending, overwriting or padding as
// needed. With two entries and index 4, entries 2 and 3 are added empty and the text becomes entry
// 4.
void MemopiScenarioLayer::updatePageTextList(int index) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at == _pageTexts.size()) {
        _pageTexts.push_back(_pageText);
        return;
    }
    // A page not yet in the log gets empty entries up to it, so that every page has one.
    if (at > _pageTexts.size()) _pageTexts.resize(at);
    if (at == _pageTexts.size())
        _pageTexts.push_back(_pageText);
    else
        _pageTexts[at] = _pageText;
}

// Moves both indexes to the new page and zeroes what is counted per page. The page text is left
// alone, so the caller sees to it and to the new log entry.
void MemopiScenarioLayer::beginPage() {
    _shownPageIndex += 1;
    _newestPageIndex = _shownPageIndex;
    _pageLineCount = 0;
    _rtnCodeCount = 0;
    _emptyLineCount = 0;
    _speakerNameCount = 0;
    _hasNextPageCode = false;
}

// Input goes off here and comes back through the page-finished handler. The page break is decided
// before the line is composed. On the last line the page gathered so far is displayed first, as
// without typing a page that never filled up has not been seen yet.
void MemopiScenarioLayer::showStoryTextLine(const MStoryText& line) {
    _isTouchEnabled = false;
    if (needToBePlayedInNextPage(line)) {
        beginPage();
        _pageText.clear();
        updatePageTextList(_newestPageIndex);
    }
    if (_lineIndex + 1 < static_cast<int>(_storyLines.size())) {
        updateMessageLabel(line);
        return;
    }
    // The unit's last line is the closing text, beside the page rather than in it.
    dispStoryText(!isTypewriterMode());
    _isEndReached = true;
    dispEndText(line);
    updateTouchAnnounce();
    updateArrowBtn();
}

// Tells whether the line has to open a new page, judged by the display lines already used. An
// empty page takes the line however long it is, as updateMessageLabel splits what does not fit.
bool MemopiScenarioLayer::needToBePlayedInNextPage(const MStoryText& line) {
    if (_pageLineCount == 0) {
        _emptyLineCount = 0;
        return false;
    }
    // All twelve lines are used, so even an empty line moves on.
    if (_pageLineCount > kPageLines - 1) return true;
    if (line.textString.empty()) return false;
    if (_hasNextPageCode) return true;
    // With eleven lines used, a line without a speaker may still take the twelfth. One with a
    // speaker moves on, since its name would fill the twelfth and its text would start on the next
    // page.
    if (_pageLineCount != kPageLines - 1) return false;
    if (_shownPageIndex != _newestPageIndex) return false;
    // A speaker's name never stands alone on the last line.
    return !line.speakerName.empty();
}

// Adds one line to the page, then either displays it and waits or goes straight on to the next.
// Typing displays each line with text; without typing only a complete page is displayed, and
// nextStoryText is asked for more until then.
void MemopiScenarioLayer::updateMessageLabel(const MStoryText& line) {
    // These flags tell dispStoryText that this line is the first on its page, so typing starts at
    // the top instead of going on after the text already there.
    _restartAtSpeakerName = false;
    _restartAtText = false;
    const bool typewriter = isTypewriterMode();
    if (line.textString.empty()) {
        // An empty line at the top of a page is dropped.
        if (_pageLineCount >= 1) {
            _pageText += "\n";
            _pageLineCount += 1;
            _emptyLineCount += 1;
        }
    } else {
        if (!line.speakerName.empty()) {
            // Tested before the name is added. Afterwards the page text is no longer empty, so at
            // most one of the two restart flags is set for a line.
            if (_pageText.empty()) _restartAtSpeakerName = true;
            const std::string name = scenariotext::replaceAll(line.speakerName, kUserNameMark, _userName);
            _pageText += name + "\n";
            updatePageTextList(_newestPageIndex);
            // The name has a display line of its own: with 3 lines used, a name and a text of two
            // lines bring the page to 6.
            _pageLineCount += 1;
            if (_messageLabel) {
                if (typewriter) {
                    _speakerNameCount += 1;
                    _messageLabel->setSpeakerNameLength(StrUtil::utf8StringLength(name));
                    _messageLabel->setSpeakerNameCount(_speakerNameCount);
                } else {
                    _messageLabel->setSpeakerNameLength(0);
                }
            }
        } else if (_messageLabel) {
            _messageLabel->setSpeakerNameLength(0);
        }
        std::string text = line.textString;
        // The same line is being shown again by leftNextStoryText, so the remainder replaces its
        // full text. The speaker's name has just been written again above it.
        if (!_carryOverText.empty()) {
            text = _carryOverText;
            _carryOverText.clear();
        }
        // The marker is looked for before it is cut out, and both it and the name mark are
        // replaced before the breaking, so that the width is measured on the text the player sees.
        _hasNextPageCode = contains(text, kPageEndCode);
        if (_hasNextPageCode) text = scenariotext::replaceAll(text, kPageEndCode, "");
        text = scenariotext::replaceAll(text, kUserNameMark, _userName);
        if (_pageText.empty()) _restartAtText = true;
        const std::string broken = createLineBrokeText(
            text, _messageLabel, dynamic_cast<engine::Label*>(getObject("_dummyMainLabel")));
        const std::vector<std::string> pieces = PlatformUtils::split(broken, '\n');
        const int n = static_cast<int>(pieces.size());
        // With 10 lines used and a text of 4, the total of 14 is too much: two pieces go on this
        // page and two into the carry-over.
        if (_pageLineCount + n <= kPageLines) {
            _pageText += broken + "\n";
            _pageLineCount += n;
            // Counts story lines that fit whole, not their display lines; a split line adds
            // nothing.
            _rtnCodeCount += 1;
        } else {
            for (const std::string& piece : pieces) {
                if (_pageLineCount < kPageLines) {
                    _pageText += piece + "\n";
                    _pageLineCount += 1;
                } else {
                    // Broken again to the width on the next page.
                    _carryOverText += piece;
                }
            }
        }
        updatePageTextList(_newestPageIndex);
    }
    // A split line has always filled the page to twelve, so text carried over comes with a
    // complete page and the next tap opens a new page for it.
    _isPageComplete = _pageLineCount >= kPageLines || _hasNextPageCode;
    if (typewriter) {
        if (line.textString.empty()) {
            // Empty lines never wait for a tap.
            nextStoryText();
            return;
        }
        dispStoryText(false);
        if (_lineIndex > 0) updateBGM(line);
        return;
    }
    if (_isPageComplete) {
        dispStoryText(true);
        updateBgmById(_pendingBgmId);
        _pendingBgmId.clear();
        return;
    }
    // The page's latest music starts when the page is shown.
    if (!line.bgmid.empty()) _pendingBgmId = line.bgmid;
    nextStoryText();
}

std::string MemopiScenarioLayer::createLineBrokeText(const std::string& text, CharByCharLabel* label,
                                                     engine::Label* measuring) {
    return scenariotext::lineBrokeText(text, label, measuring, engine::Size(kMeasureWidth, kMeasureHeight));
}

// Hands the label the text of the whole page, not just the new line, together with the counts that
// belong to it. The label is paused first, so that text and counts change together before it goes
// on.
void MemopiScenarioLayer::dispStoryText(bool fromTop) {
    if (!_messageLabel) {
        // Without its label a page would never report that it is shown.
        if (_pageFinishedHandler) _pageFinishedHandler();
        return;
    }
    _messageLabel->pause();
    _messageLabel->setString(_pageText);
    _messageLabel->setRtnCodeCount(_rtnCodeCount);
    _messageLabel->setEmptyLineCount(_emptyLineCount);
    _messageLabel->setSpeakerNameCount(_speakerNameCount);
    _messageLabel->setHasNextPageCode(_hasNextPageCode);
    if (fromTop || _restartAtSpeakerName || _restartAtText)
        _messageLabel->start();
    else
        _messageLabel->resume();
}

void MemopiScenarioLayer::nextStoryText() {
    // A line that goes straight on (an empty one, or a page not yet full) asks for the next one
    // from inside its own showing: taken here as a loop, so a long run of such lines from the
    // reply never grows the stack.
    if (_showingLine) {
        // The request is only noted; the loop below, still running further up the stack, takes it
        // once this line's showing returns.
        _nextLineAsked = true;
        return;
    }
    do {
        _nextLineAsked = false;
        if (_lineIndex + 1 >= static_cast<int>(_storyLines.size())) return;
        _lineIndex += 1;
        _showingLine = true;
        showStoryTextLine(_storyLines[static_cast<std::size_t>(_lineIndex)]);
        _showingLine = false;
    } while (_nextLineAsked);
}

// Shows the current line again without stepping the index, for the part that did not fit on the
// page before.
void MemopiScenarioLayer::leftNextStoryText() {
    if (_lineIndex < 0 || _lineIndex >= static_cast<int>(_storyLines.size())) return;
    showStoryTextLine(_storyLines[static_cast<std::size_t>(_lineIndex)]);
}

// One tap does one thing, tested in this order: step forward through the log, complete the typing,
// or move on in the story.
void MemopiScenarioLayer::handleScreenTapped() {
    if (_shownPageIndex != _newestPageIndex) {
        _shownPageIndex += 1;
        showLog();
        updateArrowBtn();
        return;
    }
    if (_messageLabel && !_messageLabel->isDisplayedAll()) {
        PelmoraSoundManager::getInstance()->playSE("14005", false);
        _messageLabel->finish();
        _isTouchEnabled = true;
        return;
    }
    // With the counts back at zero, needToBePlayedInNextPage keeps the coming line on this page
    // instead of opening one more.
    if (_isPageComplete) {
        beginPage();
        _isPageComplete = false;
        updatePageTextList(_newestPageIndex);
    }
    // The remainder goes first. If the index were stepped now, updateMessageLabel would put the
    // remainder in place of the next line's own text.
    if (!_carryOverText.empty())
        leftNextStoryText();
    else
        nextStoryText();
}

// Puts a stored page on display at once, without typing, by starting the label and finishing it
// straight away. An index without a log entry changes nothing.
void MemopiScenarioLayer::showLog() {
    if (_shownPageIndex < 0 || _shownPageIndex >= static_cast<int>(_pageTexts.size())) return;
    if (_messageLabel) {
        _messageLabel->pause();
        _messageLabel->setString(_pageTexts[static_cast<std::size_t>(_shownPageIndex)]);
        _messageLabel->start();
        _messageLabel->finish();
    }
    // The closing text belongs to the newest page alone, so it is hidden on older ones. While the
    // story still runs, the newest page's text is taken back from the log.
    if (_shownPageIndex == _newestPageIndex) {
        if (_isEndReached) {
            showEndText(true);
        } else {
            _pageText = _pageTexts[static_cast<std::size_t>(_newestPageIndex)];
            showEndText(false);
        }
    } else {
        showEndText(false);
    }
    updateTouchAnnounce();
}

// Only the shown index moves, and before showLog and updateArrowBtn, which both read it. The
// newest index stays, so paging back loses no progress.
void MemopiScenarioLayer::clickUpArrow() {
    if (_shownPageIndex <= 0) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    _shownPageIndex -= 1;
    showLog();
    updateArrowBtn();
}

void MemopiScenarioLayer::clickDownArrow() {
    if (_shownPageIndex >= _newestPageIndex) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    _shownPageIndex += 1;
    showLog();
    updateArrowBtn();
}

// An arrow works only when there is a page in its direction: on page 0 of 0 to 2 only the lower
// one, and on a single page neither.
void MemopiScenarioLayer::updateArrowBtn() {
    auto apply = [this](const char* name, bool on) {
        auto* button = dynamic_cast<engine::ControlButton*>(getObject(name));
        if (!button) return;
        button->setColor(on ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
        button->setEnabled(on);
    };
    apply("btn_up", _shownPageIndex > 0);
    apply("btn_down", _shownPageIndex < _newestPageIndex);
}

void MemopiScenarioLayer::updateTouchAnnounce() {
    setNodeVisible("node_touch_announce", _shownPageIndex == _newestPageIndex && _isEndReached);
}

// The marker at the very start puts the text on the left, anywhere later on the right. Without a
// marker the side stays as it was, which is right to begin with.
void MemopiScenarioLayer::dispEndText(const MStoryText& line) {
    std::string text = line.textString;
    const std::size_t at = text.find(kEndSideCode);
    if (at != std::string::npos) {
        _isEndTextRight = at != 0 ? 1 : 0;
        text = scenariotext::replaceAll(text, kEndSideCode, "");
    }
    const char* chosen = _isEndTextRight ? "_txtTheEndRight" : "_txtTheEndLeft";
    setNodeVisible(chosen, true);
    setText(chosen, text);
}

// The other side is hidden whatever the argument, so both texts never show together.
void MemopiScenarioLayer::showEndText(bool show) {
    setNodeVisible(_isEndTextRight ? "_txtTheEndRight" : "_txtTheEndLeft", show);
    setNodeVisible(_isEndTextRight ? "_txtTheEndLeft" : "_txtTheEndRight", false);
}

void MemopiScenarioLayer::updateBGM(const MStoryText& line) {
    updateBgmById(line.bgmid);
}

// An empty id leaves the current music alone and "stop" ends it. The first cue fades in; later
// ones start through playBGM.
void MemopiScenarioLayer::updateBgmById(const std::string& id) {
    if (id.empty()) return;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (id == "stop") {
        sound->stopBGMNoWait(true);
        return;
    }
    // The sound layer ignores the cue already playing: another one first starts id afresh.
    if (_isFirstBgm) {
        _isFirstBgm = false;
        sound->playFadeinBGM(kRestartBgm, kBgmFadeInMs, true);
        sound->playFadeinBGM(id.c_str(), kBgmFadeInMs, true);
        return;
    }
    sound->playBGM(kRestartBgm, true);
    sound->playBGM(id.c_str(), true);
}
