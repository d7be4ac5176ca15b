#pragma once
// One log line per missing file: the battle asks for the same absent art every turn, and
// a picture passes the file layer, the texture cache and the layout reader on its way.
#include <string>

namespace engine {

// True the first time a name is reported missing (the caller then logs it), false after.
bool firstReportOfMissingFile(const std::string& name);

// Forgets every report: the engine's shutdown calls it, so the next start logs afresh.
void forgetMissingFileReports();

} // namespace engine
