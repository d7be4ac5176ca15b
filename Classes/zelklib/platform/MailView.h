#pragma once
// The native mail composer opened over the game. Its answer arrives as "MailEvent".
#include <string>

#include "engine/base/Ref.h"

extern "C" void mailOpen(const char* text);

class MailView : public engine::Ref {
public:
    static const char* const MAIL_EVENT;

    static MailView* sharedMailView();
    static MailView* create();

    bool init() { return true; }
    bool open(const std::string& text);
    void close() { m_open = false; }
    bool isOpen() const { return m_open; }
    // The text of the last mail the composer sent; empty before any.
    static void getText(std::string& out);
    // Main thread: the mail entry records what the composer sent.
    static void setReceivedText(const std::string& text);

    ~MailView() override = default;

private:
    MailView() = default;
    bool m_open = false;
};
