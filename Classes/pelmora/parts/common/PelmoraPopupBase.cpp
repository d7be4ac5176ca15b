#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {
bool g_keepButtonActions = false;
}

void PopupButton::set_DoNowDeleteCallBack(bool keep) { g_keepButtonActions = keep; }
bool PopupButton::get_DoNowDeleteCallBack() { return g_keepButtonActions; }

PelmoraPopupBase* PelmoraPopupBase::create() { return engine::createAutoreleased<PelmoraPopupBase>(); }

PelmoraPopupBase::~PelmoraPopupBase() {
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
    for (auto& row : m_rows)
        for (auto& b : row)
            if (b.action) b.action->release();
}

bool PelmoraPopupBase::init() {
    if (!Node::init()) return false;
    initPopup();
    return true;
}

void PelmoraPopupBase::initPopup() {
    setVisible(false);
    setContentSize(engine::Director::getInstance()->getWinSize());
    m_state = kClosed;
}

void PelmoraPopupBase::setCallback(engine::CallFunc* openDone, engine::CallFunc* closeDone) {
    if (openDone) openDone->retain();
    if (closeDone) closeDone->retain();
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
    m_openDone = openDone;
    m_closeDone = closeDone;
}

void PelmoraPopupBase::open() {
    m_state = kOpening;
    setVisible(true);
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime),
                                       engine::CallFunc::create([this] { finishOpening(); })));
}

void PelmoraPopupBase::finishOpening() {
    m_state = kOpen;
    for (auto& i : m_lines) i.enabled = true;
    if (m_openDone) m_openDone->execute();
}

void PelmoraPopupBase::close() {
    if (m_state == kClosed || m_state == kClosing) return;
    m_state = kClosing;
    for (auto& i : m_lines) i.enabled = false;
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime),
                                       engine::CallFunc::create([this] { finishClosing(); })));
}

void PelmoraPopupBase::finishClosing() {
    m_state = kClosed;
    setVisible(false);
    // The close action may remove this popup: keep it alive until the call returns.
    retain();
    if (m_closeDone) m_closeDone->execute();
    release();
}

PelmoraPopupBase::Item* PelmoraPopupBase::addTitleString(std::string text, const engine::Color3B& colour,
                                                         std::string font, int size) {
    m_titles.push_back({std::move(text), colour, std::move(font), size, true});
    return &m_titles.back();
}

PelmoraPopupBase::Item* PelmoraPopupBase::addItemString(std::string text, const engine::Color3B& colour,
                                                        std::string font, int size) {
    m_lines.push_back({std::move(text), colour, std::move(font), size, true});
    return &m_lines.back();
}

PelmoraPopupBase::Item* PelmoraPopupBase::addAttentionString(std::string text, const engine::Color3B& colour,
                                                             std::string font, int size) {
    return addItemString(std::move(text), colour, std::move(font), size);
}

std::vector<PelmoraPopupBase::Button>* PelmoraPopupBase::addItemButtonGroupSettings(
    const std::vector<PopupCustomBtnSetting>& settings, const engine::Size& size) {
    std::vector<Button> row;
    for (const auto& s : settings) {
        if (s.action) s.action->retain();
        row.push_back({s.label, s.image, size, s.action});
    }
    m_rows.push_back(std::move(row));
    return &m_rows.back();
}

std::vector<PelmoraPopupBase::Button>* PelmoraPopupBase::addItemButtonGroupSettingsDefault(
    const PopupCustomBtnSetting& setting) {
    return addItemButtonGroupSettingsWidth(setting, 140.f);
}

std::vector<PelmoraPopupBase::Button>* PelmoraPopupBase::addItemButtonGroupSettingsWidth(
    const PopupCustomBtnSetting& setting, float width) {
    PopupCustomBtnSetting s = setting;
    s.image = kDefaultButtonImage;
    return addItemButtonGroupSettings({s}, engine::Size(width, 43.f));
}

void PelmoraPopupBase::runButton(Button& button) {
    engine::CallFunc* action = button.action;
    // An action that closes this popup again through the same button is not re-entered.
    if (!action || action == m_runningAction) return;
    if (!g_keepButtonActions) button.action = nullptr;
    retain();
    m_runningAction = action;
    action->execute();
    m_runningAction = nullptr;
    if (!g_keepButtonActions) action->release();
    release();
}

void PelmoraPopupBase::execSingleButtonPressed() {
    for (auto& row : m_rows) {
        if (row.empty()) continue;
        runButton(row.front());
        return;
    }
}

void PelmoraPopupBase::pressButton(std::size_t index) {
    if (m_state != kOpen) return;
    for (auto& row : m_rows) {
        if (row.empty()) continue;
        if (index < row.size()) runButton(row[index]);
        return;
    }
}

std::vector<std::string> PelmoraPopupBase::getButtonLabels() const {
    std::vector<std::string> labels;
    for (const auto& row : m_rows)
        for (const auto& b : row) labels.push_back(b.label);
    return labels;
}

void PelmoraPopupBase::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("state", m_state);
    for (const auto& t : m_titles) out.add("title", t.text);
    for (const auto& l : m_lines) out.add("line", l.text);
    for (const auto& b : getButtonLabels()) out.add("button", b);
}
