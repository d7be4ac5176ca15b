#pragma once
// The battle's effect layouts by number: "qef_<id>" and its variants "qef_<id>_<variant>".
#include <string>

namespace questeffect {

std::string file(int effectId);
std::string file(int effectId, int variant);
// Whether the layout is there to be read (the name without its ".ccbi").
bool exists(const std::string& layout);

} // namespace questeffect
