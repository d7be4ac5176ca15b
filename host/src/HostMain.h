#pragma once

namespace host {

// Parses the command line, launches the application delegate, runs frames and exits.
int hostMain(int argc, char** argv);

} // namespace host
