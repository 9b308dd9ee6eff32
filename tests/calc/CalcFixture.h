#pragma once
// A small catalog for the calculation tests: one 16×2 PE-X pipe on a 50 mm
// pitch panel in cement screed (λ 1.2), spacing rules 50…300 mm for firm
// "QVZ", and the limits of a typical edition (9 K / 15 K above the room in
// mode 1 up to 20 °C, 29 °C / 35 °C absolute above it, 33 °C in bathrooms).

#include "calc/CalculationSheet.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivara::test {

// A rule of firm "QVZ" allowing the spacing everywhere, 10 % longer in practice.
inline TabTeoPra allowingRule(int spacing) {
    TabTeoPra rule;
    rule.Pas = spacing;
    rule.Teo = 1;
    rule.Pra = 1.1;
    rule.aumento_emissione = 1;
    rule.Pasnom = std::to_string(spacing / 10);
    rule.res_prg = rule.res_manuale = rule.marg_prg = rule.marg_manuale = true;
    rule.Ditta = "QVZ";
    return rule;
}

inline InMemoryCatalog calcCatalog() {
    InMemoryCatalog c;
    Panel panel;
    panel.cod_calcolo = "P50";
    panel.desc = "Panel 50 mm pitch";
    panel.Pas = 50;
    panel.Resistenza = 0.75;
    c.panels.push_back(panel);
    Pipe pipe;
    pipe.cod_calcolo = "PEX16";
    pipe.desc = "PE-X 16x2";
    pipe.diame = 16;
    pipe.spess = 2;
    pipe.rugosita = 0.007;
    pipe.Conduttivita = 0.35;
    c.pipes.push_back(pipe);
    tabTabxC system;
    system.CodPav = "SYS16";
    system.Descr = "Panel 50 + PE-X 16";
    system.Codpann = "P50";
    system.Codtubo = "PEX16";
    system.codditta = "QVZ";
    system.LambdaE = 1.2;
    c.systems.push_back(system);
    for (int spacing = 50; spacing <= 300; spacing += 50)
        c.spacingRules.push_back(allowingRule(spacing));
    FirmSettings& f = c.firm;
    f.Codditta = "QVZ";
    f.Max_deltaK_in_res = 9;
    f.Max_deltaK_in_marg = 15;
    f.Max_tempav_in_res = 29;
    f.Max_tempav_in_marg = 35;
    f.Max_tempav_in_wc = 33;
    f.temp_soglia_per_il_calcolo = 20;
    f.temp_se_minoresoglia = 1;
    f.temp_se_maggioresoglia = 2;
    f.temp_se_wc = 2;
    f.min_lung_circuito_avverti = 10;
    f.Min_supmarg_in_separati = 5;
    f.Resistenza_terreno = 1;
    return c;
}

inline SizingRoom calcRoom(double area, double perimeterArea, double demand) {
    SizingRoom room;
    room.input.Amb = 1;
    room.input.desc = "Living";
    room.input.SupT = room.input.suppan = area;
    room.input.Supmarg = perimeterArea;
    room.input.PTot = demand;
    room.input.Temper_Ambiente = 20;
    room.input.TSot = 20;
    room.input.TipoPav = "sys16 ";
    room.input.spes_massetto = 45;
    room.input.rlambda = 0.10;
    return room;
}

inline DesignParameters calcDesign() {
    DesignParameters d;
    d.supplyTemperature = 40;
    d.maxCircuitLength = 100;
    d.maxPressureDrop = 25;
    d.sigmaMinDesign = d.sigmaMin = 3;
    d.sigmaMaxDesign = d.sigmaMax = 8;
    return d;
}

// A sheet attached to a catalog and limits, ready for rooms.
struct CalcBench {
    InMemoryCatalog catalog = calcCatalog();
    TFMax limits;
    TableCache cache;
    OBJrette sheet;

    CalcBench() {
        limits.LoadLimits(catalog.firm, false);
        sheet.environment.catalog = &catalog;
        sheet.environment.limits = &limits;
        sheet.environment.edition = "CQVZ";
        sheet.environment.design = calcDesign();
    }

    // Limits, table, curve and sheet of a room; false when its table fails.
    bool prepare(SizingRoom& room, bool roomSizing = true) {
        limits.SetRoomLimits(room.input.Temper_Ambiente, room.input.wc);
        auto lookup = cache.FindOrBuildTable(room, catalog, limits);
        if (lookup.entry == 0)
            return false;
        sheet.LoadRoomIntoSheet(room);
        sheet.BuildRoomCurve(room, cache.entry(lookup.entry), cache.store(), roomSizing);
        return true;
    }

    void size(SizingRoom& room, bool designRoom = false) {
        ASSERT_TRUE(prepare(room));
        sheet.SizeRoom(designRoom, 0);
        sheet.StoreRoomResults(room);
    }
};

} // namespace lumivara::test
