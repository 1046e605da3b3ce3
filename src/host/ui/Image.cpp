/*
 * Builds the mesh of a sprite image and answers layout and pointer queries about it. Setters store
 * a value and mark what must be rebuilt; OnPopulateMesh later picks Simple, Sliced, Tiled or
 * Filled by m_type. Simple draws one quad and is what Sliced, Tiled and straight fills are made
 * of, while radial fills build their own fan. Sprite pixels become local units by dividing by
 * pixelsPerUnit, both in the preferred sizes and in the borders. The sprite is read through
 * overrideSprite(), and DrawingRect serves both drawing and the alpha hit test.
 */
#include "host/ui/Image.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/UIResources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Image, "Orrin.UI.Image")

void Image::Describe(Fields<Image>& fields) {
    // The override sprite is not among the registered fields; the names are given apart from the
    // members, so a member can be renamed without changing them.
    fields.Add("sprite", &Image::m_sprite)
        .Add("type", &Image::m_type)
        .Add("preserveAspect", &Image::m_preserveAspect)
        .Add("fillCenter", &Image::m_fillCenter)
        .Add("fillMethod", &Image::m_fillMethod)
        .Add("fillAmount", &Image::m_fillAmount)
        .Add("fillClockwise", &Image::m_fillClockwise)
        .Add("fillOrigin", &Image::m_fillOrigin)
        .Add("pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier)
        .Add("alphaHitTestMinimumThreshold", &Image::m_alphaHitThreshold);
}

namespace {

constexpr float kPi = 3.14159265358979f;

struct Corner {
    Vector2 at;  // normalised within the rectangle
};

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 Exit(Vector2 c, float degrees) {
    // Takes the nearest wall the direction heads for; components near zero are skipped so that
    // nothing divides by them. From (0.5, 0.5) at -90 degrees the lower wall is 0.5 away, which
    // gives (0.5, 0). The clamp removes rounding past the edge.
    float a = degrees * kPi / 180.0f;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

}  // namespace

void Image::setSprite(const Shared<Sprite>& sprite) {
    // Compares which sprite it is, not its contents. A new one can change texture, preferred size
    // and mesh, hence the full rebuild.
    if (m_sprite.TryGet() != sprite.TryGet()) {
        m_sprite = sprite;
        SetAllDirty();
    }
}

void Image::setOverrideSprite(const Shared<Sprite>& sprite) {
    if (m_overrideSprite.TryGet() != sprite.TryGet()) {
        m_overrideSprite = sprite;
        SetAllDirty();
    }
}

void Image::setImageType(Type type) {
    if (type != m_type) {
        m_type = type;
        SetVerticesDirty();
    }
}

void Image::setPreserveAspect(bool preserve) {
    if (preserve != m_preserveAspect) {
        m_preserveAspect = preserve;
        SetVerticesDirty();
    }
}

void Image::setFillCenter(bool fill) {
    if (fill != m_fillCenter) {
        m_fillCenter = fill;
        SetVerticesDirty();
    }
}

void Image::setFillMethod(FillMethod method) {
    if (method != m_fillMethod) {
        m_fillMethod = method;
        // Origins mean different things to different methods: two ends for straight fills, four
        // corners, edges or directions for radial ones. An old value would not carry over.
        m_fillOrigin = 0;
        SetVerticesDirty();
    }
}

void Image::setFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != m_fillAmount) {
        m_fillAmount = amount;
        SetVerticesDirty();
    }
}

void Image::setFillClockwise(bool clockwise) {
    if (clockwise != m_fillClockwise) {
        m_fillClockwise = clockwise;
        SetVerticesDirty();
    }
}

void Image::setFillOrigin(int origin) {
    if (origin != m_fillOrigin) {
        m_fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::setPixelsPerUnitMultiplier(float multiplier) {
    // The multiplier is a factor of pixelsPerUnit, by which sizes are divided, so it is kept above
    // zero.
    m_pixelsPerUnitMultiplier = std::max(0.01f, multiplier);
    SetVerticesDirty();
}

// Decides whether a Sliced image is cut up or drawn as Simple; one positive side is enough.
bool Image::hasBorder() const {
    const Sprite* s = overrideSprite().TryGet();
    if (!s) {
        return false;
    }
    Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

// Sprite pixels per local unit. A sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 pixels span 32 units. Without a sprite or a canvas, 100 takes the missing value's
// place.
float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite().TryGet();
    float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * m_pixelsPerUnitMultiplier;
}

Shared<Texture> Image::mainTexture() const {
    if (const Sprite* s = overrideSprite().TryGet(); s && s->texture()) {
        return s->texture();
    }
    // White lets an image without a sprite show as a plain rectangle in its colour.
    return UIResources::whiteTexture();
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite().TryGet();
    if (!s) {
        return;
    }
    float ppu = pixelsPerUnit();
    RectTransform& rect = rectTransform();
    // Bringing the anchors together makes sizeDelta the size itself; with anchors apart it would
    // be added to the stretched span.
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite().TryGet();
    if (!s) {
        return 0;
    }
    // Sliced and tiled images can give up their whole centre, so they ask for no more than their
    // borders: 12 and 12 pixels at 1 pixel per unit prefer 24.
    if (m_type == Type::Sliced || m_type == Type::Tiled) {
        return (s->border().x + s->border().z) / pixelsPerUnit();
    }
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite().TryGet();
    if (!s) {
        return 0;
    }
    if (m_type == Type::Sliced || m_type == Type::Tiled) {
        return (s->border().y + s->border().w) / pixelsPerUnit();
    }
    return s->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = overrideSprite().TryGet();
    // The height checks guard the two divisions below.
    if (!m_preserveAspect || !s || s->rect().height <= 0 || r.height <= 0) {
        return r;
    }
    float spriteAspect = s->rect().width / s->rect().height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rectTransform().pivot();
    // The longer side is cut and the pivot shares out the freed room. A square sprite in 200 by
    // 100 becomes 100 wide, and with pivot 0.5 it moves 50 to the right.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    const Sprite* s = overrideSprite().TryGet();
    Rect uv = s ? s->uvRect() : Rect{0, 0, 1, 1};
    Rect r = DrawingRect();
    switch (m_type) {
        case Type::Simple:
            Simple(helper, r, uv);
            break;
        case Type::Sliced:
            // Cut up or tiled, the image fills the whole rectangle and preserveAspect has no say;
            // a sprite without borders falls back to the aspect-fitted one.
            hasBorder() ? Sliced(helper, GetPixelAdjustedRect()) : Simple(helper, r, uv);
            break;
        case Type::Tiled:
            Tiled(helper, GetPixelAdjustedRect(), uv);
            break;
        case Type::Filled:
            Filled(helper, r, uv);
            break;
    }
}

void Image::Simple(VertexHelper& helper, const Rect& r, const Rect& uv) const {
    Color32 c = m_color.ToColor32();
    // Sliced and Tiled call this many times on one helper, so indices count from the vertices
    // already there.
    int start = helper.currentVertCount();
    helper.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    helper.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    helper.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    helper.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

// Needs a sprite, as it reads the border without a check. The result is in local units.
Vector4 Image::AdjustedBorder(const Rect& r) const {
    Vector4 border = overrideSprite()->border();  // left, bottom, right, top in pixels
    float ppu = pixelsPerUnit();
    Vector4 b{border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
    // Borders wider than the rectangle shrink together.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // One factor for both sides keeps their proportion: borders of 30 and 10 in a width of 20
        // are halved to 15 and 5, leaving no centre.
        float k = r.width / (b.x + b.z);
        b.x *= k, b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        float k = r.height / (b.y + b.w);
        b.y *= k, b.w *= k;
    }
    return b;
}

// Gives the four cut lines of each axis, first as positions, then as texture coordinates; the
// sprite and its texture must exist. Positions use the shrunken borders but coordinates the full
// ones, so tight corners are squeezed and not cropped. A 32 pixel sprite at x 64 in a 128 pixel
// texture with borders of 8 has us of 0.5, 0.5625, 0.6875 and 0.75.
Image::Grid Image::BorderGrid(const Rect& r) const {
    const Sprite& s = *overrideSprite();
    Vector4 border = s.border();
    Rect px = s.rect();
    float tw = static_cast<float>(s.texture()->width());
    float th = static_cast<float>(s.texture()->height());
    Vector4 b = AdjustedBorder(r);
    return {
        {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()},
        {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()},
        {px.xMin() / tw, (px.xMin() + border.x) / tw, (px.xMax() - border.z) / tw, px.xMax() / tw},
        {px.yMin() / th, (px.yMin() + border.y) / th, (px.yMax() - border.w) / th, px.yMax() / th}};
}

void Image::Sliced(VertexHelper& helper, const Rect& r) const {
    Grid g = BorderGrid(r);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !m_fillCenter) {
                continue;
            }
            // A side without a border, or a centre squeezed away, leaves an empty cell that would
            // add a useless quad.
            if (g.xs[x + 1] - g.xs[x] <= 0 || g.ys[y + 1] - g.ys[y] <= 0) {
                continue;
            }
            Simple(helper, Rect::MinMaxRect(g.xs[x], g.ys[y], g.xs[x + 1], g.ys[y + 1]),
                   Rect::MinMaxRect(g.us[x], g.vs[y], g.us[x + 1], g.vs[y + 1]));
        }
    }
}

namespace {

// Pieces of one axis of a tiled cell: whole tiles from the start, the last one cut short.
// A tile size of 0 or less means one piece over the whole span. Counts past `limit` (and spans
// that are not finite) come back as `limit`, so the caller can tell that it must stretch.
long PieceCount(float span, float tile, long limit) {
    if (!(span > 0)) {
        return 0;
    }
    if (!(tile > 0)) {
        return 1;
    }
    // The small allowance stops rounding from adding a sliver: 200.005 over 100 stays 2, while 250
    // over 100 gives 3, the last one half a tile.
    double n = std::ceil(static_cast<double>(span) / tile - 1e-4);
    // Written as a negation so that NaN also lands here; converting it or infinity to long would
    // be undefined.
    if (!(n < static_cast<double>(limit))) {
        return limit;
    }
    return std::max(1L, static_cast<long>(n));
}

}  // namespace

void Image::Tiled(VertexHelper& helper, const Rect& r, const Rect& uv) const {
    const Sprite* s = overrideSprite().TryGet();
    if (!s || !s->texture()) {
        Simple(helper, r, uv);
        return;
    }
    // Corners keep their size, edges repeat along their length and the centre both ways, each
    // at the size it has in the sprite.
    Grid g = BorderGrid(r);
    float ppu = pixelsPerUnit();
    Vector4 border = s->border();
    // The tile is what lies between the borders: 64 pixels wide with 16 on each side gives 32 at 1
    // pixel per unit.
    float tileW = (s->rect().width - border.x - border.z) / ppu;
    float tileH = (s->rect().height - border.y - border.w) / ppu;
    if (tileW <= 0 && tileH <= 0) {
        return;
    }
    // A piece count past this would make a mesh no canvas should draw; stretch instead. The
    // edges count as well as the centre: an edge row repeats across even when the centre
    // between the rows is empty.
    constexpr long kMaxTiles = 16384;
    // One above the maximum, so a capped count still pushes the total over it. Two capped counts
    // multiply to about 268 million, which fits even a 32-bit long.
    constexpr long kLimit = kMaxTiles + 1;
    long across = PieceCount(g.xs[2] - g.xs[1], tileW, kLimit);
    long down = PieceCount(g.ys[2] - g.ys[1], tileH, kLimit);
    long edgeRows = (g.ys[1] - g.ys[0] > 0 ? 1 : 0) + (g.ys[3] - g.ys[2] > 0 ? 1 : 0);
    long edgeColumns = (g.xs[1] - g.xs[0] > 0 ? 1 : 0) + (g.xs[3] - g.xs[2] > 0 ? 1 : 0);
    // With 10 across, 5 down, all four edges and a filled centre this is 50 + 20 + 10 = 80. The
    // corners, at most four quads, are left out.
    long pieces = (m_fillCenter ? across * down : 0) + across * edgeRows + down * edgeColumns;
    bool stretch = pieces > kMaxTiles;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !m_fillCenter) {
                continue;
            }
            // A step of 0 makes PieceCount return one piece for the whole span; corners get that
            // in any case, and everything does when stretching.
            float stepX = x == 1 && !stretch ? tileW : 0;
            float stepY = y == 1 && !stretch ? tileH : 0;
            float x0 = g.xs[x], x1 = g.xs[x + 1], y0 = g.ys[y], y1 = g.ys[y + 1];
            long nx = PieceCount(x1 - x0, stepX, kLimit);
            long ny = PieceCount(y1 - y0, stepY, kLimit);
            for (long j = 0; j < ny; ++j) {
                // Worked out from the index and not summed up, so rounding errors do not grow
                // along the row.
                float ya = stepY > 0 ? y0 + j * stepY : y0;
                float yb = stepY > 0 ? std::min(ya + stepY, y1) : y1;
                // A shortened last piece shows the same share of the tile: 8 units of a 32 unit
                // step use a quarter of the range, so the pattern is cut and not squashed.
                float vb =
                    stepY > 0 ? g.vs[y] + (g.vs[y + 1] - g.vs[y]) * (yb - ya) / stepY : g.vs[y + 1];
                for (long i = 0; i < nx; ++i) {
                    float xa = stepX > 0 ? x0 + i * stepX : x0;
                    float xb = stepX > 0 ? std::min(xa + stepX, x1) : x1;
                    float ub = stepX > 0 ? g.us[x] + (g.us[x + 1] - g.us[x]) * (xb - xa) / stepX
                                         : g.us[x + 1];
                    Simple(helper, Rect::MinMaxRect(xa, ya, xb, yb),
                           Rect::MinMaxRect(g.us[x], g.vs[y], ub, vb));
                }
            }
        }
    }
}

void Image::Filled(VertexHelper& helper, const Rect& r, const Rect& uv) const {
    // A sliver this thin is treated as empty and leaves the mesh without vertices.
    if (m_fillAmount <= 0.001f) {
        return;
    }
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        Rect part = r;
        Rect partUv = uv;
        bool horizontal = m_fillMethod == FillMethod::Horizontal;
        float f = m_fillAmount;
        if (horizontal) {
            part.width = r.width * f;
            partUv.width = uv.width * f;
            // Origin 1 fills from the right or the top. Position and texture move together, so the
            // sprite is uncovered and not squeezed: a quarter of a 200 wide image covers 150..200
            // with the last quarter of its texture.
            if (m_fillOrigin == 1) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = r.height * f;
            partUv.height = uv.height * f;
            if (m_fillOrigin == 1) {
                part.y = r.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        Simple(helper, part, partUv);
        return;
    }
    // Radial: a fan about the centre, swept from one end of the method's range of directions.
    Vector2 centre{0.5f, 0.5f};
    float lo = 0;
    float range = 360;
    // Used as an index into the four-entry tables below, so it must stay within 0..3.
    int o = std::clamp(m_fillOrigin, 0, 3);
    if (m_fillMethod == FillMethod::Radial90) {
        // Each corner is paired with the angle where the square begins, counted counter-clockwise:
        // corner (0, 0) covers 0 to 90 degrees, corner (1, 1) covers 180 to 270.
        const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float los[4] = {0, -90, 180, 90};
        centre = corners[o];
        lo = los[o];
        range = 90;
    } else if (m_fillMethod == FillMethod::Radial180) {
        // Here the centre is the middle of an edge, and the half turn from `lo` covers the inside
        // of the square.
        const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float los[4] = {0, -90, 180, 90};
        centre = edges[o];
        lo = los[o];
        range = 180;
    } else {
        // Origins 0 to 3 start a full circle at the bottom, right, top and left.
        const float starts[4] = {-90, 0, 90, 180};
        lo = starts[o];
    }
    // A clockwise sweep runs down from the upper end of the range: Radial90 at origin 0, half
    // filled, starts at 90 and sweeps -45. A full circle has one starting direction either way.
    float start = m_fillClockwise ? lo + (m_fillMethod == FillMethod::Radial360 ? 0 : range) : lo;
    float sweep = (m_fillClockwise ? -1.0f : 1.0f) * range * m_fillAmount;

    std::vector<Vector2> fan;
    fan.push_back(Exit(centre, start));
    std::vector<std::pair<float, Vector2>> passed;
    const Vector2 square[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vector2 corner : square) {
        Vector2 d = corner - centre;
        // In Radial90 the centre is itself a corner and has no direction from itself.
        if (d.sqrMagnitude() < 1e-8f) {
            continue;
        }
        float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
        // Measured in the direction of the sweep, so both directions share one test and one sort.
        // A half circle from -90, counter-clockwise, meets (1, 0) after 45 degrees and (1, 1)
        // after 135; the other two lie past 180 and drop out.
        float along = sweep >= 0 ? Wrap360(angle - start) : Wrap360(start - angle);
        // The margins leave out corners that coincide with the fan's first or last point, which
        // would make empty triangles.
        if (along > 1e-4f && along < std::abs(sweep) - 1e-4f) {
            passed.emplace_back(along, corner);
        }
    }
    // The corners were visited in a fixed order; the fan needs them in the order the sweep reaches
    // them, or its triangles would overlap.
    std::sort(passed.begin(), passed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : passed) {
        fan.push_back(p.second);
    }
    fan.push_back(Exit(centre, start + sweep));

    Color32 c = m_color.ToColor32();
    auto place = [&](Vector2 n) {
        return Vector3{r.xMin() + n.x * r.width, r.yMin() + n.y * r.height, 0};
    };
    auto texture = [&](Vector2 n) {
        return Vector2{uv.xMin() + n.x * uv.width, uv.yMin() + n.y * uv.height};
    };
    int base = helper.currentVertCount();
    helper.AddVert(place(centre), c, texture(centre));
    for (Vector2 n : fan) {
        helper.AddVert(place(n), c, texture(n));
    }
    // The centre is vertex `base` and the outline follows it, so n outline points make n - 1
    // triangles.
    for (int i = 0; i + 1 < static_cast<int>(fan.size()); ++i) {
        helper.AddTriangle(base, base + 1 + i, base + 2 + i);
    }
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!Graphic::Raycast(screenPoint, eventCamera)) {
        return false;
    }
    const Sprite* s = overrideSprite().TryGet();
    // Without a positive threshold or a sprite there is no alpha to test, and the base class's
    // answer stands.
    if (m_alphaHitThreshold <= 0 || !s) {
        return true;
    }
    auto* texture = dynamic_cast<Texture2D*>(s->texture().TryGet());
    // Pixels that cannot be read count as a hit, so the whole rectangle stays clickable.
    if (!texture || !texture->isReadable()) {
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                  eventCamera, local)) {
        return false;
    }
    // The fitted rectangle, so the test follows preserveAspect as drawing does.
    Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) {
        return false;
    }
    Rect uv = s->uvRect();
    // Maps the point's share of the rectangle onto the sprite's part of the texture: a quarter of
    // the way across, with coordinates from 0.5 to 0.75, reads at 0.5625.
    float u = uv.xMin() + (local.x - r.xMin()) / r.width * uv.width;
    float v = uv.yMin() + (local.y - r.yMin()) / r.height * uv.height;
    // Alpha equal to the threshold still counts as a hit.
    return texture->GetPixelBilinear(u, v).a >= m_alphaHitThreshold;
}

}  // namespace Orrin
