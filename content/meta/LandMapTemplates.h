#pragma once

namespace lw::content {

/// The land maps "UI/Map/map_bg_0" (land 1) .. "UI/Map/map_bg_4" (land 5), each with its ten stage
/// buttons "btnStage1".."btnStage10" along the land's path, and the unlock effect
/// "Effect/Effect_Unlock" played over a newly opened stage.
void RegisterLandMapTemplates();

}  // namespace lw::content
