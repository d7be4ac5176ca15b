// Desktop host of the Pelmora core: runs the app headless.
#include "host/src/HostMain.h"

int main(int argc, char** argv) {
    return host::hostMain(argc, argv);
}
