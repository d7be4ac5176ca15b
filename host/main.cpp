// Desktop host of the Pelmora core: runs the app headless.
#include "engine/platform/SanitizerDefaults.h"
#include "host/src/HostMain.h"

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    return host::hostMain(argc, argv);
}
