// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colors.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TCanvas;

// The brush colour behaves like a plain field, but every assignment reaches the canvas so
// that a recorder sees it.
class TBrushColor {
public:
    TBrushColor& operator=(TColor color);
    TBrushColor& operator=(const TBrushColor& other) { return *this = TColor(other); }
    TBrushColor(const TBrushColor&) = delete;
    operator TColor() const { return color_; }

private:
    friend class TCanvas;
    explicit TBrushColor(TCanvas& canvas) : canvas_(canvas) {}

    TCanvas& canvas_;
    TColor color_ = clWhite;
};

struct TBrush {
    TBrushColor Color; // always a solid brush
};

// Where a Pie too thin to show its fill between its black radii shows its colour instead: as
// a line of the brush colour, one pen wide, across the ellipse. Two thin sectors that share a
// ray stay apart when the first leans on its second ray and the second on its first.
enum class TThinSector {
    Middle,          // along the middle of the sector, over the radius when the rays coincide
    BesideFirstRay,  // one pen width counter-clockwise of the first ray
    BesideSecondRay, // one pen width clockwise of the second ray
};

// A picture drawn with integer coordinates in logical pixels and kept in an off-screen image,
// so that it survives the window being covered or minimised. The pen is fixed: black, solid,
// 1 pixel. Drawing is not antialiased. The image has device resolution (logical size times
// the device pixel ratio), so a high-density display shows the same geometry sharply.
class TCanvas {
public:
    explicit TCanvas(QSize logicalSize, qreal devicePixelRatio = 1.0,
                     TColor background = clBtnFace());
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;

    // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // The sector of the inscribed ellipse from the ray centre->(x1, y1) counter-clockwise on
    // the screen to the ray centre->(x2, y2), filled and outlined (arc and both radii). Every
    // pixel it paints is one that Ellipse paints for the same box, so an Ellipse covers it.
    // A sector narrower than a few pixels at its arc, or with coinciding rays, is also drawn
    // as a line of the brush colour placed as `thin` says; the recorder sees only the
    // first eight arguments.
    void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2,
             TThinSector thin = TThinSector::Middle);
    // Paints with the pen the ring between the outlines of two ellipses, the second inside
    // the first: what lines drawn across it all round, closer together than a pixel, cover
    // together, without the gaps that each line's own pixels leave between them. The pixels
    // of the inner ellipse's fill are left as they are. The recorder does not see it; it sees
    // the lines.
    void PenRing(int left, int top, int right, int bottom, int innerLeft, int innerTop,
                 int innerRight, int innerBottom);
    void MoveTo(int x, int y);
    // A line with the pen from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }

    const QImage& Image() const;
    QSize Size() const;
    // Grows the picture to at least the given logical size and adopts the device pixel ratio,
    // keeping what is drawn. Never shrinks: a window made smaller and larger again still shows
    // its picture.
    void Resize(QSize logicalSize, qreal devicePixelRatio);
    // The owner's client area: logical size and device pixel ratio. When set, the picture is
    // grown to it before every drawing and every read, since a hidden window is resized
    // without any resize event.
    std::function<std::pair<QSize, qreal>()> ClientArea;

    // When set, every call is also appended as text, e.g. "Brush.Color=clBlue",
    // "Ellipse(20,20,580,580)", "MoveTo(530,300)".
    void Recorder(std::vector<std::string>* log) { log_ = log; }
    // Called after every change of the picture.
    std::function<void()> OnChange;

private:
    friend class TBrushColor;
    void Record(const std::string& call);
    void Changed() const;
    void FitClientArea() const;
    void Grow(QSize logicalSize, qreal devicePixelRatio) const;
    const QRegion& FillPixels(const QRectF& box) const;

    // Grown on demand, also by the const readers.
    mutable QSize logicalSize_;
    mutable QImage image_;
    TColor background_;
    QPoint penPos_;
    std::vector<std::string>* log_ = nullptr;
    // The device pixels of an ellipse's fill, for the boxes of the last Pie calls: clipping
    // to a region costs far less than clipping to the ellipse's path on every call.
    struct FilledBox {
        QRectF box;
        qreal devicePixelRatio;
        QRegion pixels;
    };
    mutable std::vector<FilledBox> filledBoxes_;
};
