#pragma once
// Tween tests run frames of 1/60 s with a fresh TweenModule, and keep the log lines they cause.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenModule.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lw::Engine::Reset();
        module = std::make_shared<lw::TweenModule>();
        lw::Engine::AddModule(module);
        lw::Log::SetSink([this](lw::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        lw::Log::SetSink({});
        lw::Engine::RemoveModule(module.get());
        lw::Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) lw::Engine::Tick(1.0f / 60);
    }

    std::shared_ptr<lw::TweenModule> module;
    std::vector<std::string> log;
};
