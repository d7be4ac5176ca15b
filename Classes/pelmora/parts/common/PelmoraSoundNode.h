#pragma once
// An invisible node through which a layout's timeline plays or stops sounds: a keyframe
// that makes it visible fires the cues of its custom properties ("SE", "ONCE_SE",
// "BGM", "VOICE", "STOP_SE", "STOP_BGM", "STOP_VOICE"). Its own visibility never changes.
#include <set>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace testsupport {
struct TestAccess;
}

class PelmoraSoundNode : public CoreCCBNode {
public:
    static PelmoraSoundNode* create();
    ~PelmoraSoundNode() override;
    const char* getTypeName() const override { return "PelmoraSoundNode"; }

    void setVisible(bool visible) override;
    bool onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;

    void playSeSound();
    void clearOnceSeList(float delta);

private:
    friend struct testsupport::TestAccess;

    std::string m_seCue;
    std::string m_bgmCue;
    std::string m_voiceCue;
    bool m_stopSe = false;
    bool m_once = false;
    bool m_stopBgm = false;
    bool m_stopVoice = false;

    // "ONCE_SE" cues played in the last 0.2 s, shared by every sound node.
    static std::set<std::string> s_onceSeList;
};

PELMORA_NAMED_NODE_LOADER(PelmoraSoundNodeLoader, PelmoraSoundNode, engine::NodeLoader);
