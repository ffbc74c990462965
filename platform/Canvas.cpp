#include "Canvas.h"

#include "PieGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>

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
    CanvasPainter(image_, Brush.Color).drawEllipse(Box(left, top, right, bottom));
    Changed();
}

void TCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    Record(CallText("Pie", {left, top, right, bottom, x1, y1, x2, y2}));
    FitClientArea();
    const QRectF box = Box(left, top, right, bottom);
    const PieAngles angles = PieAnglesOf(box, QPoint(x1, y1), QPoint(x2, y2));
    QPainterPath sector(box.center());
    sector.arcTo(box, angles.startDegrees, angles.sweepDegrees);
    sector.closeSubpath();
    CanvasPainter(image_, Brush.Color).drawPath(sector);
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
