#pragma once
// The yields table of the open project's default system, one model for the
// window, the file "rese_out.txt" and the command line's JSON: every listed
// row with its spacing, covering resistance, K_H, the rule's output and per
// zone the limit flux, limit temperature difference and floor temperature.

#include "calc/YieldsTable.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct GeneralData;

// The general data's system, screed, room temperature and floor limit.
YieldsRequest yieldsRequest(const GeneralData& general);

// The table for the general data's system, screed and room temperature,
// under the firm's limits with the project's floor limit in force; nothing
// when the system, its panel or its pipe is missing.
std::optional<std::vector<YieldsRow>> computeProjectYields(const GeneralData& general);

// Where the window and the command write "rese_out.txt" by default.
std::string defaultYieldsFilePath();

// Floor temperature at a limit flux, as the table lists it.
double yieldsFloorTemperature(double roomTemperature, double flux);

// {"system", "screed", "room_temperature", "rows": [{"spacing", "spacing_label",
// "R_lambda_B", "K_H", "Resa", "occupied": {"q_G", "delta_theta_H_G",
// "floor_temperature"}, "perimeter": {…}}]}
nlohmann::json yieldsJson(const YieldsRequest& request, const std::vector<YieldsRow>& rows);

} // namespace lumivara
