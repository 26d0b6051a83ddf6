// The kinds of object in the GDI layer's handle table, and how many of
// each are live, so that tests can prove a paint released everything it
// created.
#pragma once

namespace kit {

enum class GdiKind { Pen, Brush, Bitmap, DC };

// Number of live objects of a kind, stock objects excluded.
int LiveObjects(GdiKind kind);

}  // namespace kit
