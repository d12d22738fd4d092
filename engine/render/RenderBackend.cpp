/*
 * Numbers back ends from 1, since device 0 marks an empty handle.
 */
#include "engine/render/RenderBackend.h"

namespace lw {
namespace {
std::uint32_t nextSerial = 1;
}  // namespace

RenderBackend::RenderBackend() : mSerial(nextSerial++) {}
RenderBackend::~RenderBackend() = default;

}  // namespace lw
