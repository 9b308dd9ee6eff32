#include "ui/UnderlayPicture.h"

#include "plan/DxfReader.h"

#include <QBuffer>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPen>
#include <QPixmap>

namespace lumivara::ui {

namespace {

constexpr double kInchMetres = 0.0254;
constexpr double kPointsPerInch = 72.0;
constexpr double kRenderDpi = 150.0; // sharp enough to trace walls, small enough to keep
constexpr double kPlanScale = 100.0; // 1:100, the usual scale of an architect's floor plan

QPixmap pdfPage(const std::string& bytes, std::int64_t page) {
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || page < 0 || page >= document.pageCount())
        return {};
    const QSizeF points = document.pagePointSize(static_cast<int>(page));
    return QPixmap::fromImage(document.render(static_cast<int>(page), (points * kRenderDpi / kPointsPerInch).toSize()));
}

std::unique_ptr<QGraphicsItem> pixmapItem(const QPixmap& pixmap, double metresPerPixel, const Underlay& u) {
    if (pixmap.isNull())
        return nullptr;
    auto item = std::make_unique<QGraphicsPixmapItem>(pixmap);
    item->setTransformationMode(Qt::SmoothTransformation);
    // Rows of pixels run downwards, the plan's y upwards.
    item->setTransform(QTransform(metresPerPixel, 0, 0, -metresPerPixel, u.X, u.Y));
    return item;
}

std::unique_ptr<QGraphicsItem> drawingItem(const std::string& bytes, const Underlay& u) {
    DxfDrawing drawing;
    try {
        drawing = readDxf(bytes);
    } catch (const DxfReadError&) {
        return nullptr;
    }
    QPainterPath path;
    for (const DxfPath& line : drawing.paths) {
        if (line.points.empty())
            continue;
        path.moveTo(line.points.front().x, line.points.front().y);
        for (const PlanPoint& p : line.points)
            path.lineTo(p.x, p.y);
        if (line.closed)
            path.closeSubpath();
    }
    auto item = std::make_unique<QGraphicsPathItem>(path);
    item->setPen(QPen(QColor(60, 60, 60), 0));
    item->setTransform(QTransform(u.Scale, 0, 0, u.Scale, u.X, u.Y));
    return item;
}

} // namespace

double firstUnderlayScale(UnderlayKind kind) {
    switch (kind) {
    case UnderlayKind::picture: return kInchMetres / kRenderDpi * kPlanScale;
    case UnderlayKind::pdf: return kInchMetres / kPointsPerInch * kPlanScale;
    case UnderlayKind::dxf: return 1.0;
    }
    return 1.0;
}

std::unique_ptr<QGraphicsItem> underlayItem(const Underlay& underlay) {
    const std::string bytes = underlayBytes(underlay);
    if (bytes.empty())
        return nullptr;
    std::unique_ptr<QGraphicsItem> item;
    switch (underlay.kind) {
    case UnderlayKind::picture: {
        QPixmap pixmap;
        pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
        item = pixmapItem(pixmap, underlay.Scale, underlay);
        break;
    }
    case UnderlayKind::pdf:
        // Scale is per point of the page; the page is rendered finer than that.
        item = pixmapItem(pdfPage(bytes, underlay.Page), underlay.Scale * kPointsPerInch / kRenderDpi, underlay);
        break;
    case UnderlayKind::dxf:
        item = drawingItem(bytes, underlay);
        break;
    }
    if (item) {
        item->setOpacity(underlay.Opacity);
        item->setZValue(-1); // under the rooms
    }
    return item;
}

} // namespace lumivara::ui
