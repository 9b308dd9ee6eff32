/*
 * One shared ProcessState, made on the first call of process() and kept for the program's whole
 * life.
 */
#include "app/Process.h"

namespace lumivara {

ProcessState& process() {
    static ProcessState state;
    return state;
}

} // namespace lumivara
