// Filling the offer's parts of the bill document: the letterhead of the firm
// that sends it, the customer and offer block, and the figures below the
// net total (VAT rates, discount, transport).
#include "reports/TdPrint.h"

#include "app/FileOps.h"
#include "app/FirmDetails.h"
#include "app/Numbers.h"
#include "data/FirmSettingsReader.h"
#include "data/InMemoryCatalog.h"
#include "data/OfferHeader.h"
#include "data/ProjectRecords.h"
#include "data/TDMPannNew.h"
#include "reports/JpegSize.h"

#include <chrono>
#include <cstdio>
#include <algorithm>

namespace lumivara {

namespace {

// The logo's place in the letterhead, in twips (5.3 x 1.9 cm).
constexpr PictureSize kLogoBox{3000, 1100};

double cents(double value) { return roundHalfToEven(value * 100) / 100; }

std::string isoDate(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

std::chrono::year_month_day today() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

// "22 %", or every rate in increasing order when the lines differ.
std::string ratesText(const std::set<double>& rates) {
    std::string text;
    for (const double rate : rates)
        text += (text.empty() ? "" : " / ") + formatNumber(rate) + " %";
    return text;
}

} // namespace

// The firm's name defaults to the catalog's; a logo that is no readable
// JPEG is left out (the letterhead then shows the edition's picture).
void TdPrint::fillFirm() {
    const FirmDetails firm = readFirmDetails();
    std::string bytes;
    const std::optional<PictureSize> logo =
        firm.logo.empty() || !readFile(firm.logo, bytes) ? std::nullopt : jpegSize(bytes);
    const PictureSize box = logo ? fittedSize(*logo, kLogoBox) : PictureSize{};
    datasets_.TabDitta.append({{"Nome", firm.name.empty() ? catalog().firm.DescrDitta : firm.name},
                               {"Indirizzo", firm.address},
                               {"Telefono", firm.phone},
                               {"Email", firm.email},
                               {"PartitaIVA", firm.vatNumber},
                               {"Logo", logo ? firm.logo : std::string()},
                               {"LogoW", static_cast<long long>(box.width)},
                               {"LogoH", static_cast<long long>(box.height)}});
}

void TdPrint::fillOffer(const ProjectHeader& header) {
    const OfferHeader offer = readOfferHeader(project_.connection());
    // An offer is dated: the day it is printed unless the project gives one.
    const auto given = parseIsoDate(offer.Data_offerta);
    const std::chrono::year_month_day date = given ? *given : today();
    ReportValue validUntil;
    if (offer.Validita_offerta > 0)
        validUntil = isoDate(std::chrono::sys_days(date) + std::chrono::days(offer.Validita_offerta));
    datasets_.TabOfferta.append({{"Cliente", header.Committente},
                                 {"Indirizzo", offer.Indirizzo_committente},
                                 {"Numero", offer.Numero_offerta},
                                 {"Data", isoDate(date)},
                                 {"Validita", offer.Validita_offerta > 0 ? ReportValue(static_cast<long long>(offer.Validita_offerta)) : ReportValue{}},
                                 {"ValidaFino", validUntil},
                                 {"Pagamento", offer.Pagamento_offerta},
                                 {"Note", offer.Note_offerta}});
}

// Below the net total: the discount off it and the transport on it, when
// entered, and the VAT of what is left. The VAT of the lines (each rounded
// as the bill rounds it) loses the discount's share; the transport bears the
// highest rate of the bill.
void TdPrint::fillOfferFigures(const ProjectHeader& header, double net, double vat) {
    ReportDataset& totals = datasets_.TabPanTotali;
    if (totals.rowCount() == 0)
        return;
    const double percent = std::clamp(header.Sconto, 0.0, 100.0);
    const double transport = std::max(header.Trasporto, 0.0);
    const double discount = cents(net * percent / 100);
    const double rate = vatRates_.empty() ? 0 : *vatRates_.rbegin();
    const double offerVat = cents(vat - cents(vat * percent / 100) + cents(transport * rate / 100));
    const double taxable = cents(net - discount + transport);
    totals.setValue(0, "AliquotaIVA", ratesText(vatRates_));
    totals.setValue(0, "PercSconto", percent);
    totals.setValue(0, "Sconto", discount > 0 ? ReportValue(discount) : ReportValue{});
    totals.setValue(0, "Trasporto", transport > 0 ? ReportValue(transport) : ReportValue{});
    totals.setValue(0, "Imponibile", taxable);
    totals.setValue(0, "IVAOfferta", offerVat);
    totals.setValue(0, "TotaleOfferta", cents(taxable + offerVat));
    totals.setValue(0, "Variazioni", discount > 0 || transport > 0);
}

} // namespace lumivara
