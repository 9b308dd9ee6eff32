// Storing what the designer chose in the calculation windows. The supply
// temperature: the manifolds' water temperature and the general data's
// design temperature and theoretical covering category go in together or not
// at all. A room's covering-change mark, a circuit's fixed values.
#include "data/TDMPannNew.h"

#include "data/ProjectTables.h"

#include <cmath>

namespace lumivara {

void TDMPannNew::storeSupplyTemperature(const SupplyTemperatureChoice& choice) {
    const double temperature = std::round(choice.temperature * 10) / 10;
    GeneralData data = generalData().value_or(GeneralData{});
    data.Temp_progetto = temperature;
    data.Rlambda_preventivo = choice.category;
    {
        Transaction transaction(connection_);
        using Scope = SupplyTemperatureChoice::Scope;
        if (choice.scope == Scope::OneManifold)
            connection_.exec("UPDATE TXCollettori SET Th2o = ? WHERE Codice = ?", {temperature, choice.manifold});
        else if (choice.scope == Scope::AllManifolds)
            connection_.exec("UPDATE TXCollettori SET Th2o = ?", {temperature});
        storeRecord(connection_, data);
        if (choice.record)
            storeSupplyChoice(connection_, *choice.record);
        transaction.commit();
    }
    loadSettings(data);
    setRecalculationPending();
}

void TDMPannNew::setCoveringChange(std::int64_t Amb, bool prepared) {
    connection_.exec("UPDATE TXAmbienti SET cambia_rivestimento = ? WHERE Amb = ?", {std::int64_t{prepared ? -1 : 0}, Amb});
    setRecalculationPending();
}

void TDMPannNew::storeCircuitOverride(Id id_circuito, double FXSupRicR, double FXSupRicM, double FXResPasso,
                                      double FXMarPasso, const std::string& cod_modifiche) {
    connection_.exec("UPDATE TXCircuiti SET FXSupRicR = ?, FXSupRicM = ?, FXResPasso = ?, FXMarPasso = ?, "
                     "cod_modifiche = ? WHERE id_circuito = ?",
                     {FXSupRicR, FXSupRicM, FXResPasso, FXMarPasso, cod_modifiche, id_circuito});
    setRecalculationPending();
}

} // namespace lumivara
