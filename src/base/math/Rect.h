#pragma once
// An axis-aligned rectangle from its lower-left corner. Its lower edges are inside it and its
// upper edges are not, so rectangles that tile the plane never share a point.
#include "base/math/Vector2.h"

namespace Orrin {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    /// Moving one edge keeps the opposite edge where it is.
    void setXMin(float value) {
        width = xMax() - value;
        x = value;
    }
    void setYMin(float value) {
        height = yMax() - value;
        y = value;
    }
    void setXMax(float value) { width = value - x; }
    void setYMax(float value) { height = value - y; }

    Vector2 position() const { return {x, y}; }
    void setPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    Vector2 size() const { return {width, height}; }
    void setSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    /// Moves the rectangle; its size stays.
    void setCenter(Vector2 c) {
        x = c.x - width / 2;
        y = c.y - height / 2;
    }

    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    /// True when the two share an area; touching edges do not count.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    /// (0, 0) is the lower-left corner, (1, 1) the upper-right; the point is clamped to the
    /// rectangle.
    Vector2 NormalizedToPoint(Vector2 normalized) const;
    /// The inverse of `NormalizedToPoint`, clamped to [0, 1].
    Vector2 PointToNormalized(Vector2 point) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Orrin
