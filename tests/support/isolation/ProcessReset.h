#pragma once
// After every test the process is put back as a fresh one has it: each service, table,
// registry and worker thread the test brought up is dropped, so the next test, in any
// order and in the same process, starts from nothing. The listener that does it is
// installed by the tests' main (TestMain.cpp); the engine's part is built in, and each
// layer above adds its own steps (GameReset.cpp, HostReset.cpp).
namespace testsupport {

using ResetStep = void (*)();

// The layers that add steps, lowest first.
enum ResetLayer { kFileLayer = 1, kFrameworkLayer, kGameLayer, kHostLayer };

// Adds a step run after every test before the engine's own teardown; a higher layer's
// steps run first, as a layer goes before what it sits on. Meant for static construction:
// `[[maybe_unused]] const bool added = testsupport::addResetStep(kGameLayer, &f);`.
bool addResetStep(ResetLayer layer, ResetStep step);

// Runs every step, then the engine's teardown. Tests need not call it: the listener
// does after each one.
void resetProcessState();

// Appends the listener to GoogleTest's (the tests' main calls it once).
void installProcessReset();

// Gives the process a temporary folder of its own, as TMPDIR, before any test runs: ctest
// runs test processes side by side, and the engine's writable folder and every scratch
// folder are made under it, so one process cannot remove another's files. The folder goes
// when the run passed and is kept, with its path printed, when it failed (pictures of a
// failed comparison are in it). The tests' main calls begin once, finish with its result.
void beginProcessTempFolder();
void finishProcessTempFolder(bool passed);

} // namespace testsupport
