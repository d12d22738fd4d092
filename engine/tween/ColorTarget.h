#pragma once
// What a colour or fade tween works on: any colour a UI piece (a text mesh, a sprite) exposes,
// read and written through two functions, owned by an object whose destruction ends the tween
// before the functions could touch a dead piece.
//
//   ColorTarget{label, [label] { return label->color(); }, [label](Color c) { label->SetColor(c); }}

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lw {

struct ColorTarget {
    Ref<Object> owner;
    std::function<Color()> get;
    std::function<void(Color)> set;
};

}  // namespace lw
