/*
 * Emits one triangle strip that alternates between wedges of the two end caps, then a quad that
 * joins their sides.
 */
#include "paint/round_segment.h"

#include <cmath>

#include "paint/gl.h"

void DrawRoundSegment(Vector3 previous, Vector3 current, float radius) {
    auto rim = [radius](Vector3 centre, float a) {
        return Vector3(centre.x + radius * std::sin(a), centre.y + radius * std::cos(a), 0);
    };
    const Vector3 p{previous.x, previous.y, 0}, c{current.x, current.y, 0};
    GL::Begin(GL::TriangleStrip);
    GL::TexCoord2(0.5f, 0.5f);
    // Going from −0.2 to about 6.4 radians overshoots a full turn (6.283), so the last wedge
    // overlaps the first and no gap remains.
    for (float a = -0.2f; a < 6.28318f;) {
        const float before = a;
        a += 0.2f;
        for (Vector3 centre : {p, c}) {
            GL::Vertex(centre);
            GL::Vertex(rim(centre, before));
            GL::Vertex(rim(centre, a));
        }
    }
    GL::End();

    const Vector3 delta = current - previous;
    const float length = delta.magnitude();
    // Written negated so that a NaN length returns here too, before the division.
    if (!(length > 0.00001f)) return;
    const Vector3 u = delta / length;
    const Vector3 n{-u.y * radius, u.x * radius, 0};
    GL::Begin(GL::Quads);
    GL::TexCoord2(0.5f, 0.5f);
    GL::Vertex(previous + n);
    GL::Vertex(previous - n);
    GL::Vertex(current - n);
    GL::Vertex(current + n);
    GL::End();
}
