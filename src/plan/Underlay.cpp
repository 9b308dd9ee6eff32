#include "plan/Underlay.h"

#include "app/TextOps.h"
#include "data/Database.h"

#include <fstream>
#include <sstream>

namespace lumivara {

namespace {

void createUnderlayTable(Database& project) {
    project.exec("CREATE TABLE IF NOT EXISTS TXUnderlays (IdPiano INTEGER PRIMARY KEY, Path TEXT, Kind INTEGER, "
                 "Page INTEGER, Bytes BLOB, X REAL, Y REAL, Scale REAL, Opacity REAL)");
}

} // namespace

std::optional<UnderlayKind> underlayKindOf(const std::string& path) {
    const std::string name = lowerAscii(path);
    auto endsWith = [&](const char* extension) { return name.ends_with(extension); };
    if (endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg"))
        return UnderlayKind::picture;
    if (endsWith(".pdf"))
        return UnderlayKind::pdf;
    if (endsWith(".dxf"))
        return UnderlayKind::dxf;
    return std::nullopt;
}

std::optional<Underlay> floorUnderlay(Database& project, std::int64_t IdPiano) {
    if (!project.tableExists("TXUnderlays"))
        return std::nullopt;
    Statement row = project.prepare(
        "SELECT Path, Kind, Page, Bytes, X, Y, Scale, Opacity FROM TXUnderlays WHERE IdPiano = ?");
    row.bind(1, IdPiano);
    if (!row.step())
        return std::nullopt;
    const std::int64_t kind = row.getInt(1);
    if (kind < 0 || kind > static_cast<std::int64_t>(UnderlayKind::dxf))
        return std::nullopt; // written by a later release: not ours to show
    return Underlay{IdPiano,          row.getText(0),   static_cast<UnderlayKind>(kind), row.getInt(2),
                    row.getBlob(3),   row.getDouble(4), row.getDouble(5),                row.getDouble(6),
                    row.getDouble(7)};
}

void storeUnderlay(Database& project, const Underlay& u) {
    createUnderlayTable(project);
    Statement insert = project.prepare("INSERT OR REPLACE INTO TXUnderlays (IdPiano, Path, Kind, Page, Bytes, X, Y, "
                                       "Scale, Opacity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, u.IdPiano).bind(2, u.Path).bind(3, static_cast<std::int64_t>(u.kind)).bind(4, u.Page);
    insert.bindBlob(5, u.Bytes).bind(6, u.X).bind(7, u.Y).bind(8, u.Scale).bind(9, u.Opacity);
    insert.run();
}

void setUnderlayOpacity(Database& project, std::int64_t IdPiano, double opacity) {
    if (project.tableExists("TXUnderlays"))
        project.exec("UPDATE TXUnderlays SET Opacity = ? WHERE IdPiano = ?", {opacity, IdPiano});
}

void removeUnderlay(Database& project, std::int64_t IdPiano) {
    if (project.tableExists("TXUnderlays"))
        project.exec("DELETE FROM TXUnderlays WHERE IdPiano = ?", {IdPiano});
}

std::string underlayBytes(const Underlay& underlay) {
    if (!underlay.Bytes.empty())
        return underlay.Bytes;
    std::ifstream in(underlay.Path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void rescaleUnderlay(Underlay& underlay, double fixedX, double fixedY, double pickedDistance, double trueDistance) {
    if (!(pickedDistance > 0) || !(trueDistance > 0))
        return;
    const double factor = trueDistance / pickedDistance;
    underlay.Scale *= factor;
    // The fixed point keeps its place: the origin moves towards or away from it.
    underlay.X = fixedX + (underlay.X - fixedX) * factor;
    underlay.Y = fixedY + (underlay.Y - fixedY) * factor;
}

} // namespace lumivara
