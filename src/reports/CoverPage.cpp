/*
 * Prints the technical report's cover page as one record for the "PAN_RAD1.prn" form, followed by
 * a form feed. Each edition has its own layout. Each builder places the project header's texts at
 * fixed offsets. A text of capacity n takes n + 1 bytes, so the 100-character fields start 101
 * bytes apart.
 */
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/TechnicalReport.h"

namespace lumivara {

namespace {

PrintRecordBuffer defaultCover(const ProjectHeader& h) {
    PrintRecordBuffer record(602);
    record.setText(0, 100, h.Progetto);
    record.setText(101, 100, h.Committente);
    record.setText(202, 100, h.Progettista);
    record.setText(303, 30, h.Revisione);
    record.setText(334, 30, dateText(h.Data));
    record.setText(365, 100, h.Realizzato1);
    record.setText(466, 30, dateText(h.DataRevisione));
    record.setText(497, 100, h.Realizzato2);
    // The int32 fills the record's last four bytes: 598 + 4 = 602.
    record.setInt32(598, 1);
    return record;
}

PrintRecordBuffer miradorCover(const ProjectHeader& h, const std::string& plantType) {
    // The last field, at 406 with capacity 50, ends at 406 + 51 = 457.
    PrintRecordBuffer record(457);
    record.setText(0, 100, h.Progetto);
    record.setText(101, 100, h.Committente);
    record.setText(202, 50, h.Tipodiopera);
    record.setText(253, 50, h.Direttoredellopera);
    record.setText(304, 50, plantType);
    record.setText(355, 50, dateText(h.Data));
    record.setText(406, 50, h.Progettista);
    return record;
}

PrintRecordBuffer korvelCover(const ProjectHeader& h) {
    // The final field, at 466 with capacity 100, ends at 466 + 101 = 567.
    PrintRecordBuffer record(567);
    record.setText(0, 30, h.Revisione);
    record.setText(31, 30, dateText(h.Data));
    record.setText(62, 100, h.Committente);
    record.setText(163, 100, h.Progetto);
    record.setText(264, 100, h.Progettista);
    record.setText(365, 100, h.Direttoredellopera);
    record.setText(466, 100, h.Realizzato1);
    return record;
}

} // namespace

void PrintCoverPage(const TechnicalReportData& data) {
    if (data.edition.is("MIRADOR_ESP"))
        PrintRecord(miradorCover(data.header, data.plantTypeDescription), "PAN_RAD1.prn", true);
    else if (data.edition.is("KORVEL"))
        PrintRecord(korvelCover(data.header), "PAN_RAD1.prn", true);
    else
        PrintRecord(defaultCover(data.header), "PAN_RAD1.prn", true);
    PrintFormFeed();
}

} // namespace lumivara
