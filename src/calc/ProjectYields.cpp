/*
 * Builds the project's yields table and its JSON form. computeProjectYields loads the firm's
 * limits into the shared limits object and applies the project floor limit. It then computes rows
 * from the catalog and table cache for the system, screed thickness, room temperature and floor
 * limit of the general data. yieldsJson lists each row's spacing, label, covering resistance, K_H,
 * Resa and both zones.
 */
#include "calc/ProjectYields.h"

#include "app/Process.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"
#include "data/ProjectRecords.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace lumivara {

namespace {

// Floor temperatures of lower limits are shown for 5 W/m².
constexpr double kSmallestListedFlux = 5;

nlohmann::json zone(double roomTemperature, double qG, double deltaThetaG) {
    return {{"q_G", qG}, {"delta_theta_H_G", deltaThetaG},
            {"floor_temperature", yieldsFloorTemperature(roomTemperature, qG)}};
}

} // namespace

double yieldsFloorTemperature(double roomTemperature, double flux) {
    // Inverts q = 8.92·Δ^1.1. For example, 100 W/m² at a room of 20 °C gives (100/8.92)^(1/1.1) ≈
    // 9.0 K, so about 29.0 °C.
    return roomTemperature + std::pow(std::max(flux, kSmallestListedFlux) / 8.92, 1 / 1.1);
}

YieldsRequest yieldsRequest(const GeneralData& general) {
    return {general.cod_pav, general.Spes_massetto, general.TempAmb, static_cast<double>(general.Temp_pavimento)};
}

std::optional<std::vector<YieldsRow>> computeProjectYields(const GeneralData& general) {
    TFMax& limits = floorLimits();
    // Unlike the link's default floor temperature, this changes the shared limits object that
    // other calculations read.
    limits.LoadLimits(catalog().firm, false);
    limits.ApplyProjectFloorLimit(static_cast<double>(general.Temp_pavimento));
    return computeYieldsTable(catalog(), limits, tableCache().store(), yieldsRequest(general));
}

// The yields file sits in the process state folder.
std::string defaultYieldsFilePath() { return process().stateFolder + "/" + kYieldsFileName; }

nlohmann::json yieldsJson(const YieldsRequest& request, const std::vector<YieldsRow>& rows) {
    nlohmann::json listed = nlohmann::json::array();
    for (const YieldsRow& row : rows) {
        const SystemRow& r = row.detail.row;
        listed.push_back({{"spacing", r.spacing},
                          {"spacing_label", row.cells[4]},
                          {"R_lambda_B", r.coveringResistance},
                          {"K_H", r.kH},
                          {"Resa", row.resa},
                          {"occupied", zone(request.roomTemperature, r.qGOccupied, r.deltaThetaGOccupied)},
                          {"perimeter", zone(request.roomTemperature, r.qGPerimeter, r.deltaThetaGPerimeter)}});
    }
    return {{"system", request.systemCode},
            {"screed", request.screedThickness},
            {"room_temperature", request.roomTemperature},
            {"rows", listed}};
}

} // namespace lumivara
