#pragma once
// The manufacturer's catalog as the calculation reads it: panels, pipes,
// systems, manifold types with their valve positions, spacing rules, level
// names and the firm's settings. Filled once per process from the working
// catalog (loadCatalog in CatalogAccess.h); field names are the catalog's
// column names so the calculation reads them without translation.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// "AQVYArtpann": a floor panel.
struct Panel {
    std::string cod_calcolo;       // at most 20 characters
    std::string desc;              // at most 50
    int Pas = 0;                   // pitch (mm): every spacing is a multiple of it
    double Resistenza = 0;         // thermal resistance (m²K/W)
    double Lambda = 0;             // stud material conductivity (W/mK); 0 when the catalog lacks the column
    double HBugna = 0;             // stud height (mm)
    double MassettoSottoTubo = 0;  // screed below the pipe (mm)
    double Percentuale = 0;        // share of the layer taken by studs (fraction)
    bool doppioAttacco = false;    // allows double connections
};

// "AQVYArttubi": a pipe.
struct Pipe {
    std::string cod_calcolo;  // at most 20
    std::string desc;         // at most 50
    double diame = 0;         // outer diameter (mm)
    double spess = 0;         // wall thickness (mm)
    double rugosita = 0;      // roughness (mm)
    double Conduttivita = 0;  // wall conductivity (W/mK)
    double arvalv1 = 0;
    double arvalv2 = 0;
};

// "AQVYSistema": a panel + pipe + screed combination.
struct tabTabxC {
    std::string CodPav;   // at most 20
    std::string Descr;    // at most 50
    std::string Codpann;  // at most 20
    std::string Codtubo;  // at most 20
    std::string codditta; // firm whose spacing rules apply
    double LambdaE = 0;   // screed conductivity (W/mK)
};

// "AQVYDATIVALV": one position of a manifold type's valve.
struct ValvePosition {
    std::string Posiz;  // label, at most 8
    double kv = 0;      // "kv3"
    double Portata = 0; // 0 when the catalog lacks the column
};

// "AQVYDATI_colle": a manifold type.
struct TDati_tecnici_collettore {
    static constexpr std::size_t maxPositions = 50;

    std::string c1;         // type code, at most 50
    int um = 0;             // unit system of the coefficients (1, 2 or 3)
    double tdmax = 0;       // largest pipe outer diameter the type takes (mm)
    double dpc1 = 0, dpc2 = 0, dpc3 = 0; // body coefficients
    double dpd1 = 0, dpd2 = 0, dpd3 = 0; // lockshield coefficients
    std::string Nome;
    int TipoTaratura = 0;   // 0 valve positions, 1 flow setting
    std::vector<ValvePosition> positions; // position n is positions[n - 1]; at most maxPositions

    bool empty() const { return c1.empty() && positions.empty(); }
};

// "AQVYteopra": a spacing rule of one firm.
struct TabTeoPra {
    int Pas = 0;                 // spacing (mm)
    double Teo = 0;              // theoretical length factor
    double Pra = 0;              // practical length factor
    double aumento_emissione = 0;
    std::string Pasnom;          // nominal label, at most 8
    bool res_prg = false;        // calculation may choose it, occupied zone
    bool res_manuale = false;    // user may fix it, occupied zone
    bool marg_prg = false;       // calculation may choose it, perimeter zone
    bool marg_manuale = false;   // user may fix it, perimeter zone
    int passominimo = 0;
    std::string Ditta;
    double calcoloLambda = 0;    // 0 when the catalog lacks the column
};

// First row of "AQVYELDITTE".
struct FirmSettings {
    std::string Codditta;
    std::string DescrDitta;
    double KV1 = 0, KV2 = 0, KV3 = 0;
    std::string um_perdita;
    std::string um_portata;
    std::string impianto;                  // building type of a new project
    int Tmandata1 = 0;                     // lowest supply temperature offered (°C)
    int Tmandata2 = 0;                     // highest supply temperature offered (°C)
    bool Tmandata_modifica = false;
    bool vis_form_u_temp = false;
    bool Cambia_temp_auto = false;
    bool Cambia_temp_auto_solo_sfav = false;
    int Nmax_uscite_colle = 0;
    int Defa_uscite_colle = 0;
    bool computo_di_massimavis = false;
    bool computo_di_massimastampa = false;
    bool computo_IVA_vis = false;
    bool ScontoTrasporto = false;
    double Min_supmarg_in_separati = 0;    // m²
    bool Viscambia_rivestimento = false;
    bool circ_separati = false;
    int min_lung_circuito_avverti = 0;     // m
    int min_lung_circuito_cancella = 0;    // m
    bool usa29_se_minore20 = false;
    bool usa29_se_maggiore20 = false;
    int CD_Valuta_nazionale = 0;
    double Max_deltaK_in_res = 0;          // K
    double Max_deltaK_in_marg = 0;         // K
    double Max_tempav_in_res = 0;          // °C
    double Max_tempav_in_marg = 0;         // °C
    double Max_tempav_in_wc = 0;           // °C
    int temp_soglia_per_il_calcolo = 0;    // °C
    int temp_soglia_per_il_calcolo_wc = 0; // °C
    int temp_se_minoresoglia = 0;          // limit mode 1 or 2
    int temp_se_maggioresoglia = 0;
    int temp_se_wc = 0;
    double Resistenza_terreno = 0;         // m²K/W
    bool Doppia_valuta = false;
    std::optional<std::chrono::year_month_day> DF_Valuta_nazionale; // currency changeover date
    bool Scelta_collettore_prima = false;
    bool Stampa_immagini_ripetute = false;
    int Ordinamento_articoli = 0;          // 0 "dbREVE", 1 "importanza", 2 "Codice"
    bool filtra_impianti = false;
};

// The bill-of-quantities price column for a given day: "PrezzoUN", or
// "PrezzoUN_Euro" once a dual-currency firm has reached its changeover date.
std::string choosePriceColumn(const FirmSettings& firm, std::chrono::year_month_day today);

struct InMemoryCatalog {
    static constexpr int manifoldTypeCount = 20; // type 20 is the fallback of the type choice
    static constexpr std::size_t maxLevelNames = 13;

    std::vector<Panel> panels;
    std::vector<Pipe> pipes;
    std::vector<tabTabxC> systems;
    std::array<TDati_tecnici_collettore, manifoldTypeCount> manifoldTypes; // type n is manifoldTypes[n - 1]
    int loadedManifoldTypes = 0;
    std::vector<TabTeoPra> spacingRules;
    std::vector<std::string> levelNames; // "AQVY_filtri.LivelloT", at most 50 characters each
    FirmSettings firm;
    std::string priceColumn = "PrezzoUN";

    // Exact code comparison, first match wins; nullptr when there is none.
    const Panel* findPanel(std::string_view cod_calcolo) const;
    const Pipe* findPipe(std::string_view cod_calcolo) const;
    const tabTabxC* findSystem(std::string_view CodPav) const;
    // Type by number 1..20; nullptr outside that range.
    const TDati_tecnici_collettore* manifoldType(int number) const;
};

// The process-wide catalog.
InMemoryCatalog& catalog();

// Filled by the calculation: clears its cached tables when the catalog is
// (re)loaded. Called in the loading order (index objects before panels, the
// heat-output cache after systems); either may be empty.
struct CatalogLoadHooks {
    void (*resetIndexObjects)() = nullptr;
    void (*resetHeatOutputCache)() = nullptr;
};
CatalogLoadHooks& catalogLoadHooks();

} // namespace lumivara
