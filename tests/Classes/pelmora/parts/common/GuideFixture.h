#pragma once
// The guide overlay's fixture: the common part layouts, the guide classes' loaders,
// a text clock that moves only when told, and a headless sound library whose starts
// the tests read.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/battle/PuzzleHighlightLine.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/parts/common/MessageWnd.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"
#include "middleware/CriAtomEx.h"
#include "middleware/inspect/Clock.h"
#include "middleware/inspect/Sound.h"
#include "middleware/platform/AssetFolder.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/LetterCells.h"

class GuideFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("MessageWnd", BaseNodeLoader<MessageWnd>::loader());
        library->registerNodeLoader("MessageParts", BaseNodeLoader<MessageParts>::loader());
        library->registerNodeLoader("TutorialGuideFinger", BaseNodeLoader<TutorialGuideFinger>::loader());
        engine::clock::useSteppedTime(1000); // the typing reads the app clock
        startSound();
    }
    void TearDown() override {
        sound.reset();
        engine::clock::useWallTime();
        PartsFixture::TearDown();
    }

    // Moves the app clock on by s (at least one frame's step) and runs one frame.
    void typeFor(double s) {
        engine::clock::advance(s - engine::Director::getInstance()->getAnimationInterval());
        frames(1);
    }

    static std::vector<std::string> started() {
        std::vector<std::string> out;
        for (const auto& s : middleware::inspect::soundStartLog())
            out.push_back(s.cue);
        return out;
    }

    static std::string dump(const engine::Node* node) { return engine::dumpSceneText(node); }
    // The first dump line of the node (its own line, without its children).
    static std::string line(const engine::Node* node) {
        std::string d = dump(node);
        return d.substr(0, d.find('\n'));
    }
    // The first node of that name under root, depth first.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        for (engine::Node* c : root->getChildren()) {
            if (c->getName() == name) return c;
            if (engine::Node* hit = find(c, name)) return hit;
        }
        return nullptr;
    }
    // How many characters of a typing label are shown.
    static int shownLetters(const CharByCharLabel* label) {
        int n = 0;
        for (const engine::Node* letter : testsupport::letterCells(label))
            if (line(letter).find("visible=false") == std::string::npos) ++n;
        return n;
    }

private:
    void startSound() {
        sound = std::make_unique<SoundCues>(std::vector<middleware::soundbank::Cue>{
            {1, "14005", 300, false, 1, 0}, {2, "v_guide", 2000, false, 2, 0}});
    }

    std::unique_ptr<SoundCues> sound;
    middleware::ManualClock soundClock{100.0};
};
