/*
 * Keeps one shared count of the groups now alive.
 */
#include "engine/render/TintGroup.h"

namespace lw {
namespace {
int count = 0;
}  // namespace

TintGroup::TintGroup() { ++count; }
TintGroup::~TintGroup() { --count; }
int TintGroup::Count() { return count; }

}  // namespace lw
