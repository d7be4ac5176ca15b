#include "Classes/pelmora/constants/NameConstants.h"

// The names of no class of their own; every other class keeps its names in its own source file.
namespace names {

namespace BeginnerLessonTopLayer {
const std::string LESSON_DETAIL_POPUP = "lessonDetailPopup";
const std::string HOW_TO_LESSON_POPUP = "howToLessonPopup";
const std::string CAUTION_POPUP = "cautionPopup";
const std::string CLEAR_POPUP = "clearPopup";
const std::string KIRA_PARTICLE = "images/effects/particles/beginner_kira.plist";
} // namespace BeginnerLessonTopLayer

namespace SupportMail {
const std::string& address() {
    static const std::string mail = "support@pelmora.example";
    return mail;
}
} // namespace SupportMail

} // namespace names
