#include "ui/BillPrintCommand.h"

#include "app/Process.h"
#include "app/Startup.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "reports/TdPrint.h"
#include "ui/TF_opzioni_stampa_cm.h"

namespace lumivara::ui {

bool runBillPrintCommand(QWidget* parent, const std::string& output) {
    BillDocumentPlaces places = billDocumentPlaces(process().language);
    if (!output.empty())
        places.outputPath = output;
    TF_opzioni_stampa_cm options(dataModule(), catalog().firm, programData(), places.attachmentFolders.front(), parent);
    if (options.exec() != QDialog::Accepted)
        return false;
    TdPrint print(dataModule(), places);
    const bool written = print.PrintBillOfQuantities(options.options());
    print.ClearReportData();
    return written;
}

} // namespace lumivara::ui
