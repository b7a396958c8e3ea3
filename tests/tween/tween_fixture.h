#pragma once
// A clean engine and tween table for every case, and frames of 1/60 s.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/log.h"
#include "tween/tween.h"

class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        Engine::Instance().Reset();
        DOTween::KillAll();
        Debug::TakeLines();
    }
    void TearDown() override {
        DOTween::KillAll();
        Engine::Instance().Reset();
        Debug::TakeLines();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(kDt);
    }
};
