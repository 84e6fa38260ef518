/*
 * Inverts affine transforms and finds the bounds of transformed rectangles.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace bg {

Transform Transform::inverse() const {
  float det = a * d - b * c;
  // A map that flattens the plane has no inverse; the all-zero result sends points to the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Transform::apply(const Rect& r) const {
  Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
               apply(Vec2{r.maxX(), r.maxY()}), apply(Vec2{r.minX(), r.maxY()})};
  // Rotation can make any corner the extreme one, so all four are compared.
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bg
