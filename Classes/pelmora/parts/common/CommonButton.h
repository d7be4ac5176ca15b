#pragma once
// A labelled button part: plays the confirm cue and calls its callback when pressed.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class CommonButton : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/CommonButton";
    static CommonButton* createNode();
    // Null when the layout does not load as a common button.
    static CommonButton* create(const std::string& label);
    const char* getTypeName() const override { return "CommonButton"; }
    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual std::function<void(CommonButton*)> getCallback() const { return m_callback; }
    virtual void setCallback(std::function<void(CommonButton*)> callback) {
        m_callback = std::move(callback);
    }

private:
    std::function<void(CommonButton*)> m_callback;
};

class CommonButtonLoader : public engine::NodeLoader {
public:
    static CommonButtonLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
