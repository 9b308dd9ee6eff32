// Which export a file name asks for, and what a window shows for each.
#include "quantities/BillExports.h"

#include "app/Messages.h"
#include "app/TextOps.h"

#include <filesystem>

namespace lumivara::quantities {

namespace {

struct ExportKind {
    BillExportFormat format;
    const char* extension;
    const char* caption;       // the button's own caption when not a message
    MessageId captionMessage;  // else this
    MessageId filterMessage;
};

// "txt" and "mbd" are the captions page-layout users know those buttons by.
constexpr ExportKind kKinds[] = {
    {BillExportFormat::Text, "txt", "txt", {}, 3858_msg},
    {BillExportFormat::LayoutDatabase, "db", "mbd", {}, 3858_msg},
    {BillExportFormat::Csv, "csv", nullptr, 95051_msg, 95053_msg},
    {BillExportFormat::Xlsx, "xlsx", nullptr, 95052_msg, 95054_msg},
};

const ExportKind& kindOf(BillExportFormat format) {
    for (const auto& kind : kKinds)
        if (kind.format == format)
            return kind;
    return kKinds[0];
}

} // namespace

std::optional<BillExportFormat> billExportFormatForPath(const std::string& path) {
    const std::string extension = lowerAscii(std::filesystem::path(path).extension().string());
    for (const auto& kind : kKinds)
        if (extension == std::string(".") + kind.extension)
            return kind.format;
    return std::nullopt;
}

bool exportBill(Database& project, const std::string& path, BillExportFormat format) {
    switch (format) {
    case BillExportFormat::Text:
        return exportBillText(project, path);
    case BillExportFormat::LayoutDatabase:
        return exportBillLayoutDatabase(project, path, layoutTemplatePath());
    case BillExportFormat::Csv:
        return exportBillCsv(project, path);
    case BillExportFormat::Xlsx:
        return exportBillXlsx(project, path);
    }
    return false;
}

std::string billExportButtonCaption(BillExportFormat format) {
    const ExportKind& kind = kindOf(format);
    return kind.caption ? std::string(kind.caption) : msg(kind.captionMessage);
}

const char* billExportExtension(BillExportFormat format) { return kindOf(format).extension; }

std::string billExportFileFilter(BillExportFormat format) {
    const ExportKind& kind = kindOf(format);
    return msg(kind.filterMessage) + " (*." + kind.extension + ")";
}

} // namespace lumivara::quantities
