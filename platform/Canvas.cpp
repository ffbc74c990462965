// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include "PieGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

std::string ColorName(TColor color) {
    switch (color) {
    case clBlack:
        return "clBlack";
    case clBlue:
        return "clBlue";
    case clRed:
        return "clRed";
    case clWhite:
        return "clWhite";
    default: {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "0x%08x", static_cast<unsigned>(color));
        return text.data();
    }
    }
}

std::string CallText(const char* name, std::initializer_list<int> arguments) {
    std::string text = name;
    char separator = '(';
    for (int argument : arguments) {
        text += separator;
        text += std::to_string(argument);
        separator = ',';
    }
    return text + ')';
}

QImage BlankImage(QSize logicalSize, qreal devicePixelRatio, TColor background) {
    QImage image(logicalSize * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    return image;
}

// A painter with the canvas's fixed pen and the current brush; never antialiased.
class CanvasPainter : public QPainter {
public:
    CanvasPainter(QImage& image, TColor brush) : QPainter(&image) {
        setRenderHint(QPainter::Antialiasing, false);
        setPen(QPen(QColor(clBlack), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        setBrush(QColor(brush));
    }
};

QRectF Box(int left, int top, int right, int bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

// Ellipse and Pie rasterise this same path. Qt's own ellipse primitive outlines other pixels
// than an arc of a path does, and a sector would then leave pixels that the ellipse of the
// same box does not paint over.
QPainterPath EllipsePath(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

// The point of parametric angle `degrees` on the ellipse inscribed in the box, scaled by
// `reach` from the centre.
QPointF EllipsePoint(const QRectF& box, double degrees, double reach) {
    const double radians = degrees * (std::numbers::pi / 180.0);
    return box.center() + QPointF(reach * box.width() / 2 * std::cos(radians),
                                  -reach * box.height() / 2 * std::sin(radians));
}

// The region between the two rays, reaching well beyond the ellipse: the ellipse clipped to
// it is the sector.
QPainterPath Wedge(const QRectF& box, PieAngles angles) {
    constexpr double reach = 2.0; // every chord of 45 degrees or less stays outside the ellipse
    const int steps = std::max(1, int(std::ceil(angles.sweepDegrees / 45.0)));
    QPainterPath wedge(box.center());
    for (int i = 0; i <= steps; ++i) {
        wedge.lineTo(
            EllipsePoint(box, angles.startDegrees + angles.sweepDegrees * i / steps, reach));
    }
    wedge.closeSubpath();
    return wedge;
}

// A sector narrower than this many pen widths at its arc shows little or none of its fill
// between its two black radii, at any device pixel ratio; it gets a line of its colour.
constexpr double ThinSectorPens = 4.0;

// Moves a line from the centre towards `direction` by one pen width along its minor axis:
// every pixel of the moved line differs from the pixels of the line itself.
QPointF BesideRay(QPointF direction, bool counterClockwise) {
    // On the screen, with y downwards, counter-clockwise of a ray to the right is up.
    const bool shallow = std::abs(direction.x()) >= std::abs(direction.y());
    const double sign = counterClockwise ? 1.0 : -1.0;
    if (shallow) {
        return QPointF(0, direction.x() > 0 ? -sign : sign);
    }
    return QPointF(direction.y() > 0 ? sign : -sign, 0);
}

} // namespace

TBrushColor& TBrushColor::operator=(TColor color) {
    color_ = color;
    canvas_.Record("Brush.Color=" + ColorName(color));
    return *this;
}

TCanvas::TCanvas(QSize logicalSize, qreal devicePixelRatio, TColor background)
    : Brush{TBrushColor(*this)}, logicalSize_(logicalSize),
      image_(BlankImage(logicalSize, devicePixelRatio, background)), background_(background) {
}

const QImage& TCanvas::Image() const {
    FitClientArea();
    return image_;
}

QSize TCanvas::Size() const {
    FitClientArea();
    return logicalSize_;
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    Record(CallText("Ellipse", {left, top, right, bottom}));
    FitClientArea();
    CanvasPainter(image_, Brush.Color).drawPath(EllipsePath(Box(left, top, right, bottom)));
    Changed();
}

void TCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2,
                  TThinSector thin) {
    Record(CallText("Pie", {left, top, right, bottom, x1, y1, x2, y2}));
    FitClientArea();
    const QRectF box = Box(left, top, right, bottom);
    const PieAngles angles = PieAnglesOf(box, QPoint(x1, y1), QPoint(x2, y2));
    const QPainterPath ellipse = EllipsePath(box);
    CanvasPainter painter(image_, Brush.Color);
    if (angles.sweepDegrees > 0) {
        painter.setClipPath(Wedge(box, angles));
        painter.drawPath(ellipse);
    }
    // Radii and colour lines are drawn past the arc and cut at the ellipse's fill, inside its
    // outline. The clip is given in device pixels, near the lines only.
    constexpr double pastTheArc = 1.5;
    const QPointF centre = box.center();
    const QPointF first = EllipsePoint(box, angles.startDegrees, pastTheArc);
    const QPointF second = EllipsePoint(box, angles.startDegrees + angles.sweepDegrees, pastTheArc);
    const qreal ratio = image_.devicePixelRatio();
    const QRectF lines = QRectF(centre, first).normalized() | QRectF(centre, second).normalized();
    const int margin = 2 * int(std::ceil(ratio));
    const QRect nearLines = QRectF(lines.topLeft() * ratio, lines.bottomRight() * ratio)
                                .toAlignedRect()
                                .adjusted(-margin, -margin, margin, margin);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(FillPixels(box).intersected(nearLines));
    painter.setWorldTransform(QTransform());
    painter.drawLine(QLineF(centre, first));
    if (second != first) {
        painter.drawLine(QLineF(centre, second));
    }

    const double arcPens =
        angles.sweepDegrees * (std::numbers::pi / 180.0) * std::max(box.width(), box.height()) / 2;
    if (arcPens < ThinSectorPens) {
        // Drawn after the radii, so that black cannot hide it.
        painter.setPen(QPen(QColor(Brush.Color), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        switch (thin) {
        case TThinSector::Middle: {
            const QPointF middle =
                EllipsePoint(box, angles.startDegrees + angles.sweepDegrees / 2, pastTheArc);
            painter.drawLine(QLineF(centre, middle));
            break;
        }
        case TThinSector::BesideFirstRay: {
            const QPointF shift = BesideRay(first - centre, true);
            painter.drawLine(QLineF(centre + shift, first + shift));
            break;
        }
        case TThinSector::BesideSecondRay: {
            const QPointF shift = BesideRay(second - centre, false);
            painter.drawLine(QLineF(centre + shift, second + shift));
            break;
        }
        }
    }
    Changed();
}

void TCanvas::PenRing(int left, int top, int right, int bottom, int innerLeft, int innerTop,
                      int innerRight, int innerBottom) {
    FitClientArea();
    // A copy: the second look-up may drop the first box's pixels from the cache.
    const QRegion outer = FillPixels(Box(left, top, right, bottom));
    const QRegion ring =
        outer.subtracted(FillPixels(Box(innerLeft, innerTop, innerRight, innerBottom)));
    CanvasPainter painter(image_, Brush.Color);
    const qreal ratio = image_.devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio)); // device pixels
    painter.setClipRegion(ring);
    painter.fillRect(ring.boundingRect(), painter.pen().color());
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    Record(CallText("MoveTo", {x, y}));
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    Record(CallText("LineTo", {x, y}));
    FitClientArea();
    CanvasPainter(image_, Brush.Color).drawLine(penPos_, QPoint(x, y));
    penPos_ = QPoint(x, y);
    Changed();
}

void TCanvas::Resize(QSize logicalSize, qreal devicePixelRatio) {
    Grow(logicalSize, devicePixelRatio);
}

void TCanvas::FitClientArea() const {
    if (ClientArea) {
        const auto [logicalSize, devicePixelRatio] = ClientArea();
        Grow(logicalSize, devicePixelRatio);
    }
}

void TCanvas::Grow(QSize logicalSize, qreal devicePixelRatio) const {
    const QSize grown = logicalSize_.expandedTo(logicalSize);
    if (grown == logicalSize_ && devicePixelRatio == image_.devicePixelRatio()) {
        return;
    }
    QImage image = BlankImage(grown, devicePixelRatio, background_);
    QPainter(&image).drawImage(QPoint(0, 0), image_);
    image_ = std::move(image);
    logicalSize_ = grown;
    Changed();
}

const QRegion& TCanvas::FillPixels(const QRectF& box) const {
    const qreal ratio = image_.devicePixelRatio();
    for (const FilledBox& filled : filledBoxes_) {
        if (filled.box == box && filled.devicePixelRatio == ratio) {
            return filled.pixels;
        }
    }
    // The fill as this canvas's painter rasterises it, on an image large enough to hold it.
    const QRect bounds = box.toAlignedRect();
    QImage scratch(QSize(std::max(bounds.right() + 2, 1), std::max(bounds.bottom() + 2, 1)) * ratio,
                   QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(clBlack);
    {
        CanvasPainter painter(scratch, clWhite);
        painter.setPen(Qt::NoPen);
        painter.drawPath(EllipsePath(box));
    }
    std::vector<QRect> runs;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (line[x] != clWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && line[x] == clWhite) {
                ++x;
            }
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion pixels;
    pixels.setRects(runs.data(), int(runs.size()));
    constexpr std::size_t kept = 4; // the table needs two
    if (filledBoxes_.size() == kept) {
        filledBoxes_.erase(filledBoxes_.begin());
    }
    filledBoxes_.push_back({box, ratio, std::move(pixels)});
    return filledBoxes_.back().pixels;
}

void TCanvas::Record(const std::string& call) {
    if (log_ != nullptr) {
        log_->push_back(call);
    }
}

void TCanvas::Changed() const {
    if (OnChange) {
        OnChange();
    }
}
