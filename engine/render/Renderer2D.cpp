#include "engine/render/Renderer2D.h"

#include <algorithm>

namespace lw {
namespace {
std::vector<Renderer2D*>& all() {
    static std::vector<Renderer2D*> list;
    return list;
}
std::uint64_t nextIndex = 0;
}  // namespace

Renderer2D::Renderer2D() : mCreationIndex(nextIndex++) { all().push_back(this); }

Renderer2D::~Renderer2D() {
    auto& list = all();
    // Kept sorted by creation, so the lookup is a binary search.
    auto it = std::lower_bound(list.begin(), list.end(), mCreationIndex,
                               [](const Renderer2D* r, std::uint64_t i) { return r->mCreationIndex < i; });
    if (it != list.end() && *it == this) list.erase(it);
}

const std::vector<Renderer2D*>& Renderer2D::All() { return all(); }

}  // namespace lw
