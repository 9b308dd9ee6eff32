#pragma once
// The stored rolls with the circuits laid from each, as the roll printouts
// list them: roll ID, Codtubo, confez, scarto, Codamb, room Desc, Codxamb,
// Lungtot, id_circuito.

namespace lumivara {

inline constexpr const char* kRollCircuitsQuery =
    "SELECT TXROTOLI.ID, TXROTOLI.Codtubo, TXROTOLI.confez, TXROTOLI.scarto, TXCircuiti.Codamb, TXAmbienti.\"Desc\", "
    "TXCircuiti.Codxamb, TXCircuiti.Lungtot, TXCircuiti.id_circuito\n"
    "FROM (TXAmbienti INNER JOIN TXCircuiti ON TXAmbienti.Amb = TXCircuiti.Codamb) INNER JOIN TXROTOLI ON "
    "TXCircuiti.id_rotolo = TXROTOLI.ID\n"
    "ORDER BY TXROTOLI.ID, TXCircuiti.Codamb, TXAmbienti.\"Desc\", TXCircuiti.Codxamb;";

} // namespace lumivara
