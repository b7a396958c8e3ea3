/*
 * Builds check points by sampling a picture's alpha on a grid sized from the pen, and converts
 * sets of points to and from scene JSON. On reading, the keys present choose the path: an object
 * naming a picture or pen is sampled at load time, any other object is taken as a finished list.
 * Writing knows only the finished form, so a set built from a picture is saved as plain points and
 * no longer refers to that picture.
 */
#include "Painter/PaintV1/Script/Core/ScribbleCheckData.h"

#include <cmath>
#include <string>

#include "core/json.h"
#include "core/log.h"
#include "resources/resources.h"

std::shared_ptr<ScribbleCheckData> ScribbleCheckData::FromTexture(Texture* texture, Texture* penTexture,
                                                                  float brushScale, uint8_t minAlpha) {
    if (!texture || !penTexture) {
        Debug::LogError("ScribbleCheckData: check points need a picture and a pen texture; none built");
        return nullptr;
    }
    const float fx = float(penTexture->width()) * brushScale * 0.25f;
    const float fy = float(penTexture->height()) * brushScale * 0.25f;
    // Written as a negated condition so that a NaN scale fails too. The lower bound keeps the
    // loops below advancing, since a step of 0 would never end; the upper bound keeps the
    // conversion to int in range.
    if (!(fx >= 1 && fy >= 1 && fx < 1e6f && fy < 1e6f)) {
        Debug::LogError("ScribbleCheckData: the pen at scale " + std::to_string(brushScale) +
                        " gives grid steps of " + std::to_string(fx) + " x " + std::to_string(fy) +
                        " pixels; they must be at least 1 (a pen of 4 pixels or more); none built");
        return nullptr;
    }
    // Fractions are dropped: a pen 30 pixels wide at scale 1 gives 7.5, so a step of 7.
    const int gx = int(fx), gy = int(fy);
    auto data = std::make_shared<ScribbleCheckData>();
    data->gridSize = {float(gx), float(gy)};
    const int w = texture->width(), h = texture->height();
    const auto pixels = texture->pixels();  // top row first
    // Only the lower-left pixel of each cell is tested, and a partial cell at the edge still
    // counts: height 10 with step 4 samples y = 0, 4 and 8.
    for (int y = 0; y < h; y += gy) {       // y counts from the bottom row
        // Flips y to the stored order: with h = 100, y = 0 reads stored row 99. Pixels take 4
        // bytes with alpha last.
        const uint8_t* row = pixels.data() + size_t(h - 1 - y) * size_t(w) * 4;
        for (int x = 0; x < w; x += gx)
            if (row[size_t(x) * 4 + 3] > minAlpha)
                data->checkPoints.push_back({float(x - w / 2) * 0.01f, float(y - h / 2) * 0.01f});
    }
    // When no pixel passes the threshold the result is an empty set, not null.
    return data;
}

namespace {
bool ReadPoint(const Json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Fills a fresh set and hands it over only at the end, so a failed read leaves `out` as it was.
// Both keys are optional: {} gives an empty set with a zero grid size.
bool ReadSaved(const Json& j, std::shared_ptr<ScribbleCheckData>& out, LoadContext& ctx) {
    auto data = std::make_shared<ScribbleCheckData>();
    for (const auto& [key, value] : j.items()) {
        if (key == "gridSize") {
            if (!ReadPoint(value, data->gridSize)) {
                ctx.Error("gridSize: expected [gx, gy]");
                return false;
            }
        } else if (key == "checkPoints") {
            if (!value.is_array()) {
                ctx.Error("checkPoints: expected a list of [x, y]");
                return false;
            }
            data->checkPoints.resize(value.size());
            for (size_t i = 0; i < value.size(); ++i)
                if (!ReadPoint(value[i], data->checkPoints[i])) {
                    ctx.Error("checkPoints[" + std::to_string(i) + "]: expected [x, y]");
                    return false;
                }
        } else {
            ctx.Error("unknown key \"" + key + "\" in check points (gridSize, checkPoints)");
            return false;
        }
    }
    out = std::move(data);
    return true;
}

bool ReadBuilt(const Json& j, std::shared_ptr<ScribbleCheckData>& out, LoadContext& ctx) {
    Texture* texture = nullptr;
    Texture* pen = nullptr;
    float brushScale = 1;
    // Held as int so the range check sees the value before it is narrowed; 256 would otherwise
    // wrap to 0.
    int minAlpha = 0;
    for (const auto& [key, value] : j.items()) {
        bool ok = true;
        if (key == "texture")
            ok = FieldTraits<Texture*>::Read(value, texture, ctx);
        else if (key == "penTexture")
            ok = FieldTraits<Texture*>::Read(value, pen, ctx);
        else if (key == "brushScale")
            ok = FieldTraits<float>::Read(value, brushScale, ctx);
        else if (key == "minAlpha") {
            ok = FieldTraits<int>::Read(value, minAlpha, ctx);
            if (ok && (minAlpha < 0 || minAlpha > 255)) {
                ctx.Error("minAlpha: expected 0 to 255");
                ok = false;
            }
        } else {
            ctx.Error("unknown key \"" + key +
                      "\" in check points (texture, penTexture, brushScale, minAlpha)");
            ok = false;
        }
        if (!ok) return false;
    }
    // A picture or pen that is not there loads as nothing, as missing art does everywhere.
    out = texture && pen ? ScribbleCheckData::FromTexture(texture, pen, brushScale, uint8_t(minAlpha))
                         : nullptr;
    // Succeeds even when FromTexture refused the pen's size: the set is null and the error is only
    // logged.
    return true;
}
}  // namespace

bool FieldTraits<std::shared_ptr<ScribbleCheckData>>::Read(const Json& j,
                                                           std::shared_ptr<ScribbleCheckData>& out,
                                                           LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_object()) {
        ctx.Error(std::string("expected ") + kind);
        return false;
    }
    // One picture key is enough to choose building, so "texture" beside "checkPoints" fails there
    // as an unknown key.
    return j.contains("texture") || j.contains("penTexture") ? ReadBuilt(j, out, ctx)
                                                             : ReadSaved(j, out, ctx);
}

void FieldTraits<std::shared_ptr<ScribbleCheckData>>::Write(const std::shared_ptr<ScribbleCheckData>& v,
                                                            Json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    Json points = Json::array();
    for (const Vector2& p : v->checkPoints) points.push_back(Json::array({p.x, p.y}));
    out = Json{{"gridSize", Json::array({v->gridSize.x, v->gridSize.y})}, {"checkPoints", points}};
}
