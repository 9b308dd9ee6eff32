#include "plan/DxfReader.h"

#include "app/Messages.h"
#include "app/TextOps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

namespace lumivara {

namespace {

// One code/value pair of the file; `line` is the line of its code.
struct Group {
    int code = 0;
    std::string value;
    int line = 0;
};

// An entity with its groups; a POLYLINE carries its VERTEX entities.
struct Entity {
    std::string type;
    std::vector<Group> groups;
    std::vector<Entity> vertices;
    int line = 0;

    const Group* find(int code) const {
        for (const Group& g : groups)
            if (g.code == code)
                return &g;
        return nullptr;
    }
    double number(int code, double fallback) const;
    std::string text(int code, const std::string& fallback = {}) const {
        const Group* g = find(code);
        return g ? g->value : fallback;
    }
};

double parseNumber(const Group& g) {
    double value = 0.0;
    const char* first = g.value.data();
    const char* last = first + g.value.size();
    if (!g.value.empty() && *first == '+')
        ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw DxfReadError(g.line, msg(98502_msg) + " (" + g.value + ")");
    return value;
}

double Entity::number(int code, double fallback) const {
    const Group* g = find(code);
    return g ? parseNumber(*g) : fallback;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    std::size_t start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::vector<Group> readGroups(const std::string& text) {
    std::vector<Group> groups;
    std::istringstream in(text);
    std::string codeLine, valueLine;
    int line = 0;
    while (std::getline(in, codeLine)) {
        ++line;
        std::string code = trimmed(codeLine);
        if (code.empty() && in.peek() == std::char_traits<char>::eof())
            break; // a final empty line
        Group g{.line = line};
        auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), g.code);
        if (error != std::errc() || end != code.data() + code.size())
            throw DxfReadError(line, msg(98501_msg) + " (" + code.substr(0, 40) + ")");
        if (!std::getline(in, valueLine))
            throw DxfReadError(line, msg(98505_msg));
        ++line;
        g.value = trimmed(valueLine);
        groups.push_back(std::move(g));
        if (groups.back().code == 0 && groups.back().value == "EOF")
            break;
    }
    return groups;
}

// The entity whose 0-group is groups[i]; leaves i at the next 0-group.
Entity readEntity(const std::vector<Group>& groups, std::size_t& i) {
    Entity e{.type = groups[i].value, .line = groups[i].line};
    for (++i; i < groups.size() && groups[i].code != 0; ++i)
        e.groups.push_back(groups[i]);
    return e;
}

// Reads entities from groups[i] on, up to (not including) a 0-group whose
// value is `stop`; POLYLINE takes its vertices up to SEQEND.
std::vector<Entity> readEntities(const std::vector<Group>& groups, std::size_t& i, const std::string& stop) {
    std::vector<Entity> entities;
    auto readOne = [&]() { return readEntity(groups, i); };
    while (i < groups.size()) {
        if (groups[i].code != 0) {
            ++i;
            continue;
        }
        const std::string& type = groups[i].value;
        if (type == stop || type == "ENDSEC" || type == "EOF")
            break;
        Entity entity = readOne();
        if (entity.type == "POLYLINE") {
            while (i < groups.size() && groups[i].value == "VERTEX")
                entity.vertices.push_back(readOne());
            if (i < groups.size() && groups[i].value == "SEQEND")
                readOne();
        }
        entities.push_back(std::move(entity));
    }
    return entities;
}

// x' = a·x + b·y + c, y' = d·x + e·y + f
struct Affine {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    PlanPoint apply(PlanPoint p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
    Affine then(const Affine& inner) const { // this ∘ inner
        return {a * inner.a + b * inner.d, a * inner.b + b * inner.e, a * inner.c + b * inner.f + c,
                d * inner.a + e * inner.d, d * inner.b + e * inner.e, d * inner.c + e * inner.f + f};
    }
    static Affine translate(double x, double y) { return {1, 0, x, 0, 1, y}; }
    static Affine scale(double x, double y) { return {x, 0, 0, 0, y, 0}; }
    static Affine rotate(double degrees) {
        double r = degrees * std::numbers::pi / 180.0;
        return {std::cos(r), -std::sin(r), 0, std::sin(r), std::cos(r), 0};
    }
};

// Entities drawn in their own coordinate system with an extrusion pointing
// down (a mirrored copy in many drawings) read with x mirrored.
Affine objectSystem(const Entity& e) { return e.number(230, 1.0) < 0 ? Affine::scale(-1, 1) : Affine{}; }

constexpr double kMaxArcStep = 5.0 * std::numbers::pi / 180.0;

int arcSteps(double sweep) { return std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kMaxArcStep))); }

// Points of the segment from p1 to p2 after p1, bulged into an arc whose
// included angle is 4·atan(bulge), counter-clockwise when positive.
void appendSegment(std::vector<PlanPoint>& out, PlanPoint p1, PlanPoint p2, double bulge) {
    if (bulge != 0.0) {
        double angle = 4.0 * std::atan(bulge);
        double dx = p2.x - p1.x, dy = p2.y - p1.y;
        double chord = std::hypot(dx, dy);
        if (chord > 0.0) {
            double offset = (chord / 2.0) / std::tan(angle / 2.0);
            PlanPoint centre{(p1.x + p2.x) / 2.0 - dy / chord * offset, (p1.y + p2.y) / 2.0 + dx / chord * offset};
            int steps = arcSteps(angle);
            for (int k = 1; k < steps; ++k) {
                double t = angle * k / steps;
                double rx = p1.x - centre.x, ry = p1.y - centre.y;
                out.push_back({centre.x + rx * std::cos(t) - ry * std::sin(t),
                               centre.y + rx * std::sin(t) + ry * std::cos(t)});
            }
        }
    }
    out.push_back(p2);
}

std::vector<PlanPoint> arcPoints(PlanPoint centre, double radius, double startDegrees, double sweepDegrees) {
    std::vector<PlanPoint> points;
    double start = startDegrees * std::numbers::pi / 180.0, sweep = sweepDegrees * std::numbers::pi / 180.0;
    int steps = arcSteps(sweep);
    for (int k = 0; k <= steps; ++k) {
        double t = start + sweep * k / steps;
        points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
    return points;
}

struct VertexList {
    std::vector<PlanPoint> points;
    std::vector<double> bulges;
};

// LWPOLYLINE lists its vertices as repeated 10/20 pairs, a 42 bulge after
// the vertex it belongs to.
VertexList lightweightVertices(const Entity& e) {
    VertexList list;
    for (const Group& g : e.groups) {
        if (g.code == 10) {
            list.points.push_back({parseNumber(g), 0.0});
            list.bulges.push_back(0.0);
        } else if (g.code == 20 && !list.points.empty()) {
            list.points.back().y = parseNumber(g);
        } else if (g.code == 42 && !list.bulges.empty()) {
            list.bulges.back() = parseNumber(g);
        }
    }
    return list;
}

VertexList polylineVertices(const Entity& e) {
    VertexList list;
    for (const Entity& v : e.vertices) {
        if (static_cast<int>(v.number(70, 0)) & 16)
            continue; // a spline's control point, not on the curve
        list.points.push_back({v.number(10, 0), v.number(20, 0)});
        list.bulges.push_back(v.number(42, 0));
    }
    return list;
}

struct Block {
    PlanPoint base;
    std::vector<Entity> contents;
};

using Blocks = std::map<std::string, Block>; // by upper-case name: names are case-blind

Blocks readBlocks(const std::vector<Group>& groups, std::size_t& i) {
    Blocks blocks;
    while (i < groups.size() && !(groups[i].code == 0 && groups[i].value == "ENDSEC")) {
        if (groups[i].code != 0 || groups[i].value != "BLOCK") {
            ++i;
            continue;
        }
        Entity header = readEntity(groups, i);
        Block block{{header.number(10, 0), header.number(20, 0)}, readEntities(groups, i, "ENDBLK")};
        if (i < groups.size() && groups[i].value == "ENDBLK")
            readEntity(groups, i);
        blocks[upperAscii(header.text(2))] = std::move(block);
    }
    return blocks;
}

class PathMaker {
public:
    PathMaker(const Blocks& blocks, std::vector<DxfPath>& out) : blocks_(blocks), out_(out) {}

    void add(const Entity& e, const Affine& toWorld, const std::string& insertLayer, int depth) {
        if (e.number(67, 0) != 0)
            return; // paper space: a sheet layout, not the plan
        std::string layer = e.text(8, "0");
        if (layer == "0" && !insertLayer.empty())
            layer = insertLayer; // block contents on layer 0 take the reference's layer
        Affine world = toWorld.then(objectSystem(e));
        if (e.type == "LINE") {
            emit(layer, {{e.number(10, 0), e.number(20, 0)}, {e.number(11, 0), e.number(21, 0)}}, false, toWorld);
        } else if (e.type == "LWPOLYLINE") {
            addPolyline(layer, lightweightVertices(e), static_cast<int>(e.number(70, 0)) & 1, world);
        } else if (e.type == "POLYLINE") {
            int flags = static_cast<int>(e.number(70, 0));
            if (!(flags & (16 | 64))) // meshes are not outlines
                addPolyline(layer, polylineVertices(e), flags & 1, (flags & 8) ? toWorld : world);
        } else if (e.type == "CIRCLE") {
            auto points = arcPoints({e.number(10, 0), e.number(20, 0)}, e.number(40, 0), 0.0, 360.0);
            points.pop_back();
            emit(layer, std::move(points), true, world);
        } else if (e.type == "ARC") {
            double start = e.number(50, 0), end = e.number(51, 360);
            double sweep = std::fmod(end - start, 360.0);
            if (sweep <= 0.0)
                sweep += 360.0;
            emit(layer, arcPoints({e.number(10, 0), e.number(20, 0)}, e.number(40, 0), start, sweep), false, world);
        } else if (e.type == "INSERT") {
            addInsert(e, layer, world, depth);
        }
    }

private:
    void addPolyline(const std::string& layer, const VertexList& list, bool closed, const Affine& world) {
        if (list.points.empty())
            return;
        std::vector<PlanPoint> points{list.points.front()};
        std::size_t n = list.points.size();
        for (std::size_t k = 1; k < n; ++k)
            appendSegment(points, list.points[k - 1], list.points[k], list.bulges[k - 1]);
        if (closed && n > 1) {
            appendSegment(points, list.points[n - 1], list.points[0], list.bulges[n - 1]);
            points.pop_back(); // the first point again
        }
        emit(layer, std::move(points), closed, world);
    }

    void addInsert(const Entity& e, const std::string& layer, const Affine& world, int depth) {
        constexpr int kDeepestNesting = 16;
        std::string name = e.text(2);
        auto block = blocks_.find(upperAscii(name));
        if (block == blocks_.end())
            throw DxfReadError(e.line, msg(98503_msg) + " (" + name + ")");
        if (depth >= kDeepestNesting)
            throw DxfReadError(e.line, msg(98504_msg) + " (" + name + ")");
        const auto& [base, contents] = block->second;
        Affine placed = world.then(Affine::translate(e.number(10, 0), e.number(20, 0)))
                            .then(Affine::rotate(e.number(50, 0)));
        Affine shape = Affine::scale(e.number(41, 1), e.number(42, 1)).then(Affine::translate(-base.x, -base.y));
        int columns = std::max(1, static_cast<int>(e.number(70, 1)));
        int rows = std::max(1, static_cast<int>(e.number(71, 1)));
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                Affine cell = placed.then(Affine::translate(column * e.number(44, 0), row * e.number(45, 0))).then(shape);
                for (const Entity& inner : contents)
                    add(inner, cell, layer, depth + 1);
            }
    }

    void emit(const std::string& layer, std::vector<PlanPoint> points, bool closed, const Affine& world) {
        for (PlanPoint& p : points)
            p = world.apply(p);
        // A polyline drawn back to its start without the closed flag still encloses.
        if (!closed && points.size() > 3 && points.front() == points.back()) {
            points.pop_back();
            closed = true;
        }
        out_.push_back({layer, std::move(points), closed});
    }

    const Blocks& blocks_;
    std::vector<DxfPath>& out_;
};

// Metres per drawing unit by the header's $INSUNITS code.
double metresPerUnit(int code) {
    switch (code) {
    case 1: return 0.0254;  // inches
    case 2: return 0.3048;  // feet
    case 4: return 0.001;   // millimetres
    case 5: return 0.01;    // centimetres
    case 14: return 0.1;    // decimetres
    default: return 1.0;    // metres, or none given
    }
}

} // namespace

DxfReadError::DxfReadError(int line, const std::string& reason)
    : std::runtime_error(msg(98500_msg) + " " + std::to_string(line) + ": " + reason), line_(line) {}

std::vector<std::string> DxfDrawing::layers() const {
    std::set<std::string> names;
    for (const DxfPath& path : paths)
        names.insert(path.layer);
    return {names.begin(), names.end()};
}

std::vector<DxfPath> DxfDrawing::closedPaths(const std::string& layer) const {
    std::vector<DxfPath> chosen;
    for (const DxfPath& path : paths)
        if (path.closed && path.points.size() >= 3 && upperAscii(path.layer) == upperAscii(layer))
            chosen.push_back(path);
    return chosen;
}

DxfDrawing readDxf(const std::string& text) {
    std::vector<Group> groups = readGroups(text);
    Blocks blocks;
    std::vector<Entity> entities;
    DxfDrawing drawing;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code != 0 || groups[i].value != "SECTION" || groups[i + 1].code != 2)
            continue;
        std::string section = groups[i + 1].value;
        i += 2;
        if (section == "HEADER") {
            for (; i + 1 < groups.size() && !(groups[i].code == 0 && groups[i].value == "ENDSEC"); ++i)
                if (groups[i].code == 9 && groups[i].value == "$INSUNITS")
                    drawing.metresPerUnit = metresPerUnit(static_cast<int>(parseNumber(groups[i + 1])));
        } else if (section == "BLOCKS") {
            blocks = readBlocks(groups, i);
        } else if (section == "ENTITIES") {
            entities = readEntities(groups, i, "ENDSEC");
        }
    }
    PathMaker maker(blocks, drawing.paths);
    Affine toMetres = Affine::scale(drawing.metresPerUnit, drawing.metresPerUnit);
    for (const Entity& e : entities)
        maker.add(e, toMetres, {}, 0);
    return drawing;
}

DxfDrawing readDxfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DxfReadError(0, msg(98506_msg) + " (" + path + ")");
    std::ostringstream text;
    text << in.rdbuf();
    return readDxf(text.str());
}

} // namespace lumivara
