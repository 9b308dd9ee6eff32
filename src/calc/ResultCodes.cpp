/*
 * Maps a result code to the fixed text shown for it. The text is empty for kResultOk,
 * kResultCircuit, kResultUnsized and any value without a case. Each view points at a string
 * literal, so it stays valid after the call.
 */
#include "calc/ResultCodes.h"

namespace lumivara {

std::string_view resultCodeText(int code) {
    switch (code) {
    case kResultPressureDrop: return "La perdita di carico supera i limiti";
    case kResultLength: return "La lunghezza dei circuiti supera i limiti";
    case kResultNotNeeded: return "Circuito Non necessario";
    case kResultNotRequired: return "Circuito Non Richiesto";
    case kResultPowerShortfall: return "Pot.Insuff./Temp.Mand.bassa";
    case kResultFloorTemperature: return "La temperatura pavimento supera i limiti";
    default: return "";
    }
}

} // namespace lumivara
